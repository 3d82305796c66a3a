// The subtitle File > Print proposes: what the active filter shows.
#include "reports/printondertitel.h"

#include "entry/entryhulp.h"

#include <functional>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

TEST(PrintSubtitle, DescribesTheFilter)
{
    // A fixed locale keeps the expected dates independent of the machine: month first and a year
    // of two digits, so 31 March 2024 reads 3/31/24.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    struct Geval {
        const char *wat;
        std::function<void(FilterToestand &)> filter;
        const char *tekst;
    };
    // Texts appear as L and their number, directly followed by the date: L831/1/24 is L83 and then
    // 1/1/24. The category comes first: L80 for 0, L81 for 1, L82 when none is chosen.
    const Geval gevallen[] = {
        {"no filter", [](FilterToestand &) {}, "L82"},
        {"income only", [](FilterToestand &f) { f.filterCategorie = 0; }, "L80 "},
        {"a date range, both categories",
         [](FilterToestand &f) {
             f.filterVan = dag(2024, 1, 1);
             f.filterTot = dag(2024, 3, 31);
         },
         "L82 L831/1/24 L843/31/24 "},
        // Two blanks before the parenthesis.
        {"expenses, dates and a subcategory",
         [](FilterToestand &f) {
             f.filterCategorie = 1;
             f.filterVan = dag(2024, 1, 1);
             f.filterTot = dag(2024, 12, 31);
             f.filterSubcategorie = "s1";
         },
         "L81 L831/1/24 L8412/31/24  (L85)"},
        {"only a subcategory", [](FilterToestand &f) { f.filterSubcategorie = "s1"; }, "L82  (L85)"},
    };
    for (const Geval &g : gevallen) {
        // A new Weergave for each row keeps the filter fields of one case out of the next.
        Weergave w;
        w.vul(4);
        g.filter(w.doc.filter);
        // The list is rebuilt after the filter is set, because the subtitle is made from both the
        // document and the grid.
        w.w->ToonLijst(true);
        const PrintOndertitel s = MaakPrintOndertitel(w.doc, w.grid, w.taal, us);
        EXPECT_EQ(s.tekst, g.tekst) << g.wat;
        EXPECT_FALSE(s.melding) << g.wat;
    }

    // An entry changed after the filter was applied no longer passes it.
    Weergave w;
    w.vul(4);
    w.doc.filter.filterCategorie = 1;
    w.w->ToonLijst(true);
    // The filter asks for category 1 and this listed entry becomes 0. ToonLijst is not called
    // again, so the grid still dates from before the change; the result is then L278 with melding
    // set, not a description of the filter.
    w.doc.rekeningen[w.rijRekening(1)].rekCategorie = 0;
    const PrintOndertitel s = MaakPrintOndertitel(w.doc, w.grid, w.taal, us);
    EXPECT_EQ(s.tekst, "L278");
    EXPECT_TRUE(s.melding);
}
