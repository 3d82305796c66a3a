// The printouts as a user gets them: made through the print dialog on a
// machine without printers (so on a PDF file), in the program's own words
// and face, then read back with pdftotext -bbox (poppler-utils). Every date,
// amount, label and heading stands whole and apart from its neighbours; only
// long descriptions and subcategories may be cut. With AB_PDF_MAP set in the
// environment the PDF files are kept there for a look.
#include "columns/kolombewerker.h"
#include "columns/kolomhulp.h"
#include "columns/kolommen.h"
#include "model/nieuwelijst.h"
#include "reports/frmprint.h"
#include "reports/frmprintpreview.h"
#include "reports/groepprint.h"
#include "reports/overzicht.h"
#include "reports/overzichtprint.h"
#include "shell/frmmain.h"
#include "shell/ui_afdrukken.h"
#include "support/gescripte_berichten.h"
#include "support/hoofdvelden.h"
#include "support/pdfwoorden.h"
#include "support/proefprintout.h"
#include "support/rapportvelden.h"
#include "support/schemaplaatjes.h"
#include "platform/geheugengrid.h"
#include "platform/ui_printdoel.h"
#include "support/vastevergelijker.h"

#include <QComboBox>
#include <QDate>
#include <QRegularExpression>
#include <QSet>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ab;
using namespace ab::proef;

namespace {

// The words of every page, each with its page (from 1).
struct PdfWoord {
    QString tekst;
    Woord box;
    int pagina;
};

// The number of pages is not known beforehand, so reading goes on until a page yields no words; a
// blank page would end it too. An empty result means that nothing could be read at all, which the
// tests check first.
std::vector<PdfWoord> alleWoorden(const QString &pdf)
{
    std::vector<PdfWoord> uit;
    for (int p = 1;; ++p) {
        const PdfPagina w = woorden(pdf, p);
        if (w.empty())
            break;
        for (const auto &[t, b] : w)
            uit.push_back({t, b, p});
    }
    return uit;
}

// Words that overlap on a page (beyond a sliver), as "a / b" lines.
QStringList overlappend(const std::vector<PdfWoord> &w)
{
    QStringList uit;
    for (size_t i = 0; i < w.size(); ++i) {
        for (size_t j = i + 1; j < w.size(); ++j) {
            const PdfWoord &a = w[i], &b = w[j];
            if (a.pagina != b.pagina)
                continue;
            // The width shared by the two boxes, negative when they stand apart: 10 to 30 and 29.8
            // to 40 share 0.2, which is under the limit of 0.5 and passes. The height is done the
            // same way, with room for the boxes of neighbouring lines to touch.
            const double x = std::min(a.box.xMax, b.box.xMax) - std::max(a.box.xMin, b.box.xMin);
            const double y = std::min(a.box.yMax, b.box.yMax) - std::max(a.box.yMin, b.box.yMin);
            if (x > 0.5 && y > 2)
                uit << a.tekst + " / " + b.tekst;
        }
    }
    return uit;
}

// The text of every line of the pages, words in x order (lines by their top).
QStringList regels(const std::vector<PdfWoord> &w)
{
    // The key is the page and the rounded top of the word, so tops of 100.2 and 100.4 fall on one
    // line. The map keeps its keys sorted, which puts the lines in order from the first page down.
    // The pointers refer to w and are used only within this function.
    std::map<std::pair<int, int>, std::vector<const PdfWoord *>> perRegel;
    for (const PdfWoord &x : w)
        perRegel[{x.pagina, int(std::lround(x.box.yMin))}].push_back(&x);
    QStringList uit;
    for (auto &[k, r] : perRegel) {
        std::sort(r.begin(), r.end(), [](auto *a, auto *b) { return a->box.xMin < b->box.xMin; });
        QStringList d;
        for (auto *x : r)
            d << x->tekst;
        uit << d.join(' ');
    }
    return uit;
}

void bewaar(const QString &pdf, const QString &naam)
{
    const QString map = qEnvironmentVariable("AB_PDF_MAP");
    if (map.isEmpty())
        return;
    QDir().mkpath(map);
    // QFile::copy does not overwrite, so without this an older file of the same name would stay.
    QFile::remove(map + '/' + naam);
    QFile::copy(pdf, map + '/' + naam);
}

// The program with its own words and pictures and no printer at all.
struct Programma {
    // The PDF files go to uit, apart from the program's own folder. The form is given pointers to
    // printers and berichten, so v stands last: members are destroyed in reverse order, and the
    // form goes while both still exist.
    QTemporaryDir map;
    QTemporaryDir uit;
    VastePrinters printers; // none
    GescripteBerichten berichten;
    std::unique_ptr<Form1> v;

