/*
 * Checks the main window from start-up through everyday use, against a temporary program folder
 * filled for each case. A test first writes the files it needs there, such as settings, colour
 * schemes or a list; start() then builds the window and runs Form_Load, which reads them. After
 * that the test looks at the state in staat() and at the controls found by HoofdVelden, or
 * triggers menu items, buttons and keys and looks again. Messages land in a GescripteBerichten
 * object. That object and the folder must outlive the window, and files must be written before
 * Form_Load runs.
 */
#include "shell/frmmain.h"
#include "shell/ui_bestandcommandos.h"
#include "shell/ui_hoofdvlak.h"
#include "support/hoofdvelden.h"

#include "entry/ui_cijfertjes.h"
#include "entry/ui_invulpaneel.h"
#include "support/paneelvelden.h"

#include "model/binair.h"
#include "model/bestandstypen.h"
#include "shell/lijstwerk.h"
#include "model/nieuwelijst.h"
#include "entry/ui_invulpaneel.h"
#include "platform/toegangstoetsen.h"
#include "platform/twips.h"
#include "shell/frmfilter.h"
#include "shell/instellingen.h"
#include "shell/ui_pictogrammen.h"
#include "support/gescripte_berichten.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// A program folder of its own: the language file and the pictures the build
// puts next to the program, and a data folder for the file types.
class Programma {
public:
    // With plaatjes false the two arrow pictures are left out, which lets a test see what the pane
    // button shows without them.
    explicit Programma(bool plaatjes = true)
    {
        const QDir bin(QStringLiteral(AB_BIN_DIR));
        QFile::copy(bin.filePath(QStringLiteral("lang0.dat")), pad(QStringLiteral("lang0.dat")));
        kopieerSchemaPlaatjes(programma.path());
        if (plaatjes) {
            for (const char *n : {"left.gif", "right.gif"})
                QFile::copy(bin.filePath(QLatin1String(n)), pad(QLatin1String(n)));
        }
    }
    // Ends in a slash, the form in which the window keeps its own folder names, so the two can be
    // compared directly.
    QString map() const { return programma.path() + u'/'; }
    QString pad(const QString &naam) const { return QDir(programma.path()).filePath(naam); }

    // dataMap points into the fixture, so the list-file types that start-up registers go there and
    // not into the data folder of whoever runs the tests.
    StartOpties opties(QStringList argumenten = {}) const
    {
        StartOpties o;
        o.programmaMap = programma.path();
        o.argumenten = std::move(argumenten);
        o.dataMap = data.path();
        o.programmaPad = QStringLiteral("/opt/accountbook/accountbook");
        return o;
    }

    // Opening a file does not create folders, so the folder is made first; "Colour
    // schemes/red.kbxt" can then be written in one call. The ASSERT only leaves this helper: the
    // calling test is marked as failed but goes on.
    void schrijf(const QString &naam, const QByteArray &inhoud) const
    {
        QDir().mkpath(QFileInfo(pad(naam)).absolutePath());
        QFile f(pad(naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }

    QTemporaryDir programma;
    QTemporaryDir data;
};

// The window keeps using berichten, so the caller must keep that object alive as long as the
// window. A test that has to set something between building and loading does these steps itself,
// as CommandLineOpensTheList does.
std::unique_ptr<Form1> start(const Programma &p, GescripteBerichten &berichten, QStringList argumenten = {})
{
    auto venster = std::make_unique<Form1>(p.opties(std::move(argumenten)), &berichten);
    venster->Form_Load();
    return venster;
}

// Gives the numbers of the ticked items in rising order, or an empty vector when there are none.
// Comparing with {1} therefore also proves that no other item is ticked.
QVector<int> gevinkt(const auto &items)
{
    QVector<int> uit;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i]->isChecked())
            uit << int(i);
    }
    return uit;
}

// A scheme file that applies well: free and colour lines, the built-in
// scheme's pictures, then its eleven icon lines and the caption height.
QByteArray schemaBestand(const QStringList &iconRegels)
{
    QByteArray b;
    for (int i = 1; i <= 36; ++i)
        b += "line " + QByteArray::number(i) + "\r\n";
    b += "\r\nplus normal.gif\r\nmin normal.gif\r\nbutton_normal.gif\r\ntrash bin normal.gif\r\n";
    for (const QString &r : iconRegels)
        b += r.toLatin1() + "\r\n";
    b += "\r\n\r\n28\r\n";
    return b;
}

// Toolbar1Knop is indexed by the button's number, which starts at 1. The picture is asked for at
// the toolbar's icon size, though QIcon may return a smaller one.
QImage knopBeeld(const Form1 &v, int knop)
{
    return proef::HoofdVelden(v).Toolbar1Knop[size_t(knop)]->icon().pixmap(iconBreedte, iconHoogte).toImage();
}

// Whether toolbar button knop (1..16) shows icon.
bool toontIcon(const Form1 &v, int knop, const QPixmap &icon)
{
    // Both pictures are brought to one pixel format first, because images with the same colours in
    // different formats need not compare equal.
    const auto vorm = QImage::Format_ARGB32;
    return knopBeeld(v, knop).convertToFormat(vorm) == icon.toImage().convertToFormat(vorm);
}

