#pragma once
// The grouped list: the entries of the open list within a period, in groups
// (by day, weekday, week, month, year, subcategory, VAT percentage or an
// extra list), each with its entries in a chosen order and its totals. Also
// the choice lists of its window, the grid that shows one group with the
// columns the user ticked and optional total lines, and the default title
// and subtitle of its printout.
//
// The window keeps its stored choices (category, period preset, grouping,
// amount choice, the three check boxes and the ticked columns) in the open
// list's report settings; the rest lives here while the window lives.
#include "columns/sorteren.h"
#include "platform/grid.h"
#include "platform/twips.h"
#include "platform/vergelijker.h"
#include "reports/groepering.h"
#include "reports/overzicht.h"
#include "reports/periode.h"
#include "reports/rapportgroep.h"

#include <QStringList>
#include <QVector>
#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace ab {


// The choice lists of the window for the open list.
struct GegroepeerdKeuzelijsten {
    QStringList per, categorie, watBTW;
    // The order within a group: the items, each item's column code, the
    // item that follows the main window's sort item, and the direction
    // (descending when the main window sorts descending).
    QStringList sorteer;
    QVector<int> sorteerKolommen;
    int sorteerKeuze = 0;
    bool afnemend = false;
    // The columns to show: the main grid's columns in its order, then the
    // hidden ones by code; each item's code and whether it is ticked.
    QStringList chkz;
    QVector<int> chkzKolommen;
    QVector<bool> chkzVinkjes;
};

// The window's lists for the open list. Fits the stored grouping and amount
// choices to what the list offers (a choice beyond the items becomes the
// first, none stays none) and, with both categories chosen and income and
// expenses in shared columns, ticks the category column. The column items
// follow the main grid's columns (their shown positions).
GegroepeerdKeuzelijsten GegroepeerdZetPerList(LijstDocument &doc, const Teksten &L);

// The category items: income, expenses, and both.
QStringList GegroepeerdCategorieItems(const LijstDocument &doc, const Teksten &L);

// A category chosen: with both categories and shared income and expense
// columns the category column is ticked (it is never unticked here). True
// when that changed it.
bool GegroepeerdCategorieGekozen(LijstDocument &doc, int categorie);

// What one build takes besides the list's report settings.
struct GegroepeerdVraag {
    int categorie = 2;  // 0 income, 1 expenses, 2 both; -1 none (no entry takes part)
    int per = 0;        // grouping kind; -1 none (one group of all entries)
    int watBTW = 0;     // amount choice
    bool opGrootte = false; // groups by size, largest first; else by name
    std::optional<std::pair<Datum, Datum>> periode; // empty: an invalid period, no groups
    const GetoondeRijen *alleenGetoond = nullptr;   // only the main grid's entries, in grid order
    int sorteerKolom = 0;   // the order within a group (a column code or kolomInvoerVolgorde)
    bool omkeren = false;   // descending
};

// The groups of the window and the grid of one of them.
class Gegroepeerd {
public:
    // naamVolgorde orders groups by name (the system's text order, case
    // counted); lijstVolgorde places a new text group among the others (the
    // user's order, case ignored). Null takes the system's.
    Gegroepeerd(LijstDocument &doc, const Opmaak &opmaak, Teksten L, RapportLocale locale,
                std::unique_ptr<TekstVergelijker> naamVolgorde = nullptr,
                std::unique_ptr<TekstVergelijker> lijstVolgorde = nullptr);
    ~Gegroepeerd();

    const LijstDocument &doc() const { return doc_; }
    const Teksten &L() const { return L_; }
    const Opmaak &opmaak() const { return opmaak_; }
    void zetLocale(const RapportLocale &locale);

    // Builds the groups afresh. An entry outside the period or of the other
    // category is left out, as is one whose group cannot be computed.
    void MaakGroepen(const GegroepeerdVraag &vraag);
    // The groups released (the window closes).
    void wisGroepen();

    int aantalGroepen() const { return int(groepen_.size()); }
    // Group n, 0 .. aantalGroepen() - 1.
    const clsGroep &groep(int n) const { return *groepen_[size_t(n)]; }
    // Whether the totals are absolute: one category shown.
    bool absoluut() const;
    // The line of group n in the group list: its name, with its total when
    // the list's setting asks for it.
    QString naamExtended(int n) const;
    QStringList groepsRegels() const;

    // The columns of the grid of the last VulGrid: the code of each (-1
    // where there is none) and its heading.
    const std::array<int, aantalKolomCodes> &gridKolom() const { return gridKolom_; }
    const std::array<QString, aantalKolomCodes> &gridKop() const { return gridKop_; }
    // The cells of the grid's entry rows, for its row source.
    RijBron rijBron() const;
    // The grid column of the last VulGrid that holds the amount a total
    // line of that side (0 income, 1 expenses, 2 the balance) adds up: the
    // column of the amount choice (its expense column for the expenses when
    // the list keeps them apart); -1 when the grid does not show it.
    int TotaalKolom(int soort) const;

    // Fills the grid with group g in the given columns (codes, in order; none
    // gives one empty column), all equally wide, then the total lines when
    // the list's setting asks for them. A g outside the groups shows only
    // the headings. The result: whether the grid is to be shown (there are
    // groups).
    bool VulGrid(Grid &GridZooi, int g, const QVector<int> &kolommen);

private:
    void sorteerGroepen(bool opGrootte, bool absoluut, bool opTekst);

    LijstDocument &doc_;
    const Opmaak &opmaak_;
    Teksten L_;
    RapportLocale locale_;
    std::unique_ptr<TekstVergelijker> naamVolgorde_, lijstVolgorde_;
    SorteerWerk werk_; // the value list and work area of the order within the groups
    std::vector<std::unique_ptr<clsGroep>> groepen_;
    std::array<int, aantalKolomCodes> gridKolom_{};
    std::array<QString, aantalKolomCodes> gridKop_;
};

// The equal width (twips) of each of n columns of a grid that is breedte
// twips wide with a vertical scroll bar of scrollbalk pixels: the room less
// the bar and 120 twips, shared, halves to the even number.
int GelijkeKolomBreedte(int breedte, int scrollbalk, int n);

// The placeholder in a title or subtitle replaced by the group's name,
// every occurrence from left to right. An empty placeholder leaves the
// text as it is.
QString VervangGroepsnaam(const QString &tekst, const QString &plaatshouder, const QString &naam);

// The subtitle of the grouped printout: L(TaalTekst::SubtitelCategorie) and the category, in a
// business list the amount choice, then the period unless the boxes hold
// exactly the open range.
QString GroepOndertitel(const LijstDocument &doc, const Teksten &L, const Opmaak &opmaak, const QString &categorie,
                        const QString &watBTW, const PeriodeVakken &vakken);

// The title and subtitle the print dialog starts with: with one group per
// page the placeholder L(TaalTekst::GroepPlaatshouder) as the title, so that each page carries its
// group's name; otherwise L(TaalTekst::GegroepeerdTitel) and the subtitle with the grouping.
struct GroepPrintTitels {
    QString titel, subtitel;
};
GroepPrintTitels GroepTitels(bool perPagina, const Teksten &L, const QString &ondertitel, const QString &per);

} // namespace ab
