#pragma once
// The editing rules of the recurring-payments dialog, without widgets: what
// each field of a template accepts, what it stores and when the list counts
// as changed; adding and deleting templates; and the type-ahead completion of
// its choice boxes. The dialog shows; this class decides.
#include "model/datum.h"
#include "model/lijst.h"
#include "model/taal.h"
#include "model/waarden.h"

#include <QDateTime>
#include <QStringList>
#include <array>
#include <optional>

namespace ab {

// The free-text fields of a template. Subcategory and the three extra lists
// are filled through type-ahead boxes but store their text as it stands.
enum class RegTekst { Naam, Omschrijving, ExtraTekst1, ExtraTekst2, ExtraTekst3,
                      Subcategorie, ExtraLijst1, ExtraLijst2, ExtraLijst3 };
// The amount fields of a template.
enum class RegBedrag { Bedrag, Excl, Extra1, Extra2, Extra3 };

// Interval counts a template may hold: the run moves the date forward by at
// least one unit each time.
constexpr int regIntervalMin = 1;
constexpr int regIntervalMax = 99;

// The number at the start of the text (leading blanks skipped); a text
// without leading digits reads as 0. Empty when it is not 1..99.
std::optional<int> LeesIntervalNr(const QString &tekst);

// The date of the three boxes: each a whole number, the year 100..9999, the
// month 1..12 and the day within that month. Empty otherwise.
std::optional<Datum> LeesDatumVakken(const QString &dag, const QString &maand, const QString &jaar);

// Type-ahead: the index of the item that completes the typed text, or -1.
// Completion is offered only when nothing is selected, the caret stands at
// the end of a non-empty text that grew since the last change (vorigeLengte),
// and then to the first item, from index 0 up, that begins with the text
// when both are put in lower case.
int AanvulIndex(const QString &tekst, int cursor, int selectieLengte, int vorigeLengte, const QStringList &items);

// What the dialog's fields show for one template; every text empty and no
// item chosen (-1) when there is none.
struct SjabloonVelden {
    QString naam, intervalNr, dag, maand, jaar, subcategorie, omschrijving, bedrag, excl;
    int intervalSoort = -1, categorie = -1; // a value outside the list (a damaged file) shows no item
    std::array<QString, 3> extraBedrag, extraLijst, extraTekst;
};

class RegelmatigBewerker {
public:
    RegelmatigBewerker(LijstDocument &doc, const Taaltabel &taal, QChar decimaalTeken);

    void zetDecimaalTeken(QChar teken) { decimaalTeken_ = teken; }

    // Appends a new template due at nu and returns its index.
    int nieuw(const QDateTime &nu);
    // Deletes template sel; an index outside the table deletes nothing. The
    // list counts as changed either way.
    void wis(int sel);

    // Every text is taken, the empty one included.
    void zetTekst(int sel, RegTekst veld, const QString &tekst);
    // Stores the amount when the text is one (empty = 0) and returns true;
    // otherwise the template and the changed flag stay as they were.
    bool zetBedrag(int sel, RegBedrag veld, const QString &tekst);
    // Stores a count of 1..99; anything else is refused and changes nothing.
    bool zetIntervalNr(int sel, const QString &tekst);
    // Stores the date when the three boxes form one. The list counts as
    // changed also when they do not (the user is still typing).
    bool zetDatum(int sel, const QString &dag, const QString &maand, const QString &jaar);
    // A choice list's index: 0 income, 1 expenses / 0 days .. 3 years. An
    // index outside that range stores nothing.
    bool zetCategorie(int sel, int index);
    bool zetIntervalSoort(int sel, int index);

    const RegelmatigeBetaling *sjabloon(int sel) const;

    // The fields of template sel, amounts in opmaak's form (0 as empty).
    SjabloonVelden velden(int sel, const Opmaak &opmaak) const;
    // The captions of the dialog's seventeen labels: name, interval, next
    // payment, then the columns' titles (the amounts by list kind and column
    // setting), then the nine extra columns'.
    std::array<QString, 17> labelTeksten() const;
    // The frame's title over the fields of the template called naam.
    QString eigenschappenTitel(const QString &naam) const;
    // The date the calendar opens on for template sel: its own date, or
    // vandaag when it holds none that can be read.
    QDate kalenderDatum(int sel, const QDate &vandaag) const;

private:
    RegelmatigeBetaling *sjabloonVoor(int sel);
    void gewijzigd() { doc_.eigenschappen.lijstGewijzigd = true; }

    LijstDocument &doc_;
    const Taaltabel &taal_;
    QChar decimaalTeken_;
};

} // namespace ab
