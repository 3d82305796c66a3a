/*
 * Checks recurring payments without a main window: the step to a next date, the table of
 * templates, the count of due payments, and the run that inserts them. Opstelling ties a document,
 * totals, an in-memory grid, recorded messages and a fixed clock together into the surroundings
 * the run works in. A test fills doc.regelmatig and calls run(), which inserts what is due and
 * hands the resulting change to toon(); that updates the grid first and shows the message after
 * it. The tests then compare entries, template dates, row map, grid, totals and messages.
 */
#include "recurring/regelmatig.h"

#include "model/lijstbestand.h"
#include "columns/rijen.h"
#include "model/nieuwelijst.h"
#include "platform/geheugengrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <limits>
#include <vector>

using namespace ab;

namespace {

// Stands in for the message boxes: it keeps what was asked, in order, and replies from a prepared
// queue without stopping the test.
class BerichtenOpnemer : public Berichten {
public:
    struct Getoond {
        QString prompt;
        int stijl;
        QString titel;
    };
    std::vector<Getoond> getoond;
    std::deque<int> antwoorden; // answers in order; OK when none is left

    int MsgBox(const QString &prompt, int stijl, const QString &titel) override
    {
        getoond.push_back({prompt, stijl, titel});
        // Plain notices need no prepared answer. A yes/no question does: the vbOK returned here is
        // neither vbYes nor vbNo.
        if (antwoorden.empty())
            return vbOK;
        const int a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }
    // File questions return an empty path; these tests work in memory.
    QString OpenBestand(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveBestand(const QString &, const QString &, const QString &) override { return {}; }
};

// The main window's refresh: each change it was asked to show, with the
// number of messages shown before it.
struct VensterOpnemer {
    const BerichtenOpnemer &berichten;
    // The count beside each change is what lets a test prove that the grid was updated before the
    // message appeared.
    QList<QPair<Wijziging, size_t>> getoond;
};

// The date must exist, as the result is dereferenced unchecked.
Datum dag(int jaar, int maand, int d)
{
    return *datumUitJMD(jaar, maand, d);
}

// Name and description are the same text, so an entry's description tells which template it came
// from. The default category 1 counts as spending; 0 is income.
RegelmatigeBetaling sjabloon(const QString &naam, Datum datum, int soort, int nr, Bedrag bedrag = 10 * bedragEenheid,
                             quint8 categorie = 1)
{
    RegelmatigeBetaling t;
    t.regNaam = naam;
    t.regDatum = datum;
    t.regIntervalSoort = quint8(soort);
    t.regIntervalNr = quint8(nr);
    t.regCategorie = categorie;
    t.regOmschrijving = naam;
    t.regBedrag = bedrag;
    // Half the amount, so a total that mixes up the two amounts shows: 12 gives 6, 30 gives 15.
    t.regBedragExcl = bedrag / 2;
    return t;
}

// A standard list with a grid showing its entries by description, rows in
// entry order, and a clock fixed at 20 May 2008, 09:00.
struct Opstelling {
    // The members from here to nu must be declared before o, which refers to several of them.
    // Since o and the grid's row source also point back into this object, an Opstelling must not
    // be copied or moved.
    LijstDocument doc;
    LopendeTotalen totalen;
    GeheugenGrid grid;
    BerichtenOpnemer berichten;
    VensterOpnemer venster{berichten, {}};
    Taaltabel taal;
    Opmaak opmaak;
    QDateTime nu{QDate(2008, 5, 20), QTime(9, 0)};
    // The clock is asked at each call, so a test may change nu after construction and before
    // run().
    RegelmatigOmgeving o{doc, totalen, berichten, taal, opmaak, [this] { return nu; }};

    // Existing entries are named old0, old1 and so on. The flag sets whether new entries go below
    // the old rows or above them.
    explicit Opstelling(int bestaandeRijen = 0, bool oplopend = true)
    {
        // Texts are looked up by number, and only those the tests compare are filled in. 322 heads
        // a message about one payment, 323 about several.
        taal.taalTeksten[1] = "Error";
        taal.taalTeksten[174] = "Recurring payments";
        taal.taalTeksten[313] = "New payment";
        taal.taalTeksten[321] = "The next date cannot be computed.";
        taal.taalTeksten[322] = "This payment was inserted:";
        taal.taalTeksten[323] = "These payments were inserted:";
        // Only the standard columns exist; a test turns on extra ones itself.
        for (int c = kDatum; c <= kBedragUit; ++c)
            doc.kolommen.kolomBestaat[size_t(c)] = true;
        doc.sorteer.oplopend = oplopend;
        // Five columns, so a selection across the full row runs from 0 to 4.
        grid.setCols(5);
        // Asked for each cell with the entry's index; only column 0 has text, which is enough to
        // recognise a row.
        grid.setRijBron([this](int, qint32 e, int kolom) {
            return kolom == 0 ? doc.rekeningen.at(e).rekOmschrijving.tekst() : QString();
        });
        // Index 0 belongs to the heading row, so the map and the grid share row numbers and
        // entries start at row 1.
        doc.sorteer.rijNaarRekening = {0};
        for (int i = 0; i < bestaandeRijen; ++i) {
            Rekening r;
            r.rekOmschrijving = QStringLiteral("old%1").arg(i);
            doc.rekeningen.append(r);
            doc.sorteer.rijNaarRekening.append(i);
        }
        // One more than the entries, for the heading row.
        grid.setRows(bestaandeRijen + 1);
        for (int i = 1; i <= bestaandeRijen; ++i)
            grid.ZetRijRekening(i, doc.sorteer.rijNaarRekening[i]);
    }

