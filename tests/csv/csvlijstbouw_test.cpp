// Building a list from converted CSV rows: a new list with its column layout
// (separate income and expense columns, titles from the file, extra columns),
// and rows appended to the open list with its notices, new columns, width
// correction and choice lists.
#include "columns/kolommen.h"
#include "csv/csvimport.h"
#include "model/waarden.h"
#include "model/nieuwelijst.h"
#include "model/taal.h"
#include "model/lijstbestand.h"
#include "model/opnemer.h"
#include "support/gescripte_berichten.h"

#include <gtest/gtest.h>

#include <QHash>

#include <new>
#include <optional>
#include <tuple>

using namespace ab;

namespace {

class GeenVragen : public CsvVragen {
public:
    bool vraagDatumFormaat(const QString &, QString &) override { return true; }
    int vraagCategorie(const QString &) override { return 1; }
};

struct Proef {
    LijstDocument lijst;
    Taaltabel taal = proefTaal();
    WijzigingOpnemer venster;
    GescripteBerichten berichten;
    bool standaardZakelijk = false;
    QString standaardValuta = QStringLiteral("EUR");
    QString patroon = QStringLiteral("dd-mm-yyyy");
    Opmaak opmaak{0, 0, u',', u'-'};
    std::optional<TaalTekst> geheugenOp; // asking for this text runs out of memory
    CsvImport import{lijst,
                     [this](TaalTekst k) {
                         if (geheugenOp == k)
                             throw std::bad_alloc();
                         return taal.L(k);
                     },
                     berichten};
    GeenVragen vragen;

    Proef()
    {
        import.zetOmgeving(CsvOmgeving{taal, standaardZakelijk, standaardValuta, patroon, opmaak,
                                       [] { return QDateTime(QDate(2024, 3, 1), QTime(12, 0)); }});
    }
    // An open list of the kind, with one entry.
    void openLijst(bool zakelijk)
    {
        nieuweLijst(lijst, zakelijk ? 1 : 0, QStringLiteral("Home"), QStringLiteral("EUR"), QString(), 0, 0,
                    standaardZakelijk, standaardValuta, taal);
        lijst.eigenschappen.lijstGewijzigd = false;
    }
    // What the import had the main window show: one change.
    Wijziging getoond1() const
    {
        EXPECT_EQ(venster.getoond.size(), 1);
        return venster.getoond.value(0);
    }
    void importeer(const QByteArray &bytes, const CsvKoppeling &k, bool invoegen, const QString &titel = "Bank.CSV")
    {
        import.begin(QStringLiteral("/tmp/") + titel, titel, invoegen);
        ASSERT_TRUE(import.leesBytes(bytes));
        import.VerwerkCSVKolommen(k, vragen);
        // What the import returns for the main window to show.
        if (std::optional<Wijziging> w = import.neemWijziging())
            venster.getoond.append(*w);
    }
    // The codes of the shown columns, left to right.
    QList<int> getoond() const
    {
        QList<int> uit(lijst.kolommen.aantalKolommen, -1);
        for (int c = 0; c < aantalKolomCodes; ++c) {
            const int p = lijst.kolommen.kolomPositie[size_t(c)];
            if (p >= 0 && p < uit.size() && (uit[p] == -1))
                uit[p] = c;
        }
        return uit;
    }
};

CsvKoppeling koppeling(std::initializer_list<std::pair<int, int>> kolommen)
{
    CsvKoppeling k;
    for (const auto &[rij, kolom] : kolommen)
        k.kolom[size_t(rij)] = kolom;
    k.valuta = QStringLiteral("EUR");
    for (int n = 0; n < csvDoelRijen; ++n)
        k.rijTitel[size_t(n)] = QStringLiteral("Row%1").arg(n);
    return k;
}

Datum dag(int j, int m, int d) { return *datumUitJMD(j, m, d); }

} // namespace

