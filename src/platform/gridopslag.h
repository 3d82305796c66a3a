#pragma once
// The contents of a grid, shared by the in-memory grid and the Qt grid: the
// row count, per row the entry it shows (or none) and the texts written into
// it, the column widths (twips) and alignments. Cells of a bound row are
// produced by the row source when read.
//
// A row comes and goes anywhere in time that grows with the square root of
// the row count (the rows are kept in blocks), and the entry numbers of the
// rows drop after a removed entry when they are read, not all at once.
#include "platform/blokvector.h"
#include "platform/grid.h"
#include "platform/nummerschuif.h"

#include <QHash>
#include <algorithm>
#include <vector>

namespace ab {

// The current cell (row, col) and the other corner of the selection (rowSel,
// colSel), kept inside a grid of the given size.
struct GridSelectie {
    int row = 0, col = 0, rowSel = 0, colSel = 0;

    // Each setter ignores a row or column outside the grid and says whether it took it.
    bool zetRow(int rij, int rijen) { return binnen(rij, rijen) && ((row = rowSel = rij), true); }
    bool zetCol(int kolom, int kolommen) { return binnen(kolom, kolommen) && ((col = colSel = kolom), true); }
    bool zetRowSel(int rij, int rijen) { return binnen(rij, rijen) && ((rowSel = rij), true); }
    bool zetColSel(int kolom, int kolommen) { return binnen(kolom, kolommen) && ((colSel = kolom), true); }
    void houdBinnen(int rijen, int kolommen)
    {
        row = std::min(row, rijen - 1);
        rowSel = std::min(rowSel, rijen - 1);
        col = std::min(col, std::max(kolommen - 1, 0));
        colSel = std::min(colSel, std::max(kolommen - 1, 0));
    }

private:
    static bool binnen(int i, int aantal) { return i >= 0 && i < aantal; }
};

class GridOpslag {
public:
    static constexpr int standaardBreedte = 960; // twips

    GridOpslag();

    int rijen() const { return int(rijen_.size()); }
    void zetRijen(int aantal);
    int kolommen() const { return kolommen_; }
    void zetKolommen(int aantal);

    QString tekst(int rij, int kolom) const;
    void zetTekst(int rij, int kolom, const QString &tekst);

    int breedte(int kolom) const;
    void zetBreedte(int kolom, int twips);
    int uitlijning(int kolom) const;
    void zetUitlijning(int kolom, int uitlijning);

    void zetBron(RijBron bron) { bron_ = std::move(bron); }
    void koppel(int rij, qint32 rekening);
    qint32 rekening(int rij) const;
    void voegRijenIn(int rij, int aantal);
    void verwijderRij(int rij);
    // Rows bound to an entry after rekening are bound to the one before it.
    void schuifRekeningenNa(qint32 rekening);
    // Writes the place of the next row once, where there is room (see
    // Grid::MaakRijRuimteKlaar).
    void maakRuimteKlaar();

    bool bestaat(int rij, int kolom) const { return rij >= 0 && rij < rijen() && kolom >= 0 && kolom < kolommen_; }

private:
    // A row is two numbers, so that rows move as plain bytes and a million
    // of them take 8 MB; the texts written into a row are kept aside, with
    // the row it was bound in.
    struct Rij {
        qint32 rekening = -1; // as stored: schuif_ gives the entry it stands for
        // >= 0: the row it was bound in (the row source gets it) and no texts;
        // -1 - k: its texts are teksten_[k], which keeps the row it was bound in.
        qint32 rijOfTeksten = 0;
    };
    struct RijTeksten {
        QHash<int, QString> teksten;
        qint32 rijBijKoppelen = 0;
    };
    const RijTeksten *tekstenVan(const Rij &r) const
    {
        return r.rijOfTeksten < 0 ? &teksten_[size_t(-1 - r.rijOfTeksten)] : nullptr;
    }
    qint32 rijBijKoppelen(const Rij &r) const
    {
        const RijTeksten *t = tekstenVan(r);
        return t ? t->rijBijKoppelen : r.rijOfTeksten;
    }
    void laatTekstenLos(Rij &r);
    void vouw();

    BlokVector<Rij, 11, true> rijen_;
    NummerSchuif schuif_; // entries removed since the rows' numbers were last corrected
    std::vector<RijTeksten> teksten_;          // texts written into rows, per row that has any
    std::vector<qint32> vrij_;                 // places in teksten_ no row uses
    int kolommen_ = 1;
    std::vector<int> breedtes_;
    std::vector<int> uitlijningen_;
    RijBron bron_;
};

} // namespace ab
