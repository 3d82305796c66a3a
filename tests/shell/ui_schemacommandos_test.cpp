/*
 * Checks how a colour scheme travels from a file in the program folder, through the program state,
 * to the pane, the fields, the list and the toolbar of a real main window. The helpers read the
 * result back from the widgets themselves: ticked menu items, palette colours, drawn pixels and
 * icon images. Those are compared with the same scheme file parsed separately, or with the system
 * palette for the built-in scheme, which is menu item 0. When a scheme fails, the window must fall
 * back to item 0 and the recorded messages are counted. The folder has to outlive the window,
 * because a scheme is read when it is chosen.
 */
#include "shell/ui_schemacommandos.h"
#include "support/hoofdvelden.h"

#include "entry/ui_cijfertjes.h"
#include "entry/ui_invulpaneel.h"
#include "support/paneelvelden.h"
#include "shell/frmmain.h"
#include "shell/instellingen.h"
#include "shell/kleurschema.h"
#include "shell/ui_pictogrammen.h"
#include "support/gescripte_berichten.h"
#include "support/schemaplaatjes.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace ab;

namespace {

// A program folder with the language file and the built-in pictures; the
// shipped schemes too when asked.
struct Programma {
    // Without the shipped schemes the folder offers none of its own, so a single file written by a
    // test becomes menu item 1.
    explicit Programma(bool geleverd)
    {
        QFile::copy(QStringLiteral(AB_BIN_DIR "/lang0.dat"), map.filePath(QStringLiteral("lang0.dat")));
        // Goes before the schemes: QFile::copy makes no folders, so "Colour schemes" has to exist
        // by the time files are copied into it.
        kopieerSchemaPlaatjes(map.path());
        if (geleverd) {
            const QDir bron(QStringLiteral(AB_BIN_DIR "/Colour schemes"));
            for (const QString &n : bron.entryList(QDir::Files))
                QFile::copy(bron.filePath(n), map.filePath(QStringLiteral("Colour schemes/") + n));
        }
    }
    // Opening with WriteOnly empties an existing file, so writing the same name twice replaces the
    // scheme. A failed ASSERT leaves only this function; the calling test runs on.
    void schrijf(const QString &naam, const QByteArray &inhoud) const
    {
        QFile f(map.filePath(QStringLiteral("Colour schemes/") + naam));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
    }
    // The window keeps using berichten after this returns, so the caller must declare it before
    // the window and let it live longer.
    std::unique_ptr<Form1> start(GescripteBerichten &berichten) const
    {
        StartOpties o;
        o.programmaMap = map.path();
        o.registreren = false;
        auto v = std::make_unique<Form1>(o, &berichten);
        v->Form_Load();
        return v;
    }
    // Must stay above map, which is initialised from dir.path(); members are initialised in the
    // order they are declared.
    QTemporaryDir dir;
    QDir map{dir.path()};
};

// Collects every ticked item instead of the first, so a result of {2} shows both that item 2 is
// ticked and that the previous choice was unticked.
QVector<int> gevinkt(const Form1 &v)
{
    QVector<int> uit;
    const proef::HoofdVelden hv(v);
    for (size_t i = 0; i < hv.MMkleur.size(); ++i) {
        if (hv.MMkleur[i]->isChecked())
            uit << int(i);
    }
    return uit;
}

// Asks for the Active group by name, so the answer doesn't depend on whether the window has the
// focus or the field is disabled.
QColor kleur(QWidget *w, QPalette::ColorRole rol) { return w->palette().color(QPalette::Active, rol); }

// Whether the entry pane shows a gradient picture over its colour: the pane
// drawn alone (without its fields) has pixels of another colour than its own.
bool toontVerloop(const Form1 &v)
{
    QWidget *pane = proef::HoofdVelden(v).pctReken;
    QImage beeld(pane->size(), QImage::Format_RGB32);
    pane->render(&beeld, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    // rgb() and a pixel of an RGB32 image both carry full alpha, so the two values can be compared
    // directly.
    const QRgb eigen = pane->palette().color(QPalette::Window).rgb();
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 1; x < beeld.width(); ++x) // column 0 is the pane's border line
            if (beeld.pixel(x, y) != eigen)
                return true;
    return false;
}

// Whether the toolbar shows the icons of scheme item blok: the built-in ones
// for 0; for a shipped scheme, the first and last icon its file names.
bool toolbarToont(const Form1 &v, int blok)
{
    QPixmap eerste, laatste;
    if (blok == 0) {
        const QVector<QPixmap> eigen = ingebouwdeIconen();
        eerste = eigen[0];
        laatste = eigen[10];
    } else {
        const QDir map(v.staat().programmaMap + QStringLiteral("Colour schemes"));
        // The icon files are named after the menu text in lower case: "High contrast" leads to
        // "high contrast icon new.png" and "high contrast icon grouped.png".
        const QString naam = proef::HoofdVelden(v).MMkleur[size_t(blok)]->text().toLower();
        eerste = iconUitBestand(map.filePath(naam + QStringLiteral(" icon new.png")));
        laatste = iconUitBestand(map.filePath(naam + QStringLiteral(" icon grouped.png")));
    }
    const auto vorm = QImage::Format_ARGB32;
    auto toont = [&](int knop, const QPixmap &icon) {
        const QPixmap getoond = proef::HoofdVelden(v).Toolbar1Knop[size_t(knop)]->icon().pixmap(iconBreedte, iconHoogte);
        // A picture that failed to load counts as not shown; otherwise a missing file and a button
        // without an icon could match. Both images are brought to one format first, because QImage
        // compares pixels within a format.
        return !icon.isNull() && getoond.toImage().convertToFormat(vorm) == icon.toImage().convertToFormat(vorm);
    };
    return toont(1, eerste) && toont(16, laatste);
}

// A scheme file that reads and applies well, with one line replaced.
QByteArray schemaMet(int regel, const QByteArray &tekst)
{
    QList<QByteArray> r;
    for (int i = 1; i <= 36; ++i)
        r << "0000" + QByteArray::number(i % 10) + "0";
    r << "" << "plus normal.gif" << "min normal.gif" << "button_normal.gif" << "trash bin normal.gif";
    for (int i = 42; i <= 54; ++i)
        r << "";
    r << "28";
    r[regel - 1] = tekst;
    return r.join("\r\n") + "\r\n";
}

} // namespace