TEST(CsvLijstBouw, NewStandardListWithSeparateColumns)
{
    Proef p;
    CsvKoppeling k = koppeling({{0, 0}, {3, 1}, {2, 2}, {4, 3}, {5, 4}});
    k.apart = true;
    p.importeer("01-02-2024;Pay;work;2000;\n02-02-2024;Bread;food;;3,5\n03-02-2024;Milk;food;;1\n", k, false);

    const LijstDocument &d = p.lijst;
    EXPECT_EQ(d.eigenschappen.lijstBeschrijving, QStringLiteral("Bank"));
    EXPECT_EQ(d.eigenschappen.valuta, QStringLiteral("EUR"));
    EXPECT_TRUE(d.eigenschappen.lijstBestand.isEmpty());
    EXPECT_TRUE(d.eigenschappen.lijstGewijzigd);
    EXPECT_TRUE(d.kolommen.kolommenApart);
    EXPECT_EQ(p.getoond(), (QList<int>{kDatum, kSubcategorie, kOmschrijving, kBedrag, kBedragUit}));
    EXPECT_EQ(d.kolommen.kolomTitel[kBedrag], QStringLiteral("L98"));
    EXPECT_EQ(d.kolommen.kolomTitel[kBedragUit], QStringLiteral("L99"));
    ASSERT_EQ(d.aantalRekeningen(), 3); // no blank entry of the new list left
    EXPECT_EQ(d.rekeningen[0].rekDatum, dag(2024, 2, 1));
    EXPECT_EQ(d.rekeningen.categorie(0), 0);
    EXPECT_EQ(d.rekeningen.categorie(1), 1);
    EXPECT_EQ(d.rekeningen[1].rekBedrag, 35000);
    EXPECT_EQ(d.rekeningen[1].rekOmschrijving, QStringLiteral("Bread"));
    // Another list whose entries come from the file; the choice lists emptied
    // and the subcategories given.
    const Wijziging w = p.getoond1();
    EXPECT_TRUE(w.andereLijst);
    EXPECT_FALSE(w.eersteRekening);
    EXPECT_TRUE(w.invulVelden);
    EXPECT_TRUE(w.keuzeLijstenLeeg);
    EXPECT_EQ(w.keuzeLijst[0], (QStringList{QStringLiteral("work"), QStringLiteral("food")}));
    EXPECT_EQ(w.status, QStringLiteral("L260"));
}

TEST(CsvLijstBouw, NewBusinessListWithSeparateColumns)
{
    Proef p;
    CsvKoppeling k = koppeling({{4, 0}, {5, 1}, {6, 2}, {7, 3}});
    k.apart = true;
    k.zakelijk = true;
    p.importeer("121;;100;\n;60;;50\n;5;;5\n", k, false, QStringLiteral(".csv"));
    const LijstDocument &d = p.lijst;
    EXPECT_EQ(d.eigenschappen.lijstBeschrijving, QStringLiteral("L12")); // nothing left of the name
    EXPECT_TRUE(d.eigenschappen.zakelijk);
    EXPECT_EQ(p.getoond(),
              (QList<int>{kDatum, kSubcategorie, kOmschrijving, kBedrag, kBedragUit, kExcl, kExclUit, kBTW}));
    EXPECT_EQ(d.kolommen.kolomTitel[kBedragUit], QStringLiteral("L99 L127"));
    EXPECT_EQ(d.kolommen.kolomTitel[kExcl], QStringLiteral("L98 L128"));
    EXPECT_EQ(d.rekeningen[0].rekBedragExcl, 1000000);
    // Each percentage once; an entry of 0 % is offered too, one without excl. nothing.
    EXPECT_EQ(p.getoond1().percentagesErbij,
              (QStringList{QStringLiteral("21,0"), QStringLiteral("20,0"), QStringLiteral("0,0")}));
}

