#include "entry/frmkalender.h"

#include "entry/kalenderdatum.h"
#include "platform/twips.h"

#include <QBoxLayout>
#include <QCalendarWidget>
#include <QCloseEvent>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QScopedValueRollback>
#include <QStyle>
#include <algorithm>

namespace ab {

namespace {

// The close picture, 16 by 14 pixels: a raised button face with a dark
// cross, so that it reads as a button that can be clicked (the style's own
// title-bar picture is a light grey cross that looks disabled on the
// calendar's heading).
QPixmap sluitPlaatje(const QPalette &palet)
{
    QPixmap plaatje(16, 14);
    plaatje.fill(Qt::transparent);
    QPainter p(&plaatje);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF vlak(0.5, 0.5, 15, 13);
    p.setPen(QPen(palet.color(QPalette::Active, QPalette::Shadow), 1));
    p.setBrush(palet.color(QPalette::Active, QPalette::Button));
    p.drawRoundedRect(vlak, 2, 2);
    p.setPen(QPen(palet.color(QPalette::Active, QPalette::ButtonText), 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5, 4), QPointF(11, 10));
    p.drawLine(QPointF(11, 4), QPointF(5, 10));
    return plaatje;
}

} // namespace

frmKalender::frmKalender(QWidget *eigenaar)
    : QWidget(eigenaar, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("frmKalender"));
    setAttribute(Qt::WA_DeleteOnClose);

    Cal = new QCalendarWidget(this);
    Cal->setObjectName(QStringLiteral("Cal"));
    Cal->setMinimumDate(QDate(kalenderEersteJaar, 1, 1));
    Cal->setMaximumDate(QDate(kalenderLaatsteJaar, 12, 31));
    Cal->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    const QSize grootte = Cal->sizeHint().expandedTo(QSize(naarPixels(4455), naarPixels(2535)));
    Cal->setGeometry(0, 0, grootte.width(), grootte.height());
    setFixedSize(grootte);

    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setPixmap(sluitPlaatje(palette()));
    Picture1->setFixedSize(16, 14);
    Picture1->setCursor(Qt::PointingHandCursor);
    Picture1->installEventFilter(this);
    // In the calendar's heading, after its next-month arrow; where that
    // heading cannot be found, over the calendar's top right corner.
    auto *kop = Cal->findChild<QWidget *>(QStringLiteral("qt_calendar_navigationbar"));
    if (auto *rij = kop ? qobject_cast<QBoxLayout *>(kop->layout()) : nullptr) {
        rij->addWidget(Picture1);
    } else {
        Picture1->move(grootte.width() - 18, 0);
        Picture1->raise();
    }

    // Escape must reach the window whichever part of the calendar has the focus.
    for (QWidget *w : Cal->findChildren<QWidget *>())
        w->installEventFilter(this);
    Cal->installEventFilter(this);
    installEventFilter(this);

    connect(Cal, &QCalendarWidget::selectionChanged, this, [this] {
        if (!voorinstellen_)
            Cal_AfterUpdate();
    });
    connect(Cal, &QCalendarWidget::activated, this, [this] { Cal_DblClick(); });
}

void frmKalender::zetDatum(int jaar, int maand, int dag)
{
    const QScopedValueRollback<bool> terug(voorinstellen_, true);
    Cal->setSelectedDate(KalenderDatum(jaar, maand, dag));
}

void frmKalender::BepaalTextboxes(QLineEdit *dag, QLineEdit *maand, QLineEdit *jaar)
{
    vakken_ = {dag, maand, jaar};
}

void frmKalender::plaatsOnder(QWidget *knop)
{
    const QPoint hoek = knop->mapToGlobal(QPoint(knop->width(), knop->height()));
    QRect plaats(QPoint(hoek.x() - width(), hoek.y()), size());
    if (const QScreen *scherm = knop->screen()) {
        const QRect ruimte = scherm->availableGeometry();
        plaats.moveLeft(std::clamp(plaats.left(), ruimte.left(), std::max(ruimte.left(), ruimte.right() - width() + 1)));
        plaats.moveTop(std::clamp(plaats.top(), ruimte.top(), std::max(ruimte.top(), ruimte.bottom() - height() + 1)));
    }
    move(plaats.topLeft());
}

void frmKalender::toon()
{
    show();
    activateWindow();
}

void frmKalender::toonModaal()
{
    setWindowModality(Qt::ApplicationModal);
    QEventLoop lus;
    connect(this, &frmKalender::gesloten, &lus, &QEventLoop::quit);
    toon();
    lus.exec(QEventLoop::DialogExec);
}

void frmKalender::Cal_AfterUpdate()
{
    const QDate d = Cal->selectedDate();
    const int waarden[3] = {d.day(), d.month(), d.year()};
    for (int i = 0; i < 3; ++i) {
        // Each write runs the box's own change handling at once; a text
        // that stays the same is not written.
        QLineEdit *vak = vakken_[size_t(i)];
        const QString tekst = QString::number(waarden[i]);
        if (vak && vak->text() != tekst)
            vak->setText(tekst);
    }
}

void frmKalender::Cal_DblClick()
{
    close();
}

void frmKalender::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    emit gesloten();
}

bool frmKalender::event(QEvent *e)
{
    switch (e->type()) {
    case QEvent::WindowActivate:
        actief_ = true;
        break;
    case QEvent::WindowDeactivate:
        // Another window became active: the pop-up goes.
        if (actief_ && isVisible())
            close();
        break;
    default:
        break;
    }
    return QWidget::event(e);
}

bool frmKalender::eventFilter(QObject *object, QEvent *e)
{
    if (object == Picture1 && e->type() == QEvent::MouseButtonPress) {
        close();
        return true;
    }
    if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(e)->key() == Qt::Key_Escape) {
        close();
        return true;
    }
    return QWidget::eventFilter(object, e);
}

} // namespace ab