TEST(KleurSchemas, EachShippedSchemeAndBackToTheBuiltInOne)
{
    Programma p(true);
    GescripteBerichten berichten;
    auto v = p.start(berichten);
    const proef::HoofdVelden hv(*v);
    InvulPaneel *pane = hv.invulPaneel;
    const proef::PaneelVelden pv(pane);
    ASSERT_EQ(hv.MMkleur[1]->text(), QStringLiteral("Dark"));
    ASSERT_EQ(hv.MMkleur[2]->text(), QStringLiteral("High contrast"));
    EXPECT_TRUE(hv.MMkleur[2]->isVisible());
    EXPECT_EQ(gevinkt(*v), QVector<int>{0});
    const QPalette systeem = QApplication::palette();
    EXPECT_EQ(kleur(hv.pctReken, QPalette::Window), systeem.color(QPalette::Button));

    // Scheme 1 comes back after 2, to show that nothing of the second scheme stays behind when
    // changing directly between shipped ones.
    for (const int item : {1, 2, 1}) {
        // Cleared in each round, so the check at the end of the loop shows that choosing a scheme
        // doesn't mark the list as changed.
        v->staat().lijst.eigenschappen.lijstGewijzigd = false;
        hv.MMkleur[size_t(item)]->trigger(); // the menu, as the user chooses
        const QString naam = hv.MMkleur[size_t(item)]->text();
        SCOPED_TRACE(naam.toStdString());
        EXPECT_EQ(gevinkt(*v), QVector<int>{item});
        EXPECT_EQ(v->staat().instellingen.kleurSchema, naam);
        EXPECT_EQ(v->instellingenVoorBestand().kleurSchema, naam); // kept in the settings

        QFile f(p.map.filePath(QStringLiteral("Colour schemes/") + naam + QStringLiteral(".kbxt")));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Parsed apart from the window, so the expected colours follow the shipped file and
        // needn't be adapted here when a scheme is altered.
        const KleurSchema s = LeesKleurSchema(f.readAll(), u'.').schema;
        EXPECT_EQ(v->staat().schema, s);
        auto q = [&](SchemaKleur k) { return naarQColor(k, systeem); };
        EXPECT_EQ(kleur(hv.pctReken, QPalette::Window), q(s.pctReken));
        // The pane may show a gradient only if the scheme names a picture for it; without one it
        // must be a single flat colour, also when the previous scheme had a gradient.
        EXPECT_EQ(toontVerloop(*v), !s.gradientPlaatje.isEmpty());
        EXPECT_EQ(kleur(hv.LijstVenster, QPalette::Base), q(s.BackColorBkg));
        EXPECT_EQ(kleur(hv.LijstVenster, QPalette::Highlight), q(s.BackColorSel));
        EXPECT_EQ(kleur(pv.txtOmschrijving, QPalette::Base), q(s.veldAchterKleur));
        EXPECT_EQ(kleur(pv.txtOmschrijving, QPalette::Text), q(s.veldTekstKleur));
        EXPECT_EQ(kleur(pv.txtExtraTekst[2], QPalette::Base), q(s.veldAchterKleur)); // also unused boxes
        EXPECT_EQ(kleur(pv.lblBedrag, QPalette::WindowText), q(s.lblCategorie));
        EXPECT_EQ(kleur(pv.lblExtraLijst[1], QPalette::WindowText), q(s.lblCategorie));
        EXPECT_EQ(kleur(pv.optCategorie[1], QPalette::Button), q(s.optCategorie[1]));
        EXPECT_EQ(pane->categorieKnopPlaatje, s.categorieKnopPlaatje);
        EXPECT_EQ(kleur(pv.pctCijfertjes, QPalette::Base), q(s.cijfertjesAchter));
        EXPECT_EQ(kleur(pv.pctCijfertjes, QPalette::Text), q(s.cijfertjesTekst));
        EXPECT_EQ(kleur(pv.cmdWis, QPalette::Button), q(s.cmdWis));
        EXPECT_TRUE(toolbarToont(*v, item));
        EXPECT_FALSE(v->staat().lijst.eigenschappen.lijstGewijzigd);
    }
    EXPECT_TRUE(berichten.getoond.empty());

    hv.MMkleur[0]->trigger();
    EXPECT_EQ(gevinkt(*v), QVector<int>{0});
    // The built-in scheme has no file: the settings hold "?" for its name, and the state a
    // default-constructed KleurSchema.
    EXPECT_EQ(v->staat().instellingen.kleurSchema, QStringLiteral("?"));
    EXPECT_EQ(v->staat().schema, KleurSchema{});
    EXPECT_FALSE(toontVerloop(*v));
    EXPECT_EQ(kleur(hv.pctReken, QPalette::Window), systeem.color(QPalette::Button));
    EXPECT_EQ(kleur(pv.txtOmschrijving, QPalette::Base), systeem.color(QPalette::Base));
    EXPECT_TRUE(toolbarToont(*v, 0));
    EXPECT_TRUE(berichten.getoond.empty());
}

