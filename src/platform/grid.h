#pragma once
// The entry grid as the program sees it: rows and columns of cell texts with
// column widths (twips) and alignments, a current cell and a selection.
//
// Row 0 is the heading row; rows 1 .. Rows() - 1 are data rows. A data row
// can show an entry: its cells are then produced on demand by the grid's row
// source (nothing is stored per cell), so a grid holds a million rows without
// effort. A text written with setTextMatrix is stored and shown instead of the
// produced text of that cell until the row is bound again.
//
// Two implementations: GeheugenGrid (platform/geheugengrid.h, no widgets) and
// UiGrid (platform/ui_grid.h, a QTableView).
#include <QString>
#include <QtGlobal>
#include <functional>

namespace ab {

// The text of cell kolom of a row that shows entry rekening; rij is the row
// it was bound in (a row that moves keeps its texts, as any grid row does).
using RijBron = std::function<QString(int rij, qint32 rekening, int kolom)>;

// Column alignments: horizontal place (left, centre, right) times three plus
// vertical place (top, middle, bottom); 9 is the general alignment.
enum GridUitlijning : int {
    uitlijnLinksBoven = 0, uitlijnLinksMidden = 1, uitlijnLinksOnder = 2,
    uitlijnMiddenBoven = 3, uitlijnMiddenMidden = 4, uitlijnMiddenOnder = 5,
    uitlijnRechtsBoven = 6, uitlijnRechtsMidden = 7, uitlijnRechtsOnder = 8,
    uitlijnAlgemeen = 9,
};

class Grid {
public:
    virtual ~Grid() = default;

    // Row count, heading row included (never below 1). Growing adds empty
    // rows at the end, shrinking drops rows from the end.
    virtual int Rows() const = 0;
    virtual void setRows(int rijen) = 0;
    virtual int Cols() const = 0;
    virtual void setCols(int kolommen) = 0;

    // Cell text; "" outside the grid. Writing outside the grid does nothing.
    virtual QString TextMatrix(int rij, int kolom) const = 0;
    virtual void setTextMatrix(int rij, int kolom, const QString &tekst) = 0;

    // Column width in twips, alignment as GridUitlijning.
    virtual int ColWidth(int kolom) const = 0;
    virtual void setColWidth(int kolom, int twips) = 0;
    virtual int ColAlignment(int kolom) const = 0;
    virtual void setColAlignment(int kolom, int uitlijning) = 0;
    // The widest text column kolom can show ("" for free text, which may be
    // cut). A grid that shows its columns keeps each at least as wide as its
    // sample and its heading need, whatever ColWidth asks: ColWidth keeps
    // the width asked for, and the grid scrolls sideways when the columns
    // do not fit.
    virtual void setColVoorbeeld(int /*kolom*/, const QString & /*tekst*/) {}

    // Current cell (Row, Col) and the other corner of the selection (RowSel,
    // ColSel). Setting Row or Col also sets RowSel or ColSel to it.
    virtual int Row() const = 0;
    virtual void setRow(int rij) = 0;
    virtual int Col() const = 0;
    virtual void setCol(int kolom) = 0;
    virtual int RowSel() const = 0;
    virtual void setRowSel(int rij) = 0;
    virtual int ColSel() const = 0;
    virtual void setColSel(int kolom) = 0;

    // First data row at the top of the visible part; a row that is (partly) in view.
    virtual int TopRow() const = 0;
    virtual void setTopRow(int rij) = 0;
    virtual bool RowIsVisible(int rij) const = 0;
    virtual int RowHeight(int rij) const = 0; // twips

    // Size of the control in twips.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Width of the system's vertical scroll bar, in pixels.
    virtual int ScrollbalkBreedte() const = 0;

    // 0 never show the selection, 1 always.
    virtual int HighLight() const = 0;
    virtual void setHighLight(int stand) = 0;

    virtual void SetFocus() = 0;
    virtual bool HeeftFocus() const = 0;

    // --- rows that show entries ---
    // The function that produces the cells of bound rows.
    virtual void setRijBron(RijBron bron) = 0;
    // Row rij shows entry rekening: its stored texts are dropped, every
    // cell is produced from the entry. Ignored for row 0 or a missing row.
    virtual void ZetRijRekening(int rij, qint32 rekening) = 0;
    // Rows vanRij .. vanRij + aantal - 1 show rekeningen[0 .. aantal - 1].
    virtual void ZetRijenRekeningen(int vanRij, const qint32 *rekeningen, int aantal) = 0;
    // The entry a row is bound to, or -1.
    virtual qint32 RijRekening(int rij) const = 0;
    // aantal empty rows are inserted before row rij (1 .. Rows()); later rows
    // move down with their texts and entries. Near the top this costs the
    // number of rows inserted, not the size of the grid.
    virtual void VoegRijenIn(int rij, int aantal) = 0;
    void VoegRijIn(int rij) { VoegRijenIn(rij, 1); }
    // Row rij (1 .. Rows() - 1) is removed; later rows move up.
    virtual void VerwijderRij(int rij) = 0;
    // Row rij is removed with the entry it shows, rekening: later rows move
    // up, and every row bound to a later entry is bound to the entry before
    // it, as the entries after a removed one move down one place.
    virtual void VerwijderRekeningRij(int rij, qint32 rekening) = 0;
    // The produced texts may have changed (formats, entries): show them anew.
    virtual void Vernieuw() = 0;
    // Writes the memory of the next row once where the grid has room for
    // it (nothing changes), so that the first row added after a list is
    // shown does not wait for memory never touched before.
    virtual void MaakRijRuimteKlaar() = 0;
};

} // namespace ab
