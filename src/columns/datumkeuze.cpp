/*
 * Turns date presets into concrete periods, finds the preset that six typed fields match, and
 * checks typed dates. Both ways of reading text share one number parser: the lenient one takes a
 * leading number and falls back to 0, the strict one demands that the whole text is used up.
 * Matching builds each candidate period from the given day and compares it with the typed one, so
 * a preset and its match follow the same rules. Nothing is kept between calls.
 */
#include "columns/datumkeuze.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace ab {

namespace {

JMD jmd(const QDate &d) { return JMD{d.year(), d.month(), d.day()}; }

// Gives 0 for a year and month that form no valid date, as QDate counts no days there.
int dagenInMaand(int jaar, int maand) { return QDate(jaar, maand, 1).daysInMonth(); }

// Reads a number at position i of t: sign, digits, "." and digits, an
// exponent. Returns the position after it, or -1 when no digit was found.
qsizetype leesGetal(const QString &t, qsizetype i, double &waarde)
{
    std::string s;
    const qsizetype n = t.size();
    auto cijfer = [&](qsizetype k) { return k < n && t[k] >= u'0' && t[k] <= u'9'; };
    if (i < n && (t[i] == u'+' || t[i] == u'-'))
        s += char(t[i++].unicode());
    bool cijfers = false;
    while (cijfer(i)) {
        s += char(t[i++].unicode());
        cijfers = true;
    }
    if (i < n && t[i] == u'.') {
        s += '.';
        ++i;
        while (cijfer(i)) {
            s += char(t[i++].unicode());
            cijfers = true;
        }
    }
    // A lone sign or point is no number, but digits on either side of the point are enough: "5."
    // and ".5" both read.
    if (!cijfers)
        return -1;
    // An exponent counts only when digits follow it.
    if (i < n && (t[i] == u'e' || t[i] == u'E' || t[i] == u'd' || t[i] == u'D')) {
        qsizetype k = i + 1;
        // The letter is stored as e whichever was typed, because strtod does not take d for an
        // exponent: "5d2" reads as 500.
        std::string e = "e";
        if (k < n && (t[k] == u'+' || t[k] == u'-'))
            e += char(t[k++].unicode());
        // Without digits here i stays before the letter, so "1e+" reads as 1 with "e+" left over;
        // HeelGetal then refuses the text while GetalAanBegin returns 1.
        if (cijfer(k)) {
            while (cijfer(k))
                e += char(t[k++].unicode());
            s += e;
            i = k;
        }
    }
    waarde = std::strtod(s.c_str(), nullptr); // beyond the range: +-HUGE_VAL
    return i;
}

bool isBlanco(QChar c) { return c == u' ' || c == u'\t'; }

} // namespace

std::pair<QDate, QDate> BerekenWeek(const QDate &vandaag, Qt::DayOfWeek eersteDag, bool vorige)
{
    // Adding 7 keeps the remainder from going negative. On a Wednesday (3) with weeks from Sunday
    // (7): (3 - 7 + 7) % 7 + 1 = 4, so the week began 3 days earlier.
    const int w = (vandaag.dayOfWeek() - int(eersteDag) + 7) % 7 + 1; // 1 on the first day
    QDate eerste = vandaag.addDays(-(w - 1));
    if (vorige)
        eerste = eerste.addDays(-7);
    return {eerste, eerste.addDays(6)};
}

std::optional<Periode> DatumKeuzePeriode(int item, const QDate &vandaag, Qt::DayOfWeek eersteDag)
{
    const int jaar = vandaag.year(), maand = vandaag.month();
    switch (item) {
    case keuzeAlleDatums:
        return Periode{{100, 1, 1}, {9999, 12, 31}};
    case keuzeDitJaar:
        return Periode{{jaar, 1, 1}, {jaar, 12, 31}};
    case keuzeVorigJaar:
        return Periode{{jaar - 1, 1, 1}, {jaar - 1, 12, 31}};
    case keuzeDezeMaand:
        return Periode{{jaar, maand, 1}, {jaar, maand, dagenInMaand(jaar, maand)}};
    case keuzeVorigeMaand: {
        // In January the previous month is December of the year before.
        const int j = maand == 1 ? jaar - 1 : jaar;
        const int m = maand == 1 ? 12 : maand - 1;
        return Periode{{j, m, 1}, {j, m, dagenInMaand(j, m)}};
    }
    case keuzeDezeWeek:
    case keuzeVorigeWeek: {
        const auto [eerste, laatste] = BerekenWeek(vandaag, eersteDag, item == keuzeVorigeWeek);
        return Periode{jmd(eerste), jmd(laatste)};
    }
    default:
        return std::nullopt;
    }
}

