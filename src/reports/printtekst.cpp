#include "reports/printtekst.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace ab {

namespace {

const QString puntjes = QStringLiteral("...");
constexpr quint32 zwart = RGB(0, 0, 0);
constexpr quint32 groen = RGB(0, 128, 0);
constexpr quint32 grijs = RGB(100, 100, 100);
constexpr double voetAfstand = 15; // the footer above the page's bottom

// To the nearest whole number, halves to even, within the 16-bit range.
qint16 heel16(double waarde)
{
    return qint16(std::clamp(std::nearbyint(waarde), -32768.0, 32767.0));
}

template <typename Kandidaat>
QString pasIn(const QString &tekst, qint16 breedte, PrintDoel &doel, Kandidaat kandidaat)
{
    if (!TekstTeBreed(tekst, breedte, doel))
        return tekst;
    for (qsizetype k = tekst.size() - 1; k >= 0; --k) {
        const QString t = kandidaat(k);
        if (!TekstTeBreed(t, breedte, doel))
            return t;
    }
    return {};
}

} // namespace

bool TekstTeBreed(const QString &tekst, qint16 breedte, PrintDoel &doel)
{
    try {
        const double b = doel.TextWidth(tekst);
        return !std::isfinite(b) || b > breedte;
    } catch (const std::exception &) {
        return true;
    }
}

QString PasTekstIn(const QString &tekst, qint16 breedte, PrintDoel &doel)
{
    return pasIn(tekst, breedte, doel, [&](qsizetype k) { return tekst.left(k) + puntjes; });
}

QString PasTekstInLinks(const QString &tekst, qint16 breedte, PrintDoel &doel)
{
    return pasIn(tekst, breedte, doel, [&](qsizetype k) { return puntjes + tekst.right(k); });
}

void PrintOp(PrintDoel &doel, double x, double y, const QString &tekst)
{
    doel.setCurrentX(x);
    doel.setCurrentY(y);
    doel.Print(tekst);
}

void BeginAfdruk(PrintDoel &doel, bool staand, bool voorbeeld, qint16 grootteTekst)
{
    doel.setScaleMode(vbPoints);
    ZetPagina(doel, staand, voorbeeld);
    doel.setFontName(QStringLiteral("Arial"));
    doel.setFontBold(false);
    doel.setFontItalic(false);
    doel.setFontSize(grootteTekst);
    doel.setForeColor(zwart);
}

void DrukKop(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel, qint16 grootteSub,
             const QString &programmaMap)
{
    if (groeneTitel)
        doel.PaintPicture(programmaMap + QStringLiteral("afdruk.gif"), 0, 0);

    const qint16 breedte = heel16(doel.ScaleWidth() - 25);
    doel.setForeColor(zwart);
    doel.setFontName(QStringLiteral("Arial"));
    doel.setFontBold(true);
    doel.setFontSize(28);
    const QString t = PasTekstIn(titel, breedte, doel);
    if (groeneTitel) {
        // Nine black copies on a half-point grid around the place of the
        // green one give it a thin outline.
        doel.SetBkMode(achtergrondTransparant);
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b)
                PrintOp(doel, 20.5 + 0.5 * a, 20.5 + 0.5 * b, t);
        }
        doel.setForeColor(groen);
    }
    PrintOp(doel, 21, 21, t);

    doel.setForeColor(zwart);
    doel.setFontSize(grootteSub);
    doel.SetBkMode(achtergrondTransparant);
    PrintOp(doel, 20, 69, PasTekstIn(subtitel, breedte, doel));
    doel.SetBkMode(achtergrondDekkend);
}

void DrukVoettekst(PrintDoel &doel, const QString &tekst, qint16 grootteTekst, std::optional<double> x)
{
    doel.setFontSize(grootteTekst);
    doel.setForeColor(grijs);
    doel.setFontItalic(true);
    PrintOp(doel, x ? *x : (doel.ScaleWidth() - doel.TextWidth(tekst)) / 2, doel.ScaleHeight() - voetAfstand, tekst);
    doel.setForeColor(zwart);
    doel.setFontItalic(false);
}

} // namespace ab
