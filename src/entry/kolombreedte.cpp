#include "entry/kolombreedte.h"

#include <algorithm>
#include <limits>

namespace ab {

namespace {

// The wider of two texts by their length: the program's faces give every
// digit the same width, so the longer of two amounts is the wider.
const QString &langste(const QString &a, const QString &b) { return b.size() > a.size() ? b : a; }

QString bedragVoorbeeld(Bedrag laag, Bedrag hoog, const Opmaak &opmaak)
{
    return langste(FormatBedrag(laag, false, opmaak), FormatBedrag(hoog, false, opmaak));
}

// The largest magnitude of a group, held inside the amount range.
Bedrag grootte(const LopendeTotalen &t, int groep)
{
    const Bedrag laag = t.laagste[size_t(groep)];
    const Bedrag hoog = t.hoogste[size_t(groep)];
    const Bedrag l = laag == std::numeric_limits<Bedrag>::min() ? std::numeric_limits<Bedrag>::max() : -laag;
    return std::max(l, hoog);
}

} // namespace

QString BreedsteCelTekst(const LijstDocument &doc, const LopendeTotalen &t, const Opmaak &opmaak, int kolom)
{
    switch (kolom) {
    case kDatum: {
        // Every date has two-digit days and months and a four-digit year.
        const auto d = datumUitJMD(2000, 12, 28);
        return d ? FormatDatum(*d, opmaak) : QString();
    }
    case kCategorie:
        return langste(doc.systeemNamen[naamInkomstenKlein], doc.systeemNamen[naamUitgavenKlein]);
    case kBedrag: case kBedragUit:
        return bedragVoorbeeld(t.laagste[size_t(groepIncl)], t.hoogste[size_t(groepIncl)], opmaak);
    case kExcl: case kExclUit:
        return bedragVoorbeeld(t.laagste[size_t(groepExcl)], t.hoogste[size_t(groepExcl)], opmaak);
    case kBTW: {
        // The VAT amount is the difference of the two: never wider than
        // their largest magnitudes added, with a minus sign.
        const Bedrag a = grootte(t, groepIncl), b = grootte(t, groepExcl);
        const Bedrag som = a > std::numeric_limits<Bedrag>::max() - b ? std::numeric_limits<Bedrag>::max() : a + b;
        return FormatBedrag(-som, false, opmaak);
    }
    case kPercentage:
        // The common percentages; the grid widens the column for a wider one it shows.
        return QStringLiteral("100") + opmaak.decimaalTeken + QStringLiteral("0%");
    case kExtraBedrag1: case kExtraBedrag2: case kExtraBedrag3: {
        const int groep = groepExtra1 + (kolom - kExtraBedrag1);
        return bedragVoorbeeld(t.laagste[size_t(groep)], t.hoogste[size_t(groep)], opmaak);
    }
    default:
        return {};
    }
}

QStringList BreedsteCelTeksten(const LijstDocument &doc, const LopendeTotalen &totalen, const Opmaak &opmaak,
                               int rijen)
{
    const KolomModel &k = doc.kolommen;
    QStringList uit(k.aantalKolommen + k.nummering);
    if (k.nummering == 1 && !uit.isEmpty()) {
        // Row numbers and entry numbers, and room for the next entry.
        const qint64 hoogste = std::max<qint64>(rijen, qint64(doc.aantalRekeningen()) + 1);
        uit[0] = QString(QString::number(hoogste).size(), u'0');
    }
    for (int c = 0; c < aantalKolomCodes; ++c) {
        const int g = k.kolomBestaat[size_t(c)] ? k.kolomPositie[size_t(c)] + k.nummering : -1;
        if (g < k.nummering || g >= uit.size())
            continue;
        uit[g] = langste(uit[g], BreedsteCelTekst(doc, totalen, opmaak, c));
    }
    return uit;
}

void ZetKolomVoorbeelden(Grid &Lijst, const LijstDocument &doc, const LopendeTotalen &totalen, const Opmaak &opmaak)
{
    const QStringList voorbeelden = BreedsteCelTeksten(doc, totalen, opmaak, Lijst.Rows());
    for (int g = 0; g < std::min<int>(Lijst.Cols(), int(voorbeelden.size())); ++g)
        Lijst.setColVoorbeeld(g, voorbeelden[g]);
}

} // namespace ab
