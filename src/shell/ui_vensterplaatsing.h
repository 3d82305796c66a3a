#pragma once
// The main window's place on the screen, taken from the settings at start-up
// and kept in them while the window is in its normal state.
#include <QtGlobal>

class QWidget;

namespace ab {

struct Instellingen;
struct ProgrammaStaat;

class VensterPlaatsing {
public:
    VensterPlaatsing(QWidget &venster, Instellingen &instellingen) : venster_(venster), instellingen_(instellingen) {}

    // The stored placement applied: a place no screen can show fitted to a
    // screen (and that fitted place stored), one off every screen centred on
    // the primary screen; then the stored state (normal or maximised).
    void pasToe();
    // The window's present place and size, in twips, into the settings.
    void legVast();
    // The same, only for a window in its normal state (not minimised,
    // maximised or full screen).
    void legVastAlsNormaal();
    // The window's state as the settings store it: 0 normal, 1 minimised, 2 maximised.
    qint16 stand() const;

private:
    QWidget &venster_;
    Instellingen &instellingen_;
};

// The settings as the main window venster leaves them in the file: the
// program's state, the formats, and the last normal placement (recorded now
// when the window is in its normal state).
Instellingen teBewarenInstellingen(QWidget &venster, ProgrammaStaat &staat);

} // namespace ab
