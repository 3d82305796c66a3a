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
    rijen_.resize(std::max(aantal, 1));
    if (rijen_.size() == 1)
        schuif_.wis(); // no row is bound any more
}

void GridOpslag::zetKolommen(int aantal)
{
    aantal = std::max(aantal, 0);
    if (aantal < kolommen_) {
        // Texts of the columns that go are lost, as in any grid.
        rijen_.voorStukken(0, rijen_.size(), [aantal](qsizetype, Rij *p, qsizetype n) {
            for (Rij *r = p; r != p + n; ++r) {
                if (!r->teksten)
                    continue;
                for (auto it = r->teksten->begin(); it != r->teksten->end();) {
                    if (it.key() >= aantal)
                        it = r->teksten->erase(it);
                    else
                        ++it;
                }
            }
        });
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
    if (r.teksten) {
        const auto it = r.teksten->constFind(kolom);
        if (it != r.teksten->constEnd())
            return *it;
    }
    if (r.rekening >= 0 && bron_)
        return bron_(r.rijBijKoppelen, schuif_.vertaal(r.rekening), kolom);
    return {};
}

void GridOpslag::zetTekst(int rij, int kolom, const QString &tekst)
{
    if (!bestaat(rij, kolom))
        return;
    Rij &r = rijen_[rij];
    if (!r.teksten)
        r.teksten = std::make_unique<QHash<int, QString>>();
    r.teksten->insert(kolom, tekst);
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
    r.teksten.reset();
    r.rekening = rekening < 0 ? -1 : schuif_.bewaar(rekening);
    r.rijBijKoppelen = rij;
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
    rijen_.erase(rij);
}

void GridOpslag::schuifRekeningenNa(qint32 rekening)
{
    if (rekening < 0)
        return;
    schuif_.verwijderd(rekening);
    if (schuif_.moetVouwen(rijen_.size()))
        vouw();
}

void GridOpslag::vouw()
{
    rijen_.voorStukken(0, rijen_.size(), [this](qsizetype, Rij *p, qsizetype n) {
        for (Rij *r = p; r != p + n; ++r)
            r->rekening = schuif_.vertaal(r->rekening);
    });
    schuif_.wis();
}

} // namespace ab
