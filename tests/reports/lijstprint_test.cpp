// The main list printout on a recording target: a page of 595 by 800 points
// whose text is 0.5 x the font size a character wide.
#include "reports/lijstprint.h"

#include "entry/entryhulp.h"
#include "platform/printopname.h"
#include "reports/printtekst.h"
#include "support/gescripte_berichten.h"
#include "support/printreferentie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

// A shown list and its printout, printed on a recording target.
struct Printproef {
    Weergave w;
    GescripteBerichten berichten;
    QString map = QStringLiteral("/nowhere/");
    OpnameDoel doel{595, 800};
    LijstPrintout printout{w.doc, w.grid, w.taal, w.opmaak, map, berichten};

    explicit Printproef(bool zakelijk = false, int n = 0) : w(zakelijk) { w.vul(n); }

    void print(bool groen = false, qint16 regel = 13, bool toon = true)
    {
        if (toon)
            w.w->ToonLijst(true);
        printout.PrintLijst(doel, "Title", "Sub", groen, true, false, 12, 10, regel);
    }
    // The printed calls of one kind on page p.
    std::vector<PrintOpname> op(int p, const QString &wat = "Print") const
    {
        std::vector<PrintOpname> uit;
        for (const PrintOpname &o : doel.opnamen) {
            if (o.pagina == p && o.wat == wat)
                uit.push_back(o);
        }
        return uit;
    }
    // The y of every text of page p that starts at x = 10 (the first column).
    std::vector<double> rijTops(int p) const
    {
        std::vector<double> uit;
        for (const PrintOpname &o : op(p)) {
            if (o.x == 10 && o.y >= 0 && o.y < 800 && o.y != 120)
                uit.push_back(o.y);
        }
        return uit;
    }
    // Label and amount of the totals lines of page p, as "label=amount@y".
    QStringList totalen(int p) const
    {
        QStringList uit;
        const auto ops = op(p);
        for (size_t i = 0; i + 1 < ops.size(); ++i) {
            if (ops[i].x == 25 && ops[i].letter.vet && !ops[i].letter.cursief && ops[i + 1].y == ops[i].y)
                uit << QStringLiteral("%1=%2@%3").arg(ops[i].tekst, ops[i + 1].tekst).arg(ops[i].y);
        }
        return uit;
    }
};

} // namespace

TEST(PrintTextFitting, CutAtTheEndOrAtTheStart)
{
    struct Geval {
        const char *tekst;
        qint16 breedte;
        const char *rechts, *links;
    };
    // 5 points a character.
    const Geval gevallen[] = {
        {"abcdef", 30, "abcdef", "abcdef"}, {"abcdef", 29, "ab...", "...ef"}, {"abcdef", 15, "...", "..."},
        {"abcdef", 14, "", ""},            {"", 0, "", ""},                 {"abcd", -5, "", ""},
    };
    OpnameDoel doel;
    doel.setScaleMode(vbPoints);
    doel.setFontSize(10);
    for (const Geval &g : gevallen) {
        EXPECT_EQ(PasTekstIn(g.tekst, g.breedte, doel), g.rechts) << g.tekst << ' ' << g.breedte;
        EXPECT_EQ(PasTekstInLinks(g.tekst, g.breedte, doel), g.links) << g.tekst << ' ' << g.breedte;
    }
    EXPECT_TRUE(TekstTeBreed("abc", 14, doel));
    EXPECT_FALSE(TekstTeBreed("abc", 15, doel));
}

