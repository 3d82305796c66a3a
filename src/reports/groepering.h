#pragma once
// How the reports group entries and which amount of an entry they count:
// the group of an entry (its text and its order value), the week number of
// a week group, the amount of an entry for an amount choice, the heading of
// an amount, and the choice lists that offer these kinds and amounts.
#include "model/waarden.h"
#include "model/lijst.h"
#include "model/teksten.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace ab {

// Language text L(k).
using Teksten = std::function<QString(TaalTekst)>;

// What the reports take from the user's locale: the names of weekdays and
// months, and the first day of the week (which a test may set apart).
struct RapportLocale {
    QLocale locale;
    Qt::DayOfWeek eersteDag = Qt::Monday;
    static RapportLocale systeem(); // the system locale and its first day of the week
};

// Everything the group of an entry depends on.
struct GroepOmgeving {
    const LijstDocument &doc;
    const Opmaak &opmaak;
    const Teksten &L;
    const RapportLocale &locale;
};

// The entries shown in the main grid, in grid order (rijNaarRekening of rows
// 1 .. rijen - 1).
struct GetoondeRijen {
    const RijKaart &rijNaarRekening;
    int rijen = 1;
};

// The group of an entry: its text, and the value that places a new group
// among the others (-1: placed by its text).
struct Groep {
    QString tekst;
    qint32 volgorde = 0;
    bool operator==(const Groep &) const = default;
};

// The grouping kinds: the item index of a report's grouping choice means one
// of these; the kinds after the subcategory depend on the list (VAT
// percentage in a business list, then one per existing extra list column).
enum class GroepSoort { Dag, Weekdag, Week, Maand, Jaar, Subcategorie, Percentage, ExtraLijst, Overig };
struct GroepKeuze {
    GroepSoort soort = GroepSoort::Overig;
    int extraLijst = 0; // 0..2 for ExtraLijst: which of rekExtraLijst1..3
};
GroepKeuze GroepKeuzeVan(const LijstDocument &doc, int soort);

// The group of entry rekening under grouping kind soort. Empty when it cannot
// be computed: a week that would start before 1 January 100 or end after 31
// December 9999, or a VAT percentage beyond a 32-bit whole number.
std::optional<Groep> GroepNaam(const GroepOmgeving &omgeving, int soort, qint32 rekening);

// 1 + the whole weeks since 1 January of its year, rounded up: 1 January
// gives 1, 2..8 January give 2, 31 December 53 (54 in a leap year).
int WeekNummer(const QDate &datum);

// The code (10, 11 or 12) of the n-th (1-based) existing extra amount column;
// the third is always code 12, also when fewer exist. The same for the extra
// list columns from code 13.
int NdeExtraKolom(const KolomModel &kolommen, int eersteCode, int n);

// The amount of entry rekening for amount choice kolom; empty when the VAT
// amount (incl. minus excl.) does not fit an amount.
std::optional<Bedrag> KolomBedrag(const LijstDocument &doc, int kolom, qint32 rekening);

// The heading of an amount for amount choice kolom and side soort (0 income,
// 1 expenses, 2 the balance), ending in ":".
QString KolomKop(const LijstDocument &doc, const Teksten &L, int kolom, int soort);

// The items of a report window's grouping choice (Per), in kind order.
QStringList PerItems(const LijstDocument &doc, const Teksten &L);
// The four category sides of the overview (Categorie): income, expenses,
// income minus expenses, expenses minus income.
QStringList CategorieItems(const LijstDocument &doc, const Teksten &L);
// The overview's amount choices (watBTW), in choice order.
QStringList WatBTWItems(const LijstDocument &doc, const Teksten &L);
// Whether the list has an amount to choose: a business list, or a standard
// list with an extra amount column.
bool HeeftBedragKeuze(const LijstDocument &doc);

} // namespace ab
