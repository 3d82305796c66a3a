#pragma once
// Access keys of menu captions. Captions are in menu notation: "&&" stands
// for a literal "&", and "&" before any other character marks that
// character as the caption's access key.
#include <QChar>
#include <QString>
#include <QStringList>

namespace ab {

// The access key of a caption, in lower case; a null QChar when it has none.
QChar toegangstoets(const QString &tekst);

// Gives the captions of one menu level each a different access key: a
// caption keeps its own key unless an earlier caption has it; the others get
// an "&" before the first letter that no other caption uses, at the start of
// a word where possible. A caption without a free letter stays without a key.
QStringList metToegangstoetsen(const QStringList &teksten);

} // namespace ab
