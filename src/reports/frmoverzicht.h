#pragma once
// The overview window: the amounts of the open list per group within a
// period, as a table and a bar diagram. Its choices are the list's report
// settings (saved with the list); the check box for the entries shown in the
// main grid is not stored. Closing hides the window; it keeps its period
// boxes for its next opening.
#include "platform/berichten.h"
#include "platform/grid.h"
#include "reports/overzicht.h"
#include "reports/overzichtmodel.h"
#include "reports/rapportkeuzes.h"

#include <QDialog>
#include <functional>
#include <memory>
#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QStatusBar;
class QTableView;

namespace ab {

class PeriodeKiezer;

// How the overview's print button reaches the printing: the printer check
// (it tells the user itself when there is none), the print dialog (title,
// subtitle, view mode) and the message boxes.
struct OverzichtPrinten {
    std::function<bool()> printerAanwezig;
    std::function<void(const QString &titel, const QString &subtitel, int modus)> toonDialoog;
    Berichten *berichten = nullptr;
};

// The bar diagram: two axes and the bars of the last build.
class DiagramVlak : public QWidget {
    Q_OBJECT

public:
    DiagramVlak(const DiagramKleuren &kleuren, QWidget *parent);
    void zetStaven(QVector<Staaf> staven);
    const QVector<Staaf> &staven() const { return staven_; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    const DiagramKleuren &kleuren_;
    QVector<Staaf> staven_;
};

class frmOverzicht : public QDialog {
    Q_OBJECT

    // Connects the choices both report windows share (reports/ui_rapportkeuzes.h).
    template <class Venster, class NaPeriode>
    friend void verbindRapportKeuzes(Venster *v, NaPeriode naPeriode);

public:
    // doc: the open list (its report settings change with the choices);
    // Lijst: the main grid, for the entries it shows; vandaag: the date the
    // period presets start from; kleuren: the colour scheme's diagram colours.
    frmOverzicht(LijstDocument &doc, const Opmaak &opmaak, Teksten L, RapportLocale locale,
                 std::function<QDate()> vandaag, const DiagramKleuren &kleuren, const Grid &Lijst,
                 QWidget *parent = nullptr);
    ~frmOverzicht() override;

    // The controls take the list's report settings: check boxes, the period
    // (a preset applied afresh from today), grouping, category and amount
    // choices; the date boxes ordered by the date format.
    void neemInstellingenOver();
    // Refills the grouping, category and amount choices for the open list,
    // keeping each choice that the list still offers (else its first item).
    void ZetPerList();
    // Rebuilds table and diagram; unless bijwerken, only while the window is visible.
    void MaakTabel(bool bijwerken);
    // Three equal columns with the percentages, else two and the third hidden.
    void zetKolomBreedtes();

    const OverzichtTabel &tabel() const { return model_->tabel(); }
    // Whether the percentage column is shown (and printed).
    bool toontPercentages() const;
    void zetLocale(const RapportLocale &locale);

    // Enables the print button.
    void koppelPrinten(OverzichtPrinten printen);
    // Around the print dialog: the window goes out of sight, and is to be
    // shown again (modally, by whoever showed it) when the dialog closes.
    void verbergVoorPrinten();
    void toonNaPrinten() { terugNaPrinten_ = true; }
    // True once after the print dialog closed while the window was hidden for it.
    bool neemTerugNaPrinten() { return std::exchange(terugNaPrinten_, false); }

    // Handlers.
    void Categorie_Click();
    void Per_Click();
    void watBTW_Click();
    void chkPercentages_Click();
    void chkOrder_Click();
    void chkOnlyDisplayed_Click();
    void Command1_Click();
    void Command2_Click();

protected:
    void showEvent(QShowEvent *e) override;

private:
    void Form_Activate();
    // The shared choices as the controls show them.
    RapportKeuze gekozen() const;

    LijstDocument &doc_;
    const Opmaak &opmaak_;
    Teksten L_;
    RapportLocale locale_;
    std::unique_ptr<TekstVergelijker> vergelijker_;
    const DiagramKleuren &kleuren_;
    const Grid &Lijst_;
    OverzichtModel *model_ = nullptr;
    RapportKeuzes keuzes_;
    OverzichtPrinten printen_;
    bool terugNaPrinten_ = false;

    // --- controls ---
    PeriodeKiezer *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label1 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QComboBox *Categorie = nullptr, *Per = nullptr, *watBTW = nullptr;
    QCheckBox *chkPercentages = nullptr, *chkOrder = nullptr, *chkOnlyDisplayed = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
    QTableView *OZT = nullptr;
    DiagramVlak *Diagram = nullptr;
    QStatusBar *SizerP = nullptr;
};

} // namespace ab