double GetalAanBegin(const QString &tekst)
{
    qsizetype i = 0;
    while (i < tekst.size() && isBlanco(tekst[i]))
        ++i;
    double waarde = 0;
    return leesGetal(tekst, i, waarde) < 0 ? 0.0 : waarde;
}

std::optional<double> HeelGetal(const QString &tekst)
{
    qsizetype begin = 0, eind = tekst.size();
    while (begin < eind && isBlanco(tekst[begin]))
        ++begin;
    while (eind > begin && isBlanco(tekst[eind - 1]))
        --eind;
    const QString t = tekst.mid(begin, eind - begin);
    double waarde = 0;
    // The parser must stop exactly at the end: "12x" stops at 2 of 3, and a failed read gives -1,
    // which equals no size.
    if (t.isEmpty() || leesGetal(t, 0, waarde) != t.size())
        return std::nullopt;
    return waarde;
}

int BepaalDatumKeuze(const DatumVeldTeksten &velden, const QDate &vandaag, Qt::DayOfWeek eersteDag)
{
    std::array<std::array<int, 3>, 2> n{};
    for (int d = 0; d < 2; ++d) {
        for (int v = 0; v < 3; ++v) {
            const double g = std::nearbyint(GetalAanBegin(velden[size_t(d)][size_t(v)]));
            // The range is checked before the conversion to int, which is undefined for a value
            // that does not fit, such as the infinity a huge exponent gives.
            if (!(g >= std::numeric_limits<qint16>::min() && g <= std::numeric_limits<qint16>::max()))
                return keuzeEigenDatums;
            n[size_t(d)][size_t(v)] = int(g);
        }
    }
    const Periode getypt{{n[0][veldJaar], n[0][veldMaand], n[0][veldDag]},
                         {n[1][veldJaar], n[1][veldMaand], n[1][veldDag]}};

    // Whole years: only the presets of whole years are tried.
    if (getypt.van.dag == 1 && getypt.van.maand == 1 && getypt.tot.dag == 31 && getypt.tot.maand == 12) {
        for (int item : {keuzeAlleDatums, keuzeDitJaar, keuzeVorigJaar}) {
            if (DatumKeuzePeriode(item, vandaag, eersteDag) == getypt)
                return item;
        }
        // No month or week runs from 1 January to 31 December, so stopping here misses no match.
        return keuzeEigenDatums;
    }
    // A month has at least 28 days and a week 7, so at most one of these can match and their order
    // does not matter.
    for (int item : {keuzeDezeMaand, keuzeVorigeMaand, keuzeDezeWeek, keuzeVorigeWeek}) {
        if (DatumKeuzePeriode(item, vandaag, eersteDag) == getypt)
            return item;
    }
    return keuzeEigenDatums;
}

DatumControle ControleerDatums(const DatumVeldTeksten &velden)
{
    DatumControle uit;
    for (int d = 0; d < 2; ++d) {
        const auto &v = velden[size_t(d)];
        const auto jaar = HeelGetal(v[veldJaar]);
        if (!jaar || !(*jaar >= 100 && *jaar <= 9999)) {
            // The first failure ends the check. If the second date fails, periode already holds
            // the first, so periode counts only while fout is empty.
            uit.fout = DatumVeldFout{d, veldJaar};
            return uit;
        }
        const auto maand = HeelGetal(v[veldMaand]);
        if (!maand || !(*maand >= 1 && *maand <= 12)) {
            uit.fout = DatumVeldFout{d, veldMaand};
            return uit;
        }
        // Values inside these ranges round to whole numbers inside them.
        const int j = int(std::nearbyint(*jaar)), m = int(std::nearbyint(*maand));
        const auto dag = HeelGetal(v[veldDag]);
        // The year and month must have passed by now, since they set the limit: for February 2023
        // it is 28, so 29 fails, and so does 28.4.
        if (!dag || !(*dag >= 1 && *dag <= dagenInMaand(j, m))) {
            uit.fout = DatumVeldFout{d, veldDag};
            return uit;
        }
        (d == 0 ? uit.periode.van : uit.periode.tot) = JMD{j, m, int(std::nearbyint(*dag))};
    }
    return uit;
}

std::array<QString, 3> DatumVeldTekstenVan(const JMD &datum)
{
    // The order must follow veldDag, veldMaand and veldJaar, which index these texts.
    return {QString::number(datum.dag), QString::number(datum.maand), QString::number(datum.jaar)};
}

} // namespace ab
