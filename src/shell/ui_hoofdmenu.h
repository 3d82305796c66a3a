#pragma once
// The main window's menu bar: the File, View, Advanced, Overview and Help
// menus with their items, named as in the window design (a row of items with
// the item's index after the name), and their captions from the language
// table. Every item starts disabled; the command group that answers it
// enables it.
#include "shell/recentbestanden.h"

#include <array>

class QAction;
class QMenu;
class QMenuBar;

namespace ab {

struct ProgrammaStaat;

class HoofdMenu {
public:
    // Builds the menus into balk.
    explicit HoofdMenu(QMenuBar *balk);

    // The captions from the language table; a "&" of a language text is a
    // letter, not a mnemonic. Then the access keys of the whole bar.
    void zetTeksten(const ProgrammaStaat &s);

    QMenu *MMbestand = nullptr;
    QAction *MMnieuw = nullptr, *MMopen = nullptr, *MMinvoeg = nullptr, *MMsave = nullptr, *MMsaveAs = nullptr;
    QAction *MMopenCSV = nullptr, *MMvoeginCSV = nullptr, *MMsaveCSV = nullptr;
    QAction *MMlijn8 = nullptr;
    std::array<QAction *, aantalRecent> MMrecent{};
    QAction *MMeigenschappen = nullptr, *MMafdrukken = nullptr, *MMafsluiten = nullptr;

    QMenu *MMweergave = nullptr;
    QMenu *MMkleurMenu = nullptr;
    std::array<QAction *, 11> MMkleur{};
    QMenu *MMdateFormatMenu = nullptr;
    std::array<QAction *, 3> MMdateFormat{};
    QMenu *MMbedragMenu = nullptr;
    std::array<QAction *, 4> MMbedrag{};
    QMenu *MMnummeringMenu = nullptr;
    std::array<QAction *, 3> MMnummering{};
    QAction *MMvernieuw = nullptr, *MMfilter = nullptr;
    QMenu *MMsorteren = nullptr;
    std::array<QAction *, 17> MMsort{};
    QAction *MMtoenemend = nullptr, *MMafnemend = nullptr;

    QMenu *MMgeavanceerd = nullptr;
    QAction *MMkolommen = nullptr, *MMsysteemnamen = nullptr, *MMregelmatig = nullptr;
    QMenu *MMoverzichtmenu = nullptr;
    QAction *MMoverzicht = nullptr, *MMgegroepeerd = nullptr;
    QMenu *MMhelpmenu = nullptr;
    QAction *MMhelp = nullptr, *MMversie = nullptr, *MMinfo = nullptr, *MMegg = nullptr;
    QAction *MMwebsite = nullptr, *MMwebsite2 = nullptr;

private:
    QMenuBar *balk_;
};

} // namespace ab