TEST(CsvLijstBouw, TitlesFromTheFileAndNewExtraColumns)
{
    Proef p;
    CsvKoppeling k = koppeling({{0, 0}, {4, 1}, {8, 2}, {12, 3}, {14, 4}});
    k.titels = k.titelsGebruiken = true;
    p.importeer("Booked;Amount (EUR);Fee (EUR);Shop;Note (EUR)\n01-02-2024;5;0,5;A;n1\n02-02-2024;6;;B;n2\n", k, false);
    const LijstDocument &d = p.lijst;
    const KolomModel &m = d.kolommen;
    EXPECT_EQ(m.kolomTitel[kDatum], QStringLiteral("Booked"));
    EXPECT_EQ(m.kolomTitel[kBedrag], QStringLiteral("Amount")); // the currency ending goes
    EXPECT_EQ(m.kolomTitel[kBedragUit], QStringLiteral("Amount"));
    EXPECT_EQ(m.kolomTitel[kExtraBedrag1], QStringLiteral("Fee")); // an extra amount's as well
    EXPECT_EQ(m.kolomTitel[kExtraLijst2], QStringLiteral("Shop"));
    EXPECT_EQ(m.kolomTitel[kExtraTekst1], QStringLiteral("Note (EUR)")); // a text's stays
    EXPECT_EQ(p.getoond().mid(5), (QList<int>{kExtraBedrag1, kExtraLijst2, kExtraTekst1}));
    // New columns start at the same width and share the correction with the others.
    EXPECT_LT(m.kolomBreedte[kExtraLijst2], extraKolomBreedte);
    EXPECT_EQ(m.kolomBreedte[kExtraLijst2], m.kolomBreedte[kExtraTekst1]);
    ASSERT_EQ(d.aantalRekeningen(), 2);
    EXPECT_EQ(d.extraBedrag(0, 0), 5000);
    EXPECT_EQ(d.extraBedrag(0, 1), 0);
    EXPECT_EQ(d.extraLijst(1, 1), QStringLiteral("B"));
    EXPECT_EQ(d.extraTekst(0, 0), QStringLiteral("n1"));
    EXPECT_EQ(p.getoond1().keuzeLijstAanvullen[2], (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
}

// Rows appended to a list longer than a block of entries: every entry, old
// and new, keeps its own category (the one its description's number gives).
TEST(CsvLijstBouw, AppendedRowsAndTheOpenEntriesKeepTheirCategories)
{
    const auto categorie = [](int i) { return quint8((quint32(i) * 2654435761u >> 13) & 1); };
    Proef p;
    p.openLijst(false);
    const int n = 300;
    for (int i = 0; i < n; ++i) {
        Rekening r;
        r.rekOmschrijving = QString::number(i);
        r.rekCategorie = categorie(i);
        p.lijst.voegRekeningToe(r);
    }
    p.lijst.verwijderRekening(7);
    QByteArray rijen;
    for (int i = n; i < 2 * n; ++i)
        rijen += "01-02-2024;" + QByteArray::number(i) + (categorie(i) ? ";;2\n" : ";2;\n");
    CsvKoppeling k = koppeling({{0, 0}, {3, 1}, {4, 2}, {5, 3}});
    k.apart = true;
    p.importeer(rijen, k, true);

    const LijstDocument &d = p.lijst;
    ASSERT_EQ(d.aantalRekeningen(), 2 * n - 1);
    for (qint32 e = 0; e < d.aantalRekeningen(); ++e)
        ASSERT_EQ(d.rekeningen.categorie(e), categorie(QString(d.rekeningen[e].rekOmschrijving).toInt())) << e;
}

TEST(CsvLijstBouw, InsertKeepsTheListAndTellsKindAndCurrency)
{
    Proef p;
    p.openLijst(true);
    p.lijst.rekeningen = {Rekening{{dag(2024, 1, 1), QStringLiteral("Old"), QStringLiteral("x"), 1210000, 1000000}, 1}};
    p.lijst.zetKolomBestaat(kExtraBedrag1, true);
    p.lijst.kolommen.kolomPositie[kExtraBedrag1] = p.lijst.kolommen.aantalKolommen++;
    p.lijst.extraBedragPlek(0, 0) = 7;
    p.lijst.kolommen.kolomRuimte = 9000;
    KolomModel voor = p.lijst.kolommen;

    CsvKoppeling k = koppeling({{0, 0}, {2, 1}, {4, 2}, {12, 3}});
    k.valuta = QStringLiteral("USD");
    p.importeer("01-02-2024;Old;5;Shop\n02-02-2024;New;6;Shop\n03-02-2024;new;1;Mall\n", k, true);

    const LijstDocument &d = p.lijst;
    ASSERT_EQ(p.berichten.getoond.size(), 2u);
    EXPECT_EQ(p.berichten.getoond[0].prompt, QStringLiteral("L133"));
    EXPECT_EQ(p.berichten.getoond[0].titel, QStringLiteral("L135"));
    EXPECT_EQ(p.berichten.getoond[1].prompt, QStringLiteral("L6"));
    EXPECT_EQ(p.berichten.getoond[1].titel, QStringLiteral("L132"));
    EXPECT_EQ(d.eigenschappen.valuta, QStringLiteral("EUR"));
    EXPECT_TRUE(d.eigenschappen.zakelijk);
    EXPECT_TRUE(d.eigenschappen.lijstGewijzigd);
    ASSERT_EQ(d.aantalRekeningen(), 4);
    EXPECT_EQ(d.rekeningen[0].rekSubcategorie, QStringLiteral("Old"));
    EXPECT_EQ(d.rekeningen[2].rekBedragExcl, d.rekeningen[2].rekBedrag); // standard rows: no VAT
    const Wijziging w = p.getoond1();
    EXPECT_TRUE(w.percentagesErbij.isEmpty());
    // The extra amount it has keeps its value; the new entries get 0.
    EXPECT_EQ(d.extraBedrag(0, 0), 7);
    EXPECT_EQ(d.extraBedrag(0, 3), 0);
    // Extra list 2 added at the right end with its row caption; old entries empty.
    EXPECT_EQ(d.kolommen.kolomPositie[kExtraLijst2], voor.aantalKolommen);
    EXPECT_EQ(d.kolommen.kolomTitel[kExtraLijst2], QStringLiteral("Row12"));
    EXPECT_EQ(d.extraLijst(1, 0), QString());
    EXPECT_EQ(d.extraLijst(1, 3), QStringLiteral("Mall"));
    // The new column's choices start empty and take the imported values.
    EXPECT_EQ(w.keuzeLijst[2], QStringList());
    EXPECT_EQ(w.keuzeLijstAanvullen[2], (QStringList{QStringLiteral("Shop"), QStringLiteral("Mall")}));
    // The subcategories are added to the list's own (none removed); a text
    // differing in case is its own item.
    EXPECT_FALSE(w.keuzeLijstenLeeg);
    EXPECT_FALSE(w.keuzeLijst[0].has_value());
    EXPECT_EQ(w.keuzeLijstAanvullen[0],
              (QStringList{QStringLiteral("Old"), QStringLiteral("New"), QStringLiteral("new")}));
    // Every shown column gives up its share of the 1785 twips added.
    for (int c = 0; c < aantalKolomCodes; ++c) {
        if (voor.kolomPositie[size_t(c)] >= 0) {
            EXPECT_EQ(d.kolommen.kolomBreedte[size_t(c)],
                      qRound(double(voor.kolomBreedte[size_t(c)]) * 9000.0 / 10785.0))
                << c;
        }
    }
    EXPECT_EQ(d.kolommen.kolomRuimte, 9000);
    EXPECT_TRUE(w.rijen);
    EXPECT_FALSE(w.andereLijst);
    EXPECT_EQ(w.status, QStringLiteral("L261"));
}

TEST(CsvLijstBouw, BusinessRowsIntoAStandardListDropTheirExclAmounts)
{
    Proef p;
    p.openLijst(false);
    p.lijst.rekeningen.clear();
    CsvKoppeling k = koppeling({{4, 0}, {6, 1}});
    k.zakelijk = true;
    p.importeer("121;100\n50;40\n10;10\n", k, true);
    ASSERT_EQ(p.berichten.getoond.size(), 1u);
    EXPECT_EQ(p.berichten.getoond[0].prompt, QStringLiteral("L134"));
    EXPECT_EQ(p.berichten.getoond[0].titel, QStringLiteral("L136"));
    EXPECT_FALSE(p.lijst.eigenschappen.zakelijk);
    ASSERT_EQ(p.lijst.aantalRekeningen(), 3);
    EXPECT_EQ(p.lijst.rekeningen[0].rekBedragExcl, 0);
    EXPECT_TRUE(p.getoond1().percentagesErbij.isEmpty());
}

// The texts are taken from the file's bytes: enclosing quotes removed and
// doubled ones made single, Windows-1252 decoded, a text too long for the
// compact form kept as it is; equal texts share their storage, and the choice
// lists get each distinct text once, in the order met, the empty one included.
TEST(CsvLijstBouw, TextsFromTheFileSharedAndListedOnce)
{
    Proef p;
    const QByteArray lang(70000, 'x');
    CsvKoppeling k = koppeling({{0, 0}, {2, 1}, {3, 2}, {4, 3}, {11, 4}});
    p.importeer("01-02-2024;work;\"say \"\"hi\"\"\";1;A\n"
                "01-02-2024;\"work\";Caf\xE9;1;\n"
                "01-02-2024;;\x80uro;1;\"A\"\n"
                "01-02-2024;"
                    + lang + ";x;1;B\n01-02-2024;" + lang + ";\"say \"\"hi\"\"\";1;A\n",
                k, false);
    const LijstDocument &d = p.lijst;
    ASSERT_EQ(d.aantalRekeningen(), 5);
    const auto sub = [&](int e) { return d.rekeningen[e].rekSubcategorie; };
    const auto oms = [&](int e) { return d.rekeningen[e].rekOmschrijving; };
    EXPECT_EQ(sub(1), QStringLiteral("work"));
    EXPECT_TRUE(sub(2).isEmpty());
    EXPECT_EQ(sub(3), QString::fromLatin1(lang));
    EXPECT_EQ(oms(0), QStringLiteral("say \"hi\""));
    EXPECT_EQ(oms(1), u"Caf\u00e9"_qs);
    EXPECT_EQ(oms(2), u"\u20acuro"_qs);
    EXPECT_EQ(sub(0).constData(), sub(1).constData());
    EXPECT_EQ(sub(3).constData(), sub(4).constData());
    EXPECT_EQ(oms(0).constData(), oms(4).constData());
    EXPECT_EQ(d.extraLijst(0, 2).constData(), d.extraLijst(0, 0).constData());

    const Wijziging w = p.getoond1();
    EXPECT_EQ(w.keuzeLijst[0], (QStringList{QStringLiteral("work"), QString(), QString::fromLatin1(lang)}));
    EXPECT_EQ(w.keuzeLijstAanvullen[1], (QStringList{QStringLiteral("A"), QString(), QStringLiteral("B")}));
}

// Two texts whose hashes agree in the bits the import looks them up by
// ("Shop 1631" and "Shop 108042") stay two texts, each shared by its rows.
TEST(CsvLijstBouw, TextsWhoseHashesAgreeStayApart)
{
    Proef p;
    CsvKoppeling k = koppeling({{0, 0}, {2, 1}, {4, 2}});
    p.importeer("01-02-2024;Shop 1631;1\n01-02-2024;Shop 108042;1\n01-02-2024;Shop 1631;1\n"
                "01-02-2024;Shop 108042;1\n01-02-2024;x;1\n",
                k, false);
    const LijstDocument &d = p.lijst;
    ASSERT_EQ(d.aantalRekeningen(), 5);
    const auto sub = [&](int e) { return d.rekeningen[e].rekSubcategorie; };
    EXPECT_EQ(sub(0), QStringLiteral("Shop 1631"));
    EXPECT_EQ(sub(1), QStringLiteral("Shop 108042"));
    EXPECT_EQ(sub(2).constData(), sub(0).constData());
    EXPECT_EQ(sub(3).constData(), sub(1).constData());
    EXPECT_EQ(p.getoond1().keuzeLijst[0],
              (QStringList{QStringLiteral("Shop 1631"), QStringLiteral("Shop 108042"), QStringLiteral("x")}));
}

// A file long enough to be converted in pieces at once: a column of mostly
// distinct texts and one of a few recurring ones (quoted, with doubled quotes,
// empty) give the same texts as the rows one by one; a fault in two pieces is
// the first row's.
TEST(CsvLijstBouw, ALongFileGivesEveryRowsTextsAndTheFirstFault)
{
    constexpr int rijen = 150000, rekeningen = 40000;
    const char *const namen[] = {"Bakery", "\"Shop; \"\"Main\"\"\"", "", "Rent", "\"Rent\""};
    const QString naamTekst[] = {"Bakery", "Shop; \"Main\"", "", "Rent", "Rent"};
    const auto bestand = [&](int fout1, int fout2) {
        QByteArray b;
        for (int i = 0; i < rijen; ++i) {
            b += "01-02-2024;acct" + QByteArray::number(i % rekeningen) + ';' + namen[i % 5] + ';';
            b += i == fout1 ? "x1" : i == fout2 ? "x2" : "1.5";
            b += '\n';
        }
        return b;
    };
    const CsvKoppeling k = koppeling({{0, 0}, {2, 1}, {3, 2}, {4, 3}});
    {
        Proef p;
        p.importeer(bestand(-1, -1), k, false);
        const LijstDocument &d = p.lijst;
        ASSERT_EQ(d.aantalRekeningen(), rijen);
        for (int e = 0; e < rijen; ++e) {
            const RekeningVelden &r = d.rekeningen[e];
            ASSERT_EQ(r.rekSubcategorie, QStringLiteral("acct%1").arg(e % rekeningen)) << e;
            ASSERT_EQ(r.rekOmschrijving, naamTekst[e % 5]) << e;
            ASSERT_EQ(r.rekBedrag, 15000) << e;
            if (e >= rekeningen) {
                ASSERT_EQ(r.rekSubcategorie.constData(), d.rekeningen[e % rekeningen].rekSubcategorie.constData());
            }
        }
        EXPECT_EQ(d.rekeningen[4].rekOmschrijving.constData(), d.rekeningen[3].rekOmschrijving.constData());
        QStringList verwacht;
        for (int i = 0; i < rekeningen; ++i)
            verwacht << QStringLiteral("acct%1").arg(i);
        EXPECT_EQ(p.getoond1().keuzeLijst[0], verwacht);
    }
    for (const auto &[fout1, fout2, verwacht] : {std::tuple{140000, 60000, " x2"}, {140000, -1, " x1"}}) {
        Proef p;
        p.importeer(bestand(fout1, fout2), k, false);
        EXPECT_EQ(p.lijst.aantalRekeningen(), 0);
        ASSERT_EQ(p.berichten.getoond.size(), 1u);
        EXPECT_TRUE(p.berichten.getoond[0].prompt.endsWith(QLatin1String(verwacht)))
            << qPrintable(p.berichten.getoond[0].prompt);
    }
}

// Texts first met late in a long file (past the rows a column is judged by,
// in a later piece than the first): a column of few texts and one of many
// give each row its text, one text for equal ones, and the choice list in the
// order the texts first occur, the empty text once where it first occurs. A
// date that does not fit in two pieces: the first row's is told.
TEST(CsvLijstBouw, TextsFirstMetLateInALongFile)
{
    constexpr int rijen = 140000;
    const auto weinig = [](int i) -> QByteArray {
        if (i == 100000 || i == 139999)
            return "";
        if (i >= 90000 && i % 1000 == 0)
            return i >= 120000 ? "\"Late \"\"d\"\"\"" : "Late c";
        return i % 2 ? "Shop a" : "Shop b";
    };
    const auto veel = [](int i) -> QByteArray {
        if (i == 100 || i == 110000)
            return "";
        return "acct" + QByteArray::number(i < 70000 ? i : (i * 7) % 90000);
    };
    const auto tekst = [](const QByteArray &veld) {
        QByteArray b = veld;
        if (b.startsWith('"'))
            b = b.mid(1, b.size() - 2).replace("\"\"", "\"");
        return QString::fromLatin1(b);
    };
    const auto bestand = [&](int fout1, int fout2) {
        QByteArray b;
        for (int i = 0; i < rijen; ++i) {
            b += i == fout1 ? "30-02-2024;" : i == fout2 ? "31-02-2024;" : "01-02-2024;";
            b += weinig(i) + ';' + veel(i) + ";1\n";
        }
        return b;
    };
    const QByteArray goed = bestand(-1, -1);
    for (const int kolom : {1, 2}) {
        Proef p;
        p.importeer(goed, koppeling({{0, 0}, {2, kolom}, {3, 3 - kolom}, {4, 3}}), false);
        const LijstDocument &d = p.lijst;
        ASSERT_EQ(d.aantalRekeningen(), rijen);
        QHash<QString, const void *> plek;
        QStringList verwacht;
        for (int e = 0; e < rijen; ++e) {
            const QString sub = tekst(kolom == 1 ? weinig(e) : veel(e));
            const Tekst &t = d.rekeningen[e].rekSubcategorie;
            ASSERT_EQ(t, sub) << e;
            ASSERT_EQ(d.rekeningen[e].rekOmschrijving, tekst(kolom == 1 ? veel(e) : weinig(e))) << e;
            if (!plek.contains(sub)) {
                plek.insert(sub, t.constData());
                verwacht << sub;
            }
            ASSERT_EQ(t.constData(), plek.value(sub)) << e;
        }
        EXPECT_EQ(p.getoond1().keuzeLijst[0], verwacht);
    }
    Proef p;
    p.importeer(bestand(130000, 60000), koppeling({{0, 0}, {2, 1}, {3, 2}, {4, 3}}), false);
    EXPECT_EQ(p.lijst.aantalRekeningen(), 0);
    ASSERT_EQ(p.berichten.getoond.size(), 1u);
    EXPECT_TRUE(p.berichten.getoond[0].prompt.endsWith(QLatin1String("31-02-2024")))
        << qPrintable(p.berichten.getoond[0].prompt);
}

// A column of few recurring texts (found another way than one of many) takes
// a text too long for the compact form, doubled quotes and empty fields alike.
TEST(CsvLijstBouw, FewRecurringTextsIncludingALongOne)
{
    Proef p;
    const QByteArray lang(70000, 'y');
    const QByteArray velden[] = {lang, "\"x \"\"y\"\"\"", "", '"' + lang + '"'};
    QByteArray bestand;
    for (int i = 0; i < 64; ++i)
        bestand += "01-02-2024;" + velden[i % 4] + ";1\n";
    p.importeer(bestand, koppeling({{0, 0}, {2, 1}, {4, 2}}), false);
    const LijstDocument &d = p.lijst;
    ASSERT_EQ(d.aantalRekeningen(), 64);
    const auto sub = [&](int e) { return d.rekeningen[e].rekSubcategorie; };
    EXPECT_EQ(sub(0), QString::fromLatin1(lang));
    EXPECT_EQ(sub(1), QStringLiteral("x \"y\""));
    EXPECT_TRUE(sub(2).isEmpty());
    EXPECT_EQ(sub(3).constData(), sub(0).constData());
    EXPECT_EQ(sub(61).constData(), sub(1).constData());
    EXPECT_EQ(p.getoond1().keuzeLijst[0], (QStringList{QString::fromLatin1(lang), QStringLiteral("x \"y\""), QString()}));
}

// A column whose first rows repeat a few texts between distinct ones (one row
// in four), so that it shows many distinct texts only some thousands of rows
// on, in a file long enough for pieces: each row its text, equal texts one
// text (also those first met in an earlier piece), the choice list in the
// order the texts first occur.
TEST(CsvLijstBouw, AColumnKnownToHoldManyTextsOnlyAfterItsFirstRows)
{
    constexpr int rijen = 140000;
    const auto veld = [](int i) {
        return i % 4 ? "Shop " + QByteArray::number(i % 3) : "acct" + QByteArray::number(i % 50000);
    };
    QByteArray bestand;
    for (int i = 0; i < rijen; ++i)
        bestand += "01-02-2024;" + veld(i) + ";x;1\n";
    Proef p;
    p.importeer(bestand, koppeling({{0, 0}, {2, 1}, {3, 2}, {4, 3}}), false);
    const LijstDocument &d = p.lijst;
    ASSERT_EQ(d.aantalRekeningen(), rijen);
    QHash<QString, const void *> plek;
    QStringList verwacht;
    for (int e = 0; e < rijen; ++e) {
        const QString tekst = QString::fromLatin1(veld(e));
        const Tekst &t = d.rekeningen[e].rekSubcategorie;
        ASSERT_EQ(t, tekst) << e;
        if (!plek.contains(tekst)) {
            plek.insert(tekst, t.constData());
            verwacht << tekst;
        }
        ASSERT_EQ(t.constData(), plek.value(tekst)) << e;
    }
    EXPECT_EQ(p.getoond1().keuzeLijst[0], verwacht);
}

// Memory that runs out once the rows have become entries (the last text the
// builders ask for) leaves the open list exactly as it was, whether a new
// list was being made or rows appended with a new column and into an
// existing one, and the import says so.
TEST(CsvLijstBouw, OutOfMemoryWhileBuildingLeavesTheOpenListAsItWas)
{
    for (const bool invoegen : {false, true}) {
        SCOPED_TRACE(invoegen);
        Proef p;
        p.openLijst(false);
        p.importeer("01-02-2024;Pay;work;2000;first\n02-02-2024;Tip;work;5;more\n02-02-2024;Fee;bank;-1;\n",
                    koppeling({{0, 0}, {3, 1}, {2, 2}, {4, 3}, {14, 4}}), true);
        ASSERT_TRUE(p.lijst.kolommen.kolomBestaat[kExtraTekst1]);
        p.lijst.eigenschappen.lijstBestand = QStringLiteral("/lists/home.kbxg");
        p.lijst.eigenschappen.lijstGewijzigd = false;
        p.standaardZakelijk = true;
        p.standaardValuta = QStringLiteral("USD");
        p.venster.getoond.clear();
        const QByteArray voor = LijstNaarBytes(p.lijst, p.taal, 0, 0);
        const qint32 aantal = p.lijst.aantalRekeningen();

        p.geheugenOp = invoegen ? TaalTekst::CsvIngevoegd : TaalTekst::CsvGeopend;
        p.importeer("03-02-2024;Bread;food;-3;second;p\n04-02-2024;Milk;food;-1;third;q\n05-02-2024;Eggs;food;-2;;r\n",
                    koppeling({{0, 0}, {3, 1}, {2, 2}, {4, 3}, {14, 4}, {11, 5}}), invoegen);

        EXPECT_EQ(p.lijst.aantalRekeningen(), aantal);
        EXPECT_FALSE(p.lijst.kolommen.kolomBestaat[kExtraLijst1]);
        EXPECT_EQ(p.lijst.rekExtraTekst[0].size(), aantal);
        EXPECT_EQ(LijstNaarBytes(p.lijst, p.taal, 0, 0), voor);
        EXPECT_EQ(p.lijst.eigenschappen.lijstBestand, QStringLiteral("/lists/home.kbxg"));
        EXPECT_FALSE(p.lijst.eigenschappen.lijstGewijzigd);
        EXPECT_TRUE(p.standaardZakelijk);
        EXPECT_EQ(p.standaardValuta, QStringLiteral("USD"));
        EXPECT_TRUE(p.venster.getoond.isEmpty());
        ASSERT_FALSE(p.berichten.getoond.empty());
        EXPECT_TRUE(p.berichten.getoond.back().prompt.contains(p.taal.L(TaalTekst::CsvTeWeinigGeheugen)));
        EXPECT_EQ(p.berichten.getoond.back().stijl, vbCritical | vbOKOnly);
    }
}
