/*
 * Draws the toolbar's built-in icons with painter strokes and loads icons from picture files at
 * the same size. Each icon is a small function given to teken, which supplies a transparent pixmap
 * and a fresh painter; blad and regels draw the parts that several icons share. An icon is known
 * by its place in the vector alone, so inserting or moving one changes what the places after it
 * mean.
 */
#include "shell/ui_pictogrammen.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace ab {

namespace {

const QColor lijn(60, 72, 92);
const QColor papier(255, 255, 255);
const QColor blauw(52, 101, 164);
const QColor groen(47, 158, 68);
const QColor geel(240, 190, 60);

// A new QPixmap has undefined contents, so without the fill the parts an icon leaves bare would
// show garbage. QPixmap also needs the QGuiApplication to exist first.
QPixmap leeg()
{
    QPixmap p(iconBreedte, iconHoogte);
    p.fill(Qt::transparent);
    return p;
}

// A sheet whose top right corner is cut off and folded over 3 units. The half coordinates centre a
// line of width 1 on a pixel, which keeps it sharp under antialiasing: the default sheet runs from
// 2.5 to 12.5 across and from 0.5 to 13.5 down.
void blad(QPainter &g, qreal x = 2.5, qreal y = 0.5, qreal b = 10, qreal h = 13)
{
    QPainterPath pad;
    pad.moveTo(x, y);
    pad.lineTo(x + b - 3, y);
    pad.lineTo(x + b, y + 3);
    pad.lineTo(x + b, y + h);
    pad.lineTo(x, y + h);
    pad.closeSubpath();
    g.setPen(QPen(lijn, 1));
    g.setBrush(papier);
    g.drawPath(pad);
    g.drawLine(QPointF(x + b - 3, y), QPointF(x + b - 3, y + 3));
    g.drawLine(QPointF(x + b - 3, y + 3), QPointF(x + b, y + 3));
}

void regels(QPainter &g, qreal x, qreal y, int n, qreal b)
{
    g.setPen(QPen(QColor(140, 150, 165), 1));
    for (int i = 0; i < n; ++i)
        g.drawLine(QPointF(x, y + 2 * i), QPointF(x + b, y + 2 * i));
}

void plus(QPainter &g, qreal cx, qreal cy, const QColor &kleur)
{
    g.setPen(Qt::NoPen);
    g.setBrush(kleur);
    g.drawEllipse(QPointF(cx, cy), 3.6, 3.6);
    g.setPen(QPen(Qt::white, 1.4));
    g.drawLine(QPointF(cx - 2, cy), QPointF(cx + 2, cy));
    g.drawLine(QPointF(cx, cy - 2), QPointF(cx, cy + 2));
}

// Each f gets its own painter, so a pen or brush set for one icon cannot leak into the next.
template <typename Teken>
QPixmap teken(Teken f)
{
    QPixmap p = leeg();
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    f(g);
    return p;
}

} // namespace

