#include "shell/ui_afdrukken.h"

#include "platform/ui_printdoel.h"
#include "reports/frmprint.h"
#include "reports/lijstprint.h"
#include "reports/printdialoog.h"
#include "reports/printondertitel.h"

#include <QAction>
#include <QLocale>

namespace ab {

namespace {

std::unique_ptr<Printers> desktopPrinters(const Printers *gegeven)
{
    return gegeven ? nullptr : std::make_unique<QtPrinters>();
}

} // namespace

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
    if (!dialoog_) {
        dialoog_ = new frmPrint(keuze_, staat_.taal, berichten_, staat_.tempMap, staat_.programmaSluit, hoofdvenster_);
        for (int m = 0; m < 3; ++m)
            dialoog_->zetBron(m, bronnen_[m]);
    }
    return *dialoog_;
}

void Afdrukken::zetBron(int modus, PrintBron *bron)
{
    if (modus < 0 || modus >= 3)
        return;
    bronnen_[modus] = bron;
    if (dialoog_)
        dialoog_->zetBron(modus, bron);
}

void Afdrukken::zetHoofdlijst(Grid &Lijst, QAction *MMafdrukken)
{
    Lijst_ = &Lijst;
    lijstPrintout_ = std::make_unique<LijstPrintout>(staat_.lijst, Lijst, staat_.taal, staat_.opmaak,
                                                     staat_.programmaMap, berichten_);
    zetBron(0, lijstPrintout_.get());
    if (MMafdrukken) {
        MMafdrukken->setEnabled(true);
        QObject::connect(MMafdrukken, &QAction::triggered, hoofdvenster_ ? static_cast<QObject *>(hoofdvenster_) : MMafdrukken, [this] { MMafdrukken_Click(); });
    }
}

void Afdrukken::MMafdrukken_Click()
{
    if (!Lijst_ || !PrinterAanwezig())
        return;
    const PrintOndertitel sub = MaakPrintOndertitel(staat_.lijst, *Lijst_, staat_.taal, QLocale());
    if (sub.melding)
        berichten_.MsgBox(staat_.L(147), vbInformation, staat_.L(280));
    dialoog().ShowPrintDialog(staat_.lijst.eigenschappen.lijstBeschrijving, sub.tekst, 0);
}

} // namespace ab
