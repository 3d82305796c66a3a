/*
 * Answers the View menu's items by writing the choice into the program's state, setting the check
 * marks from that state and then redrawing what depends on it. Amount format and numbering rebind
 * the rows already in the grid, while sorting and refresh send a Wijziging through toon_, which
 * rebuilds them. Printing and recurring payments run through callbacks that are plugged in after
 * construction; until then their handlers return at once.
 */
#include "shell/ui_weergavecommandos.h"

#include "columns/kolommen.h"
#include "columns/rijen.h"
#include "columns/sorteermenu.h"
#include "entry/keuzeverzameling.h"
#include "platform/ui_toetsenbord.h"
#include "shell/afdruktitel.h"
#include "shell/commandohulp.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

namespace ab {

// The menu's items are used here without a null test, so menu must be filled in before this runs.
// The state, grid, pane and messages are kept as references and must outlive this object.
WeergaveCommandos::WeergaveCommandos(ProgrammaStaat &staat, Grid &Lijst, Vernieuwing toon,
                                     WeergaveVlak &paneel, Berichten &berichten, const WeergaveMenu &menu,
                                     QObject *ouder)
    : QObject(ouder), staat_(staat), Lijst_(Lijst), toon_(std::move(toon)), paneel_(paneel), berichten_(berichten),
      menu_(menu)
{
    auto verbind = [this](QAction *item, auto commando) {
        item->setEnabled(true);
        connect(item, &QAction::triggered, this, commando);
    };
    // The lambda captures i by value, so each item keeps its own index after the loop has ended.
    for (int i = 0; i < int(menu_.MMbedrag.size()); ++i)
        verbind(menu_.MMbedrag[size_t(i)], [this, i] { MMbedrag_Click(i); });
    for (int i = 0; i < int(menu_.MMnummering.size()); ++i)
        verbind(menu_.MMnummering[size_t(i)], [this, i] { MMnummering_Click(i); });
    for (int i = 0; i < int(menu_.MMsort.size()); ++i)
        verbind(menu_.MMsort[size_t(i)], [this, i] { MMsort_Click(i); });
    verbind(menu_.MMtoenemend, [this] { MMtoenemend_Click(); });
    verbind(menu_.MMafnemend, [this] { MMafnemend_Click(); });
    verbind(menu_.MMvernieuw, [this] { MMvernieuw_Click(); });
    // The sort items carry the current column titles whenever they can be seen.
    connect(menu_.MMweergave, &QMenu::aboutToShow, this, [this] { ZetSorteerMenu(); });
    // The plugged-in windows answer their items from then on.
    connect(menu_.MMafdrukken, &QAction::triggered, this, [this] { MMafdrukken_Click(); });
    connect(menu_.MMregelmatig, &QAction::triggered, this, [this] { MMregelmatig_Click(); });
    volgVinkjes();
}

void WeergaveCommandos::volgVinkjes()
{
    // Ticks the item at index and clears the others; an index outside the group clears them all.
    // setChecked does not emit triggered, so setting the marks cannot run a command again.
    const auto vink = [](const auto &items, int index) {
        for (size_t i = 0; i < items.size(); ++i)
            items[i]->setChecked(int(i) == index);
    };
    vink(menu_.MMbedrag, staat_.opmaak.bedragFormaat);
    vink(menu_.MMnummering, staat_.nummeringItem);
    const SorteerToestand &s = staat_.lijst.sorteer;
    vink(menu_.MMsort, s.sorteerItem);
    menu_.MMtoenemend->setChecked(s.oplopend);
    menu_.MMafnemend->setChecked(!s.oplopend);
}

void WeergaveCommandos::herschrijfRijen()
{
    const int rijen = Lijst_.Rows();
    if (rijen <= 1)
        return;
    const RijKaart &kaart = staat_.lijst.sorteer.rijNaarRekening;
    // Row 0 holds the headings and the map is used from index 1, so both sizes lose one. With 10
    // grid rows and a map of 8 entries, rows 1 to 7 are bound again.
    const int aantal = int(std::min<qsizetype>(rijen - 1, kaart.size() - 1));
    ZetKaartInRijen(Lijst_, kaart, 1, aantal);
    Lijst_.Vernieuw();
}

// ---------------------------------------------------------------- formats

void WeergaveCommandos::zetBedragFormaat(int index)
{
    // An index outside 0 to 3 becomes 3 here, whereas MMbedrag_Click ignores it.
    staat_.opmaak.bedragFormaat = (index >= 0 && index <= 3) ? index : 3;
    volgVinkjes();
}

void WeergaveCommandos::MMbedrag_Click(int index)
{
    if (index < 0 || index > 3)
        return;
    // Must be read before the value is overwritten. The check marks are set even when the choice
    // is unchanged, because clicking a checkable item can flip its own tick.
    const bool wasGekozen = staat_.opmaak.bedragFormaat == index;
    staat_.opmaak.bedragFormaat = index;
    volgVinkjes();
    if (wasGekozen)
        return;
    herschrijfRijen();
    paneel_.Lijst_SelChange();
    // The totals panel shows the same format at once, so that the window
    // never shows amounts in two formats.
    paneel_.ToonCijfertjes();
}

void WeergaveCommandos::MMnummering_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    // Widths the user dragged are kept first.
    LeesKolomBreedtes(staat_.lijst.kolommen, Lijst_);
    KolomModel &k = staat_.lijst.kolommen;
    const bool wasGekozen = staat_.nummeringItem == index;
    const qint16 oud = k.nummering;
    // Items 1 and 2 both need the number column, so going from 1 to 2 leaves the columns alone and
    // only renumbers the rows. The flag changes after LeesKolomBreedtes, which has to see it while
    // it still matches the grid's columns.
    k.nummering = index == 0 ? 0 : 1;
    staat_.nummeringItem = qint16(index);
    volgVinkjes();
    // The flag belongs to the open list and the item to the program, so they can disagree.
    // Choosing the same item again then still brings the grid's columns into line.
    if (wasGekozen && k.nummering == oud)
        return;
    if (k.nummering != oud) {
        // Grid column 0 comes or goes; the data columns share what is left.
        if (oud == 1) {
            Lijst_.setCols(Lijst_.Cols() - 1);
        } else {
            Lijst_.setCols(Lijst_.Cols() + 1);
            Lijst_.setColWidth(0, nummerKolomBreedte);
        }
        SchaalKolomBreedtes(k, Lijst_);
        ZetKolomKoppen(staat_.lijst, Lijst_);
        // Stretches the selection over the full width again, since the last column's index has
        // moved by one.
        Lijst_.setCol(0);
        Lijst_.setColSel(Lijst_.Cols() - 1);
    }
    herschrijfRijen();
}

