#include "platform/geheugengrid.h"

#include <algorithm>

namespace ab {

void GeheugenGrid::houdBinnen()
{
    const int laatsteRij = Rows() - 1;
    const int laatsteKolom = std::max(Cols() - 1, 0);
    row_ = std::min(row_, laatsteRij);
    rowSel_ = std::min(rowSel_, laatsteRij);
    col_ = std::min(col_, laatsteKolom);
    colSel_ = std::min(colSel_, laatsteKolom);
    topRow_ = std::clamp(topRow_, 1, std::max(laatsteRij, 1));
}

void GeheugenGrid::setRows(int rijen)
{
    opslag_.zetRijen(rijen);
    houdBinnen();
}

void GeheugenGrid::setCols(int kolommen)
{
    opslag_.zetKolommen(kolommen);
    houdBinnen();
}

void GeheugenGrid::setRow(int rij)
{
    if (rij < 0 || rij >= Rows())
        return;
    row_ = rowSel_ = rij;
}

void GeheugenGrid::setCol(int kolom)
{
    if (kolom < 0 || kolom >= Cols())
        return;
    col_ = colSel_ = kolom;
}

void GeheugenGrid::setRowSel(int rij)
{
    if (rij >= 0 && rij < Rows())
        rowSel_ = rij;
}

void GeheugenGrid::setColSel(int kolom)
{
    if (kolom >= 0 && kolom < Cols())
        colSel_ = kolom;
}

void GeheugenGrid::setTopRow(int rij)
{
    if (rij >= 1 && rij < Rows())
        topRow_ = rij;
}

bool GeheugenGrid::RowIsVisible(int rij) const
{
    if (rij < 0 || rij >= Rows())
        return false;
    if (rij == 0)
        return true;
    const int zichtbaar = std::max((hoogte_ - rijHoogte) / rijHoogte, 1);
    return rij >= topRow_ && rij < topRow_ + zichtbaar;
}

void GeheugenGrid::ZetRijenRekeningen(int vanRij, const qint32 *rekeningen, int aantal)
{
    for (int i = 0; i < aantal; ++i)
        opslag_.koppel(vanRij + i, rekeningen[i]);
}

void GeheugenGrid::VerwijderRij(int rij)
{
    opslag_.verwijderRij(rij);
    houdBinnen();
}

} // namespace ab
