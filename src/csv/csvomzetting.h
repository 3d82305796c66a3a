#pragma once
// Turning the mapped columns of a CSV file into typed rows: dates by a
// pattern the user types, amounts by the amount parser (one column, or
// separate income and expense columns), categories by keywords or by asking.
// What the import needs from outside (the questions, the list's services, the
// settings it reads and writes) is gathered here.
#include "model/bedrag.h"
#include "model/datum.h"
#include "model/wijziging.h"

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <array>
#include <functional>
#include <optional>

namespace ab {

struct Opmaak;
struct Taaltabel;

// The two questions of a conversion.
class CsvVragen {
public:
    virtual ~CsvVragen() = default;
    // The pattern of the date column: the examples from the file; patroon
    // starts as the pattern to show and ends as the text last typed. False
    // when the user cancelled.
    virtual bool vraagDatumFormaat(const QString &voorbeelden, QString &patroon) = 0;
    // Whether a category value means income (0) or expenses (1); closing the
    // question without an answer answers expenses.
    virtual int vraagCategorie(const QString &vraag) = 0;
};

// What an import changes and reads besides the open list.
struct CsvOmgeving {
    const Taaltabel &taal;
    bool &standaardZakelijk;        // the kind and currency of the next new list
    QString &standaardValuta;
    QString &csvDatumFormaat;       // the last date pattern, kept in the settings
    const Opmaak &opmaak;           // the decimal character
    std::function<QDateTime()> nu;  // the moment of the import
};

// The file column of each of the seventeen target rows (-1: not mapped), in
// the order of the mapping dialog: date, category, subcategory, description,
// amount or income, expenses, amount excl. VAT or its income part, its expense
// part, extra amounts 1..3, extra lists 1..3, extra texts 1..3.
inline constexpr int csvDoelRijen = 17;
struct CsvKoppeling {
    std::array<int, csvDoelRijen> kolom;
    bool zakelijk = false;
    QString valuta;
    bool titels = false;          // the first line holds column titles
    bool apart = false;           // separate income and expense columns
    bool titelsGebruiken = false; // the titles become the list's column titles
    std::array<QString, csvDoelRijen> rijTitel; // the captions of the rows

    CsvKoppeling() { kolom.fill(-1); }
};

// The letters of a date pattern for day, month and year.
struct CsvLetters {
    QChar dag = u'd', maand = u'm', jaar = u'y';
};
// The first characters of the language's day, month and year words. Letters
// that cannot tell the three apart (empty words, two the same, not lower-case
// letters, which a lower-cased pattern never holds) give d, m and y.
CsvLetters csvLetters(const QString &dag, const QString &maand, const QString &jaar);

// The pattern checked: 0 when valid, else the value of the TaalTekst that tells
// the first fault (TaalTekst::PatroonDag .. TaalTekst::PatroonGeenJaar).
int ControleerDatumFormaat(const QString &patroon, CsvLetters letters);

// One date by a valid pattern; false (datum unchanged) when the text does not
// fit it or names no real date between the years 100 and 9999. Text left over
// after the pattern is ignored, but for a digit right after its last number
// (which was then cut short); a two-digit year is 2000 + its value.
bool LeesDatum(QStringView tekst, QStringView patroon, CsvLetters letters, Datum &datum);
// The same, telling a text that does not fit the pattern from one that fits
// it but names no real date (the 30th of February, month 13).
enum class CsvDatumUitkomst { Goed, PastNiet, BestaatNiet };
CsvDatumUitkomst LeesDatumUitkomst(QStringView tekst, QStringView patroon, CsvLetters letters, Datum &datum);

// The date recognition of the mapping dialog: the text reads as a date in one
// of the common written forms or the system locale's short form.
bool LijktOpDatum(const QString &tekst);

// The VAT percentage of an amount incl. and excl. VAT as the choice list
// offers it ("21.0" with the decimal character); empty when excl. is 0.
QString CsvPercentage(Bedrag incl, Bedrag excl, QChar decimaalTeken);

} // namespace ab
