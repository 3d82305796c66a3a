#pragma once
// The controls of the choices the report windows share (see
// reports/rapportkeuzes.h).
#include <QStringList>

class QComboBox;

namespace ab {

// A choice whose items become exactly these (left alone when they already
// are, so nothing flickers), then the given selection; an index beyond the
// items selects the first.
void vulKeuze(QComboBox *keuze, const QStringList &items, int index);

} // namespace ab
