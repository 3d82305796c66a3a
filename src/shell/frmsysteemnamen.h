#pragma once
// The dialog for the list's words for income, expenses and VAT. Created on
// first use and kept; ShowForm fills the ten fields from the open list and
// shows it modally. OK applies the words (PasSysteemNamenToe); Cancel, Escape
// and the close box leave everything as it was.
#include "model/lijst.h"
#include "shell/systeemnamen.h"
#include "model/taal.h"

#include <QDialog>
#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ab {

class frmSysteemNamen : public QDialog {
    Q_OBJECT

public:
    frmSysteemNamen(LijstDocument &doc, const Taaltabel &taal, QWidget *eigenaar = nullptr);

    void ShowForm();
    // The filling alone, as ShowForm does it before showing.
    void vulVelden();

    void cmdOK_Click();
    void cmdCancel_Click();

private:
    // --- controls ---
    QLabel *lblUitleg = nullptr;
    QGroupBox *FrameNamen = nullptr;
    QLabel *lblZonder = nullptr, *lblMet = nullptr;
    QLabel *lblInkomsten = nullptr, *lblUitgaven = nullptr, *lblBTW = nullptr, *lblInclusief = nullptr,
           *lblExclusief = nullptr, *lblIncl = nullptr, *lblExcl = nullptr;
    std::array<QLineEdit *, aantalNaamVelden> Text1{};
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;

    LijstDocument &doc_;
    const Taaltabel &taal_;
};

} // namespace ab