TEST(MainListPrintout, AnEmptyListPrintsItsFrameAndZeroTotals)
{
    Printproef p;
    p.print();
    EXPECT_EQ(p.doel.oproepen().filter("Orientation").size(), 1);
    EXPECT_EQ(p.doel.oproepen().back(), "EndDoc");
    EXPECT_EQ(p.doel.oproepen().count("NewPage"), 0);
    const QStringList regels = p.doel.regels();
    EXPECT_TRUE(regels.contains("Print 21,21 Arial 28 B: Title"));
    EXPECT_TRUE(regels.contains("Print 20,69 Arial 12 B: Sub"));
    // The footer, centred: (595 - 3 x 5) / 2.
    EXPECT_TRUE(regels.contains("Print 290,785 Arial 10 I: L86"));
    const auto ops = p.op(0);
    const auto voet = std::find_if(ops.begin(), ops.end(), [](const PrintOpname &o) { return o.tekst == "L86"; });
    ASSERT_NE(voet, ops.end());
    EXPECT_EQ(voet->kleur, RGB(100, 100, 100));
    // The headings: the grid's heading row, bold, on a transparent background.
    int koppen = 0;
    for (const PrintOpname &o : ops) {
        if (o.y == 120) {
            ++koppen;
            EXPECT_TRUE(o.letter.vet);
            EXPECT_TRUE(o.transparant);
        }
    }
    EXPECT_EQ(koppen, p.w.grid.Cols());
    // The totals block two lines below where the rows would start.
    EXPECT_EQ(p.totalen(0), QStringList({"Inkomsten:=0.00@166", "Uitgaven:=0.00@179", "L101:=0.00@192"}));
}

TEST(MainListPrintout, RowsPerPageAndTheTotalsBlockNeverSplit)
{
    // Pitch 13 on 800 points: rows from 140 to 764 on the first page (49),
    // from 10 to 764 on later pages (59). The totals block (3 lines) fits
    // under 43 rows; under 44 it goes to a page of its own.
    struct Geval {
        int rijen;
        std::vector<int> perPagina;
        int totaalPagina;
        double totaalY;
    };
    const Geval gevallen[] = {
        {43, {43}, 0, 140 + 13 * 45},      {44, {44, 0}, 1, 10},
        {49, {49, 0}, 1, 10},              {50, {49, 1}, 1, 10 + 13 * 3},
        {108, {49, 59, 0}, 2, 10},         {109, {49, 59, 1}, 2, 49},
    };
    for (const Geval &g : gevallen) {
        Printproef p(false, g.rijen);
        p.print();
        SCOPED_TRACE(g.rijen);
        ASSERT_EQ(p.doel.oproepen().count("NewPage"), int(g.perPagina.size()) - 1);
        int rij = 0;
        for (size_t pag = 0; pag < g.perPagina.size(); ++pag) {
            const auto tops = p.rijTops(int(pag));
            ASSERT_EQ(int(tops.size()), g.perPagina[pag]) << "page " << pag;
            const double eerste = pag == 0 ? 140 : 10;
            for (size_t i = 0; i < tops.size(); ++i)
                EXPECT_EQ(tops[i], eerste + 13 * double(i));
            // Every page has its footer; only the first its title and headings.
            const QStringList t = p.doel.teksten(int(pag));
            EXPECT_TRUE(t.contains("L86"));
            EXPECT_EQ(t.contains("Title"), pag == 0);
            EXPECT_EQ(t.contains("Sub"), pag == 0);
            rij += int(tops.size());
        }
        EXPECT_EQ(rij, g.rijen);
        const QStringList tot = p.totalen(g.totaalPagina);
        ASSERT_EQ(tot.size(), 3);
        EXPECT_TRUE(tot[0].endsWith(QStringLiteral("@%1").arg(g.totaalY))) << tot[0].toStdString();
        // A standard list's page that the block starts has its footer bold at x = 25.
        for (const PrintOpname &o : p.op(g.totaalPagina)) {
            if (o.tekst != "L86")
                continue;
            const bool eigenPagina = g.totaalPagina > 0 && g.perPagina.back() == 0;
            EXPECT_EQ(o.x, eigenPagina ? 25 : 290);
            EXPECT_EQ(o.letter.vet, eigenPagina);
            EXPECT_TRUE(o.letter.cursief);
        }
    }
}

TEST(MainListPrintout, TheSmallLettersPitch)
{
    // Pitch 11: later pages start at 140 mod 11 = 8.
    Printproef p(false, 80);
    p.print(false, 11);
    const auto tops = p.rijTops(1);
    ASSERT_FALSE(tops.empty());
    EXPECT_EQ(tops.front(), 8);
    EXPECT_EQ(p.rijTops(0).front(), 140);
}