// ---------------------------------------------------------------- sorting

void WeergaveCommandos::MMsort_Click(int index)
{
    if (index < 0 || index >= int(menu_.MMsort.size()))
        return;
    staat_.lijst.sorteer.sorteerItem = index;
    volgVinkjes();
    toonRijen();
}

void WeergaveCommandos::MMtoenemend_Click()
{
    staat_.lijst.sorteer.oplopend = true;
    volgVinkjes();
    toonRijen();
}

void WeergaveCommandos::MMafnemend_Click()
{
    staat_.lijst.sorteer.oplopend = false;
    volgVinkjes();
    toonRijen();
}

void WeergaveCommandos::toonRijen()
{
    Wijziging w;
    // Only the rows are marked as changed, so the choice lists are not collected again for a new
    // sort order.
    w.rijen = true;
    toonWijziging(toon_, w);
}

void WeergaveCommandos::ZetSorteerMenu()
{
    const auto items = SorteerMenuItems(staat_.lijst, staat_.L(TaalTekst::Bedrag));
    for (size_t i = 0; i < items.size(); ++i) {
        QAction *item = menu_.MMsort[i];
        // An item without a title keeps the text it has; its visibility is set either way.
        if (items[i].titel)
            item->setText(letterlijkInMenu(*items[i].titel));
        item->setVisible(items[i].zichtbaar);
    }
    // Comes after the loop so that it works on the new captions and visibility.
    zetMenuToetsen(menu_.MMsorteren);
    volgVinkjes();
}

// ---------------------------------------------------------------- refresh

void WeergaveCommandos::MMvernieuw_Click()
{
    const KeuzeVerzameling keuzes = VerzamelKeuzes(staat_.lijst, staat_.opmaak.decimaalTeken);
    Wijziging w;
    // List 0 takes the subcategories and lists 1 to 3 the three extra lists, hence j + 1 below.
    w.keuzeLijst[0] = keuzes.subcategorieen;
    for (int j = 0; j < 3; ++j)
        w.keuzeLijst[size_t(j + 1)] = keuzes.extraLijst[size_t(j)];
    w.percentages = keuzes.percentages;
    w.rijen = true;
    toonWijziging(toon_, w);
}

// ---------------------------------------------------------------- windows

void WeergaveCommandos::MMafdrukken_Click()
{
    if (!toonPrintDialoog_)
        return;
    // Without a printer check plugged in, printing goes straight on to the dialog.
    if (printerAanwezig_ && !printerAanwezig_())
        return;
    // An outdated filter is only reported; the dialog still opens afterwards with the same
    // subtitle.
    const AfdrukSubtitel subtitel = MaakAfdrukSubtitel(staat_.lijst, Lijst_, staat_.taal, locale_);
    if (subtitel.filterVerouderd)
        berichten_.MsgBox(staat_.L(TaalTekst::FilterVerlopenAfdrukken), vbOKOnly | vbInformation,
                          staat_.L(TaalTekst::FilterTitel));
    toonPrintDialoog_(staat_.lijst.eigenschappen.lijstBeschrijving, subtitel.tekst, 0);
}

void WeergaveCommandos::MMregelmatig_Click()
{
    if (!toonRegelmatig_)
        return;
    // The refresh below relies on this call returning only once the dialog has closed.
    toonRegelmatig_();
    Wijziging w;
    w.regelmatig = true;
    toonWijziging(toon_, w);
}

void WeergaveCommandos::koppelPrinten(std::function<bool()> printerAanwezig, PrintDialoog toonPrintDialoog)
{
    printerAanwezig_ = std::move(printerAanwezig);
    toonPrintDialoog_ = std::move(toonPrintDialoog);
    // Plugging in an empty function disables the item again.
    menu_.MMafdrukken->setEnabled(bool(toonPrintDialoog_));
}

void WeergaveCommandos::koppelRegelmatig(std::function<void()> toonRegelmatig)
{
    toonRegelmatig_ = std::move(toonRegelmatig);
    menu_.MMregelmatig->setEnabled(bool(toonRegelmatig_));
}

void WeergaveCommandos::koppel(QAction *item, std::function<void()> commando)
{
    if (!item || !commando)
        return;
    item->setEnabled(true);
    // Every call adds a connection, so an item plugged in twice runs both commands.
    connect(item, &QAction::triggered, this, [commando = std::move(commando)] { commando(); });
}

} // namespace ab
