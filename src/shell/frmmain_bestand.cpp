// The file commands of the main window: new, open, recent files, save, save as, properties, exit.
#include "shell/frmmain.h"
#include "shell/ui_werkbalk.h"

#include "columns/kolommen.h"
#include "columns/rijen.h"
#include "csv/frmcsv.h"
#include "entry/ui_cijfertjes.h"
#include "entry/ui_invulpaneel.h"
#include "model/bestandstypen.h"
#include "model/binair.h"
#include "shell/frmeigenschappen.h"
#include "shell/frmwachtwoord.h"
#include "shell/frmwizard.h"
#include "shell/lijstwerk.h"
#include "model/nieuwelijst.h"
#include "platform/twips.h"
#include "platform/ui_berichten.h"
#include "platform/ui_grid.h"
#include "platform/ui_toetsenbord.h"
#include "reports/printvoorbeeld.h"
#include "shell/csvcommandos.h"
#include "shell/frminvoegenextra.h"
#include "shell/lijstinvoegen.h"
#include "shell/schemamenu.h"
#include "shell/ui_afdrukken.h"
#include "shell/ui_kolomcommandos.h"
#include "shell/ui_overzichtcommandos.h"
#include "shell/ui_pictogrammen.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace ab {

// ---------------------------------------------------------------- file commands

namespace {

// A text from outside (a list description, a file name) as a menu caption
// that shows exactly that text: no access keys, no shortcut column.
QString letterlijkInMenu(QString tekst)
{
    for (QChar &c : tekst) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return tekst.replace(u'&', QStringLiteral("&&"));
}

QString bestandsDeel(const QString &pad) { return pad.mid(pad.lastIndexOf(u'/') + 1); }

// A command's error trap: a failure raised inside the list code ends the
// command with one critical box under the command's error title.
template <class Werk>
void onderVal(Berichten &berichten, const QString &titel, Werk &&werk)
{
    try {
        werk();
    } catch (const BestandFout &f) {
        berichten.MsgBox(f.omschrijving(), vbCritical | vbOKOnly, titel);
    } catch (const std::exception &f) {
        berichten.MsgBox(QString::fromLocal8Bit(f.what()), vbCritical | vbOKOnly, titel);
    }
}

} // namespace

void Form1::verbindBestandMenu()
{
    using Commando = void (Form1::*)();
    const std::pair<QAction *, Commando> commandos[] = {
        {MMnieuw, &Form1::MMnieuw_Click},   {MMopen, &Form1::MMopen_Click},
        {MMinvoeg, &Form1::MMinvoeg_Click},
        {MMsave, &Form1::MMsave_Click},     {MMsaveAs, &Form1::MMsaveAs_Click},
        {MMeigenschappen, &Form1::MMeigenschappen_Click},
    };
    for (const auto &[item, commando] : commandos) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, [this, commando = commando] { (this->*commando)(); });
    }
    for (int i = 0; i < aantalRecent; ++i) {
        MMrecent[size_t(i)]->setEnabled(true);
        connect(MMrecent[size_t(i)], &QAction::triggered, this, [this, i] { MMrecent_Click(i); });
    }
    MMsaveCSV->setEnabled(true);
    connect(MMsaveCSV, &QAction::triggered, this, [this] { csv_->MMsaveCSV_Click(); });
    connect(MMopenCSV, &QAction::triggered, this, [this] { csv_->MMopenCSV_Click(); });
    connect(MMvoeginCSV, &QAction::triggered, this, [this] { csv_->MMvoeginCSV_Click(); });
    // The column-mapping dialog that CSV imports go on to; it enables the two
    // import items.
    zetCsvKoppelStap(new frmCSV([&taal = staat_.taal](TaalTekst k) { return taal.L(k); }, *berichten_,
                                staat_.instellingen.standaardValuta, this));
}

void Form1::zetCsvKoppelStap(CsvKoppelStap *stap)
{
    csv_->zetKoppelStap(stap);
    MMopenCSV->setEnabled(csv_->kanImporteren());
    MMvoeginCSV->setEnabled(csv_->kanImporteren());
}