    Programma()
    {
        // The words and the print picture come from the build's output folder. They must be in
        // place before Form_Load runs, since the form works with this temporary folder as its
        // program folder.
        for (const char *n : {"lang0.dat", "afdruk.gif"})
            QFile::copy(QDir(QStringLiteral(AB_BIN_DIR)).filePath(n), map.filePath(n));
        kopieerSchemaPlaatjes(map.path());
        StartOpties opties;
        opties.programmaMap = map.path();
        opties.registreren = false;
        opties.printers = &printers;
        v = std::make_unique<Form1>(opties, &berichten);
        v->Form_Load();
    }
    ProgrammaStaat &s() { return v->staat(); }
    QString L(TaalTekst k) { return s().L(k); }

    // A new list of that kind with entries whose texts are as wide as they get.
    void nieuweLijst(bool zakelijk, int extraBedragen)
    {
        LijstDocument &doc = s().lijst;
        bool standaardZakelijk = false;
        QString standaardValuta;
        // The ab:: is needed because this method has the same name and hides the free function.
        // The opening balance is -888,888,888.88: 8800 stands for 0.88, as amounts carry four
        // decimals. The last variables but one are filled by reference and not used further.
        const Wijziging w = ab::nieuweLijst(doc, zakelijk ? 1 : 0, "Household 2026", QStringLiteral("\u20ac"), {},
                                            -888888888 * E - 8800, zakelijk ? -888888888 * E - 8800 : 0, standaardZakelijk,
                                            standaardValuta, s().taal);
        // The columns are edited between vul and ok, and each new one gets its title right after
        // it is made. This comes before the entries, so that the extra amount slots exist when
        // they are written.
        KolomBewerker kb(doc, s().taal, {});
        kb.vul();
        const char *titels[] = {"Mileage", "Deposit", "Tips"};
        for (int k = 0; k < extraBedragen; ++k) {
            kb.nieuweKolom(0);
            kb.hernoem(QLatin1String(titels[k]));
        }
        kb.ok();
        const QString lang = "Groceries for the whole family and the neighbours' birthday party";
        for (int i = 0; i < 60; ++i) {
            Rekening r;
            // Counts down from December to January and round again, five entries to each month, so
            // the list is not made in date order.
            const int maand = 12 - i % 12;
            // The day starts from the 30th, or from the last day of a shorter month, and goes back
            // up to three weeks. For i = 10 that is 28 - 14, so 14 February. As 12 is a multiple
            // of 4, the five entries of one month share one date.
            r.rekDatum = dag(2026, maand, std::min(30, QDate(2026, maand, 1).daysInMonth()) - 7 * (i % 4));
            r.rekCategorie = quint8(i % 3 == 0 ? 0 : 1);
            r.rekSubcategorie = i % 2 ? lang : QStringLiteral("Rent");
            r.rekOmschrijving = i % 3 ? lang : QStringLiteral("Salary");
            // Every fifth amount is -888,888,888 + 0.88, so -888,888,887.12, the widest one in the
            // column. The others run from 888,889.88 upwards and differ from each other by whole
            // units.
            r.rekBedrag = (i % 5 == 0 ? -888888888 : 888888 + i) * E + 8800;
            // Dividing before multiplying leaves a multiple of 100, which is a whole number of
            // cents: 888,889.88 becomes 734,619.73. That way the printed text shows the full
            // value.
            r.rekBedragExcl = zakelijk ? r.rekBedrag / 121 * 100 : 0;
            const qint32 e = doc.voegRekeningToe(r);
            for (int k = 0; k < extraBedragen; ++k)
                doc.extraBedragPlek(k, e) = (88888888 + k) * E + 8800;
        }
        v->toon(w);
        v->ToonLijst(true);
    }

