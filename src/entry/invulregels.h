#pragma once
// The editing rules of the entry pane, without its fields: a value typed into
// a field is stored into the selected entry, the running totals follow by the
// difference, a business list recomputes its VAT by the lock state, and an
// entry that changed gets its grid row rewritten and marks the list changed.
// The pane writes what these return into its fields; it stores nothing itself.
#include "entry/btwberekening.h"
#include "entry/lijstweergave.h"

#include <optional>

namespace ab {

// What became of an edit.
enum class Invulling {
    Gewijzigd,    // stored: the entry changed
    Ongewijzigd,  // the entry already held the value
    Onleesbaar,   // the text is no value of the field; nothing looked up
    GeenRekening, // no entry is selected
    Geweigerd,    // a total or amount would leave the amount range; nothing changed
};

// The amount fields of the pane.
enum class BedragVeld { Incl, Excl, Btw, Percentage, Extra1, Extra2, Extra3 };

// The VAT fields as the pane shows them, and its lock state (0: the amount
// including VAT is computed, 1: the amount excluding VAT, 2: the VAT).
struct BtwStand {
    QString btwTekst;
    QString percentageTekst;
    int slotStand = 2;
};

struct BedragInvulling {
    Invulling uitkomst = Invulling::Ongewijzigd;
    // The VAT was computed: btw says which fields get which text.
    bool btwBerekend = false;
    BtwUitkomst btw;
};

// The three date boxes read as numbers.
struct DatumVakken {
    bool getallen = false; // all three are decimal numbers
    double dag = 0, maand = 0, jaar = 0;
    std::optional<Datum> datum; // the date they name, when valid
};

// A decimal number, blanks around it allowed; '.' or the decimal character.
bool LeesGetal(const QString &tekst, QChar decimaal, double &waarde);

// The date of the day, month and year boxes: years 100..9999, a month and a
// day that exist. Fractions are taken to whole numbers (halves to even); a day
// that then does not exist is refused as well.
DatumVakken LeesDatumVakken(const QString &dag, const QString &maand, const QString &jaar, QChar decimaal);

class InvulRegels {
public:
    // weergave: the list display, which holds the document, the running
    // totals, the grid with its row map, and finds the selected entry.
    InvulRegels(LijstWeergave &weergave, const Opmaak &opmaak);

    // A text typed into an amount field. tekst: that field's text. In a
    // business list the amount including VAT, the amount excluding VAT, the
    // VAT amount and the percentage recompute the VAT by stand; extra amounts
    // never do.
    BedragInvulling typBedrag(BedragVeld veld, const QString &tekst, const BtwStand &stand);

    // The date boxes' texts.
    Invulling typDatum(const QString &dag, const QString &maand, const QString &jaar);
    // Income (0) or expenses (1) chosen; the totals move with the entry.
    Invulling kiesCategorie(int index);
    Invulling typOmschrijving(const QString &tekst);
    // lijst 0: the subcategory, 1..3: extra lists 1..3.
    Invulling typKeuze(int lijst, const QString &tekst);
    // i 0..2: extra texts 1..3.
    Invulling typExtraTekst(int i, const QString &tekst);

    // A new blank entry (see LijstWeergave::NieuweRekening); marks the list changed.
    qint32 nieuweRekening(bool inkomstenGekozen, Datum nu);
    // Removes entry e, then selects row r0 with top row t0 as near as the
    // grid allows; marks the list changed.
    void verwijderRekening(qint32 e, int r0, int t0);

    // The selected entry, -1 when none; the pane's fields shown or hidden by it.
    qint32 zoekRekeningEnToonVelden() { return weergave_.zoekRekeningEnToonVelden(); }

private:
    LijstDocument &doc() { return weergave_.doc(); }
    // Rewrites the selected row for entry e and marks the list changed.
    void naWijziging(qint32 e);
    Invulling zetTekst(qint32 e, Tekst &plek, const QString &tekst);

    LijstWeergave &weergave_;
    const Opmaak &opmaak_;
};

} // namespace ab
