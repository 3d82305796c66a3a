/*
 * Turns a list password into an argon2id verifier text and checks typed passwords against it. A
 * text from a file is first tagged by wachtwoordUitBestand; WachtwoordKlopt chooses its comparison
 * by that tag, and BeschermWachtwoord replaces a readable password with a verifier. Hashing and
 * verifying both wait for sodiumKlaar.
 */
#include "model/wachtwoord.h"

#include "model/binair.h"

#include <QRegularExpression>
#include <sodium.h>

namespace ab {

namespace {

// The most a check of a stored verifier may cost; a verifier asking more
// (only a damaged or hostile file holds one) is not accepted.
constexpr quint64 maxGeheugenKiB = crypto_pwhash_argon2id_MEMLIMIT_MODERATE / 1024;
constexpr quint64 maxRondes = 10;

bool sodiumKlaar()
{
    // sodium_init gives 1 when the library was started before, so only a negative result is a
    // failure and each caller may ask again.
    return sodium_init() >= 0;
}

} // namespace

QString wachtwoordControlePrefix()
{
    return QStringLiteral(crypto_pwhash_argon2id_STRPREFIX);
}

QString MaakWachtwoordControle(const QString &wachtwoord)
{
    if (!sodiumKlaar())
        throw BestandFout(QStringLiteral("The password cannot be protected: the cryptography library did not start."));
    const QByteArray pw = wachtwoord.toUtf8();
    char uit[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(uit, pw.constData(), quint64(pw.size()),
                                   crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw BestandFout(QStringLiteral("The password cannot be protected: not enough memory."));
    return QString::fromLatin1(uit);
}

bool IsWachtwoordControle(const QString &tekst)
{
    const QRegularExpression vorm(QStringLiteral(
        "^\\$argon2id\\$v=19\\$m=([0-9]{1,10}),t=([0-9]{1,10}),p=1\\$[A-Za-z0-9+/]{11,64}\\$[A-Za-z0-9+/]{11,128}$"));
    // STRBYTES counts the closing zero: with its 128 bytes, 127 characters is the longest text
    // accepted.
    if (tekst.size() >= int(crypto_pwhash_argon2id_STRBYTES))
        return false;
    const QRegularExpressionMatch m = vorm.match(tekst);
    if (!m.hasMatch())
        return false;
    // At most ten digits were matched, so neither number can overflow 64 bits.
    const quint64 geheugen = m.captured(1).toULongLong();
    const quint64 rondes = m.captured(2).toULongLong();
    return geheugen >= 8 && geheugen <= maxGeheugenKiB && rondes >= 1 && rondes <= maxRondes;
}

Wachtwoord wachtwoordUitBestand(const QString &tekst)
{
    if (tekst.isEmpty())
        return {};
    // The prefix alone decides: a damaged verifier keeps the tag Controle and is refused by
    // WachtwoordKlopt, not compared as a plain password.
    if (tekst.startsWith(wachtwoordControlePrefix()))
        return {Wachtwoord::Soort::Controle, tekst};
    return {Wachtwoord::Soort::OudPlat, tekst};
}

bool WachtwoordKlopt(const QString &getypt, const Wachtwoord &opgeslagen)
{
    switch (opgeslagen.soort) {
    case Wachtwoord::Soort::Geen:
        return getypt.isEmpty();
    case Wachtwoord::Soort::Getypt:
    case Wachtwoord::Soort::OudPlat:
        return getypt == opgeslagen.tekst;
    case Wachtwoord::Soort::Controle: {
        // Tested before hashing, so that the costs written in the text are bounded before they are
        // spent; the match also proves it ASCII, so toLatin1 loses nothing.
        if (!IsWachtwoordControle(opgeslagen.tekst) || !sodiumKlaar())
            return false;
        const QByteArray controle = opgeslagen.tekst.toLatin1();
        const QByteArray pw = getypt.toUtf8();
        return crypto_pwhash_argon2id_str_verify(controle.constData(), pw.constData(), quint64(pw.size())) == 0;
    }
    }
    return false;
}

void BeschermWachtwoord(Wachtwoord &wachtwoord)
{
    // The verifier is made before the assignment: if making it throws, wachtwoord keeps its old
    // value.
    if (wachtwoord.soort == Wachtwoord::Soort::Getypt || wachtwoord.soort == Wachtwoord::Soort::OudPlat)
        wachtwoord = {Wachtwoord::Soort::Controle, MaakWachtwoordControle(wachtwoord.tekst)};
}

} // namespace ab
