#pragma once
// Windows-1252: the single-byte code page in which list files store texts.
// Every byte value maps to one character and back (the five unassigned bytes
// map to the control characters of the same number), so any byte sequence
// survives a round trip through text.
#include <QByteArray>
#include <QString>

namespace ab {

QString ansiNaarTekst(const QByteArray &bytes);
QString ansiNaarTekst(const char *data, qsizetype lengte);
// The same into uit, whose buffer is reused when it is large enough.
void ansiNaarTekst(const char *data, qsizetype lengte, QString &uit);
// A character that Windows-1252 cannot represent becomes "?".
QByteArray tekstNaarAnsi(const QString &tekst);
char ansiByte(QChar c); // "?" when not representable
// Whether a list file can store the character as it is.
bool ansiBaar(QChar c);

} // namespace ab
