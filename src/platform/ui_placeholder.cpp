// Window code of the platform layer lives in ui_*.cpp files.
