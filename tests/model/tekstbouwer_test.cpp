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

// Many texts let go of at once: texts of two builders' blocks, in runs and
// one by one, a text kept as a string, an empty one and one with a small block
// of its own. Each is left empty; the copies held elsewhere keep their bytes,
// and a block goes when its last text goes (the sanitizers see one freed
// early, twice or never).
TEST(TekstBouwer, ManyTextsLetGoOfAtOnce)
{
    std::vector<Tekst> teksten, bewaard;
    std::vector<QByteArray> verwacht;
    {
        TekstBouwer a, b;
        for (int i = 0; i < 300; ++i) {
            TekstBouwer &bouwer = (i < 200 ? (i / 7) % 2 : i % 2) ? a : b;
            const qsizetype n = 1 + i % 40;
            const QByteArray t = tekstVan(i, n);
            std::memcpy(bouwer.plek(n, 1 << 16), t.constData(), size_t(n));
            teksten.push_back(bouwer.maak(n));
            if (i % 3 == 0) {
                bewaard.push_back(teksten.back());
                verwacht.push_back(t);
            }
        }
    }
    teksten.push_back(Tekst(QStringLiteral("\u4e2d")));
    teksten.push_back(Tekst());
    teksten.push_back(Tekst(QStringLiteral("own")));
    bewaard.push_back(teksten.back());
    verwacht.push_back("own");
    Tekst::laatAllesLos(teksten.data(), qsizetype(teksten.size()));
    for (size_t i = 0; i < teksten.size(); ++i)
        ASSERT_TRUE(teksten[i].isEmpty()) << i;
    for (size_t i = 0; i < bewaard.size(); ++i)
        ASSERT_EQ(bewaard[i].ansi(), QByteArrayView(verwacht[i])) << i;
}
