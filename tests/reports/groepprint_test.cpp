// The grouped printout on a recording target: a page of 595 by 800 points
// whose text is 0.5 x the font size a character wide.
#include "reports/groepprint.h"

#include "columns/kolomhulp.h"
#include "platform/geheugengrid.h"
#include "platform/printopname.h"
#include "support/gescripte_berichten.h"
#include "support/printreferentie.h"
#include "support/vastevergelijker.h"

#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

constexpr int perSubcategorie = 5;

// Groups by subcategory, shown in a grid of 9000 twips; the window's part
// (selecting a group fills the grid) played by the test.
struct Groepprint {
    Taaltabel taal = kolomTaal();
    LijstDocument doc;
    Opmaak opmaak;
    Gegroepeerd g;
    GeheugenGrid grid;
    QVector<int> kolommen{kDatum, kOmschrijving, kBedrag};
    int geselecteerd = 0;
    std::vector<bool> vinkjes;
    std::vector<int> gekozen; // the groups the printout selected, in order
    GescripteBerichten berichten;
    QString map = QStringLiteral("/nowhere/");
    OpnameDoel doel{595, 800};
    GroepPrintout printout;

    Groepprint()
        : doc(kolomLijst(false, taal)),
          g(doc, opmaak, [this](TaalTekst k) { return taal.L(k); },
            RapportLocale{QLocale(QLocale::English, QLocale::UnitedKingdom), Qt::Monday},
            std::make_unique<VasteVergelijker>(), std::make_unique<VasteVergelijker>()),
          printout(g, grid,
                   GroepPrintVenster{[this] { g.VulGrid(grid, geselecteerd, kolommen); },
                                     [this](int n) {
                                         gekozen.push_back(n);
                                         geselecteerd = n;
                                         g.VulGrid(grid, n, kolommen);
                                     },
                                     [this](int n) { return size_t(n) < vinkjes.size() && vinkjes[size_t(n)]; },
                                     {}, {}},
                   map, berichten)
    {
        grid.zetGrootte(9000, 3000);
        grid.setRijBron(g.rijBron());
        doc.rapport.gegroepeerd.chkGroepsnaam = 0;
    }
    void voeg(const QString &sub, int n, int cat = 0, Bedrag b = 1 * E)
    {
        for (int i = 0; i < n; ++i)
            doc.voegRekeningToe(rek(dag(2024, 1, 1) + i, cat, sub, b, 0, QStringLiteral("%1%2").arg(sub).arg(i)));
    }
    void bouw(int categorie = 2)
    {
        GegroepeerdVraag v;
        v.per = perSubcategorie;
        v.categorie = categorie;
        v.periode = std::pair{datumMin, datumMax};
        doc.rapport.gegroepeerd.categorie = qint16(categorie);
        g.MaakGroepen(v);
        vinkjes.assign(size_t(g.aantalGroepen()), true);
    }
    void print(const QString &titel = "Report L336", const QString &sub = "for L336", bool groen = false)
    {
        printout.PrintLijst(doel, titel, sub, groen, true, false, 12, 10, 13);
    }
    std::vector<PrintOpname> op(int p) const
    {
        std::vector<PrintOpname> uit;
        for (const PrintOpname &o : doel.opnamen)
            if (o.pagina == p && o.wat == "Print")
                uit.push_back(o);
        return uit;
    }
    // The texts printed at height y of page p, left to right.
    QStringList opRegel(int p, double y) const
    {
        QStringList uit;
        for (const PrintOpname &o : op(p))
            if (o.y == y)
                uit << o.tekst;
        return uit;
    }
};

} // namespace