    // Shows a change as the main window does: the new rows into the grid,
    // then the message about them.
    void toon(const Wijziging &w)
    {
        // An empty change is not recorded, so a run that did nothing leaves venster.getoond empty.
        if (w.leeg())
            return;
        // The row map already holds the new entries at this point; the grid is brought into line
        // with it.
        if (w.nieuweRijen)
            ZetNieuweRijenInGrid(grid, doc.sorteer.rijNaarRekening, *w.nieuweRijen);
        // Recorded before the message is shown, so the count does not include that message.
        venster.getoond.append({w, berichten.getoond.size()});
        if (w.bericht)
            berichten.MsgBox(w.bericht->tekst, w.bericht->knoppen, w.bericht->titel);
    }
    // The due-payment run, its outcome shown; the number of payments inserted.
    int run()
    {
        const RegelmatigUitkomst uit = VoegRegelmatigeBetalingenIn(o);
        // Holds for every run: no payments inserted means an empty change, and one or more means a
        // change to show.
        EXPECT_EQ(uit.aantal == 0, uit.wijziging.leeg());
        toon(uit.wijziging);
        return uit.aantal;
    }

    // What the grid shows, without the heading row. kaart() reads the same order from the
    // document's row map; the tests compare both, since a fault in either would put entries on the
    // wrong rows.
    QStringList rijen() const
    {
        QStringList r;
        for (int i = 1; i < grid.Rows(); ++i)
            r << grid.TextMatrix(i, 0);
        return r;
    }
    QStringList kaart() const
    {
        // Starts at 1 because map index 0 is the heading's place.
        QStringList r;
        for (int i = 1; i < doc.sorteer.rijNaarRekening.size(); ++i)
            r << doc.rekeningen.at(doc.sorteer.rijNaarRekening[i]).rekOmschrijving;
        return r;
    }
};

// The run showed its new rows once, the row rij brought into view and the
// pane following the selection, just before its closing message.
void verwachtNieuweRijen(const Opstelling &s, int rij)
{
    // A failed ASSERT ends only this helper; the calling test goes on.
    ASSERT_EQ(s.venster.getoond.size(), 1);
    const auto &[w, berichtenVoor] = s.venster.getoond[0];
    EXPECT_EQ(w.rijInBeeld, rij);
    EXPECT_TRUE(w.rijenToegevoegd);
    EXPECT_FALSE(w.rijen); // no rebuild of the whole grid
    EXPECT_TRUE(w.bericht.has_value());
    ASSERT_FALSE(s.berichten.getoond.empty());
    // The count stored with the change must be one less than the final number, so exactly one
    // message followed it. An earlier error message does not disturb this.
    EXPECT_EQ(berichtenVoor, s.berichten.getoond.size() - 1);
}

} // namespace

TEST(VolgendeDatum, StepsByDaysWeeksMonthsAndYears)
{
    // Units are 0 days, 1 weeks, 2 months and 3 years; nr is how many of them make one step.
    struct Geval {
        JMD van;
        int soort, nr;
        JMD naar;
    };
    // Month and year steps keep the day number if the new month has it and otherwise take that
    // month's last day. The step knows only the date it is given: 31 August goes to 30 September,
    // and from there to 30 October, not back to the 31st. Day and week steps are plain day counts
    // and run through month ends.
    const Geval gevallen[] = {
        {{2007, 1, 31}, 2, 1, {2007, 2, 28}},   // past the month's end: its last day
        {{2008, 1, 31}, 2, 1, {2008, 2, 29}},   // leap year
        {{2008, 2, 29}, 2, 1, {2008, 3, 29}},
        {{2008, 8, 31}, 2, 1, {2008, 9, 30}},   // September is not skipped
        {{2008, 9, 30}, 2, 1, {2008, 10, 30}},
        {{2008, 3, 31}, 2, 2, {2008, 5, 31}},
        {{2007, 3, 3}, 2, 1, {2007, 4, 3}},
        {{2007, 12, 30}, 0, 5, {2008, 1, 4}},
        {{2008, 1, 10}, 1, 8, {2008, 3, 6}},    // 10 + 56 = 66, minus 31, minus 29
        {{2007, 11, 15}, 2, 3, {2008, 2, 15}},
        {{2007, 12, 31}, 2, 12, {2008, 12, 31}},
        {{2008, 2, 29}, 3, 1, {2009, 2, 28}},
        {{2007, 1, 31}, 0, 30, {2007, 3, 2}},   // days carry past the month's end
        {{2007, 1, 31}, 1, 4, {2007, 2, 28}},
        {{2000, 2, 29}, 3, 4, {2004, 2, 29}},
        {{1900, 1, 31}, 2, 1, {1900, 2, 28}},   // 1900 is no leap year
        {{2007, 12, 15}, 2, 1, {2008, 1, 15}},
        {{2007, 5, 31}, 2, 99, {2015, 8, 31}},  // 5 + 99 = 104 months: 8 years on, month 8
        {{2007, 1, 1}, 0, 99, {2007, 4, 10}},
        {{2007, 12, 28}, 1, 99, {2009, 11, 20}}, // 693 days carried over 23 months
        {{9998, 12, 31}, 3, 1, {9999, 12, 31}},
    };
    for (const Geval &g : gevallen) {
        // The day comes before the month and year here, the reverse of the order in the table.
        const auto naar = VolgendeDatum(g.soort, g.nr, g.van.dag, g.van.maand, g.van.jaar);
        // Stops at the first case without a result, as the next line dereferences it.
        ASSERT_TRUE(naar.has_value()) << g.van.jaar << '-' << g.van.maand << '-' << g.van.dag;
        EXPECT_EQ(*naar, g.naar) << g.van.jaar << '-' << g.van.maand << '-' << g.van.dag << " unit " << g.soort;
    }
}

// Failure is an empty result, never the old date or a clamped one, so a caller cannot mistake it
// for a step.
TEST(VolgendeDatum, FailsWhenTheDateCannotMoveOn)
{
    EXPECT_FALSE(VolgendeDatum(0, 1, 31, 12, 9999));  // beyond 9999
    EXPECT_FALSE(VolgendeDatum(2, 1, 15, 12, 9999));
    // 9950 + 99 is 10049, past the last year 9999.
    EXPECT_FALSE(VolgendeDatum(3, 99, 1, 1, 9950));
    EXPECT_FALSE(VolgendeDatum(4, 1, 1, 1, 2008));    // no such unit: no step
    EXPECT_FALSE(VolgendeDatum(2, 0, 1, 1, 2008));    // count 0: no step
    // 5000 weeks are 35000 days, more than the 32767 a signed 16-bit number holds.
    EXPECT_FALSE(VolgendeDatum(1, 5000, 1, 1, 2008)); // 16-bit overflow
}

TEST(VolgendeBetaling, StoresTheNextDateWithoutTimeOfDay)
{
    Opstelling s;
    // A date is a day number with the time as its fraction, so + 0.5 is noon. The step works from
    // day, month and year and stores a bare date.
    s.doc.regelmatig = {sjabloon("rent", dag(2008, 1, 31) + 0.5, 2, 1)};
    ASSERT_TRUE(VolgendeBetaling(s.doc, s.berichten, s.taal, 0, 31, 1, 2008));
    EXPECT_EQ(s.doc.regelmatig[0].regDatum, dag(2008, 2, 29));
    // Success is silent; only a failure brings up a message.
    EXPECT_TRUE(s.berichten.getoond.empty());
}

TEST(VolgendeBetaling, ReportsAFailureAndKeepsTheDate)
{
    Opstelling s;
    // Two weeks on from 20 December 9999 would be 3 January 10000.
    const Datum oud = dag(9999, 12, 20);
    s.doc.regelmatig = {sjabloon("rent", oud, 1, 2)};
    EXPECT_FALSE(VolgendeBetaling(s.doc, s.berichten, s.taal, 0, 20, 12, 9999));
    // The old date stays, so the payment remains due and is not lost.
    EXPECT_EQ(s.doc.regelmatig[0].regDatum, oud);
    ASSERT_EQ(s.berichten.getoond.size(), 1u);
    EXPECT_EQ(s.berichten.getoond[0].prompt, "The next date cannot be computed.");
    EXPECT_EQ(s.berichten.getoond[0].stijl, vbOKOnly + vbCritical);
    // The template's name in the title tells the user which one to correct.
    EXPECT_EQ(s.berichten.getoond[0].titel, "Error (rent)");
}

TEST(RegelmatigStore, AddAndDelete)
{
    Opstelling s;
    const QDateTime nu(QDate(2008, 5, 20), QTime(14, 30));
    RegelmatigToevoegen(s.doc, s.taal, nu);
    ASSERT_EQ(s.doc.aantalRegelmatig(), 1);
    // Refers into the table, so it may not be used after the assignment below replaces the
    // contents.
    const RegelmatigeBetaling &t = s.doc.regelmatig[0];
    EXPECT_EQ(t.regNaam, "New payment");
    // The time of day, 14:30, is kept in a new template.
    EXPECT_EQ(t.regDatum, uitQDateTime(nu));
    // The defaults are once a month, category 0 and no amount.
    EXPECT_EQ(t.regIntervalSoort, 2);
    EXPECT_EQ(t.regIntervalNr, 1);
    EXPECT_EQ(t.regCategorie, 0);
    EXPECT_EQ(t.regBedrag, 0);

    s.doc.regelmatig = {sjabloon("a", 0, 2, 1), sjabloon("b", 0, 2, 1), sjabloon("c", 0, 2, 1)};
    // The templates behind the deleted one move up, so c goes from 2 to 1.
    RegelmatigVerwijderen(s.doc, 1);
    ASSERT_EQ(s.doc.aantalRegelmatig(), 2);
    EXPECT_EQ(s.doc.regelmatig[0].regNaam, "a");
    EXPECT_EQ(s.doc.regelmatig[1].regNaam, "c");
    // Indexes outside the table, here -1 and one past the end, are ignored. The dialog's row is -1
    // when nothing is selected.
    RegelmatigVerwijderen(s.doc, -1);
    RegelmatigVerwijderen(s.doc, 2);
    EXPECT_EQ(s.doc.aantalRegelmatig(), 2);
    RegelmatigVerwijderen(s.doc, 1);
    RegelmatigVerwijderen(s.doc, 0);
    EXPECT_EQ(s.doc.aantalRegelmatig(), 0);
    // A table emptied by deleting takes new templates like a fresh one.
    RegelmatigToevoegen(s.doc, s.taal, nu);
    EXPECT_EQ(s.doc.aantalRegelmatig(), 1);
}

TEST(DuePaymentRun, EmptyTableDoesNothing)
{
    Opstelling s(2);
    EXPECT_EQ(s.run(), 0);
    EXPECT_TRUE(s.berichten.getoond.empty());
    EXPECT_TRUE(s.venster.getoond.isEmpty());
    EXPECT_EQ(s.doc.aantalRekeningen(), 2);
    // A run without payments must not mark the list, or the user would be asked to save a list
    // nothing happened to.
    EXPECT_FALSE(s.doc.eigenschappen.lijstGewijzigd);
}

TEST(DuePaymentRun, ThreeMissedPeriodsGiveThreeEntriesAndOneMessage)
{
    Opstelling s(1);
    // Due on 15 March, April and May by the clock's 20 May; 15 June is still to come and becomes
    // the stored date.
    s.doc.regelmatig = {sjabloon("rent", dag(2008, 3, 15), 2, 1, 500 * bedragEenheid)};
    EXPECT_EQ(s.run(), 3);

    ASSERT_EQ(s.doc.aantalRekeningen(), 4);
    EXPECT_EQ(s.doc.rekeningen[1].rekDatum, dag(2008, 3, 15));
    EXPECT_EQ(s.doc.rekeningen[2].rekDatum, dag(2008, 4, 15));
    EXPECT_EQ(s.doc.rekeningen[3].rekDatum, dag(2008, 5, 15));
    EXPECT_EQ(s.doc.regelmatig[0].regDatum, dag(2008, 6, 15));
    // Category 1 counts in 2, all spending, and 3, the spending shown: three times 500 in both.
    EXPECT_EQ(s.totalen.totalen[2], 1500 * bedragEenheid);
    EXPECT_EQ(s.totalen.totalen[3], 1500 * bedragEenheid);
    EXPECT_TRUE(s.doc.eigenschappen.lijstGewijzigd);
    // Row 4 is the last: the heading, one old entry and three new ones.
    verwachtNieuweRijen(s, 4);

    ASSERT_EQ(s.berichten.getoond.size(), 1u);
    EXPECT_EQ(s.berichten.getoond[0].prompt, "These payments were inserted:\r\n"
                                             "\r\nrent (15/03/2008)"
                                             "\r\nrent (15/04/2008)"
                                             "\r\nrent (15/05/2008)");
    EXPECT_EQ(s.berichten.getoond[0].stijl, vbOKOnly + vbInformation);
    EXPECT_EQ(s.berichten.getoond[0].titel, "Recurring payments");

    // Every missed payment exactly once: a second run on the same day adds nothing.
    s.berichten.getoond.clear();
    // The advanced date is what prevents double payments: with 15 June stored, nothing is due on
    // 20 May.
    EXPECT_EQ(s.run(), 0);
    EXPECT_EQ(s.doc.aantalRekeningen(), 4);
    EXPECT_TRUE(s.berichten.getoond.empty());
}

TEST(DuePaymentRun, OnePaymentInTheRunGivesTheSingularHeading)
{
    Opstelling s;
    // 0.75 is 18:00, later than the clock's 09:00, yet the payment is due: only the days are
    // compared. A template dated one day on stays out.
    s.doc.regelmatig = {sjabloon("today", dag(2008, 5, 20) + 0.75, 0, 7),
                        sjabloon("tomorrow", dag(2008, 5, 21), 0, 1)};
    EXPECT_EQ(s.run(), 1);
    ASSERT_EQ(s.doc.aantalRekeningen(), 1);
    EXPECT_EQ(s.doc.rekeningen[0].rekOmschrijving, "today");
    EXPECT_EQ(s.doc.regelmatig[0].regDatum, dag(2008, 5, 27));
    EXPECT_EQ(s.doc.regelmatig[1].regDatum, dag(2008, 5, 21));
    ASSERT_EQ(s.berichten.getoond.size(), 1u);
    EXPECT_EQ(s.berichten.getoond[0].prompt, "This payment was inserted:\r\n\r\ntoday (20/05/2008)");
}

TEST(DuePaymentRun, ANewTemplateIsDueByItsDayAndOnlyItsFirstEntryKeepsTheTime)
{
    Opstelling s;
    // 1 July falls before the fifth date, 30 July, so four payments are due.
    s.nu = QDateTime(QDate(2008, 7, 1), QTime(8, 0));
    const QDateTime gemaakt(QDate(2008, 3, 31), QTime(17, 45));
    RegelmatigToevoegen(s.doc, s.taal, gemaakt);
    EXPECT_EQ(s.run(), 4);
    ASSERT_EQ(s.doc.aantalRekeningen(), 4);
    // The first entry copies the date as stored, 17:45 included. Later ones use stepped dates,
    // which have no time.
    EXPECT_EQ(s.doc.rekeningen[0].rekDatum, uitQDateTime(gemaakt));
    // 31 March + 1 month is 30 April: every month gets its payment, and the
    // template goes on from the date it holds.
    EXPECT_EQ(s.doc.rekeningen[1].rekDatum, dag(2008, 4, 30));
    EXPECT_EQ(s.doc.rekeningen[2].rekDatum, dag(2008, 5, 30));
    EXPECT_EQ(s.doc.rekeningen[3].rekDatum, dag(2008, 6, 30));
    EXPECT_EQ(s.doc.regelmatig[0].regDatum, dag(2008, 7, 30));
    EXPECT_EQ(s.doc.rekeningen.categorie(0), 0);
}

TEST(DuePaymentRun, AscendingOrderAppendsRowsAndSelectsTheLast)
{
    Opstelling s(3, true);
    // a falls on 10 and 17 May, its next date being 24 May; b falls on 20 May. Templates are
    // worked off one after another in table order.
    s.doc.regelmatig = {sjabloon("a", dag(2008, 5, 10), 0, 7), sjabloon("b", dag(2008, 5, 20), 2, 1)};
    EXPECT_EQ(s.run(), 3);
    const QStringList verwacht{"old0", "old1", "old2", "a", "a", "b"};
    EXPECT_EQ(s.rijen(), verwacht);
    EXPECT_EQ(s.kaart(), verwacht);
    // The heading, three old and three new rows make 6 the last, and the selection covers it from
    // column 0 to 4.
    EXPECT_EQ(s.grid.Row(), 6);
    EXPECT_EQ(s.grid.RowSel(), 6);
    EXPECT_EQ(s.grid.Col(), 0);
    EXPECT_EQ(s.grid.ColSel(), 4);
    verwachtNieuweRijen(s, 6);
    EXPECT_EQ(s.doc.sorteer.sortAantal, 0);
}

TEST(DuePaymentRun, DescendingOrderPutsEachNewEntryInRowOne)
{
    // Without old rows, the first insertion goes into a grid that has only its heading.
    for (int bestaand : {0, 3}) {
        Opstelling s(bestaand, false);
        s.doc.regelmatig = {sjabloon("a", dag(2008, 5, 10), 0, 7), sjabloon("b", dag(2008, 5, 20), 2, 1)};
        EXPECT_EQ(s.run(), 3);
        // Each entry goes in at row 1 and pushes the earlier ones down, so the last inserted, b,
        // ends on top.
        QStringList verwacht{"b", "a", "a"};
        for (int i = 0; i < bestaand; ++i)
            verwacht << QStringLiteral("old%1").arg(i);
        EXPECT_EQ(s.rijen(), verwacht) << bestaand;
        EXPECT_EQ(s.kaart(), verwacht) << bestaand;
        EXPECT_EQ(s.grid.Row(), 1);
        EXPECT_EQ(s.grid.RowSel(), 1);
        EXPECT_EQ(s.grid.ColSel(), 4);
        // In this order row 0 is asked into view, not the selected row 1.
        verwachtNieuweRijen(s, 0);
    }
}

TEST(DuePaymentRun, TheRunPlacesRowsAsOneInsertionAtATimeWould)
{
    for (bool oplopend : {true, false}) {
        // Two equal setups: one does the whole run at once, the other repeats its entries one by
        // one. Rows, map, selection and totals must agree, or placing rows in bulk has changed the
        // outcome.
        Opstelling run(4, oplopend), losse(4, oplopend);
        const QVector<RegelmatigeBetaling> sjablonen{sjabloon("a", dag(2008, 4, 1), 1, 2),
                                                      sjabloon("b", dag(2008, 5, 2), 0, 3)};
        run.doc.regelmatig = losse.doc.regelmatig = sjablonen;
        run.run();
        // Entries 0 to 3 were there before, so 4 is the first the run added. Description and date
        // are enough to repeat it.
        for (qint32 e = 4; e < run.doc.aantalRekeningen(); ++e) {
            const RekeningVelden &r = run.doc.rekeningen[e];
            losse.toon(VoegRegelmatigeInLijst(losse.o, r.rekOmschrijving == "a" ? 0 : 1, r.rekDatum));
        }
        EXPECT_EQ(run.rijen(), losse.rijen()) << oplopend;
        EXPECT_EQ(run.kaart(), losse.kaart()) << oplopend;
        EXPECT_EQ(run.grid.RowSel(), losse.grid.RowSel()) << oplopend;
        EXPECT_EQ(run.totalen.totalen, losse.totalen.totalen);
        // Inserting a single payment leaves the changed mark alone; setting it is the work of the
        // run.
        EXPECT_FALSE(losse.doc.eigenschappen.lijstGewijzigd);
    }
}

TEST(DuePaymentRun, ExtraColumnsCountOnlyWhileTheyExist)
{
    Opstelling s;
    s.doc.kolommen.kolomBestaat[kExtraBedrag2] = true;
    s.doc.kolommen.kolomBestaat[kExtraLijst1] = true;
    RegelmatigeBetaling t = sjabloon("x", dag(2008, 5, 20), 2, 1, 7 * bedragEenheid, 0);
    // Every slot of the template is filled, so a value ending up in a column that does not exist
    // would show.
    t.regExtraBedrag = {1 * bedragEenheid, 2 * bedragEenheid, 3 * bedragEenheid};
    t.regExtraLijst = {"l1", "l2", "l3"};
    t.regExtraTekst = {"t1", "t2", "t3"};
    s.doc.regelmatig = {t};
    s.run();

    ASSERT_EQ(s.doc.aantalRekeningen(), 1);
    // Only slot 2 exists among the amounts. The others equal an untouched column; no zero is
    // stored in them.
    EXPECT_EQ(s.doc.rekExtraBedrag, (std::array<BedragKolom, 3>{{{}, {2 * bedragEenheid}, {}}}));
    EXPECT_EQ(s.doc.rekExtraLijst, (std::array<TekstKolom, 3>{{{"l1"}, {}, {}}}));
    EXPECT_EQ(s.doc.rekExtraTekst, (std::array<TekstKolom, 3>{}));
    std::array<Bedrag, 20> verwacht{};
    verwacht[0] = verwacht[1] = 7 * bedragEenheid; // income incl. VAT, all and shown
    verwacht[12] = verwacht[14] = 2 * bedragEenheid; // extra amount 2: all income, shown income
    EXPECT_EQ(s.totalen.totalen, verwacht);
}

TEST(DuePaymentRun, AmountExcludingVatIsCopiedButTotalledOnlyInBusinessLists)
{
    for (bool zakelijk : {false, true}) {
        Opstelling s;
        s.doc.eigenschappen.zakelijk = zakelijk;
        // One income and one spending entry, with 6 and 15 as their amounts excluding VAT.
        s.doc.regelmatig = {sjabloon("in", dag(2008, 5, 20), 2, 1, 12 * bedragEenheid, 0),
                            sjabloon("out", dag(2008, 5, 20), 2, 1, 30 * bedragEenheid, 1)};
        s.run();
        ASSERT_EQ(s.doc.aantalRekeningen(), 2);
        // Copied into the entry in both kinds of list, so the amount is kept even where no total
        // counts it.
        EXPECT_EQ(s.doc.rekeningen[0].rekBedragExcl, 6 * bedragEenheid);
        EXPECT_EQ(s.doc.rekeningen[1].rekBedragExcl, 15 * bedragEenheid);
        std::array<Bedrag, 20> verwacht{};
        verwacht[0] = verwacht[1] = 12 * bedragEenheid;
        verwacht[2] = verwacht[3] = 30 * bedragEenheid;
        // 4 and 6 hold income excluding VAT, 5 and 7 spending, each for all entries and for those
        // shown. In a private list they stay zero.
        if (zakelijk) {
            verwacht[4] = verwacht[6] = 6 * bedragEenheid;
            verwacht[5] = verwacht[7] = 15 * bedragEenheid;
        }
        EXPECT_EQ(s.totalen.totalen, verwacht) << zakelijk;
    }
}

TEST(DuePaymentRun, TemplatesThatCannotMoveOnStayOutOfTheRun)
{
    Opstelling s;
    // Kept out in turn: an unknown unit, a count of 0, a count above 99, a date that is not a
    // number, and a day number far beyond year 9999. They are passed over, so good still gets its
    // payment.
    s.doc.regelmatig = {sjabloon("unit", dag(2008, 5, 1), 4, 1),
                        sjabloon("zero", dag(2008, 5, 1), 0, 0),
                        sjabloon("hundred", dag(2008, 5, 1), 0, 100),
                        sjabloon("nan", std::numeric_limits<double>::quiet_NaN(), 0, 1),
                        sjabloon("far", 1e9, 0, 1),
                        sjabloon("good", dag(2008, 5, 20), 3, 1)};
    EXPECT_EQ(s.run(), 1);
    ASSERT_EQ(s.doc.aantalRekeningen(), 1);
    EXPECT_EQ(s.doc.rekeningen[0].rekOmschrijving, "good");
    EXPECT_EQ(s.doc.regelmatig[0].regDatum, dag(2008, 5, 1));
    EXPECT_EQ(s.doc.regelmatig[2].regDatum, dag(2008, 5, 1));
    // Templates passed over cause no error message; the only one shown is the summary.
    ASSERT_EQ(s.berichten.getoond.size(), 1u);
    EXPECT_EQ(s.berichten.getoond[0].titel, "Recurring payments");
}

TEST(DuePaymentRun, AStepThatFailsInsertsNothingForItAndEndsTheRun)
{
    Opstelling s;
    // Close to the last date there is, so that a step can fail in the middle of a run.
    s.nu = QDateTime(QDate(9999, 12, 31), QTime(12, 0));
    s.doc.regelmatig = {sjabloon("first", dag(9999, 12, 1), 1, 2),
                        sjabloon("stuck", dag(9999, 12, 30), 1, 1),
                        sjabloon("later", dag(9999, 12, 31), 0, 1)};
    EXPECT_EQ(s.run(), 2);
    // "first": 1 and 15 December; 29 December has no next date, so it gets no
    // entry and stays due, and "stuck" and "later" are not looked at.
    QStringList datums;
    for (const RekeningVelden &r : s.doc.rekeningen)
        datums << FormatDatum(r.rekDatum, s.opmaak);
    EXPECT_EQ(datums, QStringList({"01/12/9999", "15/12/9999"}));
    // Moved on by the two payments that succeeded and then left at the date that had no next one.
    EXPECT_EQ(s.doc.regelmatig[0].regDatum, dag(9999, 12, 29));
    EXPECT_EQ(s.doc.regelmatig[1].regDatum, dag(9999, 12, 30));
    EXPECT_EQ(s.doc.regelmatig[2].regDatum, dag(9999, 12, 31));
    ASSERT_EQ(s.berichten.getoond.size(), 2u);
    // The error comes up during the run; the summary of what was inserted before it follows at the
    // end.
    EXPECT_EQ(s.berichten.getoond[0].titel, "Error (first)");
    EXPECT_EQ(s.berichten.getoond[0].stijl, vbOKOnly + vbCritical);
    EXPECT_EQ(s.berichten.getoond[1].prompt, "These payments were inserted:\r\n"
                                             "\r\nfirst (01/12/9999)\r\nfirst (15/12/9999)");
    verwachtNieuweRijen(s, 2);
    EXPECT_TRUE(s.doc.eigenschappen.lijstGewijzigd);
}

TEST(DuePaymentRun, SavingKeepsTheAdvancedDates)
{
    Opstelling s;
    bool standaardZakelijk = false;
    QString standaardValuta = "EUR";
    nieuweLijst(s.doc, 0, "test", "EUR", {}, 0, 0, standaardZakelijk, standaardValuta, s.taal);
    // Leaves only the run's own entries to be counted after reading back.
    s.doc.rekeningen.clear();
    // rent is due three times, as in the runs above, and bus once, on 19 May, after which it moves
    // to 26 May.
    s.doc.regelmatig = {sjabloon("rent", dag(2008, 3, 15), 2, 1), sjabloon("bus", dag(2008, 5, 19), 1, 1)};
    EXPECT_EQ(s.run(), 4);

    // Written to bytes and read back into an empty document, so the dates checked are those the
    // file format carries.
    const QByteArray bytes = LijstNaarBytes(s.doc, s.taal, dag(2008, 5, 20), 0);
    const GelezenLijst gelezen = LeesLijstBytes(bytes, LijstDocument{}, s.taal, false, u'.');
    ASSERT_EQ(gelezen.soort, GelezenLijst::Soort::Lijst);
    ASSERT_EQ(gelezen.doc.aantalRegelmatig(), 2);
    EXPECT_EQ(gelezen.doc.regelmatig[0].regDatum, dag(2008, 6, 15));
    EXPECT_EQ(gelezen.doc.regelmatig[1].regDatum, dag(2008, 5, 26));
    EXPECT_EQ(gelezen.doc.aantalRekeningen(), 4);

    // Opened again the same day, the list has nothing more to insert.
    s.doc = gelezen.doc;
    s.berichten.getoond.clear();
    // The dates came back advanced, so reopening does not repeat payments already in the list.
    EXPECT_EQ(s.run(), 0);
    EXPECT_TRUE(s.berichten.getoond.empty());
}

TEST(DuePaymentCount, CountsPerTemplateUpToTheLimitWithoutChangingAnything)
{
    Opstelling s;
    // rent has 3 due, while ancient would have hundreds of thousands. exact starts 9 days before
    // the 20th, which with both ends counted makes 10.
    s.doc.regelmatig = {sjabloon("rent", dag(2008, 3, 15), 2, 1),
                        sjabloon("tomorrow", dag(2008, 5, 21), 0, 1),
                        sjabloon("broken", dag(2008, 5, 1), 0, 0),
                        sjabloon("ancient", dag(100, 1, 1), 0, 1),
                        sjabloon("exact", dag(2008, 5, 20) - 9, 0, 1)};
    const QVector<VerwachteBetalingen> v = TelVerwachteBetalingen(s.doc, QDate(2008, 5, 20), 10);
    // Templates with nothing due, and those that cannot step, get no item. That is why k, the
    // place in doc.regelmatig, runs 0, 3, 4 here.
    ASSERT_EQ(v.size(), 3);
    EXPECT_EQ(v[0].k, 0);
    EXPECT_EQ(v[0].aantal, 3);
    EXPECT_FALSE(v[0].meer);
    EXPECT_EQ(v[1].k, 3); // counted only up to the limit + 1
    EXPECT_EQ(v[1].aantal, 11);
    EXPECT_TRUE(v[1].meer);
    EXPECT_EQ(v[2].k, 4); // 10 days: exactly the limit
    EXPECT_EQ(v[2].aantal, 10);
    EXPECT_FALSE(v[2].meer);
    EXPECT_EQ(s.doc.regelmatig[3].regDatum, dag(100, 1, 1));
    EXPECT_EQ(s.doc.aantalRekeningen(), 0);

    // Counting ends where the run would end: at a next date that cannot be computed.
    s.doc.regelmatig = {sjabloon("first", dag(9999, 12, 1), 1, 2), sjabloon("later", dag(9999, 12, 31), 0, 1)};
    const QVector<VerwachteBetalingen> eind = TelVerwachteBetalingen(s.doc, QDate(9999, 12, 31), 10);
    // 1 and 15 December count, 29 December has no next date. later is due but left out, because
    // the run would not reach it either.
    ASSERT_EQ(eind.size(), 1);
    EXPECT_EQ(eind[0].aantal, 2);
}

TEST(DuePaymentRun, MoreThanTheLimitAsksFirstAndNoLeavesEverythingAsItWas)
{
    struct Geval {
        const char *wat;
        QVector<RegelmatigeBetaling> sjablonen;
        QString regels;
    };
    // A daily template dated n days back gives n + 1 payments, today included: 1000 back gives
    // 1001, and 599 and 400 back give 600 + 401. The limit thus applies to the sum. In the last
    // case counting stops past 1000, so the total is only known to be more than 2 + 1000.
    const Geval gevallen[] = {
        {"one template just over", {sjabloon("daily", dag(2008, 5, 20) - regelmatigVraagGrens, 0, 1)},
         "1001 entries into this list:\r\n\r\ndaily (24/08/2005): 1001\r\n"},
        {"two together", {sjabloon("a", dag(2008, 5, 20) - 599, 0, 1), sjabloon("b", dag(2008, 5, 20) - 400, 0, 1)},
         "1001 entries into this list:\r\n\r\na (29/09/2006): 600\r\nb (16/04/2007): 401\r\n"},
        {"dated in the year 100", {sjabloon("rent", dag(2008, 4, 20), 2, 1), sjabloon("flipped", dag(100, 1, 1), 0, 1)},
         "more than 1002 entries into this list:\r\n\r\nrent (20/04/2008): 2\r\nflipped (01/01/0100): more than 1000\r\n"},
    };
    for (const Geval &g : gevallen) {
        Opstelling s(2);
        s.doc.regelmatig = g.sjablonen;
        s.berichten.antwoorden = {vbNo};
        EXPECT_EQ(s.run(), 0) << g.wat;
        ASSERT_EQ(s.berichten.getoond.size(), 1u) << g.wat;
        const auto &vraag = s.berichten.getoond[0];
        EXPECT_TRUE(vraag.prompt.contains(g.regels)) << g.wat << ": " << vraag.prompt.toStdString();
        // The second button, No, is the default, so a hasty Enter inserts nothing.
        EXPECT_EQ(vraag.stijl, vbYesNo + vbQuestion + vbDefaultButton2) << g.wat;
        EXPECT_EQ(vraag.titel, "Recurring payments");
        // The question comes before any work: after No the dates, entries, rows, totals and
        // changed mark are as they were.
        for (int k = 0; k < g.sjablonen.size(); ++k)
            EXPECT_EQ(s.doc.regelmatig[k].regDatum, g.sjablonen[k].regDatum) << g.wat;
        EXPECT_EQ(s.doc.aantalRekeningen(), 2) << g.wat;
        EXPECT_EQ(s.rijen(), QStringList({"old0", "old1"})) << g.wat;
        EXPECT_EQ(s.totalen.totalen, (std::array<Bedrag, 20>{})) << g.wat;
        EXPECT_FALSE(s.doc.eigenschappen.lijstGewijzigd) << g.wat;
        EXPECT_TRUE(s.venster.getoond.isEmpty()) << g.wat;
    }
}

TEST(DuePaymentRun, UpToTheLimitRunsWithoutAskingAndYesRunsTheWholeRun)
{
    Opstelling stil;
    // One day less far back gives exactly the limit, which still runs unasked.
    stil.doc.regelmatig = {sjabloon("daily", dag(2008, 5, 20) - (regelmatigVraagGrens - 1), 0, 1)};
    EXPECT_EQ(stil.run(), regelmatigVraagGrens);
    ASSERT_EQ(stil.berichten.getoond.size(), 1u);
    EXPECT_EQ(stil.berichten.getoond[0].stijl, vbOKOnly + vbInformation);

    Opstelling ja;
    ja.doc.regelmatig = {sjabloon("daily", dag(2008, 5, 20) - regelmatigVraagGrens, 0, 1)};
    ja.berichten.antwoorden = {vbYes};
    // Yes inserts everything, not just the first 1000.
    EXPECT_EQ(ja.run(), regelmatigVraagGrens + 1);
    EXPECT_EQ(ja.doc.regelmatig[0].regDatum, dag(2008, 5, 21));
    ASSERT_EQ(ja.berichten.getoond.size(), 2u);
    // The question was message 0; the summary comes after it as usual.
    EXPECT_EQ(ja.berichten.getoond[1].stijl, vbOKOnly + vbInformation);
}

TEST(DuePaymentRun, TheSummaryNamesAScreenfulOfPaymentsAndCountsTheRest)
{
    // A list that just fits, one payment too many, and many too many.
    for (int extra : {0, 1, 40}) {
        Opstelling s;
        // Daily and ending today, so this start gives regelmatigBerichtRegels + extra payments.
        s.doc.regelmatig = {sjabloon("daily", dag(2008, 5, 20) - (regelmatigBerichtRegels - 1 + extra), 0, 1)};
        EXPECT_EQ(s.run(), regelmatigBerichtRegels + extra);
        ASSERT_EQ(s.berichten.getoond.size(), 1u);
        const QStringList regels = s.berichten.getoond[0].prompt.split(QStringLiteral("\r\n"));
        // Heading, empty line, the payments, and one line for the rest.
        ASSERT_EQ(regels.size(), 2 + regelmatigBerichtRegels + (extra > 0 ? 1 : 0)) << extra;
        EXPECT_EQ(regels[2], "daily (" + FormatDatum(dag(2008, 5, 20) - (regelmatigBerichtRegels - 1 + extra), s.opmaak) + ")");
        // The closing line appears only when something was left out; otherwise the last line is
        // today's payment.
        if (extra > 0)
            EXPECT_EQ(regels.last(), QStringLiteral("... and %1 more").arg(extra)) << extra;
        else
            EXPECT_EQ(regels.last(), "daily (20/05/2008)");
    }
}
