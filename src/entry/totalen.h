#pragma once
// The twenty running totals of the open list. Slots 0-3: amount incl. VAT, all
// income, shown income, all expenses, shown expenses. Every later group of four
// (4-7 excl. VAT, 8-11, 12-15, 16-19 extra amounts 1-3): all income, all
// expenses, shown income, shown expenses.
#include "model/bedrag.h"

#include <array>

namespace ab {

struct LopendeTotalen {
    std::array<Bedrag, 20> totalen{};
    // Beside the slots, as of the last full count: per amount group the
    // lowest and the highest amount of any entry (0 without entries), from
    // which the grid takes the room its amount columns need.
    std::array<Bedrag, 5> laagste{};
    std::array<Bedrag, 5> hoogste{};
};

struct LijstDocument;

// The five amount groups, in slot order.
enum TotaalGroep : int { groepIncl = 0, groepExcl = 1, groepExtra1 = 2, groepExtra2 = 3, groepExtra3 = 4 };
inline constexpr int aantalTotaalGroepen = 5;

// The slot of a group over all entries and over the shown entries, for
// income (uitgave false) or expenses.
constexpr int slotAlle(int groep, bool uitgave)
{
    return groep == groepIncl ? (uitgave ? 2 : 0) : 4 * groep + (uitgave ? 1 : 0);
}
constexpr int slotGetoond(int groep, bool uitgave)
{
    return groep == groepIncl ? (uitgave ? 3 : 1) : 4 * groep + (uitgave ? 3 : 2);
}

// An entry counts as expenses for every category byte other than 0.
inline bool IsUitgave(quint8 categorie) { return categorie != 0; }

// Whether a group is summed for the open list: excl. VAT only in a business
// list, an extra amount only while its column exists.
bool GroepTelt(const LijstDocument &doc, int groep);
// The amount of entry e in a group.
Bedrag GroepBedrag(const LijstDocument &doc, qint32 e, int groep);

// Every slot recomputed: the all slots over every entry, the shown slots
// over the entries of rows 1 .. sortAantal of the row map. A sum beyond the
// amount range is held at the nearest end of it. The lowest and highest
// amounts are taken over every entry as well.
void BerekenTotalen(const LijstDocument &doc, LopendeTotalen &totalen);

// Adds verschil to the all slot and the shown slot of a group and category.
// False, with nothing changed, when either would leave the amount range.
bool PasTotaalAan(LopendeTotalen &t, int groep, bool uitgave, Bedrag verschil);

// Moves the amounts of entry e (every summed group) from the slots of its
// stored category to those of the other one. False, with nothing changed,
// when a slot would leave the amount range.
bool VerplaatsCategorie(LopendeTotalen &t, const LijstDocument &doc, qint32 e);

} // namespace ab
