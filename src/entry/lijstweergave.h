#pragma once
// The list display: the full rebuild of the entry grid (ToonLijst) with its
// row map and running totals, the selected entry, scrolling, the short
// refresh after inserted payments, and the list side of adding and deleting
// entries. Works on the Grid interface; what it asks of the entry pane, the
// totals panel and the main window goes through WeergaveVlak.
#include "columns/sorteren.h"
#include "entry/totalen.h"
#include "model/waarden.h"
#include "model/lijst.h"
#include "platform/grid.h"

#include <memory>

namespace ab {

class WeergaveVlak {
public:
    virtual ~WeergaveVlak() = default;
    // The entry pane shows its fields (an entry is selected) or hides them.
    virtual void ToonInvulVelden(bool /*getoond*/) {}
    // The totals panel is redrawn.
    virtual void ToonCijfertjes() {}
    // The entry pane follows the selected row.
    virtual void Lijst_SelChange() {}
    // The main window lays itself out.
    virtual void Form_Resize() {}
};

class LijstWeergave {
public:
    // vergelijker: the text order of the sort; null gives the system locale's.
    LijstWeergave(LijstDocument &doc, LopendeTotalen &totalen, Grid &Lijst, const Opmaak &opmaak,
                  WeergaveVlak &vlak, std::unique_ptr<TekstVergelijker> vergelijker = nullptr);

    LijstDocument &doc() { return doc_; }
    Grid &grid() { return Lijst_; }
    LopendeTotalen &totalen() { return totalen_; }

    // Rebuilds the grid, the row map and the totals, selects an entry,
    // redraws the totals panel and refills the entry pane. verseLijst: a list
    // just opened or made; its last row (ascending) or first row (descending)
    // is selected. Otherwise the entry selected before stays selected while it
    // still has a row.
    void ToonLijst(bool verseLijst);

    // The entry of the selected row, -1 when none.
    qint32 getHuidigeRekening();
    // The same lookup, the pane's fields then shown when it found an entry and
    // hidden when not; what every field does before it stores anything.
    qint32 zoekRekeningEnToonVelden();

    // Selects row t as a whole and scrolls it to about the middle of the grid.
    void SelecteerEnCentreer(int t);
    // Scrolls so that row rij stands near the lower edge.
    void ScrollNaarRij(int rij);
    // Scrolls row by row until the selected row and the one after it are in
    // view; stops when the grid no longer scrolls.
    void HoudRijZichtbaar();
    // After payments were added to the grid: pane, totals panel, modified flag.
    void RB_NaInvoegen();
    // The current row follows the end of the selection.
    void Lijst_MouseMove();

    // A new blank entry after the selected one's example (its date, the
    // chosen category, or the filter's): appended to the list and given a
    // row of its own, last in ascending order, first in descending order,
    // selected and scrolled into view. nu: the date and time for a new entry
    // when none is selected. Returns its index.
    qint32 NieuweRekening(bool inkomstenGekozen, Datum nu);
    // Removes entry e from the list; the later entries move down one place.
    // The grid then shows what a full rebuild shows. While it still shows the
    // list as last rebuilt, only the entry's row leaves the grid and its
    // amounts the totals, without ordering the list again; after an entry
    // changed in place or was added (its row may stand where a rebuild would
    // not put it, or no longer pass the filter) the grid is rebuilt.
    void VerwijderRekening(qint32 e);
    // An entry's row was changed in place, or rows were added, without a
    // rebuild: the next delete rebuilds the grid.
    void RijenGewijzigd() { zoalsOpgebouwd_ = false; }
    // After a delete: selects row r0 (the last row when r0 is beyond it) and
    // gives the grid top row t0, both kept inside the grid.
    void HerstelPositie(int r0, int t0);

private:
    LijstDocument &doc_;
    LopendeTotalen &totalen_;
    Grid &Lijst_;
    const Opmaak &opmaak_;
    WeergaveVlak &vlak_;
    std::unique_ptr<TekstVergelijker> vergelijker_;
    SorteerWerk werk_;
    bool zoalsOpgebouwd_ = false; // the grid shows the list as ToonLijst last built it
};

} // namespace ab
