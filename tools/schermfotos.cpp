// Takes the help document's screenshots from the real program: the intro
// screen, the main window with a small business list typed into it the way a
// user would, and the filter, overview and grouped list windows opened from
// its menus. Run under a display server (scripts/screenshots.sh uses Xvfb).
// With "all" it also takes the pictures the windows are checked by: the list
// with three extra columns at the window's first size, with row numbers and
// under a filter, in both shipped colour schemes, the recurring-payments
// dialog and the overview by week.
// Usage: schermfotos OUTPUT-FOLDER [all]
#include "entry/ui_invulpaneel.h"
#include "platform/ui_vensterkit.h"
#include "shell/frmintro.h"
#include "shell/frmmain.h"
#include "shell/instellingen.h"
#include "shell/ui_hulpcommandos.h"

#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDialog>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

using namespace ab;

namespace {

void wacht(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// A copy of the files shipped next to the program, so that the program's
// settings file is written nowhere else.
bool kopieerProgrammaMap(const QString &van, const QString &naar)
{
    QDirIterator it(van, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (f.isExecutable())
            continue;
        const QString doel = naar + u'/' + QDir(van).relativeFilePath(f.filePath());
        QDir().mkpath(QFileInfo(doel).absolutePath());
        if (!QFile::copy(f.filePath(), doel))
            return false;
    }
    return true;
}

// Runs the menu command, which opens a modal window, lets kies make its
// choices there as a user would, and saves the window; then closes it.
bool neemModaalVenster(QAction *commando, const QString &pad,
                       const std::function<void(QWidget &)> &kies = [](QWidget &) {})
{
    bool genomen = false;
    QTimer::singleShot(300, [&] {
        QWidget *venster = QApplication::activeModalWidget();
        if (!venster)
            return;
        kies(*venster);
        wacht(400);
        genomen = venster->grab().save(pad);
        if (auto *dialoog = qobject_cast<QDialog *>(venster))
            dialoog->reject();
        else
            venster->close();
    });
    commando->trigger();
    return genomen;
}

void kiesTekst(QWidget &venster, const char *naam, const char *tekst)
{
    if (auto *keuze = venster.findChild<QComboBox *>(QLatin1String(naam))) {
        const int i = keuze->findText(QLatin1String(tekst), Qt::MatchFixedString);
        if (i >= 0)
            keuze->setCurrentIndex(i);
    }
}

// The control named naam of the window; the program stops when there is none.
template <class T>
T *kind(const QObject &venster, const QString &naam)
{
    T *w = venster.findChild<T *>(naam);
    if (!w) {
        std::fprintf(stderr, "no control named %s\n", qPrintable(naam));
        std::exit(1);
    }
    return w;
}

struct Regel {
    int dag, maand;
    bool uitgave;
    const char *sub, *omschrijving, *incl, *excl;
};

// The pictures the windows are checked by (see the usage above).
bool neemControleFotos(Form1 &venster, const QString &uit, const QSize &eersteMaat)
{
    // Three extra columns, as the columns dialog adds them: an amount, a
    // list and a text, with values for every entry.
    LijstDocument &doc = venster.staat().lijst;
    const Taaltabel &taal = venster.staat().taal;
    const int codes[] = {kExtraBedrag1, kExtraLijst1, kExtraTekst1};
    const int soort[] = {302, 303, 304};
    for (int i = 0; i < 3; ++i) {
        const size_t c = size_t(codes[i]);
        doc.zetKolomBestaat(codes[i], true);
        doc.kolommen.kolomTitel[c] = taal.L(TaalTekst(301)) + QStringLiteral(" (") + taal.L(TaalTekst(soort[i])) + u')';
        doc.kolommen.kolomPositie[c] = doc.kolommen.aantalKolommen++;
        doc.kolommen.kolomBreedte[c] = 1500;
    }
    const char *lijstWaarden[] = {"Card", "Bank transfer", "Cash"};
    for (qint32 e = 0; e < doc.aantalRekeningen(); ++e) {
        doc.extraBedragPlek(0, e) = Bedrag(181) * 10000 * (e + 1);
        doc.extraLijstPlek(0, e) = QLatin1String(lijstWaarden[e % 3]);
        doc.extraTekstPlek(0, e) = QStringLiteral("Booked by the accountant in the second quarter");
    }
    auto *paneel = kind<InvulPaneel>(venster, QStringLiteral("invulPaneel"));
    paneel->zetInvulVeldenGoed();
    venster.resize(eersteMaat);
    venster.ToonLijst(true); // the last entry selected, its fields shown
    wacht(500);
    bool gelukt = venster.grab().save(uit + QStringLiteral("/extra-columns.png"));

    // Row numbers.
    kind<QAction>(venster, QStringLiteral("MMnummering1"))->trigger();
    wacht(300);
    gelukt = venster.grab().save(uit + QStringLiteral("/numbering.png")) && gelukt;
    kind<QAction>(venster, QStringLiteral("MMnummering0"))->trigger();

    // A filter: the totals panel has a second block.
    doc.filter.filterCategorie = 1;
    venster.ToonLijst(true);
    wacht(300);
    gelukt = venster.grab().save(uit + QStringLiteral("/filter-totals.png")) && gelukt;
    doc.filter.filterCategorie = 2;
    venster.ToonLijst(true);

    // Both shipped schemes.
    for (int i = 1; i <= 2; ++i) {
        QAction *schema = kind<QAction>(venster, QStringLiteral("MMkleur%1").arg(i));
        schema->trigger();
        wacht(400);
        const QString naam = schema->text().remove(u'&').toLower().replace(u' ', u'-');
        gelukt = venster.grab().save(uit + QStringLiteral("/scheme-") + naam + QStringLiteral(".png")) && gelukt;
    }
    kind<QAction>(venster, QStringLiteral("MMkleur0"))->trigger();

    // A new recurring payment, named.
    gelukt = neemModaalVenster(kind<QAction>(venster, QStringLiteral("MMregelmatig")),
                               uit + QStringLiteral("/recurring.png"), [](QWidget &w) {
                                   kind<QPushButton>(w, QStringLiteral("cmdNieuw"))->click();
                                   wacht(100);
                                   kind<QLineEdit>(w, QStringLiteral("txtNaam"))->setText(QStringLiteral("Office rent"));
                                   // Not due yet: closing the dialog inserts nothing.
                                   kind<QLineEdit>(w, QStringLiteral("txtJaar"))->setText(QStringLiteral("2030"));
                               })
             && gelukt;

    // The overview by week, with percentages.
    gelukt = neemModaalVenster(kind<QAction>(venster, QStringLiteral("MMoverzicht")),
                               uit + QStringLiteral("/overview-weeks.png"), [](QWidget &w) {
                                   kiesTekst(w, "Categorie", "income and expenses");
                                   kiesTekst(w, "Per", "week");
                                   if (auto *p = w.findChild<QCheckBox *>(QStringLiteral("chkPercentages")))
                                       p->setChecked(true);
                               })
             && gelukt;
    return gelukt;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    zetOntwerpLettertype();
    if (argc != 2 && !(argc == 3 && std::strcmp(argv[2], "all") == 0)) {
        std::fprintf(stderr, "usage: schermfotos OUTPUT-FOLDER [all]\n");
        return 2;
    }
    const bool alles = argc == 3;
    const QString uit = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(uit);
    QTemporaryDir map;
    if (!map.isValid() || !kopieerProgrammaMap(QCoreApplication::applicationDirPath(), map.path())) {
        std::fprintf(stderr, "cannot copy the program folder\n");
        return 1;
    }
    // A business list in euros, and the intro screen on.
    Instellingen ins;
    ins.toonIntro = true;
    ins.standaardZakelijk = true;
    ins.standaardValuta = QStringLiteral("€");
    ins.kleurSchema = QStringLiteral("?");
    bewaarInstellingen(map.path() + u'/', ins);

    StartOpties opties;
    opties.programmaMap = map.path();
    opties.registreren = false;
    opties.introScherm = true;
    Form1 venster(opties);
    // A fixed "now", so that the pictures do not change with the day they are taken.
    venster.zetKlok([] { return QDateTime(QDate(2024, 2, 1), QTime(10, 0)); });
    bool introGenomen = false;
    venster.hulpCommandos().zetIntroTonen([&](frmIntro &intro) {
        if (introGenomen)
            return;
        introGenomen = true;
        intro.show();
        wacht(400);
        intro.grab().save(uit + QStringLiteral("/intro.png"));
    });
    venster.Form_Load();
    wacht(400);
    if (!introGenomen)
        venster.toonIntro();

    const Regel regels[] = {
        {2, 1, false, "Sales", "Invoice 2024-001, web shop", "1210.00", "1000.00"},
        {5, 1, true, "Rent", "Office rent January", "650.00", "650.00"},
        {9, 1, true, "Supplies", "Printer paper and toner", "96.80", "80.00"},
        {15, 1, false, "Sales", "Invoice 2024-002, design work", "2420.00", "2000.00"},
        {22, 1, true, "Travel", "Train tickets to customer", "54.50", "50.00"},
        {31, 1, true, "Telephone", "Mobile phone subscription", "36.30", "30.00"},
    };
    // The entry pane's fields, typed into as a user would.
    auto veld = [&](const char *naam) { return kind<QLineEdit>(venster, QLatin1String(naam)); };
    const QChar dec = venster.staat().opmaak.decimaalTeken;
    bool eerste = true;
    for (const Regel &r : regels) {
        if (!eerste)
            kind<QToolButton>(venster, QStringLiteral("cmdNieuw"))->click();
        eerste = false;
        kind<QToolButton>(venster, QStringLiteral("optCategorie%1").arg(r.uitgave ? 1 : 0))->click();
        veld("txtDag")->setText(QString::number(r.dag));
        veld("txtMaand")->setText(QString::number(r.maand));
        veld("txtJaar")->setText(QStringLiteral("2024"));
        kind<QComboBox>(venster, QStringLiteral("txtSubcategorie"))->setEditText(QLatin1String(r.sub));
        veld("txtOmschrijving")->setText(QLatin1String(r.omschrijving));
        veld("txtBedrag")->setText(QString::fromLatin1(r.incl).replace(u'.', dec));
        veld("txtExcl")->setText(QString::fromLatin1(r.excl).replace(u'.', dec));
        wacht(50);
    }
    const QSize eersteMaat = venster.size();
    venster.resize(900, 560);
    wacht(500);
    venster.grab().save(uit + QStringLiteral("/mainwindow.png"));
    const bool filter = neemModaalVenster(kind<QAction>(venster, QStringLiteral("MMfilter")), uit + QStringLiteral("/filter.png"));
    // The expenses per subcategory.
    const bool overzicht = neemModaalVenster(kind<QAction>(venster, QStringLiteral("MMoverzicht")), uit + QStringLiteral("/overview.png"), [](QWidget &w) {
        kiesTekst(w, "Categorie", "expenses");
        kiesTekst(w, "Per", "subcategory");
    });
    // Both categories per subcategory, the group totals in the lines, the
    // sales group selected.
    const bool gegroepeerd =
        neemModaalVenster(kind<QAction>(venster, QStringLiteral("MMgegroepeerd")),
                          uit + QStringLiteral("/groupedlist.png"), [](QWidget &w) {
            kiesTekst(w, "Per", "subcategory");
            if (auto *groepen = kind<QListWidget>(w, QStringLiteral("List1"))) {
                const auto items = groepen->findItems(QStringLiteral("Sales"), Qt::MatchStartsWith);
                if (!items.isEmpty())
                    groepen->setCurrentItem(items.first());
            }
            w.resize(1100, 560);
        });
    if (!filter || !overzicht || !gegroepeerd)
        std::fprintf(stderr, "a window was not shown: filter %d, overview %d, grouped list %d\n", int(filter),
                     int(overzicht), int(gegroepeerd));
    bool extra = true;
    if (alles)
        extra = neemControleFotos(venster, uit, eersteMaat);
    return introGenomen && filter && overzicht && gegroepeerd && extra ? 0 : 1;
}
