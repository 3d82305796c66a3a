/*
 * Sends key events to real widgets in an active window and checks what they set off: button
 * clicks, opened menus or typed text. Two of the helpers are installed on the application object
 * and so act on the widgets of the later tests too; the menu helpers are given one window or menu
 * bar. Focus matters throughout, which is why each test activates its window before sending keys.
 */
#include "platform/ui_toetsenbord.h"

#include "platform/toegangstoetsen.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace ab;

TEST(Toetsenbord, AFocusedButtonAnswersEnterAsSpace)
{
    knoppenOpEnter(QCoreApplication::instance());
    // The handler sits on the application, so a second installation must not double the clicks
    // counted below.
    knoppenOpEnter(QCoreApplication::instance()); // once is enough: one click per key

    QWidget w;
    auto *duw = new QPushButton(QStringLiteral("Push"), &w);
    auto *gereedschap = new QToolButton(&w);
    auto *aan = new QToolButton(&w);
    aan->setCheckable(true);
    auto *uit = new QPushButton(QStringLiteral("Off"), &w);
    uit->setEnabled(false);
    auto *vinkje = new QCheckBox(QStringLiteral("Check"), &w);
    auto *laag = new QVBoxLayout(&w);
    for (QWidget *k : std::initializer_list<QWidget *>{duw, gereedschap, aan, uit, vinkje}) {
        k->setFocusPolicy(Qt::StrongFocus);
        laag->addWidget(k);
    }
    w.show();
    QApplication::setActiveWindow(&w);
    // Without an active window setFocus does not take effect at once, and the tests would depend
    // on the window system's timing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));

    for (QAbstractButton *k : std::initializer_list<QAbstractButton *>{duw, gereedschap}) {
        QSignalSpy klik(k, &QAbstractButton::clicked);
        k->setFocus();
        QTest::keyClick(k, Qt::Key_Return);
        QTest::keyClick(k, Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(klik.count(), 2);
        // Held down: one click. With a modifier: none.
        QKeyEvent herhaald(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(k, &herhaald);
        QTest::keyClick(k, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_EQ(klik.count(), 2);
    }

    aan->setFocus();
    QTest::keyClick(aan, Qt::Key_Return);
    // Enter does a full click, so a checkable button changes its state as well.
    EXPECT_TRUE(aan->isChecked());

    // Not for a disabled button, and not for a check box (Enter there is the dialog's).
    QSignalSpy uitKlik(uit, &QAbstractButton::clicked);
    QTest::keyClick(uit, Qt::Key_Return);
    EXPECT_EQ(uitKlik.count(), 0);
    vinkje->setFocus();
    QTest::keyClick(vinkje, Qt::Key_Return);
    EXPECT_FALSE(vinkje->isChecked());
}

TEST(Toetsenbord, MenusGetAccessKeysAndF10OpensTheFirstMenu)
{
    QMainWindow w;
    QMenu *bestand = w.menuBar()->addMenu(QStringLiteral("File"));
    QAction *open = bestand->addAction(QStringLiteral("Open"));
    QAction *opslaan = bestand->addAction(QStringLiteral("Options"));
    QAction *verborgen = bestand->addAction(QStringLiteral("Hidden"));
    verborgen->setVisible(false);
    QMenu *vrij = w.menuBar()->addMenu(QStringLiteral("Fonts"));
    QAction *naam = vrij->addAction(QStringLiteral("Sans"));
    w.setCentralWidget(new QWidget);
    w.centralWidget()->setFocusPolicy(Qt::StrongFocus);
    F10OpentMenu(&w);
    // The second argument lists menus whose items are left alone. The title of such a menu still
    // gets a key: "File" has taken F, so "Fonts" moves on to o.
    zetToegangstoetsen(w.menuBar(), {vrij});

    EXPECT_EQ(bestand->title(), "&File");
    EXPECT_EQ(vrij->title(), "F&onts");
    EXPECT_EQ(open->text(), "&Open");
    // "Open" has taken O within this menu, so "Options" gets its p. Titles and items are counted
    // apart, as o is also the key of "Fonts".
    EXPECT_EQ(opslaan->text(), "O&ptions");
    // A hidden item gets no key.
    EXPECT_EQ(verborgen->text(), "Hidden");
    EXPECT_EQ(naam->text(), "Sans"); // left as it is

    // An item that shows up later gets its key when the menu opens.
    verborgen->setVisible(true);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    w.centralWidget()->setFocus();
    QTest::keyClick(w.centralWidget(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), bestand);
    // Opening the menu hands out keys again, and H was still free.
    EXPECT_EQ(verborgen->text(), "&Hidden");
    bestand->close();

    w.centralWidget()->setFocus();
    QTest::keyClick(w.centralWidget(), Qt::Key_O, Qt::AltModifier);
    // Alt+O reaches the menu title "F&onts" and not the item "&Open", whose menu is closed.
    EXPECT_EQ(QApplication::activePopupWidget(), vrij);
    vrij->close();
}

TEST(Toetsenbord, AnAltKeyThatIsNoAccessKeyTypesNothing)
{
    altTyptNiets(QCoreApplication::instance());
    altTyptNiets(QCoreApplication::instance());

    QWidget w;
    auto *veld = new QLineEdit(&w);
    auto *start = new QPushButton(QStringLiteral("&Start"), &w);
    auto *laag = new QVBoxLayout(&w);
    laag->addWidget(veld);
    laag->addWidget(start);
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    veld->setFocus();
    QSignalSpy klik(start, &QAbstractButton::clicked);
    QSignalSpy getypt(veld, &QLineEdit::textEdited);

    // The letter, the shifted letter and the digit are all without an access key here; S is the
    // only one in the window.
    QTest::keyClick(veld, Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(veld, Qt::Key_Q, Qt::AltModifier | Qt::ShiftModifier);
    QTest::keyClick(veld, Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(veld->text(), QString());
    // textEdited reports typing only, so this also catches text that was typed and removed again.
    EXPECT_EQ(getypt.count(), 0);

    // The access key still works; a plain key and AltGr (Ctrl+Alt) still type.
    QTest::keyClick(veld, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(klik.count() == 1 || klik.wait(2000)); // an access key clicks after a moment
    EXPECT_EQ(veld->text(), QString());
    QTest::keyClick(veld, Qt::Key_N);
    // AltGr arrives as Ctrl and Alt together, with the character as the event's text. A check for
    // Alt alone would swallow it, and the euro sign could not be typed.
    QKeyEvent altGr(QEvent::KeyPress, Qt::Key_E, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("\u20AC"));
    QApplication::sendEvent(veld, &altGr);
    EXPECT_EQ(veld->text(), QStringLiteral("n\u20AC"));
}
