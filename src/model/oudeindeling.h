#pragma once
// The two oldest list-file layouts, A and B: recognised and read, never
// written (a list opened from one is saved in the current layout).
//
// Layout A: password flag (Byte); when not 0 an Integer length n and n
// scrambled password bytes, with a 4-byte filler after the 1st, 4th, 7th ...
// of them; the marker " Kobaluxar "; version and kind (Byte: modulo 128 the
// version 0 or 1, above 128 a business list); the subcategory values; the
// entries; overview choices, filter, sort item and save date. Layout B is
// layout A preceded by the list's description as a plain counted string.
// Texts other than that description are stored as the ones' complement of
// their Windows-1252 bytes.
#include "model/lijstbestand.h"

#include <QByteArray>
#include <QString>

namespace ab {

enum class OudeIndeling { Geen, A, B };

// Which old layout the bytes hold. Every step stays inside the bytes: a
// negative length, a position beyond the end or too few bytes mean "not this
// layout", so any other file gives Geen.
OudeIndeling TestOudeIndeling(const QByteArray &bytes);

// The password scramble: character p (from 1) of a password of n characters
// stored as byte s, and the reverse.
quint8 oudWachtwoordTeken(quint8 s, int n, int p);
quint8 oudWachtwoordByte(quint8 teken, int n, int p);

// The description a layout A list takes from its file name: the name without
// its folder, cut before its last ".".
QString OudeBeschrijving(const QString &bestand);

// Reads list bytes of an old layout into a fresh list. What the layout lacks
// gets the values of a new list of its kind (currency "€", no opening
// balances, default words and columns, no templates, no VAT-percentage or
// extra-list criterion, ascending order, grouped-list defaults); the
// numbering, the grid as last seen and the overview's two check boxes are
// taken from huidig. With vraagWachtwoord a password-protected file stops
// at its password. A damaged file (a count below 0, a category, sort item or
// index outside its range, a file ending before its save date) throws
// BestandFout.
GelezenLijst LeesOudeLijstBytes(QByteArray bytes, OudeIndeling indeling, const QString &bestand,
                                const LijstDocument &huidig, const Taaltabel &taal, bool vraagWachtwoord,
                                QChar decimaalTeken);

// The bytes of any list file: the current layout (versions 0 to 5) or an old
// one; GeenLijst for anything else. oudeIndeling, when given, tells which
// layout the bytes had.
GelezenLijst LeesLijstOfOudeBytes(QByteArray bytes, const QString &bestand, const LijstDocument &huidig,
                                  const Taaltabel &taal, bool vraagWachtwoord, QChar decimaalTeken,
                                  OudeIndeling *oudeIndeling = nullptr);

// The same from a reader at the file's first byte: a list of the current
// layout is read through the reader's buffer, an old one whole.
GelezenLijst LeesLijstOfOude(BinLezer &l, const QString &bestand, const LijstDocument &huidig, const Taaltabel &taal,
                             bool vraagWachtwoord, QChar decimaalTeken, OudeIndeling *oudeIndeling = nullptr);

// Whether the bytes start with the marker of the current layout.
bool IsHuidigeIndeling(const QByteArray &bytes);

} // namespace ab
