/*
 * Builds a modal dialog over the properties of the open list, fills it, and writes the input back
 * after a check. ShowForm runs the fill, then the event loop; OK gathers the texts, has
 * ControleerEigenschappen judge them and calls PasEigenschappenToe only when there is no fault,
 * while Cancel leaves the list as it was. The layout is computed in two steps that depend on each
 * other: zetBreedtes sets the widths, after which plaatsWachtwoordFrame sets the heights and the
 * buttons from the position and state of Check1. Design measures are in twips, widget geometry in
 * pixels.
 */
#include "shell/frmeigenschappen.h"

#include "model/ansi.h"
#include "platform/twips.h"
#include "platform/ui_invoer.h"
#include "platform/ui_vensterkit.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace ab {

namespace {

constexpr int veldHoogte = 315;  // twips
constexpr int check1Hoogte = 255;
constexpr int frameHoogte = 1095;
constexpr int knopHoogte = 375;

} // namespace

// The document, texts, formats and message service are held by reference, so they must outlive the
// dialog. The constructor creates the controls at their design positions; the values of the list
// come in later, through vulEigenschappen.
frmEigenschappen::frmEigenschappen(LijstDocument &doc, const Taaltabel &taal, const Opmaak &opmaak,
                                   Berichten &berichten, QWidget *eigenaar)
    : QDialog(eigenaar), doc_(doc), taal_(taal), opmaak_(opmaak), berichten_(berichten)
{
    setObjectName(QStringLiteral("frmEigenschappen"));
    setWindowTitle(taal_.L(TaalTekst::TipEigenschappen));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = platLabel(this);

    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setText(taal_.L(TaalTekst::OmschrijvingLabel));
    plaatsTwips(Label1, 120, 120, 1860, veldHoogte);
    txtBeschrijving = new QLineEdit(this);
    txtBeschrijving->setObjectName(QStringLiteral("txtBeschrijving"));
    txtBeschrijving->setMaxLength(eigenschappenBeschrijvingMax);
    plaatsTwips(txtBeschrijving, 2040, 120, 3255, veldHoogte);

    Label2 = platLabel(this);

    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setText(taal_.L(TaalTekst::Valuta));
    plaatsTwips(Label2, 120, 480, 1860, veldHoogte);
    txtValuta = new QLineEdit(this);
    txtValuta->setObjectName(QStringLiteral("txtValuta"));
    txtValuta->setMaxLength(valutaVeldMax);
    plaatsTwips(txtValuta, 2040, 480, 1095, veldHoogte);
    cmdValuta = new QPushButton(taal_.L(TaalTekst::Kiezen), this);
    cmdValuta->setObjectName(QStringLiteral("cmdValuta"));
    // A push button in a QDialog is auto-default unless told otherwise, and would then take the
    // Enter key from OK while it has the focus.
    cmdValuta->setAutoDefault(false);
    plaatsTwips(cmdValuta, 3240, 480, 2055, veldHoogte);

    lblBeginsaldo = platLabel(this);

    lblBeginsaldo->setObjectName(QStringLiteral("lblBeginsaldo"));
    lblBeginsaldo->setText(taal_.L(TaalTekst::Beginsaldo));
    plaatsTwips(lblBeginsaldo, 120, 840, 1860, veldHoogte);
    txtBeginsaldo = new QLineEdit(this);
    txtBeginsaldo->setObjectName(QStringLiteral("txtBeginsaldo"));
    txtBeginsaldo->setMaxLength(eigenschappenBeginsaldoMax);
    plaatsTwips(txtBeginsaldo, 2040, 840, 3255, veldHoogte);

    lblBeginsaldo2 = platLabel(this);

    lblBeginsaldo2->setObjectName(QStringLiteral("lblBeginsaldo2"));
    // No text yet: it contains a name from the open list, which vulEigenschappen supplies at each
    // fill.
    plaatsTwips(lblBeginsaldo2, 120, 1200, 1860, veldHoogte);
    txtBeginsaldo2 = new QLineEdit(this);
    txtBeginsaldo2->setObjectName(QStringLiteral("txtBeginsaldo2"));
    txtBeginsaldo2->setMaxLength(eigenschappenBeginsaldoMax);
    plaatsTwips(txtBeginsaldo2, 2040, 1200, 3255, veldHoogte);

    Check1 = new QCheckBox(taal_.L(TaalTekst::WachtwoordWijzigen), this);

    Check1->setObjectName(QStringLiteral("Check1"));
    // 1320 is the place in a standard list, where the second balance row is hidden; a business
    // list moves the box down to 1680.
    plaatsTwips(Check1, 120, 1320, 5175, check1Hoogte);

    FrameWachtwoord = new QFrame(this);

    FrameWachtwoord->setObjectName(QStringLiteral("FrameWachtwoord"));
    plaatsTwips(FrameWachtwoord, 120, 1800, 5175, frameHoogte);
    // Labels and fields of the passwords are children of the frame, so their coordinates count
    // from its corner and hiding the frame hides them as well.
    Label3 = platLabel(FrameWachtwoord);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setText(taal_.L(TaalTekst::OudWachtwoord));
    Label4 = platLabel(FrameWachtwoord);
    Label4->setObjectName(QStringLiteral("Label4"));
    Label4->setText(taal_.L(TaalTekst::NieuwWachtwoord));
    Label5 = platLabel(FrameWachtwoord);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setText(taal_.L(TaalTekst::HerhaalWachtwoord));
    txtOudWachtwoord = new QLineEdit(FrameWachtwoord);
    txtOudWachtwoord->setObjectName(QStringLiteral("txtOudWachtwoord"));
    txtNieuwWachtwoord = new QLineEdit(FrameWachtwoord);
    txtNieuwWachtwoord->setObjectName(QStringLiteral("txtNieuwWachtwoord"));
    txtNieuwWachtwoord2 = new QLineEdit(FrameWachtwoord);
    txtNieuwWachtwoord2->setObjectName(QStringLiteral("txtNieuwWachtwoord2"));
    // The rows start at 0, 360 and 720; the last one ends at 720 + 315 = 1035, within the frame's
    // height of 1095.
    int boven = 0;
    for (QLabel *l : {Label3, Label4, Label5}) {
        plaatsTwips(l, 0, boven, 2520, veldHoogte);
        boven += 360;
    }
    boven = 0;
    for (QLineEdit *v : {txtOudWachtwoord, txtNieuwWachtwoord, txtNieuwWachtwoord2}) {
        v->setEchoMode(QLineEdit::Password);
        // The style sheet takes the mask as a character code; 42 is the asterisk.
        v->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
        plaatsTwips(v, 2640, boven, 2535, veldHoogte);
        boven += 360;
    }

    cmdOK = new QPushButton(taal_.L(TaalTekst::OK), this);

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(taal_.L(TaalTekst::Annuleren), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);

    MMvalutaMenu = new QMenu(this);

    MMvalutaMenu->setObjectName(QStringLiteral("MMvalutaMenu"));
    const std::array<QString, 4> suggesties = {QStringLiteral("€"), QStringLiteral("$"), QStringLiteral("£"),
                                               QStringLiteral("¥")};
    for (int i = 0; i < 4; ++i) {
        MMvaluta[size_t(i)] = MMvalutaMenu->addAction(suggesties[size_t(i)]);
        MMvaluta[size_t(i)]->setObjectName(QStringLiteral("MMvaluta%1").arg(i));
        // The index is captured by value, so each action keeps its own number after the loop has
        // ended.
        connect(MMvaluta[size_t(i)], &QAction::triggered, this, [this, i] { MMvaluta_Click(i); });
    }

    // Each call puts its second widget right after its first, so the chain has to be built from
    // front to back.
    setTabOrder(txtBeschrijving, txtValuta);
    setTabOrder(txtValuta, cmdValuta);
    setTabOrder(cmdValuta, txtBeginsaldo);
    setTabOrder(txtBeginsaldo, txtBeginsaldo2);
    setTabOrder(txtBeginsaldo2, Check1);
    setTabOrder(Check1, txtOudWachtwoord);
    setTabOrder(txtOudWachtwoord, txtNieuwWachtwoord);
    setTabOrder(txtNieuwWachtwoord, txtNieuwWachtwoord2);
    setTabOrder(txtNieuwWachtwoord2, cmdOK);
    setTabOrder(cmdOK, cmdCancel);

    for (QLineEdit *v : {txtBeschrijving, txtValuta, txtBeginsaldo, txtBeginsaldo2, txtOudWachtwoord,
                         txtNieuwWachtwoord, txtNieuwWachtwoord2})
        selecteerBijFocus(v);

    // clicked follows a user's action and not setChecked, which is why code that sets the box
    // calls Check1_Click itself.
    connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
    connect(cmdValuta, &QPushButton::clicked, this, [this] { cmdValuta_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    // The list stores its description and currency as Windows-1252.
    begrensInvoer(txtBeschrijving, 0, ansiBaar);
    begrensInvoer(txtValuta, 0, ansiBaar);

    // The widths go first: Check1_Click places the frame with frameBreedte_ and the Cancel button
    // with the width of the dialog.
    zetBreedtes();
    Check1_Click();
}

void frmEigenschappen::zetBreedtes()
{
    // Each label column keeps its layout width (ontwerp, twips), or takes what
    // its widest text needs in this font; the fields beside it move right and
    // the dialog grows.
    auto nodig = [](std::initializer_list<QLabel *> labels, int ontwerp) {
        // The design width is the lower bound, so short texts leave the layout as designed.
        int b = naarPixels(ontwerp);
        for (QLabel *l : labels)
            b = std::max(b, l->sizeHint().width());
        return b;
    };
    const int marge = naarPixels(120);
    // When the labels fit, this is 120 + 1860 + 60 = 2040 twips, the left edge that the
    // constructor gives the fields.
    const int veldX = marge + nodig({Label1, Label2, lblBeginsaldo, lblBeginsaldo2}, 1860) + naarPixels(60);
    const int frameVeldX = nodig({Label3, Label4, Label5}, 2520) + naarPixels(120);
    // A first value, the least that the frame's contents need: 2640 + 2535 = 5175 twips by design,
    // or more for a long text of Check1, which gets the same width.
    frameBreedte_ = std::max(frameVeldX + naarPixels(2535), Check1->sizeHint().width());
    // The widest of three claims wins: the design, the upper rows and the frame with its margins.
    // By design each comes to 5415 twips, before rounding to pixels.
    const int breedte = std::max({naarPixels(5415), veldX + naarPixels(3255) + marge, marge + frameBreedte_ + marge});
    // Now the final value: the frame fills the dialog between the margins, also when the upper
    // rows made the dialog wider.
    frameBreedte_ = breedte - 2 * marge;

    for (QLabel *l : {Label1, Label2, lblBeginsaldo, lblBeginsaldo2})
        l->resize(veldX - naarPixels(60) - marge, l->height());
    // These fields move but keep their widths; the password fields below are also stretched to the
    // right edge of the frame.
    for (QLineEdit *v : {txtBeschrijving, txtValuta, txtBeginsaldo, txtBeginsaldo2})
        v->move(veldX, v->y());
    // The button keeps its design distance of 1200 twips from the left edge of the currency field.
    cmdValuta->move(veldX + naarPixels(3240 - 2040), cmdValuta->y());
    for (QLabel *l : {Label3, Label4, Label5})
        l->resize(frameVeldX - naarPixels(120), l->height());
    for (QLineEdit *v : {txtOudWachtwoord, txtNieuwWachtwoord, txtNieuwWachtwoord2})
        v->setGeometry(frameVeldX, v->y(), frameBreedte_ - frameVeldX, v->height());
    Check1->resize(frameBreedte_, Check1->height());
    setFixedWidth(breedte);
}

// QLineEdit cuts a text to its maximum length, so the limit is raised before the text is set. A
// limit of 10 with a stored text of 14 characters becomes 14; the next fill computes it anew and
// can bring it back to 10.
void frmEigenschappen::vulVeld(QLineEdit *veld, const QString &tekst, int maxLengte)
{
    // The limit bounds typing only: a longer stored text is shown whole.
    veld->setMaxLength(std::max(maxLengte, int(tekst.size())));
    veld->setText(tekst);
}

// The dialog is kept between showings, so this resets what an earlier one left behind, including
// the check box and the passwords. The order counts: the text of lblBeginsaldo2 has to be in place
// before zetBreedtes measures it, and Check1 at its new height before the closing Check1_Click
// derives the rest from it.
void frmEigenschappen::vulEigenschappen()
{
    const LijstEigenschappen &e = doc_.eigenschappen;
    vulVeld(txtBeschrijving, e.lijstBeschrijving, eigenschappenBeschrijvingMax);
    vulVeld(txtValuta, e.valuta, valutaVeldMax);
    Check1->setChecked(false);
    lblBeginsaldo2->setText(taal_.L(TaalTekst::Beginsaldo) + QLatin1Char(' ') + doc_.systeemNamen[naamExcl]);
    lblBeginsaldo2->setVisible(e.zakelijk);
    txtBeginsaldo2->setVisible(e.zakelijk);
    // The difference of 360 twips is one row, the one of the second opening balance.
    Check1->move(Check1->x(), naarPixels(e.zakelijk ? 1680 : 1320));
    // Can be repeated freely, because the widths come from size hints and design measures and not
    // from the result of the previous call.
    zetBreedtes();
    // The texts as filled are kept, so that the check after OK can tell an edited amount from an
    // untouched one.
    beginsaldoGevuld_ = BeginsaldoTekst(e.beginsaldo, opmaak_);
    beginsaldo2Gevuld_ = BeginsaldoTekst(e.beginsaldoExcl, opmaak_);
    vulVeld(txtBeginsaldo, beginsaldoGevuld_, eigenschappenBeginsaldoMax);
    vulVeld(txtBeginsaldo2, beginsaldo2Gevuld_, eigenschappenBeginsaldoMax);
    txtOudWachtwoord->clear();
    txtNieuwWachtwoord->clear();
    txtNieuwWachtwoord2->clear();
    Check1_Click();
}

Wijziging frmEigenschappen::ShowForm()
{
    // Cleared before showing, so that a Cancel returns an empty change and not that of an earlier
    // OK.
    wijziging_ = {};
    vulEigenschappen();
    exec();
    return wijziging_;
}

// Works downward from the top of Check1. At 1320 the frame starts at 1800; when checked, the
// buttons come at 1800 + 1095 + 120 = 3015 and the dialog is 3510 high. Unchecked, the buttons
// move up to 1320 + 255 + 120 = 1695 and the height becomes 2190, apart from rounding between
// pixels and twips.
void frmEigenschappen::plaatsWachtwoordFrame()
{
    const int check1Top = naarTwips(Check1->y());
    const int frameTop = check1Top + 480;
    FrameWachtwoord->setGeometry(naarPixels(120), naarPixels(frameTop), frameBreedte_, naarPixels(frameHoogte));
    int okTop;
    if (Check1->isChecked()) {
        FrameWachtwoord->setVisible(true);
        okTop = frameTop + frameHoogte + 120;
    } else {
        FrameWachtwoord->setVisible(false);
        okTop = check1Top + check1Hoogte + 120;
    }
    plaatsTwips(cmdOK, 120, okTop, 2535, knopHoogte);
    plaatsTwips(cmdCancel, 2760, okTop, 2535, knopHoogte);
    // Replaces the design position just set: in a dialog that zetBreedtes made wider, Cancel stays
    // at the right margin while OK stays at the left.
    cmdCancel->move(width() - naarPixels(120) - cmdCancel->width(), cmdCancel->y());
    setFixedHeight(naarPixels(okTop + knopHoogte + 120));
}

void frmEigenschappen::Check1_Click()
{
    plaatsWachtwoordFrame();
}

void frmEigenschappen::cmdValuta_Click()
{
    // popup needs screen coordinates and returns at once; the choice arrives later through
    // MMvaluta_Click.
    MMvalutaMenu->popup(cmdValuta->mapToGlobal(QPoint(0, cmdValuta->height())));
}

void frmEigenschappen::MMvaluta_Click(int index)
{
    if (index < 0 || index >= int(MMvaluta.size()))
        return;
    txtValuta->setText(MMvaluta[size_t(index)]->text());
}

// Every fault sets the focus, shows its message and returns before PasEigenschappenToe, so the
// dialog stays open with the input still to be corrected.
void frmEigenschappen::cmdOK_Click()
{
    EigenschappenInvoer in;
    in.beschrijving = txtBeschrijving->text();
    in.valuta = txtValuta->text();
    in.wachtwoordWijzigen = Check1->isChecked();
    in.oudWachtwoord = txtOudWachtwoord->text();
    in.nieuwWachtwoord = txtNieuwWachtwoord->text();
    in.nieuwWachtwoord2 = txtNieuwWachtwoord2->text();
    in.beginsaldo = txtBeginsaldo->text();
    in.beginsaldo2 = txtBeginsaldo2->text();
    in.beginsaldoGevuld = beginsaldoGevuld_;
    in.beginsaldo2Gevuld = beginsaldo2Gevuld_;

    // The current properties go along as well as the input, as the check needs the stored password
    // and amounts to compare with.
    const EigenschappenControle controle = ControleerEigenschappen(in, doc_.eigenschappen, opmaak_.decimaalTeken);
    switch (controle.fout) {
    case EigenschappenFout::Geen:
        break;
    case EigenschappenFout::ValutaLeeg:
        txtValuta->clear();
        txtValuta->setFocus();
        berichten_.MsgBox(taal_.L(TaalTekst::ValutaLeeg), vbOKOnly | vbCritical, taal_.L(TaalTekst::Valuta));
        return;
    case EigenschappenFout::OudWachtwoord:
        txtOudWachtwoord->setFocus();
        txtOudWachtwoord->selectAll();
        berichten_.MsgBox(taal_.L(TaalTekst::OudWachtwoordFout), vbOKOnly | vbCritical,
                          taal_.L(TaalTekst::VerkeerdWachtwoordTitel));
        return;
    case EigenschappenFout::NieuwWachtwoord:
        txtNieuwWachtwoord->setFocus();
        txtNieuwWachtwoord->selectAll();
        berichten_.MsgBox(taal_.L(TaalTekst::WachtwoordenVerschillen), vbOKOnly | vbCritical,
                          taal_.L(TaalTekst::NieuwWachtwoord));
        return;
    case EigenschappenFout::Beginsaldo:
        txtBeginsaldo->setFocus();
        berichten_.MsgBox(taal_.L(TaalTekst::OngeldigBedrag), vbOKOnly | vbInformation, taal_.L(TaalTekst::Beginsaldo));
        return;
    case EigenschappenFout::Beginsaldo2:
        // Only an edited text can fail, so in a standard list (field hidden)
        // this cannot happen: an untouched field keeps the stored amount.
        if (txtBeginsaldo2->isVisible())
            txtBeginsaldo2->setFocus();
        berichten_.MsgBox(taal_.L(TaalTekst::OngeldigBedrag), vbOKOnly | vbInformation, taal_.L(TaalTekst::Beginsaldo));
        return;
    }

    const int melding = PasEigenschappenToe(in, controle, doc_.eigenschappen);
    // The result selects the message: 183 for a password that was set, 181 for one that was
    // removed; another value passes in silence.
    if (melding == 183)
        berichten_.MsgBox(taal_.L(TaalTekst::WachtwoordIngesteld), vbOKOnly | vbInformation,
                          taal_.L(TaalTekst::WachtwoordIngesteldTitel));
    else if (melding == 181)
        berichten_.MsgBox(taal_.L(TaalTekst::WachtwoordVerwijderd), vbOKOnly | vbInformation,
                          taal_.L(TaalTekst::WachtwoordVerwijderdTitel));
    // Filled before accept ends the event loop, since ShowForm returns this member right after
    // exec.
    wijziging_ = {};
    wijziging_.titel = true;
    wijziging_.rijen = true;
    QDialog::accept();
}

void frmEigenschappen::cmdCancel_Click()
{
    // The qualified call matters: a plain reject() would reach the override below, which calls
    // this method again, without end.
    QDialog::reject();
}

void frmEigenschappen::reject()
{
    cmdCancel_Click();
}

void frmEigenschappen::showEvent(QShowEvent *e)
{
    // The focus goes to the description at each showing, whatever field had it last, and the
    // layout is worked out again from the current state of Check1.
    QDialog::showEvent(e);
    txtBeschrijving->setFocus();
    Check1_Click();
}

} // namespace ab
