// Date patterns of the CSV import: the pattern's letters, its check, one
// date by it, and the date recognition of the mapping dialog.
#include "csv/csvdatumpatroon.h"

#include <QDate>
#include <QLocale>

namespace ab {

using namespace omzet;

// Takes each word's first letter: dag, maand, jaar give d, m, j. An empty word, a capital, a
// non-letter or two equal letters yield a default CsvLetters, as the parts are told apart by
// letter alone.
CsvLetters csvLetters(const QString &dag, const QString &maand, const QString &jaar)
{
    const auto eerste = [](const QString &t) { return t.isEmpty() ? QChar() : t.front(); };
    const QChar d = eerste(dag), m = eerste(maand), j = eerste(jaar);
    const auto bruikbaar = [](QChar c) { return c.isLetter() && c.isLower(); };
    if (!bruikbaar(d) || !bruikbaar(m) || !bruikbaar(j) || d == m || d == j || m == j)
        return {};
    return {d, m, j};
}

// Returns 0 for a valid pattern, else the text number of the leftmost fault; missing parts are
// reported only after a scan without faults.
int ControleerDatumFormaat(const QString &patroon, CsvLetters letters)
{
    const qsizetype n = patroon.size();
    bool dag = false, maand = false, jaar = false;
    // A run of two letters, taken once; a later letter is a fault of its own.
    const auto paar = [&](qsizetype &i, QChar letter, bool &gezien, int teVeel, int tweemaal) {
        // With d for the day, ddd and a lone d give teVeel, dd-mm-dd gives tweemaal.
        if (gezien)
            return i > 0 && patroon[i - 1] == letter ? teVeel : tweemaal;
        if (i + 1 >= n || patroon[i + 1] != letter)
            return teVeel;
        gezien = true;
        i += 2;
        return 0;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = patroon[i];
        int fout = 0;
        if (c == letters.dag) {
            fout = paar(i, letters.dag, dag, int(TaalTekst::PatroonDag), int(TaalTekst::PatroonDagDubbel));
        } else if (c == letters.maand) {
            fout = paar(i, letters.maand, maand, int(TaalTekst::PatroonMaand), int(TaalTekst::PatroonMaandDubbel));
        } else if (c == letters.jaar) {
            const bool eerder = jaar;
            fout = paar(i, letters.jaar, jaar, int(TaalTekst::PatroonJaar), int(TaalTekst::PatroonJaarDubbel));
            // With j for the year, jjj leaves one letter here, which the next round reports as
            // PatroonJaar.
            if (!fout && !eerder && i + 1 < n && patroon[i] == letters.jaar && patroon[i + 1] == letters.jaar)
                i += 2; // four year letters
        } else {
            ++i;
        }
        if (fout)
            return fout;
    }
    if (!dag)
        return int(TaalTekst::PatroonGeenDag);
    if (!maand)
        return int(TaalTekst::PatroonGeenMaand);
    if (!jaar)
        return int(TaalTekst::PatroonGeenJaar);
    return 0;
}

// patroon must have passed ControleerDatumFormaat, since the reader steps over letters in pairs.
// datum changes only on success; 5-3-24 by dd-mm-jj gives 5 March 2024.
bool LeesDatum(QStringView tekst, QStringView patroon, CsvLetters letters, Datum &datum)
{
    return leesDatumVan(tekst, patroon, letters, datum) == CsvDatumUitkomst::Goed;
}

// Keeps a text of another shape apart from an impossible date: by dd-mm-jjjj, 31/02/2024 gives
// PastNiet and 31-02-2024 BestaatNiet.
CsvDatumUitkomst LeesDatumUitkomst(QStringView tekst, QStringView patroon, CsvLetters letters, Datum &datum)
{
    return leesDatumVan(tekst, patroon, letters, datum);
}

bool LijktOpDatum(const QString &tekst)
{
    const QString t = tekst.trimmed();
    // The shortest form, as in 1-1-24, has six characters, so 12.50 is dismissed before any
    // parsing.
    if (t.size() < 6 || !t.front().isDigit())
        return false;
    static const char *const vormen[] = {"d-M-yyyy", "d/M/yyyy", "d.M.yyyy", "yyyy-M-d", "yyyy/M/d", "yyyy.M.d",
                                         "M/d/yyyy", "d-M-yy",   "d/M/yy",   "d.M.yy",   "yyyyMMdd"};
    for (const char *v : vormen)
        if (QDate::fromString(t, QLatin1String(v)).isValid())
            return true;
    // Last resort: the answer here depends on the system's regional settings.
    return QLocale::system().toDate(t, QLocale::ShortFormat).isValid();
}

} // namespace ab