    // Print through the dialog to a PDF file; its path.
    QString drukAf(const QString &naam, bool staand, bool kleineLetters, const std::function<void()> &open)
    {
        frmPrint &d = v->afdrukken().dialoog();
        const QString pad = uit.filePath(naam);
        // The answer given when the program asks for a file name; it must be ready before OK is
        // clicked.
        berichten.paden = {pad};
        // Queued before open is called and run by the dialog's own event loop. The references it
        // captures stay valid, as this function waits in open meanwhile.
        QTimer::singleShot(0, &d, [&] {
            const PrintVelden pd(&d);
            EXPECT_EQ(pd.cmbPrinter->currentText(), PdfBestandNaam());
            (staand ? pd.OptStaand : pd.OptLiggend)->click();
            // A click turns the box over, so it is clicked only when it does not yet have the
            // wanted state.
            if (pd.CheckFont8->isChecked() != kleineLetters)
                pd.CheckFont8->click();
            pd.cmdOK->click();
            // If printing did not close the dialog it would wait for a user and the test would
            // hang; cancelling ends it.
            if (d.isVisible())
                pd.cmdCancel->click();
        });
        open();
        // The temporary folder is removed together with this object, so a copy to keep has to be
        // made now.
        bewaar(pad, naam);
        return pad;
    }
};

// A cut text ends (or begins) with "...".
bool gesneden(const QString &w)
{
    return w.contains(QStringLiteral("..."));
}

// Only words of text columns are cut: no figure stands beside "...".
bool alleenTekstGesneden(const std::vector<PdfWoord> &w)
{
    // The descriptions and subcategories of these lists hold no digits, so a digit in a cut word
    // means that a date or an amount was cut. Each one is reported by itself, and the loop goes on
    // to the end.
    bool goed = true;
    for (const PdfWoord &x : w) {
        if (gesneden(x.tekst) && x.tekst.contains(QRegularExpression("[0-9]"))) {
            ADD_FAILURE() << "cut: " << x.tekst.toStdString();
            goed = false;
        }
    }
    return goed;
}

// Whether some line of the pages holds tekst (its words as printed).
bool opEenRegel(const QStringList &r, const QString &tekst)
{
    // A part of a line is enough. The words of a line are joined by single blanks, so a text of
    // several words must be printed in one row with nothing in between.
    return std::any_of(r.begin(), r.end(), [&](const QString &l) { return l.contains(tekst); });
}

} // namespace

