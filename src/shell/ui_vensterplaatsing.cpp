/*
 * Carries the main window's geometry between the settings, which hold twips, and Qt, which works
 * in pixels. At start-up pasToe checks the stored numbers, fits them to the present screens and
 * sets the window state last. On the way out teBewarenInstellingen records the geometry if the
 * window is in its normal state, then copies the settings and adds the program's formats and
 * states. Both directions share one Instellingen object held by reference, so a fitted or recorded
 * placement is at once what the rest of the program sees.
 */
#include "shell/ui_vensterplaatsing.h"

#include "platform/twips.h"
#include "platform/ui_vensterkit.h"
#include "shell/instellingen.h"
#include "shell/programmastaat.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>

namespace ab {

void VensterPlaatsing::pasToe()
{
    const Instellingen ins = instellingen_;
    if (!ins.plaatsingGelezen)
        return;
    const float l = ins.vensterLinks, b = ins.vensterBoven, w = ins.vensterBreedte, h = ins.vensterHoogte;
    // A missing size, or a NaN one, fails this test and skips the placement, but the stored state
    // below is still applied.
    if (w > 0 && h > 0) {
        venster_.setWindowState(Qt::WindowNoState);
        // Converting an infinite or huge float to int is undefined, so such values must not reach
        // qRound.
        if (std::isfinite(l) && std::isfinite(b) && std::isfinite(w) && std::isfinite(h) && w < 1e7f && h < 1e7f
            && std::fabs(l) < 1e7f && std::fabs(b) < 1e7f) {
            const QRect plaats(qRound(l / twipsPerPixel), qRound(b / twipsPerPixel), qRound(w / twipsPerPixel),
                               qRound(h / twipsPerPixel));
            QList<QRect> schermen;
            for (const QScreen *scherm : QGuiApplication::screens())
                schermen << scherm->availableGeometry();
            if (const std::optional<QRect> op = plaatsingOpScherm(plaats, schermen, vensterRand(venster_))) {
                // resize takes the size without the frame and move the frame's corner, the same
                // pair legVast reads back.
                venster_.resize(op->size());
                venster_.move(op->topLeft());
                // What no screen can show is not kept either: the settings
                // file gets the fitted placement back.
                if (*op != plaats) {
                    Instellingen &bewaard = instellingen_;
                    bewaard.vensterLinks = float(naarTwips(op->x()));
                    bewaard.vensterBoven = float(naarTwips(op->y()));
                    bewaard.vensterBreedte = float(naarTwips(op->width()));
                    bewaard.vensterHoogte = float(naarTwips(op->height()));
                }
            } else if (const QScreen *scherm = QGuiApplication::primaryScreen()) {
                // A placement off every screen: the window keeps its size, centred.
                QRect r = venster_.frameGeometry();
                r.moveCenter(scherm->availableGeometry().center());
                venster_.move(r.topLeft());
            }
        }
    }
    // A stored 1 (minimised) opens as a normal window, so the program does not start out of sight.
    if (ins.vensterStand)
        venster_.setWindowState(*ins.vensterStand == 2 ? Qt::WindowMaximized : Qt::WindowNoState);
}

void VensterPlaatsing::legVast()
{
    Instellingen &ins = instellingen_;
    ins.vensterLinks = float(naarTwips(venster_.x()));
    ins.vensterBoven = float(naarTwips(venster_.y()));
    ins.vensterBreedte = float(naarTwips(venster_.width()));
    ins.vensterHoogte = float(naarTwips(venster_.height()));
}

void VensterPlaatsing::legVastAlsNormaal()
{
    if (!(venster_.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)))
        legVast();
}

qint16 VensterPlaatsing::stand() const
{
    const Qt::WindowStates s = venster_.windowState();
    // Minimised is tested first: a maximised window that is then minimised carries both flags and
    // gives 1. Full screen gives 0.
    return qint16((s & Qt::WindowMinimized) ? 1 : (s & Qt::WindowMaximized) ? 2 : 0);
}

Instellingen teBewarenInstellingen(QWidget &venster, ProgrammaStaat &staat)
{
    // A window in its normal state records where it is now.
    VensterPlaatsing plaatsing(venster, staat.instellingen);
    // Must come before the copy below, or the copy would hold the previous placement.
    plaatsing.legVastAlsNormaal();
    Instellingen ins = staat.instellingen;
    ins.datumFormaat = qint16(staat.opmaak.datumFormaat);
    ins.slotStand = staat.slotStand;
    ins.bedragItem = qint16(staat.opmaak.bedragFormaat);
    ins.nummeringItem = staat.nummeringItem;
    ins.vensterStand = plaatsing.stand();
    return ins;
}

} // namespace ab
