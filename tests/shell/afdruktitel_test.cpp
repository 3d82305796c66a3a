/*
 * Checks the subtitle that MaakAfdrukSubtitel writes above a printout from the document's filter,
 * the rows in the grid and the language texts. Afdruk holds a document with two matching entries
 * and a grid that shows them; a test changes the filter or an entry and then asks for the
 * subtitle. The result has two parts checked together: the text, and filterVerouderd, which tells
 * that the shown rows no longer agree with the filter.
 */
#include "shell/afdruktitel.h"

#include "columns/kolomhulp.h"
#include "platform/geheugengrid.h"

#include <gtest/gtest.h>
#include <functional>

using namespace ab;
using namespace ab::proef;

namespace {

// Two expense entries (one in March, with list value "x" in extra list 1)
// shown in a grid of two rows.
struct Afdruk {
    Taaltabel taal = kolomTaal();
    LijstDocument doc;
    GeheugenGrid grid;
    QLocale locale{QLocale::English, QLocale::UnitedKingdom};

    explicit Afdruk(bool zakelijk)
    {
        doc = kolomLijst(zakelijk, taal);
        doc.voegRekeningToe(rek(dag(2024, 2, 1), 1, QStringLiteral("food"), 121 * E, 100 * E));
        doc.voegRekeningToe(rek(dag(2024, 3, 1), 1, QStringLiteral("food"), 121 * E, 100 * E));
        // Indexed by grid row: row 0 is the heading, rows 1 and 2 show entries 0 and 1, hence
        // three grid rows for a sortAantal of 2.
        doc.sorteer.rijNaarRekening = {0, 0, 1};
        doc.sorteer.sortAantal = 2;
        grid.setRows(3);
    }
    AfdrukSubtitel subtitel() const { return MaakAfdrukSubtitel(doc, grid, taal, locale); }
};

} // namespace

TEST(AfdrukSubtitel, DescribesTheFilter)
{
    // The spaces in tekst count: "L82" alone ends without one, a chosen category or a period
    // leaves one at the end, and "(L85)" follows two.
    struct Geval {
        const char *naam;
        bool zakelijk;
        std::function<void(FilterToestand &)> filter;
        QString tekst;
    } gevallen[] = {
        {"no filter", false, [](FilterToestand &) {}, "L82"},
        {"expenses only", false, [](FilterToestand &f) { f.filterCategorie = 1; }, "L81 "},
        {"a subcategory, both categories", false,
         [](FilterToestand &f) { f.filterSubcategorie = QStringLiteral("food"); }, "L82  (L85)"},
        {"expenses in a period with a subcategory", false,
         [](FilterToestand &f) {
             // Both entries are food expenses from early 2024, so they pass these criteria and
             // filterVerouderd stays false.
             f.filterCategorie = 1;
             f.filterVan = dag(2024, 1, 1);
             f.filterTot = dag(2024, 12, 31);
             f.filterSubcategorie = QStringLiteral("food");
         },
         "L81 L83 01/01/2024 L84 31/12/2024  (L85)"},
        {"a period open at its end shows both dates", false,
         [](FilterToestand &f) { f.filterVan = dag(2024, 1, 1); },
         "L82 L83 01/01/2024 L84 31/12/9999 "},
        {"a percentage in a business list", true,
         [](FilterToestand &f) {
             f.filterCategorie = 1;
             // 121 including and 100 excluding tax is 21%, so both entries match.
             f.filterPercentage = 21 * E;
         },
         "L81  (L85)"},
        // Criteria that take no part in the filter are not mentioned.
        {"a percentage in a standard list", false,
         [](FilterToestand &f) {
             f.filterCategorie = 1;
             f.filterPercentage = 21 * E;
         },
         "L81 "},
        {"a value of an extra list that does not exist", false,
         [](FilterToestand &f) {
             f.filterCategorie = 1;
             f.filterExtraLijst[0] = QStringLiteral("x");
         },
         "L81 "},
    };
    for (const Geval &g : gevallen) {
        // A new document for each case, so that no criterion carries over to the next.
        Afdruk a(g.zakelijk);
        g.filter(a.doc.filter);
        const AfdrukSubtitel s = a.subtitel();
        EXPECT_EQ(s.tekst, g.tekst) << g.naam;
        EXPECT_FALSE(s.filterVerouderd) << g.naam;
    }
}

TEST(AfdrukSubtitel, EntriesChangedAfterFilteringArePrintedAsShown)
{
    Afdruk a(false);
    a.doc.filter.filterCategorie = 1;
    // Grid row 2 still points to entry 1, which now fails the category criterion. The text then
    // drops the criteria altogether.
    a.doc.rekeningen.zetCategorie(1, 0); // now income, still in the grid
    const AfdrukSubtitel s = a.subtitel();
    EXPECT_EQ(s.tekst, QStringLiteral("L278"));
    EXPECT_TRUE(s.filterVerouderd);
}
