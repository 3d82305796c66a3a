#pragma once
// The new-list wizard: five steps (kind, description, currency, opening
// balances, password), then a new list through nieuweLijst. Created on first
// use and kept; ShowWizard resets it and shows it modally.
#include "model/waarden.h"
#include "model/lijst.h"
#include "model/wijziging.h"
#include "platform/berichten.h"
#include "model/taal.h"

#include <QDialog>
#include <array>

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ab {

class frmNieuw : public QDialog {
    Q_OBJECT

public:
    // standaardZakelijk and standaardValuta are the settings for the next new
    // list; nieuweLijst updates them. The picture "zalvor.jpg" is loaded from
    // programmaMap (ending in a separator); without it the wizard has none.
    frmNieuw(LijstDocument &doc, bool &standaardZakelijk, QString &standaardValuta, const Taaltabel &taal,
             const Opmaak &opmaak, Berichten &berichten,
             const QString &programmaMap, QWidget *eigenaar = nullptr);

    // Resets the fields from the defaults and shows the wizard modally;
    // returns when it is hidden again (Cancel, or after the list was made)
    // with what the main window shows anew (nothing after Cancel).
    Wijziging ShowWizard();
    // What the last Finish changed; empty until then.
    const Wijziging &wijziging() const { return wijziging_; }

    void ToonStap(int stap);
    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdCancel_Click();
    void Option1_DblClick(int index);

    int huidigeStap() const { return huidigeStap_; }

public slots:
    void reject() override; // Escape and the close box: as Cancel

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *object, QEvent *e) override;

private:
    // --- controls ---
    QLabel *Image1 = nullptr;
    std::array<QFrame *, 5> Frame1{};
    QLabel *Label4 = nullptr, *Label6 = nullptr, *Label7 = nullptr;
    std::array<QRadioButton *, 2> Option1{};
    QLabel *Label1 = nullptr, *Label3 = nullptr;
    QLineEdit *txtBeschrijving = nullptr;
    QLabel *Label8 = nullptr, *Label5 = nullptr;
    QComboBox *txtValuta = nullptr;
    QLabel *lblBeginsaldo = nullptr, *LabelV1 = nullptr, *lblBeginsaldo2 = nullptr, *LabelV2 = nullptr;
    QLineEdit *txtBeginsaldo = nullptr, *txtBeginsaldo2 = nullptr;
    QLabel *Label2 = nullptr;
    QLineEdit *txtPW1 = nullptr, *txtPW2 = nullptr;
    QPushButton *cmdPrev = nullptr, *cmdNext = nullptr, *cmdCancel = nullptr;

    void plaatsBeginsaldi();

    LijstDocument &doc_;
    bool &standaardZakelijk_;
    QString &standaardValuta_;
    const Taaltabel &taal_;
    const Opmaak &opmaak_;
    Wijziging wijziging_;
    Berichten &berichten_;

    int huidigeStap_ = 0;
    Bedrag beginsaldo_ = 0;     // parsed at the last Next on step 3
    Bedrag beginsaldoExcl_ = 0;
};

// The name the main window knows the wizard by.
using frmWizard = frmNieuw;

} // namespace ab
