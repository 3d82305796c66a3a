#pragma once
// The entry pane of the main window: one field per value of the selected
// entry, edited in place, the New and Delete buttons, and the totals panel.
// It also owns the list display (LijstWeergave) that fills the grid, since
// every field finds its entry through the selected grid row. What an edit
// does to the list is decided by the editing rules (InvulRegels); the pane
// hands them what was typed and shows the outcome.
#include "entry/invulregels.h"
#include "entry/keuzelijst.h"
#include "entry/lijstweergave.h"
#include "platform/berichten.h"
#include "entry/paneelstaat.h"

#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QPixmap>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QStringListModel;
class QToolButton;

namespace ab {

class CijfertjesPaneel;
class frmCijfertjes;

// A combo box whose list is a KeuzeLijst: sorted without regard to case,
// looked up without walking it. Changing the list never changes the text
// in the field.
class KeuzeVeld : public QComboBox {
    Q_OBJECT

public:
    explicit KeuzeVeld(QWidget *parent = nullptr);
    const KeuzeLijst &lijst() const { return lijst_; }
    // An item equal to tekst (case and spaces counting).
    bool StaatInLijst(const QString &tekst) const { return lijst_.bevat(tekst); }
    // Adds tekst at its sorted place.
    void voegToe(const QString &tekst);
    void zetItems(const QStringList &items);
    void leeg();

private:
    void houdTekst(const std::function<void()> &wijziging);
    KeuzeLijst lijst_;
    QStringListModel *model_;
};

class InvulPaneel : public QWidget, public WeergaveVlak {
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

    // --- layout ---
    void zetInvulVeldenGoed();
    void VoegVeldToe(int kolom);
    void ToonInvulVelden(bool getoond) override;
    // The amount field's width and the business fields by list kind; a
    // business list applies the lock state.
    void zetBedragVeld(bool zakelijk);
    void Form_Resize() override;

    // --- choice lists ---
    void VoegPercentageToe(const QString &tekst);
    // lijst -1: subcategories, 0..2: extra lists 1..3.
    void zetKeuzeLijst(int lijst, const QStringList &items);
    // The items not yet in the list (exact comparison) added; none removed.
    void voegKeuzesToe(int lijst, const QStringList &items);
    // Adds items at their sorted places, also beside equal ones.
    void voegToeAanKeuzeLijst(int lijst, const QStringList &items);
    void leegKeuzeLijsten();
    void leegPercentage();

    // --- totals panel ---
    void ToonCijfertjes() override;
    void pctCijfertjes_MouseMove();
    void pctCijfertjes_MouseDown();
    // Whether the whole panel fits in the pane.
    bool cijfertjesPassen() const;

    // --- category buttons ---
    void TekstOpCategorieButtons();

    // --- adding and deleting ---
    void cmdNieuw_Click();
    void cmdWis_Click();
    void cmdVandaag_Click();

    // --- amounts, VAT and the lock state ---
    void imgLocker_Click(int index);
    void txtBedrag_Change();
    void txtExcl_Change();
    void txtBTW_Change();
    void txtPercentage_Change();
    void txtPercentage_Click(int index);
    void txtExtraBedrag_Change(int index);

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
    // Shows a hidden picture of the program folder in imgEgg at Left links
    // (twips). The file is a JPEG stored with its first four bytes zero.
    void toonVerborgenPlaatje(const QString &bestand, int links);

    // --- for the main window ---
    // The items of a choice list: -1 subcategories, 0..2 extra lists 1..3.
    QStringList keuzeItems(int lijst) const;
    QStringList percentageItems() const;
    // The day, month and year boxes, to be arranged by the date format.
    std::array<QWidget *, 3> datumVakken() const;
    void zetDatumLabel(const QString &tekst);
    void zetVandaagTip(const QString &tekst);
    // The totals panel and the New and Delete buttons, which the main window
    // lays out and the colour scheme paints.
    CijfertjesPaneel *cijfertjesVlak() const { return pctCijfertjes; }
    QToolButton *nieuwKnop() const { return cmdNieuw; }
    QToolButton *wisKnop() const { return cmdWis; }
    // The colours of a colour scheme: the fields, their labels and the
    // category buttons; knopPlaatjes, when given, are the category buttons'
    // pictures.
    void pasKleurenToe(const QColor &veldAchter, const QColor &veldTekst, const QColor &label,
                       const std::array<QColor, 2> &categorieKnop, const std::array<QColor, 2> &categorieTekst,
                       const std::array<QString, 2> *knopPlaatjes);

