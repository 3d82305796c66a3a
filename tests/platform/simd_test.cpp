/*
 * Runs a fast routine and its plain counterpart on the same pseudo-random input and requires equal
 * results, first for a sixteen-byte transform with an added step, then for a byte search. A fixed
 * one-bit case also pins the plain transform itself.
 */
#include "platform/simd.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace ab;

// The sixteen-byte forms give what the plain forms give, on random bytes.
TEST(Simd, FastFormsMatchThePlainOnes)
{
    std::mt19937 r(7);
    std::vector<quint8> in(4096), stap(4096), snel(16), plat(16);
    for (auto &b : in)
        b = quint8(r());
    for (auto &b : stap)
        b = quint8(r());
    for (size_t i = 0; i + 16 <= in.size(); i += 16) {
        // Where simd16 is false the fast form is not called, and both sides come from the plain
        // one.
        if (simd16)
            BitsOmPlus16(in.data() + i, snel.data(), stap.data() + i);
        else
            BitsOmPlusPortabel(in.data() + i, snel.data(), stap.data() + i, 16);
        BitsOmPlusPortabel(in.data() + i, plat.data(), stap.data() + i, 16);
        ASSERT_EQ(snel, plat) << i;
    }
    const quint8 bit = 0x01;
    BitsOmPlusPortabel(&bit, plat.data(), std::vector<quint8>(1).data(), 1);
    // With a zero step only the bit reversal remains: the lowest bit becomes the highest.
    EXPECT_EQ(plat[0], 0x80);

    // The search: every place, with and without the fourth byte.
    for (int n = 0; n < 200; ++n) {
        // Lengths run from 40 to 239.
        std::vector<unsigned char> d(size_t(n + 40), 'x');
        for (auto &b : d)
            b = (r() % 9 == 0) ? "\r\n,;"[r() % 4] : 'x';
        for (qint64 p = 0; p < qint64(d.size()); p += 3) {
            EXPECT_EQ(ZoekEenVan(d.data(), p, qint64(d.size()), '\r', '\n', '\n'),
                      ZoekEenVanPortabel(d.data(), p, qint64(d.size()), '\r', '\n', '\n'));
            EXPECT_EQ(ZoekEenVan(d.data(), p, qint64(d.size()), '\r', '\n', ',', ';'),
                      ZoekEenVanPortabel(d.data(), p, qint64(d.size()), '\r', '\n', ',', ';'));
        }
    }
}
