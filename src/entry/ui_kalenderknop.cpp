// The "..." button beside the entry pane's date boxes: the calendar pop-up
// on the selected entry's date, writing into the pane's boxes.
#include "entry/frmkalender.h"
#include "entry/ui_invulpaneel.h"

#include <QPushButton>

namespace ab {

void InvulPaneel::cmdPickDate_Click()
{
    const qint32 e = zoekRekeningEnToonVelden();
    if (e == -1) {
        berichten_.MsgBox(L(TaalTekst::GeenBoekingGekozen), vbCritical | vbOKOnly, L(TaalTekst::Fout));
        return;
    }
    auto *kalender = new frmKalender(this);
    if (const auto d = jmdUitDatum(doc().rekeningen[e].rekDatum))
        kalender->zetDatum(d->jaar, d->maand, d->dag);
    kalender->plaatsOnder(cmdPickDate);
    kalender->BepaalTextboxes(txtDag, txtMaand, txtJaar);
    kalender->toon();
}

} // namespace ab
