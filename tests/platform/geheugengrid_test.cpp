#include "platform/geheugengrid.h"

#include <gtest/gtest.h>

#include <QMap>
#include <random>
#include <vector>

using namespace ab;

namespace {

struct GridProef : ::testing::Test {
    GeheugenGrid grid;
    int aanroepen = 0;

    GridProef()
    {
        grid.setRijBron([this](int rij, qint32 rekening, int kolom) {
            ++aanroepen;
            return QStringLiteral("%1:%2:%3").arg(rij).arg(rekening).arg(kolom);
        });
    }
};

} // namespace

TEST_F(GridProef, RowsAndColumnsNeverLoseTheHeadingRow)
{
    EXPECT_EQ(grid.Rows(), 1);
    grid.setRows(0);
    EXPECT_EQ(grid.Rows(), 1);
    grid.setRows(5);
    grid.setCols(3);
    EXPECT_EQ(grid.TextMatrix(4, 2), "");
    EXPECT_EQ(grid.TextMatrix(5, 0), "");  // outside: empty
    grid.setTextMatrix(5, 0, "x");         // outside: nothing
    grid.setTextMatrix(-1, 0, "x");
    EXPECT_EQ(grid.ColWidth(3), 0);
}

TEST_F(GridProef, BoundRowsProduceTheirCellsOnDemand)
{
    grid.setRows(4);
    grid.setCols(3);
    const qint32 rekeningen[] = {7, 8};
    grid.ZetRijenRekeningen(2, rekeningen, 2);
    EXPECT_EQ(aanroepen, 0);
    EXPECT_EQ(grid.TextMatrix(2, 1), "2:7:1");
    EXPECT_EQ(grid.TextMatrix(3, 0), "3:8:0");
    EXPECT_EQ(grid.TextMatrix(1, 0), ""); // not bound
    EXPECT_EQ(grid.RijRekening(3), 8);
    EXPECT_EQ(grid.RijRekening(1), -1);
    // A written text stands over the produced one until the row is bound again.
    grid.setTextMatrix(2, 1, "eigen");
    EXPECT_EQ(grid.TextMatrix(2, 1), "eigen");
    EXPECT_EQ(grid.TextMatrix(2, 2), "2:7:2");
    grid.ZetRijRekening(2, 9);
    EXPECT_EQ(grid.TextMatrix(2, 1), "2:9:1");
    // The heading row is never bound.
    grid.ZetRijRekening(0, 1);
    EXPECT_EQ(grid.RijRekening(0), -1);
    // Rows beyond the grid are not bound.
    grid.ZetRijenRekeningen(3, rekeningen, 2);
    EXPECT_EQ(grid.Rows(), 4);
}

TEST_F(GridProef, InsertedAndRemovedRowsMoveTheOthers)
{
    grid.setRows(3);
    grid.setCols(2);
    grid.ZetRijRekening(1, 10);
    grid.ZetRijRekening(2, 20);
    grid.setTextMatrix(2, 1, "t");
    grid.VoegRijIn(1);
    ASSERT_EQ(grid.Rows(), 4);
    EXPECT_EQ(grid.RijRekening(1), -1);
    EXPECT_EQ(grid.TextMatrix(1, 0), "");
    EXPECT_EQ(grid.RijRekening(2), 10);
    EXPECT_EQ(grid.TextMatrix(2, 0), "1:10:0"); // its texts moved with it
    EXPECT_EQ(grid.TextMatrix(3, 1), "t");
    grid.VerwijderRij(2);
    EXPECT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.RijRekening(2), 20);
    grid.VoegRijIn(grid.Rows()); // after the last row
    EXPECT_EQ(grid.Rows(), 4);
    grid.VerwijderRij(0); // the heading row stays
    EXPECT_EQ(grid.Rows(), 4);
    grid.VoegRijenIn(1, 2); // several at the top at once
    ASSERT_EQ(grid.Rows(), 6);
    EXPECT_EQ(grid.RijRekening(1), -1);
    EXPECT_EQ(grid.RijRekening(2), -1);
    EXPECT_EQ(grid.RijRekening(4), 20);
    grid.VoegRijenIn(0, 1); // never above the heading row
    grid.VoegRijenIn(1, 0);
    EXPECT_EQ(grid.Rows(), 6);
}

