#pragma once
// The filter dialog: a date range (typed as two dates of three fields each,
// or chosen from presets), the category, the subcategory, the VAT
// percentage (business lists) and the three extra lists. Created once and
// kept; ShowForm refills it from the criteria in force and the values the
// entry pane offers, and shows it modally. OK checks the dates, stores the
// criteria and has the grid rebuilt; Cancel, Escape and the close box store
// nothing. The rules live in filterdialoog.h and datumkeuze.h.
#include "model/wijziging.h"
#include "platform/berichten.h"
#include "shell/filterdialoog.h"
#include "shell/programmastaat.h"

#include <QDate>
#include <QDialog>
#include <array>
#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ab {

class frmFilter : public QDialog {
    Q_OBJECT

public:
    // waarden: the entry pane's lists at this moment.
    frmFilter(ProgrammaStaat &staat, Berichten &berichten, std::function<FilterWaarden()> waarden,
              QWidget *eigenaar = nullptr);

    // Fills the dialog and shows it modally; returns when it is hidden again,
    // with what the main window shows anew: after OK the grid.
    Wijziging ShowForm();
    // What the last OK changed; empty until then.
    const Wijziging &wijziging() const { return wijziging_; }
    // The filling alone, as ShowForm does it before showing.
    void vulVelden();

    void cmbDatum_Click() { cmbDatum_Change(); }
    void cmbDatum_Change();
    void txtDag_Change();
    void txtMaand_Change() { txtDag_Change(); }
    void txtJaar_Change() { txtDag_Change(); }
    void Command1_Click(); // OK
    void Command2_Click(); // Cancel

    // The date boxes of the first (0) or second (1) date, day, month, year,
    // for the date format's arrangement.
    std::array<QWidget *, 3> datumVakken(int datum) const;

    // "Today" for the presets, and the first day of the week.
    std::function<QDate()> vandaag = [] { return QDate::currentDate(); };
    Qt::DayOfWeek eersteWeekdag;

private:
    // --- controls ---
    QLabel *lblDatum = nullptr, *lblEn = nullptr, *lblCategorie = nullptr, *lblSubcategorie = nullptr,
           *lblPercentage = nullptr;
    QComboBox *cmbDatum = nullptr, *cmbCategorie = nullptr, *cmbSubcategorie = nullptr, *cmbPercentage = nullptr;
    std::array<QLineEdit *, 2> txtDag{}, txtMaand{}, txtJaar{};
    std::array<QLabel *, 3> lblExtraLijst{};
    std::array<QComboBox *, 3> cmbExtraLijst{};
    QPushButton *Command1 = nullptr, *Command2 = nullptr;

    DatumVeldTeksten datumTeksten() const;
    void schrijfDatums(const DatumVeldTeksten &teksten);
    void BepaalDatumKeuze();
    QLineEdit *datumVeld(int datum, int veld) const;

    ProgrammaStaat &staat_;
    Berichten &berichten_;
    Wijziging wijziging_;
    std::function<FilterWaarden()> bron_;
    FilterWaarden waarden_; // as the dialog was filled
};

} // namespace ab
