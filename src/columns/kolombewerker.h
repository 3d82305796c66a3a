#pragma once
// The rules of the columns dialog: which columns are shown and in which grid
// order, which existing columns are hidden, separate income and expense
// columns, the titles, and new and deleted extra columns. Every action
// changes the open list's column model at once (there is no Cancel); the
// dialog shows this state and forwards the user's actions.
//
// Invariants after every action: each existing column stands in exactly one
// of the two lists, except codes 5 and 7 while the amounts share columns;
// item i of the shown list is the column whose position is i; hidden columns
// have position -1. While the amounts share columns, code 5 carries the
// exists flag, position, title and width of code 4, and code 7 those of 6.
#include "columns/kolommen.h"
#include "model/lijst.h"

#include <QStringList>
#include <QVector>
#include <array>
#include <functional>

namespace ab {

class KolomBewerker {
public:
    // Clears the values of a deleted extra column in every recurring-payment
    // template of the list.
    using SjabloonWisser = std::function<void(LijstDocument &, qint16)>;

    // What the dialog is to tell the user after an action.
    enum class Melding {
        Geen,
        KiesEerst,    // no hidden item selected: L(TaalTekst::KiesEerstKolom), title L(TaalTekst::Fout)
        GeenKolommen, // no shown column: L(TaalTekst::EenKolomTonen), title L(TaalTekst::KolommenTitel)
        SoortVol, // all three of the kind exist: L(TaalTekst::SoortVol), title L(TaalTekst::KolomNietToegevoegd) ": "
                  // kind
    };

    // Kinds of extra column: the new-column buttons 0, 1, 2.
    enum Soort : int { soortBedrag = 0, soortLijst = 1, soortTekst = 2 };

    KolomBewerker(LijstDocument &doc, const Taaltabel &taal, SjabloonWisser wisInSjablonen);

    // Rebuilds both lists from the model and selects the first shown column.
    // A position outside the shown range or used twice (a damaged file) is
    // given the first free place, so the lists always match the model.
    void vul();

    // --- what the dialog shows ---
    const QVector<int> &zichtbaarCodes() const { return zichtbaarCodes_; }
    const QVector<int> &verborgenCodes() const { return verborgenCodes_; }
    const QStringList &zichtbaarTeksten() const { return zichtbaarTeksten_; }
    const QStringList &verborgenTeksten() const { return verborgenTeksten_; }
    // The selected item of a list, -1 for none.
    int geselecteerd(bool zichtbaar) const { return zichtbaar ? zichtbaarSel_ : verborgenSel_; }
    // True while the shown list is the active one: the move button moves to
    // the hidden list.
    bool zichtbaarActief() const { return zichtbaarActief_; }
    bool kanVerplaatsen() const { return geselecteerd(zichtbaarActief_) >= 0; }
    bool kanOmhoog() const { return zichtbaarActief_ && zichtbaarSel_ > 0; }
    bool kanOmlaag() const
    {
        return zichtbaarActief_ && zichtbaarSel_ >= 0 && zichtbaarSel_ < zichtbaarCodes_.size() - 1;
    }

    // The column the properties frame shows, -1 for none.
    int huidigeKolom() const { return huidigeKolom_; }
    // Counts the times the frame was filled for a column: the title box is
    // refilled only then, never while the user types in it.
    int eigenschappenVersie() const { return eigenschappenVersie_; }
    QString titel() const;      // the title of the current column
    QString
    frameTitel() const; // L(TaalTekst::EigenschappenVan) "title", or L(TaalTekst::TipEigenschappen) without a column
    QString inhoud() const;     // what the current column holds, in the default words
    bool kanVerwijderen() const { return huidigeKolom_ >= kExtraBedrag1 && huidigeKolom_ <= kExtraTekst3; }
    QString
    soortWoord(int soort) const; // L(TaalTekst::SoortBedrag), L(TaalTekst::SoortLijst) or L(TaalTekst::SoortTekst)

    // Extra list columns 0..2 created since vul: the entry pane empties their choice lists.
    const std::array<bool, 3> &nieuweKeuzeLijsten() const { return nieuweKeuzeLijst_; }

    // --- the user's actions ---
    // A list receives the focus: the other list loses its selection.
    void focus(bool zichtbaar);
    // The user selects item index of a list (-1: none); a selected item
    // shows its column in the properties frame.
    void klik(bool zichtbaar, int index);
    // Both: the user clicks an item.
    void kies(bool zichtbaar, int index)
    {
        focus(zichtbaar);
        klik(zichtbaar, index);
    }
    void omhoog();
    void omlaag();
    // Moves the selected item of the active list to the end of the other list.
    void verplaats();
    // A new title for the current column (any text, the empty one too).
    Melding hernoem(const QString &titel);
    // Separate income and expense columns on or off.
    void zetApart(bool aan);
    Melding nieuweKolom(int soort);
    // Deletes the current extra column when antwoord is exactly the
    // confirmation word L(TaalTekst::Bevestiging); anything else changes nothing.
    Melding verwijder(const QString &antwoord);
    // Refuses an empty set of shown columns; otherwise fixes the shown-column
    // count and the shared width.
    Melding ok();

private:
    KolomModel &km() { return doc_.kolommen; }
    const KolomModel &km() const { return doc_.kolommen; }
    QString &titelVan(int code) { return km().kolomTitel[size_t(code)]; }
    qint16 &positie(int code) { return km().kolomPositie[size_t(code)]; }
    bool bestaat(int code) const { return km().kolomBestaat[size_t(code)]; }
    void gewijzigd() { doc_.eigenschappen.lijstGewijzigd = true; }

    void toonEigenschappen(int code);
    void syncTweeling(int code);
    void voegToe(bool zichtbaar, int index, int code);
    void haalUit(bool zichtbaar, int index, bool tweelingBijwerken);
    void voegTweelingIn(int code, int tweeling);
    void haalTweelingUit(int code, int tweeling);
    void verschuif(int richting);

    LijstDocument &doc_;
    const Taaltabel &taal_;
    SjabloonWisser wisInSjablonen_;

    QVector<int> zichtbaarCodes_, verborgenCodes_;
    QStringList zichtbaarTeksten_, verborgenTeksten_;
    int zichtbaarSel_ = -1, verborgenSel_ = -1;
    bool zichtbaarActief_ = true;
    int huidigeKolom_ = -1;
    int eigenschappenVersie_ = 0;
    std::array<bool, 3> nieuweKeuzeLijst_{};
};

} // namespace ab
