#pragma once
// The choices that the overview and the grouped list share: the category,
// the grouping ("per"), the amount (with or without VAT, or an extra amount
// column), the period preset and the order by size. They live in the list's
// report settings of the one report, so they are saved with the list; a
// choice is stored when the user makes it, not while the window fills its
// controls from the settings.
#include "reports/groepering.h"

#include <optional>
#include <utility>

namespace ab {

// The shared choices as the window's controls show them.
struct RapportKeuze {
    int categorie = 0;
    int per = 0;
    int watBTW = 0;
    bool opGrootte = false;
};

class RapportKeuzes {
public:
    // instellingen: the report's settings within the list (its
    // OverzichtInstellingen or GegroepeerdInstellingen).
    template <class Instellingen>
    explicit RapportKeuzes(Instellingen &instellingen)
        : categorie_(instellingen.categorie), per_(instellingen.per), watBTW_(instellingen.watBTW),
          periode_(instellingen.periode), opGrootte_(instellingen.chkOrder)
    {
    }

    // While one lives the window fills its controls: a change it causes is
    // not the user's choice and is not stored. Fills may nest.
    class Vullen {
    public:
        explicit Vullen(RapportKeuzes &k) : k_(k) { ++k_.vullen_; }
        ~Vullen() { --k_.vullen_; }
        Vullen(const Vullen &) = delete;
        Vullen &operator=(const Vullen &) = delete;

    private:
        RapportKeuzes &k_;
    };
    bool vult() const { return vullen_ > 0; }

    // The stored choices, for the controls to start from.
    RapportKeuze opgeslagen() const { return {categorie_, per_, watBTW_, opGrootte_ != 0}; }
    int periode() const { return periode_; }

    // The user chose: stored, and true when the report is to be rebuilt
    // (false while the window fills its controls).
    bool kiesCategorie(int index) { return zet(categorie_, index); }
    bool kiesPer(int index) { return zet(per_, index); }
    bool kiesBedrag(int index) { return zet(watBTW_, index); }
    bool kiesOpGrootte(bool aan) { return zet(opGrootte_, aan ? 1 : 0); }
    // A preset of the period chosen, or -1 for a period of the user's own.
    // The report follows the period either way.
    void kiesPeriode(int preset) { zet(periode_, preset); }

    // What the window offers each time it opens: the choice of only the
    // entries the main grid shows, meaningful (and ticked) only while a filter
    // is on; the amount choice, only when the list has more than one amount.
    struct Aanbod {
        bool alleenGetoond = false;
        bool bedrag = false;
    };
    static Aanbod bijOpenen(const LijstDocument &doc);

    // Fills the shared fields of a report's request.
    template <class Vraag>
    static void vulVraag(Vraag &v, const RapportKeuze &k, std::optional<std::pair<Datum, Datum>> periode,
                         const GetoondeRijen *alleenGetoond)
    {
        v.categorie = k.categorie;
        v.per = k.per;
        v.watBTW = k.watBTW;
        v.opGrootte = k.opGrootte;
        v.periode = std::move(periode);
        v.alleenGetoond = alleenGetoond;
    }

private:
    bool zet(qint16 &veld, int waarde)
    {
        if (vult())
            return false;
        veld = qint16(waarde);
        return true;
    }

    qint16 &categorie_, &per_, &watBTW_, &periode_, &opGrootte_;
    int vullen_ = 0;
};

} // namespace ab
