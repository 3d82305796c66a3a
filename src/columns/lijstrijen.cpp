/*
 * Column codes are resolved once, on construction, into one table for each side of an entry and
 * one for the headings, so a cell later costs an array read and a call of getCelTekst. Entries and
 * the row map are still read through the kept reference, so the document must outlive the object.
 */
#include "columns/lijstrijen.h"

#include "columns/kolommen.h"
#include "platform/grid.h"

namespace ab {

namespace {

// Whether column code c writes its cell for an entry of side uitgave: the
// twins 4/5 and 6/7 only on the entry's own side.
bool schrijftCel(int c, bool uitgave)
{
    switch (c) {
    case kBedrag: case kExcl: return !uitgave;
    case kBedragUit: case kExclUit: return uitgave;
    default: return true;
    }
}

} // namespace

LijstRijen::LijstRijen(const LijstDocument &doc, const RijOpmaak &opmaak) : doc_(doc), opmaak_(opmaak)
{
    const KolomModel &k = doc.kolommen;
    // A negative sum is raised to 0 here, since converting it to size_t below would ask for a huge
    // table.
    kolommen_ = std::max(0, int(k.aantalKolommen) + k.nummering);
    for (auto &codes : code_)
        codes.assign(size_t(kolommen_), geen);
    kopCode_.assign(size_t(kolommen_), geen);
    if (k.nummering == 1 && kolommen_ > 0) {
        code_[0][0] = code_[1][0] = nummer;
        kopCode_[0] = nummer;
    }
    // The codes in ascending order: the last one on a grid column is what its cell holds.
    for (int c = 0; c < aantalKolomCodes; ++c) {
        // A hidden column is dropped before nummering is added: position -1 with numbering on
        // would otherwise land on grid column 0.
        if (!k.kolomBestaat[size_t(c)] || k.kolomPositie[size_t(c)] < 0)
            continue;
        const int g = k.kolomPositie[size_t(c)] + k.nummering;
        if (g < 0 || g >= kolommen_)
            continue;
        // The heading ignores the entry's side. When codes 4 and 5 share a grid column, its
        // heading comes from 5, while income rows there use 4 and expense rows 5.
        kopCode_[size_t(g)] = qint8(c);
        for (int kant = 0; kant < 2; ++kant)
            if (schrijftCel(c, kant == 1))
                code_[size_t(kant)][size_t(g)] = qint8(c);
    }
}

qint32 LijstRijen::Rekening(int rij) const
{
    if (rij < 1 || rij >= Rijen())
        return -1;
    return doc_.sorteer.rijNaarRekening[rij];
}

QString LijstRijen::CelTekst(int rij, qint32 rekening, int g) const
{
    if (g < 0 || g >= kolommen_ || rekening < 0 || rekening >= doc_.aantalRekeningen())
        return {};
    const bool uitgave = doc_.rekeningen.categorie(rekening) != 0;
    const qint8 code = code_[uitgave ? 1 : 0][size_t(g)];
    if (code == nummer)
        return QString::number(opmaak_.rijNummer ? qint64(rij) : qint64(rekening) + 1);
    if (code == geen)
        return {};
    return getCelTekst(doc_, code, rekening, opmaak_.opmaak);
}

QString LijstRijen::Tekst(int rij, int g) const
{
    if (g < 0 || g >= kolommen_)
        return {};
    if (rij == 0) {
        const qint8 code = kopCode_[size_t(g)];
        if (code == nummer)
            return QStringLiteral("#");
        return code == geen ? QString() : getKolomKop(doc_, code);
    }
    // A row outside the map gives entry -1, which CelTekst turns into an empty text.
    return CelTekst(rij, Rekening(rij), g);
}

int LijstRijen::Uitlijning(int g) const
{
    if (g < 0 || g >= kolommen_)
        return uitlijnLinksBoven;
    const qint8 code = kopCode_[size_t(g)];
    // The sign test keeps the markers -1 and -2 away from IsBedragKolom, so unused and numbering
    // columns align left.
    return code >= 0 && IsBedragKolom(code) ? uitlijnRechtsBoven : uitlijnLinksBoven;
}

} // namespace ab
