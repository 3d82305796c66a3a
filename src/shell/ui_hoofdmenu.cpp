/*
 * Builds the menu tree once, with empty captions, and writes the captions in a separate step that
 * can be repeated when the language or the decimal sign changes. Small helpers create the items,
 * name them and disable them; the pointers are kept in public members, through which other code
 * can enable, check, show or connect them. The captions have to be in place before the access keys
 * are handed out, so that is the last step.
 */
#include "shell/ui_hoofdmenu.h"

#include "platform/ui_toetsenbord.h"
#include "shell/programmastaat.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace ab {

// The order of the calls is the order on screen, separators included, so moving a line moves the
// item. The arrays are filled by index, and that index also ends up in the object name.
HoofdMenu::HoofdMenu(QMenuBar *balk) : balk_(balk)
{
    // The menu owns the action it adds, so the members hold plain pointers and nothing here
    // deletes them.
    auto item = [](QMenu *menu, const QString &naam) {
        QAction *a = menu->addAction(QString());
        a->setObjectName(naam);
        a->setEnabled(false); // until its command exists
        return a;
    };
    // No action group is made, so checking one item does not clear its neighbours; the code that
    // answers a row has to keep the marks right.
    auto keuze = [&](QMenu *menu, const QString &naam) {
        QAction *a = item(menu, naam);
        a->setCheckable(true);
        return a;
    };

    MMbestand = balk_->addMenu(QString());
    MMbestand->setObjectName(QStringLiteral("MMbestand"));
    MMnieuw = item(MMbestand, "MMnieuw");
    MMbestand->addSeparator();
    MMopen = item(MMbestand, "MMopen");
    // Qt does not fire the shortcut of a disabled action, so the key does nothing until the item
    // is enabled.
    MMopen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    MMinvoeg = item(MMbestand, "MMinvoeg");
    MMbestand->addSeparator();
    MMsave = item(MMbestand, "MMsave");
    MMsave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    MMsaveAs = item(MMbestand, "MMsaveAs");
    MMbestand->addSeparator();
    MMopenCSV = item(MMbestand, "MMopenCSV");
    MMvoeginCSV = item(MMbestand, "MMvoeginCSV");
    MMsaveCSV = item(MMbestand, "MMsaveCSV");
    // This separator is kept in a member, unlike the others, because it is hidden as long as there
    // are no recent files to show below it.
    MMlijn8 = MMbestand->addSeparator();
    MMlijn8->setObjectName(QStringLiteral("MMlijn8"));
    MMlijn8->setVisible(false);
    // The recent items get their fixed places in the menu here, hidden and without text. Filling
    // the list later is then a matter of changing these items, not of inserting new ones.
    for (int i = 0; i < aantalRecent; ++i) {
        MMrecent[size_t(i)] = item(MMbestand, QStringLiteral("MMrecent%1").arg(i));
        MMrecent[size_t(i)]->setVisible(false);
    }
    MMbestand->addSeparator();
    MMeigenschappen = item(MMbestand, "MMeigenschappen");
    MMbestand->addSeparator();
    MMafdrukken = item(MMbestand, "MMafdrukken");
    MMafdrukken->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    MMbestand->addSeparator();
    MMafsluiten = item(MMbestand, "MMafsluiten");

    MMweergave = balk_->addMenu(QString());
    MMweergave->setObjectName(QStringLiteral("MMweergave"));
    auto submenu = [](QMenu *menu, const QString &naam) {
        QMenu *m = menu->addMenu(QString());
        m->setObjectName(naam);
        return m;
    };
    // Fills an array of whatever length it is given, numbering from 0: the 17 places of MMsort
    // become MMsort0 up to MMsort16. The array size in the header thus decides how many items the
    // menu gets.
    auto rij = [&](QMenu *menu, auto &items, const char *naam) {
        for (size_t i = 0; i < items.size(); ++i)
            items[i] = keuze(menu, QLatin1String(naam) + QString::number(i));
    };
    MMkleurMenu = submenu(MMweergave, QStringLiteral("MMkleurMenu"));
    rij(MMkleurMenu, MMkleur, "MMkleur");
    // Item 0, the standard scheme, is the one visible at the start, and the one zetTeksten gives a
    // caption; the rest stay hidden and without text here.
    for (size_t i = 0; i < MMkleur.size(); ++i) {
        MMkleur[i]->setVisible(i == 0);
    }
    MMdateFormatMenu = submenu(MMweergave, QStringLiteral("MMdateFormatMenu"));
    rij(MMdateFormatMenu, MMdateFormat, "MMdateFormat");
    MMbedragMenu = submenu(MMweergave, QStringLiteral("MMbedragMenu"));
    rij(MMbedragMenu, MMbedrag, "MMbedrag");
    MMnummeringMenu = submenu(MMweergave, QStringLiteral("MMnummeringMenu"));
    rij(MMnummeringMenu, MMnummering, "MMnummering");
    MMweergave->addSeparator();
    MMvernieuw = item(MMweergave, "MMvernieuw");
    MMvernieuw->setShortcut(QKeySequence(Qt::Key_F5));
    MMweergave->addSeparator();
    MMfilter = item(MMweergave, "MMfilter");
    MMsorteren = submenu(MMweergave, QStringLiteral("MMsorteren"));
    rij(MMsorteren, MMsort, "MMsort");
    for (size_t i = 0; i < MMsort.size(); ++i)
        MMsort[i]->setVisible(i == 16); // items 0..15 follow the open list's columns
    MMsorteren->addSeparator();
    // The two directions stand outside the MMsort row, so a loop over the sort columns does not
    // touch their check marks.
    MMtoenemend = keuze(MMsorteren, "MMtoenemend");
    MMafnemend = keuze(MMsorteren, "MMafnemend");

    MMgeavanceerd = balk_->addMenu(QString());
    MMgeavanceerd->setObjectName(QStringLiteral("MMgeavanceerd"));
    MMkolommen = item(MMgeavanceerd, "MMkolommen");
    MMsysteemnamen = item(MMgeavanceerd, "MMsysteemnamen");
    MMgeavanceerd->addSeparator();
    MMregelmatig = item(MMgeavanceerd, "MMregelmatig");

    MMoverzichtmenu = balk_->addMenu(QString());
    MMoverzichtmenu->setObjectName(QStringLiteral("MMoverzichtmenu"));
    MMoverzicht = item(MMoverzichtmenu, "MMoverzicht");
    MMgegroepeerd = item(MMoverzichtmenu, "MMgegroepeerd");

    MMhelpmenu = balk_->addMenu(QString());
    MMhelpmenu->setObjectName(QStringLiteral("MMhelpmenu"));
    MMhelp = item(MMhelpmenu, "MMhelp");
    MMhelp->setShortcut(QKeySequence(Qt::Key_F1));
    MMversie = item(MMhelpmenu, "MMversie");
    MMhelpmenu->addSeparator();
    MMinfo = item(MMhelpmenu, "MMinfo");
    MMegg = item(MMhelpmenu, "MMegg");
    // Hidden, but it still gets its object name here and its caption in zetTeksten, so showing it
    // is enough to use it.
    MMegg->setVisible(false);
    MMwebsite = item(MMhelpmenu, "MMwebsite");
    // A fixed text, the same in each language; zetTeksten does not set it again.
    MMwebsite->setText(QStringLiteral("Account Book on the web"));
    MMwebsite2 = item(MMhelpmenu, "MMwebsite2");
}

