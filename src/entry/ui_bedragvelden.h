#pragma once
// The entry pane's amount fields: the amount, excluding VAT, VAT, the VAT
// percentage and the extra amounts. What was typed goes to the editing rules
// (InvulRegels); a refused text turns its field red, and the VAT fields the
// rules computed are written back. The lock state chooses the field that is
// computed. The entry pane (InvulPaneel) is built on this.
#include "entry/invulregels.h"
#include "entry/ui_invulpaneelindeling.h"
#include "platform/berichten.h"

namespace ab {

class BedragVelden : public InvulPaneelIndeling {
    Q_OBJECT

public:
    BedragVelden(PaneelStaat &staat, Berichten &berichten, QWidget *parent);

    // --- amounts, VAT and the lock state ---
    void imgLocker_Click(int index);
    void txtBedrag_Change();
    void txtExcl_Change();
    void txtBTW_Change();
    void txtPercentage_Change();
    void txtPercentage_Click(int index);
    void txtExtraBedrag_Change(int index);

protected:
    // The pane's editing rules.
    virtual InvulRegels &regels() = 0;

    // Shows the message that no entry is selected when uitkomst says so; true then.
    bool meldGeenRekening(Invulling uitkomst);
    // An amount field's text handed to the rules; the computed VAT fields are
    // written, or veld turns red. False when the text was refused.
    bool typBedrag(BedragVeld soort, QWidget *veld, const QString &tekst);

    Berichten &berichten_;
    // The percentage field holds a text the entry refused (shown in red).
    bool percentageGeweigerd_ = false;
};

} // namespace ab
