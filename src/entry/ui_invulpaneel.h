#pragma once
// The entry pane of the main window: one field per value of the selected
// entry, edited in place, the New and Delete buttons, and the totals panel.
// It also owns the list display (LijstWeergave) that fills the grid, since
// every field finds its entry through the selected grid row. What an edit
// does to the list is decided by the editing rules (InvulRegels); the pane
// hands them what was typed and shows the outcome. Its controls and their
// layout are InvulPaneelIndeling's, its amount fields BedragVelden's.
#include "entry/lijstweergave.h"
#include "entry/ui_bedragvelden.h"

#include <QDateTime>
#include <functional>
#include <memory>

namespace ab {

class frmCijfertjes;

class InvulPaneel : public BedragVelden {
    Q_OBJECT

public:
    // vensterIndeling: the main window lays itself out (Form_Resize).
    InvulPaneel(PaneelStaat &staat, Grid &Lijst, Berichten &berichten, std::function<void()> vensterIndeling,
                QWidget *parent = nullptr);
    ~InvulPaneel() override;

    // The fields stop reaching the pane's handlers; for the window that owns
    // the state the pane edits, before that state goes.
    void ontkoppel();

    LijstWeergave &weergave() { return *weergave_; }
    Grid &grid() { return Lijst_; }

    // --- list display ---
    void ToonLijst(bool verseLijst) { weergave_->ToonLijst(verseLijst); }
    qint32 getHuidigeRekening() { return weergave_->getHuidigeRekening(); }
    qint32 zoekRekeningEnToonVelden() { return weergave_->zoekRekeningEnToonVelden(); }
    void ScrollNaarRij(int rij) { weergave_->ScrollNaarRij(rij); }
    void HoudRijZichtbaar() { weergave_->HoudRijZichtbaar(); }
    void RB_NaInvoegen() { weergave_->RB_NaInvoegen(); }
    void Lijst_MouseMove() { weergave_->Lijst_MouseMove(); }

    // --- the pane follows the selected row ---
    void Lijst_SelChange() override;

    // The amount field's width and the business fields by list kind; a
    // business list applies the lock state.
    void zetBedragVeld(bool zakelijk);
    void Form_Resize() override;
    void leegPercentage();

    // --- totals panel ---
    void ToonCijfertjes() override;
    void pctCijfertjes_MouseMove();
    void pctCijfertjes_MouseDown();
    // Whether the whole panel fits in the pane.
    bool cijfertjesPassen() const;

    // --- adding and deleting ---
    void cmdNieuw_Click();
    void cmdWis_Click();
    void cmdVandaag_Click();

    // --- date, category, texts and lists ---
    void txtDag_Change();
    void cmdPickDate_Click(); // the calendar pop-up
    void txtMaand_Change() { txtDag_Change(); }
    void txtJaar_Change() { txtDag_Change(); }
    void optCategorie_Click(int index);
    void txtSubcategorie_Change();
    void txtSubcategorie_Click(int index);
    void txtExtraLijst_Change(int index);
    void txtExtraLijst_Click(int index, int item);
    void txtExtraTekst_Change(int index);
    void txtOmschrijving_Change();
    void imgEgg_Click();

    // The colours of a colour scheme: the fields, their labels and the
    // category buttons; knopPlaatjes, when given, are the category buttons'
    // pictures.
    void pasKleurenToe(const QColor &veldAchter, const QColor &veldTekst, const QColor &label,
                       const std::array<QColor, 2> &categorieKnop, const std::array<QColor, 2> &categorieTekst,
                       const std::array<QString, 2> *knopPlaatjes);

    // Typed length of the subcategory box (0) and the extra-list boxes (1..3).
    std::array<int, 4> vorigeLengte{};

    // The clock, for "now" and "today"; a test may fix it.
    std::function<QDateTime()> klok = [] { return QDateTime::currentDateTime(); };
    // The description that shows the hidden picture.
    static const QString verborgenZin;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;
    InvulRegels &regels() override { return *regels_; }

private:
    void keuzeChange(int k);
    void keuzeClick(int k, int index);

    Grid &Lijst_;
    std::function<void()> vensterIndeling_;
    std::unique_ptr<LijstWeergave> weergave_;
    std::unique_ptr<InvulRegels> regels_;
    frmCijfertjes *popup_ = nullptr;
};

} // namespace ab
