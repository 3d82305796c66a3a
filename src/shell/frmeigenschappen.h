#pragma once
// The list properties dialog: description, currency, opening balances and the
// password of the open list. Created on first use and kept; ShowForm fills it
// from the open list and shows it modally.
#include "model/waarden.h"
#include "model/eigenschappen.h"
#include "model/wijziging.h"
#include "model/lijst.h"
#include "platform/berichten.h"
#include "model/taal.h"

#include <QDialog>
#include <array>

class QAction;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace ab {

class frmEigenschappen : public QDialog {
    Q_OBJECT

public:
    frmEigenschappen(LijstDocument &doc, const Taaltabel &taal, const Opmaak &opmaak,
                     Berichten &berichten, QWidget *eigenaar = nullptr);

    // Fills the fields from the open list and shows the dialog modally;
    // returns when it is hidden again (OK or Cancel) with what the main
    // window shows anew: after OK the caption and the grid.
    Wijziging ShowForm();
    // What the last OK changed; empty until then.
    const Wijziging &wijziging() const { return wijziging_; }
    // The filling alone, as ShowForm does it before showing.
    void vulEigenschappen();

    void Check1_Click();
    void cmdValuta_Click();
    void MMvaluta_Click(int index);
    void cmdOK_Click();
    void cmdCancel_Click();

public slots:
    void reject() override; // Escape and the close box: as Cancel

protected:
    void showEvent(QShowEvent *e) override;

private:
    // --- controls ---
    QLabel *Label1 = nullptr, *Label2 = nullptr, *lblBeginsaldo = nullptr, *lblBeginsaldo2 = nullptr;
    QLineEdit *txtBeschrijving = nullptr, *txtValuta = nullptr, *txtBeginsaldo = nullptr, *txtBeginsaldo2 = nullptr;
    QPushButton *cmdValuta = nullptr;
    QCheckBox *Check1 = nullptr;
    QFrame *FrameWachtwoord = nullptr;
    QLabel *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QLineEdit *txtOudWachtwoord = nullptr, *txtNieuwWachtwoord = nullptr, *txtNieuwWachtwoord2 = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;
    QMenu *MMvalutaMenu = nullptr;
    std::array<QAction *, 4> MMvaluta{};

    void plaatsWachtwoordFrame();
    void zetBreedtes();
    static void vulVeld(QLineEdit *veld, const QString &tekst, int maxLengte);

    LijstDocument &doc_;
    const Taaltabel &taal_;
    const Opmaak &opmaak_;
    Wijziging wijziging_;
    Berichten &berichten_;
    QString beginsaldoGevuld_, beginsaldo2Gevuld_;
    int frameBreedte_ = 0; // pixels
};

} // namespace ab
