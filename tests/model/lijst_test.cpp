#include "model/invoegen.h"
#include "model/lijst.h"
#include "model/lijsthulp.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ab;

namespace {

Rekening rekening(Datum datum)
{
    Rekening r;
    r.rekDatum = datum;
    return r;
}

// The values of an extra column, one per entry.
QStringList lijstWaarden(const LijstDocument &doc, int k)
{
    QStringList uit;
    for (qint32 e = 0; e < doc.aantalRekeningen(); ++e)
        uit << doc.extraLijst(k, e);
    return uit;
}

// The category of the entry whose description is number i: a pattern that
// no shift of the entries keeps.
quint8 categorieVan(int i)
{
    return quint8((quint32(i) * 2654435761u >> 13) & 1);
}

// Every entry of doc has the category of its description's number.
void verwachtEigenCategorieen(const LijstDocument &doc)
{
    for (qint32 e = 0; e < doc.aantalRekeningen(); ++e)
        ASSERT_EQ(doc.rekeningen.categorie(e), categorieVan(QString(doc.rekeningen[e].rekOmschrijving).toInt())) << e;
}

} // namespace

TEST(LijstDocument, ExtraArraysFollowTheEntriesWhileTheirColumnExists)
{
    LijstDocument doc;
    doc.zetKolomBestaat(kExtraBedrag2, true);
    doc.zetKolomBestaat(kExtraLijst1, true);
    for (int i = 0; i < 4; ++i) {
        const qint32 e = doc.voegRekeningToe(rekening(45000 + i));
        EXPECT_EQ(e, i);
        doc.extraBedragPlek(1, e) = 10 * i;
        doc.extraLijstPlek(0, e) = QStringLiteral("v%1").arg(i);
    }
    // Only the existing columns have arrays, each as long as the entries.
    EXPECT_EQ(doc.rekExtraBedrag[1].size(), 4);
    EXPECT_EQ(doc.rekExtraLijst[0].size(), 4);
    EXPECT_TRUE(doc.rekExtraBedrag[0].isEmpty());
    EXPECT_TRUE(doc.rekExtraTekst[2].isEmpty());
    EXPECT_EQ(doc.extraTekst(2, 3), "");
    EXPECT_EQ(doc.extraBedrag(0, 3), 0);

    // Deleting closes every array up with the entries; a new entry is empty.
    doc.verwijderRekening(1);
    doc.verwijderRekening(7); // no such entry: nothing happens
    EXPECT_EQ(doc.aantalRekeningen(), 3);
    EXPECT_EQ(doc.rekeningen[1].rekDatum, 45002);
    EXPECT_EQ(lijstWaarden(doc, 0), (QStringList{"v0", "v2", "v3"}));
    EXPECT_EQ(doc.rekExtraBedrag[1], (BedragKolom{0, 20, 30}));
    const qint32 nieuw = doc.voegRekeningToe(rekening(45010));
    EXPECT_EQ(doc.extraBedrag(1, nieuw), 0);
    EXPECT_EQ(doc.extraLijst(0, nieuw), "");
    EXPECT_EQ(doc.rekExtraLijst[0].size(), 4);

    // A column that goes takes its values along; created again, it is empty.
    doc.zetKolomBestaat(kExtraLijst1, false);
    EXPECT_FALSE(doc.kolommen.kolomBestaat[kExtraLijst1]);
    EXPECT_TRUE(doc.rekExtraLijst[0].isEmpty());
    doc.zetKolomBestaat(kExtraLijst1, true);
    EXPECT_EQ(lijstWaarden(doc, 0), (QStringList{"", "", "", ""}));
    EXPECT_EQ(doc.rekExtraLijst[0].size(), 4);
    // A column that stays keeps its values.
    doc.zetKolomBestaat(kExtraBedrag2, true);
    EXPECT_EQ(doc.rekExtraBedrag[1], (BedragKolom{0, 20, 30, 0}));

    doc.zetAantalRekeningen(2);
    EXPECT_EQ(doc.rekExtraBedrag[1], (BedragKolom{0, 20}));
    doc.wisRekeningen();
    EXPECT_EQ(doc.aantalRekeningen(), 0);
    EXPECT_TRUE(doc.rekExtraBedrag[1].isEmpty());
    EXPECT_TRUE(doc.rekExtraLijst[0].isEmpty());
}

