/*
 * Leads the user through five steps, from the kind of list to its password, and then makes the new
 * list in doc_. ShowWizard resets the answers and runs the dialog modally; showEvent starts it at
 * step 0, and ToonStap shows one of the five stacked frames at a time. cmdNext_Click moves forward
 * and checks the amounts at step 3 and the passwords at step 4. The amounts are kept in members
 * between those two steps. The last step calls nieuweLijst and leaves its result in wijziging_,
 * which ShowWizard returns; after a cancel that result is still empty.
 */
#include "shell/frmwizard.h"

#include "model/eigenschappen.h"
#include "model/ansi.h"
#include "model/nieuwelijst.h"
#include "platform/twips.h"
#include "platform/ui_invoer.h"
#include "platform/ui_vensterkit.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <algorithm>

namespace ab {

namespace {

// Step 3 turns wrapping off: its captions get one line of height, and the currency label's width
// is measured as a single line.
QLabel *label(QWidget *ouder, const QString &tekst, bool omslaan = true)
{
    QLabel *l = platLabel(ouder, tekst);
    l->setWordWrap(omslaan);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

constexpr int frameBreedte = 4695; // twips
constexpr int frameHoogte = 2055;
constexpr int veldHoogte = 315;
constexpr int saldoBreedte = 1815;
constexpr int valutaLinks = 120;
// This limit and the next count characters, not twips.
constexpr int beschrijvingMax = 200;
constexpr int beginsaldoMax = 12;

} // namespace

// doc, the two defaults, the language table, the format and the message object are held by
// reference, so they must outlive the dialog. ShowWizard therefore sees the defaults as they are
// at that moment, not as they were at construction.
frmNieuw::frmNieuw(LijstDocument &doc, bool &standaardZakelijk, QString &standaardValuta, const Taaltabel &taal,
                   const Opmaak &opmaak, Berichten &berichten,
                   const QString &programmaMap, QWidget *eigenaar)
    : QDialog(eigenaar), doc_(doc), standaardZakelijk_(standaardZakelijk), standaardValuta_(standaardValuta),
      taal_(taal), opmaak_(opmaak), berichten_(berichten)
{
    setObjectName(QStringLiteral("frmNieuw"));
    setWindowTitle(taal_.L(TaalTekst::TipNieuw));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Image1 = new QLabel(this);

    Image1->setObjectName(QStringLiteral("Image1"));
    plaatsTwips(Image1, 120, 120, 2040, 2640);
    QPixmap plaatje;
    // The file name is joined on without a separator, so programmaMap must end in a slash, as
    // Form_Load makes it. If the picture cannot be loaded, the label stays empty and the wizard
    // works without it.
    if (plaatje.load(programmaMap + QStringLiteral("zalvor.jpg")))
        Image1->setPixmap(plaatje.scaled(Image1->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));

    // All frames share the same place. They are hidden explicitly, because otherwise Qt would show
    // them all together with the dialog.
    for (size_t i = 0; i < Frame1.size(); ++i) {
        QFrame *&f = Frame1[i];
        f = new QFrame(this);
        f->setObjectName(QStringLiteral("Frame1_%1").arg(i));
        plaatsTwips(f, 2280, 120, frameBreedte, frameHoogte);
        f->setVisible(false);
    }

    // Step 0: the kind of list.
    Label4 = label(Frame1[0], taal_.L(TaalTekst::WizardSoort));
    Label4->setObjectName(QStringLiteral("Label4"));
    plaatsTwips(Label4, 0, 0, frameBreedte, 375);
    // Both radio buttons have Frame1[0] as parent, which makes them exclude each other. That is
    // why other methods can tell the kind of list from one of the two.
    Option1[0] = new QRadioButton(taal_.L(TaalTekst::StandaardLijst), Frame1[0]);
    Option1[0]->setObjectName(QStringLiteral("Option1_0"));
    plaatsTwips(Option1[0], 120, 480, 4575, 285);
    Label6 = label(Frame1[0], taal_.L(TaalTekst::WizardStandaardUitleg));
    Label6->setObjectName(QStringLiteral("Label6"));
    plaatsTwips(Label6, 360, 780, 4335, 420);
    Option1[1] = new QRadioButton(taal_.L(TaalTekst::ZakelijkeLijst), Frame1[0]);
    Option1[1]->setObjectName(QStringLiteral("Option1_1"));
    plaatsTwips(Option1[1], 120, 1260, 4575, 285);
    Label7 = label(Frame1[0], taal_.L(TaalTekst::WizardZakelijkUitleg));
    Label7->setObjectName(QStringLiteral("Label7"));
    plaatsTwips(Label7, 360, 1560, 4335, 420);

    // Step 1: description.
    Label1 = label(Frame1[1], taal_.L(TaalTekst::WizardOmschrijving));
    Label1->setObjectName(QStringLiteral("Label1"));
    plaatsTwips(Label1, 0, 0, frameBreedte, 375);
    txtBeschrijving = new QLineEdit(Frame1[1]);
    txtBeschrijving->setObjectName(QStringLiteral("txtBeschrijving"));
    txtBeschrijving->setMaxLength(beschrijvingMax);
    // The list stores its description and currency as Windows-1252.
    begrensInvoer(txtBeschrijving, 0, ansiBaar);
    plaatsTwips(txtBeschrijving, 0, 480, frameBreedte, veldHoogte);
    Label3 = label(Frame1[1], taal_.L(TaalTekst::WizardVoorbeeld));
    Label3->setObjectName(QStringLiteral("Label3"));
    plaatsTwips(Label3, 0, 960, frameBreedte, 600);

    // Step 2: currency.
    Label8 = label(Frame1[2], taal_.L(TaalTekst::WizardValuta));
    Label8->setObjectName(QStringLiteral("Label8"));
    plaatsTwips(Label8, 0, 0, frameBreedte, 375);
    txtValuta = new QComboBox(Frame1[2]);
    txtValuta->setObjectName(QStringLiteral("txtValuta"));
    txtValuta->setEditable(true);
    // A currency that is not in the list can be typed; NoInsert keeps Enter from adding it to the
    // choices.
    txtValuta->setInsertPolicy(QComboBox::NoInsert);
    txtValuta->addItems({QStringLiteral("€"), QStringLiteral("$"), QStringLiteral("£"), QStringLiteral("¥")});
    txtValuta->lineEdit()->setMaxLength(valutaVeldMax);
    begrensInvoer(txtValuta, 0, ansiBaar);
    plaatsTwips(txtValuta, 0, 480, 2055, veldHoogte);
    Label5 = label(Frame1[2], taal_.L(TaalTekst::WizardValutaUitleg));
    Label5->setObjectName(QStringLiteral("Label5"));
    plaatsTwips(Label5, 0, 960, frameBreedte, 600);

    // Step 3: opening balances (placed by ToonStap).
    lblBeginsaldo = label(Frame1[3], taal_.L(TaalTekst::WizardBeginsaldo), false);
    lblBeginsaldo->setObjectName(QStringLiteral("lblBeginsaldo"));
    // The text stays empty here, since the currency is known only after step 2; plaatsBeginsaldi
    // fills it in.
    LabelV1 = label(Frame1[3], QString(), false);
    LabelV1->setObjectName(QStringLiteral("LabelV1"));
    txtBeginsaldo = new QLineEdit(Frame1[3]);
    txtBeginsaldo->setObjectName(QStringLiteral("txtBeginsaldo"));
    txtBeginsaldo->setMaxLength(beginsaldoMax);
    lblBeginsaldo2 = label(Frame1[3], taal_.L(TaalTekst::WizardBeginsaldoExcl), false);
    lblBeginsaldo2->setObjectName(QStringLiteral("lblBeginsaldo2"));
    LabelV2 = label(Frame1[3], QString(), false);
    LabelV2->setObjectName(QStringLiteral("LabelV2"));
    txtBeginsaldo2 = new QLineEdit(Frame1[3]);
    txtBeginsaldo2->setObjectName(QStringLiteral("txtBeginsaldo2"));
    txtBeginsaldo2->setMaxLength(beginsaldoMax);

    // Step 4: password, typed twice.
    Label2 = label(Frame1[4], taal_.L(TaalTekst::WizardWachtwoord));
    Label2->setObjectName(QStringLiteral("Label2"));
    plaatsTwips(Label2, 0, 0, frameBreedte, 375);
    txtPW1 = new QLineEdit(Frame1[4]);
    txtPW1->setObjectName(QStringLiteral("txtPW1"));
    txtPW2 = new QLineEdit(Frame1[4]);
    txtPW2->setObjectName(QStringLiteral("txtPW2"));
    for (QLineEdit *v : {txtPW1, txtPW2}) {
        v->setEchoMode(QLineEdit::Password);
        v->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    }
    plaatsTwips(txtPW1, 0, 480, 2415, veldHoogte);
    plaatsTwips(txtPW2, 0, 960, 2415, veldHoogte);

    cmdPrev = new QPushButton(taal_.L(TaalTekst::Vorige), this);

    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    cmdPrev->setAutoDefault(false);
    plaatsTwips(cmdPrev, 3120, 2400, 1215, 375);
    cmdNext = new QPushButton(taal_.L(TaalTekst::Volgende), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setDefault(true);
    plaatsTwips(cmdNext, 4335, 2400, 1215, 375);
    cmdCancel = new QPushButton(taal_.L(TaalTekst::Annuleren), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    plaatsTwips(cmdCancel, 5760, 2400, 1215, 375);

    for (QLineEdit *v : {txtBeschrijving, txtValuta->lineEdit(), txtBeginsaldo, txtBeginsaldo2, txtPW1, txtPW2})
        selecteerBijFocus(v);
    selecteerBijFocus(txtValuta);
    // A radio button has no double-click signal, so eventFilter catches the event and passes it to
    // Option1_DblClick.
    for (QRadioButton *o : Option1)
        o->installEventFilter(this);

    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    setFixedSize(naarPixels(7095), naarPixels(2895));
    Option1[0]->setChecked(true);
    // Has to come after all controls are made: ToonStap uses the frames, both navigation buttons
    // and the field that gets the focus.
    ToonStap(0);
}

Wijziging frmNieuw::ShowWizard()
{
    // Emptied first, so that a cancelled wizard does not return the change of an earlier run.
    wijziging_ = {};
    Option1[standaardZakelijk_ ? 1 : 0]->setChecked(true);
    txtBeschrijving->clear();
    // Typed as text and not chosen from the items, so a default currency outside the four offered
    // ones works too.
    txtValuta->setEditText(standaardValuta_);
    // A zero in both fields lets the user pass step 3 without typing anything.
    txtBeginsaldo->setText(QStringLiteral("0"));
    txtBeginsaldo2->setText(QStringLiteral("0"));
    txtPW1->clear();
    txtPW2->clear();
    exec();
    return wijziging_;
}

void frmNieuw::plaatsBeginsaldi()
{
    // Sets out step 3 for the currency and kind chosen earlier. A standard list has one amount,
    // placed at mid-height; a business list moves it up and shows a second row below it.
    const QString valuta = txtValuta->currentText();
    LabelV1->setText(valuta);
    LabelV2->setText(valuta);
    // The currency label sizes itself to its text; the field stands just
    // after it, kept inside the frame however long the currency is.
    const int labelBreedte = std::min(naarTwips(LabelV1->fontMetrics().horizontalAdvance(valuta)),
                                      frameBreedte - valutaLinks - 60 - saldoBreedte);
    const int veldLinks = valutaLinks + labelBreedte + 60;
    const bool zakelijk = !Option1[0]->isChecked();
    if (!zakelijk) {
        plaatsTwips(lblBeginsaldo, 0, 720, frameBreedte, 285);
        plaatsTwips(LabelV1, valutaLinks, 1080, labelBreedte, veldHoogte);
        plaatsTwips(txtBeginsaldo, veldLinks, 1080, saldoBreedte, veldHoogte);
    } else {
        plaatsTwips(lblBeginsaldo, 0, 480, frameBreedte, 285);
        plaatsTwips(LabelV1, valutaLinks, 720, labelBreedte, veldHoogte);
        plaatsTwips(txtBeginsaldo, veldLinks, 720, saldoBreedte, veldHoogte);
        plaatsTwips(lblBeginsaldo2, 0, 1080, frameBreedte, 285);
        plaatsTwips(LabelV2, valutaLinks, 1320, labelBreedte, veldHoogte);
        plaatsTwips(txtBeginsaldo2, veldLinks, 1320, saldoBreedte, veldHoogte);
    }
    lblBeginsaldo2->setVisible(zakelijk);
    LabelV2->setVisible(zakelijk);
    txtBeginsaldo2->setVisible(zakelijk);
}

void frmNieuw::ToonStap(int stap)
{
    // A step outside the range becomes the nearest valid one, which keeps huidigeStap_ usable as
    // an index into Frame1.
    stap = std::clamp(stap, 0, 4);
    huidigeStap_ = stap;
    for (int i = 0; i < int(Frame1.size()); ++i)
        Frame1[size_t(i)]->setVisible(i == stap);
    cmdPrev->setEnabled(stap > 0);
    // Done at each arrival, because the user may have gone back and changed the currency or the
    // kind of list.
    if (stap == 3)
        plaatsBeginsaldi();
    switch (stap) {
    // The focus goes to the checked option, so the arrow keys start from the current choice.
    case 0: Option1[Option1[1]->isChecked() ? 1 : 0]->setFocus(); break;
    case 1: txtBeschrijving->setFocus(); break;
    case 2: txtValuta->setFocus(); break;
    case 3: txtBeginsaldo->setFocus(); break;
    case 4: txtPW1->setFocus(); break;
    }
    cmdNext->setText(stap == 4 ? taal_.L(TaalTekst::OK) : taal_.L(TaalTekst::Volgende));
}

void frmNieuw::cmdNext_Click()
{
    // The first three steps accept what was entered. Steps 3 and 4 move on only after their
    // checks; on an error they put the focus on the field concerned and stay where they are.
    switch (huidigeStap_) {
    case 0: case 1: case 2:
        ToonStap(huidigeStap_ + 1);
        return;
    case 3: {
        // The amount goes into a member, because the list is made one step later. Going back and
        // coming through here again reads it anew.
        if (!LeesBedrag(txtBeginsaldo->text(), beginsaldo_, opmaak_.decimaalTeken)) {
            txtBeginsaldo->setFocus();
            berichten_.MsgBox(taal_.L(TaalTekst::OngeldigBedrag), vbOKOnly | vbInformation,
                              taal_.L(TaalTekst::Beginsaldo));
            return;
        }
        // Read for a standard list as well, since the field may still hold text from before the
        // user switched the kind.
        if (!LeesBedrag(txtBeginsaldo2->text(), beginsaldoExcl_, opmaak_.decimaalTeken)) {
            if (Option1[0]->isChecked()) {
                // A standard list hides this field, so the user cannot put it
                // right here: what was typed in it for a business list goes.
                txtBeginsaldo2->setText(QStringLiteral("0"));
                beginsaldoExcl_ = 0;
            } else {
                txtBeginsaldo2->setFocus();
                berichten_.MsgBox(taal_.L(TaalTekst::OngeldigBedrag), vbOKOnly | vbInformation,
                                  taal_.L(TaalTekst::Beginsaldo));
                return;
            }
        }
        ToonStap(4);
        return;
    }
    case 4: {
        // Two empty fields are equal too; nieuweLijst then gets an empty password, just as
        // Form_Load gives it for the start list.
        if (txtPW1->text() != txtPW2->text()) {
            berichten_.MsgBox(taal_.L(TaalTekst::WachtwoordenNietGelijk), vbOKOnly | vbInformation,
                              taal_.L(TaalTekst::Wachtwoord));
            txtPW1->setFocus();
            txtPW1->selectAll();
            return;
        }
        // Hides the dialog, but exec does not return until this handler has finished. wijziging_
        // is therefore filled in before ShowWizard reads it.
        QDialog::accept();
        // The kind is 0 for a standard and 1 for a business list, the same numbers as the indexes
        // of Option1.
        wijziging_ = nieuweLijst(doc_, Option1[0]->isChecked() ? 0 : 1, txtBeschrijving->text(),
                    TrimBlanken(txtValuta->currentText()), txtPW1->text(), beginsaldo_, beginsaldoExcl_,
                    standaardZakelijk_, standaardValuta_, taal_);
        return;
    }
    }
}

void frmNieuw::cmdPrev_Click()
{
    // Nothing is checked or cleared on the way back; the entered texts stay until the next
    // ShowWizard.
    if (huidigeStap_ > 0)
        ToonStap(huidigeStap_ - 1);
}

void frmNieuw::cmdCancel_Click()
{
    // The class name is needed: a plain reject() would reach the override below, which calls this
    // method again, without end.
    QDialog::reject();
}

void frmNieuw::reject()
{
    // Escape and the close box arrive here through QDialog, so they take the same path as the
    // Cancel button.
    cmdCancel_Click();
}

void frmNieuw::Option1_DblClick(int index)
{
    if (index < 0 || index > 1)
        return;
    Option1[size_t(index)]->setChecked(true);
    // The options are visible only at step 0, so a double-click chooses the kind and goes straight
    // on to the description.
    cmdNext_Click();
}

void frmNieuw::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // The dialog object can be shown more than once, and the previous run may have ended at a
    // later step.
    ToonStap(0);
}

bool frmNieuw::eventFilter(QObject *object, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 2; ++i) {
            if (object == Option1[size_t(i)]) {
                Option1_DblClick(i);
                // The double-click is used up here, so the radio button does not handle it as
                // well. Other events go on to QDialog.
                return true;
            }
        }
    }
    return QDialog::eventFilter(object, e);
}

} // namespace ab
