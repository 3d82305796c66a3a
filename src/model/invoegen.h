#pragma once
// Inserting another list into the open one: where each extra column of the
// inserted list goes (the rules of the extra-column choice dialog), and the
// merge of the list read from the other file into the open list.
#include "model/lijst.h"
#include "model/taal.h"

#include <QString>
#include <QVector>
#include <array>
#include <utility>

namespace ab {

using KolomVlaggen = std::array<bool, aantalKolomCodes>;

// What the routing of one insert has decided so far.
struct InvoegRouting {
    // The open list's columns together with those the routing adds. The open
    // list itself gains them only when the merge is done.
    KolomModel kolommen;
    // Codes 10..18 that already took a column of the inserted list.
    KolomVlaggen invoegKolomBezet{};
    // For each extra column of the inserted list (code - 10): the code it
    // goes to in the open list, or -1 (ignored, or not in the file).
    std::array<int, 9> doel{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    // Columns added, in the order they were made: code and title.
    QVector<std::pair<int, QString>> nieuweKolommen;
};

// The kind word of an extra column code: amount, list or text (TaalTekst::SoortBedrag and the two after it).
QString extraSoortWoord(const Taaltabel &taal, int code);

// Makes extra column code (which does not exist yet) a shown column at the
// right end, titled naam, 119 pixels wide; every shown column is then scaled
// so that together they keep the reference width kolomRuimte.
void voegExtraKolomToe(KolomModel &kolommen, int code, const QString &naam);

// The rules of the extra-column choice dialog: one question about one extra
// column of the inserted list, answered with a column of the same kind that
// nothing has taken yet, a new column, or nothing. Positions are in twips.
class InvoegenExtra {
public:
    InvoegenExtra(InvoegRouting &routing, const Taaltabel &taal) : routing_(routing), taal_(taal) {}

    // A new question: naam is the column's title in the inserted list, soort
    // the first code of its kind (10 amount, 13 list, 16 text). The answer
    // starts as -1 (ignore), which is also what closing the dialog gives.
    void stelVraag(const QString &naam, int soort);

    QString uitleg() const; // lblUitleg
    bool nieuweKolomMogelijk() const;
    bool bestaandeKolomZichtbaar(int k) const;
    QString bestaandeKolomTekst(int k) const;
    int bestaandeKolomTop(int k) const; // -1 when hidden
    int hoogte() const;                 // the inner height: below the last button
    bool focusOpNieuweKolom() const { return nieuweKolomMogelijk(); }

    // The answers: an existing column of the same kind (k 0..2; one that is
    // not offered gives no answer), nothing, or a new column of that kind.
    void kiesBestaandeKolom(int k);
    void negeer();
    void kiesNieuweKolom();

    int invoegExtraKeuze = -1; // -1 ignore, else the code in the open list
    int soort = kExtraBedrag1;
    QString naam;

    static constexpr int eersteTop = 1920;
    static constexpr int knopAfstand = 480;

private:
    InvoegRouting &routing_;
    const Taaltabel &taal_;
};

// Shows the extra-column choice dialog for a question InvoegenExtra has
// prepared; returns when it is answered or closed.
class ExtraKolomKiezer {
public:
    virtual ~ExtraKolomKiezer() = default;
    virtual void toon(InvoegenExtra &keuze) = 0;
};

// The columns of the open list, with those the routing adds, that get no
// values from the inserted list: one line "CR LF title (kind word)" each.
QString LegeKolommenTekst(const InvoegRouting &routing, const Taaltabel &taal);

// Merges the list read from another file into doc: its entries after the
// open list's entries, its templates after the open list's templates, its
// extra values and template fields into the columns the routing chose (the
// open list's other extra columns get empty values), the routed new columns
// created (empty for the entries already there, a new list column without
// criterion). An entry of a standard list gets an amount excl. VAT equal to
// its amount. Everything else of doc stays. The room is taken before
// anything changes, so running out of memory leaves doc as it was.
void VoegLijstSamen(LijstDocument &doc, LijstDocument &&ingevoegd, const InvoegRouting &routing);

} // namespace ab
