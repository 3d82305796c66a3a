// The calendar pop-up on its own, as another dialog uses it: modal, writing
// into that dialog's three boxes.
#include "entry/frmkalender.h"
#include "support/vensterkind.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace ab;

// The whole modal round: set a date, hand over the boxes, choose a day by keyboard, and find the
// boxes filled once toonModaal returns.
TEST(Kalender, ModalUseWritesTheGivenBoxesAndReturnsWhenClosed)
{
    QWidget dialoog;
    QLineEdit dag(&dialoog), maand(&dialoog), jaar(&dialoog);
    QPushButton knop(&dialoog);
    dag.setText(QStringLiteral("29"));
    maand.setText(QStringLiteral("02"));
    jaar.setText(QStringLiteral("1896"));
    int wijzigingen = 0;
    for (QLineEdit *v : {&dag, &maand, &jaar})
        QObject::connect(v, &QLineEdit::textChanged, [&] { ++wijzigingen; });
    dialoog.show();

    QPointer<frmKalender> k = new frmKalender(&dialoog);
    k->zetDatum(1896, 2, 29); // 1900 has no 29 February
    EXPECT_EQ(proef::kind<QCalendarWidget>(k, "Cal")->selectedDate(), QDate(1900, 2, 28));
    k->plaatsOnder(&knop);
    k->BepaalTextboxes(&dag, &maand, &jaar);
    bool gekozen = false;
    // toonModaal blocks until the calendar closes, so the keys are queued beforehand and are sent
    // from its own event loop. Left moves from the 28th to the 27th and Return chooses that day.
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(k && k->isVisible());
        auto *dagen = proef::kind<QCalendarWidget>(k, "Cal")->findChild<QTableView *>();
        QTest::keyClick(dagen, Qt::Key_Left);
        gekozen = true;
        QTest::keyClick(dagen, Qt::Key_Return);
    });
    k->toonModaal();
    EXPECT_TRUE(gekozen);
    EXPECT_EQ(dag.text(), "27");
    EXPECT_EQ(maand.text(), "2");
    EXPECT_EQ(jaar.text(), "1900");
    // One change per box: setting the date and handing over the boxes wrote nothing yet.
    EXPECT_EQ(wijzigingen, 3);
    // Deferred deletes wait for an event loop, and none runs here any more, so they are delivered
    // by hand before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(k.isNull());
}

TEST(Kalender, TheClosePictureLooksLikeAButtonThatCanBeClicked)
{
    QWidget eigenaar;
    QPointer<frmKalender> k = new frmKalender(&eigenaar);
    auto *sluit = proef::kind<QLabel>(k, "Picture1");
    const QImage beeld = sluit->pixmap().toImage();
    ASSERT_EQ(beeld.size(), QSize(16, 14));
    // A cross in the button text colour on the button face, not a faint grey.
    const QPalette &p = k->palette();
    // Point (8, 7) lies on the cross and (3, 10) beside it, so both colours are tested.
    EXPECT_EQ(beeld.pixelColor(8, 7).rgb(), p.color(QPalette::Active, QPalette::ButtonText).rgb());
    EXPECT_EQ(beeld.pixelColor(3, 10).rgb(), p.color(QPalette::Active, QPalette::Button).rgb());
    EXPECT_TRUE(sluit->isEnabled());
    // Deleting the child first also takes it off its parent's list, so eigenaar does not delete it
    // again.
    delete k;
}
