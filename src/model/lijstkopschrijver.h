#pragma once
// How the writer of list files writes the parts outside the entries (the
// header, the names, the column model, the recurring payments, the value
// lists and the settings at the end) and checks their limits first. Each
// throws BestandFout for a text longer than the file can hold.
#include "model/binair.h"
#include "model/lijst.h"
#include "model/taal.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace ab::lijstschrijven {

// Throws BestandFout when tekst is longer than the file can hold; wat names it.
void controleerTekst(const QString &tekst, const char *wat);
// The scrambled Windows-1252 bytes of a text, one a character, at uit.
void verwarTekst(const QString &tekst, quint8 *uit);
// A text of the file: its Windows-1252 bytes scrambled, as a counted string.
void schrijfCode(BinSchrijver &s, const QString &tekst, const char *wat);
// A value list: its count, then its texts.
void schrijfWaardeLijst(BinSchrijver &s, const QStringList &waarden, const char *wat);
// Every limit of the format that does not depend on the entries.
void controleerGrenzen(const LijstDocument &doc, const QByteArray &valuta);

void schrijfKop(BinSchrijver &s, const LijstDocument &doc, const QByteArray &valuta);
void schrijfNamen(BinSchrijver &s, const LijstDocument &doc, const Taaltabel &taal);
void schrijfKolommen(BinSchrijver &s, const LijstDocument &doc, const Taaltabel &taal);
void schrijfRegelmatig(BinSchrijver &s, const RegelmatigeBetaling &r);
void schrijfOverzichtEnFilter(BinSchrijver &s, const LijstDocument &doc, Datum opslagDatum);
void schrijfGegroepeerd(BinSchrijver &s, const LijstDocument &doc);

} // namespace ab::lijstschrijven