TEST(LijstDocument, AShortArrayReadsAsEmptyValuesAndGrowsWhenWritten)
{
    // Entries added without the helpers, or a column marked as existing
    // directly: the values not held are empty.
    LijstDocument doc;
    doc.kolommen.kolomBestaat[kExtraTekst3] = true;
    for (int i = 0; i < 3; ++i)
        doc.rekeningen.append(rekening(45000 + i));
    EXPECT_EQ(doc.extraTekst(2, 2), "");
    EXPECT_EQ(doc.extraTekst(2, -1), "");
    doc.extraTekstPlek(2, 1) = "x";
    EXPECT_EQ(doc.rekExtraTekst[2], (TekstKolom{"", "x", ""}));
    doc.verwijderRekening(0);
    EXPECT_EQ(doc.rekExtraTekst[2], (TekstKolom{"x", ""}));
}

TEST(LijstDocument, ReadyingTheRoomChangesNothingAndNeverCopies)
{
    LijstDocument doc;
    doc.zetKolomBestaat(kExtraTekst1, true);
    doc.rekeningen.reserve(10);
    for (int i = 0; i < 3; ++i)
        doc.extraTekstPlek(0, doc.voegRekeningToe(rekening(Datum(100 + i)))) = QStringLiteral("t%1").arg(i);
    const RekeningRij kopie = doc.rekeningen; // a copy of its own: left alone
    const TekstKolom teksten = doc.rekExtraTekst[0];
    doc.maakRuimteKlaar();
    EXPECT_EQ(kopie.size(), 3);
    const qsizetype ruimte = doc.rekeningen.capacity();
    ASSERT_GT(ruimte, 3);
    doc.maakRuimteKlaar();
    EXPECT_EQ(doc.rekeningen.capacity(), ruimte);
    ASSERT_EQ(doc.aantalRekeningen(), 3);
    for (qint32 e = 0; e < 3; ++e) {
        EXPECT_EQ(doc.rekeningen[e].rekDatum, Datum(100 + e));
        EXPECT_EQ(QString(doc.extraTekst(0, e)), QStringLiteral("t%1").arg(e));
    }
    EXPECT_EQ(doc.rekExtraTekst[0].size(), 3);
    EXPECT_EQ(teksten.size(), 3);
    EXPECT_EQ(doc.voegRekeningToe(rekening(Datum(200))), 3);
}

// Asking ahead for an entry's memory reads only what exists (a text column
// shorter than the entries, numbers outside the list) and changes nothing.
TEST(LijstDocument, FetchingAnEntryAheadChangesNothing)
{
    LijstDocument doc;
    doc.zetKolomBestaat(kExtraBedrag1, true);
    doc.zetKolomBestaat(kExtraTekst1, true);
    for (int i = 0; i < 3; ++i)
        doc.voegRekeningToe(rekening(Datum(100 + i)));
    doc.rekeningen[1].rekOmschrijving = QStringLiteral("omschrijving");
    doc.extraTekstPlek(0, 0) = QStringLiteral("t");
    doc.rekExtraTekst[0].resize(1);
    doc.rekExtraLijst[1] = {QStringLiteral("zonder kolom")};
    for (const qint32 e : {-1, 0, 1, 2, 3}) {
        doc.haalVooruit(e, false);
        doc.haalVooruit(e, true);
    }
    EXPECT_EQ(doc.aantalRekeningen(), 3);
    EXPECT_EQ(QString(doc.rekeningen[1].rekOmschrijving), QStringLiteral("omschrijving"));
    EXPECT_EQ(QString(doc.extraTekst(0, 0)), QStringLiteral("t"));
    EXPECT_EQ(doc.rekExtraTekst[0].size(), 1);
    EXPECT_EQ(doc.rekExtraBedrag[0].size(), 3);
}

