#pragma once
// The Overview menu's overview command: shows the overview window (created
// on first use and kept), which reports on the open list. Also what the list
// reader and writer ask of it: the overview's choices fitted to the open list.
#include "platform/grid.h"
#include "reports/groepering.h"
#include "shell/programmastaat.h"

#include <QDate>
#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace ab {

class frmOverzicht;

class OverzichtCommandos : public QObject {
    Q_OBJECT

public:
    // Enables the menu item and answers it; vandaag gives the date the period
    // presets start from; eigenaar owns the window.
    OverzichtCommandos(ProgrammaStaat &staat, const Grid &Lijst, std::function<QDate()> vandaag, QAction *MMoverzicht,
                       QWidget *eigenaar);

    // The weekday and month names and the first day of the week of the
    // reports (the system's unless a test sets others).
    void zetLocale(const RapportLocale &locale);

    // The window, once it was opened.
    frmOverzicht *venster() const { return venster_; }

public slots:
    // Fills the overview for the open list and shows it modally; the
    // toolbar's overview button runs this too.
    void MMoverzicht_Click();
    // The stored grouping and amount choices fitted to the open list (the
    // window's choices refilled when it exists).
    void ZetPerList();

private:
    ProgrammaStaat &staat_;
    const Grid &Lijst_;
    std::function<QDate()> vandaag_;
    QWidget *eigenaar_;
    RapportLocale locale_ = RapportLocale::systeem();
    frmOverzicht *venster_ = nullptr;
};

} // namespace ab