TEST(PrintoutsOnPaper, AStandardListInPortraitShowsEveryDateAndAmountWhole)
{
    Programma p;
    p.nieuweLijst(false, 0);
    const HoofdVelden hv(*p.v);
    const QString pdf = p.drukAf("list-portrait.pdf", true, false, [&] { p.v->Toolbar1_ButtonClick(hv.Toolbar1Knop[8]); });
    const auto w = alleWoorden(pdf);
    ASSERT_FALSE(w.empty()) << "pdftotext (poppler-utils) is needed";
    // Any message box, such as one about a missing printer or a failed file, would have been
    // recorded here.
    EXPECT_TRUE(p.berichten.getoond.empty());

    // Every date and every amount whole; the cut words are descriptions and
    // subcategories only.
    const LijstDocument &doc = p.s().lijst;
    const QStringList r = regels(w);
    for (qint32 e = 0; e < doc.aantalRekeningen(); ++e) {
        const QString datum = FormatDatum(doc.rekeningen[e].rekDatum, p.s().opmaak);
        const QString bedrag = FormatBedrag(doc.rekeningen[e].rekBedrag, false, p.s().opmaak);
        EXPECT_TRUE(opEenRegel(r, datum)) << datum.toStdString();
        EXPECT_TRUE(opEenRegel(r, bedrag)) << bedrag.toStdString();
    }
    EXPECT_TRUE(alleenTekstGesneden(w));
    EXPECT_TRUE(overlappend(w).isEmpty()) << overlappend(w).join(", ").toStdString();
    // A column is expected on paper only when it exists and has a position; a negative position
    // means that it is not shown.
    for (int k = 0; k < aantalKolomCodes; ++k) {
        if (doc.kolommen.kolomBestaat[size_t(k)] && doc.kolommen.kolomPositie[size_t(k)] >= 0)
            EXPECT_TRUE(opEenRegel(r, getKolomKop(doc, k))) << getKolomKop(doc, k).toStdString();
    }
    // The totals block: the opening balance's label and amount on one line.
    const QString bs = p.L(TaalTekst::Beginsaldo) + ": " + FormatBedrag(-888888888 * E - 8800, false, p.s().opmaak);
    // Equality is asked here, not a part of the line, so nothing else may be printed beside the
    // opening balance.
    EXPECT_TRUE(std::any_of(r.begin(), r.end(), [&](const QString &l) { return l == bs; }))
        << r.join('\n').toStdString();

    // The preview, without a printer too, shows the same pages.
    frmPrint &d = p.v->afdrukken().dialoog();
    int paginas = 0;
    // The timers are nested because both windows block. The outer one runs while the print dialog
    // is open and queues the inner one, which reads the page count and closes the preview. Only
    // then does the click on cmdPreview return and can the dialog be cancelled.
    QTimer::singleShot(0, &d, [&] {
        frmPrintPreview &v = d.voorbeeld();
        QTimer::singleShot(0, &v, [&] {
            paginas = v.paginas().aantal();
            const QString map = qEnvironmentVariable("AB_PDF_MAP");
            if (!map.isEmpty())
                v.paginas().beeld(0).save(map + "/preview-portrait-1.png");
            VoorbeeldVelden(&v).cmdClose->click();
        });
        PrintVelden(&d).cmdPreview->click();
        PrintVelden(&d).cmdCancel->click();
    });
    p.v->Toolbar1_ButtonClick(hv.Toolbar1Knop[8]);
    // The highest page number among the words is the page count of the PDF. If the preview never
    // opened, paginas is still 0 and this fails.
    EXPECT_EQ(paginas, std::max_element(w.begin(), w.end(), [](auto &a, auto &b) { return a.pagina < b.pagina; })->pagina);
}

