#pragma once
// Byte work sixteen bytes at a time where the processor offers SSE2, with a
// plain form of each that the tests compare against. Kept only where a
// benchmark row shows the gain (named beside each).
#include <QtGlobal>

namespace ab {

// True when BitsOmPlus16 is available (SSE2).
#if defined(__SSE2__)
inline constexpr bool simd16 = true;
#else
inline constexpr bool simd16 = false;
#endif

// uit[k] = in[k] with its eight bits in reverse order, plus stap[k] (mod
// 256), for k = 0..15. Only where simd16 holds; BitsOmPlusPortabel otherwise.
// The list file's scrambler: lijstbestand_bench, BM_CodeerDraden on one
// thread, a million realistic entries: 52-54 ms against 73-100 ms with eight
// bytes at a time.
void BitsOmPlus16(const quint8 *in, quint8 *uit, const quint8 *stap);
void BitsOmPlusPortabel(const quint8 *in, quint8 *uit, const quint8 *stap, qsizetype n);

// The first byte of d from p up to n that is a, b, c or (when e >= 0) e; n
// when none is. The CSV reader's line and field scan.
qint64 ZoekEenVan(const unsigned char *d, qint64 p, qint64 n, unsigned char a, unsigned char b, unsigned char c,
                  int e = -1);
qint64 ZoekEenVanPortabel(const unsigned char *d, qint64 p, qint64 n, unsigned char a, unsigned char b,
                          unsigned char c, int e = -1);

} // namespace ab
