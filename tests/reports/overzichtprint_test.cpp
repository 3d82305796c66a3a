// The overview printout on a recording target: a page of 595 by 800 points
// whose text is 0.5 x the font size a character wide.
#include "reports/overzichtprint.h"

#include "platform/printopname.h"
#include "support/gescripte_berichten.h"
#include "support/printreferentie.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// An overview table: heading, groups, the empty row and the total row.
OverzichtTabel tabel(const QVector<std::array<QString, 3>> &groepen)
{
    OverzichtTabel t;
    t.geldig = true;
    t.cellen.push_back({"Month", "Amount:", "Share"});
    t.cellen += groepen;
    t.cellen.push_back({"", "", ""});
    t.cellen.push_back({"L122", "100.00", " 100,0 %"});
    return t;
}

struct Printproef {
    OverzichtTabel t;
    bool percentages = true;
    QString map = QStringLiteral("/nowhere/");
    GescripteBerichten berichten;
    OpnameDoel doel{595, 800};
    QStringList venster;
    OverzichtPrintout printout{[](TaalTekst k) { return QStringLiteral("L%1").arg(int(k)); }, map, berichten,
                               OverzichtVenster{[this] { return &t; }, [this] { return percentages; },
                                                [this] { venster << "verberg"; }, [this] { venster << "toon"; }}};

    void print(bool groen = false, qint16 regel = 13)
    {
        printout.PrintLijst(doel, "Overview", "Sub", groen, true, false, 12, 10, regel);
    }
    // "x,y text" of every text printed on page p in the body font (regular or bold, 10 points).
    QStringList rijen(int p) const
    {
        QStringList uit;
        for (const PrintOpname &o : doel.opnamen)
            if (o.wat == "Print" && o.pagina == p && o.letter.grootte == 10 && !o.letter.cursief)
                uit << QStringLiteral("%1,%2 %3%4").arg(o.x).arg(o.y).arg(o.letter.vet ? "B " : "", o.tekst);
        return uit;
    }
    QStringList voet(int p) const
    {
        QStringList uit;
        for (const PrintOpname &o : doel.opnamen)
            if (o.wat == "Print" && o.pagina == p && o.letter.cursief)
                uit << QStringLiteral("%1,%2 %3 %4").arg(o.x).arg(o.y).arg(o.kleur).arg(o.tekst);
        return uit;
    }
};

} // namespace

TEST(OverviewPrintout, ColumnsRowsAndTotalRow)
{
    const struct {
        double W, kop;
        OverzichtKolommen k;
    } kolommen[] = {
        {595, 35, {25, 483, 575, 406}}, // 405.5: the half goes to the even 406
        {595, 40, {25, 483, 575, 400}}, // 400.5 -> 400
        {842.5, 35, {25, 730, 822, 652}}, // W - 20 = 822.5 -> 822
    };
    for (const auto &g : kolommen) {
        const OverzichtKolommen k = BerekenOverzichtKolommen(g.W, g.kop);
        EXPECT_EQ(k.x0, g.k.x0);
        EXPECT_EQ(k.x1, g.k.x1) << g.W;
        EXPECT_EQ(k.x2, g.k.x2) << g.W;
        EXPECT_EQ(k.b, g.k.b) << g.W << " " << g.kop;
    }

    Printproef p;
    const QString lang = QString(100, u'x');
    const QString breedKop = QString(100, u'M');
    p.t = tabel({{"Food", "12.50", " 40,0 %"}, {lang, "1234567890123456789012345678901234567890", " 60,0 %"}});
    p.t.cellen[0][0] = breedKop;
    p.print();
    EXPECT_TRUE(p.berichten.getoond.empty());
    EXPECT_EQ(p.doel.oproepen().first(), "Orientation");
    EXPECT_EQ(p.doel.oproepen().last(), "EndDoc");
    EXPECT_EQ(p.doel.oproepen().count("NewPage"), 0);
    // Amounts end at 483, percentages at 575; the heading of the first
    // column is printed whole, a group name is cut to what the widest amount
    // leaves: 483 - 200 - 42.5 = 240.5, 240 points.
    EXPECT_EQ(p.rijen(0), (QStringList{
                              "25,120 B " + breedKop, "448,120 B Amount:", "550,120 B Share",
                              "25,140 Food", "458,140 12.50", "540,140  40,0 %",
                              "25,153 " + QString(45, u'x') + "...", "283,153 1234567890123456789012345678901234567890",
                              "540,153  60,0 %",
                              "25,166 ", "483,166 ", "575,166 ",
                              "25,179 L122", "453,179 100.00", "535,179  100,0 %",
                          }));
    // Title, subtitle and the grey footer centred at H - 15.
    EXPECT_EQ(p.doel.teksten(0).mid(0, 2), (QStringList{"Overview", "Sub"}));
    EXPECT_EQ(p.voet(0), (QStringList{QStringLiteral("290,785 %1 L86").arg(RGB(100, 100, 100))}));

    // Without the percentages the third column goes; nothing else moves.
    Printproef zonder;
    zonder.t = p.t;
    zonder.percentages = false;
    zonder.print();
    QStringList verwacht; // every row printed three cells
    const QStringList met = p.rijen(0);
    for (int i = 0; i < met.size(); ++i)
        if (i % 3 != 2)
            verwacht << met[i];
    EXPECT_EQ(zonder.rijen(0), verwacht);
}

