// The toolbar and view commands of the main window: colour scheme, amount
// format, numbering; the settings they keep.
#include "shell/frmmain.h"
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
    for (int i = 0; i < aantal; ++i)
        items[i]->setChecked(i == index);
}

void Form1::Toolbar1_ButtonClick(QAction *knop) { werkbalk_->ButtonClick(knop); }

void Form1::MMkleur_Click(int index)
{
    if (index < 0 || index > maxSchemas)
        index = 0;
    vink(MMkleur.data(), int(MMkleur.size()), index);
    staat_.instellingen.kleurSchema = index == 0 ? QStringLiteral("?") : MMkleur[size_t(index)]->text();
    // The toolbar takes the scheme's block of icons.
    for (int j = 0; j < iconenPerSchema; ++j) {
        const int beeld = iconenPerSchema * index + j;
        if (beeld < ImageList1.size())
            Toolbar1Knop[size_t(werkbalkCommandoKnoppen[j])]->setIcon(QIcon(ImageList1[beeld]));
    }
    // The New and Delete buttons with the built-in scheme's pictures and
    // caption colours; the other values of a scheme come with the colour
    // schemes.
    if (invulPaneel) {
        tekenKnopPlaatje(invulPaneel->cmdNieuw, staat_.L(274), QStringLiteral("button_normal.gif"), QColor(0, 255, 255), 28);
        tekenKnopPlaatje(invulPaneel->cmdWis, staat_.L(275), QStringLiteral("trash bin normal.gif"), QColor(255, 0, 0), 28);
    }
}

void Form1::tekenKnopPlaatje(QToolButton *knop, const QString &tekst, const QString &plaatje, const QColor &kleur,
                             int knopTekstY)
{
    if (!knop)
        return;
    QImage beeld;
    beeld.load(QDir(staat_.programmaMap).filePath(schemaMapNaam + u'/' + plaatje));
    // The picture on the button's own colour, 1335 twips wide and 6 pixels
    // higher than the picture; the caption with a black outline over it.
    const int breedte = naarPixels(1335);
    QPixmap doek(breedte, std::max(beeld.height(), 0) + 6);
    doek.fill(knop->palette().color(QPalette::Button));
    QPainter g(&doek);
    if (!beeld.isNull())
        g.drawImage((breedte - beeld.width()) / 2, 3, beeld);
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(8.25);
    letter.setBold(true);
    g.setFont(letter);
    const QFontMetrics maat(letter);
    const int x = (breedte - maat.horizontalAdvance(tekst)) / 2;
    const int y = knopTekstY + 3 + maat.ascent();
    g.setPen(Qt::black);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            g.drawText(x + dx, y + dy, tekst);
    g.setPen(kleur);
    g.drawText(x, y, tekst);
    g.end();
    knop->setIcon(QIcon(doek));
}

void Form1::MMbedrag_Click(int index) { weergave->MMbedrag_Click(index); }
void Form1::MMnummering_Click(int index) { weergave->MMnummering_Click(index); }

Instellingen Form1::instellingenVoorBestand()
{
    // A window in its normal state records where it is now.
    if (!(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        legPlaatsingVast();
    Instellingen ins = staat_.instellingen;
    ins.datumFormaat = qint16(staat_.opmaak.datumFormaat);
    ins.slotStand = staat_.slotStand;
    ins.bedragItem = qint16(staat_.opmaak.bedragFormaat);
    ins.nummeringItem = staat_.nummeringItem;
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