// May be called again at any time, since each caption is replaced and not added to. The new
// captions carry no access keys, so the keys are assigned afresh over the whole bar at the end. A
// caption set here without that last step would lose its key.
void HoofdMenu::zetTeksten(const ProgrammaStaat &s)
{
    auto L = [&](TaalTekst k) { return s.L(k); };
    // An "&" of a language text is a letter, not a mnemonic.
    auto menuTekst = [](const QString &t) { return QString(t).replace(u'&', QStringLiteral("&&")); };
    // A language text such as "A & B" is stored as "A && B", which Qt shows with a single "&";
    // unescaped, the "&" would vanish and mark the next character as the access key.
    auto zet = [&](QAction *a, TaalTekst k) { a->setText(menuTekst(L(k))); };
    auto zetMenu = [&](QMenu *m, TaalTekst k) { m->setTitle(menuTekst(L(k))); };

    zetMenu(MMbestand, TaalTekst::MenuBestand);
    zet(MMnieuw, TaalTekst::MenuNieuw);
    zet(MMopen, TaalTekst::MenuOpenen);
    zet(MMinvoeg, TaalTekst::MenuInvoegen);
    zet(MMsave, TaalTekst::MenuOpslaan);
    zet(MMsaveAs, TaalTekst::MenuOpslaanAls);
    zet(MMopenCSV, TaalTekst::MenuCsvOpenen);
    zet(MMvoeginCSV, TaalTekst::MenuCsvInvoegen);
    zet(MMsaveCSV, TaalTekst::MenuCsvOpslaan);
    zet(MMeigenschappen, TaalTekst::MenuEigenschappen);
    zet(MMafdrukken, TaalTekst::Afdrukken);
    zet(MMafsluiten, TaalTekst::MenuAfsluiten);
    zetMenu(MMweergave, TaalTekst::MenuBeeld);
    zetMenu(MMkleurMenu, TaalTekst::MenuKleurschema);
    zet(MMkleur[0], TaalTekst::SchemaStandaard);
    zetMenu(MMdateFormatMenu, TaalTekst::MenuDatumnotatie);
    zet(MMdateFormat[0], TaalTekst::DagMaandJaar);
    zet(MMdateFormat[1], TaalTekst::MaandDagJaar);
    zet(MMdateFormat[2], TaalTekst::JaarMaandDag);
    zetMenu(MMbedragMenu, TaalTekst::MenuBedragnotatie);
    // The amount formats are shown by example. With a comma as decimal sign, items 0 and 1 read
    // "12345,00" and "12 345,00"; items 2 and 3 leave the decimals out and need no sign. After a
    // change of the sign, the first two are out of date until this method runs again.
    const QString dec = QString(s.opmaak.decimaalTeken);
    MMbedrag[0]->setText(menuTekst(QStringLiteral("12345") + dec + QStringLiteral("00")));
    MMbedrag[1]->setText(menuTekst(QStringLiteral("12 345") + dec + QStringLiteral("00")));
    MMbedrag[2]->setText(QStringLiteral("12345"));
    MMbedrag[3]->setText(QStringLiteral("12 345"));
    zetMenu(MMnummeringMenu, TaalTekst::MenuNummering);
    zet(MMnummering[0], TaalTekst::GeenNummering);
    zet(MMnummering[1], TaalTekst::Regelnummers);
    zet(MMnummering[2], TaalTekst::Boekingnummers);
    zet(MMvernieuw, TaalTekst::MenuVernieuwen);
    zet(MMfilter, TaalTekst::MenuFilter);
    zetMenu(MMsorteren, TaalTekst::MenuSorteren);
    // Items 0 to 15 are left alone, since their captions come from the open list's columns; 16,
    // the order of entry, has a text in the language table.
    zet(MMsort[16], TaalTekst::Invoervolgorde);
    zet(MMtoenemend, TaalTekst::Oplopend);
    zet(MMafnemend, TaalTekst::Aflopend);
    zetMenu(MMgeavanceerd, TaalTekst::MenuGeavanceerd);
    zet(MMkolommen, TaalTekst::MenuKolommen);
    zet(MMsysteemnamen, TaalTekst::MenuNamen);
    zet(MMregelmatig, TaalTekst::MenuRegelmatig);
    zetMenu(MMoverzichtmenu, TaalTekst::MenuOverzicht);
    zet(MMoverzicht, TaalTekst::MenuOverzicht);
    zet(MMgegroepeerd, TaalTekst::MenuGegroepeerd);
    zetMenu(MMhelpmenu, TaalTekst::MenuHelp);
    zet(MMhelp, TaalTekst::MenuHelp);
    zet(MMversie, TaalTekst::MenuVersies);
    zet(MMinfo, TaalTekst::MenuOver);
    MMegg->setText(QStringLiteral("Behind the scenes"));
    zet(MMwebsite2, TaalTekst::Webadres);
    // The scheme items' texts are the names of their files.
    zetToegangstoetsen(balk_, {MMkleurMenu});
}

} // namespace ab
