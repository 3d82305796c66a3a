/*
 * Cell texts are computed from the document on request, while grid rows are merely bound to entry
 * numbers taken from the row map. The two meet in the row source: for a grid cell it finds the
 * column code that fills it, and getCelTekst formats that field of the entry. IsRijGelijk works
 * the other way round, holding the grid's texts against what the document gives now.
 */
#include "columns/rijen.h"

#include "model/btw.h"
#include "columns/kolommen.h"

#include <algorithm>
#include <limits>

namespace ab {

namespace {

// Whether column code c fills its cell for an entry of this category: the
// twins 4/5 and 6/7 only on the entry's own side.
bool vultCel(int c, quint8 categorie)
{
    switch (c) {
    case kBedrag: case kExcl: return categorie == 0;
    case kBedragUit: case kExclUit: return categorie != 0;
    default: return true;
    }
}

bool getoond(const KolomModel &k, int c)
{
    // Both tests must pass before a caller adds nummering to the position, because -1 + 1 would
    // point at grid column 0.
    return k.kolomBestaat[size_t(c)] && k.kolomPositie[size_t(c)] >= 0;
}

} // namespace

QString getCelTekst(const LijstDocument &doc, int kolom, qint32 rekening, const Opmaak &opmaak)
{
    if (rekening < 0 || rekening >= doc.aantalRekeningen())
        return {};
    const RekeningVelden &r = doc.rekeningen[rekening];
    // Only with separate columns does the side matter: an expense then gives an empty text for
    // code 4 and its amount for code 5. Without them both codes give the amount.
    const bool apart = doc.kolommen.kolommenApart;
    const bool uitgave = doc.rekeningen.categorie(rekening) != 0;
    switch (kolom) {
    case kDatum: return FormatDatum(r.rekDatum, opmaak);
    case kCategorie: return doc.systeemNamen[uitgave ? naamUitgavenKlein : naamInkomstenKlein];
    case kSubcategorie: return r.rekSubcategorie;
    case kOmschrijving: return r.rekOmschrijving;
    case kBedrag: return apart && uitgave ? QString() : FormatBedrag(r.rekBedrag, false, opmaak);
    case kBedragUit: return apart && !uitgave ? QString() : FormatBedrag(r.rekBedrag, false, opmaak);
    case kExcl: return apart && uitgave ? QString() : FormatBedrag(r.rekBedragExcl, false, opmaak);
    case kExclUit: return apart && !uitgave ? QString() : FormatBedrag(r.rekBedragExcl, false, opmaak);
    case kBTW: {
        // The VAT amount of two amounts far apart may leave the amount range:
        // the text then shows the difference bounded to it.
        const auto verschil = bedragMin(r.rekBedrag, r.rekBedragExcl);
        // An empty result means the difference does not fit in a Bedrag. Its sign is still known
        // from comparing the two amounts, and that picks the upper or lower end.
        const Bedrag btw = verschil ? *verschil
                                    : (r.rekBedrag > r.rekBedragExcl ? std::numeric_limits<Bedrag>::max()
                                                                     : std::numeric_limits<Bedrag>::min());
        return FormatBedrag(btw, false, opmaak);
    }
    case kPercentage: return BtwPercentageTekst(r.rekBedrag, r.rekBedragExcl, opmaak.decimaalTeken);
    case kExtraBedrag1: case kExtraBedrag2: case kExtraBedrag3:
        // Subtracting the first code of the group gives an index from 0, so code 11 reads extra
        // amount 1. The lists and texts below work the same way.
        return FormatBedrag(doc.extraBedrag(kolom - kExtraBedrag1, rekening), false, opmaak);
    case kExtraLijst1: case kExtraLijst2: case kExtraLijst3: return doc.extraLijst(kolom - kExtraLijst1, rekening);
    case kExtraTekst1: case kExtraTekst2: case kExtraTekst3: return doc.extraTekst(kolom - kExtraTekst1, rekening);
    default: return {};
    }
}

QString RijCelTekst(const LijstDocument &doc, const RijOpmaak &opmaak, int rij, qint32 rekening, int g)
{
    const KolomModel &k = doc.kolommen;
    // The numbering cell is answered before the entry is checked, so it has a text even for a row
    // without a valid entry; with entry numbers, -1 shows as 0.
    if (k.nummering == 1 && g == 0)
        return QString::number(opmaak.rijNummer ? qint64(rij) : qint64(rekening) + 1);
    if (rekening < 0 || rekening >= doc.aantalRekeningen())
        return {};
    const quint8 categorie = doc.rekeningen.categorie(rekening);
    // The codes are written in ascending order: the last one on this grid
    // column is what the cell holds.
    int code = -1;
    for (int c = 0; c < aantalKolomCodes; ++c) {
        // Skipping the other side's twin matters when twins share a grid column: for an income
        // entry code 5 would otherwise replace code 4, and with separate columns blank the cell.
        if (getoond(k, c) && k.kolomPositie[size_t(c)] + k.nummering == g && vultCel(c, categorie))
            code = c;
    }
    return code < 0 ? QString() : getCelTekst(doc, code, rekening, opmaak.opmaak);
}

RijBron MaakRijBron(const LijstDocument &doc, const RijOpmaak &opmaak)
{
    // Both are captured by reference, so a changed layout or format is picked up at the next cell
    // asked for, without making a new source.
    return [&doc, &opmaak](int rij, qint32 rekening, int kolom) {
        return RijCelTekst(doc, opmaak, rij, rekening, kolom);
    };
}

void ZetRekeningInRij(Grid &Lijst, int rij, qint32 rekening)
{
    Lijst.ZetRijRekening(rij, rekening);
}

void ZetRekeningenInRijen(Grid &Lijst, const SorteerToestand &sorteer)
{
    // Index 0 of the map belongs to the heading row, so a map of size 11 serves at most rows 1 to
    // 10. An empty map gives -1, which ZetKaartInRijen ignores.
    const int aantal = std::min<qsizetype>(sorteer.sortAantal, sorteer.rijNaarRekening.size() - 1);
    ZetKaartInRijen(Lijst, sorteer.rijNaarRekening, 1, aantal);
}

void ZetKaartInRijen(Grid &Lijst, const RijKaart &kaart, int vanRij, int aantal)
{
    if (aantal <= 0)
        return;
    // The map hands out its entries in contiguous pieces, each bound with one grid call. The end
    // is computed as qsizetype so that the sum cannot overflow an int.
    kaart.voorStukken(vanRij, qsizetype(vanRij) + aantal, [&Lijst](qsizetype eerste, const qint32 *p, qsizetype n) {
        Lijst.ZetRijenRekeningen(int(eerste), p, int(n));
    });
}

void ZetNieuweRijenInGrid(Grid &Lijst, const RijKaart &kaart, const Wijziging::NieuweRijen &nieuw)
{
    // Without new rows the selection stays where it was.
    if (nieuw.aantal <= 0)
        return;
    int rij;
    if (nieuw.bovenaan) {
        // All new rows in one insertion at the top: the rows below keep what they show.
        Lijst.VoegRijenIn(1, nieuw.aantal);
        ZetKaartInRijen(Lijst, kaart, 1, nieuw.aantal);
        rij = 1;
    } else {
        // The grid must have the rows before they can be bound. With vanRij 5 and aantal 3 it
        // grows to 8 rows, rows 5 to 7 are bound and row 7 is selected.
        Lijst.setRows(nieuw.vanRij + nieuw.aantal);
        ZetKaartInRijen(Lijst, kaart, nieuw.vanRij, nieuw.aantal);
        rij = nieuw.vanRij + nieuw.aantal - 1;
    }
    Lijst.setRow(rij);
    Lijst.setRowSel(rij);
    Lijst.setCol(0);
    Lijst.setColSel(Lijst.Cols() - 1);
}

bool IsRijGelijk(const Grid &Lijst, const LijstDocument &doc, const Opmaak &opmaak, int rij, qint32 rekening)
{
    if (rekening < 0 || rekening >= doc.aantalRekeningen())
        return false;
    const KolomModel &k = doc.kolommen;
    const quint8 categorie = doc.rekeningen.categorie(rekening);
    // The comparison goes by column code and stops at the first difference. Cells that only the
    // other side's twin would fill are not looked at.
    for (int c = 0; c < aantalKolomCodes; ++c) {
        if (!getoond(k, c) || !vultCel(c, categorie))
            continue;
        if (Lijst.TextMatrix(rij, k.kolomPositie[size_t(c)] + k.nummering) != getCelTekst(doc, c, rekening, opmaak))
            return false;
    }
    return true;
}

} // namespace ab
