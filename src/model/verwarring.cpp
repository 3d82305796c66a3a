#include "model/verwarring.h"

#include "model/ansi.h"

#include "platform/simd.h"

namespace ab {

namespace verwarring {

namespace {

// Sixteen bytes from byte i of a text on, scrambled.
Q_ALWAYS_INLINE void verwar16(const quint8 *in, quint8 *uit, qsizetype i)
{
    BitsOmPlus16(in + i, uit + i, stappen.s.data() + (i & 255));
}

} // namespace

// Many bytes at a time: the last block of a text is done once more over
// the bytes before it (hence in and uit apart). Sixteen at a time where the
// processor has SSE2, eight otherwise: measured (lijstbestand_bench,
// BM_CodeerDraden on one thread, processor time for a million realistic
// entries, two rounds by turns) 52-54 ms with sixteen against 73-100 ms with
// eight for the list opened from its file, 94-114 ms against 117-156 ms for
// the list built in memory.
void verwarBytes(const quint8 *in, quint8 *uit, qsizetype n)
{
    if (simd16 && n >= 16) {
        qsizetype i = 0;
        for (; i + 16 <= n; i += 16)
            verwar16(in, uit, i);
        if (i < n)
            verwar16(in, uit, n - 16);
        return;
    }
    if (n >= 8) {
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8)
            verwar8(in, uit, i);
        if (i < n)
            verwar8(in, uit, n - 8);
        return;
    }
    verwarBytesPortabel(in, uit, n);
}

void verwarBytesPortabel(const quint8 *in, quint8 *uit, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        uit[i] = verwarByte(in[i], i);
}

void ontwarBytes(const quint8 *in, quint8 *uit, qsizetype n)
{
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        const quint64 x = ontwar8(in, i);
        std::memcpy(uit + i, &x, 8);
    }
    for (; i < n; ++i)
        uit[i] = ontwarByte(in[i], i);
}

void ontwarBytesPortabel(const quint8 *in, quint8 *uit, qsizetype n)
{
    for (qsizetype i = 0; i < n; ++i)
        uit[i] = ontwarByte(in[i], i);
}

} // namespace verwarring

QByteArray codeerBytes(const QByteArray &plat)
{
    QByteArray uit(plat.size(), Qt::Uninitialized);
    verwarring::verwarBytes(reinterpret_cast<const quint8 *>(plat.constData()), reinterpret_cast<quint8 *>(uit.data()),
                            plat.size());
    return uit;
}

QByteArray decodeerBytes(const QByteArray &gecodeerd)
{
    QByteArray uit(gecodeerd.size(), Qt::Uninitialized);
    verwarring::ontwarBytes(reinterpret_cast<const quint8 *>(gecodeerd.constData()),
                            reinterpret_cast<quint8 *>(uit.data()), gecodeerd.size());
    return uit;
}

QString codeerTekst(const QString &tekst)
{
    return ansiNaarTekst(codeerBytes(tekstNaarAnsi(tekst)));
}

QString decodeerTekst(const QString &tekst)
{
    return ansiNaarTekst(decodeerBytes(tekstNaarAnsi(tekst)));
}

} // namespace ab
