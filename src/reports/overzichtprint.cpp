#include "reports/overzichtprint.h"

#include "reports/printtekst.h"

#include <algorithm>
#include <cmath>

namespace ab {

namespace {

constexpr double kopTop = 120;     // heading row
constexpr double rijenTop = 140;   // first table row of the first page
constexpr double voetAfstand = 15; // footer above the page's bottom
constexpr double ondermarge = 33;  // a row must start this far above the bottom
constexpr quint32 zwart = RGB(0, 0, 0);
constexpr quint32 groen = RGB(0, 128, 0);
constexpr quint32 grijs = RGB(100, 100, 100);

// To the nearest whole number, halves to even, within the 16-bit range.
double heelEven(double waarde)
{
    return std::clamp(std::nearbyint(waarde), -32768.0, 32767.0);
}

void tekst(PrintDoel &doel, double x, double y, const QString &t)
{
    doel.setCurrentX(x);
    doel.setCurrentY(y);
    doel.Print(t);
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

    doel.setScaleMode(vbPoints);
    ZetPagina(doel, staand, voorbeeld);
    const double W = doel.ScaleWidth();
    const double H = doel.ScaleHeight();

    doel.setFontName(QStringLiteral("Arial"));
    doel.setFontSize(grootteTekst);
    doel.setFontBold(true);
    doel.setFontItalic(false);
    const OverzichtKolommen k = BerekenOverzichtKolommen(W, doel.TextWidth(tabel.TextMatrix(0, 1)));

    if (groeneTitel)
        doel.PaintPicture(programmaMap_ + QStringLiteral("afdruk.gif"), 0, 0);

    // Title: green with a thin black outline of nine copies, or black.
    doel.setForeColor(zwart);
    doel.setFontName(QStringLiteral("Arial"));
    doel.setFontBold(true);
    doel.setFontSize(28);
    const QString t = PasTekstIn(titel, qint16(heelEven(W - 25)), doel);
    if (groeneTitel) {
        doel.setFontTransparent(true);
        doel.SetBkMode(achtergrondTransparant);
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b)
                tekst(doel, 20.5 + 0.5 * a, 20.5 + 0.5 * b, t);
        }
        doel.setForeColor(groen);
        tekst(doel, 21, 21, t);
    } else {
        tekst(doel, 21, 21, t);
    }

    doel.setForeColor(zwart);
    doel.setFontSize(grootteSub);
    doel.setFontTransparent(true);
    doel.SetBkMode(achtergrondTransparant);
    tekst(doel, 20, 69, PasTekstIn(subtitel, qint16(heelEven(W - 25)), doel));
    doel.setFontTransparent(false);
    doel.SetBkMode(achtergrondDekkend);

    // The footer; the font name and the bold state are the caller's.
    auto voettekst = [&] {
        doel.setFontSize(grootteTekst);
        doel.setForeColor(grijs);
        doel.setFontItalic(true);
        const QString v = L_(TaalTekst::Voettekst);
        tekst(doel, (W - doel.TextWidth(v)) / 2, H - voetAfstand, v);
        doel.setForeColor(zwart);
        doel.setFontItalic(false);
    };
    doel.setFontName(QStringLiteral("Arial"));
    doel.setFontBold(false);
    voettekst();
    doel.setFontBold(true);

    // One row: the name (cut to its width unless it is the heading), the
    // amount and the percentage, neither of them ever cut.
    auto rij = [&](int r, double y, bool kop) {
        const QString naam = tabel.TextMatrix(r, 0);
        tekst(doel, k.x0, y, kop ? naam : PasTekstIn(naam, k.b, doel));
        const QString bedrag = tabel.TextMatrix(r, 1);
        tekst(doel, k.x1 - doel.TextWidth(bedrag), y, bedrag);
        if (percentages) {
            const QString aandeel = tabel.TextMatrix(r, 2);
            tekst(doel, k.x2 - doel.TextWidth(aandeel), y, aandeel);
        }
    };
    rij(0, kopTop, true);
    doel.setFontBold(false);

    int regelTeller = 0;
    for (int r = 1; r < tabel.Rows(); ++r) {
        if (rijenTop + double(regel) * regelTeller + ondermarge >= H) {
            EindePagina(doel, false, voorbeeld);
            voettekst();
            regelTeller = -int(rijenTop) / regel; // truncated toward zero
        }
        rij(r, rijenTop + double(regel) * regelTeller, false);
        ++regelTeller;
    }

    EindePagina(doel, true, voorbeeld);
}

} // namespace ab