TEST(KleurSchemas, TheComputedFieldKeepsTextThatGoesWithItsPink)
{
    // A business list, the amount excl. VAT computed.
    Programma p(true);
    Instellingen ins;
    ins.toonIntro = false;
    ins.standaardZakelijk = true;
    ins.slotStand = 1;
    // Saved before the window starts, so that Form_Load picks the settings up. The check on
    // zakelijk below confirms that it did.
    ASSERT_TRUE(bewaarInstellingen(p.map.path() + u'/', ins));
    GescripteBerichten berichten;
    auto v = p.start(berichten);
    const proef::HoofdVelden hv(*v);
    const proef::PaneelVelden pv(hv.invulPaneel);
    ASSERT_TRUE(v->staat().lijst.eigenschappen.zakelijk);
    const QPalette systeem = QApplication::palette();
    for (const int item : {1, 2, 0}) {
        hv.MMkleur[size_t(item)]->trigger();
        SCOPED_TRACE(item);
        // Refers to the scheme in the state, so it is taken after the trigger, once the new scheme
        // is in place.
        const KleurSchema &s = v->staat().schema;
        auto q = [&](SchemaKleur k) { return naarQColor(k, systeem); };
        // Pink with dark text, whatever the scheme's field text.
        EXPECT_FALSE(pv.txtExcl->isEnabled());
        EXPECT_EQ(kleur(pv.txtExcl, QPalette::Base), QColor(0xFF, 0xC0, 0xC0));
        EXPECT_EQ(kleur(pv.txtExcl, QPalette::Text), QColor(0, 0, 0));
        // The other amount fields take both colours from the scheme.
        for (QWidget *veld : {static_cast<QWidget *>(pv.txtBedrag), static_cast<QWidget *>(pv.txtBTW)}) {
            EXPECT_EQ(kleur(veld, QPalette::Base), q(s.veldAchterKleur));
            EXPECT_EQ(kleur(veld, QPalette::Text), q(s.veldTekstKleur));
        }
    }
    // Another field locked: the one set free takes the scheme's colours back.
    hv.MMkleur[1]->trigger();
    // Moves the lock from the amount excl. VAT to txtBedrag: the first must drop its fixed black
    // text for the scheme's colour, and the second must take the black on.
    hv.invulPaneel->imgLocker_Click(0);
    EXPECT_EQ(kleur(pv.txtExcl, QPalette::Text), naarQColor(v->staat().schema.veldTekstKleur, systeem));
    EXPECT_EQ(kleur(pv.txtBedrag, QPalette::Text), QColor(0, 0, 0));
}