// A row with written texts keeps the row it was bound in for its produced
// cells, also when it moved and when another row takes over the place its
// texts were kept in.
TEST_F(GridProef, WrittenTextsKeepTheRowTheirRowWasBoundIn)
{
    grid.setCols(3);
    grid.setRows(5);
    for (int rij = 1; rij < 5; ++rij)
        grid.ZetRijRekening(rij, 10 * rij);
    grid.setTextMatrix(2, 1, "a");
    grid.setTextMatrix(3, 1, "b");
    grid.VoegRijIn(1);                  // rows 2 and 3 move to 3 and 4
    EXPECT_EQ(grid.TextMatrix(3, 0), "2:20:0");
    EXPECT_EQ(grid.TextMatrix(4, 2), "3:30:2");
    grid.ZetRijRekening(3, 70);        // bound again: its texts go
    EXPECT_EQ(grid.TextMatrix(3, 1), "3:70:1");
    grid.setTextMatrix(5, 1, "c");     // takes the place the texts of row 3 had
    EXPECT_EQ(grid.TextMatrix(5, 1), "c");
    EXPECT_EQ(grid.TextMatrix(5, 0), "4:40:0");
    EXPECT_EQ(grid.TextMatrix(4, 1), "b");
    EXPECT_EQ(grid.TextMatrix(4, 0), "3:30:0");
    grid.VerwijderRij(4);              // its texts go with it
    EXPECT_EQ(grid.TextMatrix(4, 1), "c");
    EXPECT_EQ(grid.TextMatrix(4, 0), "4:40:0");
}

// Readying the next row's memory changes nothing a reader sees: not the
// rows, their entries (with a renumbering pending) or texts, and a row added
// afterwards is as empty as ever, also where a bound row stood before.
TEST_F(GridProef, ReadyingTheNextRowChangesNothing)
{
    grid.setCols(2);
    grid.setRows(4);
    grid.MaakRijRuimteKlaar(); // four rows: room for more in the first block
    for (int rij = 1; rij < 4; ++rij)
        grid.ZetRijRekening(rij, 10 * rij);
    grid.setTextMatrix(3, 1, "t");
    grid.VerwijderRekeningRij(1, 10); // the later entries are renumbered on reading
    grid.setRows(4);                  // a row again where the first one went
    grid.ZetRijRekening(3, 40);
    grid.setRows(3);                  // ... and dropped: its place stays behind
    grid.MaakRijRuimteKlaar();
    grid.MaakRijRuimteKlaar();
    ASSERT_EQ(grid.Rows(), 3);
    EXPECT_EQ(grid.RijRekening(1), 19);
    EXPECT_EQ(grid.RijRekening(2), 29);
    EXPECT_EQ(grid.TextMatrix(2, 1), "t");
    EXPECT_EQ(grid.TextMatrix(2, 0), "3:29:0");
    grid.setRows(4);
    EXPECT_EQ(grid.RijRekening(3), -1);
    EXPECT_EQ(grid.TextMatrix(3, 0), "");

    GeheugenGrid leeg; // only the heading row
    leeg.MaakRijRuimteKlaar();
    EXPECT_EQ(leeg.Rows(), 1);
    EXPECT_EQ(leeg.RijRekening(1), -1);
}

