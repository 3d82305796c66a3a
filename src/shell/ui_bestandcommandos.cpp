/*
 * Connects the File menu to the list operations. Commands that replace the open list first ask
 * whether to keep its changes, then choose a path or show a dialog, and do the file work under
 * onderVal with an error title. Saving and opening share one LijstOmgeving built from the program
 * state, so they act on the same open list. Dialogs are created at first need and kept, except the
 * CSV mapping dialog, which the constructor makes. The recent files live in the settings, and the
 * menu is rebuilt from them.
 */
#include "shell/ui_bestandcommandos.h"

#include "csv/frmcsv.h"
#include "model/bestandstypen.h"
#include "shell/commandohulp.h"
#include "shell/csvcommandos.h"
#include "shell/frmeigenschappen.h"
#include "shell/frminvoegenextra.h"
#include "shell/frmwachtwoord.h"
#include "shell/frmwizard.h"
#include "shell/lijstinvoegen.h"
#include "shell/lijstwerk.h"

#include <QAction>

namespace ab {

namespace {

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole text; "geld/huis.kbxg" gives
// "huis.kbxg".
QString bestandsDeel(const QString &pad) { return pad.mid(pad.lastIndexOf(u'/') + 1); }

} // namespace

BestandCommandos::BestandCommandos(Omgeving omgeving, const BestandMenu &menu, QObject *ouder)
    : QObject(ouder), omg_(std::move(omgeving)), menu_(menu)
{
    ProgrammaStaat &s = omg_.staat;
    // The CSV commands get the save question as a callback, so an import can ask it in the same
    // way as New and Open.
    csv_ = std::make_unique<CsvCommandos>(CsvCommandos::Omgeving{
        s, omg_.berichten, omg_.toon, [this] { return vraagOmTeBewaren(); }, omg_.nu});

    using Commando = void (BestandCommandos::*)();
    const std::pair<QAction *, Commando> commandos[] = {
        {menu_.MMnieuw, &BestandCommandos::MMnieuw_Click},   {menu_.MMopen, &BestandCommandos::MMopen_Click},
        {menu_.MMinvoeg, &BestandCommandos::MMinvoeg_Click},
        {menu_.MMsave, &BestandCommandos::MMsave_Click},     {menu_.MMsaveAs, &BestandCommandos::MMsaveAs_Click},
        {menu_.MMeigenschappen, &BestandCommandos::MMeigenschappen_Click},
    };
    for (const auto &[item, commando] : commandos) {
        item->setEnabled(true);
        // The init capture copies the member pointer, since C++17 does not let a lambda capture a
        // structured binding directly.
        connect(item, &QAction::triggered, this, [this, commando = commando] { (this->*commando)(); });
    }
    for (int i = 0; i < aantalRecent; ++i) {
        menu_.MMrecent[size_t(i)]->setEnabled(true);
        // The slot number is captured, not the path, so a click uses what the slot holds at that
        // moment.
        connect(menu_.MMrecent[size_t(i)], &QAction::triggered, this, [this, i] { MMrecent_Click(i); });
    }
    menu_.MMsaveCSV->setEnabled(true);
    connect(menu_.MMsaveCSV, &QAction::triggered, this, [this] { csv_->MMsaveCSV_Click(); });
    connect(menu_.MMopenCSV, &QAction::triggered, this, [this] { csv_->MMopenCSV_Click(); });
    connect(menu_.MMvoeginCSV, &QAction::triggered, this, [this] { csv_->MMvoeginCSV_Click(); });
    // The column-mapping dialog that CSV imports go on to; it enables the two
    // import items.
    zetCsvKoppelStap(new frmCSV([&taal = s.taal](TaalTekst k) { return taal.L(k); }, omg_.berichten,
                                s.instellingen.standaardValuta, omg_.eigenaar));
}

BestandCommandos::~BestandCommandos() = default;

// The import items follow the mapping step: whenever the step changes, both are enabled or
// disabled by what csv_ reports.
void BestandCommandos::zetCsvKoppelStap(CsvKoppelStap *stap)
{
    csv_->zetKoppelStap(stap);
    menu_.MMopenCSV->setEnabled(csv_->kanImporteren());
    menu_.MMvoeginCSV->setEnabled(csv_->kanImporteren());
}

LijstOmgeving BestandCommandos::lijstOmgeving()
{
    ProgrammaStaat &s = omg_.staat;
    return LijstOmgeving{s.lijst, s.taal, omg_.toon, omg_.berichten, s.opmaak};
}

// LijstOpslaan expects the document to hold what the windows show, so voorBewaren must run first.
// The result stays false unless the save itself reports success.
bool BestandCommandos::bewaarLijst()
{
    bool bewaard = false;
    LijstOmgeving omg = lijstOmgeving();
    onderVal(omg_.berichten, omg_.staat.L(TaalTekst::OpslaanFout), [&] {
        omg_.voorBewaren();
        bewaard = LijstOpslaan(omg);
    });
    return bewaard;
}

// True means that the caller may go on and replace the list. An unchanged list passes without a
// question.
bool BestandCommandos::vraagOmTeBewaren()
{
    ProgrammaStaat &s = omg_.staat;
    if (!s.lijst.eigenschappen.lijstGewijzigd)
        return true;
    switch (omg_.berichten.MsgBox(s.L(TaalTekst::WijzigingenOpslaan), vbYesNoCancel | vbInformation,
                                  s.L(TaalTekst::WijzigingenOpslaanTitel))) {
    case vbNo:
        // The changes are given up, but the flag stays set: the list is still open if the caller's
        // next step is cancelled.
        return true;
    case vbYes:
        MMsave_Click();
        // MMsave_Click returns nothing, so the flag tells the outcome. A failed save or a
        // cancelled file name leaves it set, and the caller stops.
        return !s.lijst.eigenschappen.lijstGewijzigd;
    default:
        return false;
    }
}

void BestandCommandos::MMnieuw_Click()
{
    if (!vraagOmTeBewaren())
        return;
    ProgrammaStaat &s = omg_.staat;
    if (!wizard_)
        wizard_ = new frmNieuw(s.lijst, s.instellingen.standaardZakelijk, s.instellingen.standaardValuta, s.taal,
                               s.opmaak, omg_.berichten, s.programmaMap, omg_.eigenaar);
    // The wizard only returns what has changed; the main window is refreshed here, after it is
    // done.
    toonWijziging(omg_.toon, wizard_->ShowWizard());
}

void BestandCommandos::MMopen_Click()
{
    if (!vraagOmTeBewaren())
        return;
    const ProgrammaStaat &s = omg_.staat;
    // Each filter is a description and its patterns separated by "|", with ";" between patterns.
    const QString filter = s.L(TaalTekst::FilterLijstbestanden) + QStringLiteral(" (*.kbxg;*.kbxr)|*.kbxg;*.kbxr|")
        + s.L(TaalTekst::FilterAlleBestanden) + QStringLiteral(" (*.*)|*.*");
    const QString pad = omg_.berichten.OpenBestand(s.L(TaalTekst::OpenenTitel), filter,
                                                   beginMapVan(s.lijst.eigenschappen.lijstBestand));
    // An empty path means that no file was chosen, and the open list stays.
    if (pad.isEmpty())
        return;
    onderVal(omg_.berichten, s.L(TaalTekst::OpenenFout), [&] { openStartLijst(pad); });
}

void BestandCommandos::MMinvoeg_Click()
{
    LijstOmgeving omg = lijstOmgeving();
    onderVal(omg_.berichten, omg_.staat.L(TaalTekst::InvoegenFout),
             [&] { KiesEnVoegLijstIn(omg, wachtwoordVrager(), extraKolomKiezer()); });
}

// Has no onderVal of its own: the Open and recent-file commands wrap the call, and another caller
// has to deal with exceptions itself.
void BestandCommandos::openStartLijst(const QString &pad)
{
    LijstOmgeving omg = lijstOmgeving();
    OpenLijstMetWachtwoord(omg, pad, wachtwoordVrager());
}

WachtwoordVrager &BestandCommandos::wachtwoordVrager()
{
    if (!wachtwoordVrager_)
        wachtwoordVrager_ = new frmWachtwoord(omg_.staat.taal, omg_.berichten, omg_.eigenaar);
    return *wachtwoordVrager_;
}

ExtraKolomKiezer &BestandCommandos::extraKolomKiezer()
{
    if (!extraKolomKiezer_)
        extraKolomKiezer_ = new frmInvoegenExtra(omg_.staat.taal, omg_.eigenaar);
    return *extraKolomKiezer_;
}

// With A, B, C listed and C open with changes, item 2 means B. Saving C first makes the order C,
// A, B, and slot 1 then holds A, so the path has to be a copy and not a reference.
void BestandCommandos::MMrecent_Click(int index)
{
    if (index < 0 || index >= aantalRecent)
        return;
    // Taken first: saving the open list reorders the recent files.
    const QString pad = omg_.staat.instellingen.recentBestand[size_t(index)];
    if (pad.isEmpty())
        return;
    if (!vraagOmTeBewaren())
        return;
    onderVal(omg_.berichten, omg_.staat.L(TaalTekst::OpenenFout), [&] { openStartLijst(pad); });
}

// A list without a path has nowhere to go yet, so Save becomes Save As.
void BestandCommandos::MMsave_Click()
{
    if (omg_.staat.lijst.eigenschappen.lijstBestand.isEmpty()) {
        MMsaveAs_Click();
        return;
    }
    bewaarLijst();
}

void BestandCommandos::MMsaveAs_Click()
{
    const ProgrammaStaat &s = omg_.staat;
    Berichten &b = omg_.berichten;
    LijstEigenschappen &e = omg_.staat.lijst.eigenschappen;
    const QString filter = s.L(TaalTekst::FilterLijstbestanden) + QStringLiteral(" (*.kbxg;*.kbxr)|*.kbxg;*.kbxr");
    const QString gekozen = kiesBewaarNaam(b, s.L(TaalTekst::OpslaanAlsTitel), filter, e.lijstBestand,
                                           s.L(TaalTekst::BestandVervangen), vbInformation,
                                           [&e](const QString &naam) { return metLijstEinde(naam, e.lijstBestand); });
    if (gekozen.isEmpty())
        return;

    // The list takes the new path for the save; a save that fails gives the
    // old one back, so the list stays as it was.
    const QString oud = e.lijstBestand;
    e.lijstBestand = gekozen;
    // For a list that had no path, oud is empty, so after a failed save the next Save asks for a
    // name again.
    if (!bewaarLijst())
        e.lijstBestand = oud;
}

void BestandCommandos::MMeigenschappen_Click()
{
    ProgrammaStaat &s = omg_.staat;
    if (!eigenschappen_)
        eigenschappen_ = new frmEigenschappen(s.lijst, s.taal, s.opmaak, omg_.berichten, omg_.eigenaar);
    toonWijziging(omg_.toon, eigenschappen_->ShowForm());
}

// ---------------------------------------------------------------- recent files

RecenteBestanden BestandCommandos::recenteBestanden()
{
    // The object is made anew for each use and holds references to the two settings arrays, so its
    // changes land in the settings directly.
    Instellingen &ins = omg_.staat.instellingen;
    return RecenteBestanden(ins.recentBestand, ins.recentNaam,
                            [](const QString &pad) { return !BestaandeBestandsnaam(pad).isEmpty(); });
}

// The clean-up goes first because the menu relies on the filled slots being contiguous from slot
// 0.
void BestandCommandos::ZetRecentMenu()
{
    recenteBestanden().ruimOp();
    const auto &pad = omg_.staat.instellingen.recentBestand;
    const auto &naam = omg_.staat.instellingen.recentNaam;
    for (int s = 0; s < aantalRecent; ++s) {
        QAction *item = menu_.MMrecent[size_t(s)];
        // Slot 0 with the description "Huis" and the path "geld/huis.kbxg" reads "&1 Huis
        // (huis.kbxg)", where the ampersand makes the digit the access key.
        item->setText(QStringLiteral("&%1 ").arg(s + 1) + letterlijkInMenu(naam[size_t(s)]) + QStringLiteral(" (")
                      + letterlijkInMenu(bestandsDeel(pad[size_t(s)])) + u')');
        item->setVisible(!pad[size_t(s)].isEmpty());
    }
    // After the clean-up the first slot is empty only when all are, so it alone decides whether
    // the separator line shows.
    menu_.MMlijn8->setVisible(menu_.MMrecent[0]->isVisible());
}

// The menu is rebuilt at once, since adding one path can move the others to different slots.
void BestandCommandos::VoegToeAanRecent(const QString &nieuwPad, const QString &beschrijving)
{
    recenteBestanden().voegToe(nieuwPad, beschrijving);
    ZetRecentMenu();
}

} // namespace ab
