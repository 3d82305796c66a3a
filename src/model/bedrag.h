#pragma once
// Amounts: signed 64-bit counts of ten-thousandths (1.5 is 15000).
#include <QtGlobal>
#include <QString>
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

// Checked arithmetic: empty when the result does not fit.
std::optional<Bedrag> bedragPlus(Bedrag a, Bedrag b);
std::optional<Bedrag> bedragMin(Bedrag a, Bedrag b);

} // namespace ab
