// Converting the mapped CSV columns: the date pattern and its check, dates,
// amounts (one column and separate income and expense columns), categories
// with the question, and the driver that stops at the first fault.
#include "csv/csvimport.h"
#include "csv/csvomzetting.h"
#include "model/waarden.h"
#include "model/taal.h"
#include "model/opnemer.h"
#include "support/gescripte_berichten.h"

#include <gtest/gtest.h>

using namespace ab;

namespace {

// Answers from a script; records what was asked.
class ProefVragen : public CsvVragen {
public:
    std::deque<std::optional<QString>> patronen; // nothing = Cancel
    std::deque<int> categorieen;                 // default: expenses
    QStringList voorbeelden, vragen;

    bool vraagDatumFormaat(const QString &v, QString &patroon) override
    {
        voorbeelden << v;
        if (patronen.empty())
            return true;
        const auto p = patronen.front();
        patronen.pop_front();
        if (!p)
            return false;
        patroon = *p;
        return true;
    }
    int vraagCategorie(const QString &vraag) override
    {
        vragen << vraag;
        if (categorieen.empty())
            return 1;
        const int a = categorieen.front();
        categorieen.pop_front();
        return a;
    }
};


struct Proef {
    LijstDocument lijst;
    Taaltabel taal = proefTaal();
    GescripteBerichten berichten;
    bool standaardZakelijk = false;
    QString standaardValuta = QStringLiteral("EUR");
    QString patroon = QStringLiteral("dd-mm-yyyy");
    Opmaak opmaak{0, 0, u',', u'-'};
    CsvImport import{lijst, [this](TaalTekst k) { return taal.L(k); }, berichten};
    ProefVragen vragen;

    Proef()
    {
        taal.taalTeksten[242] = QStringLiteral("day");
        taal.taalTeksten[243] = QStringLiteral("month");
        taal.taalTeksten[244] = QStringLiteral("year");
        import.zetOmgeving(CsvOmgeving{taal, standaardZakelijk, standaardValuta, patroon, opmaak,
                                       [] { return QDateTime(QDate(2024, 3, 1), QTime(12, 0)); }});
        import.zetVragen(&vragen);
    }
    // The file's lines as the table; the first line holds titles.
    void tabel(const QByteArray &bytes, bool titels = true)
    {
        ASSERT_TRUE(import.leesBytes(bytes));
        import.zetEersteRij(titels);
    }
};

Datum dag(int j, int m, int d) { return *datumUitJMD(j, m, d); }

} // namespace

TEST(CsvDatumPatroon, FirstFaultGivesItsText)
{
    const CsvLetters l;
    const std::pair<const char *, int> gevallen[] = {
        {"dd-mm-yyyy", 0},    {"yyyy/mm/dd", 0},  {"mmddyy", 0},         {"d-mm-yyyy", 251},
        {"ddd-mm-yyyy", 251}, {"dd-mm-dd", 254},  {"dd-m-yyyy", 252},    {"dd-mm-mm-yy", 255},
        {"dd-mm-yyy", 253},   {"dd-mm-y", 253},   {"dd-mm-yyyyy", 253},  {"yy-dd-mm-yy", 256},
        {"", 257},            {"mm-yyyy", 257},   {"dd-yyyy", 258},      {"dd-mm", 259},
    };
    for (const auto &[patroon, fout] : gevallen)
        EXPECT_EQ(ControleerDatumFormaat(QString::fromLatin1(patroon), l), fout) << patroon;
}

TEST(CsvDatumPatroon, LettersFromTheLanguageFallBackWhenUnusable)
{
    const CsvLetters eigen = csvLetters(QStringLiteral("jour"), QStringLiteral("mois"), QStringLiteral("an"));
    EXPECT_EQ(eigen.dag, u'j');
    EXPECT_EQ(eigen.maand, u'm');
    EXPECT_EQ(eigen.jaar, u'a');
    EXPECT_EQ(ControleerDatumFormaat(QStringLiteral("jj.mm.aaaa"), eigen), 0);
    // Letters the lower-cased pattern can never hold, or two the same, or none.
    for (const auto &[d, m, j] : {std::tuple{"Day", "month", "year"}, std::tuple{"day", "date", "year"},
                                  std::tuple{"", "month", "year"}, std::tuple{"1", "month", "year"}}) {
        const CsvLetters l = csvLetters(QString::fromLatin1(d), QString::fromLatin1(m), QString::fromLatin1(j));
        EXPECT_EQ(l.dag, u'd') << d << m << j;
        EXPECT_EQ(l.maand, u'm');
        EXPECT_EQ(l.jaar, u'y');
    }
}

