#pragma once
// Grid rows and cell texts: the text every column shows for an entry, the
// writing of a whole grid row, and the test whether a row still shows an entry.
//
// A row is written by binding it to its entry (Grid::ZetRijRekening): its
// stored texts are dropped and every cell is produced, when shown, by the
// grid's row source made with MaakRijBron. So the grid never holds a string
// per cell, and a bound row always shows its entry as it is now.
#include "model/waarden.h"
#include "model/lijst.h"
#include "model/wijziging.h"
#include "platform/grid.h"

namespace ab {

// What a cell text depends on besides the list: the amount and date formats
// and which numbering item is ticked (true: row number, false: entry number).
struct RijOpmaak {
    Opmaak opmaak;
    bool rijNummer = false;
};

// The text of column code kolom for entry rekening; "" for a code outside
// 0..18 or an index outside the list.
QString getCelTekst(const LijstDocument &doc, int kolom, qint32 rekening, const Opmaak &opmaak);

// The text that writing entry rekening into row rij puts into grid column g.
QString RijCelTekst(const LijstDocument &doc, const RijOpmaak &opmaak, int rij, qint32 rekening, int g);

// A row source for the grid that reads doc and opmaak when a cell is shown;
// both must outlive the grid's use of it.
RijBron MaakRijBron(const LijstDocument &doc, const RijOpmaak &opmaak);

// Row rij (1 or more, existing) shows entry rekening from now on.
void ZetRekeningInRij(Grid &Lijst, int rij, qint32 rekening);
// Rows 1 .. sortAantal show the entries of the row map.
void ZetRekeningenInRijen(Grid &Lijst, const SorteerToestand &sorteer);
// Rows vanRij .. vanRij + aantal - 1 show the entries the row map gives them
// (rows beyond the map are left as they are).
void ZetKaartInRijen(Grid &Lijst, const RijKaart &kaart, int vanRij, int aantal);

// The grid takes the rows the row map gained for new entries: aantal rows
// from vanRij, put after the rows it shows or, with bovenaan, before them
// (the rows it shows move down with what they show). The row of the last
// entry made (the last new row, or row 1 with bovenaan) is selected as a whole.
void ZetNieuweRijenInGrid(Grid &Lijst, const RijKaart &kaart, const Wijziging::NieuweRijen &nieuw);

// True when every cell that writing the entry fills holds exactly the text
// it would write (the numbering cell not compared).
bool IsRijGelijk(const Grid &Lijst, const LijstDocument &doc, const Opmaak &opmaak, int rij, qint32 rekening);

} // namespace ab
