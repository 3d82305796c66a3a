#pragma once
// The contents of a grid, shared by the in-memory grid and the Qt grid: the
// row count, per row the entry it shows (or none) and the texts written into
// it, the column widths (twips) and alignments. Cells of a bound row are
// produced by the row source when read.
#include "platform/grid.h"

#include <QHash>
#include <memory>
#include <vector>

namespace ab {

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
    void voegRijIn(int rij);
    void verwijderRij(int rij);

    bool bestaat(int rij, int kolom) const { return rij >= 0 && rij < rijen() && kolom >= 0 && kolom < kolommen_; }

private:
    struct Rij {
        qint32 rekening = -1;
        qint32 rijBijKoppelen = 0; // the row it was bound in: its texts move with it
        std::unique_ptr<QHash<int, QString>> teksten; // texts written into the row
    };
    std::vector<Rij> rijen_;
    int kolommen_ = 1;
    std::vector<int> breedtes_;
    std::vector<int> uitlijningen_;
    RijBron bron_;
};

} // namespace ab
