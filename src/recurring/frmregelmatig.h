#pragma once
// The recurring-payments dialog: the templates of the open list on the left,
// the fields of the selected one on the right. Every valid edit goes straight
// into the template (RegelmatigBewerker); there is no Cancel. ShowForm
// rebuilds everything from the open list and returns when the dialog is
// closed, by OK, Escape or the close box; the caller then runs the due payments.
#include "model/waarden.h"
#include "model/lijst.h"
#include "recurring/regelmatig.h"
#include "recurring/regelmatigbewerker.h"
#include "model/taal.h"

#include <QColor>
#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace ab {

class frmRegelmatig : public QDialog {
    Q_OBJECT

public:
    // The items of one of the entry pane's choice lists: -1 subcategories,
    // 0..2 extra lists 1..3.
    using KeuzeBron = std::function<QStringList(int)>;

    frmRegelmatig(LijstDocument &doc, const Taaltabel &taal, const Opmaak &opmaak, bool &bezig, Klok klok,
                  const QString &programmaMap, KeuzeBron keuzeLijst, QWidget *eigenaar = nullptr);

    // Prepares the dialog for the open list and shows it modally; returns
    // when it is closed.
    void ShowForm(const QColor &foutAchterKleur, const QColor &foutTekstKleur);
    // The preparing alone, as ShowForm does it before showing.
    void vulVenster(const QColor &foutAchterKleur, const QColor &foutTekstKleur);

    void List1_Click();
    void cmdNieuw_Click();
    void cmdWis_Click();
    void cmdVandaag_Click();
    void cmdPickDate_Click();
    void cmdOK_Click();

    // The date boxes, day, month, year, for the date format's arrangement.
    std::array<QWidget *, 3> datumVakken() const;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    // --- controls ---
    QListWidget *List1 = nullptr;
    QPushButton *cmdNieuw = nullptr, *cmdWis = nullptr, *cmdOK = nullptr;
    QGroupBox *Frame1 = nullptr;
    std::array<QLabel *, 17> Label1{};
    QLineEdit *txtNaam = nullptr, *txtIntervalNr = nullptr;
    QComboBox *cmbInterval = nullptr;
    QLineEdit *txtDag = nullptr, *txtMaand = nullptr, *txtJaar = nullptr;
    QPushButton *cmdPickDate = nullptr, *cmdVandaag = nullptr;
    QComboBox *cmbCategorie = nullptr, *cmbSubcat = nullptr;
    QLineEdit *txtOmschrijving = nullptr, *txtBedrag = nullptr, *txtExclusief = nullptr;
    std::array<QLineEdit *, 3> txtExtraBedrag{};
    std::array<QComboBox *, 3> cmbExtraLijst{};
    std::array<QLineEdit *, 3> txtExtraTekst{};

    void Form_Load();
    int sel() const;
    void tekstChange(QLineEdit *veld, RegTekst soort);
    // The frame's caption for the payment named naam.
    void bedragChange(QLineEdit *veld, RegBedrag soort);
    void txtIntervalNr_Change();
    void txtDag_Change();
    void keuzeChange(int k); // 0 subcategory, 1..3 extra lists
    void kleur(QWidget *veld, bool fout);
    QWidget *extraVeld(int n) const;

    LijstDocument &doc_;
    const Taaltabel &taal_;
    const Opmaak &opmaak_;
    bool &bezig_;
    Klok klok_;
    QString programmaMap_;
    KeuzeBron keuzeLijst_;
    RegelmatigBewerker bewerker_;
    QColor foutAchterKleur_{255, 0, 0}, foutTekstKleur_{0, 0, 0};
    std::array<int, 4> vorigeLengte_{};
};

} // namespace ab