TEST(CsvDatum, EachOrderAndYearLength)
{
    const CsvLetters l;
    using U = CsvDatumUitkomst;
    struct Geval {
        const char *patroon, *tekst;
        std::optional<Datum> verwacht;
        U uitkomst = U::Goed; // without a date: why not
    };
    const Geval gevallen[] = {
        {"dd-mm-yyyy", "01-02-2023", dag(2023, 2, 1)},
        {"dd-mm-yyyy", "1-2-2023", dag(2023, 2, 1)},
        {"dd-mm-yyyy", "01-02-2023 10:15", dag(2023, 2, 1)}, // a time after the date is ignored
        {"dd-mm-yyyy", "01-02-2023T10:15", dag(2023, 2, 1)},
        {"dd-mm-yyyy", "01-02-23", dag(2023, 2, 1)},         // four letters, two digits
        {"mm/dd/yyyy", "12/31/2024", dag(2024, 12, 31)},
        // An ambiguous date is read by the pattern alone, never guessed.
        {"dd-mm-yyyy", "03-04-2024", dag(2024, 4, 3)},
        {"mm-dd-yyyy", "03-04-2024", dag(2024, 3, 4)},
        {"yyyy-dd-mm", "2024-03-04", dag(2024, 4, 3)},
        {"mm-dd-yyyy", "13-04-2024", std::nullopt, U::BestaatNiet},
        {"yyyy-mm-dd", "2024-02-29", dag(2024, 2, 29)},
        {"yymmdd", "991231", dag(2099, 12, 31)},             // never 1999
        {"dd-mm-yy", "01-02-23 10:15", dag(2023, 2, 1)},
        // Digits right after the pattern's last number: it was cut short.
        {"dd-mm-yy", "01-02-2024", std::nullopt, U::PastNiet},
        {"dd-mm-yyyy", "01-02-202", std::nullopt, U::PastNiet},
        {"yyyymmdd", "202401021", std::nullopt, U::PastNiet},
        {"dd-mm-yyyy", "31-02-2023", std::nullopt, U::BestaatNiet},
        {"yyyy-mm-dd", "2026-02-30", std::nullopt, U::BestaatNiet},
        {"dd-mm-yyyy", "01-13-2023", std::nullopt, U::BestaatNiet},
        {"dd-mm-yyyy", "00-01-2023", std::nullopt, U::BestaatNiet},
        {"dd-mm-yyyy", "01-01-0099", std::nullopt, U::BestaatNiet}, // year below 100
        {"dd-mm-yyyy", "29-02-2023", std::nullopt, U::BestaatNiet},
        {"dd-mm-yyyy", "01-02", std::nullopt, U::PastNiet},         // the pattern not used up
        {"dd-mm-yyyy", "01/02/2023", std::nullopt, U::PastNiet},
        {"dd-mm-yyyy", "", std::nullopt, U::PastNiet},
        {"dd-mm-yyyy", "a1-02-2023", std::nullopt, U::PastNiet},
    };
    for (const Geval &g : gevallen) {
        Datum d = -1;
        const bool ok = LeesDatum(QString::fromLatin1(g.tekst), QString::fromLatin1(g.patroon), l, d);
        EXPECT_EQ(ok, g.verwacht.has_value()) << g.patroon << " " << g.tekst;
        EXPECT_EQ(d, g.verwacht.value_or(-1)) << g.patroon << " " << g.tekst;
        EXPECT_EQ(LeesDatumUitkomst(QString::fromLatin1(g.tekst), QString::fromLatin1(g.patroon), l, d), g.uitkomst)
            << g.patroon << " " << g.tekst;
    }
}

