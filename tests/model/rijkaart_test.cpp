#include "model/rijkaart.h"
#include "platform/nummerschuif.h"

#include <gtest/gtest.h>

#include <QVector>
#include <random>
#include <vector>

using namespace ab;

namespace {

// The old way of keeping the map: a plain vector, renumbered at once.
void verwijderRekening(QVector<qint32> &model, qint32 e)
{
    for (qint32 &k : model)
        k -= qint32(k > e);
}

} // namespace

// Removals pending in any order read as the same numbers as correcting every
// number at once, for every stored number, including those equal to a removed
// entry and those written while removals were pending.
TEST(NummerSchuif, PendingRemovalsReadAsImmediateRenumbering)
{
    std::mt19937 kans(99);
    for (int ronde = 0; ronde < 50; ++ronde) {
        NummerSchuif schuif;
        std::vector<qint32> opgeslagen, model;
        for (qint32 v = -1; v < 60; ++v) {
            opgeslagen.push_back(v);
            model.push_back(v);
        }
        for (int stap = 0; stap < 40; ++stap) {
            if (kans() % 4 == 0) {
                const qint32 e = qint32(kans() % 70);
                opgeslagen.push_back(schuif.bewaar(e));
                model.push_back(e);
            } else {
                const qint32 e = qint32(kans() % 70);
                schuif.verwijderd(e);
                for (qint32 &k : model)
                    k -= qint32(k > e);
            }
            for (size_t i = 0; i < model.size(); ++i)
                ASSERT_EQ(schuif.vertaal(opgeslagen[i]), model[i]) << "round " << ronde << " step " << stap;
        }
    }
}

// The row map against a plain vector renumbered at once, on a map of several
// blocks: rows removed, entries deleted in any order, new entries at the end
// or at the top, folding on the way, whole-map passes and a fresh ordering.
TEST(RijKaart, AgreesWithAPlainVectorThroughRemovalsAdditionsAndFolds)
{
    std::mt19937 kans(20240611);
    const qint32 aantal = 9000;
    RijKaart kaart;
    kaart.maak(aantal + 2);
    QVector<qint32> model(aantal + 2, 0);
    std::vector<qint32> volgorde(static_cast<size_t>(aantal));
    for (qint32 e = 0; e < aantal; ++e)
        volgorde[size_t(e)] = e;
    std::shuffle(volgorde.begin(), volgorde.end(), kans);
    kaart.vul(1, aantal, [&](qsizetype k) { return volgorde[size_t(k)]; });
    for (qint32 k = 0; k < aantal; ++k)
        model[k + 1] = volgorde[size_t(k)];
    ASSERT_EQ(kaart.naarVector(), model);

    qint32 rekeningen = aantal;
    int getoond = aantal;
    for (int stap = 0; stap < 4000; ++stap) {
        const unsigned keuze = kans() % 10;
        if (keuze < 6 && getoond > 0) {
            // A shown entry is deleted: its row goes and the later entries move down.
            const int rij = 1 + int(kans() % unsigned(getoond));
            const qint32 e = model[rij];
            kaart.verwijderRij(rij);
            model.remove(rij);
            kaart.verwijderRekening(e);
            verwijderRekening(model, e);
            --getoond;
            --rekeningen;
        } else if (keuze < 7) {
            // An entry that is not shown (filtered out) is deleted.
            const qint32 e = qint32(kans() % unsigned(rekeningen + 1));
            kaart.verwijderRekening(e);
            verwijderRekening(model, e);
            --rekeningen;
        } else if (keuze < 9) {
            // A new entry: below the last row or at row 1.
            kaart.resize(getoond + 1);
            model.resize(getoond + 1);
            const qint32 n = rekeningen++;
            if (keuze == 7) {
                kaart.append(n);
                model.append(n);
            } else {
                kaart.voegVooraanIn(n);
                model.insert(1, n);
            }
            ++getoond;
        } else {
            // Whole-map passes see the same rows.
            QVector<qint32> gezien;
            kaart.voorRijen(1, getoond + 1, [&](qsizetype rij, qint32 e) {
                EXPECT_EQ(rij, gezien.size() + 1);
                gezien.append(e);
            });
            ASSERT_EQ(gezien, model.mid(1, getoond));
            if (getoond > 0) {
                const qsizetype rij = 1 + qsizetype(kans() % unsigned(getoond));
                EXPECT_EQ(kaart.zoek(model[rij], 1, getoond + 1), model.indexOf(model[rij], 1));
            }
        }
        ASSERT_EQ(kaart.size(), model.size()) << "step " << stap;
        for (int i = 0; i < 5 && getoond > 0; ++i) {
            const qsizetype rij = qsizetype(kans() % unsigned(kaart.size()));
            ASSERT_EQ(kaart[rij], model[rij]) << "step " << stap << " row " << rij;
        }
        if (stap % 97 == 0) {
            ASSERT_EQ(kaart.naarVector(), model) << "step " << stap;
        }
    }
    EXPECT_EQ(kaart.naarVector(), model);
    EXPECT_EQ(kaart.value(-1, -7), -7);
    EXPECT_EQ(kaart.value(kaart.size(), -7), -7);

    // A new ordering starts from zeros and keeps no renumbering.
    kaart.verwijderRekening(0);
    kaart.maak(5);
    EXPECT_EQ(kaart.naarVector(), QVector<qint32>(5, 0));
    kaart.zet(2, 4);
    EXPECT_EQ(kaart.mid(1, 3), (QVector<qint32>{0, 4, 0}));
}

TEST(RijKaart, EmptyMapAndListSyntax)
{
    RijKaart kaart;
    EXPECT_TRUE(kaart.isEmpty());
    EXPECT_EQ(kaart.zoek(0, 0, 10), -1);
    kaart.voegVooraanIn(3); // element 0 comes first
    EXPECT_EQ(kaart.naarVector(), (QVector<qint32>{0, 3}));
    kaart = {0, 2, 0, 1};
    kaart.verwijderRekening(0);
    EXPECT_EQ(kaart.naarVector(), (QVector<qint32>{0, 1, 0, 0}));
    EXPECT_EQ(kaart.mid(2), (QVector<qint32>{0, 0}));
}
