#include "columns/kolommen.h"

#include "platform/grid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ab {

namespace {

qint64 vrijeBreedte(const KolomModel &k, const Grid &Lijst)
{
    return qint64(Lijst.Width()) - qint64(Lijst.ColWidth(0)) * k.nummering;
}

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
    k.rasterGeknepen = false; // the grid gets the model's widths as they are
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
    // A grid without room, or one that shows the columns squeezed to
    // nothing, holds no widths worth keeping: the model keeps its own, so
    // that the columns come back as they were once the grid has room again.
    const qint64 vrij = vrijeBreedte(k, Lijst);
    if (vrij <= 0 || k.rasterGeknepen)
        return;
    for (int c = 0; c < aantalKolomCodes; ++c) {
        if (k.kolomPositie[size_t(c)] >= 0)
            k.kolomBreedte[size_t(c)] = Lijst.ColWidth(k.kolomPositie[size_t(c)] + k.nummering);
    }
    k.kolomRuimte = qint32(std::min<qint64>(vrij, std::numeric_limits<qint32>::max()));
    k.breedtesVoorlopig = false;
}

void SchaalKolomBreedtes(KolomModel &k, Grid &Lijst)
{
    const qint64 vrij = vrijeBreedte(k, Lijst);
    if (vrij <= 0) {
        onthoudGrid(k, Lijst); // nothing to fit the columns into
        return;
    }
    // A reference width of 0 or less cannot be scaled from: the grid keeps
    // its widths and is read back.
    if (k.kolomRuimte > 0) {
        bool geknepen = false;
        for (int c = 0; c < aantalKolomCodes; ++c) {
            if (k.kolomPositie[size_t(c)] < 0)
                continue;
            const int g = k.kolomPositie[size_t(c)] + k.nummering;
            Lijst.setColWidth(g, int(deelHalfEven<qint64>(vrij * k.kolomBreedte[size_t(c)], k.kolomRuimte)));
            geknepen = geknepen || (k.kolomBreedte[size_t(c)] > 0 && Lijst.ColWidth(g) <= 0);
        }
        k.rasterGeknepen = geknepen;
        if (geknepen) {
            onthoudGrid(k, Lijst);
            return;
        }
    }
    LeesKolomBreedtes(k, Lijst);
}

} // namespace ab
