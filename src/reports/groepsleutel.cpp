/*
 * Turns an entry into a number that identifies its group, and such a number into the group's text
 * and order value. GroepGetal gives the number, DichteIndex maps the kinds with a small range to a
 * table index, and GroepUitGetal must get the same kind and first weekday as GroepGetal did, since
 * it undoes the same arithmetic. Text kinds skip the numbers and use GroepTekstVan.
 */
#include "reports/groepsleutel.h"

#include "model/datumsleutel.h"

namespace ab {

namespace {

// The weekday of a whole day number, 1 Monday .. 7 Sunday (day 0 was a Saturday).
int weekdag(qint64 dag)
{
    return int(((dag + 5) % 7 + 7) % 7) + 1;
}

int dagInWeek(qint64 dag, Qt::DayOfWeek eersteDag)
{
    // Adding 7 keeps the remainder from going negative: a Monday (1) in a week that starts on
    // Sunday (7) gives 1 - 7 + 7 = 1, so day 2.
    return (weekdag(dag) - int(eersteDag) + 7) % 7 + 1;
}

// Year, month and day of a valid whole day number, from its date key.
JMD jmdVan(qint64 dag)
{
    const qint32 s = snelleDatumSleutel(Datum(dag));
    // A key is jaar * 416 + maand * 32 + dag, and 416 is 13 * 32, so s % 32 gives the day
    // directly. 842095 is 2024, 3, 15.
    return {s / 416, (s % 416) / 32, s % 32};
}

qint32 dagVolgorde(const JMD &d)
{
    return d.jaar * 10000 + d.maand * 100 + d.dag;
}

} // namespace

const Tekst &GroepTekstVan(const LijstDocument &doc, const GroepKeuze &keuze, qint32 e)
{
    if (keuze.soort == GroepSoort::ExtraLijst)
        return doc.extraLijst(keuze.extraLijst, e);
    return doc.rekeningen[e].rekSubcategorie;
}

std::optional<qint64> GroepGetal(const LijstDocument &doc, const GroepKeuze &keuze, qint32 e, Qt::DayOfWeek eersteDag)
{
    const RekeningVelden &r = doc.rekeningen[e];
    if (keuze.soort == GroepSoort::Overig)
        return 0;
    if (keuze.soort == GroepSoort::Percentage) {
        // An amount of 0 excl. cannot be divided by. The marker lies far outside the 32-bit range
        // checked below, so no real percentage equals it.
        if (r.rekBedragExcl == 0)
            return geenPercentage;
        // The difference times 100 can exceed 64 bits. 121 incl. and 100 excl. give 21 * 100 / 100
        // = 21.
        const __int128 p = deelHalfEven<__int128>((__int128(r.rekBedrag) - r.rekBedragExcl) * 100, r.rekBedragExcl);
        if (p < std::numeric_limits<qint32>::min() || p > std::numeric_limits<qint32>::max())
            return std::nullopt;
        return qint64(p);
    }
    const qint32 sleutel = snelleDatumSleutel(r.rekDatum);
    if (sleutel == 0) // not a valid date
        return std::nullopt;
    switch (keuze.soort) {
    case GroepSoort::Dag:
        return sleutel;
    case GroepSoort::Maand:
        return qint64(sleutel / 416) * 100 + (sleutel % 416) / 32;
    case GroepSoort::Jaar:
        return sleutel / 416;
    case GroepSoort::Weekdag:
        return dagInWeek(datumDag(r.rekDatum), eersteDag);
    case GroepSoort::Week: {
        const qint64 dag = datumDag(r.rekDatum);
        const qint64 begin = dag - (dagInWeek(dag, eersteDag) - 1);
        if (begin < qint64(datumMin) || begin + 6 > qint64(datumMax))
            return std::nullopt;
        return begin;
    }
    default:
        return std::nullopt;
    }
}

int DichteIndex(GroepSoort soort, qint64 getal)
{
    switch (soort) {
    case GroepSoort::Weekdag: return int(getal);
    case GroepSoort::Jaar: return int(getal);
    // March 2024 is 202403 and gives 2024 * 12 + 2 = 24290; December 9999 gives 119999, the last
    // index of the table.
    case GroepSoort::Maand: return int(getal / 100) * 12 + int(getal % 100) - 1;
    default: return -1;
    }
}

Groep GroepUitGetal(const GroepOmgeving &o, const GroepKeuze &keuze, qint64 getal)
{
    switch (keuze.soort) {
    case GroepSoort::Dag: {
        const JMD d{int(getal / 416), int(getal % 416) / 32, int(getal % 32)};
        return {FormatDatum(*datumUitJMD(d.jaar, d.maand, d.dag), o.opmaak), dagVolgorde(d)};
    }
    case GroepSoort::Weekdag: {
        // Undoes dagInWeek: with Sunday (7) first, day 2 gives (6 + 1) % 7 + 1 = 1, Monday.
        const int qtDag = (int(o.locale.eersteDag) - 1 + int(getal) - 1) % 7 + 1;
        return {o.locale.locale.standaloneDayName(qtDag, QLocale::LongFormat), qint32(getal)};
    }
    case GroepSoort::Week: {
        // The week number below is that of the first day, so a week from 29 December 2025 into
        // January is week 53.
        const JMD begin = jmdVan(getal);
        const QString tekst = FormatDatum(Datum(getal), o.opmaak) + QLatin1Char(' ') + o.L(TaalTekst::WeekTot)
            + QLatin1Char(' ') + FormatDatum(Datum(getal + 6), o.opmaak) + QStringLiteral(" (")
            + o.L(TaalTekst::GroepWeek) + QLatin1Char(' ')
            + QString::number(WeekNummer(QDate(begin.jaar, begin.maand, begin.dag))) + QLatin1Char(')');
        return {tekst, dagVolgorde(begin)};
    }
    case GroepSoort::Maand: {
        const int jaar = int(getal / 100);
        const int maand = int(getal % 100);
        return {o.locale.locale.standaloneMonthName(maand, QLocale::LongFormat) + QLatin1Char(' ')
                    + QString::number(jaar),
                qint32(getal)};
    }
    case GroepSoort::Jaar:
        return {QString::number(getal), qint32(getal)};
    case GroepSoort::Percentage:
        if (getal == geenPercentage)
            return {QString(), 0};
        return {QString::number(getal) + o.opmaak.decimaalTeken + QStringLiteral("0%"), qint32(getal)};
    default:
        return {o.L(TaalTekst::AlleBoekingen), std::numeric_limits<qint32>::max()};
    }
}

} // namespace ab