TEST(OverviewPrintout, EmptyOverviewHeadingEmptyLineAndTotal)
{
    Printproef p;
    p.t = tabel({});
    p.print();
    EXPECT_EQ(p.rijen(0), (QStringList{"25,120 B Month", "448,120 B Amount:", "550,120 B Share", "25,140 ", "483,140 ",
                                       "575,140 ", "25,153 L122", "453,153 100.00", "535,153  100,0 %"}));
    EXPECT_EQ(p.doel.oproepen().count("EndDoc"), 1);
    EXPECT_EQ(p.doel.oproepen().count("NewPage"), 0);

    // No table at all (an invalid period): the heading row is empty, and the page still ends.
    Printproef leeg;
    leeg.print();
    EXPECT_EQ(leeg.doel.oproepen().last(), "EndDoc");
}

TEST(OverviewPrintout, PageBreaksBeforeTheRowThatReachesTheBottom)
{
    // Rows at 140 + 13 n; a row moves on when its top + 33 >= 800: n = 48
    // (764 + 33 = 797) stays, n = 49 (777) moves. Later pages start at
    // 140 mod 13 = 10 with the footer as the only other text.
    struct Geval {
        qint16 regel;
        int opEerste;
        double tweedeTop;
    };
    for (const Geval g : {Geval{13, 49, 10}, Geval{11, 57, 8}}) {
        Printproef p;
        QVector<std::array<QString, 3>> groepen;
        for (int i = 0; i < 100; ++i)
            groepen.push_back({QStringLiteral("G%1").arg(i), "1.00", " 1,0 %"});
        p.t = tabel(groepen);
        p.print(false, g.regel);
        const int rijen = 102; // groups, empty row, total row
        QStringList eerste = p.rijen(0).mid(3); // without the heading
        ASSERT_EQ(eerste.size(), 3 * g.opEerste) << g.regel;
        EXPECT_EQ(eerste.last(), QStringLiteral("545,%1  1,0 %").arg(140 + g.regel * (g.opEerste - 1)));
        const QStringList tweede = p.rijen(1);
        ASSERT_FALSE(tweede.isEmpty());
        EXPECT_EQ(tweede.first(), QStringLiteral("25,%1 G%2").arg(g.tweedeTop).arg(g.opEerste)) << g.regel;
        EXPECT_EQ(p.voet(1), p.voet(0));
        int gedrukt = 0, paginas = 0;
        for (int pagina = 0; !p.rijen(pagina).isEmpty(); ++pagina, ++paginas)
            gedrukt += p.rijen(pagina).size();
        EXPECT_EQ(gedrukt, 3 * (rijen + 1));
        EXPECT_EQ(p.doel.oproepen().count("NewPage"), paginas - 1);
        EXPECT_EQ(p.doel.oproepen().last(), "EndDoc");
        // Only the first page has a title.
        for (int pagina = 1; pagina < paginas; ++pagina)
            for (const PrintOpname &o : p.doel.opnamen)
                if (o.pagina == pagina && o.wat == "Print") {
                    EXPECT_TRUE(o.letter.grootte == 10) << o.tekst.toStdString();
                }
    }
}

