#pragma once
// The filter of the open list: one criterion of each kind, each with an off value.
#include "model/bedrag.h"
#include "model/datum.h"

#include <QString>
#include <array>

namespace ab {

// The any-value text: two fixed texts joined by a carriage return, which no
// single-line field can produce. List files store it wherever a text
// criterion is off, so it never changes.
inline QString maakFilterAlles()
{
    return QStringLiteral("<all>") + QChar(13) + QStringLiteral("<values>");
}

struct FilterToestand {
    QString filterAlles = maakFilterAlles();
    quint8 filterCategorie = 2;        // 0 income, 1 expenses, 2 both
    QString filterSubcategorie = filterAlles;
    Datum filterVan = datumMin;
    Datum filterTot = datumMax;
    Bedrag filterPercentage = -1 * bedragEenheid; // -1 = none
    std::array<QString, 3> filterExtraLijst{filterAlles, filterAlles, filterAlles};
};

} // namespace ab
