#pragma once
// The VAT computation of the entry pane: of the amount including VAT, the
// amount excluding VAT and the VAT (amount and percentage), the lock state
// names the one that is computed from the other two. Computed here without
// fields; the pane writes the texts and stores the amount.
#include "model/waarden.h"

#include <QString>

namespace ab {

struct BtwUitkomst {
    // False when a value of the computation does not fit the amount range:
    // the edit is then refused and nothing is written.
    bool geldig = true;
    bool zetBtw = false;        // txtBTW gets btwTekst
    QString btwTekst;
    bool zetPercentage = false; // txtPercentage gets percentageTekst
    QString percentageTekst;
    bool zetIncl = false;       // lock state 0: the new amount incl. VAT
    bool zetExcl = false;       // lock state 1: the new amount excl. VAT
    Bedrag bedrag = 0;          // that amount
    QString bedragTekst;        // its text for the field ("" for 0)
};

// incl and excl: the entry's amounts after the edit. vanBTW: the VAT amount
// was edited (else an amount or the percentage). btwTekst and
// percentageTekst: the texts of the VAT fields now.
BtwUitkomst BerekenBTW(Bedrag incl, Bedrag excl, int slotStand, bool vanBTW, const QString &btwTekst,
                       const QString &percentageTekst, const Opmaak &opmaak);

// A percentage (ten-thousandths) as the pane shows it: "###0.0" with the
// decimal character, the tenths rounded half away from zero, then "%".
QString PercentageTekst(Bedrag percentage, QChar decimaalTeken);

} // namespace ab
