/*
 * Carries out the grid calls that need a bounds check or more than one step. Contents change in
 * opslag_ first; after a change that can shrink the grid, houdBinnen pulls the selection and top
 * row back inside the new size.
 */
#include "platform/geheugengrid.h"

#include <algorithm>

namespace ab {

void GeheugenGrid::houdBinnen()
{
    sel_.houdBinnen(Rows(), Cols());
    // With only the heading row left the upper bound is still 1, so topRow_ never becomes 0.
    topRow_ = std::clamp(topRow_, 1, std::max(Rows() - 1, 1));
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

void GeheugenGrid::setRow(int rij) { sel_.zetRow(rij, Rows()); }

void GeheugenGrid::setCol(int kolom) { sel_.zetCol(kolom, Cols()); }

void GeheugenGrid::setRowSel(int rij) { sel_.zetRowSel(rij, Rows()); }

void GeheugenGrid::setColSel(int kolom) { sel_.zetColSel(kolom, Cols()); }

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
    // Only whole rows below the heading count, and at least one: height 3000 gives 2760 / 240 = 11
    // rows.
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

void GeheugenGrid::VerwijderRekeningRij(int rij, qint32 rekening)
{
    // The row goes first, so the renumbering deals only with rows that stay.
    opslag_.verwijderRij(rij);
    opslag_.schuifRekeningenNa(rekening);
    houdBinnen();
}

} // namespace ab
