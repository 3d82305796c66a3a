// The widget kit: twips placement, plain-text labels, select-all on focus.
#include "platform/ui_vensterkit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ab;

TEST(VensterKit, TwipsBecomePixelsAtFifteenEach)
{
    QWidget ouder;
    QWidget w(&ouder);
    plaatsTwips(&w, 150, 300, 1500, 315);
    EXPECT_EQ(w.geometry(), QRect(10, 20, 100, 21));
    zetTopTwips(&w, 45);
    EXPECT_EQ(w.geometry(), QRect(10, 3, 100, 21));
    EXPECT_EQ(twipsVlak(120, 195, 6030, 435), QRect(8, 13, 402, 29));
}

TEST(VensterKit, LabelsShowMarkupAsItStands)
{
    QWidget ouder;
    QLabel *l = platLabel(&ouder, QStringLiteral("<b>Rent</b>"));
    EXPECT_EQ(l->parentWidget(), &ouder);
    EXPECT_EQ(l->textFormat(), Qt::PlainText);
    EXPECT_EQ(l->text(), QStringLiteral("<b>Rent</b>"));
}

TEST(VensterKit, FieldsSelectTheirWholeTextOnFocus)
{
    QWidget venster;
    auto *vorig = new QLineEdit(&venster);
    auto *later = new QLineEdit(QStringLiteral("later"), &venster);
    auto *direct = new QLineEdit(QStringLiteral("direct"), &venster);
    auto *keuze = new QComboBox(&venster);
    keuze->setEditable(true);
    keuze->setEditText(QStringLiteral("keuze"));
    selecteerBijFocus(later);
    selecteerBijFocus(direct, true);
    selecteerBijFocus(keuze);
    venster.show();
    venster.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));

    // Once the focus event is done; the direct kind at once as well.
    later->setFocus();
    EXPECT_EQ(later->selectedText(), QString());
    QApplication::processEvents();
    EXPECT_EQ(later->selectedText(), QStringLiteral("later"));
    direct->setFocus();
    EXPECT_EQ(direct->selectedText(), QStringLiteral("direct"));

    // A click that gives the focus places the cursor; the text is then selected all the same.
    vorig->setFocus();
    QTest::mouseClick(later, Qt::LeftButton, {}, QPoint(2, later->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(later->hasFocus());
    EXPECT_EQ(later->selectedText(), QStringLiteral("later"));

    keuze->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(keuze->lineEdit()->selectedText(), QStringLiteral("keuze"));

    // A field without the kit keeps its cursor.
    vorig->setText(QStringLiteral("vorig"));
    vorig->setCursorPosition(2);
    vorig->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(vorig->selectedText(), QString());
}