// A grid of several thousand rows against a plain list of rows: rows bound,
// written, inserted (one or many) and removed anywhere, entries removed with
// their row or alone. Every row keeps its texts and the row it was bound in,
// and names the entry a vector renumbered at once would name.
TEST_F(GridProef, ManyRowsAgreeWithAPlainListOfRows)
{
    struct ModelRij {
        qint32 rekening = -1;
        int rijBij = 0;
        QMap<int, QString> teksten;
    };
    std::mt19937 kans(777);
    const int aantal = 6000;
    grid.setCols(2);
    grid.setRows(aantal + 1);
    std::vector<ModelRij> model(size_t(aantal + 1));
    for (int r = 1; r <= aantal; ++r) {
        grid.ZetRijRekening(r, r - 1);
        model[size_t(r)] = {r - 1, r, {}};
    }
    qint32 rekeningen = aantal;
    const auto vergelijk = [&](int stap) {
        ASSERT_EQ(grid.Rows(), int(model.size())) << "step " << stap;
        for (int r = 1; r < grid.Rows(); ++r) {
            const ModelRij &m = model[size_t(r)];
            ASSERT_EQ(grid.RijRekening(r), m.rekening) << "step " << stap << " row " << r;
            if (!m.teksten.isEmpty() || r % 50 == 0) {
                const QString verwacht = m.teksten.value(1, m.rekening >= 0 ? QStringLiteral("%1:%2:1").arg(m.rijBij).arg(m.rekening) : QString());
                ASSERT_EQ(grid.TextMatrix(r, 1), verwacht) << "step " << stap << " row " << r;
            }
        }
    };
    for (int stap = 0; stap < 3000; ++stap) {
        const int rijen = int(model.size());
        const unsigned keuze = kans() % 10;
        if (keuze < 4 && rijen > 1) {
            const int r = 1 + int(kans() % unsigned(rijen - 1));
            const qint32 e = model[size_t(r)].rekening;
            if (e >= 0) {
                grid.VerwijderRekeningRij(r, e);
                model.erase(model.begin() + r);
                for (ModelRij &m : model)
                    m.rekening -= qint32(m.rekening > e);
                --rekeningen;
            } else {
                grid.VerwijderRij(r);
                model.erase(model.begin() + r);
            }
        } else if (keuze < 5) {
            // An entry without a row is removed: the rows after it move down.
            const qint32 e = qint32(kans() % unsigned(rekeningen));
            grid.VerwijderRekeningRij(grid.Rows(), e); // no such row: only the numbers change
            for (ModelRij &m : model)
                m.rekening -= qint32(m.rekening > e);
            --rekeningen;
        } else if (keuze < 7) {
            const int r = 1 + int(kans() % unsigned(rijen));
            const int k = kans() % 20 == 0 ? 500 + int(kans() % 3000) : 1 + int(kans() % 3);
            grid.VoegRijenIn(r, k);
            model.insert(model.begin() + r, size_t(k), ModelRij{});
        } else if (keuze < 9 && rijen > 1) {
            const int r = 1 + int(kans() % unsigned(rijen - 1));
            const qint32 e = qint32(kans() % unsigned(rekeningen + 1));
            grid.ZetRijRekening(r, e);
            model[size_t(r)] = {e, r, {}};
        } else if (rijen > 1) {
            const int r = 1 + int(kans() % unsigned(rijen - 1));
            const QString t = QStringLiteral("t%1").arg(stap);
            grid.setTextMatrix(r, 1, t);
            model[size_t(r)].teksten.insert(1, t);
        }
        if (stap % 150 == 0)
            vergelijk(stap);
    }
    vergelijk(-1);
    // Shrinking to the heading row and growing again leaves only empty rows.
    grid.setRows(1);
    grid.setRows(4);
    EXPECT_EQ(grid.RijRekening(2), -1);
    grid.ZetRijRekening(2, 5);
    EXPECT_EQ(grid.RijRekening(2), 5);
}

TEST_F(GridProef, FewerColumnsDropTheirTexts)
{
    grid.setCols(3);
    grid.setTextMatrix(0, 2, "kop");
    grid.setColWidth(2, 1500);
    grid.setCols(2);
    grid.setCols(3);
    EXPECT_EQ(grid.TextMatrix(0, 2), "");
    EXPECT_EQ(grid.ColWidth(2), GridOpslag::standaardBreedte);
}

TEST_F(GridProef, SelectionAndScrolling)
{
    grid.setRows(50);
    grid.setCols(4);
    grid.setRow(5);
    EXPECT_EQ(grid.RowSel(), 5);
    grid.setRowSel(7);
    EXPECT_EQ(grid.Row(), 5);
    EXPECT_EQ(grid.RowSel(), 7);
    grid.setCol(0);
    grid.setColSel(3);
    EXPECT_EQ(grid.ColSel(), 3);
    grid.setRow(50); // no such row: unchanged
    EXPECT_EQ(grid.Row(), 5);
    grid.setRows(6);
    EXPECT_EQ(grid.RowSel(), 5);

    grid.setRows(50);
    grid.zetGrootte(9000, 3000); // 12 rows of 240 fit below the heading
    grid.setTopRow(20);
    EXPECT_EQ(grid.TopRow(), 20);
    EXPECT_TRUE(grid.RowIsVisible(0));
    EXPECT_FALSE(grid.RowIsVisible(19));
    EXPECT_TRUE(grid.RowIsVisible(20));
    EXPECT_TRUE(grid.RowIsVisible(30));
    EXPECT_FALSE(grid.RowIsVisible(31));
    grid.setTopRow(0);
    EXPECT_EQ(grid.TopRow(), 20);
}
