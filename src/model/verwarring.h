#pragma once
// The scrambler of list-file texts. Byte i of a text (the first is byte 0) is
// stored as (stap(i) + the byte with its bits reversed) mod 256, where
// stap(i) = 73 * (i + 1) mod 256 repeats every 256 bytes.
//
// verwarBytes and ontwarBytes do many bytes at a time; the byte-by-byte
// forms (…Portabel) give the same bytes on any processor and are what the
// tests compare them with.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <array>
#include <cstring>

namespace ab {

namespace verwarring {

constexpr quint8 keerBitsOm(quint8 b)
{
    b = quint8(((b >> 1) & 0x55) | ((b & 0x55) << 1));
    b = quint8(((b >> 2) & 0x33) | ((b & 0x33) << 2));
    return quint8((b >> 4) | (b << 4));
}

constexpr quint8 stap(qsizetype i) { return quint8(73u * quint32((i & 255) + 1)); }

// The steps of byte 0 to 255, then again from 0 for sixteen more, so that
// eight or sixteen steps from any byte on lie side by side.
struct Stappen {
    std::array<quint8, 256 + 16> s{};
    constexpr Stappen()
    {
        for (size_t i = 0; i < s.size(); ++i)
            s[i] = stap(qsizetype(i));
    }
};
inline constexpr Stappen stappen{};

// Eight bytes at a time in one word: the bits of each byte reversed, and
// bytewise sums and differences (mod 256, no carry into the next byte); the
// same in either byte order.
constexpr quint64 keerBitsOm8(quint64 x)
{
    x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
    x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
    return ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((x & 0x0F0F0F0F0F0F0F0FULL) << 4);
}
constexpr quint64 telOp8(quint64 a, quint64 b)
{
    constexpr quint64 h = 0x8080808080808080ULL;
    return ((a & ~h) + (b & ~h)) ^ ((a ^ b) & h);
}
constexpr quint64 trekAf8(quint64 a, quint64 b)
{
    constexpr quint64 h = 0x8080808080808080ULL;
    return ((a | h) - (b & ~h)) ^ ((a ^ ~b) & h);
}

// The eight stored bytes at in + i, i bytes into a text, unscrambled (as one word).
Q_ALWAYS_INLINE quint64 ontwar8(const quint8 *in, qsizetype i)
{
    quint64 x, st;
    std::memcpy(&x, in + i, 8);
    std::memcpy(&st, stappen.s.data() + (i & 255), 8);
    return keerBitsOm8(trekAf8(x, st));
}
// The eight bytes at in + i, i bytes into a text, scrambled into uit + i.
Q_ALWAYS_INLINE void verwar8(const quint8 *in, quint8 *uit, qsizetype i)
{
    quint64 x, st;
    std::memcpy(&x, in + i, 8);
    std::memcpy(&st, stappen.s.data() + (i & 255), 8);
    x = telOp8(keerBitsOm8(x), st);
    std::memcpy(uit + i, &x, 8);
}

inline quint8 verwarByte(quint8 b, qsizetype i) { return quint8(stap(i) + keerBitsOm(b)); }
inline quint8 ontwarByte(quint8 s, qsizetype i) { return keerBitsOm(quint8(s - stap(i))); }

// The n bytes of a text at in, scrambled into uit (in and uit apart).
void verwarBytes(const quint8 *in, quint8 *uit, qsizetype n);
void verwarBytesPortabel(const quint8 *in, quint8 *uit, qsizetype n);
// The reverse.
void ontwarBytes(const quint8 *in, quint8 *uit, qsizetype n);
void ontwarBytesPortabel(const quint8 *in, quint8 *uit, qsizetype n);

} // namespace verwarring

// The scrambler on whole texts. It works on the Windows-1252 bytes of a text,
// so a character the code page cannot hold comes back as "?".
QByteArray codeerBytes(const QByteArray &plat);
QByteArray decodeerBytes(const QByteArray &gecodeerd);
QString codeerTekst(const QString &tekst);
QString decodeerTekst(const QString &tekst);

} // namespace ab
