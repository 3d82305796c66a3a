/*
 * Builds a fixed-size green dialog, fills it from the program state and records on closing whether
 * it may come again. The constructor makes the controls without captions, so Form_Load has to run
 * before the dialog is shown. The Start button, Escape and the close box all end in done, which
 * hands the check box to the settings once. The two document buttons leave the dialog open.
 */
#include "shell/frmintro.h"

#include "platform/twips.h"
#include "platform/ui_vensterkit.h"
#include "shell/hulpdocumenten.h"
#include "shell/programmastaat.h"

#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace ab {

namespace {

// Has to stay equal to the #008000 in the buttons' style sheet (128 is hex 80): the button
// pictures are filled with it and would otherwise show as rectangles.
const QColor groen(0, 128, 0);
const QColor donkerGroen(0, 64, 0);

// plek is in pixels. The white text is set through the palette, for reading on the green or the
// background picture.
QLabel *label(QWidget *ouder, const char *naam, const QRect &plek, qreal punten)
{
    QLabel *l = platLabel(ouder);
    l->setObjectName(QLatin1String(naam));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setGeometry(plek);
    QFont f = l->font();
    f.setPointSizeF(punten);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    return l;
}

// The button gets no text; Form_Load gives it a picture instead. The style sheet replaces the
// native look, so the pressed and focused states need rules of their own.
QPushButton *knop(QWidget *ouder, const char *naam, const QRect &plek)
{
    auto *k = new QPushButton(ouder);
    k->setObjectName(QLatin1String(naam));
    k->setGeometry(plek);
    k->setStyleSheet(QStringLiteral("QPushButton { background-color: #008000; border: 2px outset #4caf50; }"
                                    "QPushButton:pressed { border-style: inset; }"
                                    "QPushButton:focus { border-color: #c8e6c9; }"));
    return k;
}

} // namespace

// The three references are kept, not copied, and must outlive the dialog. CustomizeWindowHint
// drops the default title bar buttons, which leaves the caption and the close box.
frmIntro::frmIntro(ProgrammaStaat &staat, Berichten &berichten, Schil &schil, QWidget *eigenaar)
    : QDialog(eigenaar, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                            | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint),
      staat_(staat), berichten_(berichten), schil_(schil)
{
    setObjectName(QStringLiteral("frmIntro"));
    setFixedSize(naarPixels(8790), naarPixels(4095));
    setAutoFillBackground(true);
    QPalette p = palette();
    // Remains visible where the background picture does not reach, and everywhere when there is no
    // picture.
    p.setColor(QPalette::Window, groen);
    setPalette(p);

    lbl1 = label(this, "lbl1", twipsVlak(120, 195, 6030, 435), 18);
    cmdHelp = knop(this, "cmdHelp", twipsVlak(120, 1200, 2295, 615));
    lbl2 = label(this, "lbl2", twipsVlak(2520, 1140, 5895, 735), 9.75);
    cmdVersie = knop(this, "cmdVersie", twipsVlak(120, 2160, 2295, 615));
    lbl3 = label(this, "lbl3", twipsVlak(2520, 2100, 5775, 735), 9.75);
    cmdBegin = knop(this, "cmdBegin", twipsVlak(120, 3120, 2295, 615));
    lbl4 = label(this, "lbl4", twipsVlak(2520, 3120, 5535, 615), 9.75);
    setTabOrder(cmdHelp, cmdVersie);
    setTabOrder(cmdVersie, cmdBegin);
    // Enter starts wherever the focus is but on another button (the check box too).
    cmdBegin->setDefault(true);

    Check1 = new QCheckBox(this);
    Check1->setObjectName(QStringLiteral("Check1"));
    // 3675 twips wide from 4860: room for its caption in this font.
    Check1->setGeometry(twipsVlak(4860, 3720, 3675, 285));
    // Both indicator states measure 13 pixels outside, 11 + 2 × 1 unchecked and 5 + 2 × 4 checked,
    // so the caption does not shift when the box is clicked.
    Check1->setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; color: white; padding-left: 3px; }"
                                         "QCheckBox::indicator { width: 11px; height: 11px; background: white;"
                                         " border: 1px solid black; }"
                                         "QCheckBox::indicator:checked { border: 4px solid #0b7a2e; width: 5px; height: 5px; }")
                              .arg(donkerGroen.name()));
    Check1->setChecked(false);

    connect(cmdBegin, &QPushButton::clicked, this, &frmIntro::cmdBegin_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &frmIntro::cmdHelp_Click);
    connect(cmdVersie, &QPushButton::clicked, this, &frmIntro::cmdVersie_Click);
}