LijstOmgeving Form1::lijstOmgeving()
{
    return LijstOmgeving{staat_.lijst, staat_.taal, [this](const Wijziging &w) { toon(w); }, *berichten_,
                         staat_.opmaak};
}

bool Form1::bewaarLijst()
{
    bool bewaard = false;
    LijstOmgeving omg = lijstOmgeving();
    onderVal(*berichten_, staat_.L(TaalTekst::OpslaanFout), [&] {
        overzicht_->ZetPerList();
        LeesKolomBreedtes();
        bewaard = LijstOpslaan(omg);
    });
    return bewaard;
}

// The question about unsaved changes before the open list is replaced or the
// program ends. True when the command may go on: nothing to save, No, or Yes
// and the list was saved. A save that failed or was cancelled stops it.
bool Form1::vraagOmTeBewaren()
{
    if (!staat_.lijst.eigenschappen.lijstGewijzigd)
        return true;
    switch (berichten_->MsgBox(staat_.L(TaalTekst::WijzigingenOpslaan), vbYesNoCancel | vbInformation,
                               staat_.L(TaalTekst::WijzigingenOpslaanTitel))) {
    case vbNo:
        return true;
    case vbYes:
        MMsave_Click();
        return !staat_.lijst.eigenschappen.lijstGewijzigd;
    default:
        return false;
    }
}

void Form1::MMnieuw_Click()
{
    if (!vraagOmTeBewaren())
        return;
    if (!wizard_)
        wizard_ = new frmNieuw(staat_.lijst, staat_.instellingen.standaardZakelijk,
                               staat_.instellingen.standaardValuta, staat_.taal, staat_.opmaak, *berichten_,
                               staat_.programmaMap, this);
    toon(wizard_->ShowWizard());
}

void Form1::MMopen_Click()
{
    if (!vraagOmTeBewaren())
        return;
    const QString filter = staat_.L(TaalTekst::FilterLijstbestanden) + QStringLiteral(" (*.kbxg;*.kbxr)|*.kbxg;*.kbxr|")
        + staat_.L(TaalTekst::FilterAlleBestanden) + QStringLiteral(" (*.*)|*.*");
    const QString pad = berichten_->OpenBestand(staat_.L(TaalTekst::OpenenTitel), filter,
                                                beginMapVan(staat_.lijst.eigenschappen.lijstBestand));
    if (pad.isEmpty())
        return;
    onderVal(*berichten_, staat_.L(TaalTekst::OpenenFout), [&] { openStartLijst(pad); });
}

void Form1::MMinvoeg_Click()
{
    LijstOmgeving omg = lijstOmgeving();
    onderVal(*berichten_, staat_.L(TaalTekst::InvoegenFout),
             [&] { ab::MMinvoeg_Click(omg, wachtwoordVrager(), extraKolomKiezer()); });
}

ExtraKolomKiezer &Form1::extraKolomKiezer()
{
    if (!extraKolomKiezer_)
        extraKolomKiezer_ = new frmInvoegenExtra(staat_.taal, this);
    return *extraKolomKiezer_;
}

void Form1::MMrecent_Click(int index)
{
    if (index < 0 || index >= aantalRecent)
        return;
    // Taken first: saving the open list reorders the recent files.
    const QString pad = staat_.instellingen.recentBestand[size_t(index)];
    if (pad.isEmpty())
        return;
    if (!vraagOmTeBewaren())
        return;
    onderVal(*berichten_, staat_.L(TaalTekst::OpenenFout), [&] { openStartLijst(pad); });
}

void Form1::MMsave_Click()
{
    if (staat_.lijst.eigenschappen.lijstBestand.isEmpty()) {
        MMsaveAs_Click();
        return;
    }
    bewaarLijst();
}

