// The widget kit: twips placement, plain-text labels, select-all on focus,
// texts cut with an ellipsis, fields and columns as wide as their texts.
#include "platform/ui_vensterkit.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>

using namespace ab;

// At 15 twips a pixel, 150, 300, 1500 and 315 become 10, 20, 100 and 21. Setting the top to 45
// twips moves y to 3 and leaves x, width and height as they were.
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
    // Declared first and on the stack: as parent it deletes the label that platLabel makes under
    // it.
    QWidget ouder;
    QLabel *l = platLabel(&ouder, QStringLiteral("<b>Rent</b>"));
    EXPECT_EQ(l->parentWidget(), &ouder);
    // QLabel's default format is a guess from the text, which would take these tags for markup and
    // show a bold word without them.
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
    // Focus events go to widgets of the active window only, so without this wait the checks below
    // would prove nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&venster));

    // Once the focus event is done; the direct kind at once as well.
    later->setFocus();
    // Still empty here: the ordinary kind leaves its selecting to the event loop, which runs in
    // processEvents().
    EXPECT_EQ(later->selectedText(), QString());
    QApplication::processEvents();
    EXPECT_EQ(later->selectedText(), QStringLiteral("later"));
    direct->setFocus();
    EXPECT_EQ(direct->selectedText(), QStringLiteral("direct"));

    // A click that gives the focus places the cursor; the text is then selected all the same.
    vorig->setFocus();
    // The press lands 2 pixels from the left edge and puts the cursor there after the focus has
    // arrived. A selection made during the focus event would be lost to it; the delayed one comes
    // later and stands.
    QTest::mouseClick(later, Qt::LeftButton, {}, QPoint(2, later->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(later->hasFocus());
    EXPECT_EQ(later->selectedText(), QStringLiteral("later"));

    keuze->setFocus();
    QApplication::processEvents();
    // An editable combo box holds its text in an inner line edit, so the selection is read there.
    EXPECT_EQ(keuze->lineEdit()->selectedText(), QStringLiteral("keuze"));

    // A field without the kit keeps its cursor.
    vorig->setText(QStringLiteral("vorig"));
    vorig->setCursorPosition(2);
    vorig->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(vorig->selectedText(), QString());
}

// A column below its needed width is raised to it, and the shortage comes from the columns with
// room over, in proportion to that room. The total asked for is kept unless the needs together
// exceed it.
TEST(VensterKit, WidthsGiveNarrowColumnsWhatTheyNeedFromTheOthersRoom)
{
    struct Geval {
        const char *naam;
        // One width per column, same order in all three: asked for, needed, and expected back.
        std::vector<int> gevraagd, nodig, verwacht;
    };
    // Second case: column one lacks 40, the others have 150 and 10 over and owe 37.5 and 2.5, in
    // whole pixels 38 and 2, so 60 + 162 + 78 is still 300. Third case: 30 lacking against 40 and
    // 20 over takes 20 and 10.
    const Geval gevallen[] = {
        {"all fit", {50, 100, 80}, {40, 60, 80}, {50, 100, 80}},
        {"taken from the room over", {20, 200, 80}, {60, 50, 70}, {60, 162, 78}},
        {"in proportion to the room over", {10, 100, 100}, {40, 60, 80}, {40, 80, 90}},
        {"not enough room: all as needed", {10, 50, 10}, {40, 45, 40}, {40, 45, 40}},
        {"nothing asked", {0, 0}, {30, 20}, {30, 20}},
    };
    for (const Geval &g : gevallen)
        EXPECT_EQ(verdeelBreedtes(g.gevraagd, g.nodig), g.verwacht) << g.naam;
}

TEST(VensterKit, ALongTitleEndsInAnEllipsisAndIsWholeInItsTooltip)
{
    QWidget ouder;
    QLabel *label = platLabel(&ouder);
    label->resize(97, 13);
    // Qt holds back resize events of hidden widgets; shown, the label gets the later resize at
    // once.
    ouder.show();
    const QString kort = QStringLiteral("Amount");
    const QString lang = QStringLiteral("Amount received from the customer incl. VAT");
    zetIngekort(label, kort);
    EXPECT_EQ(label->text(), kort);
    EXPECT_TRUE(label->toolTip().isEmpty());
    zetIngekort(label, lang);
    EXPECT_TRUE(label->text().endsWith(QChar(0x2026)));
    // The ellipsis is one character, so dropping the last one must leave a true beginning of the
    // full text.
    EXPECT_TRUE(lang.startsWith(label->text().chopped(1)));
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), 97);
    EXPECT_EQ(label->toolTip(), lang);
    EXPECT_EQ(heleTekst(label), lang);
    // Room enough again: whole, no tooltip.
    label->resize(1000, 13);
    // The resize alone restores the text, with no second zetIngekort(): the full text stays with
    // the label and is fitted anew.
    EXPECT_EQ(label->text(), lang);
    EXPECT_TRUE(label->toolTip().isEmpty());

    // A label that wraps uses the lines its height holds before it cuts.
    QLabel *twee = platLabel(&ouder);
    twee->setWordWrap(true);
    twee->setGeometry(0, 20, 97, 27); // the entry pane's labels: 1455 by 405 twips
    // Added after ouder was shown, so it needs a show() of its own.
    twee->show();
    const QString datum = QStringLiteral("Date (Day-Month-Year)");
    zetIngekort(twee, datum);
    EXPECT_EQ(twee->text(), datum);
    zetIngekort(twee, lang + u' ' + lang);
    EXPECT_TRUE(twee->text().endsWith(QChar(0x2026)));
    EXPECT_GT(twee->text().size(), 20); // more than one line's worth
    EXPECT_EQ(twee->toolTip(), lang + u' ' + lang);
}

