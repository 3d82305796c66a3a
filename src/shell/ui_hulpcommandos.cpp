/*
 * Turns the Help menu's triggers into opened documents, web pages, a message box or a picture in
 * the entry pane, and runs the intro dialog. The handlers read the language and texts from the
 * window's state at each click, so nothing is cached here. Documents, web pages and the intro
 * share the one opener that schil() hands out.
 */
#include "shell/ui_hulpcommandos.h"

#include "entry/ui_invulpaneel.h"
#include "platform/ui_schil.h"
#include "shell/frmintro.h"
#include "shell/frmmain.h"

#include <QAction>

namespace ab {

HulpCommandos::HulpCommandos(Form1 &venster, const HulpMenu &menu, InvulPaneel &paneel)
    : QObject(&venster), venster_(venster), menu_(menu), paneel_(paneel)
{
    for (QAction *a : {menu.MMhelp, menu.MMversie, menu.MMinfo, menu.MMegg, menu.MMwebsite, menu.MMwebsite2})
        a->setEnabled(true);
    connect(menu.MMhelp, &QAction::triggered, this, &HulpCommandos::MMhelp_Click);
    connect(menu.MMversie, &QAction::triggered, this, &HulpCommandos::MMversie_Click);
    connect(menu.MMinfo, &QAction::triggered, this, &HulpCommandos::MMinfo_Click);
    connect(menu.MMegg, &QAction::triggered, this, &HulpCommandos::MMegg_Click);
    connect(menu.MMwebsite, &QAction::triggered, this, &HulpCommandos::MMwebsite_Click);
    connect(menu.MMwebsite2, &QAction::triggered, this, &HulpCommandos::MMwebsite2_Click);
}

HulpCommandos::~HulpCommandos() = default;

Schil &HulpCommandos::schil()
{
    // An opener set with zetSchil wins; without one a QtSchil is built at first use and owned by
    // eigenSchil_. schil_ itself never owns, so an opener from outside must outlive its use here.
    if (!schil_) {
        eigenSchil_ = std::make_unique<QtSchil>();
        schil_ = eigenSchil_.get();
    }
    return *schil_;
}

void HulpCommandos::MMhelp_Click()
{
    const ProgrammaStaat &s = venster_.staat();
    openDocument(schil(), venster_.berichten(), s.taal, s.programmaMap, s.L(TaalTekst::HelpBestand),
                 helpFoutTitel(s.taal));
}

void HulpCommandos::MMversie_Click()
{
    const ProgrammaStaat &s = venster_.staat();
    openDocument(schil(), venster_.berichten(), s.taal, s.programmaMap, s.L(TaalTekst::VersieBestand),
                 versieFoutTitel(s.taal));
}

void HulpCommandos::zetWebItems()
{
    menu_.MMwebsite->setVisible(!QString::fromLatin1(thuisPagina).isEmpty());
    menu_.MMwebsite2->setVisible(!webAdres(venster_.staat().L(TaalTekst::Webadres)).isEmpty());
}

void HulpCommandos::MMinfo_Click()
{
    // Once klik() has returned true the hidden item stays visible, as nothing here hides it again.
    if (teller_.klik())
        menu_.MMegg->setVisible(true);
    const ProgrammaStaat &s = venster_.staat();
    venster_.berichten().MsgBox(infoTekst(s.taal), vbInformation, s.L(TaalTekst::Programmanaam));
}

void HulpCommandos::MMegg_Click()
{
    paneel_.toonVerborgenPlaatje(QStringLiteral("progdata.dat"), 0);
}

void HulpCommandos::MMwebsite_Click()
{
    // text() gives a copy, so the menu keeps its mnemonic mark: "&Home" is passed on as "Home".
    openWebPagina(schil(), venster_.berichten(), venster_.staat().taal, QUrl(QLatin1String(thuisPagina)),
                  menu_.MMwebsite->text().remove(u'&'));
}

void HulpCommandos::MMwebsite2_Click()
{
    const ProgrammaStaat &s = venster_.staat();
    openWebPagina(schil(), venster_.berichten(), s.taal, webAdres(s.L(TaalTekst::Webadres)), s.L(TaalTekst::Webadres));
}

void HulpCommandos::toonIntro()
{
    // The dialog lives on the stack, so a function set with zetIntroTonen must not keep the
    // reference.
    frmIntro intro(venster_.staat(), venster_.berichten(), schil(), &venster_);
    intro.Form_Load();
    if (introTonen_)
        introTonen_(intro);
    else
        intro.exec();
}

} // namespace ab