TEST(GroupedPrintout, OneGroupPerPageWithItsNameInTheTitle)
{
    Groepprint p;
    p.voeg("a", 2);
    p.voeg("b", 3);
    p.voeg("c", 1);
    p.bouw();
    p.vinkjes = {false, true, true};
    p.doc.rapport.groepPerPagina = true;
    p.print();

    EXPECT_EQ(p.doel.oproepen().count("NewPage"), 1);
    EXPECT_EQ(p.doel.oproepen().back(), "EndDoc");
    EXPECT_EQ(p.gekozen, (std::vector<int>{1, 2}));
    for (int pag = 0; pag < 2; ++pag) {
        const QString naam = pag == 0 ? "b" : "c";
        const QStringList t = p.doel.teksten(pag);
        EXPECT_TRUE(t.contains("Report " + naam)) << pag;
        EXPECT_TRUE(t.contains("for " + naam)) << pag;
        EXPECT_TRUE(t.contains("L86")) << pag;
        EXPECT_FALSE(t.contains("a0"));
        // The heading row three lines above 140, the chosen columns' headings.
        EXPECT_EQ(p.opRegel(pag, 140 - 3 * 13),
                  (QStringList{p.doc.kolommen.kolomTitel[kDatum], p.doc.kolommen.kolomTitel[kOmschrijving],
                               getKolomKop(p.doc, kBedrag)}));
        EXPECT_TRUE(p.opRegel(pag, 140).contains(naam + "0"));
    }
    EXPECT_TRUE(p.opRegel(0, 140 + 2 * 13).contains("b2"));

    // The group's total in the name when the window shows it there.
    p.doel = OpnameDoel{595, 800};
    p.doc.rapport.gegroepeerd.chkGroepsnaam = 1;
    p.print("L336", "");
    EXPECT_TRUE(p.doel.teksten(0).contains("b (" + FormatBedrag(3 * E, false, p.opmaak) + ")"));
}

TEST(GroupedPrintout, GroupsFollowOneAnotherWithNameLines)
{
    Groepprint p;
    p.voeg("a", 2);
    p.voeg("b", 1);
    p.bouw();
    p.doc.rapport.groepPerPagina = false;
    p.print();
    EXPECT_EQ(p.doel.oproepen().count("NewPage"), 0);
    const QStringList t = p.doel.teksten(0);
    // The placeholder itself: titles are not per group here.
    EXPECT_TRUE(t.contains("Report L336"));
    EXPECT_TRUE(t.contains("for L336"));
    // Group a: its name at 101, headings two lines lower, rows three lines below those.
    const auto ops = p.op(0);
    auto eerste = [&](const QString &tekst) {
        for (const PrintOpname &o : ops)
            if (o.tekst == tekst)
                return o;
        ADD_FAILURE() << tekst.toStdString();
        return PrintOpname{};
    };
    const PrintOpname naamA = eerste("a");
    EXPECT_EQ(naamA.y, 101);
    EXPECT_EQ(naamA.x, 10);
    EXPECT_EQ(naamA.letter.grootte, 15);
    EXPECT_TRUE(naamA.letter.vet);
    EXPECT_TRUE(naamA.transparant);
    const PrintOpname kop = eerste(p.doc.kolommen.kolomTitel[kOmschrijving]);
    EXPECT_EQ(kop.y, 127);
    EXPECT_TRUE(kop.transparant);
    EXPECT_TRUE(kop.letter.vet);
    const PrintOpname rij = eerste("a0");
    EXPECT_EQ(rij.y, 166);
    EXPECT_FALSE(rij.transparant);
    EXPECT_FALSE(rij.letter.vet);
    EXPECT_EQ(eerste("a1").y, 179);
    // The next group three lines further: 179 + 3 x 13 for its name.
    EXPECT_EQ(eerste("b").y, 179 + 39);
    EXPECT_EQ(eerste("b0").y, 179 + 39 + 65);
}

TEST(GroupedPrintout, AGroupLongerThanAPageGoesOnWithoutHeadings)
{
    Groepprint p;
    p.voeg("a", 60);
    p.bouw();
    p.doc.rapport.groepPerPagina = true;
    p.print();
    // Rows at 140 + 13 t while 140 + 13 t + 33 < 800: t = 0 .. 48.
    ASSERT_EQ(p.doel.oproepen().count("NewPage"), 1);
    EXPECT_EQ(p.opRegel(0, 140 + 13 * 48), (QStringList{FormatDatum(dag(2024, 1, 1) + 48, p.opmaak), "a48",
                                                       FormatBedrag(1 * E, false, p.opmaak)}));
    // The next page: footer, rows from 140 mod 13 = 10, no heading row.
    const QStringList t1 = p.doel.teksten(1);
    EXPECT_TRUE(t1.contains("L86"));
    EXPECT_FALSE(t1.contains(p.doc.kolommen.kolomTitel[kOmschrijving]));
    EXPECT_FALSE(t1.contains("Report a"));
    EXPECT_TRUE(p.opRegel(1, 10).contains("a49"));
    EXPECT_TRUE(p.opRegel(1, 10 + 13 * 10).contains("a59"));
}

