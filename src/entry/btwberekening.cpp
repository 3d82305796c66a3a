/*
 * Works out the VAT side of one entry in 128-bit integers, in which an amount or percentage of 1
 * counts as 10000. BerekenBTW chooses its path by the lock state: 2 takes the VAT from the two
 * amounts, while 0 and 1 first settle the VAT from the typed VAT or the percentage and then derive
 * the amount including or excluding it. Results are narrowed by past, and one that does not fit
 * refuses the whole edit.
 */
#include "entry/btwberekening.h"

#include "model/btw.h"

#include <limits>
#include <optional>

namespace ab {

namespace {

using Groot = __int128;

// a / b to the nearest integer, an exact half away from zero (b > 0).
Groot deelHalfWeg(Groot a, Groot b)
{
    // Rounds the absolute value and puts the sign back, so halves go away from zero on both sides:
    // -25 by 10 gives (50 + 10) / 20 = 3, returned as -3.
    const bool negatief = a < 0;
    const Groot m = negatief ? -a : a;
    const Groot q = (2 * m + b) / (2 * b);
    return negatief ? -q : q;
}

// Narrows a 128-bit result to Bedrag; empty when it is out of range, so test it before use.
std::optional<Bedrag> past(Groot w)
{
    if (w > std::numeric_limits<Bedrag>::max() || w < std::numeric_limits<Bedrag>::min())
        return std::nullopt;
    return Bedrag(w);
}

constexpr Groot eenheid = bedragEenheid;  // 1.0000
// Percentages share the scale of amounts: 21% is 210000.
constexpr Groot honderd = 100 * eenheid;  // 100 as an amount

} // namespace

QString PercentageTekst(Bedrag percentage, QChar decimaalTeken)
{
    // Tenths of a percent: percentage / 1000, a half away from zero.
    const Groot tienden = deelHalfWeg(Groot(percentage), 1000);
    // 210000 makes 210 tenths, split into 21 and 0 for "21.0%".
    const Groot m = tienden < 0 ? -tienden : tienden;
    const QString heel = QString::number(quint64(m / 10));
    QString tekst = heel + decimaalTeken + QString::number(int(m % 10)) + u'%';
    if (percentage < 0)
        tekst.prepend(u'-');
    return tekst;
}

BtwUitkomst BerekenBTW(Bedrag incl, Bedrag excl, int slotStand, bool vanBTW, const QString &btwTekst,
                       const QString &percentageTekst, const Opmaak &opmaak)
{
    BtwUitkomst u;
    const QChar dec = opmaak.decimaalTeken;
    auto ongeldig = [&u] {
        // Starts again from an empty result, so that flags and texts set before the overflow do
        // not reach the pane.
        u = BtwUitkomst{};
        u.geldig = false;
        return u;
    };
    auto bedragTekst = [&opmaak](Bedrag b) { return b == 0 ? QString() : FormatBedrag(b, true, opmaak); };

    if (slotStand == 2) {
        const auto d = past(Groot(incl) - excl);
        if (!d)
            return ongeldig();
        u.zetBtw = u.zetPercentage = true;
        if (*d == 0) {
            u.btwTekst.clear();
            u.percentageTekst = QStringLiteral("0%");
            return u;
        }
        const auto rond = past(deelHalfEven<Groot>(*d, 100) * 100);
        if (!rond)
            return ongeldig();
        u.btwTekst = FormatBedrag(*rond, true, opmaak);
        // Without an amount excluding VAT there is no base for a percentage; zetPercentage stays
        // set, so the field is emptied.
        u.percentageTekst = excl == 0 ? QString() : BtwPercentageTekst(incl, excl, dec);
        return u;
    }
    // Any other lock state leaves all flags off: a valid result that writes nothing.
    if (slotStand != 0 && slotStand != 1)
        return u;

    // The VAT amount v.
    Groot v = 0;
    if (vanBTW) {
        Bedrag getypt = 0;
        if (LeesBedrag(btwTekst, getypt, dec)) {
            v = getypt;
        } else {
            // An unreadable VAT text falls back to the difference between the two amounts.
            const auto d = past(Groot(incl) - excl);
            if (!d)
                return ongeldig();
            v = *d;
        }
        // The percentage it makes, relative to the amount excluding VAT.
        const Groot basis = slotStand == 1 ? Groot(incl) - v : Groot(excl);
        u.zetPercentage = true;
        // In lock state 1 the base is the new amount excluding VAT, not the stored one: 121 with
        // 21 VAT gives 21 / 100, so 21%. A zero base empties the percentage field.
        if (basis != 0) {
            const auto p = past(deelHalfEven<Groot>(v * honderd, basis));
            if (!p)
                return ongeldig();
            u.percentageTekst = PercentageTekst(*p, dec);
        }
    } else {
        Bedrag p = 0;
        if (!LeesPercentage(percentageTekst, p, dec))
            p = 0;
        if (slotStand == 1) {
            // v = incl x p / (100 + p), to cents.
            v = p == -honderd ? 0 : deelHalfEven<Groot>(Groot(incl) * p, (honderd + p) * 100) * 100;
        } else {
            // v = excl x p / 100, to cents.
            v = deelHalfEven<Groot>(Groot(excl) * p, honderd * 100) * 100;
        }
        const auto vb = past(v);
        if (!vb)
            return ongeldig();
        u.zetBtw = true;
        u.btwTekst = FormatBedrag(*vb, true, opmaak);
    }

    const auto nieuw = past(slotStand == 1 ? Groot(incl) - v : Groot(excl) + v);
    if (!nieuw)
        return ongeldig();
    u.bedrag = *nieuw;
    u.bedragTekst = bedragTekst(*nieuw);
    (slotStand == 1 ? u.zetExcl : u.zetIncl) = true;
    return u;
}

} // namespace ab
