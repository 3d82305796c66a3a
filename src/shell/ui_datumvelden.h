#pragma once
// Arranges one set of date boxes on screen by the date format (see
// datumvelden.h): positions in their parent, and their places in the
// window's tab order, which keeps the set where it stood in the chain.
#include <QWidget>

namespace ab {

// dag, maand, jaar: the set's boxes, siblings standing next to each other
// in the tab order. A format outside 0..2 becomes 0.
void ZetDatumVelden(QWidget *dag, QWidget *maand, QWidget *jaar, int &datumFormaat);

} // namespace ab
