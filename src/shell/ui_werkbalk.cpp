/*
 * Builds the toolbar as a second way into existing menu commands: the buttons hold no command
 * logic, they follow the enabled state of their menu item and trigger it. The constructor pairs
 * buttons with commands by counting past the separators, and ButtonClick finds the pair again
 * through werkbalkCommandoKnoppen, so that table, werkbalkScheidingen and the order of commandos
 * must agree.
 */
#include "shell/ui_werkbalk.h"

#include "shell/ui_pictogrammen.h"

#include <QAction>
#include <QMenu>
#include <QToolBar>
#include <algorithm>

namespace ab {

Werkbalk::Werkbalk(QToolBar *balk, std::array<QAction *, 17> &knoppen,
                   const std::array<QAction *, iconenPerSchema> &commandos, QMenu *sorteerMenu,
                   std::function<void()> zetSorteerMenu, QObject *ouder)
    : QObject(ouder), balk_(balk), knoppen_(knoppen), commandos_(commandos), sorteerMenu_(sorteerMenu),
      zetSorteerMenu_(std::move(zetSorteerMenu))
{
    balk_->setMovable(false);
    balk_->setFloatable(false);
    balk_->setContextMenuPolicy(Qt::PreventContextMenu);
    balk_->setIconSize(QSize(iconBreedte, iconHoogte));
    balk_->toggleViewAction()->setVisible(false);

    // j counts command buttons only. Place 5 is a separator, so button 6 gets command 4, and
    // button 13 gets command 8, the sort place.
    int j = 0;
    for (int k = 1; k <= 16; ++k) {
        if (std::find(std::begin(werkbalkScheidingen), std::end(werkbalkScheidingen), k)
            != std::end(werkbalkScheidingen)) {
            // Separators are stored too, so that an index in knoppen_ equals the button number.
            knoppen_[size_t(k)] = balk_->addSeparator();
            knoppen_[size_t(k)]->setObjectName(QStringLiteral("Toolbar1Knop%1").arg(k));
            continue;
        }
        QAction *knop = balk_->addAction(QString());
        knop->setObjectName(QStringLiteral("Toolbar1Knop%1").arg(k));
        knoppen_[size_t(k)] = knop;
        QAction *menu = commandos_[size_t(j++)];
        knop->setEnabled(menu->isEnabled());
        // With knop as context the connection ends when the button is destroyed.
        connect(menu, &QAction::changed, knop, [knop, menu] { knop->setEnabled(menu->isEnabled()); });
        connect(knop, &QAction::triggered, this, [this, knop] { ButtonClick(knop); });
    }
}

void Werkbalk::ButtonClick(QAction *knop)
{
    if (!knop || knop->isSeparator())
        return;
    for (int j = 0; j < iconenPerSchema; ++j) {
        if (knoppen_[size_t(werkbalkCommandoKnoppen[j])] != knop)
            continue;
        QAction *commando = commandos_[size_t(j)];
        if (!commando->isEnabled())
            return;
        if (j != werkbalkSorteerPlaats) {
            commando->trigger();
            return;
        }
        // The sort items as the View menu would show them now, just below
        // the button's left edge.
        if (zetSorteerMenu_)
            zetSorteerMenu_();
        // The toolbar may have no widget for the action; then there is no position and no menu
        // pops up.
        if (QWidget *w = balk_->widgetForAction(knop))
            sorteerMenu_->popup(w->mapToGlobal(QPoint(0, w->height())));
        return;
    }
}

} // namespace ab
