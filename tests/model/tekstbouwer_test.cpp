#include "model/tekst.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <vector>

using namespace ab;

namespace {

QByteArray tekstVan(int i, qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (qsizetype j = 0; j < n; ++j)
        b[j] = char('a' + (i + j) % 26);
    return b;
}

} // namespace

// A builder told that megabytes of texts may follow fills a large block; when
// it ends, the room after its last text goes back to the system. Every text it
// made keeps its bytes, wherever in its page the last one ends: just before a
// page boundary, on it, or just after it.
TEST(TekstBouwer, TextsStayWholeWhenTheUnusedRoomIsGivenBack)
{
    constexpr qsizetype pagina = 4096;
    for (const qsizetype voorGrens : {qsizetype(-1), qsizetype(0), qsizetype(1)}) {
        SCOPED_TRACE(voorGrens);
        std::vector<Tekst> teksten;
        std::vector<QByteArray> verwacht;
        {
            TekstBouwer bouwer;
            const qsizetype nog = qsizetype(6) << 20;
            for (int i = 0; i < 3000; ++i) {
                const qsizetype n = 1 + i % 200;
                const QByteArray b = tekstVan(i, n);
                std::memcpy(bouwer.plek(n, nog), b.constData(), size_t(n));
                teksten.push_back(bouwer.maak(n));
                verwacht.push_back(b);
            }
            // The last text ends next to a page boundary.
            char *p = bouwer.plek(1, nog);
            qsizetype n = pagina - qsizetype(quintptr(p) % pagina) + voorGrens;
            if (n < 1)
                n += pagina;
            const QByteArray b = tekstVan(7, n);
            std::memcpy(bouwer.plek(n, nog), b.constData(), size_t(n));
            teksten.push_back(bouwer.maak(n));
            verwacht.push_back(b);
        }
        for (size_t i = 0; i < teksten.size(); ++i)
            ASSERT_EQ(teksten[i].ansi(), QByteArrayView(verwacht[i])) << i;
    }
}