TEST(CsvOmzetting, DatesAskThePatternUntilValidAndStopOnABadDate)
{
    Proef p;
    p.tabel("Date;x\n01-02-2024;a\n03-02-2024;b\n29-02-2024;c\n17-03-2024;d\n");
    p.vragen.patronen = {QStringLiteral("DD-MM"), QStringLiteral("dd-mm-yyyy")};
    ASSERT_TRUE(p.import.LeesDatums(0));
    // The examples: the first three data rows.
    ASSERT_EQ(p.vragen.voorbeelden.size(), 2);
    EXPECT_EQ(p.vragen.voorbeelden[0], QStringLiteral("L245\n01-02-2024\n03-02-2024\n29-02-2024"));
    // The faulty pattern was told (lower-cased, it has no year) and asked again.
    ASSERT_EQ(p.berichten.getoond.size(), 1u);
    EXPECT_EQ(p.berichten.getoond[0].prompt, QStringLiteral("L259"));
    EXPECT_EQ(p.berichten.getoond[0].titel, QStringLiteral("L25"));
    EXPECT_EQ(p.import.datums()[4], dag(2024, 3, 17));
    EXPECT_EQ(p.patroon, QStringLiteral("dd-mm-yyyy"));

    Proef q;
    q.tabel("Date;x\n01-02-2024;a\n31-02-2024;b\n");
    EXPECT_FALSE(q.import.LeesDatums(0));
    // A date that fits the pattern but does not exist says so, with its line.
    EXPECT_EQ(q.import.fout(), QStringLiteral("L347 3: L346 31-02-2024"));
}

TEST(CsvOmzetting, DatesCancelledStopSilentlyAndKeepThePatternTyped)
{
    Proef p;
    p.tabel("Date;x\n01-02-2024;a\n03-02-2024;b\n");
    p.vragen.patronen = {std::nullopt};
    EXPECT_FALSE(p.import.LeesDatums(0));
    EXPECT_EQ(p.import.fout(), QString(csvStilAfbreken));
    EXPECT_TRUE(p.berichten.getoond.empty());

    // Unmapped: the moment of the import, no question.
    Proef q;
    q.tabel("a;b\n1;2\n3;4\n", false);
    ASSERT_TRUE(q.import.LeesDatums(-1));
    EXPECT_TRUE(q.vragen.voorbeelden.isEmpty());
    EXPECT_EQ(q.import.datums()[0], uitQDateTime(QDateTime(QDate(2024, 3, 1), QTime(12, 0))));
}

TEST(CsvOmzetting, AmountsWithDecimalCommaOrPoint)
{
    Proef p;
    p.tabel("Amount;x\n12,50;a\n-3.25;b\n;c\n 1 000;d\n");
    ASSERT_TRUE(p.import.LeesBedragen(0));
    EXPECT_EQ(p.import.bedragen().mid(1), (QVector<Bedrag>{125000, -32500, 0, 10000000}));

    const std::pair<const char *, const char *> fout[] = {
        {"Amount;x\n1.000,50;a\n2;b\n", "L347 2: L250 1.000,50"}, // two decimal signs
        {"Amount;x\n2;a\n12 EUR;b\n", "L347 3: L250 12 EUR"},
        {"Amount;x\n2;a\n3-;b\n", "L347 3: L250 3-"},
    };
    for (const auto &[bytes, tekst] : fout) {
        Proef q;
        q.tabel(bytes);
        EXPECT_FALSE(q.import.LeesBedragen(0)) << bytes;
        EXPECT_EQ(q.import.fout(), QString::fromLatin1(tekst));
    }
    Proef r;
    r.tabel("a;b\n1;2\n3;4\n");
    EXPECT_FALSE(r.import.LeesBedragen(-1));
    EXPECT_EQ(r.import.fout(), QStringLiteral("L249"));
}

