#pragma once
// The main window's toolbar: sixteen buttons, five of them separators, each
// command button standing for a menu command. A click runs the command of
// the button's own action; the sort button pops up the View menu's sort
// menu just below itself.
#include "model/teksten.h"
#include "shell/schemamenu.h"

#include <QObject>
#include <array>
#include <functional>

class QAction;
class QMenu;
class QToolBar;

namespace ab {

// The command buttons (numbered from 1) in the order of a scheme's icons,
// the separators, and the language texts of the command buttons' tooltips.
inline constexpr int werkbalkCommandoKnoppen[iconenPerSchema] = {1, 2, 3, 4, 6, 8, 10, 12, 13, 15, 16};
inline constexpr int werkbalkScheidingen[] = {5, 7, 9, 11, 14};
inline constexpr TaalTekst werkbalkKnopTeksten[iconenPerSchema]
    = {TaalTekst::TipNieuw,         TaalTekst::TipOpenen,    TaalTekst::TipInvoegen,   TaalTekst::TipOpslaan,
       TaalTekst::TipEigenschappen, TaalTekst::TipAfdrukken, TaalTekst::TipVernieuwen, TaalTekst::TipFilter,
       TaalTekst::TipSorteren,      TaalTekst::TipOverzicht, TaalTekst::TipGegroepeerd};
// The place of the sort button among the command buttons.
inline constexpr int werkbalkSorteerPlaats = 8;

class Werkbalk : public QObject {
    Q_OBJECT

public:
    // Fills balk with the buttons, knoppen[1..16] (index 0 unused).
    // commandos: the menu item of each command button in the order of
    // werkbalkCommandoKnoppen; a button is usable exactly when its item is.
    // At the sort button's place stands the sort menu's own item;
    // zetSorteerMenu brings the sort items up to date before it pops up.
    Werkbalk(QToolBar *balk, std::array<QAction *, 17> &knoppen,
             const std::array<QAction *, iconenPerSchema> &commandos, QMenu *sorteerMenu,
             std::function<void()> zetSorteerMenu, QObject *ouder);

    // Runs the command of a clicked button; a separator or an unknown
    // action does nothing, nor does a button whose command is disabled.
    void ButtonClick(QAction *knop);

private:
    QToolBar *balk_;
    std::array<QAction *, 17> &knoppen_;
    std::array<QAction *, iconenPerSchema> commandos_;
    QMenu *sorteerMenu_;
    std::function<void()> zetSorteerMenu_;
};

} // namespace ab
