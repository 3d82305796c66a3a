#pragma once
// The shown rows of the list written as a CSV file: every row (the heading
// row first) and every column (the numbering column too, when shown) with
// each cell's text as displayed. Fields are separated by ",", every line ends with CR LF, every
// character is one Windows-1252 byte (one it cannot hold becomes "?"), no
// byte-order mark.
#include "columns/lijstrijen.h"
#include "platform/schijf.h"

#include <QByteArray>
#include <QString>
#include <string>

namespace ab {

// One cell as a field: empty for an empty text; otherwise every quote doubled,
// and the whole enclosed in quotes when the text holds a character above 127
// in Windows-1252, a comma, a quote or a character below 16 (tab, LF, CR).
QByteArray CSVVeld(const QString &tekst);
// The same, appended to uit.
void VoegCSVVeldToe(std::string &uit, QStringView tekst);

// Writes the rows to pad. The file is replaced only once it has been written
// completely: a failure leaves an older file of that name as it was and raises
// BestandFout with the system's description. The file comes from opener
// (empty: the file at pad itself).
void SchrijfCSV(const QString &pad, const LijstRijen &rijen, const BestandOpener &opener = {});

} // namespace ab