TEST(GroupedPrintout, TotalsBlockUnderEachGroup)
{
    Groepprint p;
    p.voeg("a", 2, 0, 5 * E);
    p.voeg("a", 1, 1, 3 * E);
    p.doc.rapport.gegroepeerd.chkOnderaanLijst = 1;
    p.doc.rapport.groepPerPagina = true;
    p.bouw(2);
    p.print();
    // Three rows from 140, then two lines on: income, expenses, balance.
    auto regel = [&](double y) { return p.opRegel(0, y); };
    const Teksten L = [&](TaalTekst k) { return p.taal.L(k); };
    EXPECT_EQ(regel(140 + 13 * 4), (QStringList{KolomKop(p.doc, L, 0, 0), FormatBedrag(10 * E, false, p.opmaak)}));
    EXPECT_EQ(regel(140 + 13 * 5), (QStringList{KolomKop(p.doc, L, 0, 1), FormatBedrag(3 * E, false, p.opmaak)}));
    EXPECT_EQ(regel(140 + 13 * 6), (QStringList{KolomKop(p.doc, L, 0, 2), FormatBedrag(7 * E, false, p.opmaak)}));
    // Each amount ends where the amount column ends.
    double einde = 0;
    for (const PrintOpname &o : p.op(0)) {
        if (o.y == 140 && o.tekst == FormatBedrag(5 * E, false, p.opmaak))
            einde = o.x + p.doel.TextWidth(o.tekst);
    }
    EXPECT_GT(einde, 500);
    for (const PrintOpname &o : p.op(0)) {
        if (o.y < 140 + 13 * 4 || o.y > 140 + 13 * 6)
            continue;
        EXPECT_TRUE(o.letter.vet);
        EXPECT_FALSE(o.transparant);
        if (o.tekst.startsWith(p.doc.systeemNamen[naamInkomsten]) || o.tekst.startsWith(p.doc.systeemNamen[naamUitgaven])
            || o.tekst.startsWith("L101"))
            EXPECT_EQ(o.x, 25);
        else
            EXPECT_EQ(o.x + p.doel.TextWidth(o.tekst), einde) << o.tekst.toStdString();
    }
    // Without the amount column among the printed ones, at 245.
    Groepprint r;
    r.voeg("a", 2, 0, 5 * E);
    r.doc.rapport.gegroepeerd.chkOnderaanLijst = 1;
    r.doc.rapport.groepPerPagina = true;
    r.kolommen = {kDatum, kOmschrijving};
    r.bouw(0);
    r.print();
    for (const PrintOpname &o : r.op(0)) {
        if (o.y == 140 + 13 * 4 && o.x != 25)
            EXPECT_EQ(o.x + r.doel.TextWidth(o.tekst), 245) << o.tekst.toStdString();
    }
    // The grid's own total lines are not printed as entries.
    EXPECT_TRUE(regel(140 + 13 * 3).isEmpty());

    // One category: one line with the absolute total.
    Groepprint q;
    q.voeg("a", 2, 1, 5 * E);
    q.doc.rapport.gegroepeerd.chkOnderaanLijst = 1;
    q.doc.rapport.groepPerPagina = true;
    q.bouw(1);
    q.print();
    EXPECT_EQ(q.opRegel(0, 140 + 13 * 3), (QStringList{KolomKop(q.doc, L, 0, 1), FormatBedrag(10 * E, false, q.opmaak)}));
    EXPECT_TRUE(q.opRegel(0, 140 + 13 * 4).isEmpty());
}