TEST(MainListPrintout, CellTextsAreCutToTheirColumns)
{
    Printproef p;
    p.w.doc.rekeningen.append(rek(dag(2024, 3, 1), 1, "sub", 1234567890123456LL, 0, QString(300, u'x')));
    p.w.w->ToonLijst(true);
    const KolomModel &k = p.w.doc.kolommen;
    const int omschrijving = gridKolom(k, kOmschrijving);
    const int bedrag = gridKolom(k, kBedrag);
    p.w.grid.setColWidth(bedrag, 300); // narrow: the least width of an amount
    p.print(false, 13, false);
    const QString volBedrag = p.w.grid.TextMatrix(1, bedrag);
    ASSERT_GT(volBedrag.size(), 15); // wider than the amount column's least width
    // The amount is never cut while the text columns have room to give: its
    // column takes what it needs from theirs.
    EXPECT_GE(k.printKolomBreedte[bedrag], volBedrag.size() * 5);
    bool links = false, rechts = false;
    for (const PrintOpname &o : p.op(0)) {
        if (o.y != 140)
            continue;
        if (o.x == k.printKolomX[omschrijving]) {
            links = true;
            EXPECT_TRUE(o.tekst.endsWith("...")) << o.tekst.toStdString();
            EXPECT_TRUE(o.tekst.startsWith("xxx"));
            EXPECT_LE(o.tekst.size() * 5, k.printKolomBreedte[omschrijving]);
            EXPECT_GT((o.tekst.size() + 1) * 5, k.printKolomBreedte[omschrijving]);
        }
        if (o.tekst == volBedrag) {
            rechts = true;
            // It ends at the column's right edge.
            EXPECT_EQ(o.x + o.tekst.size() * 5, k.printKolomX[bedrag] + k.printKolomBreedte[bedrag]);
        }
    }
    EXPECT_TRUE(links);
    EXPECT_TRUE(rechts);
}

TEST(MainListPrintout, AnAmountWiderThanThePageKeepsItsEnd)
{
    // No text column with room to give: the amount is cut at its start.
    Printproef p;
    p.w.doc.rekeningen.append(rek(dag(2024, 3, 1), 1, "sub", 1234567890123456LL, 0, "x"));
    p.w.w->ToonLijst(true);
    const KolomModel &k = p.w.doc.kolommen;
    const int bedrag = gridKolom(k, kBedrag);
    p.doel = OpnameDoel(200, 800);
    p.print(false, 13, false);
    const QString volBedrag = p.w.grid.TextMatrix(1, bedrag);
    bool rechts = false;
    for (const PrintOpname &o : p.op(0)) {
        if (o.y == 140 && o.tekst.startsWith("...") && o.x > k.printKolomX[bedrag] - 1) {
            rechts = true;
            EXPECT_TRUE(volBedrag.endsWith(o.tekst.mid(3)));
            EXPECT_EQ(o.x + o.tekst.size() * 5, k.printKolomX[bedrag] + k.printKolomBreedte[bedrag]);
        }
    }
    EXPECT_TRUE(rechts);
}

TEST(MainListPrintout, TotalsOfAStandardListWithAnOpeningBalance)
{
    Printproef p(false, 4); // income 1 + 3, expenses 2 + 4
    p.w.doc.eigenschappen.beginsaldo = 4000; // 0.40
    p.print();
    EXPECT_EQ(p.totalen(0), QStringList({"L100:=0.40@218", "Inkomsten:=4.00@231", "Uitgaven:=6.00@244",
                                         "L101:=- 1.60@257"}));
}

