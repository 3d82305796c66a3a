#pragma once
// The password prompt: asks the password of a protected list file before the
// file is opened or inserted. Created on first use and kept; every vraagHet
// starts it afresh.
#include "shell/lijstwerk.h"
#include "platform/berichten.h"
#include "model/taal.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ab {

class frmWachtwoord : public QDialog, public WachtwoordVrager {
    Q_OBJECT

public:
    frmWachtwoord(const Taaltabel &taal, Berichten &berichten, QWidget *eigenaar = nullptr);

    // Shows the prompt modally until the right password is typed (true) or
    // the user cancels (false). A wrong password gives message L(TaalTekst::VerkeerdWachtwoord) and a
    // new attempt. The caller then opens or inserts the file itself, without
    // asking again.
    bool vraagHet(const Wachtwoord &wachtwoord, const QString &bestand, bool invoegen) override;

    void Command1_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    // --- controls ---
    QLabel *Label1 = nullptr, *Label2 = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Command1 = nullptr, *cmdCancel = nullptr;

    // --- what the current question is about ---
    Wachtwoord wachtwoord;
    QString bestand;
    bool invoegen = false;

    const Taaltabel &taal_;
    Berichten &berichten_;
};

} // namespace ab
