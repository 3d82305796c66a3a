#pragma once
// The list password: a salted one-way verifier (argon2id) is all a list file
// ever holds of it.
#include "model/lijst.h"

#include <QString>

namespace ab {

// The fixed beginning of every verifier text.
QString wachtwoordControlePrefix();

// A new verifier for the password, with a fresh random salt: printable ASCII,
// beginning with the prefix. Throws BestandFout when it cannot be made.
QString MaakWachtwoordControle(const QString &wachtwoord);

// Whether tekst is a verifier this program can check: the prefix, the text
// form of the scheme, and cost parameters within what a check may spend.
bool IsWachtwoordControle(const QString &tekst);

// The password field of a list file as a tagged value: empty, a verifier
// (beginning with the prefix), or the plain password of an older file.
Wachtwoord wachtwoordUitBestand(const QString &tekst);

// Whether the typed text is the password: a verifier is verified, a plain or
// just typed password must be equal character for character. A list without
// password takes only the empty text.
bool WachtwoordKlopt(const QString &getypt, const Wachtwoord &opgeslagen);

// The password as it may be saved: a typed or older plain password becomes a
// verifier (decided by the tag, whatever the text begins with); a verifier and
// no password stay as they are.
void BeschermWachtwoord(Wachtwoord &wachtwoord);

} // namespace ab
