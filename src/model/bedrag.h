#pragma once
// Amounts: signed 64-bit counts of ten-thousandths (1.5 is 15000).
#include <QtGlobal>
#include <QString>
#include <limits>
#include <optional>

namespace ab {

using Bedrag = qint64;

inline constexpr Bedrag bedragEenheid = 10000;

// Converts a floating-point value to an amount, rounding to the nearest
// ten-thousandth with exact halves to even. Empty when the value is not a
// number or does not fit the amount range.
std::optional<Bedrag> bedragUitDouble(double waarde);

// Reads a plain decimal text: an optional "-", digits, at most one "." and
// digits. Rounds exactly on the decimal value to four decimals, halves to even.
// Empty when the text is not of that form or the value does not fit the range.
// The empty text, "-", "." and "-." read as 0.
std::optional<Bedrag> bedragUitDecimaal(const QString &tekst);

// The reading of bedragUitDecimaal over characters given one at a time:
// teken(i) for i in 0..n - 1 gives the character's code, or decimaalOverslaan
// for a character that is left out. Every reader of decimal amounts goes
// through this one set of rules.
inline constexpr int decimaalOverslaan = -1;
template <typename Teken>
std::optional<Bedrag> leesDecimaal(qsizetype n, Teken teken)
{
    bool negatief = false, begonnen = false, punt = false;
    // Magnitude kept as unsigned in ten-thousandths; one more than INT64_MAX
    // is allowed for a negative value (the "-" can only come first, so the
    // limit is known before any digit).
    constexpr quint64 max = quint64(std::numeric_limits<qint64>::max());
    quint64 heel = 0; // integer part
    bool teGroot = false;
    quint64 fractie = 0;      // first four decimals
    int decimalen = 0;
    int rondCijfer = -1;      // fifth decimal
    bool restNietNul = false; // any non-zero digit after the fifth
    for (qsizetype i = 0; i < n; ++i) {
        const int c = teken(i);
        if (c == decimaalOverslaan)
            continue;
        if (c >= '0' && c <= '9') {
            const int d = c - '0';
            if (!punt) {
                if (!teGroot) {
                    heel = heel * 10 + quint64(d);
                    if (heel > (negatief ? max + 1 : max) / quint64(bedragEenheid))
                        teGroot = true;
                }
            } else if (decimalen < 4) {
                fractie = fractie * 10 + quint64(d);
                ++decimalen;
            } else if (rondCijfer < 0) {
                rondCijfer = d;
            } else if (d != 0) {
                restNietNul = true;
            }
        } else if (c == '.') {
            if (punt)
                return std::nullopt;
            punt = true;
        } else if (c == '-') {
            if (begonnen)
                return std::nullopt;
            negatief = true;
        } else {
            return std::nullopt;
        }
        begonnen = true;
    }
    if (teGroot)
        return std::nullopt;
    for (; decimalen < 4; ++decimalen)
        fractie *= 10;
    quint64 waarde = heel * quint64(bedragEenheid) + fractie;
    if (rondCijfer > 5 || (rondCijfer == 5 && (restNietNul || (waarde & 1))))
        ++waarde;
    if (waarde > (negatief ? max + 1 : max))
        return std::nullopt;
    if (negatief)
        return waarde == max + 1 ? std::numeric_limits<qint64>::min() : -static_cast<qint64>(waarde);
    return static_cast<qint64>(waarde);
}

// a / b to the nearest integer, an exact half to the even neighbour (b != 0).
// For any signed integer type, __int128 included.
template <typename T>
T deelHalfEven(T a, T b)
{
    if (b < 0) {
        a = -a;
        b = -b;
    }
    T q = a / b;
    T r = a % b;
    if (r < 0) { // floor division
        r += b;
        --q;
    }
    const T dubbel = 2 * r;
    if (dubbel > b || (dubbel == b && (q % 2 != 0)))
        ++q;
    return q;
}

// A wide sum brought into the amount range: beyond it, the nearest end.
inline Bedrag begrensd(__int128 som) noexcept
{
    if (som > std::numeric_limits<Bedrag>::max())
        return std::numeric_limits<Bedrag>::max();
    if (som < std::numeric_limits<Bedrag>::min())
        return std::numeric_limits<Bedrag>::min();
    return Bedrag(som);
}

// Checked arithmetic: empty when the result does not fit.
std::optional<Bedrag> bedragPlus(Bedrag a, Bedrag b);
std::optional<Bedrag> bedragMin(Bedrag a, Bedrag b);

} // namespace ab