    // Set by the colour scheme.
    QColor veldAchterKleur, veldTekstKleur;
    QColor foutAchterKleur{255, 0, 0}, foutTekstKleur{0, 0, 0};
    std::array<QString, 2> categorieKnopPlaatje{QStringLiteral("plus normal.gif"), QStringLiteral("min normal.gif")};
    std::array<QColor, 2> categorieTekstKleur;

    // The extra fields in pane order: column codes in slots 1 .. aantalVelden.
    std::array<int, 10> veldVolgorde{};
    int aantalVelden = 0;
    // Typed length of the subcategory box (0) and the extra-list boxes (1..3).
    std::array<int, 4> vorigeLengte{};

    // The clock, for "now" and "today"; a test may fix it.
    std::function<QDateTime()> klok = [] { return QDateTime::currentDateTime(); };
    // The description that shows the hidden picture.
    static const QString verborgenZin;

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    // --- controls (names as in the window design) ---
    QLabel *lblDatum, *lblCategorie, *lblSubcategorie, *lblOmschrijving, *lblBedrag, *lblExcl, *lblBTW;
    QLineEdit *txtDag, *txtMaand, *txtJaar;
    QPushButton *cmdPickDate, *cmdVandaag;
    std::array<QToolButton *, 2> optCategorie{};
    KeuzeVeld *txtSubcategorie;
    QLineEdit *txtOmschrijving;
    QLineEdit *txtBedrag, *txtExcl, *txtBTW;
    KeuzeVeld *txtPercentage;
    std::array<QLabel *, 3> imgLocker{};
    std::array<QLabel *, 3> lblExtraBedrag{}, lblExtraLijst{}, lblExtraTekst{};
    std::array<QLineEdit *, 3> txtExtraBedrag{}, txtExtraTekst{};
    std::array<KeuzeVeld *, 3> txtExtraLijst{};
    QToolButton *cmdNieuw, *cmdWis;
    CijfertjesPaneel *pctCijfertjes;
    QLabel *imgEgg;
    QPixmap imgLocked, imgUnlocked;

    void maakVelden();
    const QString &L(TaalTekst k) const { return staat_.L(k); }
    LijstDocument &doc() { return staat_.lijst; }
    bool zakelijk() const { return staat_.lijst.eigenschappen.zakelijk; }
    QChar decimaal() const { return staat_.opmaak.decimaalTeken; }

    void kleur(QWidget *veld, const QColor &achter, const QColor &tekst);
    void normaal(QWidget *veld) { kleur(veld, veldAchterKleur, veldTekstKleur); }
    void fout(QWidget *veld) { kleur(veld, foutAchterKleur, foutTekstKleur); }
    // Writes a field's text as the program (bezig set): its handler stores nothing.
    void zetBezig(QLineEdit *veld, const QString &tekst);
    void zetBezig(QComboBox *veld, const QString &tekst);
    // Shows the message that no entry is selected when uitkomst says so; true then.
    bool meldGeenRekening(Invulling uitkomst);
    // An amount field's text handed to the rules; the computed VAT fields are
    // written, or veld turns red. False when the text was refused.
    bool typBedrag(BedragVeld soort, QWidget *veld, const QString &tekst);
    void keuzeChange(int k);
    void keuzeClick(int k, int index);
    KeuzeVeld *keuzeVeld(int k) const { return k == 0 ? txtSubcategorie : txtExtraLijst[size_t(k - 1)]; }
    QWidget *extraVeld(int kolom) const;
    QLabel *extraLabel(int kolom) const;
    void zetTabVolgorde();

    PaneelStaat &staat_;
    Grid &Lijst_;
    Berichten &berichten_;
    std::function<void()> vensterIndeling_;
    std::unique_ptr<LijstWeergave> weergave_;
    std::unique_ptr<InvulRegels> regels_;
    frmCijfertjes *popup_ = nullptr;
    // The percentage field holds a text the entry refused (shown in red).
    bool percentageGeweigerd_ = false;
};

} // namespace ab
