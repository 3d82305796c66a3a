// The printed column layout, on a recording target whose text is 5 points a
// character at 10 points (so "888 888 888 888" is 75 points wide) and whose
// page is 595 points wide.
#include "columns/printkolommen.h"

#include "platform/geheugengrid.h"
#include "platform/printopname.h"

#include <gtest/gtest.h>
#include <utility>
#include <vector>

using namespace ab;

namespace {

struct Kolom {
    int code; // -1: the numbering column
    int twips;
};

struct Indeling {
    const char *wat;
    std::vector<Kolom> kolommen;
    int rasterBreedte; // the grid's Width (twips)
    double pagina;     // page width (points)
    std::vector<qint16> breedte;
    std::vector<qint16> x;
};

std::pair<std::vector<qint16>, std::vector<qint16>> reken(const Indeling &i)
{
    KolomModel model;
    GeheugenGrid grid;
    grid.setCols(int(i.kolommen.size()));
    grid.zetGrootte(i.rasterBreedte, 3000);
    int pos = 0;
    for (size_t n = 0; n < i.kolommen.size(); ++n) {
        const Kolom &k = i.kolommen[n];
        grid.setColWidth(int(n), k.twips);
        if (k.code < 0) {
            model.nummering = 1;
            continue;
        }
        model.kolomBestaat[size_t(k.code)] = true;
        model.kolomPositie[size_t(k.code)] = qint16(pos++);
    }
    OpnameDoel doel(i.pagina, 842);
    doel.setScaleMode(vbPoints);
    doel.setFontSize(10);
    BerekenPrintKolommen(model, grid, doel);
    return {std::vector<qint16>(model.printKolomBreedte.begin(), model.printKolomBreedte.end()),
            std::vector<qint16>(model.printKolomX.begin(), model.printKolomX.end())};
}

} // namespace

TEST(PrintColumns, Layouts)
{
    const Indeling gevallen[] = {
        // 8200 twips on 595 points: R = 550; date 87, category 73, amount 109;
        // subcategory and description share the 281 left 1 : 2.
        {"standard list",
         {{kDatum, 1200}, {kCategorie, 1000}, {kSubcategorie, 1500}, {kOmschrijving, 3000}, {kBedrag, 1500}},
         8200, 595, {87, 73, 94, 187, 109}, {10, 102, 180, 279, 471}},
        // Narrow date and amount get their minimums; a narrow text column stays narrow.
        {"narrow columns",
         {{kDatum, 300}, {kSubcategorie, 100}, {kOmschrijving, 7500}, {kBedrag, 300}},
         8200, 595, {55, 6, 419, 75}, {10, 70, 81, 505}},
        // The numbering column prints at least 19 points at the left.
        {"numbering",
         {{-1, 100}, {kDatum, 1200}, {kOmschrijving, 6000}, {kBedrag, 1500}},
         8800, 595, {19, 81, 354, 101}, {10, 34, 120, 479}},
        // A grid wider than its columns: the shares are of the grid's width.
        {"wide grid",
         {{kDatum, 1200}, {kOmschrijving, 3000}, {kBedrag, 1500}},
         12000, 595, {60, 425, 75}, {10, 75, 505}},
        // Nine amount columns do not fit: every column gets (595 - 50 - 20) / 10.
        {"too many amounts",
         {{kDatum, 900}, {kBedrag, 900}, {kExcl, 900}, {kBTW, 900}, {kPercentage, 900}, {kExtraBedrag1, 900},
          {kExtraBedrag2, 900}, {kExtraBedrag3, 900}, {kOmschrijving, 900}, {kBedragUit, 900}},
         9000, 595, {52, 52, 52, 52, 52, 52, 52, 52, 52, 52}, {10, 67, 124, 181, 238, 295, 352, 409, 466, 523}},
        // Text columns of grid width 0 share the rest (357) equally, with no
        // division by 0; 178.5 goes to the even 178.
        {"text columns of width 0",
         {{kDatum, 1000}, {kSubcategorie, 0}, {kOmschrijving, 0}, {kBedrag, 1000}},
         6000, 595, {99, 178, 178, 99}, {10, 114, 297, 480}},
        // A grid without any width: minimums, and the text column takes the rest.
        {"no widths at all",
         {{kDatum, 0}, {kOmschrijving, 0}, {kBedrag, 0}},
         0, 595, {55, 430, 75}, {10, 70, 505}},
        // No rest for the text column: it gets nothing.
        {"no rest",
         {{kDatum, 10}, {kOmschrijving, 0}, {kBedrag, 10}},
         20000, 165, {55, 0, 75}, {10, 70, 75}},
        // Minimums beyond a tiny page: equal widths, never below 0.
        {"tiny page",
         {{kDatum, 100}, {kBedrag, 100}, {kOmschrijving, 100}},
         300, 30, {0, 0, 0}, {10, 15, 20}},
    };
    for (const Indeling &i : gevallen) {
        const auto [breedte, x] = reken(i);
        EXPECT_EQ(breedte, i.breedte) << i.wat;
        EXPECT_EQ(x, i.x) << i.wat;
    }
}