TEST(GroupedPrintout, ColumnLayoutNeverDividesByZero)
{
    // Only text columns, in a grid without any width: they share the line.
    Groepprint p;
    p.voeg("a", 1);
    p.bouw();
    p.kolommen = {kSubcategorie, kOmschrijving};
    p.grid.zetGrootte(0, 0);
    p.doc.rapport.groepPerPagina = true;
    p.print();
    EXPECT_TRUE(p.berichten.getoond.empty());
    EXPECT_EQ(p.opRegel(0, 140), (QStringList{"a", "a0"}));

    // More amount columns than the page holds: all columns alike, texts cut.
    Groepprint q;
    q.doel = OpnameDoel(200, 800);
    q.doc.eigenschappen.valuta = "EURO";
    q.voeg("a", 1);
    q.bouw();
    q.kolommen = {kBedrag, kBedrag, kBedrag, kOmschrijving};
    q.doc.rapport.groepPerPagina = true;
    q.print();
    std::vector<double> xs;
    for (const PrintOpname &o : q.op(0))
        if (o.y == 140 - 39)
            xs.push_back(o.x);
    // (200 - 5 x 4 - 20) / 4 = 40 points each; the amount columns then take
    // what their heading needs (9 characters of 5 points, and 1) from the
    // description, which keeps 20: 46 points each, 51 apart.
    ASSERT_EQ(xs.size(), 4u);
    EXPECT_EQ(xs[3], 10 + 3 * 51);
    const QString kop = getKolomKop(q.doc, kBedrag);
    ASSERT_GT(kop.size(), 8);
    EXPECT_EQ(q.opRegel(0, 140 - 39).front(), kop);

    // With no room to take, the amount heading, wider than its 20 points,
    // keeps its end.
    Groepprint r;
    r.doel = OpnameDoel(120, 800);
    r.doc.eigenschappen.valuta = "EURO";
    r.voeg("a", 1);
    r.bouw();
    r.kolommen = {kBedrag, kBedrag, kBedrag, kOmschrijving};
    r.doc.rapport.groepPerPagina = true;
    r.print();
    EXPECT_EQ(r.opRegel(0, 140 - 39).front(), "..." + kop.right(1));
}

TEST(GroupedPrintout, AnUnreadableBannerStopsWithAMessage)
{
    Groepprint p;
    p.voeg("a", 1);
    p.bouw();
    p.doc.rapport.groepPerPagina = true;
    p.print("T", "S", true);
    ASSERT_EQ(p.berichten.getoond.size(), 1u);
    EXPECT_EQ(p.berichten.getoond[0].titel, "L102");
    EXPECT_EQ(p.berichten.getoond[0].stijl, int(vbCritical));
    EXPECT_FALSE(p.doel.oproepen().contains("EndDoc"));
}

TEST(GroupedPrintout, PagesAsRecordedWithTheSharedPageHead)
{
    // One group per page with the green title and the totals: the first
    // group runs over two pages.
    BannerMap banner;
    Groepprint p;
    p.map = banner.pad;
    p.voeg("a", 60);
    p.voeg("b", 2, 1);
    p.doc.rapport.gegroepeerd.chkOnderaanLijst = 1;
    p.doc.rapport.groepPerPagina = true;
    p.bouw();
    p.print("Report L336", "for L336", true);
    vergelijkMetReferentie("groep-groen", beschrijfOpnamen(p.doel, p.map));
    // Each group's first page has the head with the group's name in it.
    EXPECT_TRUE(bevatReeks(beschrijfOpnamen(p.doel, p.map, 0), kopAlleen({"Report a", "for a", true}, p.map)));
    EXPECT_TRUE(bevatReeks(beschrijfOpnamen(p.doel, p.map, 2), kopAlleen({"Report b", "for b", true}, p.map)));

    // The groups after one another, landscape, small letters.
    Groepprint q;
    q.voeg("a", 3);
    q.voeg("b", 2);
    q.voeg("c", 40);
    q.doc.rapport.groepPerPagina = false;
    q.bouw();
    q.printout.PrintLijst(q.doel, QString(120, u'T'), "Sub", false, false, false, 10, 8, 11);
    vergelijkMetReferentie("groep-liggend", beschrijfOpnamen(q.doel, q.map));
    EXPECT_TRUE(bevatReeks(beschrijfOpnamen(q.doel, q.map, 0),
                           kopAlleen({QString(120, u'T'), "Sub", false, false, 10, 8}, q.map)));
}
