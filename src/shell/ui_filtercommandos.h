#pragma once
// The View menu's filter command and date-format submenu. The filter dialog
// is created at start-up, when the date boxes are first arranged, and kept.
// The date format orders every set of date boxes of the program: the entry
// pane's, the filter dialog's two, and those of windows that join through
// voegDatumSetsToe.
#include "shell/vernieuwing.h"
#include "platform/berichten.h"
#include "platform/grid.h"
#include "shell/programmastaat.h"

#include <QObject>
#include <QVector>
#include <array>
#include <functional>

class QAction;
class QLabel;
class QWidget;

namespace ab {

class InvulPaneel;
class frmFilter;

class FilterCommandos : public QObject {
    Q_OBJECT

public:
    // Enables the menu items and answers them. toon: the main window's
    // refresh; panelen: the status bar's panels 1 and 2; eigenaar owns the dialog.
    FilterCommandos(ProgrammaStaat &staat, Grid &Lijst, Vernieuwing toon, Berichten &berichten,
                    InvulPaneel &paneel, QAction *MMfilter, const std::array<QAction *, 3> &MMdateFormat,
                    std::array<QLabel *, 2> panelen, QWidget *eigenaar);

    // The filter dialog (the toolbar's filter button runs this too).
    void MMfilter_Click();
    // Date format 0 day-month-year, 1 month-day-year, 2 year-month-day.
    void MMdateFormat_Click(int index);
    // Every set of date boxes in the order of the current format.
    void ZetAlleDatumVelden();

    // A set of date boxes: day, month, year.
    using DatumSet = std::array<QWidget *, 3>;
    // A window's sets join the arrangement; bron is asked each time.
    void voegDatumSetsToe(std::function<QVector<DatumSet>()> bron);

    frmFilter &filterVenster();

private:
    ProgrammaStaat &staat_;
    Grid &Lijst_;
    Vernieuwing toon_;
    Berichten &berichten_;
    InvulPaneel &paneel_;
    std::array<QAction *, 3> MMdateFormat_;
    std::array<QLabel *, 2> panelen_;
    QWidget *eigenaar_;
    frmFilter *filter_ = nullptr;
    QVector<std::function<QVector<DatumSet>()>> andereSets_;
};

} // namespace ab
