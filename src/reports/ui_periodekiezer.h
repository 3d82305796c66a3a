#pragma once
// The period selector of a report window: a choice of seven presets and two
// sets of day, month and year boxes for the first and the last day. A
// preset fills the boxes; typing into a box makes the period the user's own
// (no preset selected). Either way the window is told to rebuild its report.
#include "reports/groepering.h"
#include "reports/periode.h"

#include <QGroupBox>
#include <array>
#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace ab {

class PeriodeKiezer : public QGroupBox {
    Q_OBJECT

public:
    // vandaag gives the date a preset is computed from; eersteDag the first
    // day of the week.
    PeriodeKiezer(const Teksten &L, std::function<QDate()> vandaag, Qt::DayOfWeek eersteDag, QWidget *parent = nullptr);

    // The selected preset, -1 for a period of the user's own.
    int ListIndex() const;
    // Selects a preset by code and applies it afresh, as a click does; -1
    // keeps the boxes as they are.
    void zetListIndex(int index);
    void zetEersteDag(Qt::DayOfWeek eersteDag) { eersteDag_ = eersteDag; }

    PeriodeVakken vakken() const;
    bool DatumsGeldig() const { return ab::DatumsGeldig(vakken()); }
    std::optional<std::pair<Datum, Datum>> periode() const { return PeriodeDatums(vakken()); }

    // The boxes of each set from left to right and in tab order by the date
    // format: 0 day-month-year, 1 month-day-year, 2 year-month-day.
    void zetDatumVolgorde(int datumFormaat);

    // Applies the selected preset (the choice's click).
    void Periode_Click();
    // A box changed (any of the six; index 0 first day, 1 last day).
    void txtDag_Change(int index);

    // The preset choice takes the focus (where a window starts, and where an
    // invalid period is to be mended).
    void focusOpKeuze();

signals:
    // The report should be rebuilt (while its window is visible).
    void gewijzigd();

private:
    std::function<QDate()> vandaag_;
    Qt::DayOfWeek eersteDag_;
    std::array<QHBoxLayout *, 2> sets_{};
    bool bezig_ = false;        // set while code writes the boxes
    bool periodeBezig_ = false; // set while a preset is applied

    // --- controls ---
    QComboBox *Periode = nullptr;
    std::array<QLineEdit *, 2> txtDag{}, txtMaand{}, txtJaar{};
    QLabel *lblTot = nullptr;
};

} // namespace ab
