#pragma once
// Fitting a text into a printed width: cut at the end (or at the start) and
// marked with "...", measured on the target in its current font.
#include "platform/printdoel.h"

#include <QString>

namespace ab {

// True when tekst is wider than breedte on doel; a text that cannot be
// measured counts as too wide.
bool TekstTeBreed(const QString &tekst, qint16 breedte, PrintDoel &doel);

// tekst when it fits; otherwise its first k characters and "..." for the
// largest k that fits (the candidates measured from the longest down);
// the empty text when not even "..." fits.
QString PasTekstIn(const QString &tekst, qint16 breedte, PrintDoel &doel);

// The same with "..." and the last k characters: the end of the text stays.
QString PasTekstInLinks(const QString &tekst, qint16 breedte, PrintDoel &doel);

} // namespace ab