void Form1::MMsaveAs_Click()
{
    LijstEigenschappen &e = staat_.lijst.eigenschappen;
    const QString filter = staat_.L(TaalTekst::FilterLijstbestanden) + QStringLiteral(" (*.kbxg;*.kbxr)|*.kbxg;*.kbxr");
    QString beginNaam = e.lijstBestand;
    QString gekozen;
    for (;;) {
        gekozen = berichten_->SaveBestand(staat_.L(TaalTekst::OpslaanAlsTitel), filter, beginNaam);
        if (gekozen.isEmpty())
            return;
        // Whatever is at exactly this path (a hidden file too) is asked about.
        if (!QFileInfo::exists(gekozen))
            break;
        const int antwoord
            = berichten_->MsgBox(staat_.L(TaalTekst::BestandVervangen), vbYesNoCancel | vbInformation, gekozen);
        if (antwoord == vbYes)
            break;
        if (antwoord != vbNo)
            return;
        beginNaam = gekozen; // the dialog again, with the name just chosen
    }

    // The list takes the new path for the save; a save that fails gives the
    // old one back, so the list stays as it was.
    const QString oud = e.lijstBestand;
    e.lijstBestand = gekozen;
    if (!bewaarLijst())
        e.lijstBestand = oud;
}

void Form1::MMeigenschappen_Click()
{
    if (!eigenschappen_)
        eigenschappen_ = new frmEigenschappen(staat_.lijst, staat_.taal, staat_.opmaak, *berichten_, this);
    toon(eigenschappen_->ShowForm());
}

// ---------------------------------------------------------------- recent files

RecenteBestanden Form1::recenteBestanden()
{
    return RecenteBestanden(staat_.instellingen.recentBestand, staat_.instellingen.recentNaam,
                            [](const QString &pad) { return !BestaandeBestandsnaam(pad).isEmpty(); });
}

void Form1::ZetRecentMenu()
{
    recenteBestanden().ruimOp();
    const auto &pad = staat_.instellingen.recentBestand;
    const auto &naam = staat_.instellingen.recentNaam;
    for (int s = 0; s < aantalRecent; ++s) {
        QAction *item = MMrecent[size_t(s)];
        item->setText(QStringLiteral("&%1 ").arg(s + 1) + letterlijkInMenu(naam[size_t(s)]) + QStringLiteral(" (")
                      + letterlijkInMenu(bestandsDeel(pad[size_t(s)])) + u')');
        item->setVisible(!pad[size_t(s)].isEmpty());
    }
    MMlijn8->setVisible(MMrecent[0]->isVisible());
}

void Form1::VoegToeAanRecent(const QString &nieuwPad, const QString &beschrijving)
{
    recenteBestanden().voegToe(nieuwPad, beschrijving);
    ZetRecentMenu();
}

// ---------------------------------------------------------------- shutdown

void Form1::closeEvent(QCloseEvent *e)
{
    if (!staat_.programmaSluit) {
        int cancel = 0;
        Form_QueryUnload(cancel);
        if (cancel != 0) {
            e->ignore();
            return;
        }
    }
    if (!ontladen_) {
        ontladen_ = true;
        Form_Unload();
    }
    QMainWindow::closeEvent(e);
}

void Form1::MMafsluiten_Click()
{
    close();
}

void Form1::Form_QueryUnload(int &cancel)
{
    if (!vraagOmTeBewaren()) {
        cancel = 3;
        return;
    }
    staat_.programmaSluit = true;
    setWindowTitle(staat_.L(TaalTekst::Afsluiten));
}

void Form1::Form_Unload()
{
    Timer1->stop();
    if (!geladen_)
        return; // never started: there is nothing of this run to write

    // The settings, with the last normal placement.
    const bool bewaard = instellingenBewaren();

    // The settings files of older versions; kept while the new file could
    // not be written, since they then still hold the settings.
    if (bewaard) {
        for (const char *oud : {"valuta.cfg", "tax.cfg", "ighad.ini", "recent.cfg", "display.ini", "lang.ini"}) {
            const QString pad = staat_.programmaMap + QLatin1String(oud);
            if (!BestaandeBestandsnaam(pad).isEmpty())
                QFile::remove(pad);
        }
    }

    // The other windows of the program.
    for (QWidget *w : findChildren<QWidget *>()) {
        if (w->isWindow() && w->isVisible())
            w->close();
    }

    // The preview's page images, from number 0 up to the first one missing.
    for (int n = 0;; ++n) {
        const QString pad = staat_.tempMap + PaginaAfbeeldingNaam(n);
        if (BestaandeBestandsnaam(pad).isEmpty() || !QFile::remove(pad))
            break;
    }
}

} // namespace ab
