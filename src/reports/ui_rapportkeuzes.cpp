/*
 * Brings a combo box to the given items and selection.
 */
#include "reports/ui_rapportkeuzes.h"

#include <QComboBox>

namespace ab {

void vulKeuze(QComboBox *keuze, const QStringList &items, int index)
{
    bool gelijk = keuze->count() == items.size();
    for (int i = 0; gelijk && i < items.size(); ++i)
        gelijk = keuze->itemText(i) == items[i];
    if (!gelijk) {
        keuze->clear();
        keuze->addItems(items);
    }
    // -1 stays as no selection; with 3 items, 3 or -2 becomes 0.
    keuze->setCurrentIndex(index >= -1 && index < keuze->count() ? index : 0);
}

} // namespace ab
