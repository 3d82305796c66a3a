#include "reports/rapportgroep.h"

#include <algorithm>
#include <limits>

namespace ab {

int SorteerItemVanKolom(int kolom)
{
    if (kolom == kolomInvoerVolgorde)
        return sorteerOpInvoer;
    for (int item = 0; item < sorteerOpInvoer; ++item)
        if (sorteerKolom(item) == kolom)
            return item;
    return 0;
}

void clsGroep::Init(const QString &naam, qint32 index)
{
    naam_ = naam;
    index_ = index;
    rijen_.clear();
    inkomsten_ = 0;
    uitgaven_ = 0;
}

void clsGroep::voegRijToe(const LijstDocument &doc, qint32 rekening, Bedrag bedrag)
{
    rijen_.append(rekening);
    const bool inkomst = rekening >= 0 && rekening < doc.aantalRekeningen()
                         && doc.rekeningen[rekening].rekCategorie == 0;
    Bedrag &som = inkomst ? inkomsten_ : uitgaven_;
    if (const auto nieuw = bedragPlus(som, bedrag))
        som = *nieuw;
}

Bedrag clsGroep::getTotaal(bool absoluut) const
{
    __int128 totaal = __int128(inkomsten_) - uitgaven_;
    if (absoluut && totaal < 0)
        totaal = -totaal;
    const __int128 hoogst = std::numeric_limits<Bedrag>::max();
    const __int128 laagst = std::numeric_limits<Bedrag>::min();
    return Bedrag(std::clamp(totaal, laagst, hoogst));
}

QString clsGroep::getNaamExtended(bool absoluut, bool metTotaal, const Opmaak &opmaak) const
{
    if (!metTotaal)
        return naam_;
    return naam_ + QStringLiteral(" (") + FormatBedrag(getTotaal(absoluut), false, opmaak) + QLatin1Char(')');
}

void clsGroep::SorteerRekeningen(const LijstDocument &doc, SorteerWerk &werk, const TekstVergelijker &vergelijker,
                                 int kolom, bool omkeren)
{
    const qint32 aantal = getGrootte();
    InitSorteer(werk, aantal);
    switch (kolom) {
    case kOmschrijving:
        for (qint32 e : rijen_)
            VoegGesorteerdInOmschrijving(werk, doc, e);
        break;
    case kExtraTekst1:
        for (qint32 e : rijen_)
            VoegGesorteerdInExtraTekst1(werk, doc, e);
        break;
    case kExtraTekst2:
        for (qint32 e : rijen_)
            VoegGesorteerdInExtraTekst2(werk, doc, e);
        break;
    case kExtraTekst3:
        for (qint32 e : rijen_)
            VoegGesorteerdInExtraTekst3(werk, doc, e);
        break;
    default: {
        const int item = SorteerItemVanKolom(kolom);
        for (qint32 e : rijen_)
            VoegGesorteerdIn(werk, e, SorteerSleutelVan(doc, werk, item, e));
    }
    }
    const QVector<qint32> geordend = GesorteerdeRekeningen(werk, vergelijker);
    WisSorteer(werk);
    for (qint32 k = 0; k < aantal && k < geordend.size(); ++k)
        rijen_[k] = geordend[k];
    if (omkeren)
        std::reverse(rijen_.begin(), rijen_.end());
}

} // namespace ab
