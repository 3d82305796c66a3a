#pragma once
// The Overview menu's overview command: shows the overview window (created
// on first use and kept), which reports on the open list. Also what the list
// reader and writer ask of it: the overview's choices fitted to the open list.
#include "platform/berichten.h"
#include "platform/grid.h"
#include "reports/groepering.h"
#include "shell/programmastaat.h"

#include <QDate>
#include <QObject>
#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace ab {

class frmOverzicht;
class OverzichtPrintout;
class PrintBron;

class OverzichtCommandos : public QObject {
    Q_OBJECT

public:
    ~OverzichtCommandos() override;
    // Enables the menu item and answers it; vandaag gives the date the period
    // presets start from; eigenaar owns the window.
    OverzichtCommandos(ProgrammaStaat &staat, const Grid &Lijst, std::function<QDate()> vandaag, QAction *MMoverzicht,
                       QWidget *eigenaar);

    // The weekday and month names and the first day of the week of the
    // reports (the system's unless a test sets others).
    void zetLocale(const RapportLocale &locale);

    // Connects the window's print button: the printer check, the print
    // dialog (title, subtitle, view mode), and zetBron, which makes the
    // overview's printout the dialog's view 1.
    void koppelPrinten(std::function<bool()> printerAanwezig,
                       std::function<void(const QString &, const QString &, int)> toonDialoog,
                       const std::function<void(PrintBron *)> &zetBron, Berichten &berichten);

    // The window, once it was opened.
    frmOverzicht *venster() const { return venster_; }
    OverzichtPrintout *printout() const { return printout_.get(); }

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
    std::function<bool()> printerAanwezig_;
    std::function<void(const QString &, const QString &, int)> toonDialoog_;
    Berichten *berichten_ = nullptr;
    std::unique_ptr<OverzichtPrintout> printout_;
};

} // namespace ab