// Whether toolbar button knop shows an icon of 16 by 15, all red (a red
// picture of a scheme).
bool toontRood(const Form1 &v, int knop)
{
    const QImage beeld = knopBeeld(v, knop);
    // Besides checking the icon's size, this turns away an empty picture, for which the loops
    // below would find no wrong pixel and report red.
    if (beeld.size() != QSize(iconBreedte, iconHoogte))
        return false;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (beeld.pixelColor(x, y) != QColor(Qt::red))
                return false;
    return true;
}

} // namespace

TEST(Form1, FirstStartOnAFreshMachine)
{
    Programma p;
    GescripteBerichten berichten;
    // There is no zooi.cfg in the folder, so what follows shows the defaults.
    auto v = start(p, berichten);
    const proef::HoofdVelden hv(*v);
    const ProgrammaStaat &s = v->staat();

    EXPECT_TRUE(v->isVisible());
    // The folder was passed without a slash at the end; the window has added it.
    EXPECT_EQ(s.programmaMap, p.map());
    EXPECT_TRUE(s.tempMap.endsWith(u'/'));
    EXPECT_TRUE(QFileInfo(s.tempMap).isDir());
    EXPECT_EQ(s.instellingenMap, p.map());

    // English menus from the language table, with access keys.
    EXPECT_EQ(hv.MMbestand->title(), QStringLiteral("&File"));
    EXPECT_EQ(hv.MMweergave->title(), QStringLiteral("&View"));
    EXPECT_EQ(hv.MMafsluiten->text(), QStringLiteral("&Exit"));
    // The ampersand in front makes the first letter the access key.
    EXPECT_EQ(hv.MMsort[16]->text(), u'&' + s.L(TaalTekst::Invoervolgorde));
    EXPECT_EQ(hv.MMdateFormat[2]->text(), u'&' + s.L(TaalTekst::JaarMaandDag));
    const QString dec(s.opmaak.decimaalTeken);
    // The items of the amount menu are samples of their own format: 0 is plain, 1 groups the
    // thousands with a space, and 3 groups them without decimals. The decimal sign comes from the
    // current format settings, so it is not written out here.
    EXPECT_EQ(hv.MMbedrag[0]->text(), "12345" + dec + "00");
    EXPECT_EQ(hv.MMbedrag[1]->text(), "12 345" + dec + "00");
    EXPECT_EQ(hv.MMbedrag[3]->text(), QStringLiteral("12 345"));
    EXPECT_EQ(hv.Toolbar1Knop[1]->toolTip(), s.L(TaalTekst::TipNieuw));
    EXPECT_EQ(hv.Toolbar1Knop[16]->toolTip(), s.L(TaalTekst::TipGegroepeerd));
    // Separators take a number too, so number 5 is not a command.
    EXPECT_TRUE(hv.Toolbar1Knop[5]->isSeparator());
    EXPECT_EQ(hv.DaterPaneel1->text(), FormatDatum(uitQDate(QDate::currentDate()), s.opmaak));

    // Defaults of a first start, and the check marks they give.
    EXPECT_TRUE(s.instellingen.toonIntro);
    EXPECT_EQ(gevinkt(hv.MMbedrag), QVector<int>{1});
    EXPECT_EQ(gevinkt(hv.MMnummering), QVector<int>{0});
    EXPECT_EQ(gevinkt(hv.MMdateFormat), QVector<int>{0});
    EXPECT_EQ(gevinkt(hv.MMkleur), QVector<int>{0}); // the saved "Classic" names no scheme file
    // The question mark is how the standard scheme is stored; choosing menu item 0 gives the same
    // value.
    EXPECT_EQ(s.instellingen.kleurSchema, QStringLiteral("?"));
    EXPECT_EQ(s.opmaak.bedragFormaat, 1);
    EXPECT_EQ(s.slotStand, 2);

    // The start list: new, unchanged, of the default kind and currency.
    EXPECT_FALSE(s.lijst.eigenschappen.zakelijk);
    EXPECT_FALSE(s.lijst.eigenschappen.lijstGewijzigd);
    EXPECT_EQ(s.lijst.eigenschappen.valuta, s.L(TaalTekst::StandaardValuta));
    EXPECT_EQ(s.lijst.eigenschappen.lijstBeschrijving, s.L(TaalTekst::Naamloos));
    // The parentheses hold the file name, and are empty for a list that has no file yet.
    EXPECT_EQ(v->windowTitle(), s.L(TaalTekst::Naamloos) + " () - " + s.L(TaalTekst::Programmanaam));

    // The list-file types went to the test's own data folder.
    EXPECT_TRUE(QFile::exists(bureaubladBestand(p.data.path())));
    EXPECT_TRUE(QFile::exists(mimeBestand(p.data.path())));
    EXPECT_TRUE(berichten.getoond.empty());
}

