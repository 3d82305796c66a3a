#pragma once
// The grouped list window: a list of the groups of the open list within a
// period and, beside it, a grid with the entries of the selected group in
// the columns the user ticks, in the chosen order, optionally followed by
// total lines. Its stored choices are the list's report settings (saved with
// the list); the order within a group follows the main window's sort order
// each time the window opens. Closing hides the window and releases the
// groups; it keeps its period boxes for its next opening.
#include "platform/berichten.h"
#include "platform/grid.h"
#include "reports/gegroepeerd.h"
#include "reports/groepprint.h"
#include "reports/rapportkeuzes.h"

#include <QDialog>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace ab {

class PeriodeKiezer;
class UiGrid;
struct GridKleuren;
class frmGroepAfdrukken;

// How the window reaches the print dialog.
struct GegroepeerdPrinten {
    // True when a printer is installed (otherwise the user has been told).
    std::function<bool()> printerAanwezig;
    // Shows the print dialog with a title, a subtitle and mode 2.
    std::function<void(const QString &titel, const QString &subtitel, int modus)> toonPrintDialoog;
    // Whether the print dialog is on the screen now.
    std::function<bool()> printDialoogZichtbaar;
};

class frmGegroepeerd : public QDialog {
    Q_OBJECT

    // Connects the choices both report windows share (reports/ui_rapportkeuzes.h).
    template <class Venster, class NaPeriode>
    friend void verbindRapportKeuzes(Venster *v, NaPeriode naPeriode);

public:
    // doc: the open list (its report settings change with the choices);
    // Lijst: the main grid, for the entries it shows and the order of its
    // columns; vandaag: the date the period presets start from;
    // programmaSluit: true once the program is closing; programmaMap (ending
    // in "/") holds the printout's banner picture. naamVolgorde and
    // lijstVolgorde as Gegroepeerd takes them (null: the system's).
    frmGegroepeerd(LijstDocument &doc, const Opmaak &opmaak, Teksten L, RapportLocale locale,
                   std::function<QDate()> vandaag, const Grid &Lijst, Berichten &berichten, const bool &programmaSluit,
                   const QString &programmaMap, QWidget *parent = nullptr,
                   std::unique_ptr<TekstVergelijker> naamVolgorde = nullptr,
                   std::unique_ptr<TekstVergelijker> lijstVolgorde = nullptr);
    ~frmGegroepeerd() override;

    void koppelPrinten(GegroepeerdPrinten printen) { printen_ = std::move(printen); }
    void zetLocale(const RapportLocale &locale);
    // The entries' grid in the colour scheme's colours.
    void zetGridKleuren(const GridKleuren &kleuren);

    // The controls take the list's report settings: check boxes, the period
    // (a preset applied afresh from today), the date boxes in the date
    // format's order; then ZetPerList.
    void neemInstellingenOver();
    // Refills the choice lists for the open list, keeping each choice that
    // the list still offers; the order within a group and its direction
    // follow the main window's sort order.
    void ZetPerList();
    // Builds the groups, fills the group list and shows the selected group;
    // unless bijwerken, only while the window is visible.
    void MaakTabellen(bool bijwerken);
    // Shows the window modally until the user closes it (also after the
    // print dialog, which hides it for a while).
    void toon();

    Gegroepeerd &regels() { return *regels_; }
    GroepPrintout &printout() { return *printout_; }
    // The print options dialog, once a print request made it.
    frmGroepAfdrukken *printOpties() const { return opties_; }

    // Handlers.
    void Per_Click();
    void Categorie_Click();
    void watBTW_Click();
    void chkOrder_Click();
    void chkGroepsnaam_Click();
    void chkOnderaanLijst_Click();
    void chkOnlyDisplayed_Click();
    void cmbSorterenBinnenGroep_Click();
    void cmbToenemend_Click();
    void listChkz_Click();
    void List1_Click();
    void Command1_Click();
    void Command2_Click();

public slots:
    void reject() override; // Escape: as the close button

protected:
    void showEvent(QShowEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void Form_Activate();
    // Set while code fills the controls: their changes are not the user's.
    bool vult() const { return keuzes_.vult(); }
    // The shared choices as the controls show them.
    RapportKeuze gekozen() const;
    QVector<int> aangevinkteKolommen() const;

    LijstDocument &doc_;
    const Opmaak &opmaak_;
    Teksten L_;
    const Grid &Lijst_;
    Berichten &berichten_;
    const bool &programmaSluit_;
    std::unique_ptr<Gegroepeerd> regels_;
    std::unique_ptr<GroepPrintout> printout_;
    frmGroepAfdrukken *opties_ = nullptr;
    GegroepeerdPrinten printen_;
    QVector<int> sorteerKolommen_; // the column code of each order item
    QVector<int> chkzKolommen_;    // the column code of each column item
    RapportKeuzes keuzes_;
    bool inToon_ = false;          // toon() runs
    bool weerTonen_ = false;       // hidden by the print dialog, to be shown again

    // --- controls ---
    PeriodeKiezer *Frame1 = nullptr;
    QGroupBox *Frame2 = nullptr;
    QLabel *Label1 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    QComboBox *Per = nullptr, *Categorie = nullptr, *watBTW = nullptr;
    QCheckBox *chkOrder = nullptr, *chkGroepsnaam = nullptr, *chkOnderaanLijst = nullptr, *chkOnlyDisplayed = nullptr;
    QListWidget *List1 = nullptr;
    UiGrid *GridZooi = nullptr;
    QGroupBox *frameChkz = nullptr;
    QListWidget *listChkz = nullptr;
    QGroupBox *frameSorterenBinnenGroep = nullptr;
    QComboBox *cmbSorterenBinnenGroep = nullptr, *cmbToenemend = nullptr;
    QPushButton *Command1 = nullptr, *Command2 = nullptr;
};

} // namespace ab
