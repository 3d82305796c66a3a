#pragma once
// The rows the main list shows, read from the document: which entries are
// shown and in which order (rows 1 .. Rijen() - 1 of the row map; row 0 is
// the heading row), and the text of every cell as the entry grid shows it.
// The main window builds its grid from these rows; the CSV export and the
// printout read them without a grid.
//
// A LijstRijen is a view of the document at the moment it is made: the
// column layout is taken then, the entries and the row map are read when
// asked. Make a new one after the columns change.
#include "columns/rijen.h"
#include "model/lijst.h"

#include <QString>
#include <algorithm>
#include <array>
#include <vector>

namespace ab {

class LijstRijen {
public:
    LijstRijen(const LijstDocument &doc, const RijOpmaak &opmaak);

    const LijstDocument &doc() const { return doc_; }
    const RijOpmaak &opmaak() const { return opmaak_; }

    // Rows, the heading row included (at least 1).
    int Rijen() const { return int(std::max<qsizetype>(doc_.sorteer.rijNaarRekening.size(), 1)); }
    // Columns: the numbering column (when shown) and the shown columns.
    int Kolommen() const { return kolommen_; }
    // The entry of data row rij, -1 outside the data rows.
    qint32 Rekening(int rij) const;
    // The text of cell (rij, g); row 0 holds the headings. "" outside.
    QString Tekst(int rij, int g) const;
    // The text of cell g of data row rij showing entry rekening (as
    // Tekst(rij, g), for a caller that walks the rows itself).
    QString CelTekst(int rij, qint32 rekening, int g) const;
    // The alignment of column g (GridUitlijning): amounts right, the rest left.
    int Uitlijning(int g) const;

    // Calls f(rij, rekening) for the data rows van .. tot - 1 (cut to the rows), in order.
    template <typename F>
    void voorRijen(int van, int tot, F &&f) const
    {
        doc_.sorteer.rijNaarRekening.voorRijen(std::max(van, 1), std::min(tot, Rijen()), std::forward<F>(f));
    }

private:
    static constexpr qint8 geen = -1;     // a cell no column writes
    static constexpr qint8 nummer = -2;   // the numbering cell

    const LijstDocument &doc_;
    RijOpmaak opmaak_;
    int kolommen_ = 0;
    // For each grid column, the column code whose text an entry row shows
    // there: [0] for income, [1] for expenses (the twin amount columns write
    // only on their entry's own side).
    std::array<std::vector<qint8>, 2> code_;
    std::vector<qint8> kopCode_; // the code whose heading and alignment a column takes
};

} // namespace ab
