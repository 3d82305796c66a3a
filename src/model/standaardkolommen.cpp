/*
 * Fills a list's KolomModel with default titles, places and widths (in twips), and tests or
 * rebuilds a stored layout. StandaardKolomModel sets which columns exist, their places and titles;
 * zetStandaardBreedtes then divides the grid's width among them. Functions that set widths from a
 * stored grid width also set breedtesVoorlopig, which marks them as still to be fitted.
 * BreedtesBruikbaar and KolomIndelingKlopt only read the model, while HerstelKolomIndeling resets
 * it and puts the extra columns back.
 */
#include "model/standaardkolommen.h"

#include "platform/twips.h"

#include <algorithm>

namespace ab {

namespace {
constexpr int P = twipsPerPixel;
} // namespace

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
    // Computed in 64 bits and allowed to go negative on a narrow grid. The Uit twins are not
    // subtracted because by default they share their partner's column, nor is kPercentage, which
    // has no place by default.
    qint64 rest = qint64(k.kolomRuimte) - qint64(P) * scrollbalkPixels - 100 - k.kolomBreedte[kDatum]
                  - k.kolomBreedte[kCategorie] - k.kolomBreedte[kBedrag];
    if (zakelijk)
        rest -= k.kolomBreedte[kExcl] + k.kolomBreedte[kBTW];
    // Too little is left, so both text columns get fixed widths and the columns together are wider
    // than the room.
    if (rest <= 100 * P) {
        k.kolomBreedte[kSubcategorie] = 50 * P;
        k.kolomBreedte[kOmschrijving] = 100 * P;
    } else {
        k.kolomBreedte[kSubcategorie] = qint32(deelHalfEven<qint64>(rest, 3));
        // Takes what the division left, so the two widths add up to rest exactly: 5000 gives 1667
        // and 3333.
        k.kolomBreedte[kOmschrijving] = qint32(rest - k.kolomBreedte[kSubcategorie]);
    }
}

void StandaardKolomModel(LijstDocument &doc, const Taaltabel &taal)
{
    KolomModel &k = doc.kolommen;
    const bool zakelijk = doc.eigenschappen.zakelijk;
    k.kolommenApart = false;
    // Indexed by column code, -1 meaning not shown. Codes 4 and 5 share place 4, and 6 and 7 share
    // place 5, so ten codes fill seven places; code 9 exists in a business list but stays hidden.
    static constexpr qint16 posZakelijk[10] = {0, 1, 2, 3, 4, 4, 5, 5, 6, -1};
    static constexpr qint16 posStandaard[10] = {0, 1, 2, 3, 4, 4, -1, -1, -1, -1};
    k.aantalKolommen = zakelijk ? 7 : 5;
    for (int c = 0; c < 10; ++c)
        k.kolomPositie[size_t(c)] = zakelijk ? posZakelijk[c] : posStandaard[c];
    ZetStandaardTitels(doc, taal);
    // Runs over the extra codes too, so existing extra columns are switched off here.
    for (int c = 0; c < aantalKolomCodes; ++c) {
        k.kolomBestaat[size_t(c)] = zakelijk ? c <= 9 : c <= 5;
        if (!k.kolomBestaat[size_t(c)])
            k.kolomPositie[size_t(c)] = -1;
    }
}

QString StandaardTitel(const LijstDocument &doc, const Taaltabel &taal, int kolom)
{
    const SysteemNamen &n = doc.systeemNamen;
    switch (kolom) {
    case kDatum: return taal.L(TaalTekst::Datum);
    case kCategorie: return taal.L(TaalTekst::Categorie);
    case kSubcategorie: return taal.L(TaalTekst::Subcategorie);
    case kOmschrijving: return taal.L(TaalTekst::Omschrijving);
    case kBedrag: case kBedragUit:
        return doc.eigenschappen.zakelijk ? taal.L(TaalTekst::Bedrag) + u' ' + n[naamIncl] : taal.L(TaalTekst::Bedrag);
    case kExcl: case kExclUit: return taal.L(TaalTekst::Bedrag) + u' ' + n[naamExcl];
    case kBTW: return n[naamBTW];
    case kPercentage: return n[naamBTW] + QStringLiteral(" (%)");
    default: return {};
    }
}

// Compares with the titles for the current kind, words and language, so ask before changing any of
// these. Titles of columns the list lacks count too.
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
    StandaardKolomModel(doc, taal);
    KolomModel &k = doc.kolommen;
    // The real grid width is known only to the grid; the widths are taken
    // for the last width seen and fitted again by ZetKolomKoppen.
    const qint32 breedte = k.rasterBreedte > 0 ? k.rasterBreedte : standaardRasterBreedte;
    zetStandaardBreedtes(k, doc.eigenschappen.zakelijk, breedte, k.scrollbalkPixels);
    k.breedtesVoorlopig = true;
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
    // These widths are not taken off the room shared out above, so the total can exceed the grid
    // until it is fitted.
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
    // Keeps every place accepted below within bezet.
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
    // Catches gaps: with five columns and places 0, 1, 2 and 4 taken, place 3 is free and the
    // layout fails.
    return std::all_of(bezet.begin(), bezet.begin() + k.aantalKolommen, [](bool b) { return b; });
}

void HerstelKolomIndeling(LijstDocument &doc, const Taaltabel &taal)
{
    KolomModel &k = doc.kolommen;
    // Copied first, because the reset below forgets which extra columns existed.
    const KolomModel oud = k;
    StandaardKolomModel(doc, taal);
    for (int c = kExtraBedrag1; c < aantalKolomCodes; ++c) {
        if (!oud.kolomBestaat[size_t(c)])
            continue;
        k.kolomBestaat[size_t(c)] = true;
        // Extra columns follow in code order, whatever their old places, and hidden ones become
        // visible: in a business list two of them get places 7 and 8, making nine columns.
        k.kolomPositie[size_t(c)] = k.aantalKolommen;
        ++k.aantalKolommen;
    }
    // Comes last, since only extra columns marked as existing get a width.
    StandaardBreedtes(doc);
}

} // namespace ab