// Deleting from a list of several blocks, anywhere: every array closes up
// as a plain list would, the deleted entry's texts are let go (a copy held
// elsewhere still reads them), and a text column shorter than the entries
// stays as short.
TEST(LijstDocument, DeletingFromALongListClosesEveryArrayUp)
{
    LijstDocument doc;
    doc.zetKolomBestaat(kExtraBedrag1, true);
    doc.zetKolomBestaat(kExtraLijst1, true);
    doc.zetKolomBestaat(kExtraTekst2, true);
    const QString gedeeld = QStringLiteral("gedeeld");
    struct Verwacht {
        Datum datum;
        QString omschrijving, lijst, tekst;
        Bedrag bedrag;
    };
    std::vector<Verwacht> model;
    const qint32 n = 10000; // three blocks of every array
    for (qint32 i = 0; i < n; ++i) {
        Rekening r = rekening(Datum(i));
        r.rekSubcategorie = gedeeld;
        r.rekOmschrijving = QStringLiteral("o%1").arg(i);
        const qint32 e = doc.voegRekeningToe(std::move(r));
        doc.extraBedragPlek(0, e) = i;
        doc.extraLijstPlek(0, e) = i % 2 ? gedeeld : QString();
        model.push_back({Datum(i), QStringLiteral("o%1").arg(i), i % 2 ? gedeeld : QString(), QString(), i});
    }
    doc.extraTekstPlek(1, 4999) = QStringLiteral("t"); // the column ends at entry 4999
    doc.rekExtraTekst[1].resize(5000);
    model[4999].tekst = QStringLiteral("t");

    // After the first three the text column's last value ("t") is entry
    // 4996: deleted, then the entry just past the column's end.
    for (const qint32 e : {n / 3, 1, 0, n - 5, 4996, 4996, 4000, 6000}) {
        const Tekst omschrijving = doc.rekeningen[e].rekOmschrijving; // held elsewhere
        const QString verwacht = model[size_t(e)].omschrijving;
        const qsizetype tekstLengte = doc.rekExtraTekst[1].size();
        doc.verwijderRekening(e);
        model.erase(model.begin() + e);
        EXPECT_EQ(QString(omschrijving), verwacht);
        EXPECT_EQ(doc.rekExtraTekst[1].size(), e < tekstLengte ? tekstLengte - 1 : tekstLengte);
    }
    ASSERT_EQ(doc.aantalRekeningen(), qint32(model.size()));
    for (qint32 e = 0; e < doc.aantalRekeningen(); ++e) {
        const Verwacht &v = model[size_t(e)];
        ASSERT_EQ(doc.rekeningen[e].rekDatum, v.datum) << e;
        ASSERT_EQ(QString(doc.rekeningen[e].rekSubcategorie), gedeeld);
        ASSERT_EQ(QString(doc.rekeningen[e].rekOmschrijving), v.omschrijving) << e;
        ASSERT_EQ(doc.extraBedrag(0, e), v.bedrag) << e;
        ASSERT_EQ(QString(doc.extraLijst(0, e)), v.lijst) << e;
        ASSERT_EQ(QString(doc.extraTekst(1, e)), v.tekst) << e;
    }
}

TEST(LijstDocument, EveryEntryKeepsItsCategoryWhereverItGoes)
{
    // Three blocks of categories, many of fields, so that an entry and its
    // category move by different amounts when one goes in the middle.
    LijstDocument doc;
    const int n = 20000;
    const auto rekeningNr = [](int i) {
        Rekening r;
        r.rekOmschrijving = QString::number(i);
        r.rekCategorie = categorieVan(i);
        return r;
    };
    for (int i = 0; i < n; ++i)
        doc.voegRekeningToe(rekeningNr(i));
    for (const qint32 e : {n / 2, 1, 0, 8191, 8191, 16383, n - 10, 12345})
        doc.verwijderRekening(e);
    for (const qint32 e : {5, 9000, 100, 8190})
        doc.rekeningen.insert(e, rekeningNr(n + e));
    verwachtEigenCategorieen(doc);
    LijstDocument kopie = doc;
    kopie.zetAantalRekeningen(15000);
    verwachtEigenCategorieen(kopie);
    verwachtEigenCategorieen(doc);

    // Saved, and opened again by several threads.
    const QByteArray bytes = LijstNaarBytes(doc, lijsthulp::taal, lijsthulp::opslagDatum, 0);
    BinLezer l(bytes);
    LijstVerdeling verdeling;
    verdeling.draden = 3;
    verdeling.minPerStuk = 64;
    GelezenLijst g = LeesLijst(l, LijstDocument{}, lijsthulp::taal, false, u'.', verdeling);
    ASSERT_EQ(g.doc.aantalRekeningen(), doc.aantalRekeningen());
    verwachtEigenCategorieen(g.doc);

    // Inserted after the shorter list (File > Insert).
    InvoegRouting routing;
    routing.kolommen = kopie.kolommen;
    VoegLijstSamen(kopie, std::move(g.doc), routing);
    ASSERT_EQ(kopie.aantalRekeningen(), 15000 + doc.aantalRekeningen());
    verwachtEigenCategorieen(kopie);
}
