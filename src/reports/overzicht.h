#pragma once
// The overview report: the amounts of the open list summed per group within
// a period, for a category side and an amount choice; then each group's
// share of the total, the money format, the total row, and one bar per group
// for the diagram.
#include "platform/vergelijker.h"
#include "reports/diagramkleuren.h"
#include "reports/groepering.h"

#include <QVector>
#include <array>
#include <optional>
#include <utility>

namespace ab {

// The diagram's drawing area in pixels, y growing downwards: the vertical
// axis from (16, 16) to (16, 209), the base line from (336, 209) to (16, 209);
// the bars share the band from x = 24 over 324 pixels and a bar of the
// largest amount is 193 pixels high.
namespace diagram {
inline constexpr double asX = 16, asBoven = 16, basis = 209, basisEinde = 336;
inline constexpr double bandLinks = 24, bandBreedte = 324, volleHoogte = 193;
} // namespace diagram

// One bar: from (x1, basis) to (x2, y2) in the colour (rood, groen, blauw).
struct Staaf {
    double x1 = 0, x2 = 0, y2 = 0;
    int rood = 0, groen = 0, blauw = 0;
};

struct OverzichtGroep {
    QString tekst;
    Bedrag som = 0;
    qint32 volgorde = 0;
};

// What one build of the overview takes.
struct OverzichtVraag {
    int categorie = 0;    // 0 income, 1 expenses, 2 income minus expenses, 3 expenses minus income
    int per = 0;          // grouping kind
    int watBTW = 0;       // amount choice
    bool opGrootte = false;              // order the groups by sum, largest first
    std::optional<std::pair<Datum, Datum>> periode; // empty: the period is not valid
    const GetoondeRijen *alleenGetoond = nullptr;   // only these entries, or all
};

// The table of a build. Rows as the window shows them: row 0 the heading,
// rows 1..n the groups, then an empty row and the total row; no rows at all
// when the period was not valid.
struct OverzichtTabel {
    bool geldig = false;
    QVector<OverzichtGroep> groepen; // in table order
    Bedrag totaal = 0;
    QVector<Staaf> staven;           // one per group, in table order
    QVector<std::array<QString, 3>> cellen;

    int Rows() const { return int(cellen.size()); }
    QString TextMatrix(int rij, int kolom) const
    {
        if (rij < 0 || rij >= cellen.size() || kolom < 0 || kolom > 2)
            return {};
        return cellen[rij][size_t(kolom)];
    }
};

// Builds the table: the heading (Per and Categorie texts), one group per
// group text in the period with its sum, the groups placed by their order
// values (calendar order for the date kinds) or, for the text kinds, by the
// locale's case-insensitive order of vergelijker (texts that it finds equal
// by their exact order); ordered by size when asked. An entry whose group or
// amount cannot be computed, or whose sum would leave the amount range, adds
// nothing. Then the percentages, the money format, the total row and the
// bars (MaakPercentagesEnDiagram). The list is only read.
OverzichtTabel MaakOverzicht(const GroepOmgeving &omgeving, const OverzichtVraag &vraag,
                             const TekstVergelijker &vergelijker, const DiagramKleuren &kleuren);

// The ordering by size: selection sort, largest sum first, exchanging rows, so
// that equal sums need not keep their order (5, 5, 7 becomes 7, 5, 5 with the
// fives exchanged).
void SorteerOpGrootte(QVector<OverzichtGroep> &groepen);

// The last step of a build: percentages, money format, empty row and total
// row (its share " 100,0 %" with the locale's decimal character), and the
// bars.
void MaakPercentagesEnDiagram(OverzichtTabel &tabel, const Opmaak &opmaak, const Teksten &L,
                              const DiagramKleuren &kleuren);

// A share of the total with one decimal (halves away from zero), the decimal
// character, then " %".
QString AandeelTekst(double procent, QChar decimaalTeken);

// The subtitle of the printed overview: L(TaalTekst::SubtitelCategorie) and the category, in a
// business list the amount choice, the period unless it is the open range,
// and the grouping.
QString OverzichtOndertitel(const LijstDocument &doc, const Teksten &L, const Opmaak &opmaak,
                            const QString &categorie, const QString &watBTW, const QString &per,
                            const std::optional<std::pair<Datum, Datum>> &periode, bool openPeriode);

// The grouping and amount choices kept for a list that no longer offers them
// fall back to the first item (a choice of none stays none).
void OverzichtZetPerList(LijstDocument &doc, const Teksten &L);

// A case-insensitive comparison in the order of a locale, as the overview
// orders its text groups.
class HoofdletterlozeVergelijker : public TekstVergelijker {
public:
    explicit HoofdletterlozeVergelijker(const QLocale &locale = QLocale());
    int Vergelijk(const QString &a, const QString &b) const override;

private:
    QCollator collator_;
};

} // namespace ab
