#include "entry/keuzeverzameling.h"

#include "model/btw.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace ab {

namespace {

// The distinct texts of one column in order of first use. Equal texts of a
// list read from a file share one string; a shared string met before is
// known by its address and length without hashing its characters.
class Verzamelaar {
public:
    explicit Verzamelaar(QStringList &uit) : uit_(uit) {}

    void voegToe(const QString &tekst)
    {
        const bool gedeeld = !tekst.isDetached();
        if (gedeeld) {
            const auto plek = adressen_.constFind(tekst.constData());
            if (plek != adressen_.cend() && *plek == tekst.size())
                return;
        }
        if (!gezien_.contains(tekst)) {
            gezien_.insert(tekst);
            uit_.append(tekst);
        } else if (gedeeld) {
            // A value that recurs. The list is not changed while it is read,
            // so the address keeps these characters until the end.
            adressen_.insert(tekst.constData(), tekst.size());
        }
    }

private:
    QStringList &uit_;
    QSet<QString> gezien_;
    QHash<const QChar *, qsizetype> adressen_;
};

} // namespace

KeuzeVerzameling VerzamelKeuzes(const LijstDocument &doc, QChar decimaalTeken)
{
    KeuzeVerzameling v;
    const qint32 n = doc.aantalRekeningen();

    Verzamelaar subcategorieen(v.subcategorieen);
    for (const Rekening &r : doc.rekeningen)
        subcategorieen.voegToe(r.rekSubcategorie);

    for (int j = 0; j < 3; ++j) {
        if (!doc.kolommen.kolomBestaat[size_t(kExtraLijst1 + j)])
            continue;
        Verzamelaar lijst(v.extraLijst[size_t(j)]);
        for (qint32 e = 0; e < n; ++e)
            lijst.voegToe(doc.extraLijst(j, e));
    }

    if (doc.eigenschappen.zakelijk) {
        // Percentages that give the same text share a key: the tenths, and
        // the sign of one that rounds to zero.
        QSet<qint64> gezien;
        QSet<QString> groteGezien; // beyond the keys' range: by their text
        for (const Rekening &r : doc.rekeningen) {
            const auto p = BtwPercentage(r.rekBedrag, r.rekBedragExcl);
            if (!p)
                continue;
            const double tienden = std::round(*p * 10.0);
            if (std::fabs(tienden) < 4.0e18) {
                const qint64 sleutel = qint64(tienden) * 2 + (*p < 0 ? 1 : 0);
                if (gezien.contains(sleutel))
                    continue;
                gezien.insert(sleutel);
                v.percentages.append(BtwPercentageTekst(r.rekBedrag, r.rekBedragExcl, decimaalTeken));
            } else {
                const QString tekst = BtwPercentageTekst(r.rekBedrag, r.rekBedragExcl, decimaalTeken);
                if (groteGezien.contains(tekst))
                    continue;
                groteGezien.insert(tekst);
                v.percentages.append(tekst);
            }
        }
    }
    return v;
}

} // namespace ab
