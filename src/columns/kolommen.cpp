#include "columns/kolommen.h"

#include "platform/grid.h"
#include "platform/twips.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ab {

namespace {

constexpr int P = twipsPerPixel;

void zetStandaardBreedtes(KolomModel &k, bool zakelijk, qint32 rasterBreedte, int scrollbalkPixels)
{
    // A grid without room of its own (not laid out yet, or squeezed away)
    // gives no reference width: the widths are then taken for a grid of the
    // usual width and scaled once the grid has room.
    k.kolomRuimte = rasterBreedte - k.nummering * nummerKolomBreedte;
    if (k.kolomRuimte <= 0)
        k.kolomRuimte = standaardRasterBreedte;
    for (int c : {kDatum, kCategorie, kPercentage})
        k.kolomBreedte[size_t(c)] = 73 * P;
    for (int c : {kBedrag, kBedragUit, kExcl, kExclUit, kBTW})
        k.kolomBreedte[size_t(c)] = 119 * P;
    qint64 rest = qint64(k.kolomRuimte) - qint64(P) * scrollbalkPixels - 100 - k.kolomBreedte[kDatum]
                  - k.kolomBreedte[kCategorie] - k.kolomBreedte[kBedrag];
    if (zakelijk)
        rest -= k.kolomBreedte[kExcl] + k.kolomBreedte[kBTW];
    if (rest <= 100 * P) {
        k.kolomBreedte[kSubcategorie] = 50 * P;
        k.kolomBreedte[kOmschrijving] = 100 * P;
    } else {
        k.kolomBreedte[kSubcategorie] = qint32(deelHalfEven<qint64>(rest, 3));
        k.kolomBreedte[kOmschrijving] = qint32(rest - k.kolomBreedte[kSubcategorie]);
    }
}

qint64 vrijeBreedte(const KolomModel &k, const Grid &Lijst)
{
    return qint64(Lijst.Width()) - qint64(Lijst.ColWidth(0)) * k.nummering;
}

void onthoudGrid(KolomModel &k, const Grid &Lijst)
{
    k.rasterBreedte = Lijst.Width();
    k.scrollbalkPixels = qint16(Lijst.ScrollbalkBreedte());
}

void standaardModel(LijstDocument &doc, const Taaltabel &taal)
{
    KolomModel &k = doc.kolommen;
    const bool zakelijk = doc.eigenschappen.zakelijk;
    k.kolommenApart = false;
    static constexpr qint16 posZakelijk[10] = {0, 1, 2, 3, 4, 4, 5, 5, 6, -1};
    static constexpr qint16 posStandaard[10] = {0, 1, 2, 3, 4, 4, -1, -1, -1, -1};
    k.aantalKolommen = zakelijk ? 7 : 5;
    for (int c = 0; c < 10; ++c)
        k.kolomPositie[size_t(c)] = zakelijk ? posZakelijk[c] : posStandaard[c];
    ZetStandaardTitels(doc, taal);
    for (int c = 0; c < aantalKolomCodes; ++c) {
        k.kolomBestaat[size_t(c)] = zakelijk ? c <= 9 : c <= 5;
        if (!k.kolomBestaat[size_t(c)])
            k.kolomPositie[size_t(c)] = -1;
    }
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

QString StandaardTitel(const LijstDocument &doc, const Taaltabel &taal, int kolom)
{
    const SysteemNamen &n = doc.systeemNamen;
    switch (kolom) {
    case kDatum: return taal.L(25);
    case kCategorie: return taal.L(26);
    case kSubcategorie: return taal.L(27);
    case kOmschrijving: return taal.L(28);
    case kBedrag: case kBedragUit:
        return doc.eigenschappen.zakelijk ? taal.L(7) + u' ' + n[naamIncl] : taal.L(7);
    case kExcl: case kExclUit: return taal.L(7) + u' ' + n[naamExcl];
    case kBTW: return n[naamBTW];
    case kPercentage: return n[naamBTW] + QStringLiteral(" (%)");
    default: return {};
    }
}

bool ZijnStandaardTitels(const LijstDocument &doc, const Taaltabel &taal)
{
    for (int c = 0; c < 10; ++c)
        if (doc.kolommen.kolomTitel[size_t(c)] != StandaardTitel(doc, taal, c))
            return false;
    return true;
}

void ZetStandaardTitels(LijstDocument &doc, const Taaltabel &taal)
{
    for (int c = 0; c < 10; ++c)
        doc.kolommen.kolomTitel[size_t(c)] = StandaardTitel(doc, taal, c);
}

void StandaardKolommen(LijstDocument &doc, const Taaltabel &taal)
{
    standaardModel(doc, taal);
    KolomModel &k = doc.kolommen;
    // The real grid width is known only to the grid; the widths are taken
    // for the last width seen and fitted again by ZetKolomKoppen.
    const qint32 breedte = k.rasterBreedte > 0 ? k.rasterBreedte : standaardRasterBreedte;
    zetStandaardBreedtes(k, doc.eigenschappen.zakelijk, breedte, k.scrollbalkPixels);
    k.breedtesVoorlopig = true;
}

void StandaardKolommen(LijstDocument &doc, const Taaltabel &taal, const Grid &Lijst)
{
    standaardModel(doc, taal);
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

bool BreedtesBruikbaar(const KolomModel &k)
{
    if (k.kolomRuimte <= 0)
        return false;
    for (int c = 0; c < aantalKolomCodes; ++c) {
        if (k.kolomBestaat[size_t(c)] && k.kolomPositie[size_t(c)] >= 0 && k.kolomBreedte[size_t(c)] > 0)
            return true;
    }
    return false;
}

void StandaardBreedtes(LijstDocument &doc)
{
    KolomModel &k = doc.kolommen;
    const qint32 breedte = k.rasterBreedte > 0 ? k.rasterBreedte : standaardRasterBreedte;
    zetStandaardBreedtes(k, doc.eigenschappen.zakelijk, breedte, k.scrollbalkPixels);
    for (int c = kExtraBedrag1; c < aantalKolomCodes; ++c) {
        if (k.kolomBestaat[size_t(c)])
            k.kolomBreedte[size_t(c)] = extraKolomBreedte;
    }
    k.breedtesVoorlopig = true;
}

bool KolomIndelingKlopt(const KolomModel &k, bool zakelijk)
{
    for (int c = 0; c <= kPercentage; ++c) {
        if (k.kolomBestaat[size_t(c)] != (zakelijk || c <= kBedragUit))
            return false;
    }
    if (!k.kolommenApart
        && (k.kolomPositie[kBedragUit] != k.kolomPositie[kBedrag] || k.kolomPositie[kExclUit] != k.kolomPositie[kExcl]))
        return false;
    if (k.aantalKolommen < 1 || k.aantalKolommen > aantalKolomCodes)
        return false;
    std::array<bool, aantalKolomCodes> bezet{};
    for (int c = 0; c < aantalKolomCodes; ++c) {
        const int p = k.kolomPositie[size_t(c)];
        if (p < 0)
            continue;
        if (!k.kolomBestaat[size_t(c)] || p >= k.aantalKolommen)
            return false;
        if (!k.kolommenApart && (c == kBedragUit || c == kExclUit))
            continue; // the twin shares its partner's column
        if (bezet[size_t(p)])
            return false;
        bezet[size_t(p)] = true;
    }
    return std::all_of(bezet.begin(), bezet.begin() + k.aantalKolommen, [](bool b) { return b; });
}

void HerstelKolomIndeling(LijstDocument &doc, const Taaltabel &taal)
{
    KolomModel &k = doc.kolommen;
    const KolomModel oud = k;
    standaardModel(doc, taal);
    for (int c = kExtraBedrag1; c < aantalKolomCodes; ++c) {
        if (!oud.kolomBestaat[size_t(c)])
            continue;
        k.kolomBestaat[size_t(c)] = true;
        k.kolomPositie[size_t(c)] = k.aantalKolommen;
        ++k.aantalKolommen;
    }
    StandaardBreedtes(doc);
}

} // namespace ab
