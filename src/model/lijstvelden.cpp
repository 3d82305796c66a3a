/*
 * Checks values as they are read from a list file and gathers the distinct VAT percentages of its
 * entries. A value out of range ends in a BestandFout through lijstFout, so callers get back
 * checked values alone. The collector recognises a percentage by a whole-number key, not by its
 * text.
 */
#include "model/lijstvelden.h"

#include "model/btw.h"

#include <cmath>

namespace ab {

void lijstFout(const QString &tekst) { throw BestandFout(tekst); }

Datum leesGeldigeDatum(BinLezer &l, const char *wat)
{
    const Datum d = l.leesDatum();
    if (!datumGeldig(d))
        lijstFout(QStringLiteral("The file is damaged: %1 is not a valid date.").arg(QLatin1String(wat)));
    return d;
}

qint16 leesKeuze(BinLezer &l)
{
    const qint16 k = l.leesInteger();
    if (k < -1)
        lijstFout(QStringLiteral("The file is damaged: a report choice (%1) is below -1.").arg(k));
    return k;
}

quint8 leesCategorie(BinLezer &l, quint8 max, const char *wat)
{
    const quint8 c = l.leesByte();
    if (c > max)
        lijstFout(QStringLiteral("The file is damaged: %1 (%2) lies outside 0 to %3.").arg(QLatin1String(wat)).arg(c).arg(max));
    return c;
}

void PercentageVerzamelaar::voegToe(Bedrag incl, Bedrag excl)
{
    const auto p = BtwPercentage(incl, excl);
    if (!p)
        return;
    // Rounded to tenths, 21.04 becomes 210 and gets key 420; -0.04 gets key 1, where 0.04 gets 0.
    const double tienden = std::round(*p * 10.0);
    // Twice the tenths must fit a key: a percentage beyond that has no text in the list.
    if (!(std::fabs(tienden) < 4.0e18))
        return;
    // The text also carries the sign of a percentage that rounds to 0.
    const qint64 sleutel = qint64(tienden) * 2 + (*p < 0 ? 1 : 0);
    if (gezien.contains(sleutel))
        return;
    gezien.insert(sleutel);
    // Grows in step with teksten, since neemOver pairs the two by index.
    nieuw.push_back(sleutel);
    teksten.append(BtwPercentageTekst(incl, excl, decimaalTeken));
}

void PercentageVerzamelaar::neemOver(PercentageVerzamelaar &ander)
{
    for (size_t i = 0; i < ander.nieuw.size(); ++i) {
        if (gezien.contains(ander.nieuw[i]))
            continue;
        gezien.insert(ander.nieuw[i]);
        teksten.append(ander.teksten[qsizetype(i)]);
    }
    // ander.gezien stays filled, so ander won't gather again what it has already handed over.
    ander.nieuw.clear();
    ander.teksten.clear();
}

} // namespace ab
