#pragma once
// What the entry pane's files share: the label positions, the lock pictures,
// colours and tooltips of the pane.

#include "model/btw.h"
#include "columns/filter.h"
#include "columns/rijen.h"
#include "entry/btwberekening.h"
#include "entry/cijfertjes.h"
#include "entry/ui_cijfertjes.h"
#include "model/ansi.h"
#include "platform/twips.h"
#include "platform/ui_invoer.h"
#include "platform/ui_vensterkit.h"
#include "entry/ui_invulpaneel.h"

#include <QAbstractItemView>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStringListModel>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <algorithm>
#include <cmath>

namespace ab::invulpaneel {

// Labels stand with their middle where the design puts the middle of a
// 195-twip line, and may take two lines where this platform's font needs them.
inline constexpr int labelHoogte = 405;
inline int labelTop(int ontwerpTop)
{
    return ontwerpTop + 195 / 2 - labelHoogte / 2;
}

// A padlock, shut or open, 32 by 32 pixels.
inline QPixmap slotPlaatje(bool dicht)
{
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath beugel;
    if (dicht) {
        beugel.moveTo(9, 16);
        beugel.lineTo(9, 10);
        beugel.arcTo(QRectF(9, 2, 14, 16), 180, -180);
        beugel.lineTo(23, 16);
    } else {
        beugel.moveTo(9, 16);
        beugel.lineTo(9, 7);
        beugel.arcTo(QRectF(9, -1, 14, 16), 180, -180);
        beugel.moveTo(23, 7);
        beugel.lineTo(23, 9);
    }
    p.setPen(QPen(QColor(110, 110, 120), 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(beugel);
    const QColor lijf = dicht ? QColor(214, 164, 30) : QColor(150, 190, 120);
    p.setPen(QPen(lijf.darker(160), 1.5));
    p.setBrush(lijf);
    p.drawRoundedRect(QRectF(5, 15, 22, 15), 3, 3);
    p.setBrush(lijf.darker(200));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(14, 19, 4, 4));
    p.drawRect(QRectF(15.2, 21, 1.6, 5));
    return pm;
}

// a blended with b by the fraction deel of b.
inline QColor mengKleur(const QColor &a, const QColor &b, double deel)
{
    auto m = [deel](int x, int y) { return int(std::lround(x + (y - x) * deel)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// A tooltip that shows its text as it stands, also where it looks like markup.
inline QString platteTip(const QString &tekst)
{
    return Qt::mightBeRichText(tekst) ? QStringLiteral("<p>") + tekst.toHtmlEscaped() + QStringLiteral("</p>") : tekst;
}

} // namespace ab::invulpaneel