TEST(OverviewPrintout, GreenTitleWithBannerOrAnErrorWithoutIt)
{
    QTemporaryDir map;
    Printproef p;
    p.map = map.path() + "/";
    p.t = tabel({{"Food", "1.00", " 100,0 %"}});
    p.print(true);
    // The banner picture is missing: one message, titled L(TaalTekst::AfdrukkenFout), and nothing drawn.
    ASSERT_EQ(p.berichten.getoond.size(), 1u);
    EXPECT_EQ(p.berichten.getoond[0].titel, "L102");
    EXPECT_EQ(p.berichten.getoond[0].stijl, vbCritical);
    EXPECT_EQ(p.doel.oproepen(), QStringList{"Orientation"});

    QFile f(map.filePath("afdruk.gif"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("GIF89a");
    f.close();
    Printproef groen;
    groen.map = p.map;
    groen.t = p.t;
    groen.print(true);
    EXPECT_TRUE(groen.berichten.getoond.empty());
    const QStringList r = groen.doel.regels();
    ASSERT_GE(r.size(), 12);
    EXPECT_EQ(r[1], "PaintPicture 0,0 -1x-1: " + groen.map + "afdruk.gif");
    int zwart = 0;
    for (const PrintOpname &o : groen.doel.opnamen)
        if (o.wat == "Print" && o.tekst == "Overview") {
            EXPECT_TRUE(o.transparant);
            EXPECT_EQ(o.letter, (PrintLetter{"Arial", 28, true, false}));
            if (o.kleur == RGB(0, 0, 0))
                ++zwart;
            else
                EXPECT_EQ(o.kleur, RGB(0, 128, 0));
        }
    EXPECT_EQ(zwart, 9);
    EXPECT_EQ(r[2], "Print 20.5,20.5 Arial 28 B: Overview");
    EXPECT_EQ(r[4], "Print 20.5,21.5 Arial 28 B: Overview");
    EXPECT_EQ(r[11], "Print 21,21 Arial 28 B: Overview");
    // The rows are still there.
    EXPECT_TRUE(groen.rijen(0).contains("25,140 Food"));
}

TEST(OverviewPrintout, HidesAndShowsTheWindowAroundTheDialog)
{
    Printproef p;
    p.printout.verbergVenster();
    p.printout.toonVensterWeer();
    EXPECT_EQ(p.venster, (QStringList{"verberg", "toon"}));
}

TEST(OverviewPrintout, PagesAsRecordedWithTheSharedPageHead)
{
    QVector<std::array<QString, 3>> groepen;
    for (int i = 0; i < 60; ++i)
        groepen.push_back({QStringLiteral("Group %1").arg(i), "1.00", " 1,0 %"});
    BannerMap banner;
    Printproef p;
    p.map = banner.pad;
    p.t = tabel(groepen);
    p.print(true);
    vergelijkMetReferentie("overzicht-groen", beschrijfOpnamen(p.doel, p.map));
    EXPECT_TRUE(bevatReeks(beschrijfOpnamen(p.doel, p.map, 0), kopAlleen({"Overview", "Sub", true}, p.map)));

    // Landscape, small letters, no percentages and a title too long for the page.
    Printproef q;
    q.t = tabel(groepen.mid(0, 5));
    q.percentages = false;
    q.printout.PrintLijst(q.doel, QString(120, u'T'), "Sub", false, false, false, 10, 8, 11);
    vergelijkMetReferentie("overzicht-liggend", beschrijfOpnamen(q.doel, q.map));
    EXPECT_TRUE(bevatReeks(beschrijfOpnamen(q.doel, q.map, 0),
                           kopAlleen({QString(120, u'T'), "Sub", false, false, 10, 8}, q.map)));
}