TEST(Form1, SettingsComeBackAsTheyWereWritten)
{
    Programma p;
    // The menu choices, lock state, currency and kind of list set below differ from what a first
    // start gives, so the checks cannot pass on defaults.
    Instellingen ins;
    ins.toonIntro = false;
    ins.datumFormaat = 2;
    ins.kleurSchema = QStringLiteral("?");
    ins.standaardValuta = QStringLiteral("CHF");
    ins.standaardZakelijk = true;
    p.schrijf(QStringLiteral("a.kbxg"), "list"); // a recent file must exist to stay listed
    ins.recentBestand[0] = p.pad(QStringLiteral("a.kbxg"));
    ins.recentNaam[0] = QStringLiteral("A");
    ins.slotStand = 1;
    ins.csvDatumFormaat = QStringLiteral("yyyy.mm.dd");
    ins.bedragItem = 3;
    ins.nummeringItem = 2;
    // Positions and sizes are stored in twips, 15 to a pixel: 9900 by 7500 becomes the 660 by 500
    // pixels checked after the start.
    ins.vensterLinks = 300;
    ins.vensterBoven = 450;
    ins.vensterBreedte = 9900;
    ins.vensterHoogte = 7500;
    ins.vensterStand = 0;
    const QByteArray bytes = schrijfInstellingenBytes(ins);
    p.schrijf(QStringLiteral("zooi.cfg"), bytes);

    GescripteBerichten berichten;
    auto v = start(p, berichten);
    const proef::HoofdVelden hv(*v);
    const ProgrammaStaat &s = v->staat();
    EXPECT_EQ(gevinkt(hv.MMbedrag), QVector<int>{3});
    EXPECT_EQ(gevinkt(hv.MMnummering), QVector<int>{2});
    EXPECT_EQ(gevinkt(hv.MMdateFormat), QVector<int>{2});
    EXPECT_EQ(s.opmaak.bedragFormaat, 3);
    EXPECT_EQ(s.opmaak.datumFormaat, 2);
    EXPECT_EQ(s.slotStand, 1);
    EXPECT_TRUE(s.lijst.eigenschappen.zakelijk);
    EXPECT_EQ(s.lijst.eigenschappen.valuta, QStringLiteral("CHF"));
    EXPECT_EQ(v->size(), QSize(660, 500));

    // Written again unchanged, byte for byte.
    ASSERT_TRUE(v->instellingenBewaren());
    QFile f(p.pad(QStringLiteral("zooi.cfg")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The file is parsed back into a settings object before comparing, which makes it possible to
    // leave the window's position out of the comparison.
    const Instellingen terug = [&] {
        Instellingen t;
        leesInstellingenBytes(f.readAll(), s.taal, t);
        return t;
    }();
    Instellingen verwacht = ins;
    // Reading a placement sets this flag. The settings in ins were filled by hand and never read,
    // so it is set here to match.
    verwacht.plaatsingGelezen = true;
    // Where the platform put the window is its own affair; the rest is exact.
    verwacht.vensterLinks = terug.vensterLinks;
    verwacht.vensterBoven = terug.vensterBoven;
    EXPECT_EQ(terug, verwacht);
}

TEST(Form1, SavedWindowStateAndPlacement)
{
    // In each case stand is the stored window state: 0 normal, 1 minimised, 2 maximised. An
    // invalid grootte means that the stored placement must be ignored and the window keeps its
    // design size.
    struct Geval {
        const char *naam;
        float links, boven, breedte, hoogte;
        qint16 stand;
        bool maximaal;
        QSize grootte;
    } gevallen[] = {
        {"maximised", 300, 300, 9900, 7500, 2, true, QSize(660, 500)},
        {"minimised starts maximised", 300, 300, 9900, 7500, 1, true, QSize(660, 500)},
        {"width 0: not placed", 300, 300, 0, 7500, 0, false, QSize()},
        {"off every screen: not placed", 900000, 900000, 9900, 7500, 0, false, QSize()},
        {"not finite: not placed", 300, 300, std::numeric_limits<float>::infinity(), 7500, 0, false, QSize()},
    };
    for (const auto &g : gevallen) {
        // A new folder for each case, so that the settings of one cannot reach the next.
        Programma p;
        Instellingen ins;
        ins.vensterLinks = g.links;
        ins.vensterBoven = g.boven;
        ins.vensterBreedte = g.breedte;
        ins.vensterHoogte = g.hoogte;
        ins.vensterStand = g.stand;
        p.schrijf(QStringLiteral("zooi.cfg"), schrijfInstellingenBytes(ins));
        GescripteBerichten berichten;
        // This window is built but never loaded, so its size is the design size, untouched by the
        // settings file.
        Form1 ontwerp(p.opties(), &berichten);
        const QSize ontwerpGrootte = ontwerp.size();
        auto v = start(p, berichten);
        EXPECT_EQ(bool(v->windowState() & Qt::WindowMaximized), g.maximaal) << g.naam;
        if (g.grootte.isValid()) {
            // While maximised, the window has the size of the screen. Only back in the normal
            // state does it show the size that was restored.
            v->setWindowState(Qt::WindowNoState);
            EXPECT_EQ(v->size(), g.grootte) << g.naam;
        } else {
            EXPECT_EQ(v->size(), ontwerpGrootte) << g.naam;
        }
    }
}

TEST(Form1, APlacementLargerThanTheScreenIsFittedAndWrittenBackFitted)
{
    Programma p;
    Instellingen ins;
    ins.vensterLinks = 300;
    ins.vensterBoven = 300;
    // At 15 twips to a pixel this is 660000 pixels, far more than a screen has.
    ins.vensterBreedte = 9.9e6f;
    ins.vensterHoogte = 9.9e6f;
    ins.vensterStand = 2; // maximised: the placement is not taken from the window again
    p.schrijf(QStringLiteral("zooi.cfg"), schrijfInstellingenBytes(ins));
    GescripteBerichten berichten;
    auto v = start(p, berichten);
    const QRect scherm = QGuiApplication::primaryScreen()->availableGeometry();

    ASSERT_TRUE(v->instellingenBewaren());
    QFile f(p.pad(QStringLiteral("zooi.cfg")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Instellingen terug;
    leesInstellingenBytes(f.readAll(), v->staat().taal, terug);
    EXPECT_EQ(terug.vensterStand, qint16(2));
    // The file holds twips and the screen is measured in pixels, hence the conversion.
    EXPECT_LE(terug.vensterBreedte, float(naarTwips(scherm.width())));
    EXPECT_LE(terug.vensterHoogte, float(naarTwips(scherm.height())));
    // A width of 0 would count as "not placed" at the next start, so fitting must leave something
    // above it.
    EXPECT_GT(terug.vensterBreedte, 0.f);

    v->setWindowState(Qt::WindowNoState);
    EXPECT_LE(v->width(), scherm.width());
    EXPECT_LE(v->height(), scherm.height());
}

TEST(Form1, DamagedOrMissingFilesNeverStopStartUp)
{
    Programma p(false); // no arrow pictures
    // The length is passed because the bytes contain zeros, and a plain string constant would end
    // at the first one.
    p.schrijf(QStringLiteral("zooi.cfg"), QByteArray("\x00\x00\xff\x00\x40\x00", 6)); // a length past the end
    // By name this file comes before "c red.kbxt", so it gets menu item 1 and the good scheme gets
    // item 2.
    p.schrijf(QStringLiteral("Colour schemes/broken.kbxt"), "too short");
    // A good scheme after it, with red icons.
    QImage rood(8, 8, QImage::Format_RGB32);
    rood.fill(Qt::red);
    ASSERT_TRUE(rood.save(p.pad(QStringLiteral("Colour schemes/red.png"))));
    p.schrijf(QStringLiteral("Colour schemes/c red.kbxt"), schemaBestand(QStringList(11, QStringLiteral("red.png"))));
    GescripteBerichten berichten;
    auto v = start(p, berichten);
    const proef::HoofdVelden hv(*v);
    EXPECT_TRUE(v->isVisible());
    EXPECT_FALSE(v->staat().instellingen.toonIntro); // read before the damage
    // What could not be read has the value of a first start: amount format 1, and lock state 2
    // below.
    EXPECT_EQ(gevinkt(hv.MMbedrag), QVector<int>{1});
    EXPECT_EQ(v->staat().slotStand, 2);
    // Without pictures the button draws a standard arrow, pointing right while the pane is open
    // and left once it is collapsed.
    EXPECT_EQ(hv.cmdHidePane->arrowType(), Qt::RightArrow);
    // The short scheme file still owns its block of icons: the next scheme's
    // icons are found at its own item.
    v->MMkleur_Click(2);
    EXPECT_EQ(gevinkt(hv.MMkleur), QVector<int>{2});
    EXPECT_TRUE(toontRood(*v, 1));
    hv.cmdHidePane->click();
    EXPECT_EQ(hv.cmdHidePane->arrowType(), Qt::LeftArrow);

    // A date format outside 0..2 checks no item and counts as day-month-year.
    Programma q;
    Instellingen ins;
    ins.datumFormaat = 9;
    q.schrijf(QStringLiteral("zooi.cfg"), schrijfInstellingenBytes(ins));
    auto w = start(q, berichten);
    // The menu and the format treat the 9 differently: no item is ticked, while dates are written
    // in format 0.
    EXPECT_TRUE(gevinkt(proef::HoofdVelden(*w).MMdateFormat).isEmpty());
    EXPECT_EQ(w->staat().opmaak.datumFormaat, 0);
    // Both windows report to the same object, so this covers the two starts together.
    EXPECT_TRUE(berichten.getoond.empty());
}

TEST(Form1, SchemeMenuAndToolbarIcons)
{
    {
        Programma p;
        GescripteBerichten berichten;
        auto v = start(p, berichten); // no "Colour schemes" folder at all
        const proef::HoofdVelden hv(*v);
        // Icons are counted separately from buttons: button 1 has icon 0 and button 16 has icon
        // 10, the last of the eleven, since numbers such as that of the separator at 5 use no
        // icon.
        EXPECT_TRUE(toontIcon(*v, 1, ingebouwdeIconen()[0])); // only the toolbar's own icons
        EXPECT_TRUE(toontIcon(*v, 16, ingebouwdeIconen()[10]));
        for (int i = 1; i <= 10; ++i)
            EXPECT_FALSE(hv.MMkleur[size_t(i)]->isVisible());
        EXPECT_TRUE(hv.MMkleur[0]->isVisible());
        EXPECT_EQ(hv.MMkleur[0]->text(), v->staat().L(TaalTekst::SchemaStandaard));
    }

    Programma p;
    QImage rood(8, 8, QImage::Format_RGB32);
    rood.fill(Qt::red);
    ASSERT_TRUE(QDir().mkpath(p.pad(QStringLiteral("Colour schemes"))));
    ASSERT_TRUE(rood.save(p.pad(QStringLiteral("Colour schemes/red.png"))));
    QStringList iconen;
    // Only the part before the slash names the picture: these lines give red icons although no
    // file is called "red.png / icon".
    for (int i = 0; i < 10; ++i)
        iconen << QStringLiteral("red.png / icon");
    // Twelve files: only the first ten by name become items 1 to 10.
    for (int n = 0; n < 12; ++n) {
        QStringList regels = iconen;
        // The eleventh line belongs to button 16. Scheme A gets a row of dashes there and the
        // others a picture that does not exist, two different reasons for falling back on the
        // built-in icon.
        regels << (n == 0 ? QString(31, u'-') : QStringLiteral("missing.gif"));
        // The names run from "Scheme A" to "Scheme L". Item 1 is A and item 10 is J, so K and L
        // get no item.
        p.schrijf(QStringLiteral("Colour schemes/Scheme %1.kbxt").arg(QChar(u'A' + n)), schemaBestand(regels));
    }
    Instellingen ins;
    // The scheme is stored by its file name without the extension. "Scheme C" is third by name, so
    // item 3 must be ticked.
    ins.kleurSchema = QStringLiteral("Scheme C");
    p.schrijf(QStringLiteral("zooi.cfg"), schrijfInstellingenBytes(ins));

    GescripteBerichten berichten;
    auto v = start(p, berichten);
    const proef::HoofdVelden hv(*v);
    EXPECT_EQ(hv.MMkleur[1]->text(), QStringLiteral("Scheme A"));
    EXPECT_EQ(hv.MMkleur[10]->text(), QStringLiteral("Scheme J"));
    EXPECT_TRUE(hv.MMkleur[10]->isVisible());
    EXPECT_EQ(gevinkt(hv.MMkleur), QVector<int>{3});
    EXPECT_EQ(v->staat().instellingen.kleurSchema, QStringLiteral("Scheme C"));

    // Scheme 3's icons are on the toolbar: the picture made an icon of 16 by 15.
    EXPECT_TRUE(toontRood(*v, 1));
    // The red picture is 8 by 8, so this size shows that it was scaled to the toolbar's format
    // when it was loaded.
    EXPECT_EQ(hv.Toolbar1Knop[1]->icon().availableSizes(), QList<QSize>{QSize(16, 15)});
    // Each item shows its own file's icons: a separator line in place of an
    // icon (Scheme A) or a missing picture (Scheme J) gives the built-in icon.
    for (const int item : {1, 10}) {
        v->MMkleur_Click(item);
        EXPECT_EQ(gevinkt(hv.MMkleur), QVector<int>{item});
        EXPECT_TRUE(toontRood(*v, 1)) << item;
        EXPECT_TRUE(toontIcon(*v, 16, ingebouwdeIconen()[10])) << item;
    }

    // Going back to the standard scheme must also restore the icons that a scheme had replaced.
    v->MMkleur_Click(0);
    EXPECT_EQ(gevinkt(hv.MMkleur), QVector<int>{0});
    EXPECT_EQ(v->staat().instellingen.kleurSchema, QStringLiteral("?"));
    EXPECT_TRUE(toontIcon(*v, 1, ingebouwdeIconen()[0]));
    EXPECT_TRUE(toontIcon(*v, 16, ingebouwdeIconen()[10]));
}

TEST(Form1, CommandLinePath)
{
    struct {
        // The arguments are joined with single spaces, so "/a" and "b/c.kbxg" give "/a b/c.kbxg".
        // After that one pair of quotes around the whole is removed: two quotes alone leave
        // nothing, while a single quote, or one at the start only, stays. Quotes further in are
        // kept, so "/x"y" in its outer quotes becomes /x"y.
        QStringList argumenten;
        QString pad;
    } gevallen[] = {
        {{}, QString()},
        {{QStringLiteral("\"\"")}, QString()},
        {{QStringLiteral("\"")}, QStringLiteral("\"")},
        {{QStringLiteral("\"/a b/c.kbxg\"")}, QStringLiteral("/a b/c.kbxg")},
        {{QStringLiteral("/a"), QStringLiteral("b/c.kbxg")}, QStringLiteral("/a b/c.kbxg")},
        {{QStringLiteral("\"/a.kbxg")}, QStringLiteral("\"/a.kbxg")},
        {{QStringLiteral("\"/x\"y\"")}, QStringLiteral("/x\"y")},
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(Form1::opdrachtRegelPad(g.argumenten), g.pad) << g.argumenten.join(u'|').toStdString();
}

TEST(Form1, MenusAndButtonsWorkFromTheKeyboard)
{
    Programma p;
    GescripteBerichten berichten;
    auto v = start(p, berichten);
    const proef::HoofdVelden hv(*v);
    // Focus and shortcuts only work in an active window, so the test waits for that before it
    // sends keys.
    QApplication::setActiveWindow(v.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(v.get()));

    // Every menu caption has an access key of its own within its menu.
    std::function<void(const QList<QAction *> &, const QString &)> toetsenVan = [&](const QList<QAction *> &acties,
                                                                                   const QString &waar) {
        // Starts empty for each menu, because a letter may be used again in a submenu but not
        // twice at the same level.
        QSet<QChar> gezien;
        for (QAction *a : acties) {
            // Hidden items are passed over, such as the scheme items that have no file here.
            if (!a->isVisible() || a->isSeparator())
                continue;
            const QChar toets = toegangstoets(a->text());
            EXPECT_FALSE(toets.isNull()) << waar.toStdString() << ": " << a->text().toStdString();
            EXPECT_FALSE(gezien.contains(toets)) << waar.toStdString() << ": " << a->text().toStdString();
            gezien.insert(toets);
            // The captions in these two menus are scheme names and sample amounts such as "12
            // 345", not words with an access key.
            if (a->menu() && a->menu() != hv.MMkleurMenu && a->menu() != hv.MMbedragMenu)
                toetsenVan(a->menu()->actions(), a->text());
        }
    };
    toetsenVan(v->menuBar()->actions(), QStringLiteral("menu bar"));
    EXPECT_EQ(hv.MMkleur[0]->text(), v->staat().L(TaalTekst::SchemaStandaard)); // scheme names stay as they are

    // Alt with the key opens that menu; F10 opens the first.
    auto *grid = dynamic_cast<QWidget *>(hv.Lijst);
    // The grid is reached through a type that is not itself a QWidget pointer, so the cast could
    // give null; the test stops here before using it.
    ASSERT_NE(grid, nullptr);
    const QChar weergave = toegangstoets(hv.MMweergave->title());
    grid->setFocus();
    // Qt's key codes for letters equal the codes of the capitals, so the letter is raised first:
    // "&View" gives V.
    QTest::keyClick(grid, Qt::Key(weergave.toUpper().unicode()), Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), hv.MMweergave);
    // An open menu takes the keyboard, so it is closed and the grid gets the focus back before the
    // next key.
    hv.MMweergave->close();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), hv.MMbestand);
    hv.MMbestand->close();

    // Enter on a focused button of the window and of the entry pane.
    hv.cmdHidePane->setFocus();
    QTest::keyClick(hv.cmdHidePane, Qt::Key_Return);
    // The strip is 7 pixels wide. The main Enter key closes the pane and the one on the keypad
    // opens it again, so both are covered.
    EXPECT_EQ(hv.pctReken->width(), 7); // collapsed to its strip
    QTest::keyClick(hv.cmdHidePane, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(hv.pctReken->width(), naarPixels(HoofdVlak::paneBreedteOpen));
    InvulPaneel *paneel = v->findChild<InvulPaneel *>();
    ASSERT_NE(paneel, nullptr);
    auto *vandaag = paneel->findChild<QPushButton *>(QStringLiteral("cmdVandaag"));
    ASSERT_NE(vandaag, nullptr);
    // A fixed clock makes the result independent of the day the test runs. The year is first set
    // to 2000, so only the button can have turned it into 2031.
    v->zetKlok([] { return QDateTime(QDate(2031, 7, 4), QTime(10, 0)); });
    proef::PaneelVelden(paneel).txtJaar->setText(QStringLiteral("2000"));
    // A disabled button accepts neither focus nor keys, so it is enabled here whatever the pane
    // had decided.
    vandaag->setEnabled(true);
    vandaag->setFocus();
    QTest::keyClick(vandaag, Qt::Key_Return);
    EXPECT_EQ(proef::PaneelVelden(paneel).txtJaar->text(), QStringLiteral("2031"));
}

TEST(Form1, PaneCollapsesAndOpens)
{
    Programma p;
    GescripteBerichten berichten;
    auto v = start(p, berichten);
    const proef::HoofdVelden hv(*v);
    // The size given next is meant for a normal window, so a maximised state is ended first.
    v->setWindowState(Qt::WindowNoState);
    v->resize(900, 600);
    const int open = naarPixels(HoofdVlak::paneBreedteOpen);
    EXPECT_EQ(hv.pctReken->width(), open);
    // The list and the pane divide the full width of their parent between them, with no gap or
    // overlap.
    EXPECT_EQ(hv.LijstVenster->width() + open, hv.pctReken->parentWidget()->width());
    // While the pane is open, the button covers its lower left corner.
    EXPECT_EQ(hv.cmdHidePane->x(), hv.pctReken->x());
    EXPECT_EQ(hv.cmdHidePane->geometry().bottom(), hv.pctReken->geometry().bottom());

    hv.cmdHidePane->click();
    EXPECT_EQ(hv.pctReken->width(), 7);
    EXPECT_EQ(hv.LijstVenster->width(), hv.pctReken->x());
    // QRect::right() is the last pixel inside the rectangle, so one is added to reach the first
    // pixel beside it.
    EXPECT_EQ(hv.cmdHidePane->geometry().right() + 1, hv.pctReken->x()); // just left of the strip
    EXPECT_EQ(hv.cmdHidePane->geometry().bottom(), hv.pctReken->geometry().bottom());

    hv.cmdHidePane->click();
    EXPECT_EQ(hv.pctReken->width(), open);

    // The minimum width of 9000 twips.
    v->resize(300, 200);
    // 9000 twips are 600 pixels, so the requested 300 is raised to that.
    EXPECT_GE(v->width(), naarPixels(Form1::minimumBreedte));
    EXPECT_GE(hv.LijstVenster->height(), 0);
}

TEST(Form1, TotalsPanelPlacement)
{
    // P pane height, C panel height, B bottom of the New button.
    struct {
        // The top is P - 240 - C, but at least B + 120 and at most P - 240. First case: 9435 - 240
        // - 2000 = 7195, within both limits. Second: 4760 is raised to 5120. Third: 2960 is raised
        // to 5120 and then held at 5200 - 240 = 4960.
        int P, C, B, top;
    } gevallen[] = {
        {9435, 2000, 5000, 7195}, // room enough: 240 above the pane's bottom
        {7000, 2000, 5000, 5120}, // pushed down to 120 below the New button
        {5200, 2000, 5000, 4960}, // a short pane: 240 above its bottom wins
    };
    for (const auto &g : gevallen)
        EXPECT_EQ(HoofdVlak::cijfertjesTop(g.P, g.C, g.B), g.top);
}

TEST(Form1, ToolbarDispatchesByTheButtonsOwnCommand)
{
    Programma p;
    GescripteBerichten berichten;
    auto v = start(p, berichten);
    const proef::HoofdVelden hv(*v);
    int open = 0, filter = 0;
    // Triggering a disabled action does nothing, so the item is enabled before its runs are
    // counted.
    hv.MMopen->setEnabled(true);
    // The counter is added beside the window's own handler, so the real command runs as well. No
    // path is scripted, so its file dialog ends as if cancelled.
    QObject::connect(hv.MMopen, &QAction::triggered, [&] { ++open; });
    hv.MMfilter->setEnabled(true);
    QObject::connect(hv.MMfilter, &QAction::triggered, [&] { ++filter; });
    EXPECT_TRUE(hv.Toolbar1Knop[2]->isEnabled()); // follows its menu item
    EXPECT_TRUE(hv.Toolbar1Knop[3]->isEnabled()); // insert list, like its menu item

    hv.Toolbar1Knop[2]->trigger();
    EXPECT_EQ(open, 1);
    // The button's place decides, not its tooltip: a disabled button stays
    // without effect whatever it says, and buttons with equal tooltips each
    // run their own command.
    hv.Toolbar1Knop[3]->setToolTip(v->staat().L(TaalTekst::TipFilter));
    // The filter command's dialog is closed again at once.
    QTimer::singleShot(0, v.get(), [&] {
        // Set up beforehand because the filter command waits for its dialog: the timer fires while
        // that dialog is open. If there is no dialog, nothing is done.
        if (auto *d = v->findChild<frmFilter *>())
            d->reject();
    });
    v->Toolbar1_ButtonClick(hv.Toolbar1Knop[3]);
    // Button 3 now carries the filter tooltip, yet the filter command has not run.
    EXPECT_EQ(filter, 0);
    hv.Toolbar1Knop[12]->setToolTip(v->staat().L(TaalTekst::TipOpenen));
    hv.Toolbar1Knop[12]->trigger();
    EXPECT_EQ(filter, 1);
    v->Toolbar1_ButtonClick(hv.Toolbar1Knop[5]); // a separator
    v->Toolbar1_ButtonClick(nullptr);
    // One open and one filter: the separator and the null pointer after them added nothing.
    EXPECT_EQ(open + filter, 2);
}

namespace {

// A password prompt that must not be asked.
class GeenVraag : public WachtwoordVrager {
public:
    // Counts the question and returns false without giving a password. The test then requires the
    // count to be 0, since its list has none.
    bool vraagHet(const Wachtwoord &, const QString &, bool) override
    {
        ++gevraagd;
        return false;
    }
    int gevraagd = 0;
};

} // namespace

TEST(Form1, CommandLineOpensTheList)
{
    Programma p;
    Taaltabel taal;
    // The list is built and turned into bytes before there is a window, so the test loads the
    // language table itself.
    ASSERT_TRUE(LaadTaal(p.map(), taal));
    LijstDocument doc;
    bool zakelijk = false;
    QString valuta;
    // The second argument, 1, makes this a business list. The window is checked for that after
    // opening, which shows that the kind comes from the file.
    nieuweLijst(doc, 1, QStringLiteral("Shop"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta, taal);
    for (int i = 0; i < 3; ++i) {
        Rekening r;
        r.rekDatum = 45000 + i;
        r.rekOmschrijving = QStringLiteral("entry %1").arg(i);
        r.rekBedrag = (i + 1) * bedragEenheid;
        doc.rekeningen.push_back(r);
    }
    const QString pad = p.pad(QStringLiteral("my list.kbxg"));
    p.schrijf(QStringLiteral("my list.kbxg"), LijstNaarBytes(doc, taal, 45100, 0));

    // Two ways the same path can arrive: as one argument in quotes, or cut at the space into a
    // part ending in "my" and "list.kbxg". Both must lead to the same file.
    for (const QStringList &regel : {QStringList{'"' + pad + '"'}, pad.split(u' ')}) {
        GescripteBerichten berichten;
        GeenVraag vraag;
        // start() is not used here, because the password prompt must be replaced after building
        // the window and before Form_Load opens the list.
        Form1 v(p.opties(regel), &berichten);
        v.bestandCommandos().zetWachtwoordVrager(&vraag);
        v.Form_Load();
        const LijstDocument &open = v.staat().lijst;
        EXPECT_EQ(open.aantalRekeningen(), 3);
        EXPECT_EQ(open.eigenschappen.lijstBestand, pad);
        EXPECT_EQ(open.eigenschappen.lijstBeschrijving, QStringLiteral("Shop"));
        EXPECT_EQ(v.windowTitle(), QStringLiteral("Shop (my list.kbxg) - Account Book"));
        EXPECT_TRUE(open.eigenschappen.zakelijk);
        EXPECT_FALSE(open.eigenschappen.lijstGewijzigd);
        EXPECT_EQ(vraag.gevraagd, 0);
        EXPECT_TRUE(berichten.getoond.empty());
    }

    // A path that names no file: the list code says so, the start list stays.
    GescripteBerichten berichten;
    auto v = start(p, berichten, {p.pad(QStringLiteral("missing.kbxg"))});
    // One message and no more; the window is still built and shows its nameless start list.
    EXPECT_EQ(berichten.getoond.size(), 1u);
    EXPECT_EQ(v->staat().lijst.eigenschappen.lijstBestand, QString());
    EXPECT_EQ(v->staat().lijst.eigenschappen.lijstBeschrijving, v->staat().L(TaalTekst::Naamloos));
}

TEST(Form1, TotalsPanelTakesTheAmountFormat)
{
    // Without settings the grouped format is ticked; the list comes from the command line.
    Programma p;
    Taaltabel taal;
    ASSERT_TRUE(LaadTaal(p.map(), taal));
    LijstDocument doc;
    bool zakelijk = false;
    QString valuta;
    nieuweLijst(doc, 0, QStringLiteral("Home"), QStringLiteral("EUR"), QString(), 0, 0, zakelijk, valuta, taal);
    Rekening r;
    r.rekDatum = 45000;
    // An amount of four digits, so that grouped and plain formats give different text.
    r.rekBedrag = 2500 * bedragEenheid;
    doc.rekeningen.push_back(r);
    const QString pad = p.pad(QStringLiteral("home.kbxg"));
    p.schrijf(QStringLiteral("home.kbxg"), LijstNaarBytes(doc, taal, 45100, 0));

    GescripteBerichten berichten;
    auto v = start(p, berichten, {pad});
    const proef::HoofdVelden hv(*v);
    ASSERT_EQ(v->staat().lijst.aantalRekeningen(), 1);
    EXPECT_EQ(gevinkt(hv.MMbedrag), QVector<int>{1});
    // Finds the line by its value and not by its label, so the words of the language file do not
    // matter. If no line has the value, the empty text makes the comparison fail.
    auto inkomsten = [&hv] {
        const CijfertjesPaneel *c = proef::PaneelVelden(hv.invulPaneel).pctCijfertjes;
        for (int i = 0; i < c->regels().size(); ++i) {
            if (c->regels()[i].soort == CijferRegel::Waarde && c->regels()[i].waarde == 2500 * bedragEenheid)
                return c->waardeTekst(i);
        }
        return QString();
    };
    EXPECT_EQ(inkomsten(), QStringLiteral("2 500.00"));
    // Another format: the panel follows at once, as the grid does.
    v->MMbedrag_Click(0);
    // The amount is the same and the window was not reloaded; only the space between the thousands
    // has gone.
    EXPECT_EQ(inkomsten(), QStringLiteral("2500.00"));
}
