#pragma once
// The print commands of the main window: the desktop's printers, the current
// printer, the print dialog (created on first use and kept) and the main
// list's printout, which File > Print shows the dialog for.
#include "platform/berichten.h"
#include "platform/printers.h"
#include "shell/programmastaat.h"

#include <QPointer>
#include <memory>

class QWidget;

namespace ab {

class Grid;
class LijstPrintout;
class frmPrint;
class PrintBron;

class Afdrukken {
public:
    // printers: null takes the desktop's printers.
    Afdrukken(QWidget *hoofdvenster, ProgrammaStaat &staat, Berichten &berichten,
              const Printers *printers = nullptr);
    ~Afdrukken();

    PrinterKeuze &printer() { return keuze_; }
    // True when a printer is installed; otherwise the user is told.
    bool PrinterAanwezig();
    // The print dialog; the views registered so far are handed to it.
    frmPrint &dialoog();
    // Whether the print dialog is on the screen now.
    bool dialoogZichtbaar() const;
    // The view mode 0, 1 or 2 prints.
    void zetBron(int modus, PrintBron *bron);

    // The main list in Lijst becomes mode 0's printout.
    void zetHoofdlijst(Grid &Lijst);

private:
    QWidget *hoofdvenster_;
    ProgrammaStaat &staat_;
    Berichten &berichten_;
    std::unique_ptr<Printers> eigenPrinters_;
    PrinterKeuze keuze_;
    QPointer<frmPrint> dialoog_;
    PrintBron *bronnen_[3] = {};
    std::unique_ptr<LijstPrintout> lijstPrintout_;
};

} // namespace ab
