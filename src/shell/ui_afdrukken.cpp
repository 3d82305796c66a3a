/*
 * Ties the printers, the print dialog and three printable views together. A view may be registered
 * before or after the dialog exists: bronnen_ keeps it for a dialog still to be created, and an
 * existing dialog is told at once.
 */
#include "shell/ui_afdrukken.h"

#include "platform/ui_printdoel.h"
#include "reports/frmprint.h"
#include "reports/lijstprint.h"
#include "reports/printdialoog.h"

namespace ab {

namespace {

// Null when the caller supplied printers; the constructor then builds the choice on those.
std::unique_ptr<Printers> desktopPrinters(const Printers *gegeven)
{
    return gegeven ? nullptr : std::make_unique<QtPrinters>();
}

} // namespace

// eigenPrinters_ is declared before keuze_, so it is filled by the time keuze_ is initialised from
// it.
Afdrukken::Afdrukken(QWidget *hoofdvenster, ProgrammaStaat &staat, Berichten &berichten,
                     const Printers *printers)
    : hoofdvenster_(hoofdvenster), staat_(staat), berichten_(berichten), eigenPrinters_(desktopPrinters(printers)),
      keuze_(printers ? *printers : *eigenPrinters_)
{
}

Afdrukken::~Afdrukken()
{
    // The dialog holds on to the printer choice: it goes first.
    delete dialoog_.data();
}

bool Afdrukken::PrinterAanwezig()
{
    return ab::PrinterAanwezig(keuze_, berichten_, staat_.taal);
}

frmPrint &Afdrukken::dialoog()
{
    // The QPointer is null before the first use, and again once the dialog has been destroyed
    // elsewhere.
    if (!dialoog_) {
        dialoog_ = new frmPrint(keuze_, staat_.taal, berichten_, staat_.tempMap, staat_.programmaSluit, hoofdvenster_);
        for (int m = 0; m < 3; ++m)
            dialoog_->zetBron(m, bronnen_[m]);
    }
    return *dialoog_;
}

bool Afdrukken::dialoogZichtbaar() const
{
    return dialoog_ && dialoog_->isVisible();
}

void Afdrukken::zetBron(int modus, PrintBron *bron)
{
    if (modus < 0 || modus >= 3)
        return;
    bronnen_[modus] = bron;
    if (dialoog_)
        dialoog_->zetBron(modus, bron);
}

void Afdrukken::zetHoofdlijst(Grid &Lijst)
{
    // The assignment destroys an earlier printout, so zetBron has to follow to replace the
    // pointers to it. The numbering choice is looked up at each call of the lambda.
    lijstPrintout_ = std::make_unique<LijstPrintout>(staat_.lijst, Lijst, staat_.taal, staat_.opmaak,
                                                     staat_.programmaMap, berichten_,
                                                     [this] { return staat_.nummeringItem == 1; });
    zetBron(0, lijstPrintout_.get());
}

} // namespace ab