TEST(CsvOmzetting, SeparateIncomeAndExpenseColumns)
{
    Proef p;
    p.tabel("In;Out\n100;\n;-20,5\n;7\n");
    ASSERT_TRUE(p.import.LeesBedragenApart(0, 1));
    EXPECT_EQ(p.import.soorten().mid(1), (QVector<quint8>{0, 1, 1}));
    EXPECT_EQ(p.import.bedragen().mid(1), (QVector<Bedrag>{1000000, -205000, 70000})); // sign as written

    // The excl. pair decides the category where the two pairs disagree.
    Proef z;
    z.tabel("In;Out;InEx;OutEx\n121;;;100\n1;;1;\n");
    ASSERT_TRUE(z.import.LeesBedragenApart(0, 1));
    ASSERT_TRUE(z.import.LeesBedragenExclApart(2, 3));
    EXPECT_EQ(z.import.soorten()[1], 1);

    const std::pair<const char *, const char *> fout[] = {
        {"In;Out\n1;2\n", "L347 2: L250 1 / 2"}, // both filled
        {"In;Out\n;\n", "L347 2: L250  / "},     // both empty
        {"In;Out\n ;5\n", "L347 2: L250   / 5"}, // a blank counts as filled
        {"In;Out\nx;\n", "L347 2: L250 x"},
    };
    for (const auto &[bytes, tekst] : fout) {
        Proef q;
        q.tabel(QByteArray(bytes) + "1;\n");
        EXPECT_FALSE(q.import.LeesBedragenApart(0, 1)) << bytes;
        EXPECT_EQ(q.import.fout(), QString::fromLatin1(tekst));
    }
    Proef r;
    r.tabel("In;Out\n1;\n2;\n");
    EXPECT_FALSE(r.import.LeesBedragenApart(0, -1));
    EXPECT_EQ(r.import.fout(), QStringLiteral("L249"));
}

TEST(CsvOmzetting, CategoriesByWordsAskEachNewTextOnce)
{
    Proef p;
    p.tabel("Cat;x\nInkomsten;a\nEXPENSES;b\nd\xE9penses;c\nShop;d\nshop;e\n Shop;f\nSALARY;g\nshop;h\n");
    p.vragen.categorieen = {1, 1, 0};
    ASSERT_TRUE(p.import.LeesCategorieen(0));
    EXPECT_EQ(p.import.soorten().mid(1), (QVector<quint8>{0, 1, 1, 1, 1, 1, 0, 1}));
    // Asked once for shop (in any case), once for the text with a blank, once for SALARY.
    EXPECT_EQ(p.vragen.vragen, (QStringList{QStringLiteral("L246 \"Shop\" L247"), QStringLiteral("L246 \" Shop\" L247"),
                                            QStringLiteral("L246 \"SALARY\" L247")}));

    // No category column: one question for all rows; an empty L(TaalTekst::CsvCategorieVraag) has no blank after it.
    Proef q;
    q.tabel("a;b\n1;2\n3;4\n");
    q.vragen.categorieen = {0};
    ASSERT_TRUE(q.import.LeesCategorieen(-1));
    EXPECT_EQ(q.vragen.vragen, QStringList{QStringLiteral("L248")});
    EXPECT_EQ(q.import.soorten().mid(1), (QVector<quint8>{0, 0}));
    // The words the program writes for the categories need no question either.
    Proef w;
    w.taal.taalTeksten[29] = QStringLiteral("Income");
    w.taal.taalTeksten[30] = QStringLiteral("expenses");
    w.tabel("Cat;x\nincome;a\nINCOME;b\nExpenses;c\n");
    ASSERT_TRUE(w.import.LeesCategorieen(0));
    EXPECT_TRUE(w.vragen.vragen.isEmpty());
    EXPECT_EQ(w.import.soorten().mid(1), (QVector<quint8>{0, 0, 1}));

    Proef r;
    r.taal.taalTeksten[246].clear();
    r.tabel("a;b\nx;2\nx;3\n");
    ASSERT_TRUE(r.import.LeesCategorieen(0));
    EXPECT_EQ(r.vragen.vragen, QStringList{QStringLiteral("\"x\" L247")});
}

TEST(CsvOmzetting, AFailedConversionLeavesTheListAndShowsOneMessage)
{
    Proef p;
    p.lijst.rekeningen = {Rekening{{dag(2024, 1, 1), QStringLiteral("old"), QString(), 500, 0}, 1}};
    p.import.begin(QStringLiteral("/tmp/bank.csv"), QStringLiteral("bank.csv"), true);
    p.tabel("Date;Amount\n01-02-2024;5\n02-02-2024;oops\n");
    CsvKoppeling k;
    k.kolom[0] = 0;
    k.kolom[4] = 1;
    k.titels = true;
    p.import.VerwerkCSVKolommen(k, p.vragen);
    // The amount fails before the date question is asked.
    EXPECT_TRUE(p.vragen.voorbeelden.isEmpty());
    ASSERT_EQ(p.berichten.getoond.size(), 1u);
    EXPECT_EQ(p.berichten.getoond[0].prompt, QStringLiteral("L234\nL347 3: L250 oops"));
    EXPECT_EQ(p.berichten.getoond[0].titel, QStringLiteral("/tmp/bank.csv"));
    EXPECT_EQ(p.lijst.aantalRekeningen(), 1);
    EXPECT_FALSE(p.import.neemWijziging()); // nothing for the window to show
    EXPECT_EQ(p.import.csvAantalRijen(), 0); // cleared
}