TEST(PrintoutsOnPaper, ABusinessListInLandscapeWithThreeExtraColumns)
{
    Programma p;
    p.nieuweLijst(true, 3);
    const HoofdVelden hv(*p.v);
    const QString pdf = p.drukAf("list-business-landscape.pdf", false, false,
                                 [&] { p.v->Toolbar1_ButtonClick(hv.Toolbar1Knop[8]); });
    const auto w = alleWoorden(pdf);
    ASSERT_FALSE(w.empty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(p.berichten.getoond.empty());
    const LijstDocument &doc = p.s().lijst;
    const QStringList r = regels(w);
    for (qint32 e = 0; e < doc.aantalRekeningen(); ++e) {
        const QString datum = FormatDatum(doc.rekeningen[e].rekDatum, p.s().opmaak);
        EXPECT_TRUE(opEenRegel(r, datum)) << datum.toStdString();
        // A business list with three extra columns has five amounts on each entry, and all of them
        // must be printed whole.
        for (const Bedrag b : {doc.rekeningen[e].rekBedrag, doc.rekeningen[e].rekBedragExcl,
                               doc.extraBedrag(0, e), doc.extraBedrag(1, e), doc.extraBedrag(2, e)}) {
            const QString bedrag = FormatBedrag(b, false, p.s().opmaak);
            EXPECT_TRUE(opEenRegel(r, bedrag)) << bedrag.toStdString();
        }
    }
    EXPECT_TRUE(alleenTekstGesneden(w));
    EXPECT_TRUE(overlappend(w).isEmpty()) << overlappend(w).join(", ").toStdString();
    // Every heading whole, those of the text columns too.
    for (int k = 0; k < aantalKolomCodes; ++k) {
        if (doc.kolommen.kolomBestaat[size_t(k)] && doc.kolommen.kolomPositie[size_t(k)] >= 0)
            EXPECT_TRUE(opEenRegel(r, getKolomKop(doc, k))) << getKolomKop(doc, k).toStdString();
    }
}

TEST(PrintoutsOnPaper, TheOverviewByWeek)
{
    Programma p;
    p.nieuweLijst(false, 0);
    LijstDocument &doc = p.s().lijst;
    const Teksten L = [&](TaalTekst k) { return p.L(k); };
    // A fixed language and first day of the week keep the week names and limits the same on every
    // machine.
    const RapportLocale locale{QLocale(QLocale::English, QLocale::UnitedKingdom), Qt::Monday};
    const GroepOmgeving o{doc, p.s().opmaak, L, locale};
    OverzichtVraag vraag;
    vraag.categorie = 1;
    vraag.per = 2; // week
    vraag.periode = std::pair{datumMin, datumMax};
    VasteVergelijker vergelijker;
    const OverzichtTabel tabel = MaakOverzicht(o, vraag, vergelijker, DiagramKleuren{});
    // Without rows there would be nothing to print, so the test stops before the dialog opens.
    ASSERT_GT(tabel.Rows(), 3);
    // The printout asks for the table through a function and does not own it; tabel must stay
    // alive until the dialog has closed.
    OverzichtPrintout printout(L, p.s().programmaMap, p.berichten,
                               OverzichtVenster{[&] { return &tabel; }, [] { return true; }, {}, {}});
    frmPrint &d = p.v->afdrukken().dialoog();
    // The source number set here has to be the one passed to ShowPrintDialog below, or the dialog
    // would not print this table.
    d.zetBron(1, &printout);
    const QString pdf = p.drukAf("overview-week.pdf", true, false, [&] { d.ShowPrintDialog("Overview", "Per week", 1); });
    const auto w = alleWoorden(pdf);
    ASSERT_FALSE(w.empty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(p.berichten.getoond.empty());
    // Stricter than for the lists: in this table nothing at all may be cut, not even text.
    for (const PdfWoord &x : w)
        EXPECT_FALSE(gesneden(x.tekst)) << x.tekst.toStdString();
    EXPECT_TRUE(overlappend(w).isEmpty()) << overlappend(w).join(", ").toStdString();
    // Every week's line whole, its amount on it.
    const QStringList r = regels(w);
    EXPECT_GT(tabel.Rows(), 10);
    // Row 0 holds the headings. Rows without a name in the first column are passed over, since
    // there is no text to find their line by.
    for (int i = 1; i < tabel.Rows(); ++i) {
        const QString naam = tabel.TextMatrix(i, 0);
        if (naam.isEmpty())
            continue;
        EXPECT_TRUE(std::any_of(r.begin(), r.end(), [&](const QString &l) {
            return l.startsWith(naam) && l.contains(tabel.TextMatrix(i, 1));
        })) << naam.toStdString();
    }
}

TEST(PrintoutsOnPaper, TheGroupedListByMonthWithItsTotals)
{
    Programma p;
    p.nieuweLijst(false, 0);
    LijstDocument &doc = p.s().lijst;
    // Both settings concern what is printed around a group, its name and the totals under its
    // list. They are set before the groups are made and printed.
    doc.rapport.gegroepeerd.chkGroepsnaam = 1;
    doc.rapport.gegroepeerd.chkOnderaanLijst = 1;
    doc.rapport.gegroepeerd.categorie = 2;
    doc.rapport.groepPerPagina = false;
    const Teksten L = [&](TaalTekst k) { return p.L(k); };
    Gegroepeerd g(doc, p.s().opmaak, L, RapportLocale{QLocale(QLocale::English, QLocale::UnitedKingdom), Qt::Monday},
                  std::make_unique<VasteVergelijker>(), std::make_unique<VasteVergelijker>());
    GegroepeerdVraag v;
    v.per = 3; // month
    v.categorie = 2;
    v.periode = std::pair{datumMin, datumMax};
    g.MaakGroepen(v);
    // Five entries fall in each month of 2026, which gives twelve groups. The test stops on
    // another number, because group 11 is read below.
    ASSERT_EQ(g.aantalGroepen(), 12);
    EXPECT_EQ(g.groep(0).getNaam(), "January 2026"); // in date order
    EXPECT_EQ(g.groep(1).getNaam(), "February 2026");
    EXPECT_EQ(g.groep(11).getNaam(), "December 2026");

    GeheugenGrid grid;
    grid.zetGrootte(9000, 3000);
    grid.setRijBron(g.rijBron());
    const QVector<int> kolommen{kDatum, kOmschrijving, kBedrag};
    // Shared by reference between the first two functions given to the printout: one fills the
    // grid again for the current group, the other makes group n the current one and fills the grid
    // with it. The third answers true for groups 0 to 2 only.
    int geselecteerd = 0;
    GroepPrintout printout(g, grid,
                           {[&] { g.VulGrid(grid, geselecteerd, kolommen); },
                            [&](int n) {
                                geselecteerd = n;
                                g.VulGrid(grid, n, kolommen);
                            },
                            [](int n) { return n < 3; }, {}, {}},
                           p.s().programmaMap, p.berichten);
    frmPrint &d = p.v->afdrukken().dialoog();
    d.zetBron(2, &printout);
    const QString pdf =
        p.drukAf("grouped-month.pdf", true, false, [&] { d.ShowPrintDialog("Grouped list", "Per month", 2); });
    const auto w = alleWoorden(pdf);
    ASSERT_FALSE(w.empty()) << "pdftotext (poppler-utils) is needed";
    EXPECT_TRUE(p.berichten.getoond.empty());
    EXPECT_TRUE(alleenTekstGesneden(w));
    EXPECT_TRUE(overlappend(w).isEmpty()) << overlappend(w).join(", ").toStdString();
    // The group totals end where the amount column ends, as its amounts do.
    const auto laatsteWoord = [&](Bedrag b) { return FormatBedrag(b, false, p.s().opmaak).split(' ').last(); };
    QSet<QString> bedragen;
    for (qint32 e = 0; e < doc.aantalRekeningen(); ++e)
        bedragen.insert(laatsteWoord(doc.rekeningen[e].rekBedrag));
    // The furthest right edge of any word that is an entry's amount. It stays 0 when none is
    // found, which the check on 400 then catches.
    double kolomEinde = 0;
    for (const PdfWoord &x : w) {
        if (bedragen.contains(x.tekst))
            kolomEinde = std::max(kolomEinde, x.box.xMax);
    }
    EXPECT_GT(kolomEinde, 400);
    // The January group holds entries 11, 23, 35, 47 and 59, all expenses. Its income is 0, its
    // expenses come to -885,333,191.60 because of the negative amount of entry 35, and its net is
    // the same figure without the minus. The three widths differ, so only right alignment puts
    // their ends within 1.5 of the column's end.
    for (const Bedrag totaal : {g.groep(0).getInkomsten(), g.groep(0).getUitgaven(), g.groep(0).getTotaal(false)}) {
        const QString t = laatsteWoord(totaal);
        EXPECT_TRUE(std::any_of(w.begin(), w.end(), [&](const PdfWoord &x) {
            return x.pagina == 1 && x.tekst == t && std::abs(x.box.xMax - kolomEinde) < 1.5;
        })) << t.toStdString();
    }
}
