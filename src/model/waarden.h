#pragma once
// Parsing and formatting of amounts, percentages and dates.
#include "model/bedrag.h"
#include "model/datum.h"

#include <QChar>
#include <QLatin1StringView>
#include <QLocale>
#include <QString>
#include <QStringList>

namespace ab {

// What formatting depends on: the checked amount format and date format of
// the View menu and the locale's decimal character and date separator.
struct Opmaak {
    int bedragFormaat = 0;         // 0 plain, 1 grouped, 2 plain/whole, 3 grouped/whole
    int datumFormaat = 0;          // 0 d-m-y, 1 m-d-y, 2 y-m-d
    QChar decimaalTeken = u'.';
    QChar datumScheiding = u'/';
};

// The locale's decimal character and date separator of this system.
Opmaak systeemOpmaak();
Opmaak opmaakVoorLocale(const QLocale &locale);

// User text to amount. On success the amount is written and the result is
// true; otherwise the amount keeps its value. A value outside the amount range
// is not an amount.
bool LeesBedrag(const QString &tekst, Bedrag &bedrag, QChar decimaalTeken);
// The same for a Latin-1 text (each byte the character of its code), such as
// a file's field, without a string made.
bool LeesBedrag(QLatin1StringView tekst, Bedrag &bedrag, QChar decimaalTeken);
bool LeesPercentage(const QString &tekst, Bedrag &percentage, QChar decimaalTeken);

// Amount to text in the amount format of opmaak. kort: the text goes into a
// field for editing and is shortened from 13 characters on, by dropping the
// grouping and, for a whole amount only, the ".00": it always reads back as
// the amount itself.
QString FormatBedrag(Bedrag bedrag, bool kort, const Opmaak &opmaak);
QString FormatDatum(Datum datum, const Opmaak &opmaak);
int DagenInMaand(int maand, int jaar);

// Exact comparison with every item: case and spaces count.
bool StaatInLijst(const QString &tekst, const QStringList &items);
// A percentage as the percentage list offers it: trimmed, ending in "%"; empty
// for the empty text or a text that is not a percentage.
QString PercentageTekst(const QString &tekst, QChar decimaalTeken);
// The text to offer in the percentage list, or empty when nothing is to be
// added (not a percentage, or an equal item exists).
QString PercentageVoorLijst(const QString &tekst, const QStringList &items, QChar decimaalTeken);

} // namespace ab
