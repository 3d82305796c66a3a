#pragma once
// Recurring payments: adding and deleting templates, the next due date of a
// template, and the due-payment run that turns every due and missed payment
// into an entry of the open list.
#include "entry/totalen.h"
#include "model/waarden.h"
#include "model/lijst.h"
#include "platform/berichten.h"
#include "model/taal.h"
#include "model/wijziging.h"

#include <QDateTime>
#include <QVector>
#include <functional>
#include <optional>

namespace ab {

// "Now", taken from the system or fixed by a test.
using Klok = std::function<QDateTime()>;
Klok systeemKlok();

// What the run works on: the open list with its shown rows (its row map) and
// running totals, the message boxes for what must be asked or told before
// anything is inserted, the texts and formats, and the clock.
struct RegelmatigOmgeving {
    LijstDocument &doc;
    LopendeTotalen &totalen;
    Berichten &berichten;
    const Taaltabel &taal;
    const Opmaak &opmaak;
    Klok klok = systeemKlok();
};

// Appends a new template: name L(TaalTekst::NieuweBetaling), due now (date and time of day), monthly,
// income, every other field empty.
void RegelmatigToevoegen(LijstDocument &doc, const Taaltabel &taal, const QDateTime &nu);

// Deletes template k; the later templates move down one place. An index
// outside the table changes nothing.
void RegelmatigVerwijderen(LijstDocument &doc, int k);

// True when the template's interval moves its date forward: unit 0..3,
// count 1..99 and a valid date. Other templates are left out of the run.
bool KanVooruit(const RegelmatigeBetaling &t);

// The date one interval (unit soort, count nr) after dag/maand/jaar. Days and
// weeks that run past the end of a month carry into the next; a step of
// months or years that lands past the end of its month gives that month's
// last day (31-01 -> 28/29-02), so no month is skipped. Empty when the result does not exist (beyond 31 December 9999, or a
// value that does not fit 16 bits) or is not later than the start date.
std::optional<JMD> VolgendeDatum(int soort, int nr, int dag, int maand, int jaar);

// Stores the date one interval of template k after dag/maand/jaar (without a
// time of day) as its next date and returns true. When there is no such date
// it shows the critical message L(TaalTekst::VolgendeDatumFout), titled L(TaalTekst::Fout) + " (" + name + ")",
// leaves the template as it was and returns false.
bool VolgendeBetaling(LijstDocument &doc, Berichten &berichten, const Taaltabel &taal,
                      int k, int dag, int maand, int jaar);

// Appends one entry made from template k, dated datum, to the open list, its
// shown rows (last row in ascending order, row 1 in descending order) and its
// running totals. Returns what the main window is to show: the new row, to be
// selected and scrolled into view. Does not mark the list as changed.
Wijziging VoegRegelmatigeInLijst(RegelmatigOmgeving &o, int k, Datum datum);

// A run that would insert more payments than this asks the user first.
constexpr int regelmatigVraagGrens = 1000;
// A message of the run names at most this many payments or templates (a
// screenful) and then says how many more there are.
constexpr int regelmatigBerichtRegels = 25;

// How many payments the run would insert from one template.
struct VerwachteBetalingen {
    int k = 0;          // the template
    int aantal = 0;     // at most grens + 1
    bool meer = false;  // counting stopped at grens + 1: there are more than grens
};

// Counts, changing nothing, what a run on the day vandaag would insert from
// each template: the templates with at least one due payment, in index order.
// A template is counted up to grens + 1 payments, so a template far in the
// past with a short interval is counted quickly. Counting ends where the run
// would end (a next date that cannot be computed).
QVector<VerwachteBetalingen> TelVerwachteBetalingen(const LijstDocument &doc, const QDate &vandaag, int grens);

// The due-payment run: every template whose next date is today or earlier
// yields one entry per due period, oldest first, and moves on by its
// interval each time. When the run would insert more than
// regelmatigVraagGrens payments it first asks, naming the templates and how
// many each would insert; No leaves the templates and the list as they were.
// When anything was inserted the list is marked as changed and the change
// returned says what the main window is to show: the new rows (the last one
// in view, the pane and the totals panel following it), and then one message
// (L(TaalTekst::BetalingIngevoegd) for a single payment, else
// L(TaalTekst::BetalingenIngevoegd), one line per payment up to a screenful,
// then how many more) telling what was inserted.
struct RegelmatigUitkomst {
    int aantal = 0;        // the payments inserted
    Wijziging wijziging;   // nothing to show when none was
};
RegelmatigUitkomst VoegRegelmatigeBetalingenIn(RegelmatigOmgeving &o);

} // namespace ab