// The scheme icons follow this order too: bouwSchemaMenu falls back on entry j here for icon j of
// a scheme, so order and count must stay in step with iconenPerSchema.
QVector<QPixmap> ingebouwdeIconen()
{
    QVector<QPixmap> v;
    v << teken([](QPainter &g) { // new list
        blad(g);
        regels(g, 4.5, 6.5, 3, 5);
        plus(g, 11.5, 10.5, groen);
    });
    v << teken([](QPainter &g) { // open
        g.setPen(QPen(lijn, 1));
        g.setBrush(geel.darker(115));
        g.drawRect(QRectF(0.5, 2.5, 13, 10));
        g.setBrush(geel);
        QPolygonF voor({QPointF(2.5, 5.5), QPointF(15.5, 5.5), QPointF(13.5, 12.5), QPointF(0.5, 12.5)});
        g.drawPolygon(voor);
    });
    v << teken([](QPainter &g) { // insert list
        // The sheet starts 3 units further right than the default, to leave room for the arrow
        // that enters it from the left.
        blad(g, 5.5, 0.5, 10, 13);
        regels(g, 7.5, 5.5, 4, 5);
        g.setPen(QPen(groen, 2));
        g.drawLine(QPointF(0.5, 8), QPointF(6, 8));
        g.setPen(Qt::NoPen);
        g.setBrush(groen);
        g.drawPolygon(QPolygonF({QPointF(5, 4.5), QPointF(9, 8), QPointF(5, 11.5)}));
    });
    v << teken([](QPainter &g) { // save
        g.setPen(QPen(blauw.darker(140), 1));
        g.setBrush(blauw);
        g.drawRoundedRect(QRectF(1.5, 0.5, 13, 13), 1.5, 1.5);
        g.setBrush(papier);
        g.drawRect(QRectF(4, 0.5, 8, 5));
        g.setBrush(QColor(200, 210, 225));
        g.drawRect(QRectF(4, 8.5, 8, 5));
    });
    v << teken([](QPainter &g) { // properties
        blad(g);
        regels(g, 4.5, 5.5, 4, 5);
        g.setPen(QPen(blauw, 1));
        g.setBrush(QColor(220, 232, 248));
        g.drawEllipse(QPointF(11.5, 10), 3.5, 3.5);
        g.setPen(QPen(blauw, 1.4));
        g.drawLine(QPointF(11.5, 9.5), QPointF(11.5, 12));
        g.drawPoint(QPointF(11.5, 8));
    });
    v << teken([](QPainter &g) { // print
        g.setPen(QPen(lijn, 1));
        // Painted back to front: the body covers the foot of the upper sheet, and the lower sheet
        // then covers part of the body.
        g.setBrush(papier);
        g.drawRect(QRectF(4.5, 0.5, 7, 5));
        g.setBrush(QColor(170, 178, 190));
        g.drawRoundedRect(QRectF(0.5, 4.5, 15, 7), 1.5, 1.5);
        g.setBrush(papier);
        g.drawRect(QRectF(3.5, 9.5, 9, 5));
        g.setPen(QPen(groen, 1));
        g.drawPoint(QPointF(13, 6.5));
    });
    v << teken([](QPainter &g) { // refresh
        g.setPen(QPen(groen, 2));
        g.setBrush(Qt::NoBrush);
        // Qt counts arc angles in sixteenths of a degree, counterclockwise from the right: the arc
        // starts at 60 degrees and ends at 330, leaving a gap of 90 at the right. The arrow head
        // sits on its starting end.
        g.drawArc(QRectF(2.5, 2, 11, 11), 60 * 16, 270 * 16);
        g.setPen(Qt::NoPen);
        g.setBrush(groen);
        g.drawPolygon(QPolygonF({QPointF(9, 0), QPointF(14, 3), QPointF(9, 6.5)}));
    });
    v << teken([](QPainter &g) { // filter
        g.setPen(QPen(lijn, 1));
        g.setBrush(QColor(120, 160, 215));
        g.drawPolygon(QPolygonF({QPointF(0.5, 1.5), QPointF(15.5, 1.5), QPointF(9.5, 7.5), QPointF(9.5, 13.5),
                                 QPointF(6.5, 11.5), QPointF(6.5, 7.5)}));
    });
    v << teken([](QPainter &g) { // sort
        g.setPen(QPen(lijn, 2));
        g.drawLine(QPointF(1, 2), QPointF(9, 2));
        g.drawLine(QPointF(1, 6), QPointF(7, 6));
        g.drawLine(QPointF(1, 10), QPointF(5, 10));
        g.drawLine(QPointF(1, 14), QPointF(3, 14));
        g.setPen(QPen(blauw, 1.6));
        g.drawLine(QPointF(12.5, 1), QPointF(12.5, 12));
        g.setPen(Qt::NoPen);
        g.setBrush(blauw);
        g.drawPolygon(QPolygonF({QPointF(9.5, 10), QPointF(15.5, 10), QPointF(12.5, 14.5)}));
    });
    v << teken([](QPainter &g) { // overview
        g.setPen(QPen(lijn, 1));
        g.drawLine(QPointF(0.5, 14.5), QPointF(15.5, 14.5));
        const QColor kleuren[] = {blauw, groen, geel.darker(110), QColor(217, 72, 15)};
        const qreal hoogtes[] = {7, 11, 5, 9};
        for (int i = 0; i < 4; ++i) {
            g.setBrush(kleuren[i]);
            // The bars share the foot y 14, so the top is 14 less the height: bar 1 starts at x 5
            // with its top at 3 and is 11 high.
            g.drawRect(QRectF(1.5 + 3.5 * i, 14 - hoogtes[i], 2.5, hoogtes[i]));
        }
    });
    v << teken([](QPainter &g) { // grouped list
        for (int i = 0; i < 2; ++i) {
            const qreal y = 0.5 + 7.5 * i;
            g.setPen(QPen(lijn, 1));
            g.setBrush(i == 0 ? blauw : groen);
            g.drawRect(QRectF(0.5, y, 4, 4));
            g.setPen(QPen(QColor(140, 150, 165), 1));
            g.drawLine(QPointF(6.5, y + 1), QPointF(15, y + 1));
            g.drawLine(QPointF(6.5, y + 4), QPointF(13, y + 4));
        }
    });
    return v;
}

QPixmap iconUitBestand(const QString &pad)
{
    QImageReader lezer(pad);
    const QImage beeld = lezer.read();
    // The null pixmap tells the caller to use another icon, as bouwSchemaMenu does with the
    // built-in one.
    if (beeld.isNull())
        return {};
    // Every icon must have the same size, so the proportions give way: a picture of 32 by 32
    // becomes 16 by 15.
    return QPixmap::fromImage(beeld.scaled(iconBreedte, iconHoogte, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace ab
