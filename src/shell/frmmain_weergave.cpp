// The toolbar and view commands of the main window: colour scheme, amount
// format, numbering; the settings they keep.
#include "shell/frmmain.h"
#include "shell/ui_schemacommandos.h"
#include "shell/ui_weergavecommandos.h"
#include "shell/ui_werkbalk.h"

#include "columns/kolommen.h"
#include "columns/rijen.h"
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

// ---------------------------------------------------------------- commands

void Form1::vink(QAction *const *items, int aantal, int index)
{
    // Checks exactly the item at index and clears the others, so four items with index 2 end with
    // only the third one checked. An index outside 0 to aantal - 1 clears them all. setChecked
    // emits toggled but not triggered, so placing the mark does not count as the user choosing the
    // item.
    for (int i = 0; i < aantal; ++i)
        items[i]->setChecked(i == index);
}

void Form1::Toolbar1_ButtonClick(QAction *knop) { werkbalk_->ButtonClick(knop); }

// Form_Load restores the saved colour scheme through this call, so schemaCommandos_ has to exist
// before start-up runs.
void Form1::MMkleur_Click(int index) { schemaCommandos_->MMkleur_Click(index); }

void Form1::MMbedrag_Click(int index) { weergave->MMbedrag_Click(index); }
void Form1::MMnummering_Click(int index) { weergave->MMnummering_Click(index); }

Instellingen Form1::instellingenVoorBestand()
{
    // A window in its normal state records where it is now.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        legPlaatsingVast();
    // Taken after the placement step, so that what was recorded there goes along. The values below
    // change this copy and leave staat_.instellingen as it is.
    Instellingen ins = staat_.instellingen;
    // Form_Load copied the date format and lock state from the settings into staat_, where the
    // live values are kept. They go back here, or the file would get the old ones.
    ins.datumFormaat = qint16(staat_.opmaak.datumFormaat);
    ins.slotStand = staat_.slotStand;
    ins.bedragItem = qint16(staat_.opmaak.bedragFormaat);
    ins.nummeringItem = staat_.nummeringItem;
    // Minimized is tested first, so a window that is both minimized and maximized gives 1. At the
    // next start pasPlaatsingToe maximizes on 2 only; 1 and 0 both open as a normal window.
    ins.vensterStand = qint16((windowState() & Qt::WindowMinimized)   ? 1
                              : (windowState() & Qt::WindowMaximized) ? 2
                                                                       : 0);
    return ins;
}

bool Form1::instellingenBewaren()
{
    return bewaarInstellingen(staat_.instellingenMap, instellingenVoorBestand());
}

} // namespace ab
