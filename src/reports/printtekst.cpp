#include "reports/printtekst.h"

#include <QHash>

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

bool IsFlexibelePrintKolom(int code)
{
    return code == -1 || code == kSubcategorie || code == kOmschrijving
        || (code >= kExtraLijst1 && code <= kExtraTekst3);
}

double BreedsteTekst(PrintDoel &doel, int aantal, const std::function<QString(int)> &tekst)
{
    // A long list has many texts of a few characters: their widths are
    // summed from the characters' (kept per character), and only the widest
    // is measured whole.
    QHash<char16_t, double> teken;
    double schatting = 0;
    QString breedste;
    for (int i = 0; i < aantal; ++i) {
        const QString t = tekst(i);
        double b = 0;
        for (const QChar c : t) {
            auto it = teken.find(c.unicode());
            if (it == teken.end())
                it = teken.insert(c.unicode(), doel.TextWidth(QString(c)));
            b += *it;
        }
        if (b > schatting) {
            schatting = b;
            breedste = t;
        }
    }
    return breedste.isEmpty() ? 0 : std::max(schatting, doel.TextWidth(breedste));
}

namespace {

// Moves room from the columns with some to spare (vrij) to those short of
// it (tekort), each giving and taking in proportion to its amount, as much
// as the smaller of the two sums.
void verschuifRuimte(std::vector<double> &w, const std::vector<double> &tekort, const std::vector<double> &vrij)
{
    double t = 0, v = 0;
    for (size_t k = 0; k < w.size(); ++k) {
        t += std::max(0.0, tekort[k]);
        v += std::max(0.0, vrij[k]);
    }
    if (t <= 0 || v <= 0)
        return;
    const double g = std::min(t, v);
    for (size_t k = 0; k < w.size(); ++k) {
        if (tekort[k] > 0)
            w[k] += tekort[k] * g / t;
        if (vrij[k] > 0)
            w[k] -= vrij[k] * g / v;
    }
}

} // namespace

void VerbreedPrintKolommen(KolomModel &kolommen, const std::vector<int> &codes, int rijen,
                           const std::function<QString(int, int)> &cel, PrintDoel &doel)
{
    // A text column keeps at least minFlexibel points for the others' texts,
    // and gets up to ruimFlexibel (or its heading's width) from the room they
    // do not need.
    constexpr double minFlexibel = 20, ruimFlexibel = 40;
    auto &x = kolommen.printKolomX;
    auto &breedte = kolommen.printKolomBreedte;
    const size_t n = std::min<size_t>(size_t(breedte.size()), codes.size());
    if (n == 0)
        return;

    std::vector<double> w(n), nodig(n, 0), gewenst(n, 0);
    std::vector<bool> flexibel(n);
    const bool vet = doel.FontBold();
    for (size_t k = 0; k < n; ++k) {
        w[k] = breedte[qsizetype(k)];
        flexibel[k] = IsFlexibelePrintKolom(codes[k]);
        doel.setFontBold(true);
        const double kop = doel.TextWidth(cel(0, int(k)));
        doel.setFontBold(vet);
        if (flexibel[k]) {
            gewenst[k] = std::max(ruimFlexibel, std::ceil(kop) + 1);
        } else {
            const double cellen =
                BreedsteTekst(doel, std::max(0, rijen - 1), [&](int i) { return cel(i + 1, int(k)); });
            nodig[k] = std::ceil(std::max(kop, cellen)) + 1;
        }
    }

    std::vector<double> tekort(n), vrij(n);
    // The columns that print whole take what they need from the text columns.
    for (size_t k = 0; k < n; ++k) {
        tekort[k] = flexibel[k] ? 0 : nodig[k] - w[k];
        vrij[k] = flexibel[k] ? w[k] - minFlexibel : 0;
    }
    verschuifRuimte(w, tekort, vrij);
    // Text columns squeezed below a readable width get back what the others
    // have beyond their need.
    for (size_t k = 0; k < n; ++k) {
        tekort[k] = flexibel[k] ? gewenst[k] - w[k] : 0;
        vrij[k] = flexibel[k] ? 0 : w[k] - nodig[k];
    }
    verschuifRuimte(w, tekort, vrij);

    for (size_t k = 0; k < n; ++k)
        breedte[qsizetype(k)] = qint16(std::clamp(std::floor(w[k] + 1e-6), 0.0, 32767.0));
    for (qsizetype k = 1; k < x.size() && k < breedte.size(); ++k)
        x[k] = qint16(std::clamp(int(x[k - 1]) + breedte[k - 1] + 5, -32768, 32767));
}

} // namespace ab
