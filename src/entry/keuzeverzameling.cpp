#include "entry/keuzeverzameling.h"

#include "columns/btw.h"

#include <QSet>
#include <cmath>

namespace ab {

namespace {

// The distinct texts of one column in order of first use. Equal texts of a
// list read from a file share one string, so a text that is the same string
// as the one before is known without hashing it.
class Verzamelaar {
public:
    explicit Verzamelaar(QStringList &uit) : uit_(uit) {}

    void voegToe(const QString &tekst)
    {
        if (heeftVorige_ && tekst.constData() == vorige_.constData() && tekst.size() == vorige_.size())
            return;
        vorige_ = tekst;
        heeftVorige_ = true;
        if (gezien_.contains(tekst))
            return;
        gezien_.insert(tekst);
        uit_.append(tekst);
    }

private:
    QStringList &uit_;
    QSet<QString> gezien_;
    QString vorige_;
    bool heeftVorige_ = false;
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