TEST(VensterKit, AFieldIsWidenedToShowItsWidestText)
{
    QWidget ouder;
    auto *jaar = new QLineEdit(&ouder);
    jaar->setGeometry(10, 10, 20, 19);
    maakBreedGenoeg(jaar, QStringLiteral("0000"));
    // Widening goes to the right; the left edge stays put.
    EXPECT_EQ(jaar->x(), 10);
    // The room a line edit gives its text: less its frame and 2 pixels a side.
    const int kader = jaar->style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
    EXPECT_GE(jaar->width() - 2 * kader - 4, jaar->fontMetrics().horizontalAdvance(QStringLiteral("0000")));
    const int breedte = jaar->width();
    maakBreedGenoeg(jaar, QStringLiteral("0")); // never narrowed
    EXPECT_EQ(jaar->width(), breedte);
}

TEST(VensterKit, ListItemsAndFrameTitlesEndInAnEllipsisWithTheirWholeTextAsTooltip)
{
    QWidget ouder;
    auto *lijst = new QListWidget(&ouder);
    lijst->setGeometry(0, 0, 161, 172); // the columns dialog's lists
    const QString lang = QStringLiteral("Amount received from the customer including VAT and costs");
    lijst->addItems({QStringLiteral("Date"), lang});
    // Only the item that does not fit gets a tooltip. The size hints are held to the list's width,
    // so with the scroll bar off no text lies out of reach.
    kortItemsIn(lijst);
    EXPECT_TRUE(lijst->item(0)->toolTip().isEmpty());
    EXPECT_EQ(lijst->item(1)->toolTip(), lang);
    EXPECT_LE(lijst->item(1)->sizeHint().width(), lijst->width());
    EXPECT_EQ(lijst->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(lijst->textElideMode(), Qt::ElideRight);

    auto *frame = new QGroupBox(&ouder);
    frame->resize(441, 77);
    zetIngekorteTitel(frame, QStringLiteral("Properties of \"Date\""));
    EXPECT_EQ(frame->title(), QStringLiteral("Properties of \"Date\""));
    EXPECT_TRUE(frame->toolTip().isEmpty());
    // The long text twice over, to be wider than 441 pixels in any usual font.
    const QString titel = QStringLiteral("Properties of \"") + lang + lang + u'"';
    zetIngekorteTitel(frame, titel);
    EXPECT_TRUE(frame->title().endsWith(QChar(0x2026)));
    EXPECT_LT(frame->fontMetrics().horizontalAdvance(frame->title()), frame->width());
    EXPECT_EQ(frame->toolTip(), titel);
}
