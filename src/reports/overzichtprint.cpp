#include "reports/overzichtprint.h"

#include "reports/printtekst.h"

#include <algorithm>
#include <cmath>

namespace ab {

namespace {

constexpr double kopTop = 120;     // heading row
constexpr double rijenTop = 140;   // first table row of the first page
constexpr double ondermarge = 33;  // a row must start this far above the bottom

// To the nearest whole number, halves to even, within the 16-bit range.
double heelEven(double waarde)
{
    return std::clamp(std::nearbyint(waarde), -32768.0, 32767.0);
}

} // namespace

OverzichtKolommen BerekenOverzichtKolommen(double W, double kopBreedte)
{
    OverzichtKolommen k;
    k.x2 = heelEven(W - 20);
    k.x1 = k.x2 - 92;
    k.b = qint16(heelEven(k.x1 - kopBreedte - 10 - 25 - 7.5));
    return k;
}

OverzichtPrintout::OverzichtPrintout(Teksten L, const QString &programmaMap, Berichten &berichten,
                                     OverzichtVenster venster)
    : L_(std::move(L)), programmaMap_(programmaMap), berichten_(berichten), venster_(std::move(venster))
{
}

void OverzichtPrintout::verbergVenster()
{
    if (venster_.verberg)
        venster_.verberg();
}

void OverzichtPrintout::toonVensterWeer()
{
    if (venster_.toon)
        venster_.toon();
}

void OverzichtPrintout::PrintLijst(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel,
                                   bool staand, bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel)
{
    try {
        teken(doel, titel, subtitel, groeneTitel, staand, voorbeeld, grootteSub, grootteTekst, regel);
    } catch (const PrintFout &fout) {
        berichten_.MsgBox(fout.tekst(), vbCritical, L_(TaalTekst::AfdrukkenFout));
    } catch (const std::exception &fout) {
        berichten_.MsgBox(QString::fromLocal8Bit(fout.what()), vbCritical, L_(TaalTekst::AfdrukkenFout));
    }
}

void OverzichtPrintout::teken(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel,
                              bool staand, bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel)
{
    // A pitch below one point would never fill a page.
    if (regel < 1)
        regel = 1;
    static const OverzichtTabel geenTabel;
    const OverzichtTabel *gegeven = venster_.tabel ? venster_.tabel() : nullptr;
    const OverzichtTabel &tabel = gegeven ? *gegeven : geenTabel;
    const bool percentages = venster_.percentages && venster_.percentages();

    BeginAfdruk(doel, staand, voorbeeld, grootteTekst);
    const double H = doel.ScaleHeight();
    // The name column's width leaves room for the amounts' heading in bold
    // and for the widest amount, so that no name runs into its amount.
    const double bedragBreedte =
        BreedsteTekst(doel, std::max(0, tabel.Rows() - 1), [&](int r) { return tabel.TextMatrix(r + 1, 1); });
    doel.setFontBold(true);
    const OverzichtKolommen k =
        BerekenOverzichtKolommen(doel.ScaleWidth(), std::max(doel.TextWidth(tabel.TextMatrix(0, 1)), bedragBreedte));

    DrukKop(doel, titel, subtitel, groeneTitel, grootteSub, programmaMap_);
    const QString voet = L_(TaalTekst::Voettekst);
    doel.setFontBold(false);
    DrukVoettekst(doel, voet, grootteTekst);
    doel.setFontBold(true);

    // One row: the name (cut to its width unless it is the heading), the
    // amount and the percentage, neither of them ever cut.
    auto rij = [&](int r, double y, bool kop) {
        const QString naam = tabel.TextMatrix(r, 0);
        PrintOp(doel, k.x0, y, kop ? naam : PasTekstIn(naam, k.b, doel));
        const QString bedrag = tabel.TextMatrix(r, 1);
        PrintOp(doel, k.x1 - doel.TextWidth(bedrag), y, bedrag);
        if (percentages) {
            const QString aandeel = tabel.TextMatrix(r, 2);
            PrintOp(doel, k.x2 - doel.TextWidth(aandeel), y, aandeel);
        }
    };
    rij(0, kopTop, true);
    doel.setFontBold(false);

    int regelTeller = 0;
    for (int r = 1; r < tabel.Rows(); ++r) {
        if (rijenTop + double(regel) * regelTeller + ondermarge >= H) {
            EindePagina(doel, false, voorbeeld);
            DrukVoettekst(doel, voet, grootteTekst);
            regelTeller = -int(rijenTop) / regel; // truncated toward zero
        }
        rij(r, rijenTop + double(regel) * regelTeller, false);
        ++regelTeller;
    }

    EindePagina(doel, true, voorbeeld);
}

} // namespace ab
