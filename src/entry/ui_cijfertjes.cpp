/*
 * Lays out and paints the lines of totals, and shows them whole in a pop-up when the pane cuts
 * them off. zetRegels stores the lines with their formatted values and sets the height; indeling
 * then gives the places that measuring, painting and the picture all share, so these agree as long
 * as they use the same width. paintEvent compares the panel with zichtbaarDeel and marks the cut.
 * The picture from beeld goes to frmCijfertjes, which hides itself at a key, a click or the loss
 * of activation.
 */
#include "entry/ui_cijfertjes.h"

#include "platform/twips.h"
#include "platform/ui_vensterkit.h"

#include <QApplication>
#include <QBitmap>
#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>

namespace ab {

namespace {

constexpr int marge = naarPixels(120); // left, right and top margin

// The design's MS Sans Serif, 8.25 points, bold.
QFont paneelLettertype()
{
    return arialLetter(8.25, true);
}

} // namespace

CijfertjesPaneel::CijfertjesPaneel(QWidget *parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("pctCijfertjes"));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAutoFillBackground(true);
    setFont(paneelLettertype());
    setMouseTracking(true);
}

int CijfertjesPaneel::regelHoogte() const
{
    // The design's line height is a minimum; a taller font gets its full height so lines do not
    // overlap.
    return std::max(naarPixels(195), fontMetrics().height());
}

void CijfertjesPaneel::zetRegels(const QVector<CijferRegel> &regels, const Opmaak &opmaak)
{
    regels_ = regels;
    waarden_.clear();
    // waarden_ gets one text per line, empty for lines without a value, because indeling and teken
    // read it with the index of regels_.
    for (const CijferRegel &r : regels_)
        waarden_ << (r.soort == CijferRegel::Waarde ? FormatBedrag(r.waarde, false, opmaak) : QString());
    resize(width(), benodigdeHoogte());
    update();
}

QString CijfertjesPaneel::waardeTekst(int i) const
{
    return waarden_.value(i);
}

QVector<CijfertjesPaneel::Plek> CijfertjesPaneel::indeling(int breedte) const
{
    const QFontMetrics fm(font());
    const int h = regelHoogte();
    const int tussen = fm.horizontalAdvance(u' ');
    QVector<Plek> plekken;
    int y = marge;
    for (int i = 0; i < regels_.size(); ++i) {
        const CijferRegel &r = regels_[i];
        Plek plek;
        plek.boven = y;
        y += h;
        if (r.soort != CijferRegel::Leeg) {
            int x = marge;
            // A label that belongs under another starts past the width of that text and one space.
            if (!r.onder.isEmpty())
                x += fm.horizontalAdvance(r.onder + u' ');
            // Never narrower than one pixel, also when the indent leaves no room in the panel.
            plek.label = QRect(x, plek.boven, std::min(fm.horizontalAdvance(r.label), std::max(breedte - marge - x, 1)), h);
            if (r.soort == CijferRegel::Waarde) {
                // The value ends at the right margin, on the label's line
                // when both fit there, else on a line of its own below it.
                const int vb = fm.horizontalAdvance(waarden_[i]);
                int vy = plek.boven;
                // The full label width is tested, not the shortened one. With breedte 200, margin
                // 8, space 4 and a value of 60, a label at x 8 may be 120 wide (8 + 120 + 4 = 200
                // - 8 - 60); at 121 the value moves down and y grows by a second line.
                if (x + fm.horizontalAdvance(r.label) + tussen > breedte - marge - vb) {
                    vy = y;
                    y += h;
                }
                plek.waarde = QRect(breedte - marge - vb, vy, vb, h);
            }
        }
        plekken << plek;
    }
    // The extra place holds the end of the lines, so last() in benodigdeHoogte is valid even
    // without lines.
    plekken << Plek{y, {}, {}};
    return plekken;
}

QRect CijfertjesPaneel::labelVlak(int i) const
{
    // An index out of range gives a default place, whose rectangle stays empty after the shift.
    const QRect binnen = contentsRect();
    return indeling(binnen.width()).value(i).label.translated(binnen.topLeft());
}

QRect CijfertjesPaneel::waardeVlak(int i) const
{
    const QRect binnen = contentsRect();
    return indeling(binnen.width()).value(i).waarde.translated(binnen.topLeft());
}

int CijfertjesPaneel::benodigdeHoogte() const
{
    // Top margin, the lines, a bottom margin and four pixels, inside the border.
    const int f = frameWidth();
    // The top margin is already in the end position, as indeling starts at marge; only the bottom
    // margin is added. The width is taken inside the border, as in painting, or values could wrap
    // differently from what was measured.
    return 2 * f + indeling(width() - 2 * f).last().boven + marge + 4;
}

void CijfertjesPaneel::teken(QPainter &p, const QRect &binnen) const
{
    p.setFont(font());
    p.setPen(palette().color(QPalette::Text));
    const QFontMetrics fm(font());
    const QVector<Plek> plekken = indeling(binnen.width());
    constexpr int stand = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
    for (int i = 0; i < regels_.size(); ++i) {
        const CijferRegel &r = regels_[i];
        const Plek &plek = plekken[i];
        if (r.soort == CijferRegel::Leeg)
            continue;
        // A label wider than the panel ends in an ellipsis rather than being cut.
        const QRect label = plek.label.translated(binnen.topLeft());
        p.drawText(label.adjusted(0, 0, 1, 0), stand, fm.elidedText(r.label, Qt::ElideRight, label.width() + 1));
        if (r.soort == CijferRegel::Waarde)
            p.drawText(plek.waarde.translated(binnen.topLeft()).adjusted(0, 0, 1, 0), stand, waarden_[i]);
    }
}

