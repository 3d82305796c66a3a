#pragma once
// Ordering of the shown entries: the entries that pass the filter, in the
// order of the sort item and direction, as the row map rijNaarRekening.
//
// The same toolkit orders any set of entries by one column (the grouped list
// uses it per group): MaakWaardenLijst for the rank keys, then InitSorteer,
// one insertion per entry, GesorteerdeRekeningen, WisSorteer.
//
// Keys are compared as whole numbers (ten-thousandths, in 128 bits so that no
// amount leaves the key range); equal keys keep the order of insertion. Text
// order compares the texts with the locale's collation, then the date keys,
// then the entry indexes.
#include "model/lijst.h"
#include "platform/vergelijker.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <utility>
#include <vector>

namespace ab {

using SorteerSleutel = __int128;

// Sort items of the View menu.
inline constexpr int sorteerOpInvoer = 16; // order of entry
inline constexpr int aantalSorteerItems = 17;

// The column code a sort item orders by; -1 for the order of entry (16) or
// an item outside 0..16.
int sorteerKolom(int item);
// Items whose key is a rank in the value list (1, 10, 11, 12).
bool isRangItem(int item);
// Items ordered by text (2, 13, 14, 15).
bool isTekstItem(int item);

struct SorteerWerk {
    // The value list: each distinct value of one text column once, in text
    // order; its position is its rank.
    QVector<QString> waardenLijst{QString()};
    qint32 waardenAantal = 0; // highest position
    QHash<Tekst, qint32> waardenRang;

    // The work area of one ordering.
    struct Plaats {
        SorteerSleutel sleutel = 0;
        qint32 rekening = 0;
        qint32 datumSleutel = 0; // text order: the tie-break
        Tekst tekst;             // text order only
    };
    std::vector<Plaats> plaatsen;
    bool opTekst = false;
    qint32 sortAantal = 0;

};

// The value list of column kolom (2, 13, 14 or 15) over every entry.
void MaakWaardenLijst(SorteerWerk &werk, const LijstDocument &doc, int kolom, const TekstVergelijker &vergelijker);
// The position of tekst in the value list (exact comparison), 0 when absent.
qint32 WaardeRang(const SorteerWerk &werk, const Tekst &tekst);

void InitSorteer(SorteerWerk &werk, qint32 aantal);
void WisSorteer(SorteerWerk &werk);
void VoegGesorteerdIn(SorteerWerk &werk, qint32 rekening, SorteerSleutel sleutel);
void VoegGesorteerdInOmschrijving(SorteerWerk &werk, const LijstDocument &doc, qint32 rekening);
void VoegGesorteerdInExtraTekst1(SorteerWerk &werk, const LijstDocument &doc, qint32 rekening);
void VoegGesorteerdInExtraTekst2(SorteerWerk &werk, const LijstDocument &doc, qint32 rekening);
void VoegGesorteerdInExtraTekst3(SorteerWerk &werk, const LijstDocument &doc, qint32 rekening);
// The placed entries in ascending order (positions 1 .. sortAantal).
QVector<qint32> GesorteerdeRekeningen(SorteerWerk &werk, const TekstVergelijker &vergelijker);

// The key of entry rekening for a key item (every item but 2 and 13..15);
// rank items take their rank from the current value list.
SorteerSleutel SorteerSleutelVan(const LijstDocument &doc, const SorteerWerk &werk, int item, qint32 rekening);

// Orders the list: doc.sorteer.rijNaarRekening gets rows 0 .. aantal + 1,
// rows 1 .. sortAantal the shown entries in display order. An item whose
// column does not exist orders by date (the item itself is kept).
void SorteerLijst(LijstDocument &doc, SorteerWerk &werk, const TekstVergelijker &vergelijker);

} // namespace ab
