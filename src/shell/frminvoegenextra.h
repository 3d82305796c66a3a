#pragma once
// The extra-column choice dialog of an insert: where one extra column of the
// inserted list goes. Created on first use and kept; its rules live in
// InvoegenExtra.
#include "model/invoegen.h"
#include "model/taal.h"

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace ab {

class frmInvoegenExtra : public QDialog, public ExtraKolomKiezer {
    Q_OBJECT

public:
    explicit frmInvoegenExtra(const Taaltabel &taal, QWidget *eigenaar = nullptr);

    // Shows the question keuze has prepared, modally, until a button is
    // pressed or the dialog is closed (which counts as ignore).
    void toon(InvoegenExtra &keuze) override;

    void cmdBestaandeKolom_Click(int index);
    void cmdNieuweKolom_Click();
    void cmdNegeren_Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    // --- controls ---
    QLabel *lblUitleg = nullptr;
    QPushButton *cmdNieuweKolom = nullptr, *cmdNegeren = nullptr;
    std::array<QPushButton *, 3> cmdBestaandeKolom{};

    const Taaltabel &taal_;
    InvoegenExtra *keuze_ = nullptr;
};

} // namespace ab
