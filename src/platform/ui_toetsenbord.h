#pragma once
// Keyboard habits of the desktop that Qt's widgets leave to the program:
// access keys for menus, F10 for the menu bar, Enter on a focused button, an
// Alt key that is no access key.
#include <QList>

class QCoreApplication;
class QMainWindow;
class QMenu;
class QMenuBar;

namespace ab {

// Gives the menu bar's titles and the items of its menus access keys (see
// metToegangstoetsen), and gives a menu's items keys again each time it
// opens, since items come and go and change their texts. The items of the
// menus in vrij keep their texts exactly (texts the program reads back); their
// titles do get keys. Call it again after the texts change.
void zetToegangstoetsen(QMenuBar *balk, const QList<QMenu *> &vrij = {});

// Gives the visible items of one menu level keys now, as its opening would
// (for items whose texts were just changed).
void zetMenuToetsen(QMenu *menu);

// F10 opens the first menu of the window's menu bar.
void F10OpentMenu(QMainWindow *venster);

// For the whole program: a push button or tool button that has the focus
// answers Enter and Return as it answers Space. Installing it again changes
// nothing.
void knoppenOpEnter(QCoreApplication *programma);

// For the whole program: Alt with a key that no access key or shortcut takes
// types nothing (a field would otherwise take its letter). Alt with Ctrl
// (AltGr on some systems) still types. Installing it again changes nothing.
void altTyptNiets(QCoreApplication *programma);

} // namespace ab