TEST(KleurSchemas, AFailingSchemeFallsBackToTheBuiltInOneWithOneMessage)
{
    const struct {
        const char *waarom;
        QByteArray inhoud;
    } gevallen[] = {
        {"short file", schemaMet(1, "").left(200)},
        {"41 lines", schemaMet(1, "").split('\n').mid(0, 41).join('\n')},
        {"missing picture", schemaMet(40, "missing.gif")},
        {"missing gradient picture", schemaMet(37, "missing.png")},
        {"picture outside the folder", schemaMet(38, "../lang0.dat")},
        {"caption height not a number", schemaMet(55, "twenty")},
        {"separator with a blank", schemaMet(55, "------------------------------- ")},
    };
    for (const auto &g : gevallen) {
        SCOPED_TRACE(g.waarom);
        Programma p(false);
        p.schrijf(QStringLiteral("Broken.kbxt"), g.inhoud);
        GescripteBerichten berichten;
        auto v = p.start(berichten);
        // Only offering the broken scheme in the menu gives no message, so the one counted after
        // the click belongs to choosing it.
        ASSERT_TRUE(berichten.getoond.empty());
        v->MMkleur_Click(1);
        ASSERT_EQ(berichten.getoond.size(), 1u);
        EXPECT_EQ(berichten.getoond[0].prompt, v->staat().L(TaalTekst::SchemaNietGeladen));
        EXPECT_EQ(berichten.getoond[0].stijl, vbCritical);
        EXPECT_EQ(berichten.getoond[0].titel, v->staat().L(TaalTekst::Fout));
        // Nothing of the failed scheme may remain: the tick, the stored name, the state, the pane
        // and the toolbar all have to be those of the built-in scheme.
        EXPECT_EQ(gevinkt(*v), QVector<int>{0});
        EXPECT_EQ(v->staat().instellingen.kleurSchema, QStringLiteral("?"));
        EXPECT_EQ(v->staat().schema, KleurSchema{});
        EXPECT_FALSE(toontVerloop(*v));
        EXPECT_TRUE(toolbarToont(*v, 0));
    }

    // The same scheme file made good again is read afresh and applies.
    Programma p(false);
    p.schrijf(QStringLiteral("Good.kbxt"), schemaMet(37, ""));
    GescripteBerichten berichten;
    auto v = p.start(berichten);
    v->MMkleur_Click(1);
    EXPECT_TRUE(berichten.getoond.empty());
    EXPECT_EQ(gevinkt(*v), QVector<int>{1});
    // The same file now names a picture that isn't there. Choosing the item that is already ticked
    // must read the file again, so the tick moves from 1 to 0 with one message.
    p.schrijf(QStringLiteral("Good.kbxt"), schemaMet(39, "gone.gif"));
    v->MMkleur_Click(1);
    EXPECT_EQ(berichten.getoond.size(), 1u);
    EXPECT_EQ(gevinkt(*v), QVector<int>{0});
}

