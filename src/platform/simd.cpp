/*
 * Reverses the bits of bytes while adding a step, and scans for the first of up to four byte
 * values. Where SSE2 is present both work on sixteen bytes at a time; otherwise they hand over to
 * the plain loops, which give the same results. The scan also ends in its plain form, for a tail
 * shorter than sixteen bytes.
 */
#include "platform/simd.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace ab {

namespace {

quint8 bitsOm(quint8 b)
{
    // Swaps the halves, then pairs, then single bits: 0x01 becomes 0x10, 0x40 and finally 0x80.
    b = quint8((b & 0xF0) >> 4 | (b & 0x0F) << 4);
    b = quint8((b & 0xCC) >> 2 | (b & 0x33) << 2);
    return quint8((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

} // namespace

void BitsOmPlus16(const quint8 *in, quint8 *uit, const quint8 *stap)
{
#if defined(__SSE2__)
    const __m128i m1 = _mm_set1_epi8(0x55), m2 = _mm_set1_epi8(0x33), m4 = _mm_set1_epi8(0x0F);
    __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in));
    // SSE2 has no shift per byte, so 16-bit lanes are shifted and the masks drop the bits that
    // would cross into the neighbouring byte.
    x = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(x, 1), m1), _mm_slli_epi16(_mm_and_si128(x, m1), 1));
    x = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(x, 2), m2), _mm_slli_epi16(_mm_and_si128(x, m2), 2));
    x = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(x, 4), m4), _mm_slli_epi16(_mm_and_si128(x, m4), 4));
    x = _mm_add_epi8(x, _mm_loadu_si128(reinterpret_cast<const __m128i *>(stap)));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(uit), x);
#else
    BitsOmPlusPortabel(in, uit, stap, 16);
#endif
}

void BitsOmPlusPortabel(const quint8 *in, quint8 *uit, const quint8 *stap, qsizetype n)
{
    for (qsizetype k = 0; k < n; ++k)
        uit[k] = quint8(bitsOm(in[k]) + stap[k]);
}

qint64 ZoekEenVan(const unsigned char *d, qint64 p, qint64 n, unsigned char a, unsigned char b, unsigned char c,
                  int e)
{
#if defined(__SSE2__)
    const __m128i va = _mm_set1_epi8(char(a)), vb = _mm_set1_epi8(char(b)), vc = _mm_set1_epi8(char(c));
    // Without a fourth value a is compared twice, which adds no hits.
    const __m128i ve = _mm_set1_epi8(char(e < 0 ? a : e));
    while (p + 16 <= n) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(d + p));
        const __m128i m = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(x, va), _mm_cmpeq_epi8(x, vb)),
                                       _mm_or_si128(_mm_cmpeq_epi8(x, vc), _mm_cmpeq_epi8(x, ve)));
        const int treffers = _mm_movemask_epi8(m);
        // Bit k of the mask stands for byte k, so the lowest set bit is the first hit: bytes 3 and
        // 9 give 0x208, and the count of trailing zeros is 3.
        if (treffers != 0)
            return p + __builtin_ctz(unsigned(treffers));
        p += 16;
    }
#endif
    return ZoekEenVanPortabel(d, p, n, a, b, c, e);
}

qint64 ZoekEenVanPortabel(const unsigned char *d, qint64 p, qint64 n, unsigned char a, unsigned char b,
                          unsigned char c, int e)
{
    // Compared as int, so that a negative e matches no byte.
    while (p < n && d[p] != a && d[p] != b && d[p] != c && int(d[p]) != e)
        ++p;
    return p;
}

} // namespace ab
