// The grouped printout to a PDF file, one group per page: where its words
// land, read back with pdftotext -bbox (poppler-utils).
#include "reports/groepprint.h"

#include "columns/kolomhulp.h"
#include "platform/geheugengrid.h"
#include "platform/ui_printdoel.h"
#include "support/gescripte_berichten.h"
#include "support/pdfwoorden.h"
#include "support/vastevergelijker.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

} // namespace

TEST(GroupedPrintoutPdf, EachGroupOnItsOwnPageWithItsNameAsTitle)
{
    Taaltabel taal = kolomTaal();
    LijstDocument doc = kolomLijst(false, taal);
    doc.voegRekeningToe(rek(dag(2024, 5, 1), 0, "Salary", 2500 * E, 0, "May"));
    doc.voegRekeningToe(rek(dag(2024, 5, 2), 1, "Rent", 900 * E, 0, "Flat"));
    doc.voegRekeningToe(rek(dag(2024, 6, 1), 0, "Salary", 2600 * E, 0, "June"));
    doc.rapport.gegroepeerd.chkGroepsnaam = 0;
    doc.rapport.gegroepeerd.chkOnderaanLijst = 1;
    doc.rapport.gegroepeerd.categorie = 2;
    doc.rapport.groepPerPagina = true;
    Opmaak opmaak;
    Gegroepeerd g(doc, opmaak, [&](TaalTekst k) { return taal.L(k); },
                  RapportLocale{QLocale(QLocale::English, QLocale::UnitedKingdom), Qt::Monday},
                  std::make_unique<VasteVergelijker>(), std::make_unique<VasteVergelijker>());
    GegroepeerdVraag v;
    v.per = 5; // subcategory: Rent, Salary
    v.periode = std::pair{datumMin, datumMax};
    g.MaakGroepen(v);
    ASSERT_EQ(g.aantalGroepen(), 2);

    GeheugenGrid grid;
    grid.zetGrootte(9000, 3000);
    grid.setRijBron(g.rijBron());
    const QVector<int> kolommen{kOmschrijving, kBedrag};
    int geselecteerd = 0;
    GescripteBerichten berichten;
    const QString map = "/nowhere/";
    GroepPrintout printout(g, grid,
                           {[&] { g.VulGrid(grid, geselecteerd, kolommen); },
                            [&](int n) {
                                geselecteerd = n;
                                g.VulGrid(grid, n, kolommen);
                            },
                            [](int) { return true; }, {}, {}},
                           map, berichten);

    QTemporaryDir temp;
    const QString pad = temp.filePath("groups.pdf");
    auto doel = QPrinterDoel::pdf(pad);
    printout.PrintLijst(*doel, taal.L(TaalTekst::GroepPlaatshouder), "Budget", false, true, false, 12, 10, 13);
    ASSERT_TRUE(berichten.getoond.empty());
    ASSERT_FALSE(doel->DocumentOpen());

    const auto p1 = woorden(pad, 1);
    ASSERT_FALSE(p1.empty()) << "pdftotext (poppler-utils) is needed";
    const auto p2 = woorden(pad, 2);
    // Page 1: the first group's name as its title, its entry at 140 in the
    // first column, its total line (one category each side: three lines).
    const Woord titel = een(p1, "Rent");
    EXPECT_NEAR(titel.xMin, 21, 2);
    EXPECT_NEAR(titel.yMin, 21, 4);
    const Woord flat = een(p1, "Flat");
    EXPECT_NEAR(flat.xMin, 10, 1.5);
    EXPECT_NEAR(flat.yMin, 140, 3);
    EXPECT_EQ(p1.count("May"), 0u);
    const Woord saldo = een(p1, "L101:");
    EXPECT_NEAR(saldo.xMin, 25, 1.5);
    EXPECT_NEAR(saldo.yMin, 140 + 13 * 4, 3); // two lines under the entry, then the third line
    // Page 2: the second group, two entries.
    const Woord titel2 = een(p2, "Salary");
    EXPECT_NEAR(titel2.yMin, 21, 4);
    EXPECT_NEAR(een(p2, "May").yMin, 140, 3);
    EXPECT_NEAR(een(p2, "June").yMin, 153, 3);
    // Income and balance, each ending where the amounts of the entries end.
    const double kolomEinde = een(p2, "2500.00").xMax;
    EXPECT_GT(kolomEinde, 500);
    const auto [van, tot] = p2.equal_range("5100.00");
    ASSERT_EQ(std::distance(van, tot), 2);
    for (auto it = van; it != tot; ++it)
        EXPECT_NEAR(it->second.xMax, kolomEinde, 1.5);
    EXPECT_EQ(woorden(pad, 3).size(), 0u);
}
