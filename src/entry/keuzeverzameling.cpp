#include "entry/keuzeverzameling.h"

#include "model/btw.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <vector>

namespace ab {

namespace {

// The distinct texts of one column in order of first use. Equal texts of a
// list read from a file share their bytes; a text met before is mostly known
// by the address of its bytes without hashing them (the list is not changed
// while it is read, so an address keeps its text).
class Verzamelaar {
public:
    explicit Verzamelaar(QStringList &uit) : uit_(uit) {}

    void voegToe(const Tekst &tekst)
    {
        const void *adres = tekst.constData();
        const void *&vak = vakken_[(quintptr(adres) >> 3) % vakken_.size()];
        if (vak == adres && adres)
            return;
        if (!gezien_.contains(tekst)) {
            gezien_.insert(tekst);
            uit_.append(tekst.tekst());
        }
        vak = adres;
    }

private:
    QStringList &uit_;
    QSet<Tekst> gezien_;
    std::vector<const void *> vakken_ = std::vector<const void *>(4096);
};

} // namespace

KeuzeVerzameling VerzamelKeuzes(const LijstDocument &doc, QChar decimaalTeken)
{
    KeuzeVerzameling v;
    const qint32 n = doc.aantalRekeningen();

    Verzamelaar subcategorieen(v.subcategorieen);
    for (const RekeningVelden &r : doc.rekeningen)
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
        for (const RekeningVelden &r : doc.rekeningen) {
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