QRect CijfertjesPaneel::zichtbaarDeel() const
{
    QRect deel = rect();
    // Each ancestor's rectangle up to the window is brought into the panel's coordinates and cut
    // with it. A panel 150 high at y 300 in a parent 400 high keeps 100 pixels in view.
    for (const QWidget *w = this; w->parentWidget() && !w->isWindow(); w = w->parentWidget())
        deel &= w->parentWidget()->rect().translated(-mapTo(w->parentWidget(), QPoint(0, 0)));
    return deel;
}

void CijfertjesPaneel::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter p(this);
    teken(p, contentsRect());
    // Lines cut off by the pane: the last line in view makes way for a mark
    // that says more is there (a click shows the whole panel).
    const QRect zicht = zichtbaarDeel();
    // Only a cut in height counts; a panel wholly out of view needs no mark.
    if (zicht.height() >= height() || zicht.isEmpty())
        return;
    const int h = std::min(regelHoogte(), zicht.height());
    // bottom() is the last row inside the rectangle, hence the 1: with bottom 99 and h 13 the band
    // covers rows 87 to 99.
    const QRect band(contentsRect().left(), zicht.bottom() + 1 - h, contentsRect().width(), h);
    p.fillRect(band, palette().color(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));
    p.drawLine(band.topLeft(), band.topRight());
    // Three small arrows pointing down, in the middle of the band.
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(palette().color(QPalette::Text));
    // b is half an arrow's width. For h 13 it is 4: arrows 8 wide with their centres 12 apart, so
    // 4 pixels stay free between them.
    const int b = std::max(3, h / 3);
    for (int i = -1; i <= 1; ++i) {
        const QPointF midden(band.center().x() + i * 3 * b, band.center().y() + 1);
        const QPointF pijl[3] = {midden + QPointF(-b, -b / 2.0), midden + QPointF(b, -b / 2.0),
                                 midden + QPointF(0, b / 2.0)};
        p.drawPolygon(pijl, 3);
    }
}

QPixmap CijfertjesPaneel::beeld() const
{
    const QSize maat(width(), benodigdeHoogte());
    QPixmap pm(maat);
    pm.fill(palette().color(QPalette::Base));
    QPainter p(&pm);
    const int f = frameWidth();
    // The border's width is kept free but not painted; the offset makes the lines fall as they do
    // in the panel.
    teken(p, QRect(QPoint(f, f), maat - QSize(2 * f, 2 * f)));
    return pm;
}

QCursor CijfertjesPaneel::vergrootglas()
{
    // A round lens at the upper left, a dark blue handle to the lower right.
    QPixmap pm(32, 32);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(18, 18), QPointF(29, 29));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(QRectF(2, 2, 18, 18));
    p.setPen(QPen(Qt::white, 2));
    // Qt counts arc angles in sixteenths of a degree: from 100 degrees over 70, a highlight at the
    // lens's upper left.
    p.drawArc(QRectF(6, 6, 10, 10), 100 * 16, 70 * 16);
    // The painter must let go of the pixmap before the cursor is made from it.
    p.end();
    // The hot spot is the centre of the lens, which spans 2 to 20 both ways.
    return QCursor(pm, 11, 11);
}

// ---------------------------------------------------------------- pop-up

frmCijfertjes::frmCijfertjes() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmCijfertjes"));
    // Closing keeps the object, so the pane can show the same window again.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void frmCijfertjes::toon(const QPixmap &beeld, const QColor &achter)
{
    beeld_ = beeld;
    const int rand = std::max(1, style()->pixelMetric(QStyle::PM_DefaultFrameWidth)) + 1;
    // The size comes before the placing below, which centres by rect().
    resize(beeld.width() + 2 * rand, beeld.height() + 2 * rand);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, achter);
    setPalette(pal);
    setAutoFillBackground(true);
    if (!geplaatst_) {
        // Centred on the screen when first shown; never moved afterwards.
        if (const QScreen *s = QGuiApplication::primaryScreen())
            move(s->availableGeometry().center() - rect().center());
        // Set without a screen too, so a later call does not move the window.
        geplaatst_ = true;
    }
    update();
    show();
    raise();
    activateWindow();
}

bool frmCijfertjes::event(QEvent *event)
{
    if (event->type() == QEvent::WindowDeactivate)
        Form_Deactivate();
    return QWidget::event(event);
}

void frmCijfertjes::keyPressEvent(QKeyEvent *)
{
    Form_KeyDown();
}

void frmCijfertjes::mousePressEvent(QMouseEvent *)
{
    Form_MouseDown();
}

void frmCijfertjes::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Gets back the border width toon added on both sides: a picture 200 wide in a window of 204
    // gives 2.
    const int rand = (width() - beeld_.width()) / 2;
    p.drawPixmap(rand, rand, beeld_);
    // A fixed dialog border.
    QStyleOptionFrame opt;
    opt.initFrom(this);
    opt.rect = rect();
    opt.lineWidth = rand;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_Frame, &opt, &p, this);
}

} // namespace ab
