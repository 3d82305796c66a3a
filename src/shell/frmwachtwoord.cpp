/*
 * Asks for a password until it is right or the user gives up. vraagHet runs the dialog modally in
 * a loop: the buttons merely end exec with accepted or rejected, and the comparison is made after
 * that, outside the click handlers. Each new round shows the dialog again, and showEvent then
 * prepares the field for the next attempt.
 */
#include "shell/frmwachtwoord.h"

#include "model/wachtwoord.h"
#include "platform/twips.h"
#include "platform/ui_vensterkit.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace ab {

namespace {

// Wrapping lets a long translated text use the height of its fixed rectangle instead of being cut
// off at the right edge.
QLabel *label(QWidget *ouder, const QString &tekst)
{
    QLabel *l = platLabel(ouder, tekst);
    l->setWordWrap(true);
    return l;
}

} // namespace

frmWachtwoord::frmWachtwoord(const Taaltabel &taal, Berichten &berichten, QWidget *eigenaar)
    : QDialog(eigenaar), taal_(taal), berichten_(berichten)
{
    setObjectName(QStringLiteral("frmWachtwoord"));
    setWindowTitle(taal_.L(TaalTekst::Wachtwoord));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Label1 = label(this, taal_.L(TaalTekst::WachtwoordUitleg));

    Label1->setObjectName(QStringLiteral("Label1"));
    plaatsTwips(Label1, 120, 120, 4335, 495);
    Label2 = label(this, taal_.L(TaalTekst::WachtwoordVraag));
    Label2->setObjectName(QStringLiteral("Label2"));
    plaatsTwips(Label2, 120, 720, 4335, 255);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setEchoMode(QLineEdit::Password);
    Text1->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    selecteerBijFocus(Text1);
    plaatsTwips(Text1, 120, 1020, 4335, 315);
    Command1 = new QPushButton(taal_.L(TaalTekst::OK), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    plaatsTwips(Command1, 1680, 1500, 1335, 375);
    cmdCancel = new QPushButton(taal_.L(TaalTekst::Annuleren), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    plaatsTwips(cmdCancel, 3120, 1500, 1335, 375);
    setFixedSize(naarPixels(4575), naarPixels(2010));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

bool frmWachtwoord::vraagHet(const Wachtwoord &opgeslagen, const QString &pad, bool invoegenNu)
{
    wachtwoord = opgeslagen;
    bestand = pad;
    invoegen = invoegenNu;
    // Cleared once per question and not per attempt, so a wrong answer is still in the field when
    // the prompt returns.
    Text1->clear();
    for (;;) {
        // Cancel, Escape and the close box all end exec as rejected and so return false, without a
        // message.
        if (exec() != QDialog::Accepted)
            return false;
        // OK hid the prompt; it stays hidden while the answer is checked.
        if (WachtwoordKlopt(Text1->text(), wachtwoord))
            return true;
        berichten_.MsgBox(taal_.L(TaalTekst::VerkeerdWachtwoord), vbCritical | vbOKOnly,
                          taal_.L(TaalTekst::VerkeerdWachtwoordTitel));
    }
}

void frmWachtwoord::Command1_Click()
{
    accept();
}

void frmWachtwoord::cmdCancel_Click()
{
    reject();
}

void frmWachtwoord::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Runs at each round of the loop in vraagHet. A rejected answer is selected as a whole, so the
    // first key typed replaces it.
    Text1->setFocus();
    Text1->selectAll();
}

} // namespace ab