TEST(MainListPrintout, TotalsOfABusinessListFilteredOnExpenses)
{
    Printproef p(true, 4); // income i = 0, 2; expenses i = 1, 3 (incl i + 1, excl i)
    p.w.doc.zetKolomBestaat(kExtraBedrag1, true);
    p.w.doc.kolommen.kolomTitel[kExtraBedrag1] = "Km";
    for (int e = 0; e < 4; ++e)
        p.w.doc.extraBedragPlek(0, e) = (e + 1) * 10 * E;
    p.w.doc.filter.filterCategorie = 1;
    p.print();
    EXPECT_EQ(p.totalen(0),
              QStringList({"Uitgaven inclusief:=6.00@192", "Uitgaven exclusief:=4.00@205", "BTW L97 uitgaven:=2.00@218",
                           "Uitgaven Km:=60.00@244"}));

    // Unfiltered, with opening balances: every group and the balances.
    Printproef q(true, 4);
    q.w.doc.eigenschappen.beginsaldo = 10 * E;
    q.w.doc.eigenschappen.beginsaldoExcl = 5 * E;
    q.print();
    EXPECT_EQ(q.totalen(0),
              QStringList({"Inkomsten inclusief:=4.00@218", "Inkomsten exclusief:=2.00@231",
                           "BTW L97 inkomsten:=2.00@244", "Uitgaven inclusief:=6.00@270",
                           "Uitgaven exclusief:=4.00@283", "BTW L97 uitgaven:=2.00@296", "L100 inclusief:=10.00@322",
                           "L100 exclusief:=5.00@335", "L101 inclusief:=8.00@348", "L101 exclusief:=3.00@361"}));
}

TEST(MainListPrintout, GreenTitleWithTheBannerOrAnError)
{
    QTemporaryDir map;
    ASSERT_TRUE(QFile::copy(QStringLiteral(AB_SOURCE_DIR "/data/afdruk.gif"), map.filePath("afdruk.gif")));
    Printproef p;
    p.map = map.path() + '/';
    p.print(true);
    const QStringList r = p.doel.regels();
    ASSERT_GE(r.size(), 2);
    EXPECT_TRUE(r[1].startsWith("PaintPicture 0,0 -1x-1: ")) << r[1].toStdString();
    // Nine black copies around (21, 21), then the green one on top.
    int schaduw = 0;
    for (const PrintOpname &o : p.op(0)) {
        if (o.tekst != "Title")
            continue;
        EXPECT_TRUE(o.transparant);
        if (o.kleur == RGB(0, 0, 0)) {
            ++schaduw;
            EXPECT_NEAR(o.x, 21, 0.5);
            EXPECT_NEAR(o.y, 21, 0.5);
        } else {
            EXPECT_EQ(schaduw, 9);
            EXPECT_EQ(o.kleur, RGB(0, 128, 0));
            EXPECT_EQ(o.x, 21);
        }
    }
    EXPECT_EQ(schaduw, 9);
    EXPECT_TRUE(p.berichten.getoond.empty());

    // Without the picture: the error is shown and nothing is drawn.
    Printproef q;
    q.map = map.path() + "/missing/";
    q.print(true);
    ASSERT_EQ(q.berichten.getoond.size(), 1u);
    EXPECT_EQ(q.berichten.getoond[0].titel, "L102");
    EXPECT_EQ(q.berichten.getoond[0].stijl, vbCritical);
    EXPECT_TRUE(q.doel.teksten(0).isEmpty());
    EXPECT_FALSE(q.doel.oproepen().contains("EndDoc"));
}

TEST(MainListPrintout, PagesAsRecordedWithTheSharedPageHead)
{
    // Green title, portrait: two pages of rows and the totals block.
    BannerMap banner;
    Printproef p(false, 60);
    p.map = banner.pad;
    p.print(true);
    vergelijkMetReferentie("lijst-groen", beschrijfOpnamen(p.doel, p.map));
    EXPECT_TRUE(bevatReeks(beschrijfOpnamen(p.doel, p.map, 0), kopAlleen({"Title", "Sub", true}, p.map)));

    // A business list in landscape with small letters and a title too long
    // for the page: the totals block goes to a page of its own.
    Printproef q(true, 36);
    q.w.w->ToonLijst(true);
    q.printout.PrintLijst(q.doel, QString(120, u'T'), "Sub", false, false, false, 10, 8, 11);
    vergelijkMetReferentie("lijst-liggend", beschrijfOpnamen(q.doel, q.map));
    EXPECT_TRUE(bevatReeks(beschrijfOpnamen(q.doel, q.map, 0),
                           kopAlleen({QString(120, u'T'), "Sub", false, false, 10, 8}, q.map)));
}