TEST(KleurSchemas, WithoutTheBuiltInPicturesTheMessageComesOncePerFailure)
{
    Programma p(false);
    p.schrijf(QStringLiteral("Broken.kbxt"), "too short");
    // These are the pictures the built-in scheme needs itself, so the fallback has nothing
    // complete to fall back on. The window must still open.
    for (const char *n : {"plus normal.gif", "min normal.gif", "button_normal.gif", "trash bin normal.gif"})
        QFile::remove(p.map.filePath(QStringLiteral("Colour schemes/") + QLatin1String(n)));
    GescripteBerichten berichten;
    auto v = p.start(berichten);
    EXPECT_TRUE(v->isVisible());
    EXPECT_EQ(berichten.getoond.size(), 1u); // the built-in scheme at start-up
    // A failing scheme file, then the built-in scheme failing too: twice, no more.
    v->MMkleur_Click(1);
    // One message from start-up, one for the scheme file and one for the built-in scheme after it.
    // The fallback isn't tried again after its own failure, and item 0 stays ticked.
    EXPECT_EQ(berichten.getoond.size(), 3u);
    EXPECT_EQ(gevinkt(*v), QVector<int>{0});
}

TEST(KleurSchemas, FieldsKeepTheirTextAndShowWhetherItReads)
{
    Programma p(true);
    GescripteBerichten berichten;
    auto v = p.start(berichten);
    const proef::HoofdVelden hv(*v);
    InvulPaneel *pane = hv.invulPaneel;
    const proef::PaneelVelden pv(pane);
    // Neither "12x" nor "abc" reads as an amount. Both must keep their text and show red with
    // black text, while the empty field takes the scheme's normal field colour.
    pv.txtBedrag->setText(QStringLiteral("12x"));
    pv.txtExtraBedrag[0]->setText(QStringLiteral("abc"));
    pv.txtExcl->clear(); // empty reads as 0
    // Run with the flag off and on: applying a scheme may neither mark the list as changed nor
    // lose a change that is still to be saved. The flag is set after the fields are filled, so
    // filling them can't disturb it.
    for (const bool gewijzigd : {false, true}) {
        v->staat().lijst.eigenschappen.lijstGewijzigd = gewijzigd;
        v->MMkleur_Click(2);
        EXPECT_EQ(v->staat().lijst.eigenschappen.lijstGewijzigd, gewijzigd);
    }
    const QColor veld = naarQColor(v->staat().schema.veldAchterKleur, QApplication::palette());
    EXPECT_EQ(pv.txtBedrag->text(), QStringLiteral("12x"));
    EXPECT_EQ(kleur(pv.txtBedrag, QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(kleur(pv.txtBedrag, QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(kleur(pv.txtExtraBedrag[0], QPalette::Base), QColor(255, 0, 0));
    EXPECT_EQ(kleur(pv.txtExcl, QPalette::Base), veld);
    EXPECT_TRUE(berichten.getoond.empty());
}