// The file name is appended to programmaMap as it stands, so that path must already end in a
// slash.
void frmIntro::Form_Load()
{
    setWindowTitle(staat_.L(TaalTekst::Programmanaam));
    // Any picture format the reader knows, whatever the file's extension.
    QImageReader lezer(staat_.programmaMap + QStringLiteral("ighad.dat"));
    lezer.setDecideFormatFromContent(true);
    // A file that is absent or unreadable gives a null pixmap, which paintEvent skips.
    achtergrond_ = QPixmap::fromImage(lezer.read());

    const std::pair<QPushButton *, TaalTekst> knoppen[]
        = {{cmdHelp, TaalTekst::IntroHelp}, {cmdVersie, TaalTekst::IntroNieuw}, {cmdBegin, TaalTekst::IntroStart}};
    for (const auto &[k, tekst] : knoppen) {
        const QPixmap plaatje = tekstPlaatje(staat_.L(tekst));
        // The icon size must follow the picture, or the style's small default size would shrink
        // the text.
        k->setIcon(plaatje);
        k->setIconSize(plaatje.size());
        // The caption exists only as pixels, so screen readers need it as a name.
        k->setAccessibleName(staat_.L(tekst));
    }
    lbl1->setText(staat_.L(TaalTekst::Welkom));
    lbl2->setText(staat_.L(TaalTekst::IntroHelpUitleg));
    lbl3->setText(staat_.L(TaalTekst::IntroNieuwUitleg));
    lbl4->setText(staat_.L(TaalTekst::IntroStartUitleg));
    Check1->setText(staat_.L(TaalTekst::IntroNietMeerTonen));

    // Centres on the area left free by task bars; with no screen at all the position is left
    // alone.
    if (const QScreen *scherm = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect r(QPoint(), size());
        r.moveCenter(scherm->availableGeometry().center());
        move(r.topLeft());
    }
}

QPixmap frmIntro::tekstPlaatje(const QString &tekst) const
{
    const QFont f = arialLetter(12, true);
    const QFontMetrics m(f);
    // At least 1 by 1, because a painter cannot work on the null pixmap an empty text would give.
    const QSize maat(std::max(1, m.horizontalAdvance(tekst)), std::max(1, m.height()));
    QPixmap plaatje(maat);
    plaatje.fill(groen);
    QPainter g(&plaatje);
    g.setFont(f);
    g.setPen(Qt::white);
    // drawText takes the baseline, so the ascent as y puts the top of the letters at the picture's
    // upper edge.
    g.drawText(QPoint(0, m.ascent()), tekst);
    return plaatje;
}

// Runs at each activation, so coming back from an opened document also puts the focus on Start.
void frmIntro::Form_Activate()
{
    cmdBegin->setFocus();
}

// Changes the settings in memory only; a ticked box gives toonIntro = false.
void frmIntro::Form_Unload()
{
    staat_.instellingen.toonIntro = !Check1->isChecked();
}

void frmIntro::cmdBegin_Click()
{
    accept();
}

// The file name comes from the language table, so it can differ per language.
void frmIntro::cmdHelp_Click()
{
    openDocument(schil_, berichten_, staat_.taal, staat_.programmaMap, staat_.L(TaalTekst::HelpBestand),
                 helpFoutTitel(staat_.taal));
}

void frmIntro::cmdVersie_Click()
{
    openDocument(schil_, berichten_, staat_.taal, staat_.programmaMap, staat_.L(TaalTekst::VersieBestand),
                 versieFoutTitel(staat_.taal));
}

// Records the check box before the base class hides the dialog and ends exec. ontladen_ is never
// reset, so a later showing needs a new object to be recorded.
void frmIntro::done(int r)
{
    if (!ontladen_) {
        ontladen_ = true;
        Form_Unload();
    }
    QDialog::done(r);
}

bool frmIntro::event(QEvent *e)
{
    // The base class handles the activation first, so the focus set afterwards is the one that
    // stays.
    const bool r = QDialog::event(e);
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return r;
}

void frmIntro::paintEvent(QPaintEvent *e)
{
    // The picture goes over the window's own background; the child controls paint later and stay
    // on top.
    QDialog::paintEvent(e);
    if (!achtergrond_.isNull()) {
        QPainter g(this);
        g.drawPixmap(0, 0, achtergrond_);
    }
}

} // namespace ab
