#include "columns/printkolommen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace ab {

namespace {

enum class Klasse { nummer, vast, bedrag, vrij };

// To the nearest whole number, halves to the even neighbour, within 16 bits.
qint16 heel16(double waarde)
{
    if (!std::isfinite(waarde))
        return 0;
    const double r = std::nearbyint(waarde);
    return qint16(std::clamp(r, double(std::numeric_limits<qint16>::min()), double(std::numeric_limits<qint16>::max())));
}

Klasse klasseVan(int code)
{
    switch (code) {
    case kDatum: case kCategorie: case kPercentage: return Klasse::vast;
    case kBedrag: case kBedragUit: case kExcl: case kExclUit: case kBTW:
    case kExtraBedrag1: case kExtraBedrag2: case kExtraBedrag3: return Klasse::bedrag;
    default: return Klasse::vrij;
    }
}

// The widths and x positions of the grid's columns, each of the given class.
void verdeel(KolomModel &kolommen, const Grid &Lijst, PrintDoel &doel, const std::vector<Klasse> &klasse)
{
    const int cols = int(klasse.size());
    kolommen.printKolomBreedte = QVector<qint16>(cols, 0);
    kolommen.printKolomX = QVector<qint16>(cols, 0);
    if (cols == 0)
        return;

    const double pagina = doel.ScaleWidth();
    qint64 totaal = 0;
    for (int n = 0; n < cols; ++n)
        totaal += std::max(0, Lijst.ColWidth(n));
    if (Lijst.Width() > totaal)
        totaal = Lijst.Width();

    const double rest = pagina - 5.0 * cols - 20;
    qint64 over = qint64(std::nearbyint(rest));
    qint64 vrijTwips = 0;
    int vrijAantal = 0;
    const double bedragMin = doel.TextWidth(QString::fromLatin1(printBedragProef));
    auto &breedte = kolommen.printKolomBreedte;

    for (int n = 0; n < cols; ++n) {
        const int twips = std::max(0, Lijst.ColWidth(n));
        // A grid without any width gives no share; the minimums still hold.
        qint16 w = totaal > 0 ? heel16(double(twips) * pagina / double(totaal)) : 0;
        switch (klasse[size_t(n)]) {
        case Klasse::nummer:
            if (w < printMinNummer)
                w = 19;
            break;
        case Klasse::vast:
            if (w < printMinVast)
                w = 55;
            break;
        case Klasse::bedrag:
            if (w < bedragMin)
                w = heel16(bedragMin);
            break;
        case Klasse::vrij:
            w = 0;
            vrijTwips += twips;
            ++vrijAantal;
            break;
        }
        breedte[n] = w;
        over -= w;
    }

    // The text columns share the rest by their grid widths; with no grid
    // width among them, equally; with no rest, they get nothing.
    for (int n = 0; n < cols; ++n) {
        if (klasse[size_t(n)] != Klasse::vrij)
            continue;
        if (over <= 0)
            breedte[n] = 0;
        else if (vrijTwips > 0)
            breedte[n] = heel16(double(qint64(std::max(0, Lijst.ColWidth(n))) * over) / double(vrijTwips));
        else
            breedte[n] = heel16(double(over) / vrijAantal);
    }

    // The fixed and amount columns alone do not fit: all columns alike.
    if (over < 0) {
        const qint16 gelijk = std::max<qint16>(0, heel16(rest / cols));
        std::fill(breedte.begin(), breedte.end(), gelijk);
    }

    kolommen.printKolomX[0] = 10;
    for (int n = 1; n < cols; ++n)
        kolommen.printKolomX[n] = heel16(double(kolommen.printKolomX[n - 1]) + breedte[n - 1] + 5);
}

} // namespace

void BerekenPrintKolommen(KolomModel &kolommen, const Grid &Lijst, PrintDoel &doel)
{
    const int cols = std::max(0, Lijst.Cols());
    // Which column code each grid column shows; a column of no code is a text column.
    std::vector<Klasse> klasse(size_t(cols), Klasse::vrij);
    for (int code = 0; code < aantalKolomCodes; ++code) {
        const int pos = kolommen.kolomPositie[size_t(code)];
        if (pos < 0)
            continue;
        const int n = pos + kolommen.nummering;
        if (n >= 0 && n < cols && klasse[size_t(n)] == Klasse::vrij)
            klasse[size_t(n)] = klasseVan(code);
    }
    for (int n = 0; n < std::min<int>(kolommen.nummering, cols); ++n)
        klasse[size_t(n)] = Klasse::nummer;
    verdeel(kolommen, Lijst, doel, klasse);
}

void BerekenPrintKolommen(KolomModel &kolommen, const Grid &grid, PrintDoel &doel, const std::vector<int> &codes)
{
    const int cols = std::max(0, grid.Cols());
    std::vector<Klasse> klasse(size_t(cols), Klasse::vrij);
    for (int n = 0; n < cols && n < int(codes.size()); ++n)
        klasse[size_t(n)] = klasseVan(codes[size_t(n)]);
    verdeel(kolommen, grid, doel, klasse);
}

} // namespace ab
