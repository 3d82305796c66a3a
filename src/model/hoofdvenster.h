#pragma once
// What the list code asks of the main window. The main window implements it;
// every call does nothing by default, so a test overrides only what it records.
#include <QString>
#include <QStringList>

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
    // Entry pane by kind: the business-only fields shown or hidden, the amount
    // field's width, and for a business list the lock state applied.
    virtual void zetBedragVeld(bool /*zakelijk*/) {}
    // The lock state of the settings (0..2), as imgLocker_Click takes it.
    virtual int slotStand() const { return 0; }
    // One choice list of the entry pane (-1 subcategories, 0..2 extra lists 1..3)
    // gets exactly these items; the text shown in the field stays and does not
    // count as an edit.
    virtual void zetKeuzeLijst(int /*lijst*/, const QStringList & /*items*/) {}
    // The items not yet in one choice list (exact comparison) added to it;
    // none removed.
    virtual void voegKeuzesToe(int /*lijst*/, const QStringList & /*items*/) {}
    // Adds items to one choice list, each at its sorted place, also where an
    // equal item is there already.
    virtual void voegToeAanKeuzeLijst(int /*lijst*/, const QStringList & /*items*/) {}
    // Offers a VAT percentage text to the percentage choice list.
    virtual void VoegPercentageToe(const QString & /*tekst*/) {}
    // The grid's current column widths taken into the column model.
    virtual void LeesKolomBreedtes() {}
    // The sort menu's check marks follow the document's sort state.
    virtual void zetSorteerMenu() {}
    // The grid takes the keyboard focus.
    virtual void focusOpLijst() {}
    // Report windows refill their choice lists for the open list.
    virtual void overzichtZetPerList() {}
    virtual void gegroepeerdZetPerList() {}
    // Due recurring payments inserted into the open list.
    virtual void VoegRegelmatigeBetalingenIn() {}
    // After entries were added to the grid without ToonLijst: entry pane from
    // the selected row, totals panel redrawn, list marked as changed.
    virtual void RB_NaInvoegen() {}
    // Brings grid row rij into view (0: the top of the grid).
    virtual void ScrollNaarRij(int /*rij*/) {}
};

} // namespace ab
