#pragma once
// The lines of the totals panel: a block over all entries and, while a filter
// is active, a block over the shown entries. Drawing them is the panel's work
// (ui_cijfertjes); what they say is decided here.
#include "entry/totalen.h"
#include "model/lijst.h"
#include "model/taal.h"

#include <QString>
#include <QVector>

namespace ab {

struct CijferRegel {
    enum Soort { Kop, Leeg, Aantal, Waarde };
    Soort soort = Leeg;
    QString label;
    // A sub-line: the first part of its main line's label, under whose
    // remainder the label starts. Empty for a main line.
    QString onder;
    Bedrag waarde = 0; // Waarde lines only
};

// The panel's lines, top to bottom. getoondAantal: the grid's entry rows.
QVector<CijferRegel> CijferRegels(const LijstDocument &doc, const LopendeTotalen &t, const Taaltabel &taal,
                                  bool filterActief, qint32 getoondAantal);

// The top of the totals panel (twips) in a pane of height P, for a panel of
// height C and a New button whose bottom is B: 240 above the pane's bottom
// where there is room, never above 120 below the button, never below 240
// above the pane's bottom.
int CijfertjesTop(int P, int C, int B);

} // namespace ab
