#include "columns/kolommen.h"

#include "platform/grid.h"

#include <cmath>

namespace ab {

namespace {

void onthoudGrid(KolomModel &k, const Grid &Lijst)
{
    k.rasterBreedte = Lijst.Width();
    k.scrollbalkPixels = qint16(Lijst.ScrollbalkBreedte());
}

} // namespace

bool IsBedragKolom(int kolom)
{
    return kolom >= kBedrag && kolom <= kExtraBedrag3;
}

int gridKolom(const KolomModel &k, int kolom)
{
    if (kolom < 0 || kolom >= aantalKolomCodes || k.kolomPositie[size_t(kolom)] < 0)
        return -1;
    return k.kolomPositie[size_t(kolom)] + k.nummering;
}

QString getKolomKop(const LijstDocument &doc, int kolom)
{
    if (kolom < 0 || kolom >= aantalKolomCodes)
        return {};
    const QString &titel = doc.kolommen.kolomTitel[size_t(kolom)];
    switch (kolom) {
    case kBedrag: case kBedragUit: case kExcl: case kExclUit: case kBTW:
    case kExtraBedrag1: case kExtraBedrag2: case kExtraBedrag3:
        return titel + QStringLiteral(" (") + doc.eigenschappen.valuta + QStringLiteral(")");
    default:
        return titel;
    }
}

void StandaardKolommen(LijstDocument &doc, const Taaltabel &taal, const Grid &Lijst)
{
    StandaardKolomModel(doc, taal);
    KolomModel &k = doc.kolommen;
    onthoudGrid(k, Lijst);
    zetStandaardBreedtes(k, doc.eigenschappen.zakelijk, Lijst.Width(), Lijst.ScrollbalkBreedte());
    k.breedtesVoorlopig = false;
}

void ZetKolomKoppen(LijstDocument &doc, Grid &Lijst)
{
    KolomModel &k = doc.kolommen;
    if (k.breedtesVoorlopig) {
        zetStandaardBreedtes(k, doc.eigenschappen.zakelijk, Lijst.Width(), Lijst.ScrollbalkBreedte());
        k.breedtesVoorlopig = false;
    }
    onthoudGrid(k, Lijst);
    Lijst.setCols(k.aantalKolommen + k.nummering);
    if (k.nummering == 1) {
        Lijst.setTextMatrix(0, 0, QStringLiteral("#"));
        Lijst.setColAlignment(0, uitlijnLinksBoven);
    }
    for (int c = 0; c < aantalKolomCodes; ++c) {
        if (!k.kolomBestaat[size_t(c)] || k.kolomPositie[size_t(c)] < 0)
            continue;
        const int g = k.kolomPositie[size_t(c)] + k.nummering;
        Lijst.setTextMatrix(0, g, getKolomKop(doc, c));
        Lijst.setColWidth(g, k.kolomBreedte[size_t(c)]);
        Lijst.setColAlignment(g, IsBedragKolom(c) ? uitlijnRechtsBoven : uitlijnLinksBoven);
    }
}

void LeesKolomBreedtes(KolomModel &k, const Grid &Lijst)
{
    onthoudGrid(k, Lijst);
    for (int c = 0; c < aantalKolomCodes; ++c) {
        if (k.kolomPositie[size_t(c)] >= 0)
            k.kolomBreedte[size_t(c)] = Lijst.ColWidth(k.kolomPositie[size_t(c)] + k.nummering);
    }
    k.kolomRuimte = Lijst.Width() - Lijst.ColWidth(0) * k.nummering;
    k.breedtesVoorlopig = false;
}

void SchaalKolomBreedtes(KolomModel &k, Grid &Lijst)
{
    const qint64 vrij = qint64(Lijst.Width()) - qint64(Lijst.ColWidth(0)) * k.nummering;
    // A reference width of 0 or less (only a damaged list file brings one)
    // cannot be scaled from: the grid keeps its widths and is read back.
    if (k.kolomRuimte > 0) {
        for (int c = 0; c < aantalKolomCodes; ++c) {
            if (k.kolomPositie[size_t(c)] < 0)
                continue;
            const qint64 w = deelHalfEven<qint64>(vrij * k.kolomBreedte[size_t(c)], k.kolomRuimte);
            Lijst.setColWidth(k.kolomPositie[size_t(c)] + k.nummering, int(w));
        }
    }
    LeesKolomBreedtes(k, Lijst);
}

} // namespace ab
