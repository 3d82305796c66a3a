/*
 * Converts a report period between two day-month-year dates and the six texts of the boxes. Texts
 * pass through getal and then datumVan, which tests one date at a time; DatumsGeldig and
 * PeriodeDatums both build on it, so they apply the same tests. The week functions count from a
 * first day the caller gives, and nothing here keeps state.
 */
#include "reports/periode.h"

#include "model/waarden.h"

#include <cmath>

namespace ab {

int DagVanWeek(const QDate &datum, Qt::DayOfWeek eersteDag)
{
    // The added 7 keeps the left side of % from going negative: Monday (1) in a week that starts
    // on Sunday (7) gives (1 - 7 + 7) % 7 + 1 = 2.
    return (datum.dayOfWeek() - int(eersteDag) + 7) % 7 + 1;
}

QDate BeginVanWeek(const QDate &datum, Qt::DayOfWeek eersteDag)
{
    return datum.addDays(-(DagVanWeek(datum, eersteDag) - 1));
}

namespace {

// The value of a box when its whole text reads as a number: an optional sign,
// digits with at most one decimal point ("." or ","), an optional exponent,
// blanks around it.
std::optional<double> getal(const QString &tekst)
{
    const QString t = tekst.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    // Digits before and after the point are counted together, so ".5" and "5." pass while "-" or
    // "." alone does not.
    int cijfers = 0;
    bool punt = false;
    for (; i < n; ++i) {
        const QChar c = t[i];
        if (c >= u'0' && c <= u'9') {
            ++cijfers;
        } else if ((c == u'.' || c == u',') && !punt) {
            punt = true;
        } else {
            break;
        }
    }
    if (cijfers == 0)
        return std::nullopt;
    if (i < n && (t[i] == u'e' || t[i] == u'E')) {
        ++i;
        if (i < n && (t[i] == u'+' || t[i] == u'-'))
            ++i;
        int exp = 0;
        for (; i < n && t[i] >= u'0' && t[i] <= u'9'; ++i)
            ++exp;
        if (exp == 0)
            return std::nullopt;
    }
    if (i != n)
        return std::nullopt;
    QString c = t;
    c.replace(u',', u'.');
    bool ok = false;
    const double w = c.toDouble(&ok);
    if (!ok || !std::isfinite(w))
        return std::nullopt;
    return w;
}

// One set of boxes as a date, the values whole numbers; empty when a test fails.
std::optional<JMD> datumVan(const PeriodeVakken &v, size_t k)
{
    const auto jaar = getal(v.jaar[k]);
    // The range is tested on the untruncated value, before the cast to int: "9999,5" is refused,
    // "2024,7" becomes 2024, and a huge number never reaches the cast.
    if (!jaar || *jaar < 100 || *jaar > 9999)
        return std::nullopt;
    const auto maand = getal(v.maand[k]);
    if (!maand || *maand < 1 || *maand > 12)
        return std::nullopt;
    const int j = int(std::trunc(*jaar));
    const int m = int(std::trunc(*maand));
    const auto dag = getal(v.dag[k]);
    // The day comes last because its upper limit depends on month and year: 29 passes for February
    // 2024 but not for 2023.
    if (!dag || *dag < 1 || *dag > DagenInMaand(m, j))
        return std::nullopt;
    return JMD{j, m, int(std::trunc(*dag))};
}

} // namespace

std::optional<Periode> PeriodePreset(int index, const QDate &vandaag, Qt::DayOfWeek eersteDag)
{
    if (index < 0 || index >= aantalPeriodePresets)
        return std::nullopt;
    return DatumKeuzePeriode(index, vandaag, eersteDag);
}

PeriodeVakken VakkenVan(const Periode &p)
{
    PeriodeVakken v;
    const JMD *dagen[2] = {&p.van, &p.tot};
    for (size_t k = 0; k < 2; ++k) {
        v.dag[k] = QString::number(dagen[k]->dag);
        v.maand[k] = QString::number(dagen[k]->maand);
        v.jaar[k] = QString::number(dagen[k]->jaar);
    }
    return v;
}

bool DatumsGeldig(const PeriodeVakken &vakken)
{
    return datumVan(vakken, 0) && datumVan(vakken, 1);
}

std::optional<std::pair<Datum, Datum>> PeriodeDatums(const PeriodeVakken &vakken)
{
    const auto van = datumVan(vakken, 0);
    const auto tot = datumVan(vakken, 1);
    if (!van || !tot)
        return std::nullopt;
    const auto d0 = datumUitJMD(van->jaar, van->maand, van->dag);
    const auto d1 = datumUitJMD(tot->jaar, tot->maand, tot->dag);
    if (!d0 || !d1)
        return std::nullopt;
    return std::pair{*d0, *d1};
}

bool IsOpenPeriode(const PeriodeVakken &v)
{
    // Texts are compared, not dates, so "01" in a day box does not match although it is a valid
    // day.
    return v == VakkenVan(Periode{{100, 1, 1}, {9999, 12, 31}});
}

} // namespace ab