TEST(CsvOmzetting, VatPercentageOfIncludedAndExcludedAmounts)
{
    EXPECT_EQ(CsvPercentage(1210000, 1000000, u','), QStringLiteral("21,0"));
    EXPECT_EQ(CsvPercentage(1060000, 1000000, u'.'), QStringLiteral("6.0"));
    EXPECT_EQ(CsvPercentage(1000, 0, u'.'), QString());
    EXPECT_EQ(CsvPercentage(10005, 10000, u'.'), QStringLiteral("0.1")); // 0.05 away from zero
}

// Amounts and dates are read from the file's bytes where they can be, from
// the decoded text where not (doubled quotes, the code page's own characters
// in 0x80..0x9F, a long field): the same values and the same messages as the
// decoded text gives.
TEST(CsvOmzetting, AmountsAndDatesAsTheirDecodedText)
{
    struct Bedragen {
        QByteArray veld;
        std::optional<Bedrag> verwacht; // empty: the message names the text
        QString tekst;
    };
    const QByteArray blanco(70, ' ');
    const Bedragen bedragen[] = {
        {"\"12,50\"", 125000, {}},
        {"\"1 234,5\"", 12345000, {}},
        {"1.5", 15000, {}},
        {"-0,00005", 0, {}}, // half to even
        {"-0,00015", -2, {}},
        {"1" + blanco + "2,5", 125000, {}},
        {"\"\"\"3\"\"\"", std::nullopt, QStringLiteral("\"3\"")},
        {"12\x80", std::nullopt, u"12\u20ac"_qs},
        {"12\xA0", std::nullopt, u"12\u00a0"_qs},
        {"-", 0, {}},
        {"--1", std::nullopt, QStringLiteral("--1")},
    };
    for (const Bedragen &b : bedragen) {
        Proef p;
        p.tabel("Amount;x\n" + b.veld + ";a\n7;b\n");
        EXPECT_EQ(p.import.LeesBedragen(0), b.verwacht.has_value()) << b.veld.constData();
        if (b.verwacht)
            EXPECT_EQ(p.import.bedragen()[1], *b.verwacht) << b.veld.constData();
        else
            EXPECT_EQ(p.import.fout(), QStringLiteral("L347 2: L250 ") + b.tekst);
    }

    struct Datums {
        QByteArray veld;
        QString patroon;
        std::optional<Datum> verwacht;
    };
    const Datums datums[] = {
        {"\"01-02-2024\"", QStringLiteral("dd-mm-yyyy"), dag(2024, 2, 1)},
        {"01\xB7" "02\xB7" "2024", u"dd\u00b7mm\u00b7yyyy"_qs, dag(2024, 2, 1)},
        {"01\x96" "02\x96" "2024", u"dd\u2013mm\u2013yyyy"_qs, dag(2024, 2, 1)},
        {"01\x96" "02\x96" "2024", u"dd\u0096mm\u0096yyyy"_qs, std::nullopt},
        {"\"01-02-2024 \"\"x\"\"\"", QStringLiteral("dd-mm-yyyy"), dag(2024, 2, 1)},
        {"\"\"\"01-02-2024\"\"\"", QStringLiteral("dd-mm-yyyy"), std::nullopt},
    };
    for (const Datums &d : datums) {
        Proef p;
        p.patroon = d.patroon;
        p.tabel("Date;x\n" + d.veld + ";a\n" + d.veld + ";b\n");
        EXPECT_EQ(p.import.LeesDatums(0), d.verwacht.has_value()) << d.veld.constData();
        if (d.verwacht)
            EXPECT_EQ(p.import.datums()[1], *d.verwacht) << d.veld.constData();
        else
            EXPECT_EQ(p.import.fout(), QStringLiteral("L347 2: L241 ") + d.patroon + QStringLiteral(":\n")
                                            + p.import.velden().veld(1, 0));
    }
}
