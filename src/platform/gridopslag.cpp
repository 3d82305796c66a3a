/*
 * Stores per row a bound entry number and, only for rows that were written to, a place in teksten_
 * with the cell texts. Reading a cell tries the written text first and then the row source. Entry
 * numbers are stored in the form schuif_ keeps, so they must go in through bewaar and come out
 * through vertaal. Removing an entry only records it in schuif_, until vouw rewrites the rows and
 * empties that record.
 */
#include "platform/gridopslag.h"

#include <algorithm>

namespace ab {

GridOpslag::GridOpslag()
{
    rijen_.resize(1);
    breedtes_.assign(size_t(kolommen_), standaardBreedte);
    uitlijningen_.assign(size_t(kolommen_), uitlijnLinksBoven);
}

void GridOpslag::zetRijen(int aantal)
{
    aantal = std::max(aantal, 1);
    // More places than free ones means some row still has texts; otherwise the walk over the
    // dropped rows, perhaps a million, is skipped.
    if (teksten_.size() > vrij_.size()) {
        for (int r = aantal; r < rijen(); ++r)
            laatTekstenLos(rijen_[r]);
    }
    rijen_.resize(aantal);
    // Row 0 is never bound, so no stored number depends on the recorded removals now.
    if (rijen_.size() == 1)
        schuif_.wis(); // no row is bound any more
}

void GridOpslag::zetKolommen(int aantal)
{
    aantal = std::max(aantal, 0);
    if (aantal < kolommen_) {
        // Texts of the columns that go are lost, as in any grid.
        for (RijTeksten &rt : teksten_) {
            QHash<int, QString> &t = rt.teksten;
            for (auto it = t.begin(); it != t.end();) {
                if (it.key() >= aantal)
                    it = t.erase(it);
                else
                    ++it;
            }
        }
    }
    kolommen_ = aantal;
    breedtes_.resize(size_t(aantal), standaardBreedte);
    uitlijningen_.resize(size_t(aantal), uitlijnLinksBoven);
}

QString GridOpslag::tekst(int rij, int kolom) const
{
    if (!bestaat(rij, kolom))
        return {};
    const Rij &r = rijen_[rij];
    if (const RijTeksten *t = tekstenVan(r)) {
        const auto it = t->teksten.constFind(kolom);
        if (it != t->teksten.constEnd())
            return *it;
    }
    // The source gets the row of binding, not the present one: a row bound as 5 that moves to 7 by
    // an insert still passes 5.
    if (r.rekening >= 0 && bron_)
        return bron_(rijBijKoppelen(r), schuif_.vertaal(r.rekening), kolom);
    return {};
}

void GridOpslag::zetTekst(int rij, int kolom, const QString &tekst)
{
    if (!bestaat(rij, kolom))
        return;
    Rij &r = rijen_[rij];
    if (r.rijOfTeksten >= 0) {
        qint32 k;
        if (vrij_.empty()) {
            teksten_.emplace_back();
            k = qint32(teksten_.size() - 1);
        } else {
            k = vrij_.back();
            vrij_.pop_back();
        }
        // The row number must move into the place before the next line overwrites it with the code
        // for k: place 0 becomes -1, place 3 becomes -4.
        teksten_[size_t(k)].rijBijKoppelen = r.rijOfTeksten;
        r.rijOfTeksten = -1 - k;
    }
    teksten_[size_t(-1 - r.rijOfTeksten)].teksten.insert(kolom, tekst);
}

int GridOpslag::breedte(int kolom) const
{
    return (kolom >= 0 && kolom < kolommen_) ? breedtes_[size_t(kolom)] : 0;
}

void GridOpslag::zetBreedte(int kolom, int twips)
{
    if (kolom >= 0 && kolom < kolommen_)
        breedtes_[size_t(kolom)] = std::max(twips, 0);
}

int GridOpslag::uitlijning(int kolom) const
{
    return (kolom >= 0 && kolom < kolommen_) ? uitlijningen_[size_t(kolom)] : uitlijnLinksBoven;
}

void GridOpslag::zetUitlijning(int kolom, int uitlijning)
{
    if (kolom >= 0 && kolom < kolommen_)
        uitlijningen_[size_t(kolom)] = uitlijning;
}

void GridOpslag::koppel(int rij, qint32 rekening)
{
    if (rij < 1 || rij >= rijen())
        return;
    Rij &r = rijen_[rij];
    // Must come before rijOfTeksten is overwritten, as that field is the only link to the row's
    // place in teksten_.
    laatTekstenLos(r);
    r.rekening = rekening < 0 ? -1 : schuif_.bewaar(rekening);
    r.rijOfTeksten = rij;
}

qint32 GridOpslag::rekening(int rij) const
{
    return (rij >= 1 && rij < rijen()) ? schuif_.vertaal(rijen_[rij].rekening) : -1;
}

void GridOpslag::voegRijenIn(int rij, int aantal)
{
    if (rij < 1 || rij > rijen() || aantal < 1)
        return;
    rijen_.insertLeeg(rij, aantal);
}

void GridOpslag::verwijderRij(int rij)
{
    if (rij < 1 || rij >= rijen())
        return;
    laatTekstenLos(rijen_[rij]);
    rijen_.remove(rij);
}

void GridOpslag::laatTekstenLos(Rij &r)
{
    if (r.rijOfTeksten >= 0)
        return;
    const qint32 k = -1 - r.rijOfTeksten;
    RijTeksten &t = teksten_[size_t(k)];
    r.rijOfTeksten = t.rijBijKoppelen;
    // Emptied now, so that the next row to take this place starts without old texts.
    t.teksten.clear();
    vrij_.push_back(k);
}

void GridOpslag::schuifRekeningenNa(qint32 rekening)
{
    if (rekening < 0)
        return;
    schuif_.verwijderd(rekening);
    if (schuif_.moetVouwen(rijen_.size()))
        vouw();
}

void GridOpslag::maakRuimteKlaar()
{
    // When full, adding a row would make the storage grow, so nothing is done.
    if (rijen_.size() >= rijen_.capacity())
        return;
    rijen_.emplace_back();
    rijen_.resize(rijen_.size() - 1);
}

void GridOpslag::vouw()
{
    const NummerSchuif::Vouwer nieuw = schuif_.vouwer();
    rijen_.voorStukken(0, rijen_.size(), [&nieuw](Rij *p, qsizetype n) {
        for (Rij *r = p; r != p + n; ++r)
            r->rekening = nieuw(r->rekening);
    });
    // Clearing belongs after the rewrite: without it the corrected numbers would be shifted a
    // second time when read, and without the rewrite the old numbers would show.
    schuif_.wis();
}

} // namespace ab
