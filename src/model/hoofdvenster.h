#pragma once
// What the list code asks of the main window. The main window implements it;
// every call does nothing by default, so a test overrides only what it records.
#include <QString>

namespace ab {

class HoofdvensterDiensten {
public:
    virtual ~HoofdvensterDiensten() = default;
    // Rebuild the grid from the open list (true: a fresh list, select its newest end).
    virtual void ToonLijst(bool /*nieuw*/) {}
    virtual void zetInvulVeldenGoed() {}
    virtual void TekstOpCategorieButtons() {}
    virtual void zetCaption() {}
    virtual void VoegToeAanRecent(const QString & /*pad*/, const QString & /*beschrijving*/) {}
    virtual void zetStatusTekst(const QString & /*tekst*/) {} // status bar, panel 2
    virtual void imgLocker_Click(int /*slotStand*/) {}
    virtual void cmdNieuw_Click() {}
    virtual void Form_Resize() {}
    // The entry pane's choice lists (subcategories, extra lists) emptied.
    virtual void leegKeuzeLijsten() {}
    // The VAT-percentage field and its list emptied.
    virtual void leegPercentage() {}
    // Entry pane by kind: amount field width, lock state applied for a business list.
    virtual void zetBedragVeld(bool /*zakelijk*/) {}
    // Report windows refill their choice lists for the open list.
    virtual void overzichtZetPerList() {}
    virtual void gegroepeerdZetPerList() {}
    // Due recurring payments inserted into the open list.
    virtual void VoegRegelmatigeBetalingenIn() {}
};

} // namespace ab
