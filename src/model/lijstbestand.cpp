#include "model/lijstbestand.h"

#include "model/btw.h"
#include "model/standaardkolommen.h"
#include "model/ansi.h"
#include "model/binair.h"
#include "model/nieuwelijst.h"
#include "model/wachtwoord.h"
#include "platform/geheugen.h"
#include "model/regelmatigopslag.h"

#include <QHash>
#include <QSet>
#include <QtEndian>
#include <algorithm>
#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <system_error>
#include <vector>

#if defined(Q_OS_UNIX)
#include <pthread.h>
#endif

namespace ab {

namespace {

constexpr char lijstMarker[13] = {0, 0, 'K', 'o', 'b', 'a', 'l', 'u', 'x', 'B', 'o', 'e', 'k'};
constexpr char lijstSlot[] = "\r\nAccount Book list file";

constexpr quint8 groepMarker = 100;
constexpr quint8 groepPrintMarker = 200;
constexpr quint8 vinkUit = 252;
constexpr int sorteerVolgordeInvoer = 16;
constexpr qint32 maxBreedte = 1000000; // twips; far beyond any screen
constexpr int maxRegelmatig = 32767;

bool isExtraLijst(int code) { return code >= kExtraLijst1 && code <= kExtraLijst3; }

// The text scrambler as small tables, read off the scrambler itself: a file
// byte is (stap(position) + omgekeerd(byte)) mod 256, where stap repeats every
// 256 positions and omgekeerd reverses the bits of the byte.
struct Tekentabellen {
    std::array<quint8, 256 + 8> stap;   // [position mod 256] (first position 0), then again 0..7
    std::array<quint8, 256> omgekeerd;  // byte with its bits reversed
    std::array<char16_t, 256> teken;    // Windows-1252 byte -> character
};

const Tekentabellen &tekentabellen()
{
    static const Tekentabellen t = [] {
        Tekentabellen t{};
        const QByteArray stap = codeerBytes(QByteArray(256, '\0'));
        QByteArray alle(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            alle[b] = char(b);
        const QString tekens = ansiNaarTekst(alle);
        for (int i = 0; i < 256; ++i) {
            t.stap[size_t(i)] = quint8(stap[i]);
            // At position 256 the step is 0: the scrambled byte is the reversed one.
            t.omgekeerd[size_t(i)] = quint8(codeerBytes(QByteArray(256, char(i)))[255]);
            t.teken[size_t(i)] = tekens[i].unicode();
        }
        for (size_t i = 0; i < 8; ++i)
            t.stap[256 + i] = t.stap[i];
        return t;
    }();
    return t;
}

// Eight bytes at a time: the bits of each byte reversed, and bytewise sums
// and differences (mod 256, no carry into the next byte); the same in either
// byte order.
constexpr quint64 keerBitsOm(quint64 x)
{
    x = ((x >> 1) & 0x5555555555555555ULL) | ((x & 0x5555555555555555ULL) << 1);
    x = ((x >> 2) & 0x3333333333333333ULL) | ((x & 0x3333333333333333ULL) << 2);
    return ((x >> 4) & 0x0F0F0F0F0F0F0F0FULL) | ((x & 0x0F0F0F0F0F0F0F0FULL) << 4);
}
constexpr quint64 telOp(quint64 a, quint64 b)
{
    constexpr quint64 h = 0x8080808080808080ULL;
    return ((a & ~h) + (b & ~h)) ^ ((a ^ b) & h);
}
constexpr quint64 trekAf(quint64 a, quint64 b)
{
    constexpr quint64 h = 0x8080808080808080ULL;
    return ((a | h) - (b & ~h)) ^ ((a ^ ~b) & h);
}
static_assert(keerBitsOm(0x0102030405060780ULL) == 0x8040C020A060E001ULL);
static_assert(telOp(0xFF01, 0x0102) == 0x0003);
static_assert(trekAf(0x0003, 0x0102) == 0xFF01);

bool bitsOmgekeerd(const Tekentabellen &t)
{
    for (int b = 0; b < 256; ++b)
        if (t.omgekeerd[size_t(b)] != quint8(keerBitsOm(quint64(b))))
            return false;
    return true;
}

// What the writer scrambles texts with: the tables, the step of the scrambler
// for sixteen positions on from any position mod 256, and whether it reverses
// the bits of each byte (see bitsOmgekeerd), so that it can scramble many
// bytes at a time.
struct Verwarring {
    const Tekentabellen &tabel;
    std::array<quint8, 256 + 16> stap;
    bool snel;
};

const Verwarring &verwarring()
{
    static const Verwarring v = [] {
        const Tekentabellen &t = tekentabellen();
        Verwarring v{t, {}, bitsOmgekeerd(t)};
        for (size_t i = 0; i < v.stap.size(); ++i)
            v.stap[i] = t.stap[i & 255];
        return v;
    }();
    return v;
}

#if defined(__SSE2__)
// keerBitsOm for sixteen bytes.
Q_ALWAYS_INLINE __m128i keerBitsOm16(__m128i x)
{
    const __m128i m1 = _mm_set1_epi8(0x55), m2 = _mm_set1_epi8(0x33), m4 = _mm_set1_epi8(0x0F);
    x = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(x, 1), m1), _mm_slli_epi16(_mm_and_si128(x, m1), 1));
    x = _mm_or_si128(_mm_and_si128(_mm_srli_epi16(x, 2), m2), _mm_slli_epi16(_mm_and_si128(x, m2), 2));
    return _mm_or_si128(_mm_and_si128(_mm_srli_epi16(x, 4), m4), _mm_slli_epi16(_mm_and_si128(x, m4), 4));
}
#endif

#if defined(__SSE2__)
// Sixteen bytes from position i on.
Q_ALWAYS_INLINE void verwar16(const Verwarring &v, const quint8 *in, quint8 *uit, qsizetype i)
{
    __m128i x = keerBitsOm16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i)));
    x = _mm_add_epi8(x, _mm_loadu_si128(reinterpret_cast<const __m128i *>(v.stap.data() + (i & 255))));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(uit + i), x);
}
#endif

// Eight bytes from position i on.
Q_ALWAYS_INLINE void verwar8(const Verwarring &v, const quint8 *in, quint8 *uit, qsizetype i)
{
    quint64 x, st;
    std::memcpy(&x, in + i, 8);
    std::memcpy(&st, v.stap.data() + (i & 255), 8);
    x = telOp(keerBitsOm(x), st);
    std::memcpy(uit + i, &x, 8);
}

// The scrambled form of n Windows-1252 bytes (a text's first byte at position
// 0), in and uit apart. Many bytes at a time where the scrambler allows it:
// the last block of a text done once more over the bytes before it.
Q_ALWAYS_INLINE void verwar(const Verwarring &v, const quint8 *in, quint8 *uit, qsizetype n)
{
#if defined(__SSE2__)
    if (v.snel && n >= 16) {
        qsizetype i = 0;
        for (; i + 16 <= n; i += 16)
            verwar16(v, in, uit, i);
        if (i < n)
            verwar16(v, in, uit, n - 16);
        return;
    }
#endif
    if (v.snel && n >= 8) {
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8)
            verwar8(v, in, uit, i);
        if (i < n)
            verwar8(v, in, uit, n - 8);
        return;
    }
    for (qsizetype i = 0; i < n; ++i)
        uit[i] = quint8(v.stap[size_t(i & 255)] + v.tabel.omgekeerd[in[i]]);
}

void controleerTekst(const QString &tekst, const char *wat)
{
    if (tekst.size() > maxTekstLengte)
        throw BestandFout(QStringLiteral("The list cannot be saved: %1 has %2 characters, at most %3 can be saved.")
                              .arg(QLatin1String(wat))
                              .arg(tekst.size())
                              .arg(maxTekstLengte));
}

// The scrambled Windows-1252 bytes of a text, one a character, at uit.
void verwarTekst(const QString &tekst, quint8 *uit)
{
    const Tekentabellen &tabel = tekentabellen();
    const auto *in = reinterpret_cast<const char16_t *>(tekst.constData());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = in[i];
        const quint8 b = c < 0x80 ? quint8(c) : quint8(ansiByte(QChar(c)));
        uit[i] = quint8(tabel.stap[size_t(i & 255)] + tabel.omgekeerd[b]);
    }
}

// A text of the file: its Windows-1252 bytes scrambled, as a counted string.
void schrijfCode(BinSchrijver &s, const QString &tekst, const char *wat)
{
    controleerTekst(tekst, wat);
    const qsizetype n = tekst.size();
    s.schrijfInteger(qint16(n));
    if (n > 0)
        verwarTekst(tekst, reinterpret_cast<quint8 *>(s.plek(n)));
}

inline void controleerTekst(const Tekst &tekst, const char *wat)
{
    if (Q_UNLIKELY(tekst.size() > maxTekstLengte))
        controleerTekst(tekst.tekst(), wat);
}

// A text of the entries (its length checked before) as a counted scrambled
// string at p, 2 + size() bytes; returns where the next bytes go.
Q_ALWAYS_INLINE char *zetCode(char *p, const Verwarring &v, const Tekst &tekst)
{
    const qsizetype n = tekst.size();
    qToLittleEndian<qint16>(qint16(n), p);
    if (Q_LIKELY(tekst.isAnsi() || n == 0))
        verwar(v, reinterpret_cast<const quint8 *>(tekst.ansi().data()), reinterpret_cast<quint8 *>(p + 2), n);
    else
        verwarTekst(tekst.eigen(), reinterpret_cast<quint8 *>(p + 2));
    return p + 2 + n;
}

// The same for the bytes of a text, its first and its last (which may lie
// in the next cache line).
inline void haalVoor(const Tekst &t)
{
    const QByteArrayView a = t.ansi();
    HaalGeheugenVoor(t.constData());
    if (a.size() > 1)
        HaalGeheugenVoor(a.data() + a.size() - 1);
}

// Calls f(i, entry i, later) for the first n entries in order, a stretch at a
// time (those side by side in memory); later is the entry vooruit places on
// when it lies in the same stretch (to be fetched ahead), else null.
template <typename F>
inline void elkeRekening(const RekeningRij &rekeningen, qint32 van, qint32 tot, qsizetype vooruit, F &&f)
{
    while (van < tot) {
        qsizetype m = tot - van;
        const Rekening *rek = rekeningen.stuk(van, m);
        for (qint32 j = 0; j < qint32(m); ++j)
            f(van + j, rek[j], j + vooruit < m ? rek + j + vooruit : nullptr);
        van += qint32(m);
    }
}
template <typename F>
inline void elkeRekening(const RekeningRij &rekeningen, qint32 n, qsizetype vooruit, F &&f)
{
    elkeRekening(rekeningen, 0, n, vooruit, std::forward<F>(f));
}

// How far ahead the walks over the entries fetch the bytes of their texts,
// which lie elsewhere in memory.
constexpr qsizetype vooruit = 32;

// A quick spread of n bytes over 64 bits, for the table of distinct values.
quint64 waardeSpreiding(const char *b, qsizetype n)
{
    constexpr quint64 k = 0x9E3779B97F4A7C15ULL;
    quint64 h = quint64(n) * k;
    if (n >= 8) {
        quint64 w;
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8) {
            std::memcpy(&w, b + i, 8);
            h = (h ^ w) * k;
            h ^= h >> 29;
        }
        if (i < n) {
            std::memcpy(&w, b + n - 8, 8); // the last eight, over bytes already mixed in
            h = (h ^ w) * k;
        }
    } else if (n >= 4) {
        quint32 v1, v2;
        std::memcpy(&v1, b, 4);
        std::memcpy(&v2, b + n - 4, 4);
        h = (h ^ ((quint64(v1) << 32) | v2)) * k;
    } else if (n > 0) {
        const quint64 v = quint64(quint8(b[0])) | (quint64(quint8(b[n / 2])) << 8) | (quint64(quint8(b[n - 1])) << 16);
        h = (h ^ v) * k;
    }
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDULL;
    return h ^ (h >> 33);
}

// Whether two runs of bytes are the same; short ones without a call.
inline bool gelijk(QByteArrayView a, QByteArrayView b)
{
    const qsizetype n = a.size();
    if (n != b.size())
        return false;
    if (n >= 8 && n <= 16) {
        quint64 a1, a2, b1, b2;
        std::memcpy(&a1, a.data(), 8);
        std::memcpy(&a2, a.data() + n - 8, 8);
        std::memcpy(&b1, b.data(), 8);
        std::memcpy(&b2, b.data() + n - 8, 8);
        return ((a1 ^ b1) | (a2 ^ b2)) == 0;
    }
    return n == 0 || std::memcmp(a.data(), b.data(), size_t(n)) == 0;
}

// Numbers the values of one text field in order of first use, over the
// entries handed to it in increasing order: eerste[e] is the number of entry
// e's value. Several of them may each take their own entries (one a thread),
// each noting where it met each value first; one more then takes over what
// they all met in order of those first uses (neemOver), so that its numbers
// are those of one walk over all entries.
class WaardeVerzamelaar {
public:
    WaardeVerzamelaar(qint16 *eerste, const char *wat) : wat(wat), eerste(eerste), tabel(256, -1) {}
    WaardeVerzamelaar(const WaardeVerzamelaar &) = delete;
    WaardeVerzamelaar &operator=(const WaardeVerzamelaar &) = delete;

    qsizetype aantal() const { return volgorde.size(); }
    // The entry where value id was met first.
    qint32 eersteGebruik(qsizetype id) const { return gebruik[size_t(id)]; }
    // The number here of value id of another one (met first at entry e).
    qint16 neemOver(const WaardeVerzamelaar &ander, qsizetype id, qint32 e)
    {
        return zoek(ander.volgorde[id], e);
    }

    // The value of entry e (entries in order).
    Q_ALWAYS_INLINE void voegToe(qsizetype e, const Tekst &v)
    {
        // Entries mostly share the bytes of their value: a value met before is
        // mostly found by where its bytes live and their number, without
        // looking at them. Nothing changes the list meanwhile, so an address
        // keeps its text.
        const void *adres = v.constData();
        const qsizetype n = v.size();
        Vak &vak = vakken[(quintptr(adres) >> 3) & (vakken.size() - 1)];
        if (vak.adres == adres && vak.lengte == quint32(n)) {
            eerste[size_t(e)] = vak.id;
            return;
        }
        const qint16 id = zoek(v, qint32(e));
        eerste[size_t(e)] = id;
        vak = {adres, quint32(n), id};
    }

    // The values in the order stored; rang: [number] -> place among them.
    QStringList klaar(std::vector<qint16> &rang) const
    {
        QStringList teksten;
        teksten.reserve(volgorde.size());
        for (const Tekst &t : volgorde)
            teksten.append(t.tekst());
        std::vector<qint32> orde(size_t(volgorde.size()));
        for (qint32 i = 0; i < qint32(orde.size()); ++i)
            orde[size_t(i)] = i;
        std::stable_sort(orde.begin(), orde.end(), [&](qint32 a, qint32 b) {
            return QString::compare(teksten[a], teksten[b], Qt::CaseInsensitive) < 0;
        });
        QStringList waarden;
        rang.resize(orde.size());
        waarden.reserve(qsizetype(orde.size()));
        for (size_t i = 0; i < orde.size(); ++i) {
            rang[size_t(orde[i])] = qint16(i);
            waarden.append(teksten[orde[i]]);
        }
        return waarden;
    }

private:
    // The number of a value (met at entry e): the one it had when met
    // before, or the next.
    qint16 zoek(const Tekst &v, qint32 e)
    {
        if (!v.isAnsi() && !v.isEmpty()) {
            // A text kept as a QString (rare): its own table.
            if (auto it = anders.constFind(v); it != anders.constEnd())
                return it.value();
            const qint16 id = nieuw(v, Sleutel{}, e);
            anders.insert(v, id);
            return id;
        }
        const QByteArrayView b = v.ansi();
        const Sleutel k = sleutel(b);
        const size_t masker = tabel.size() - 1;
        for (size_t i = size_t(k.h) & masker;; i = (i + 1) & masker) {
            const qint16 id = tabel[i];
            if (id < 0) {
                const qint16 n = nieuw(v, k, e);
                tabel[i] = n;
                if (2 * volgorde.size() > qsizetype(tabel.size()))
                    groei();
                return n;
            }
            const Sleutel &s = bekend[size_t(id)];
            if (s.h == k.h && s.a == k.a && s.b == k.b && s.n == k.n && (k.n <= kortMax || gelijk(volgorde[id].ansi(), b)))
                return id;
        }
    }

    // A value's bytes in short: the spread of its bytes, and for a value of
    // up to kortMax bytes the bytes themselves in a and b (with its length
    // they tell it from every other value without looking at its bytes).
    static constexpr qsizetype kortMax = 16;
    struct Sleutel {
        quint64 h = 0, a = 0, b = 0;
        qsizetype n = 0;
    };
    static Sleutel sleutel(QByteArrayView v)
    {
        const char *p = v.data();
        const qsizetype n = v.size();
        Sleutel k;
        k.n = n;
        if (n > kortMax) {
            k.h = waardeSpreiding(p, n);
            return k;
        }
        if (n >= 8) {
            std::memcpy(&k.a, p, 8);
            std::memcpy(&k.b, p + n - 8, 8); // over bytes of a when shorter than 16
        } else if (n >= 4) {
            quint32 x, y;
            std::memcpy(&x, p, 4);
            std::memcpy(&y, p + n - 4, 4);
            k.a = quint64(x) | (quint64(y) << 32);
        } else if (n > 0) {
            k.a = quint64(quint8(p[0])) | (quint64(quint8(p[n / 2])) << 8) | (quint64(quint8(p[n - 1])) << 16);
        }
        // Every bit of the spread depends on every byte (a value mostly
        // differs from the next in its last bytes, the top of b).
        const quint64 x = k.a ^ 0x9E3779B97F4A7C15ULL, y = k.b ^ 0xD6E8FEB86659FD93ULL ^ quint64(n);
#if defined(__SIZEOF_INT128__)
        const unsigned __int128 m = static_cast<unsigned __int128>(x) * y;
        k.h = quint64(m) ^ quint64(m >> 64);
#else
        quint64 h = (x * 0xFF51AFD7ED558CCDULL) ^ y;
        h = (h ^ (h >> 29)) * 0xC4CEB9FE1A85EC53ULL;
        k.h = h ^ (h >> 32);
#endif
        return k;
    }

    qint16 nieuw(const Tekst &v, const Sleutel &k, qint32 e)
    {
        if (volgorde.size() >= maxWaarden)
            throw BestandFout(QStringLiteral("The list cannot be saved: %1 has more than %2 different values.")
                                  .arg(QLatin1String(wat))
                                  .arg(maxWaarden));
        volgorde.append(v);
        bekend.push_back(k);
        gebruik.push_back(e);
        return qint16(volgorde.size() - 1);
    }

    // Twice the slots, the values placed again by their spread.
    void groei()
    {
        std::vector<qint16> nieuwe(tabel.size() * 2, -1);
        const size_t masker = nieuwe.size() - 1;
        for (const qint16 id : tabel) {
            if (id < 0)
                continue;
            size_t i = size_t(bekend[size_t(id)].h) & masker;
            while (nieuwe[i] >= 0)
                i = (i + 1) & masker;
            nieuwe[i] = id;
        }
        tabel.swap(nieuwe);
    }

    // Small enough to stay in the processor's nearest cache beside the rest.
    struct Vak {
        const void *adres = nullptr;
        quint32 lengte = 0;
        qint16 id = 0;
    };
    const char *wat;
    qint16 *eerste;
    std::array<Vak, 1024> vakken;
    // The values in order of first use, with their bytes in short; the
    // slots hold their numbers (-1: free).
    QVector<Tekst> volgorde;
    std::vector<Sleutel> bekend;
    std::vector<qint32> gebruik; // [number] -> the entry where it was met first
    std::vector<qint16> tabel;
    QHash<Tekst, qint16> anders;
};

void schrijfWaardeLijst(BinSchrijver &s, const QStringList &waarden, const char *wat)
{
    s.schrijfLong(qint32(waarden.size()));
    for (const QString &w : waarden)
        schrijfCode(s, w, wat);
}

// ---------------------------------------------------------------- reading

[[noreturn]] void fout(const QString &tekst) { throw BestandFout(tekst); }

// A scrambled text whose length n is known.
QString leesCodeLengte(BinLezer &l, int n, const char *wat)
{
    if (n <= 0)
        return {};
    const auto *in = reinterpret_cast<const quint8 *>(l.neem(n, wat));
    const Tekentabellen &tabel = tekentabellen();
    QString tekst(n, Qt::Uninitialized);
    char16_t *uit = reinterpret_cast<char16_t *>(tekst.data());
    for (int i = 0; i < n; ++i)
        uit[i] = tabel.teken[tabel.omgekeerd[quint8(in[i] - tabel.stap[size_t(i & 255)])]];
    return tekst;
}

QString leesCode(BinLezer &l, const char *wat)
{
    const int n = l.leesInteger();
    return leesCodeLengte(l, n, wat);
}

// Whether the n bytes at a and at b are the same, a word at a time and
// without a call (the texts compared are mostly short); reads no byte
// outside either run.
inline bool zelfdeBytes(const char *a, const char *b, qsizetype n)
{
    const auto woord = [](const char *p) {
        quint64 w;
        std::memcpy(&w, p, 8);
        return w;
    };
    if (n >= 8) {
        quint64 verschil = woord(a + n - 8) ^ woord(b + n - 8);
        for (qsizetype i = 0; i + 8 < n && verschil == 0; i += 8)
            verschil = woord(a + i) ^ woord(b + i);
        return verschil == 0;
    }
    if (n >= 4) {
        quint32 a1, a2, b1, b2;
        std::memcpy(&a1, a, 4);
        std::memcpy(&a2, a + n - 4, 4);
        std::memcpy(&b1, b, 4);
        std::memcpy(&b2, b + n - 4, 4);
        return ((a1 ^ b1) | (a2 ^ b2)) == 0;
    }
    for (qsizetype i = 0; i < n; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// The texts of the entries, read into the list's own blocks of bytes so that
// equal texts mostly share their bytes: a text is unscrambled into place and
// its bytes spread over a table in the same pass; a text found there is
// handed out again (the next text writes over the bytes just unscrambled).
// The table has a fixed size, one text to a slot chosen by the bytes (a new
// text takes the slot over), with a mark of the bytes beside each slot so that
// a slot holding another text is mostly passed over without comparing bytes:
// small enough to stay in the processor's cache, so that a list of mostly
// distinct texts pays little for the lookups, while the texts that recur (the
// same payment every month) stay found.
class TekstDeler {
public:
    // A value of a value list, which entries refer to by index.
    struct Waarde {
        TekstBouwer::Gemaakt gemaakt;
        Tekst eigen; // a text that is not kept as bytes of the builder
    };

    // aantal: how many texts there can be; ruimte: where the blocks of texts
    // come from (null: blocks of the builder's own).
    explicit TekstDeler(qint64 aantal, TekstRuimte *ruimte = nullptr)
        : tabellen(tekentabellen()), snel(bitsOmgekeerd(tabellen)), bouwer(ruimte)
    {
        static_assert(sizeof(TekstBouwer::Gemaakt) == 16);
        qsizetype vakken = 256;
        while (vakken < 32768 && vakken < 2 * aantal)
            vakken *= 2;
        teksten.resize(size_t(vakken));
    }

    Tekst lees(BinLezer &l, const char *wat) { return leesLengte(l, l.leesInteger(), wat); }

    // The text of n bytes at the reader's position.
    Tekst leesLengte(BinLezer &l, int n, const char *wat)
    {
        if (n <= 0)
            return {};
        const auto *in = reinterpret_cast<const quint8 *>(l.neem(n, wat));
        char *plek = bouwer.plek(n, std::min(l.over() + naDeze, grens) + n);
        const quint64 h = ontwarEnSpreid(in, l.voorradig(), reinterpret_cast<quint8 *>(plek), bouwer.speling(n), n);
        TekstBouwer::Gemaakt &vak = teksten[size_t(h & (teksten.size() - 1))];
        const quint32 merk = quint32(h >> 32);
        if (vak.merk == merk) {
            const QByteArrayView oud = vak.ansi();
            if (oud.size() == n && zelfdeBytes(oud.data(), plek, n))
                return bouwer.nogEens(vak);
        }
        vak = bouwer.bewaar(n);
        vak.merk = merk;
        return bouwer.nogEens(vak);
    }

    Waarde waarde(const QString &tekst)
    {
        Waarde w;
        const QByteArray bytes = tekstNaarAnsi(tekst);
        const qsizetype n = bytes.size();
        if (n == 0 || n > Tekst::maxAnsi) {
            w.eigen = tekst;
            return w;
        }
        std::memcpy(bouwer.plek(n, n), bytes.constData(), size_t(n));
        w.gemaakt = bouwer.bewaar(n);
        return w;
    }

    Tekst geef(const Waarde &w) noexcept { return w.eigen.isEmpty() ? bouwer.nogEens(w.gemaakt) : w.eigen; }

    // How many bytes of texts may follow those of the reader it is given
    // (which then holds only a share of them), so that its blocks are made
    // large enough; and the most its blocks are made for at a time.
    qsizetype naDeze = 0;
    qsizetype grens = std::numeric_limits<qsizetype>::max();

private:
    // Unscrambles the n bytes at in to uit and spreads them over 64 bits.
    // Up to 8 bytes after the text may be read (naIn of them are there) and
    // written over (naUit), so that a text ends in one step of eight too.
    quint64 ontwarEnSpreid(const quint8 *in, qsizetype naIn, quint8 *uit, qsizetype naUit, qsizetype n) const
    {
        constexpr quint64 k = 0x9E3779B97F4A7C15ULL;
        if (!snel) {
            for (qsizetype j = 0; j < n; ++j)
                uit[j] = tabellen.omgekeerd[quint8(in[j] - tabellen.stap[size_t(j & 255)])];
            return spreiding(reinterpret_cast<const char *>(uit), n);
        }
        const auto stap = [&](qsizetype j) {
            quint64 x, st;
            std::memcpy(&x, in + j, 8);
            std::memcpy(&st, tabellen.stap.data() + (j & 255), 8);
            x = keerBitsOm(trekAf(x, st));
            std::memcpy(uit + j, &x, 8);
            return x;
        };
        quint64 h = quint64(n) * k;
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8) {
            h = (h ^ stap(i)) * k;
            h ^= h >> 29;
        }
        const qsizetype rest = n - i;
        if (rest > 0) {
            if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN && naIn >= 8 - rest && naUit >= 8 - rest) {
                h ^= stap(i) & (~quint64(0) >> (64 - 8 * rest)); // the text's bytes only
            } else {
                for (qsizetype j = i; j < n; ++j)
                    uit[j] = tabellen.omgekeerd[quint8(in[j] - tabellen.stap[size_t(j & 255)])];
                quint64 r = 0;
                std::memcpy(&r, uit + i, size_t(rest));
                h ^= r;
            }
        }
        return meng(h);
    }

    // Every bit of h into the low bits that choose the slot and the high ones of the mark.
    static quint64 meng(quint64 h)
    {
        h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDULL;
        h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ULL;
        return h ^ (h >> 33);
    }

    // The same spread of bytes already unscrambled.
    static quint64 spreiding(const char *b, qsizetype n)
    {
        constexpr quint64 k = 0x9E3779B97F4A7C15ULL;
        quint64 h = quint64(n) * k;
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8) {
            quint64 w;
            std::memcpy(&w, b + i, 8);
            h = (h ^ w) * k;
            h ^= h >> 29;
        }
        quint64 rest = 0;
        std::memcpy(&rest, b + i, size_t(n - i));
        return meng(h ^ rest);
    }

    const Tekentabellen &tabellen;
    const bool snel;
    TekstBouwer bouwer;
    // The slots refer to texts of the builder without holding them, each with
    // the mark of its text.
    std::vector<TekstBouwer::Gemaakt> teksten;
};

// A count of things that each take at least perStuk bytes of what is left.
qint64 leesAantal(BinLezer &l, qint64 waarde, qint64 max, qint64 perStuk, const char *wat)
{
    if (waarde < 0 || waarde > max)
        fout(QStringLiteral("The file is damaged: %1 (%2) lies outside 0 to %3.").arg(QLatin1String(wat)).arg(waarde).arg(max));
    if (waarde * perStuk > l.over())
        fout(QStringLiteral("The file is damaged: %1 (%2) needs more bytes than the %3 left.")
                 .arg(QLatin1String(wat))
                 .arg(waarde)
                 .arg(l.over()));
    return waarde;
}

QStringList leesWaardeLijst(BinLezer &l, const char *wat)
{
    const qint64 s = leesAantal(l, l.leesLong(), maxWaarden, 2, wat);
    QStringList lijst;
    lijst.reserve(s);
    for (qint64 i = 0; i < s; ++i)
        lijst.append(leesCode(l, "a value of a value list"));
    return lijst;
}

Datum leesGeldigeDatum(BinLezer &l, const char *wat)
{
    const Datum d = l.leesDatum();
    if (!datumGeldig(d))
        fout(QStringLiteral("The file is damaged: %1 is not a valid date.").arg(QLatin1String(wat)));
    return d;
}

qint16 leesKeuze(BinLezer &l)
{
    const qint16 k = l.leesInteger();
    if (k < -1)
        fout(QStringLiteral("The file is damaged: a report choice (%1) is below -1.").arg(k));
    return k;
}

quint8 leesCategorie(BinLezer &l, quint8 max, const char *wat)
{
    const quint8 c = l.leesByte();
    if (c > max)
        fout(QStringLiteral("The file is damaged: %1 (%2) lies outside 0 to %3.").arg(QLatin1String(wat)).arg(c).arg(max));
    return c;
}

RegelmatigeBetaling leesRegelmatig(BinLezer &l)
{
    RegelmatigeBetaling r;
    r.regNaam = leesCode(l, "a payment template's name");
    r.regDatum = leesGeldigeDatum(l, "a payment template's date");
    r.regIntervalSoort = l.leesByte();
    r.regIntervalNr = l.leesByte();
    if (r.regIntervalSoort > 3 || r.regIntervalNr < 1 || r.regIntervalNr > 99)
        fout(QStringLiteral("The file is damaged: the payment template \"%1\" has an interval that cannot advance its date.")
                 .arg(r.regNaam));
    r.regCategorie = leesCategorie(l, 1, "a payment template's category");
    r.regSubcategorie = leesCode(l, "a payment template's subcategory");
    r.regOmschrijving = leesCode(l, "a payment template's description");
    r.regBedrag = l.leesCurrency();
    r.regBedragExcl = l.leesCurrency();
    for (Bedrag &b : r.regExtraBedrag)
        b = l.leesCurrency();
    for (QString &t : r.regExtraLijst)
        t = leesCode(l, "a payment template's list value");
    for (QString &t : r.regExtraTekst)
        t = leesCode(l, "a payment template's text");
    return r;
}

// The distinct VAT percentages of a business list's entries, as texts for the
// entry pane's percentage list.
class PercentageVerzamelaar {
public:
    explicit PercentageVerzamelaar(QChar decimaalTeken) : decimaalTeken(decimaalTeken) {}

    void voegToe(const Rekening &r)
    {
        const auto p = BtwPercentage(r.rekBedrag, r.rekBedragExcl);
        if (!p)
            return;
        const double tienden = std::round(*p * 10.0);
        if (!(std::fabs(tienden) < 4.0e18))
            return;
        // The text also carries the sign of a percentage that rounds to 0.
        const qint64 sleutel = qint64(tienden) * 2 + (*p < 0 ? 1 : 0);
        if (gezien.contains(sleutel))
            return;
        gezien.insert(sleutel);
        nieuw.push_back(sleutel);
        teksten.append(BtwPercentageTekst(r.rekBedrag, r.rekBedragExcl, decimaalTeken));
    }

    // What another collector met since it was last taken over (entries that
    // come after this one's), in its order; the other starts afresh.
    void neemOver(PercentageVerzamelaar &ander)
    {
        for (size_t i = 0; i < ander.nieuw.size(); ++i) {
            if (gezien.contains(ander.nieuw[i]))
                continue;
            gezien.insert(ander.nieuw[i]);
            teksten.append(ander.teksten[qsizetype(i)]);
        }
        ander.nieuw.clear();
        ander.teksten.clear();
    }

    QStringList teksten;

private:
    QChar decimaalTeken;
    QSet<qint64> gezien;
    std::vector<qint64> nieuw; // the keys of teksten, in the same order
};

// A thread of the reader's, with a stack of a few megabytes instead of the
// system's default (often 8 MB): the reader's threads need little, and the
// system keeps the stacks of threads that ended for the next ones only up to
// a few tens of megabytes in all, so that a reader's dozen threads with the
// default stacks would take fresh stacks, and give them back, at every open.
class LeesDraad {
public:
    explicit LeesDraad(std::function<void()> taak)
    {
#if defined(Q_OS_UNIX)
        auto eigen = std::make_unique<std::function<void()>>(std::move(taak));
        pthread_attr_t a;
        pthread_attr_init(&a);
        pthread_attr_setstacksize(&a, size_t(2) << 20);
        const int fout = pthread_create(&id, &a, &LeesDraad::begin, eigen.get());
        pthread_attr_destroy(&a);
        if (fout != 0)
            throw std::system_error(fout, std::generic_category());
        eigen.release(); // the thread's now
#else
        draad = std::thread(std::move(taak));
#endif
    }
    LeesDraad(const LeesDraad &) = delete;
    LeesDraad &operator=(const LeesDraad &) = delete;
    ~LeesDraad()
    {
#if defined(Q_OS_UNIX)
        pthread_join(id, nullptr);
#else
        draad.join();
#endif
    }

private:
#if defined(Q_OS_UNIX)
    static void *begin(void *p)
    {
        const std::unique_ptr<std::function<void()>> taak(static_cast<std::function<void()> *>(p));
        (*taak)();
        return nullptr;
    }
    pthread_t id;
#else
    std::thread draad;
#endif
};

// A few threads that each take a share of the same work, for the reader's
// longest steps; the calling thread takes the first share. The threads wait
// between tasks, so a task costs no thread start. A reader's tasks follow
// each other closely, so a thread that comes free first watches for the next
// task (or, on the calling thread, for the others to finish) for a short
// while before it sleeps: a task then mostly starts and ends without waking
// a thread through the system.
class Ploeg {
public:
    // Where the system makes fewer threads than asked for, those it made
    // share the work.
    explicit Ploeg(int aantal) : fouten(size_t(std::max(aantal, 1)))
    {
        draden.reserve(size_t(std::max(aantal - 1, 0)));
        try {
            for (int t = 1; t < aantal; ++t) {
                draden.push_back(std::make_unique<LeesDraad>([this, t] { wacht(t); }));
                n = t + 1;
            }
        } catch (...) {
        }
    }
    Ploeg(const Ploeg &) = delete;
    Ploeg &operator=(const Ploeg &) = delete;
    ~Ploeg()
    {
        {
            std::lock_guard<std::mutex> slot(m);
            stoppen = true;
            ronde.fetch_add(1, std::memory_order_release);
        }
        begin.notify_all();
        draden.clear(); // each joined
    }

    int aantal() const { return n; }

    // werk(t) for every t in 0..aantal()-1 at once; returns when all are
    // done. What a share throws is thrown again here: that of the first
    // share that threw.
    void doe(const std::function<void(int)> &werk)
    {
        {
            std::lock_guard<std::mutex> slot(m);
            taak = &werk;
            bezig.store(n - 1, std::memory_order_relaxed);
            ronde.fetch_add(1, std::memory_order_release);
        }
        begin.notify_all(); // no call to the system when every thread is watching
        voerUit(0);
        const auto allenKlaar = [this] { return bezig.load(std::memory_order_acquire) == 0; };
        if (!kijkEven(allenKlaar)) {
            std::unique_lock<std::mutex> slot(m);
            klaar.wait(slot, allenKlaar);
        }
        taak = nullptr;
        for (std::exception_ptr &f : fouten)
            if (f) {
                const std::exception_ptr eerste = f;
                for (std::exception_ptr &g : fouten)
                    g = nullptr;
                std::rethrow_exception(eerste);
            }
    }

private:
    // Whether isKlaar() comes to hold within a short while (a few tens of
    // microseconds, about what waking a sleeping thread takes).
    template <typename Klaar>
    static bool kijkEven(const Klaar &isKlaar)
    {
        const auto tot = std::chrono::steady_clock::now() + std::chrono::microseconds(50);
        do {
            for (int i = 0; i < 32; ++i) {
                if (isKlaar())
                    return true;
                pauze();
            }
        } while (std::chrono::steady_clock::now() < tot);
        return isKlaar();
    }

    static void pauze()
    {
#if defined(__SSE2__)
        _mm_pause();
#endif
    }

    void voerUit(int t)
    {
        try {
            (*taak)(t);
        } catch (...) {
            fouten[size_t(t)] = std::current_exception();
        }
    }

    void wacht(int t)
    {
        quint64 gezien = 0;
        for (;;) {
            const auto nieuw = [&] { return ronde.load(std::memory_order_acquire) != gezien; };
            if (!kijkEven(nieuw)) {
                std::unique_lock<std::mutex> slot(m);
                begin.wait(slot, nieuw);
            }
            gezien = ronde.load(std::memory_order_acquire);
            if (stoppen)
                return;
            voerUit(t);
            if (bezig.fetch_sub(1, std::memory_order_acq_rel) == 1) {
                // The calling thread either has not looked yet or sleeps.
                { const std::lock_guard<std::mutex> slot(m); }
                klaar.notify_one();
            }
        }
    }

    int n = 1;
    std::vector<std::exception_ptr> fouten;
    std::vector<std::unique_ptr<LeesDraad>> draden;
    std::mutex m;
    std::condition_variable begin, klaar;
    const std::function<void(int)> *taak = nullptr;
    std::atomic<quint64> ronde{0};
    std::atomic<int> bezig{0};
    bool stoppen = false; // set before the last round, seen after it
};

} // namespace

// ==================================================================== writer

namespace {

// Every limit of the format that does not depend on the entries, checked
// before the first byte goes out.
void controleerGrenzen(const LijstDocument &doc, const QByteArray &valuta)
{
    const Wachtwoord &pw = doc.eigenschappen.lijstWachtwoord;
    if (pw.soort != Wachtwoord::Soort::Geen && pw.soort != Wachtwoord::Soort::Controle)
        throw BestandFout(QStringLiteral("The list cannot be saved: its password has not been protected."));
    if (valuta.size() > lijstValutaMax)
        throw BestandFout(QStringLiteral("The list cannot be saved: the currency has %1 characters, at most %2 can be saved.")
                              .arg(valuta.size())
                              .arg(lijstValutaMax));
    if (doc.aantalRegelmatig() > maxRegelmatig)
        throw BestandFout(QStringLiteral("The list cannot be saved: it has more than %1 recurring payments.").arg(maxRegelmatig));
    controleerTekst(pw.tekst, "the password");
    controleerTekst(doc.eigenschappen.lijstBeschrijving, "the description");
    for (const QString &naam : doc.systeemNamen)
        controleerTekst(naam, "a name of a category or of VAT");
    for (const QString &titel : doc.kolommen.kolomTitel)
        controleerTekst(titel, "a column title");
    for (const QString &f : doc.filter.filterExtraLijst)
        controleerTekst(f, "a filter value");
    controleerTekst(doc.filter.filterSubcategorie, "the subcategory filter");
    for (const RegelmatigeBetaling &r : doc.regelmatig) {
        for (const QString *t : {&r.regNaam, &r.regSubcategorie, &r.regOmschrijving})
            controleerTekst(*t, "a payment template's text");
        for (size_t j = 0; j < 3; ++j) {
            controleerTekst(r.regExtraLijst[j], "a payment template's list value");
            controleerTekst(r.regExtraTekst[j], "a payment template's text");
        }
    }
}

// Threads that take the tasks of one job at a time as they come free, for the
// writer's longest steps; the calling thread takes tasks too. A job ends when
// its tasks are done, whether or not every thread got to it, so that a thread
// the system has not run yet holds nothing up (on a busy machine the job is
// done by those that run). A task is told which thread does it (0: the
// calling thread, 1..aantal()-1 the others).
class Werkploeg {
public:
    using Taak = std::function<void(qsizetype taak, int draad)>;

    explicit Werkploeg(int aantal) : n(std::max(aantal, 1))
    {
        for (int t = 1; t < n; ++t)
            draden.emplace_back([this, t] { werk(t); });
    }
    Werkploeg(const Werkploeg &) = delete;
    Werkploeg &operator=(const Werkploeg &) = delete;
    ~Werkploeg()
    {
        stoppen.store(true, std::memory_order_seq_cst);
        taak.store(((taak.load() >> generatieBit) + 1) << generatieBit, std::memory_order_seq_cst);
        taak.notify_all();
        for (std::thread &d : draden)
            d.join();
    }

    int aantal() const { return n; }

    // One job: its tasks 0..taken-1 are taken in order, those below a limit
    // that the caller raises as it goes (grens) as soon as they may start.
    // The caller takes tasks too (neem) between its own steps. The job ends
    // with klaar, or, when the caller leaves early (an exception), with the
    // destructor: the tasks not taken yet are dropped and those taken are
    // waited for.
    class Klus {
    public:
        Klus(Werkploeg &ploeg, qsizetype taken, qsizetype grens, const Taak &f) : p(ploeg)
        {
            Q_ASSERT(taken <= qsizetype(veld));
            p.werkF = &f;
            p.fout = nullptr;
            p.foutTaak = taken;
            p.mislukt.store(false, std::memory_order_relaxed);
            p.gestopt.store(false, std::memory_order_relaxed);
            p.totaal = taken;
            p.gedaan.store(0, std::memory_order_relaxed);
            p.generatie = (p.taak.load(std::memory_order_relaxed) >> generatieBit) + 1;
            p.taak.store((p.generatie << generatieBit) | (quint64(std::min(grens, taken)) << grensBit),
                         std::memory_order_seq_cst);
            if (p.n > 1 && grens > 0)
                p.taak.notify_all();
        }
        Klus(const Klus &) = delete;
        Klus &operator=(const Klus &) = delete;
        ~Klus() { stop(); }

        // The tasks below grens may be taken from now on.
        void verhoogGrens(qsizetype grens)
        {
            grens = std::min(grens, p.totaal);
            quint64 x = p.taak.load(std::memory_order_relaxed);
            for (;;) {
                if (qsizetype((x >> grensBit) & veld) >= grens)
                    return;
                const quint64 y = (x & ~(veld << grensBit)) | (quint64(grens) << grensBit);
                if (p.taak.compare_exchange_weak(x, y, std::memory_order_seq_cst, std::memory_order_relaxed))
                    break;
            }
            if (p.n > 1)
                p.taak.notify_all();
        }
        // Takes and does the next task on the calling thread; false when
        // none can be taken now.
        bool neem() { return p.neem(0); }
        // Whether a task threw (the job should stop).
        bool misluktAl() const { return p.mislukt.load(std::memory_order_acquire); }
        // No task is taken any more; waits for those taken.
        void stop()
        {
            if (!p.werkF)
                return;
            p.gestopt.store(true, std::memory_order_seq_cst);
            quint64 x = p.taak.load(std::memory_order_seq_cst);
            while (!p.taak.compare_exchange_weak(x, (x & ~(veld << grensBit)) | ((x & veld) << grensBit),
                                                 std::memory_order_seq_cst)) {
            }
            wachtOp(qsizetype(x & veld));
            p.werkF = nullptr;
        }
        // Waits until every task is done (after a task threw, or after stop,
        // those taken), then throws what the first task in order that threw
        // threw.
        void klaar()
        {
            if (misluktAl())
                stop();
            if (p.werkF) {
                wachtOp(p.totaal);
                p.werkF = nullptr;
            }
            if (p.fout)
                std::rethrow_exception(std::exchange(p.fout, nullptr));
        }

    private:
        void wachtOp(qsizetype taken)
        {
            for (qsizetype k = p.gedaan.load(std::memory_order_seq_cst); k != taken;
                 k = p.gedaan.load(std::memory_order_seq_cst))
                p.gedaan.wait(k, std::memory_order_seq_cst);
        }
        Werkploeg &p;
    };

    // f(i, draad) for every i in 0..taken-1, each on whichever thread takes
    // it; returns when all are done. What a task throws is thrown again here:
    // that of the first task in order that threw.
    void doe(qsizetype taken, const Taak &f)
    {
        if (n == 1 || taken <= 1) {
            for (qsizetype i = 0; i < taken; ++i)
                f(i, 0);
            return;
        }
        Klus klus(*this, taken, taken, f);
        while (klus.neem()) {
        }
        klus.klaar();
    }

private:
    // The job in one word, so that a task is taken with one exchange and a
    // thread that comes late sees that nothing is left: its generation, the
    // limit below which tasks may be taken and the next task to take.
    static constexpr int grensBit = 20, generatieBit = 40;
    static constexpr quint64 veld = (quint64(1) << grensBit) - 1;

    // Takes and does the next task of the job, if one may be taken.
    bool neem(int draad)
    {
        quint64 x = taak.load(std::memory_order_acquire);
        for (;;) {
            const quint64 grens = (x >> grensBit) & veld, i = x & veld;
            if (i >= grens)
                return false;
            if (taak.compare_exchange_weak(x, x + 1, std::memory_order_acq_rel, std::memory_order_acquire)) {
                voerUit(qsizetype(i), draad);
                return true;
            }
        }
    }

    void voerUit(qsizetype i, int draad)
    {
        try {
            (*werkF)(i, draad);
        } catch (...) {
            std::lock_guard<std::mutex> slot(m);
            if (i < foutTaak) {
                foutTaak = i;
                fout = std::current_exception();
            }
            mislukt.store(true, std::memory_order_release);
        }
        const qsizetype k = gedaan.fetch_add(1, std::memory_order_seq_cst) + 1;
        if (k == totaal || gestopt.load(std::memory_order_seq_cst))
            gedaan.notify_all();
    }

    void werk(int draad)
    {
        for (;;) {
            const quint64 x = taak.load(std::memory_order_acquire);
            if (stoppen.load(std::memory_order_acquire))
                return;
            if (!neem(draad))
                taak.wait(x, std::memory_order_acquire);
        }
    }

    const int n;
    std::vector<std::thread> draden;
    std::atomic<quint64> taak{0};
    std::atomic<qsizetype> gedaan{0}; // tasks of the job done
    std::atomic<bool> stoppen{false};
    std::atomic<bool> mislukt{false}; // a task of the job threw
    std::atomic<bool> gestopt{false}; // the job takes no more tasks
    quint64 generatie = 0;
    qsizetype totaal = 0;
    const Taak *werkF = nullptr;
    std::mutex m;
    std::exception_ptr fout;
    qsizetype foutTaak = 0;
};

// The entries are measured and written in brokken of this many: how many
// bytes a brok takes in each part of the file is known before any of it is
// written, so that the threads can each write their share in place.
constexpr qint32 brok = 32;

// The walk over the entries takes them in stretches of this many (a whole
// number of brokken), each a task that any thread may take: small enough
// that a thread the system puts aside holds up little.
constexpr qint32 loopStuk = 8192;
static_assert(loopStuk % brok == 0);

// The value list of one text field and each entry's place in it. The walk
// numbers each entry's value as the thread that took its stretch met the
// values (nummer); plaats turns those numbers into places in the stored list,
// one table a stretch.
struct WaardeIndex {
    QStringList waarden;
    qint16 *nummer = nullptr; // [entry] -> its value's number in its thread's walk (in the Werkruimte)
    std::vector<std::vector<qint16>> perDraad; // [thread][number] -> place in waarden
    std::vector<const qint16 *> plaats; // [stretch] -> the table of the thread that took it

    qint16 index(qint32 e) const { return plaats[size_t(e / loopStuk)][nummer[size_t(e)]]; }
};

// The value lists of the entries and each entry's index into them (the list
// of an extra column that does not exist stays empty), and the bytes each
// brok of entries takes among the entries and in each extra text column.
struct WaardeIndexen {
    WaardeIndex sub;
    std::array<std::optional<WaardeIndex>, 3> extra;
    std::vector<quint32> rekeningBrokken;
    std::array<std::vector<quint32>, 3> tekstBrokken;
};

// The bytes of an entry's fixed fields: date, category, amount, the amount
// excl. VAT (business lists) and the subcategory's index.
qsizetype vasteBytes(const LijstDocument &doc) { return doc.eigenschappen.zakelijk ? 8 + 1 + 8 + 8 + 2 : 8 + 1 + 8 + 2; }

// How many threads encode the entries: one for a short list.
int schrijfDraden(qint32 n, int draden)
{
    if (draden > 0)
        return std::min(draden, 64);
    return n >= 100000 ? int(std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 4)) : 1;
}

// The blocks of the ring in which the threads write the entries' part of
// the file (see BlokRing).
constexpr int ringBlokken = 4;
constexpr qsizetype ringBlokGrootte = qsizetype(1) << 19;

// The encoder's larger working memory, which a save fills afresh: for each
// value list (the subcategories, then each extra list column) the numbers
// the walk gives the entries' values, and the ring's blocks. For a long list
// one block straight from the system on large pages, so that it takes a few
// page faults instead of a few thousand; for a short one, from the heap.
class Werkruimte {
public:
    explicit Werkruimte(qint32 n)
        : perLijst((qsizetype(std::max<qint32>(n, 1)) * qsizetype(sizeof(qint16)) + 63) & ~qsizetype(63))
    {
        const qsizetype totaal = 4 * perLijst + ringBlokken * ringBlokGrootte;
        if (n >= 100000) {
            groot = GrootBlok(totaal);
            blok = groot.data();
        } else {
            heap.reset(new char[size_t(totaal)]);
            blok = heap.get();
        }
    }
    Werkruimte(const Werkruimte &) = delete;
    Werkruimte &operator=(const Werkruimte &) = delete;

    // [entry] -> number, for list l (0: the subcategories, 1..3: the extra list columns).
    qint16 *nummers(size_t l) { return reinterpret_cast<qint16 *>(blok + qsizetype(l) * perLijst); }
    // Block i of the ring.
    char *ringBlok(int i) { return blok + 4 * perLijst + qsizetype(i) * ringBlokGrootte; }

private:
    const qsizetype perLijst;
    GrootBlok groot;
    std::unique_ptr<char[]> heap;
    char *blok = nullptr;
};

// One walk over the entries, a stretch a task (on the threads of the ploeg,
// or all on the calling thread in order: opEen), gathers the value lists,
// measures the brokken and checks the length of every text of an entry. Each
// thread numbers the values it meets in its own order; the values are then
// numbered in order of their first use over all entries, as one walk in
// order numbers them.
WaardeIndexen verzamelWaarden(const LijstDocument &doc, Werkploeg &ploeg, Werkruimte &ruimte, bool opEen)
{
    const KolomModel &k = doc.kolommen;
    const qint32 n = doc.aantalRekeningen();
    const qsizetype vast = vasteBytes(doc);
    const size_t brokken = size_t((qint64(n) + brok - 1) / brok);
    const qsizetype stukken = (qsizetype(n) + loopStuk - 1) / loopStuk;
    const int draden = opEen ? 1 : ploeg.aantal();
    const auto bestaat = [&k](int code) { return k.kolomBestaat[size_t(code)]; };
    WaardeIndexen w;
    w.sub.nummer = ruimte.nummers(0);
    w.rekeningBrokken.assign(brokken, 0);
    bool extra = false;
    for (size_t j = 0; j < 3; ++j) {
        if (bestaat(kExtraLijst1 + int(j))) {
            w.extra[j].emplace();
            w.extra[j]->nummer = ruimte.nummers(1 + j);
            extra = true;
        }
        if (bestaat(kExtraTekst1 + int(j))) {
            w.tekstBrokken[j].assign(brokken, 0);
            extra = true;
        }
    }
    struct Deel {
        std::optional<WaardeVerzamelaar> sub;
        std::array<std::optional<WaardeVerzamelaar>, 3> lijst;
    };
    std::vector<Deel> deel(static_cast<size_t>(draden));
    for (Deel &d : deel) {
        d.sub.emplace(w.sub.nummer, "the subcategory list");
        for (size_t j = 0; j < 3; ++j)
            if (w.extra[j])
                d.lijst[j].emplace(w.extra[j]->nummer, "the value list of an extra column");
    }
    std::vector<quint8> draadVan(size_t(stukken), 0); // [stretch] -> the thread that took it
    static const Tekst leeg;
    const Werkploeg::Taak loop = [&](qsizetype t, int draad) {
        draadVan[size_t(t)] = quint8(draad);
        Deel &d = deel[size_t(draad)];
        // The arrays of the extra columns that exist, each read up to its own
        // length (an array shorter than the entries holds empty values for the rest).
        struct Kolom {
            std::optional<TekstKolom::Loper<true>> t, vooruit;
            qint32 m = 0;
        };
        const auto kolom = [n](const TekstKolom &v) { return Kolom{v.loper(), v.loper(), qint32(std::min<qsizetype>(n, v.size()))}; };
        std::array<Kolom, 3> lijst, tekst;
        for (size_t j = 0; j < 3; ++j) {
            if (d.lijst[j])
                lijst[j] = kolom(doc.rekExtraLijst[j]);
            if (!w.tekstBrokken[j].empty())
                tekst[j] = kolom(doc.rekExtraTekst[j]);
        }
        const qint32 van = qint32(t) * loopStuk, tot = qint32(std::min<qint64>(n, qint64(van) + loopStuk));
        elkeRekening(doc.rekeningen, van, tot, vooruit, [&](qint32 i, const Rekening &r, const Rekening *later) {
            if (later)
                haalVoor(later->rekSubcategorie);
            d.sub->voegToe(i, r.rekSubcategorie);
            controleerTekst(r.rekSubcategorie, "a subcategory");
            controleerTekst(r.rekOmschrijving, "an entry's description");
            w.rekeningBrokken[size_t(i / brok)] += quint32(vast + 2 + r.rekOmschrijving.size());
            if (!extra)
                return;
            for (size_t j = 0; j < 3; ++j) {
                if (d.lijst[j]) {
                    if (i + vooruit < lijst[j].m)
                        haalVoor((*lijst[j].vooruit)[i + vooruit]);
                    const Tekst &v = i < lijst[j].m ? (*lijst[j].t)[i] : leeg;
                    d.lijst[j]->voegToe(i, v);
                    controleerTekst(v, "a value of an extra column");
                }
                if (w.tekstBrokken[j].empty())
                    continue;
                qsizetype bytes = 2;
                if (i < tekst[j].m) {
                    const Tekst &v = (*tekst[j].t)[i];
                    controleerTekst(v, "a text of an extra column");
                    bytes += v.size();
                }
                w.tekstBrokken[j][size_t(i / brok)] += quint32(bytes);
            }
        });
    };
    if (opEen) {
        for (qsizetype t = 0; t < stukken; ++t)
            loop(t, 0);
    } else {
        ploeg.doe(stukken, loop);
    }

    // Every value of each list in order of its first use over all entries
    // (first uses differ: one entry, one value); one more numbering takes
    // them over in that order, then sorts them as stored.
    for (size_t l = 0; l < 4; ++l) {
        WaardeIndex *index = l == 0 ? &w.sub : w.extra[l - 1] ? &*w.extra[l - 1] : nullptr;
        if (!index)
            continue;
        const auto verzamelaar = [&](size_t d) -> const WaardeVerzamelaar & { return l == 0 ? *deel[d].sub : *deel[d].lijst[l - 1]; };
        struct Gebruik {
            qint32 e;
            quint8 draad;
            qint16 id;
        };
        std::vector<Gebruik> gebruik;
        for (size_t d = 0; d < deel.size(); ++d)
            for (qsizetype id = 0; id < verzamelaar(d).aantal(); ++id)
                gebruik.push_back({verzamelaar(d).eersteGebruik(id), quint8(d), qint16(id)});
        std::sort(gebruik.begin(), gebruik.end(), [](const Gebruik &a, const Gebruik &b) { return a.e < b.e; });
        WaardeVerzamelaar alle(nullptr, l == 0 ? "the subcategory list" : "the value list of an extra column");
        index->perDraad.resize(deel.size());
        for (size_t d = 0; d < deel.size(); ++d)
            index->perDraad[d].resize(size_t(verzamelaar(d).aantal()));
        for (const Gebruik &g : gebruik)
            index->perDraad[g.draad][size_t(g.id)] = alle.neemOver(verzamelaar(g.draad), g.id, g.e);
        std::vector<qint16> rang;
        index->waarden = alle.klaar(rang);
        for (std::vector<qint16> &v : index->perDraad)
            for (qint16 &id : v)
                id = rang[size_t(id)];
        index->plaats.resize(size_t(stukken));
        for (size_t t = 0; t < size_t(stukken); ++t)
            index->plaats[t] = index->perDraad[draadVan[t]].data();
    }
    return w;
}

// The same on the threads of the ploeg. Where a limit of the format is
// exceeded, the walk is made once more in order on the calling thread, so
// that the error is the one a walk in order meets first.
WaardeIndexen verzamelWaarden(const LijstDocument &doc, Werkploeg &ploeg, Werkruimte &ruimte)
{
    if (ploeg.aantal() > 1) {
        try {
            return verzamelWaarden(doc, ploeg, ruimte, false);
        } catch (const BestandFout &) {
        }
    }
    return verzamelWaarden(doc, ploeg, ruimte, true);
}

// Marker, version, password, balances, description, currency and kind.
void schrijfKop(BinSchrijver &s, const LijstDocument &doc, const QByteArray &valuta)
{
    const LijstEigenschappen &e = doc.eigenschappen;
    const Wachtwoord &pw = e.lijstWachtwoord;
    s.schrijfBytes(lijstMarker, sizeof lijstMarker);
    // Version 5 only where it is needed: the order of entry as sort item.
    s.schrijfByte(doc.sorteer.sorteerItem == sorteerVolgordeInvoer ? 5 : 4);
    schrijfCode(s, pw.soort == Wachtwoord::Soort::Controle ? pw.tekst : QString(), "the password");
    s.schrijfCurrency(e.beginsaldo);
    s.schrijfCurrency(e.beginsaldoExcl);
    schrijfCode(s, e.lijstBeschrijving, "the description");
    s.schrijfByte(quint8(valuta.size()));
    s.schrijfBytes(valuta);
    s.schrijfVlag(e.zakelijk);
}

// The ten words, or -1 when they are the defaults.
void schrijfNamen(BinSchrijver &s, const LijstDocument &doc, const Taaltabel &taal)
{
    if (SysteemNamenStandaard(doc.systeemNamen, taal)) {
        s.schrijfInteger(-1);
        return;
    }
    for (const QString &naam : doc.systeemNamen)
        schrijfCode(s, naam, "a name of a category or of VAT");
}

// The column model; the titles of codes 0..9 only when they are not the defaults.
void schrijfKolommen(BinSchrijver &s, const LijstDocument &doc, const Taaltabel &taal)
{
    const KolomModel &k = doc.kolommen;
    s.schrijfInteger(k.aantalKolommen);
    s.schrijfLong(k.kolomRuimte);
    s.schrijfVlag(k.kolommenApart);
    const bool standaardTitels = ZijnStandaardTitels(doc, taal);
    s.schrijfVlag(standaardTitels);
    for (int code = 0; code < aantalKolomCodes; ++code) {
        const size_t c = size_t(code);
        s.schrijfVlag(k.kolomBestaat[c]);
        s.schrijfInteger(k.kolomPositie[c]);
        if (code > kPercentage || !standaardTitels)
            schrijfCode(s, k.kolomTitel[c], "a column title");
        s.schrijfLong(k.kolomBreedte[c]);
    }
}

void schrijfRegelmatig(BinSchrijver &s, const RegelmatigeBetaling &r)
{
    schrijfCode(s, r.regNaam, "a payment template's name");
    s.schrijfDatum(r.regDatum);
    s.schrijfByte(r.regIntervalSoort);
    s.schrijfByte(r.regIntervalNr);
    s.schrijfByte(r.regCategorie);
    schrijfCode(s, r.regSubcategorie, "a payment template's subcategory");
    schrijfCode(s, r.regOmschrijving, "a payment template's description");
    s.schrijfCurrency(r.regBedrag);
    s.schrijfCurrency(r.regBedragExcl);
    for (Bedrag b : r.regExtraBedrag)
        s.schrijfCurrency(b);
    for (const QString &t : r.regExtraLijst)
        schrijfCode(s, t, "a payment template's list value");
    for (const QString &t : r.regExtraTekst)
        schrijfCode(s, t, "a payment template's text");
}

// The blocks in which the threads write the entries' part of the file while
// the blocks done go to the afvoer in order: a few in turn, so that a thread
// the system puts aside in the middle of its share of a block holds nobody
// up until the others are that many blocks further. It lives until the
// writer has made its last call to the afvoer (it is declared before it).
class BlokRing {
public:
    static constexpr int aantal = ringBlokken;
    static constexpr qsizetype grootte = ringBlokGrootte;

    explicit BlokRing(Werkruimte &ruimte) : ruimte(ruimte) {}

    // Slot i, with room for at least n bytes (only while no block in it is
    // in use): the working memory's, or for a block larger than usual (a
    // brok of very long texts) one of its own.
    char *blok(int i, qsizetype n)
    {
        if (n <= grootte)
            return ruimte.ringBlok(i);
        Groot &g = groot[size_t(i)];
        if (g.ruimte < n) {
            g.bytes.reset(new char[size_t(n)]);
            g.ruimte = n;
        }
        return g.bytes.get();
    }

private:
    struct Groot {
        std::unique_ptr<char[]> bytes;
        qsizetype ruimte = 0;
    };
    Werkruimte &ruimte;
    std::array<Groot, aantal> groot;
};

// One run of items of the entries' part of the file (a column, or the
// entries' fixed fields and descriptions): items 0..n-1 in brokken, bytes(b)
// the bytes of brok b; schrijf(van, tot, p) writes the items van..tot-1 from
// p on.
struct Reeks {
    qint32 n;
    std::function<quint32(size_t)> bytes;
    std::function<void(qint32, qint32, char *)> schrijf;
};

// The runs one after another. They are laid out in blocks of the ring (a
// brok never split over two), and every block in tasks of a few brokken,
// some tens of KB; the threads of the ploeg and the calling thread take the
// tasks in order as they come free, each writing its brokken in place, and
// the blocks go to the afvoer in order as soon as their tasks are done. No
// step waits for all the threads: only the blocks of the ring still to be
// handed over bound how far the others run ahead of one that the system has
// put aside.
void schrijfReeksen(BinSchrijver &s, BlokRing &ring, Werkploeg &ploeg, const std::vector<Reeks> &reeksen)
{
    // Some tens of KB a task; more for a list so long that the tasks would
    // not fit the ploeg's count.
    qint64 alleBrokken = 0;
    for (const Reeks &r : reeksen)
        alleBrokken += (qint64(r.n) + brok - 1) / brok;
    const quint32 perTaak = quint32(std::max<qint64>(16, alleBrokken / (qint64(1) << 18) + 1)); // brokken
    struct Taak {
        quint32 reeks, van, tot; // brokken van..tot-1 of a run
        qsizetype blok, plek;    // where their bytes begin
    };
    std::vector<Taak> taken;
    std::vector<qsizetype> blokBytes;  // [block] -> its bytes
    std::vector<qsizetype> eersteTaak; // [block] -> its first task; last: the number of tasks
    qsizetype inBlok = 0;
    bool open = false;
    for (size_t r = 0; r < reeksen.size(); ++r) {
        const quint32 brokken = quint32((qint64(reeksen[r].n) + brok - 1) / brok);
        for (quint32 b = 0; b < brokken; ++b) {
            const qsizetype bytes = reeksen[r].bytes(b);
            if (open && inBlok + bytes > BlokRing::grootte) {
                blokBytes.push_back(inBlok);
                open = false;
            }
            if (!open) {
                open = true;
                inBlok = 0;
                eersteTaak.push_back(qsizetype(taken.size()));
            }
            const qsizetype blok = qsizetype(blokBytes.size());
            if (taken.empty() || taken.back().reeks != r || taken.back().blok != blok || taken.back().tot - taken.back().van >= perTaak)
                taken.push_back({quint32(r), b, b + 1, blok, inBlok});
            else
                taken.back().tot = b + 1;
            inBlok += bytes;
        }
    }
    if (open)
        blokBytes.push_back(inBlok);
    eersteTaak.push_back(qsizetype(taken.size()));
    const qsizetype blokken = qsizetype(blokBytes.size());
    if (blokken == 0)
        return;

    std::unique_ptr<std::atomic<qsizetype>[]> rest(new std::atomic<qsizetype>[size_t(blokken)]); // [block] -> tasks not done
    for (qsizetype b = 0; b < blokken; ++b)
        rest[size_t(b)].store(eersteTaak[size_t(b) + 1] - eersteTaak[size_t(b)], std::memory_order_relaxed);
    std::vector<char *> begin(size_t(blokken), nullptr);
    std::atomic<quint32> sein{0};         // bumped when blocks went out, or on a failure
    std::atomic<bool> mislukt{false};     // a task or the afvoer threw: nothing more goes out
    std::atomic<bool> bezig{false};       // a thread is handing blocks over
    std::atomic<qsizetype> overhandigd{0};
    qsizetype geopend = 0;                // blocks given room (by the thread handing over)
    std::exception_ptr afvoerFout;
    Werkploeg::Klus *klus = nullptr;
    // With houdtVast the afvoer still uses the block handed over last.
    const qsizetype vrij = BlokRing::aantal - (s.houdtBlokkenVast() ? 1 : 0);
    const auto openBlokken = [&](qsizetype h) {
        for (; geopend < blokken && geopend < h + vrij; ++geopend)
            begin[size_t(geopend)] = ring.blok(int(geopend % BlokRing::aantal), blokBytes[size_t(geopend)]);
    };
    const auto seinOp = [&] {
        sein.fetch_add(1, std::memory_order_release);
        sein.notify_one();
    };
    // Hands over the blocks that are done, in order, on whichever thread
    // finished the last task of one (one thread at a time; one that finds
    // another at it leaves it to that one, which looks once more when it
    // stops), so that no block waits for a thread the system put aside.
    const auto geefAf = [&] {
        for (;;) {
            bool nee = false;
            if (!bezig.compare_exchange_strong(nee, true, std::memory_order_seq_cst))
                return;
            qsizetype h = overhandigd.load(std::memory_order_relaxed);
            try {
                while (h < blokken && rest[size_t(h)].load(std::memory_order_seq_cst) == 0
                       && !mislukt.load(std::memory_order_acquire)) {
                    s.geefBlokAf(begin[size_t(h)], blokBytes[size_t(h)]);
                    overhandigd.store(++h, std::memory_order_release);
                    openBlokken(h);
                    klus->verhoogGrens(eersteTaak[size_t(geopend)]);
                }
            } catch (...) {
                afvoerFout = std::current_exception();
                mislukt.store(true, std::memory_order_release);
            }
            bezig.store(false, std::memory_order_seq_cst);
            seinOp();
            if (h >= blokken || rest[size_t(h)].load(std::memory_order_seq_cst) != 0 || mislukt.load(std::memory_order_acquire))
                return;
        }
    };
    const Werkploeg::Taak vul = [&](qsizetype i, int) {
        const Taak &t = taken[size_t(i)];
        const Reeks &r = reeksen[t.reeks];
        try {
            r.schrijf(qint32(t.van) * brok, qint32(std::min<qint64>(r.n, qint64(t.tot) * brok)), begin[size_t(t.blok)] + t.plek);
        } catch (...) {
            mislukt.store(true, std::memory_order_release);
            rest[size_t(t.blok)].fetch_sub(1, std::memory_order_seq_cst);
            seinOp();
            throw;
        }
        if (rest[size_t(t.blok)].fetch_sub(1, std::memory_order_seq_cst) == 1)
            geefAf();
    };
    openBlokken(0);
    Werkploeg::Klus job(ploeg, qsizetype(taken.size()), 0, vul);
    klus = &job;
    job.verhoogGrens(eersteTaak[size_t(geopend)]);
    for (;;) {
        const quint32 gezien = sein.load(std::memory_order_acquire);
        if (overhandigd.load(std::memory_order_acquire) == blokken || mislukt.load(std::memory_order_acquire))
            break;
        if (!job.neem())
            sein.wait(gezien, std::memory_order_acquire);
    }
    // Once the tasks taken are done, no thread hands anything over any more.
    job.stop();
    job.klaar();
    if (afvoerFout)
        std::rethrow_exception(afvoerFout);
}

// The texts of an extra text column, each as a counted scrambled string; an
// array shorter than the entries gives empty texts for the rest.
Reeks tekstKolom(const TekstKolom &v, qint32 n, const std::vector<quint32> &brokken)
{
    const qint32 m = qint32(std::min<qsizetype>(n, v.size()));
    return {n, [&brokken](size_t b) { return brokken[b]; }, [&v, m](qint32 van, qint32 tot, char *p) {
        const Verwarring &verwarrer = verwarring();
        if (van < std::min(tot, m))
            v.voorStukken(van, std::min(tot, m), [&](const Tekst *t, qsizetype aantal) {
                for (qsizetype i = 0; i < aantal; ++i) {
                    if (i + vooruit < aantal)
                        haalVoor(t[i + vooruit]);
                    p = zetCode(p, verwarrer, t[i]);
                }
            });
        for (qint32 i = std::max(van, m); i < tot; ++i, p += 2)
            qToLittleEndian<qint16>(0, p);
    }};
}

// The extra columns column by column, then the fixed fields entry by entry.
void schrijfRekeningen(BinSchrijver &s, BlokRing &ring, Werkploeg &ploeg, const LijstDocument &doc, const WaardeIndexen &w)
{
    const KolomModel &k = doc.kolommen;
    const qint32 n = doc.aantalRekeningen();
    s.schrijfLong(n);
    if (n == 0)
        return;
    // The brokken of a column of numbers of grootte bytes each.
    const auto getallen = [n](qsizetype grootte) {
        return [n, grootte](size_t b) { return quint32(std::min<qint64>(brok, n - qint64(b) * brok) * grootte); };
    };
    std::vector<Reeks> reeksen;
    for (size_t j = 0; j < 3; ++j)
        if (k.kolomBestaat[kExtraBedrag1 + j]) {
            // An array shorter than the entries gives 0 for the rest.
            const BedragKolom &v = doc.rekExtraBedrag[j];
            const qint32 m = qint32(std::min<qsizetype>(n, v.size()));
            reeksen.push_back({n, getallen(8), [&v, m](qint32 van, qint32 tot, char *p) {
                if (van < std::min(tot, m))
                    v.voorStukken(van, std::min(tot, m), [&](const Bedrag *b, qsizetype aantal) {
                        for (qsizetype i = 0; i < aantal; ++i, p += 8)
                            qToLittleEndian<qint64>(b[i], p);
                    });
                for (qint32 i = std::max(van, m); i < tot; ++i, p += 8)
                    qToLittleEndian<qint64>(0, p);
            }});
        }
    for (const auto &extra : w.extra)
        if (extra)
            reeksen.push_back({n, getallen(2), [&extra](qint32 van, qint32 tot, char *p) {
                for (qint32 i = van; i < tot; ++i, p += 2)
                    qToLittleEndian<qint16>(extra->index(i), p);
            }});
    for (size_t j = 0; j < 3; ++j)
        if (k.kolomBestaat[kExtraTekst1 + j])
            reeksen.push_back(tekstKolom(doc.rekExtraTekst[j], n, w.tekstBrokken[j]));

    // An entry: date, category, amount, the amount excl. VAT (business
    // lists), the subcategory's index and the description.
    const bool zakelijk = doc.eigenschappen.zakelijk;
    const qsizetype vast = vasteBytes(doc);
    reeksen.push_back({n, [&w](size_t b) { return w.rekeningBrokken[b]; }, [&doc, &w, zakelijk, vast](qint32 van, qint32 tot, char *p) {
        const Verwarring &verwarrer = verwarring();
        elkeRekening(doc.rekeningen, van, tot, vooruit, [&](qint32 i, const Rekening &r, const Rekening *later) {
            if (later)
                haalVoor(later->rekOmschrijving);
            qToLittleEndian<double>(r.rekDatum, p);
            p[8] = char(r.rekCategorie);
            qToLittleEndian<qint64>(r.rekBedrag, p + 9);
            if (zakelijk)
                qToLittleEndian<qint64>(r.rekBedragExcl, p + 17);
            qToLittleEndian<qint16>(w.sub.index(i), p + vast - 2);
            p = zetCode(p + vast, verwarrer, r.rekOmschrijving);
        });
    }});
    schrijfReeksen(s, ring, ploeg, reeksen);
}

// Overview choices, filter, sort item, save date, overview check boxes and direction.
void schrijfOverzichtEnFilter(BinSchrijver &s, const LijstDocument &doc, Datum opslagDatum)
{
    const OverzichtInstellingen &ov = doc.rapport.overzicht;
    s.schrijfInteger(ov.categorie);
    s.schrijfInteger(ov.periode);
    s.schrijfInteger(ov.per);
    s.schrijfInteger(ov.watBTW);
    s.schrijfDatum(doc.filter.filterVan);
    s.schrijfDatum(doc.filter.filterTot);
    schrijfCode(s, doc.filter.filterSubcategorie, "the subcategory filter");
    s.schrijfByte(doc.filter.filterCategorie);
    const int item = doc.sorteer.sorteerItem;
    s.schrijfByte(quint8(item >= 0 && item <= sorteerVolgordeInvoer ? item : 0));
    s.schrijfDatum(opslagDatum);
    s.schrijfByte(ov.chkPercentages != 0 ? 0 : vinkUit);
    s.schrijfByte(ov.chkOrder != 0 ? 1 : 0);
    s.schrijfByte(doc.sorteer.oplopend ? 0 : vinkUit);
}

// The grouped-list settings, each block behind its marker.
void schrijfGegroepeerd(BinSchrijver &s, const LijstDocument &doc)
{
    const GegroepeerdInstellingen &gr = doc.rapport.gegroepeerd;
    s.schrijfByte(groepMarker);
    s.schrijfInteger(gr.categorie);
    s.schrijfInteger(gr.periode);
    s.schrijfInteger(gr.per);
    s.schrijfInteger(gr.watBTW);
    s.schrijfByte(gr.chkOrder != 0 ? 1 : 0);
    for (bool zichtbaar : doc.kolommen.groepKolomZichtbaar)
        s.schrijfVlag(zichtbaar);
    s.schrijfByte(groepPrintMarker);
    s.schrijfByte(gr.chkGroepsnaam != 0 ? 1 : 0);
    s.schrijfByte(gr.chkOnderaanLijst != 0 ? 1 : 0);
    s.schrijfVlag(doc.rapport.groepPerPagina);
}

} // namespace

void SchrijfLijst(const LijstDocument &doc, const Taaltabel &taal, Datum opslagDatum, qint32 vulling,
                  WaardeLijsten *lijsten, const BinSchrijver::Afvoer &afvoer, bool houdtVast, int draden)
{
    const QByteArray valuta = codeerBytes(tekstNaarAnsi(doc.eigenschappen.valuta));
    controleerGrenzen(doc, valuta);
    Werkploeg ploeg(schrijfDraden(doc.aantalRekeningen(), draden));
    // The entries' part goes out in the ring's blocks, the rest through the
    // writer's own (smaller) block; the ring outlives the writer's last call.
    Werkruimte ruimte(doc.aantalRekeningen());
    BlokRing ring(ruimte);
    const WaardeIndexen w = verzamelWaarden(doc, ploeg, ruimte);

    BinSchrijver s(afvoer, qsizetype(1) << 16, houdtVast);
    schrijfKop(s, doc, valuta);
    schrijfNamen(s, doc, taal);
    schrijfKolommen(s, doc, taal);
    for (const QString &f : doc.filter.filterExtraLijst)
        schrijfCode(s, f, "a filter value");
    s.schrijfCurrency(doc.filter.filterPercentage);
    s.schrijfInteger(qint16(doc.aantalRegelmatig()));
    for (const RegelmatigeBetaling &r : doc.regelmatig)
        schrijfRegelmatig(s, r);
    s.schrijfLong(vulling);
    s.schrijfVlag(doc.eigenschappen.zakelijk);
    schrijfWaardeLijst(s, w.sub.waarden, "a subcategory");
    for (const auto &extra : w.extra)
        if (extra)
            schrijfWaardeLijst(s, extra->waarden, "a value of an extra column");
    schrijfRekeningen(s, ring, ploeg, doc, w);
    schrijfOverzichtEnFilter(s, doc, opslagDatum);
    schrijfGegroepeerd(s, doc);
    s.schrijfBytes(lijstSlot, sizeof lijstSlot - 1);
    s.sluit();

    if (lijsten) {
        lijsten->subcategorieen = w.sub.waarden;
        for (size_t j = 0; j < 3; ++j)
            lijsten->extraLijst[j] = w.extra[j] ? w.extra[j]->waarden : QStringList();
    }
}

QByteArray LijstNaarBytes(const LijstDocument &doc, const Taaltabel &taal, Datum opslagDatum, qint32 vulling,
                          WaardeLijsten *lijsten)
{
    QByteArray uit;
    SchrijfLijst(doc, taal, opslagDatum, vulling, lijsten, [&uit](const char *b, qsizetype n) { uit.append(b, n); });
    return uit;
}

// ==================================================================== reader

namespace {

// What the steps of the reader share: the bytes and where they stand, the
// file's version, and the list being read.
struct Lezing {
    BinLezer &l;
    int versie;
    int draden; // threads for the entries (0: as many as suit the list)
    GelezenLijst &g;
    LijstDocument &d;
    const Taaltabel &taal;

    QString code(const char *wat) { return leesCode(l, wat); }
};

// The ten words: -1 for the defaults, or the first word's length.
void leesNamen(Lezing &z)
{
    const int eerste = z.l.leesInteger();
    if (eerste == -1) {
        z.d.systeemNamen = standaardSysteemNamen(z.taal);
        return;
    }
    z.d.systeemNamen[0] = leesCodeLengte(z.l, eerste, "a name of a category or of VAT");
    for (size_t i = 1; i < z.d.systeemNamen.size(); ++i)
        z.d.systeemNamen[i] = z.code("a name of a category or of VAT");
}

void leesKolommen(Lezing &z)
{
    BinLezer &l = z.l;
    KolomModel &k = z.d.kolommen;
    // The fields' own ranges are checked here; whether the columns fit
    // together is looked at once the list's kind is known (see herstelIndeling).
    k.aantalKolommen = l.leesInteger();
    if (k.aantalKolommen < 0 || k.aantalKolommen > aantalKolomCodes)
        fout(QStringLiteral("The file is damaged: its number of shown columns (%1) lies outside 0 to %2.")
                 .arg(k.aantalKolommen)
                 .arg(aantalKolomCodes));
    k.kolomRuimte = l.leesLong();
    if (k.kolomRuimte < 0 || k.kolomRuimte > maxBreedte)
        fout(QStringLiteral("The file is damaged: its column space (%1) lies outside 0 to %2.").arg(k.kolomRuimte).arg(maxBreedte));
    k.kolommenApart = l.leesVlag();
    const bool standaardTitels = l.leesInteger() != 0;
    if (standaardTitels)
        ZetStandaardTitels(z.d, z.taal);
    for (int code = 0; code < aantalKolomCodes; ++code) {
        const size_t c = size_t(code);
        k.kolomBestaat[c] = l.leesVlag();
        k.kolomPositie[c] = l.leesInteger();
        if (k.kolomPositie[c] < -1 || k.kolomPositie[c] >= aantalKolomCodes)
            fout(QStringLiteral("The file is damaged: the position (%1) of column %2 lies outside -1 to %3.")
                     .arg(k.kolomPositie[c])
                     .arg(code)
                     .arg(aantalKolomCodes - 1));
        if (code > kPercentage || !standaardTitels)
            k.kolomTitel[c] = z.code("a column title");
        k.kolomBreedte[c] = l.leesLong();
        if (k.kolomBreedte[c] < 0 || k.kolomBreedte[c] > maxBreedte)
            fout(QStringLiteral("The file is damaged: the width (%1) of column %2 lies outside 0 to %3.")
                     .arg(k.kolomBreedte[c])
                     .arg(code)
                     .arg(maxBreedte));
    }
    k.breedtesVoorlopig = false; // the widths are the file's
}

// Version 3 on: currency, kind, words, columns, the extra-list and VAT
// criteria and the recurring payments. Older files hold only a currency sign.
void leesLijstInrichting(Lezing &z)
{
    BinLezer &l = z.l;
    LijstDocument &d = z.d;
    if (z.versie < 3) {
        d.eigenschappen.valuta = ansiNaarTekst(QByteArray(1, char(255 - l.leesByte())));
        d.filter.filterPercentage = -bedragEenheid;
        return;
    }
    const int n = l.leesByte();
    d.eigenschappen.valuta = leesCodeLengte(l, n, "the currency");
    d.eigenschappen.zakelijk = l.leesVlag();
    leesNamen(z);
    leesKolommen(z);
    for (QString &f : d.filter.filterExtraLijst)
        f = z.code("a filter value");
    d.filter.filterPercentage = z.versie == 3 ? Bedrag(l.leesInteger()) * bedragEenheid : l.leesCurrency();
    const qint64 aantal = leesAantal(l, l.leesInteger(), maxRegelmatig, 69, "the number of recurring payments");
    d.regelmatig.reserve(aantal);
    for (qint64 i = 0; i < aantal; ++i)
        d.regelmatig.append(leesRegelmatig(l));
}

// Once the kind is known: a column that does not exist is not shown,
// whatever its stored position. A layout whose shown columns do not make one
// grid would open unusable: it becomes the default layout (the extra columns
// and their values stay). Widths that cannot be scaled (all 0, or no
// reference width) become the default widths.
void herstelIndeling(Lezing &z)
{
    KolomModel &k = z.d.kolommen;
    for (int code = 0; code < aantalKolomCodes; ++code)
        if (!k.kolomBestaat[size_t(code)])
            k.kolomPositie[size_t(code)] = -1;
    if (!KolomIndelingKlopt(k, z.d.eigenschappen.zakelijk)) {
        HerstelKolomIndeling(z.d, z.taal);
        z.g.kolommenHersteld = true;
    } else if (!BreedtesBruikbaar(k)) {
        StandaardBreedtes(z.d);
    }
}

void leesWaardeLijsten(Lezing &z)
{
    z.g.lijsten.subcategorieen = leesWaardeLijst(z.l, "the number of subcategories");
    for (int j = 0; j < 3; ++j)
        if (z.d.kolommen.kolomBestaat[size_t(kExtraLijst1 + j)])
            z.g.lijsten.extraLijst[size_t(j)] = leesWaardeLijst(z.l, "the number of values of an extra list");
}

// The values of a value list as texts of the list, for its entries to share.
std::vector<TekstDeler::Waarde> waardeTeksten(const QStringList &lijst, TekstDeler &deler)
{
    std::vector<TekstDeler::Waarde> uit;
    uit.reserve(size_t(lijst.size()));
    for (const QString &w : lijst)
        uit.push_back(deler.waarde(w));
    return uit;
}

// An entry's index into a value list.
const TekstDeler::Waarde &waardeBijIndex(const std::vector<TekstDeler::Waarde> &lijst, qint16 index, const char *wat)
{
    if (Q_UNLIKELY(index < 0 || size_t(index) >= lijst.size()))
        fout(QStringLiteral("The file is damaged: an entry's %1 index %2 lies outside its value list of %3 values.")
                 .arg(QLatin1String(wat))
                 .arg(index)
                 .arg(qsizetype(lijst.size())));
    return lijst[size_t(index)];
}

// Where whole records begin: the start of every stap-th one and, last, where
// the last one ends. Only the starts where a piece of records may begin are
// kept, so that finding them writes little (a list read by many threads is
// cut at every 64th record at most).
struct RecordBegin {
    qint64 stap = 1;
    std::vector<qsizetype> begin;
    // Where record r (a multiple of stap, or the number of records) begins.
    qsizetype operator()(qint64 r) const { return begin[size_t((r + stap - 1) / stap)]; }
    qsizetype eind() const { return begin.back(); }
    // Where piece s of stukken ends, of m records cut at the kept starts.
    qint64 grens(qint64 m, qint64 s, qint64 stukken) const
    {
        const qint64 groepen = (m + stap - 1) / stap;
        return std::min(m, stap * (groepen * s / stukken));
    }
};

// Whole records lie in the bytes at p (voorraad of them) from record i on:
// how many (up to n) and where they begin (see RecordBegin). A record is
// vast bytes whose last two give the number of bytes after them (0 or
// below: none).
qint64 telRecords(const char *p, qsizetype voorraad, qint64 i, qint64 n, qsizetype vast, RecordBegin &begin)
{
    begin.begin.clear();
    // Room for as many kept starts as there can be.
    begin.begin.reserve(size_t(std::min<qint64>(n - i, voorraad / std::max<qsizetype>(vast, 1)) / begin.stap + 2));
    qsizetype q = 0;
    qint64 k = i;
    qint64 totStart = 1; // records until the next kept start
    while (k < n && voorraad - q >= vast) {
        const qsizetype grootte = vast + std::max<qsizetype>(qFromLittleEndian<qint16>(p + q + vast - 2), 0);
        if (voorraad - q < grootte)
            break;
        if (--totStart == 0) {
            begin.begin.push_back(q);
            totStart = begin.stap;
        }
        q += grootte;
        ++k;
    }
    begin.begin.push_back(q);
    return k - i;
}

// Where the records of one buffer of the read-ahead lie: from p on, lengte
// bytes (from byte plek of the file), record eerste and the m records after
// it whole (see RecordBegin).
struct RecordStuk {
    const char *p = nullptr;
    qint64 plek = 0;
    qsizetype lengte = 0;
    qint64 eerste = 0;
    qint64 m = 0;
    RecordBegin begin;
};

// Three buffers of the file read ahead by the threads themselves, a part
// each, from a reader that reads at any position (the copying out of the
// system's cache then is shared out too). A buffer has room before its bytes
// for the end of the one before: the start of a record that lies across the
// two.
class Vooruit {
public:
    // Room before a buffer's bytes: more than a record (29 bytes and a text
    // of at most 32,767) takes.
    static constexpr qsizetype voor = qsizetype(64) << 10;

    Vooruit(const BinPlekBron &bron, qsizetype grootte)
        : bron(bron), grootte(grootte), brok(std::max<qsizetype>(grootte / 16, 64)), opslag(3 * (voor + grootte)), blok(opslag.data())
    {
    }
    Vooruit(const Vooruit &) = delete;
    Vooruit &operator=(const Vooruit &) = delete;

    // Buffer b (0, 1 or 2) is to hold the bytes from plek on, up to the
    // buffer's size and the file's end (totaal); brokken() parts to read.
    void vraag(int b, qint64 plek, qint64 totaal, qsizetype max = std::numeric_limits<qsizetype>::max())
    {
        Buf &x = buf[size_t(b)];
        x.plek = plek;
        x.gevraagd = qsizetype(std::clamp<qint64>(totaal - plek, 0, std::min(grootte, max)));
        x.gekregen.assign(size_t((x.gevraagd + brok - 1) / brok), 0);
    }
    qsizetype brokken(int b) const { return qsizetype(buf[size_t(b)].gekregen.size()); }
    // Reads part k of buffer b. A failure to read, or a file that ends
    // early, leaves the part short: the reading in order meets it again
    // where it matters and says what it is.
    void leesBrok(int b, qsizetype k)
    {
        Buf &x = buf[size_t(b)];
        const qsizetype van = k * brok;
        const qsizetype wil = std::min(brok, x.gevraagd - van);
        char *doel = data(b) + van;
        qsizetype klaar = 0;
        try {
            while (klaar < wil) {
                const qsizetype g = bron(doel + klaar, wil - klaar, x.plek + van + klaar);
                if (g <= 0)
                    break;
                klaar += std::min(g, wil - klaar);
            }
        } catch (const BestandFout &) {
        }
        x.gekregen[size_t(k)] = klaar;
    }
    // The bytes of buffer b that came, from its start on without a gap.
    qsizetype geldig(int b) const
    {
        const Buf &x = buf[size_t(b)];
        qsizetype n = 0;
        for (size_t k = 0; k < x.gekregen.size(); ++k) {
            n += x.gekregen[k];
            if (x.gekregen[k] < std::min(brok, x.gevraagd - qsizetype(k) * brok))
                break;
        }
        return n;
    }
    bool vol(int b) const { return geldig(b) == buf[size_t(b)].gevraagd; }
    qint64 plek(int b) const { return buf[size_t(b)].plek; }
    qint64 eind(int b) const { return buf[size_t(b)].plek + buf[size_t(b)].gevraagd; }

    // The records in buffer b from record eerste on (of n), after the rest
    // bytes of the record that began in the buffer before (at most voor).
    void zoek(RecordStuk &s, int b, const char *rest, qsizetype restBytes, qint64 eerste, qint64 n, qsizetype vast)
    {
        char *p = data(b) - restBytes;
        if (restBytes > 0)
            std::memcpy(p, rest, size_t(restBytes));
        s.p = p;
        s.plek = plek(b) - restBytes;
        s.lengte = restBytes + geldig(b);
        s.eerste = eerste;
        s.m = telRecords(p, s.lengte, eerste, n, vast, s.begin);
    }

private:
    struct Buf {
        qint64 plek = 0;
        qsizetype gevraagd = 0;
        std::vector<qsizetype> gekregen; // per part
    };
    char *data(int b) { return blok + qsizetype(b) * (voor + grootte) + voor; }

    const BinPlekBron &bron;
    const qsizetype grootte;
    const qsizetype brok; // bytes of a part that one thread reads
    GrootBlok opslag; // the three buffers, each with its room before
    char *const blok;
    std::array<Buf, 3> buf;
};

// The faults of pieces done side by side: each piece's own, and the first
// piece that has one, so that the pieces after it can be left and the fault
// raised once all are done is that of the first.
class StukFouten {
public:
    explicit StukFouten(int stukken) : eerste_(stukken), fouten_(static_cast<size_t>(stukken)) {}
    bool voorbij(int s) const { return s > eerste_.load(std::memory_order_relaxed); }
    // Inside the catch block of piece s.
    void noteer(int s)
    {
        fouten_[size_t(s)] = std::current_exception();
        int f = eerste_.load();
        while (s < f && !eerste_.compare_exchange_weak(f, s)) {
        }
    }
    void gooiEerste() const
    {
        for (const std::exception_ptr &f : fouten_)
            if (f)
                std::rethrow_exception(f);
    }

private:
    std::atomic<int> eerste_;
    std::vector<std::exception_ptr> fouten_;
};

// What the entries are read with: a text sharer per thread (the first one
// also for what is read in order) with the thread's own copies of the values
// of the value lists, a collector of VAT percentages per piece of a stretch,
// and the threads, when the list is long enough to share out.
struct Delers {
    std::unique_ptr<Ploeg> ploeg;
    // Where the threads' text sharers take their blocks of texts (it outlives them).
    std::unique_ptr<TekstRuimte> ruimte;
    std::vector<std::unique_ptr<TekstDeler>> deler;
    std::vector<std::unique_ptr<PercentageVerzamelaar>> percentages;
    std::vector<std::vector<TekstDeler::Waarde>> subs;
    qint64 minPerDeel = 1; // records a piece takes at least
    // The read-ahead of the records, once it is used, and where its buffers' records lie.
    std::unique_ptr<Vooruit> vooruit;
    std::array<RecordStuk, 2> stukken;
    int aantal() const { return int(deler.size()); }
    // The most pieces a stretch is cut into: many per thread, so that the
    // threads finish a stretch at nearly the same moment (each waits for the
    // last piece), and a thread the system holds up keeps little of the work
    // waiting.
    int maxStukken() const { return 16 * aantal(); }
    // How many records lie between the starts kept for cutting them into
    // pieces: a piece takes at least four times as many.
    qint64 stap() const { return std::max<qint64>(1, minPerDeel / 4); }

    // m things cut into pieces that the threads take one after another:
    // doeStuk(first, end, thread, piece) for each. What a piece throws is
    // thrown again once all are done: that of the first piece that threw
    // (the pieces after it are left). Records are cut only where begin kept
    // a start.
    template <typename DoeStuk>
    void verdeel(qint64 m, DoeStuk doeStuk, const RecordBegin *begin = nullptr)
    {
        const int stukken = int(std::clamp<qint64>(m / std::max<qint64>(minPerDeel, 1), 1, maxStukken()));
        std::atomic<int> volgende{0};
        StukFouten fouten(stukken);
        ploeg->doe([&](int t) {
            for (int s; (s = volgende.fetch_add(1, std::memory_order_relaxed)) < stukken;) {
                if (fouten.voorbij(s))
                    continue;
                try {
                    if (begin)
                        doeStuk(begin->grens(m, s, stukken), begin->grens(m, s + 1, stukken), t, s);
                    else
                        doeStuk(m * s / stukken, m * (s + 1) / stukken, t, s);
                } catch (...) {
                    fouten.noteer(s);
                }
            }
        });
        fouten.gooiEerste();
    }
};

// Records from record i on (see leesRecords), read ahead by the threads:
// while they decode the records of one buffer, the calling thread finds
// where those of the next begin, and the threads read the one after it from
// the file. Goes on while the buffers are full and each holds enough whole
// records to share out; returns the first record not read, with the reader
// at its position, for leesRecords to read the rest (a file that ends early
// or cannot be read further is then met in order, with the message of the
// first fault in the file).
template <typename LeesEen, typename NaRonde>
qint64 leesRecordsVooruit(BinLezer &l, const BinPlekBron &bron, qint64 i, qint64 n, qsizetype vast, Delers &delers,
                          LeesEen &leesEen, NaRonde &naRonde)
{
    const qint64 totaal = l.grootte();
    const int delen = delers.aantal();
    const qint64 drempel = delers.minPerDeel * delen;
    if (!delers.vooruit)
        delers.vooruit = std::make_unique<Vooruit>(bron, l.vensterGrootte());
    Vooruit &v = *delers.vooruit;
    // The first two buffers, read by all the threads; the first is short, so
    // that little time goes to finding its records' starts before the threads
    // start on them.
    v.vraag(0, l.positie(), totaal, l.vensterGrootte() / 8);
    v.vraag(1, v.eind(0), totaal);
    {
        const qsizetype eerste = v.brokken(0), alle = eerste + v.brokken(1);
        std::atomic<qsizetype> volgende{0};
        delers.ploeg->doe([&](int) {
            for (qsizetype k; (k = volgende.fetch_add(1, std::memory_order_relaxed)) < alle;)
                k < eerste ? v.leesBrok(0, k) : v.leesBrok(1, k - eerste);
        });
    }
    RecordStuk &nu = delers.stukken[0], &straks = delers.stukken[1];
    nu.begin.stap = straks.begin.stap = delers.stap();
    v.zoek(nu, 0, nullptr, 0, i, n, vast);
    int a = 0;              // the buffer of nu
    qint64 plekNa = nu.plek; // where record i begins in the file
    while (nu.m >= drempel) {
        const int b = (a + 1) % 3, c = (a + 2) % 3;
        const qsizetype bytes = nu.begin.eind();
        const qint64 m = nu.m;
        // On to the next buffer only from a full one, and where records
        // remain and the file goes on; the one after it is read meanwhile.
        const bool verder = nu.eerste + m < n && v.vol(a) && v.eind(a) < totaal && nu.lengte - bytes <= Vooruit::voor;
        const bool lees = verder && v.eind(b) < totaal;
        if (lees)
            v.vraag(c, v.eind(b), totaal);
        const qsizetype brokken = lees ? v.brokken(c) : 0;
        const int stukken = int(std::clamp<qint64>(m / std::max<qint64>(delers.minPerDeel, 1), 1, delers.maxStukken()));
        const qsizetype naRondeBytes = (totaal - (nu.plek + bytes)) / delen;
        std::atomic<qsizetype> volgende{0};
        StukFouten fouten(stukken);
        delers.ploeg->doe([&](int t) {
            if (t == 0 && verder)
                v.zoek(straks, b, nu.p + bytes, nu.lengte - bytes, nu.eerste + m, n, vast);
            for (qsizetype k; (k = volgende.fetch_add(1, std::memory_order_relaxed)) < stukken + brokken;) {
                if (k >= stukken) {
                    v.leesBrok(c, k - stukken);
                    continue;
                }
                const int s = int(k);
                if (fouten.voorbij(s))
                    continue;
                try {
                    const qint64 van = nu.begin.grens(m, s, stukken), tot = nu.begin.grens(m, s + 1, stukken);
                    const qsizetype pa = nu.begin(van), pb = nu.begin(tot);
                    BinLezer deel(QByteArray::fromRawData(nu.p + pa, pb - pa));
                    TekstDeler &deler = *delers.deler[size_t(t)];
                    deler.naDeze = naRondeBytes + (bytes - pb) / delen;
                    for (qint64 j = van; j < tot; ++j)
                        leesEen(deel, nu.eerste + j, t, s);
                    deler.naDeze = 0;
                } catch (...) {
                    fouten.noteer(s);
                }
            }
        });
        fouten.gooiEerste();
        i = nu.eerste + m;
        plekNa = nu.plek + bytes;
        naRonde();
        if (!verder)
            break;
        std::swap(nu, straks);
        a = b;
        plekNa = nu.plek;
    }
    l.zetPositie(plekNa);
    return i;
}

// Records, n of them (see telRecords), record j read by leesEen(lezer, j,
// thread, piece). Where enough whole records lie in the reader's buffer, they
// are cut into pieces for the threads, each piece read through a reader of
// its own over its bytes; the rest (a record across the buffer's end, a short
// file) is read one by one from the reader itself. A damaged file thus gives
// the message it gives when read in order, and for its first fault (see
// verdeel). naRonde follows every stretch read.
template <typename LeesEen, typename NaRonde>
void leesRecords(BinLezer &l, qint64 n, qsizetype vast, Delers &delers, const char *wat, LeesEen leesEen,
                 NaRonde naRonde)
{
    if (!delers.ploeg) {
        for (qint64 j = 0; j < n; ++j) {
            leesEen(l, j, 0, 0);
            if ((j & 0xFFFF) == 0xFFFF) {
                naRonde();
                l.vergeetGelezen();
            }
        }
        naRonde();
        return;
    }
    // A stretch at a time: bytes in memory are given back between stretches.
    constexpr qsizetype stuk = qsizetype(4) << 20;
    const int delen = delers.aantal();
    RecordBegin begin;
    begin.stap = delers.stap();
    qint64 i = 0;
    if (const BinPlekBron *bron = l.plekBron(); bron && n >= delers.minPerDeel * delen)
        i = leesRecordsVooruit(l, *bron, i, n, vast, delers, leesEen, naRonde);
    while (i < n) {
        if (l.voorradig() < std::min(l.over(), l.vensterGrootte()))
            l.kijk(std::min(l.over(), l.vensterGrootte()), wat); // the buffer refilled
        const char *p = l.kijk(0, wat);
        const qint64 m = telRecords(p, std::min(l.voorradig(), stuk), i, n, vast, begin);
        if (m < delers.minPerDeel * delen) {
            // Too few to share out: one by one (at least one, which may lie
            // across the buffer's end or beyond the end of the file).
            const qint64 tot = i + std::max<qint64>(m, 1);
            for (; i < tot; ++i)
                leesEen(l, i, 0, 0);
            naRonde();
            continue;
        }
        const qsizetype bytes = begin.eind();
        const qsizetype naRondeBytes = (l.over() - bytes) / delen;
        delers.verdeel(m, [&](qint64 van, qint64 tot, int t, int stuk) {
            const qsizetype a = begin(van), b = begin(tot);
            BinLezer deel(QByteArray::fromRawData(p + a, b - a));
            TekstDeler &deler = *delers.deler[size_t(t)];
            deler.naDeze = naRondeBytes + (bytes - b) / delen;
            for (qint64 j = van; j < tot; ++j)
                leesEen(deel, i + j, t, stuk);
            deler.naDeze = 0;
        }, &begin);
        l.neem(bytes, wat);
        i += m;
        naRonde();
        l.vergeetGelezen();
    }
}

// Gives the arrays of a long list their values (value-initialised) on
// threads of their own while the threads read the values of the arrays
// before: the calling thread then does not write every value twice on its
// own. Each array is given a lane, and each lane is a thread that makes its
// arrays one after another, in the order given; klaar(k) waits until the
// k-th array has its values.
class Opbouw {
public:
    Opbouw() = default;
    Opbouw(const Opbouw &) = delete;
    Opbouw &operator=(const Opbouw &) = delete;
    ~Opbouw()
    {
        draden.clear(); // each joined
    }
    void voegToe(std::function<void()> taak, int baan)
    {
        Taak &t = taken.emplace_back();
        t.taak = std::move(taak);
        t.baan = baan;
    }
    void start()
    {
        int banen = 0;
        for (const Taak &t : taken)
            banen = std::max(banen, t.baan + 1);
        for (int b = 0; b < banen; ++b)
            draden.push_back(std::make_unique<LeesDraad>([this, b] {
                for (Taak &t : taken) {
                    if (t.baan != b)
                        continue;
                    try {
                        t.taak();
                    } catch (...) {
                        t.fout = std::current_exception();
                    }
                    t.klaar.store(true);
                    t.klaar.notify_all();
                }
            }));
    }
    void klaar(size_t k)
    {
        Taak &t = taken[k];
        t.klaar.wait(false);
        if (t.fout)
            std::rethrow_exception(t.fout);
    }

private:
    struct Taak {
        std::function<void()> taak;
        int baan = 0;
        std::exception_ptr fout;
        std::atomic<bool> klaar{false};
    };
    std::deque<Taak> taken; // never moved once added
    std::vector<std::unique_ptr<LeesDraad>> draden;
};

// Room for n values in v; the values themselves are made by opbouw (which
// then has one array more to make), or here when there is none. With
// opbouw, the stretches of memory the values will fill are added to
// stukken, for haalBinnen to take their pages first.
template <typename V>
void maakRuimte(V &v, qint64 n, Opbouw *opbouw = nullptr, int baan = 0,
                std::vector<std::pair<char *, qsizetype>> *stukken = nullptr)
{
    v.reserve(LijstDocument::ruimteVoor(n));
    if (stukken)
        v.voorRuimte(qsizetype(n), [stukken](char *p, qsizetype bytes) { stukken->emplace_back(p, bytes); });
    if (opbouw)
        opbouw->voegToe([&v, n] { v.resize(n); }, baan);
    else
        v.resize(n);
}

// Takes the pages of the given stretches of memory from the system, the
// threads together in one round: each takes a large page's worth at a time
// (never two threads within one large page, which the system fills whole),
// after eerst(thread).
template <typename Eerst>
void haalBinnen(Delers &delers, const std::vector<std::pair<char *, qsizetype>> &stukken, Eerst eerst)
{
    constexpr quintptr pagina = quintptr(2) << 20;
    std::vector<std::pair<char *, qsizetype>> delen;
    for (const auto &[data, bytes] : stukken) {
        for (char *p = data, *eind = data + bytes; p < eind;) {
            char *tot = std::min(eind, reinterpret_cast<char *>((quintptr(p) + pagina) & ~(pagina - 1)));
            delen.emplace_back(p, tot - p);
            p = tot;
        }
    }
    std::atomic<size_t> volgende{0};
    delers.ploeg->doe([&](int t) {
        eerst(t);
        for (size_t k; (k = volgende.fetch_add(1, std::memory_order_relaxed)) < delen.size();)
            HaalPaginasBinnen(delen[k].first, delen[k].second);
    });
}

// Values of fixed size (grootte bytes), n of them, value i read by
// leesEen(its bytes, i, thread). A stretch at a time, shared out over the
// threads where it is long enough, the pages read given back between. Where
// the file ends within a stretch, it is read value by value with leesLos(i)
// instead, so that the message is that of the value that is missing (or of
// a value before it that is wrong).
template <typename LeesEen, typename LeesLos>
void leesVast(BinLezer &l, qint64 n, qsizetype grootte, Delers &delers, const char *wat, LeesEen leesEen,
              LeesLos leesLos)
{
    const qint64 stuk = std::max<qint64>(1, std::min(l.vensterGrootte(), qsizetype(4) << 20) / grootte);
    const int delen = delers.aantal();
    if (const BinPlekBron *bron = l.plekBron();
        bron && delers.ploeg && n >= delers.minPerDeel * delen && l.over() >= grootte * n) {
        // Each piece read from the file by its own thread, a little at a
        // time into a buffer of the thread's own. A file that turns out
        // shorter than it was is read again below, value by value.
        struct Kort {};
        const qint64 begin = l.positie();
        const qint64 perKeer = std::max<qint64>(1, (qint64(64) << 10) / grootte);
        std::vector<std::vector<char>> kladblok(static_cast<size_t>(delen));
        bool kort = false;
        try {
            delers.verdeel(n, [&](qint64 van, qint64 tot, int t, int) {
                std::vector<char> &klad = kladblok[size_t(t)];
                klad.resize(size_t(perKeer * grootte));
                for (qint64 j = van; j < tot; j += perKeer) {
                    const qint64 m = std::min(perKeer, tot - j);
                    const qsizetype bytes = qsizetype(m * grootte);
                    for (qsizetype klaar = 0; klaar < bytes;) {
                        const qsizetype g = (*bron)(klad.data() + klaar, bytes - klaar, begin + j * grootte + klaar);
                        if (g <= 0)
                            throw Kort{};
                        klaar += g;
                    }
                    for (qint64 k = 0; k < m; ++k)
                        leesEen(klad.data() + grootte * k, j + k, t);
                }
            });
        } catch (const Kort &) {
            kort = true;
        }
        if (!kort) {
            l.zetPositie(qsizetype(begin + n * grootte));
            return;
        }
    }
    for (qint64 i = 0; i < n; i += stuk) {
        const qint64 m = std::min(stuk, n - i);
        if (l.over() < grootte * m) {
            for (qint64 j = i; j < i + m; ++j)
                leesLos(j);
        }
        const char *p = l.neem(grootte * m, wat);
        if (delers.ploeg && m >= delers.minPerDeel * delen) {
            delers.verdeel(m, [&](qint64 van, qint64 tot, int t, int) {
                for (qint64 j = van; j < tot; ++j)
                    leesEen(p + grootte * j, i + j, t);
            });
        } else {
            for (qint64 j = i; j < i + m; ++j)
                leesEen(p + grootte * (j - i), j, 0);
        }
        l.vergeetGelezen();
    }
}

// The extra columns come column by column before the entries, straight into
// the document's arrays; equal texts share one value. Every array gets its
// room first (with some to spare for new entries) and each value is written
// once. The values of fixed size are checked against the bytes left once
// for a whole column.
void leesExtraKolommen(Lezing &z, qint64 n, Delers &delers, Opbouw *opbouw)
{
    BinLezer &l = z.l;
    LijstDocument &d = z.d;
    // The arrays' values: made meanwhile by opbouw, in the columns' order.
    size_t volgende = 0;
    const auto bereid = [&](auto &uit) {
        if (opbouw)
            opbouw->klaar(volgende++);
        else
            maakRuimte(uit, n);
    };
    for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code) {
        if (!d.kolommen.kolomBestaat[size_t(code)])
            continue;
        if (code <= kExtraBedrag3) {
            BedragKolom &uit = d.rekExtraBedrag[size_t(code - kExtraBedrag1)];
            bereid(uit);
            leesVast(
                l, n, 8, delers, "an amount", [&uit](const char *p, qint64 i, int) { uit[i] = qFromLittleEndian<qint64>(p); },
                [&](qint64) { l.leesCurrency(); });
        } else if (isExtraLijst(code)) {
            const size_t j = size_t(code - kExtraLijst1);
            // Each thread hands out its own copies of the values.
            std::vector<std::vector<TekstDeler::Waarde>> lijst;
            for (const auto &deler : delers.deler)
                lijst.push_back(waardeTeksten(z.g.lijsten.extraLijst[j], *deler));
            TekstKolom &uit = d.rekExtraLijst[j];
            bereid(uit);
            leesVast(
                l, n, 2, delers, "an integer",
                [&](const char *p, qint64 i, int t) {
                    uit[i] = delers.deler[size_t(t)]->geef(
                        waardeBijIndex(lijst[size_t(t)], qFromLittleEndian<qint16>(p), "extra list"));
                },
                [&](qint64) { waardeBijIndex(lijst[0], l.leesInteger(), "extra list"); });
        } else {
            TekstKolom &uit = d.rekExtraTekst[size_t(code - kExtraTekst1)];
            bereid(uit);
            leesRecords(
                l, n, 2, delers, "a text of an extra column",
                [&](BinLezer &lezer, qint64 i, int t, int) {
                    uit[i] = delers.deler[size_t(t)]->lees(lezer, "a text of an extra column");
                },
                [] {});
        }
    }
}

void leesRekeningen(Lezing &z, QChar decimaalTeken)
{
    BinLezer &l = z.l;
    LijstDocument &d = z.d;
    const KolomModel &k = d.kolommen;
    const bool zakelijk = d.eigenschappen.zakelijk;
    // The count is checked against the bytes that are left before anything is reserved.
    qint64 perRekening = 8 + 1 + 8 + 2 + 2 + (zakelijk ? 8 : 0);
    for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code)
        if (k.kolomBestaat[size_t(code)])
            perRekening += code <= kExtraBedrag3 ? 8 : 2;
    const qint64 n = leesAantal(l, l.leesLong(), std::numeric_limits<qint32>::max(), perRekening, "the number of entries");
    if (n == 0)
        return;
    qint64 aantalTeksten = n;
    for (int code = kExtraTekst1; code <= kExtraTekst3; ++code)
        if (k.kolomBestaat[size_t(code)])
            aantalTeksten += n;

    // A long list is read by several threads (a fixed number when asked for).
    Delers delers;
    int draden = 1;
    if (z.draden > 0) {
        draden = z.draden;
    } else if (n >= 100000) {
        draden = int(std::clamp<unsigned>(std::thread::hardware_concurrency(), 1, 8));
        delers.minPerDeel = 256;
    }
    // With several threads, every array gets its room at once, and its values
    // are made on a thread of their own while the arrays before it are read;
    // the entries' on a second one, from the start.
    std::optional<Opbouw> opbouw;
    std::vector<std::pair<char *, qsizetype>> ruimte;
    if (draden > 1) {
        opbouw.emplace();
        for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code) {
            if (!d.kolommen.kolomBestaat[size_t(code)])
                continue;
            if (code <= kExtraBedrag3)
                maakRuimte(d.rekExtraBedrag[size_t(code - kExtraBedrag1)], n, &*opbouw, 0, &ruimte);
            else if (isExtraLijst(code))
                maakRuimte(d.rekExtraLijst[size_t(code - kExtraLijst1)], n, &*opbouw, 0, &ruimte);
            else
                maakRuimte(d.rekExtraTekst[size_t(code - kExtraTekst1)], n, &*opbouw, 0, &ruimte);
        }
        maakRuimte(d.rekeningen, n, &*opbouw, 1, &ruimte); // the largest, from the start
        delers.ploeg = std::make_unique<Ploeg>(draden);
    }
    // One thread's texts go into large blocks on large pages; what its
    // builder leaves unused at the end of its last block goes back to the
    // system when it ends. Several threads cut their blocks of texts from one
    // room on large pages instead, small blocks one after another (a block of
    // a megabyte from the heap would take a fault every small page, and a
    // large block of each thread's own would keep the rest of its last large
    // page), so that the threads' texts lie together and all that is left
    // unused is the end of each thread's last small block and of the room's
    // last large page. The room is made for the bytes left in the file (a
    // text takes at most a third more than its bytes and length there) and
    // each thread's copies of the value lists; a larger need gets more.
    // With several threads every sharer gets a smaller table (a table of
    // the size one thread alone needs would be memory the heap keeps after
    // the open); each thread makes its own (its table's pages too).
    if (draden > 1) {
        qsizetype verwacht = l.over() / 3 * 4;
        for (const QStringList *lijst : {&z.g.lijsten.subcategorieen, &z.g.lijsten.extraLijst[0], &z.g.lijsten.extraLijst[1],
                                         &z.g.lijsten.extraLijst[2]})
            for (const QString &w : *lijst)
                verwacht += (w.size() + 3) * draden;
        delers.ruimte = std::make_unique<TekstRuimte>(verwacht + 2 * draden * TekstRuimte::stukGrootte);
    }
    const auto maakDeler = [&](int t) {
        delers.deler[size_t(t)] = std::make_unique<TekstDeler>(draden == 1 ? aantalTeksten : std::min<qint64>(aantalTeksten, 4096),
                                                               delers.ruimte.get());
        if (t > 0)
            delers.deler[size_t(t)]->grens = qsizetype(3) << 20;
    };
    delers.deler.resize(size_t(draden));
    // The VAT percentages of each piece of a stretch apart, taken over in the
    // order of the pieces.
    for (int s = 0; s < delers.maxStukken(); ++s)
        delers.percentages.push_back(std::make_unique<PercentageVerzamelaar>(decimaalTeken));
    // The arrays' pages, taken by the reading threads together before the
    // values are made (one thread taking them as it writes would take a
    // fault at every small page where there are no large ones).
    if (delers.ploeg) {
        const int gemaakt = delers.ploeg->aantal(); // the system may have made fewer threads
        haalBinnen(delers, ruimte, [&](int t) {
            for (int k = t; k < draden; k += gemaakt)
                maakDeler(k);
        });
        opbouw->start();
    } else {
        for (int t = 0; t < draden; ++t)
            maakDeler(t);
    }
    leesExtraKolommen(z, n, delers, opbouw ? &*opbouw : nullptr);
    for (int t = 0; t < draden; ++t)
        delers.subs.push_back(waardeTeksten(z.g.lijsten.subcategorieen, *delers.deler[size_t(t)]));
    PercentageVerzamelaar percentages(decimaalTeken);
    RekeningRij &uit = d.rekeningen;
    if (opbouw)
        opbouw->klaar(size_t(std::count(k.kolomBestaat.begin() + kExtraBedrag1, k.kolomBestaat.begin() + kExtraTekst3 + 1, true)));
    else
        maakRuimte(uit, n);
    // An entry's fields before its description's bytes: where that many bytes
    // are left, they are checked once and read in place (the values are checked
    // in the same order as field by field).
    const qsizetype vast = 8 + 1 + 8 + (zakelijk ? 8 : 0) + 2 + 2;
    const auto leesEen = [&](BinLezer &l, qint64 i, int t, int stuk) {
        Rekening &r = uit[i];
        TekstDeler &deler = *delers.deler[size_t(t)];
        const std::vector<TekstDeler::Waarde> &subs = delers.subs[size_t(t)];
        if (Q_LIKELY(l.over() >= vast)) {
            const char *p = l.neem(vast, "an entry");
            quint64 bits = qFromLittleEndian<quint64>(p);
            std::memcpy(&r.rekDatum, &bits, 8);
            if (!datumGeldig(r.rekDatum))
                fout(QStringLiteral("The file is damaged: %1 is not a valid date.").arg(QLatin1String("an entry's date")));
            r.rekCategorie = quint8(p[8]);
            if (r.rekCategorie > 1)
                fout(QStringLiteral("The file is damaged: %1 (%2) lies outside 0 to %3.")
                         .arg(QLatin1String("an entry's category"))
                         .arg(r.rekCategorie)
                         .arg(1));
            r.rekBedrag = qFromLittleEndian<qint64>(p + 9);
            p += 17;
            if (zakelijk) {
                r.rekBedragExcl = qFromLittleEndian<qint64>(p);
                p += 8;
            }
            r.rekSubcategorie = deler.geef(waardeBijIndex(subs, qFromLittleEndian<qint16>(p), "subcategory"));
            r.rekOmschrijving = deler.leesLengte(l, qFromLittleEndian<qint16>(p + 2), "an entry's description");
        } else {
            r.rekDatum = leesGeldigeDatum(l, "an entry's date");
            r.rekCategorie = leesCategorie(l, 1, "an entry's category");
            r.rekBedrag = l.leesCurrency();
            r.rekBedragExcl = zakelijk ? l.leesCurrency() : 0;
            r.rekSubcategorie = deler.geef(waardeBijIndex(subs, l.leesInteger(), "subcategory"));
            r.rekOmschrijving = deler.lees(l, "an entry's description");
        }
        if (zakelijk)
            delers.percentages[size_t(stuk)]->voegToe(r);
    };
    leesRecords(l, n, vast, delers, "an entry", leesEen, [&] {
        for (const auto &p : delers.percentages)
            percentages.neemOver(*p);
    });
    z.g.percentages = percentages.teksten;
    // What the reading leaves (each thread's text sharer, whose end gives
    // back the room its blocks did not fill, and the read-ahead's buffers)
    // ended by the threads together rather than one after another here.
    if (delers.ploeg) {
        const int gemaakt = delers.ploeg->aantal();
        delers.ploeg->doe([&](int t) {
            if (t == gemaakt - 1)
                delers.vooruit.reset();
            for (int k = t; k < draden; k += gemaakt)
                delers.deler[size_t(k)].reset();
        });
        delers.ruimte.reset();
    }
}

// Overview choices, filter, sort item, save date, overview check boxes and direction.
void leesOverzichtEnFilter(Lezing &z)
{
    BinLezer &l = z.l;
    LijstDocument &d = z.d;
    OverzichtInstellingen &ov = d.rapport.overzicht;
    ov.categorie = leesKeuze(l);
    ov.periode = leesKeuze(l);
    ov.per = leesKeuze(l);
    if (z.versie >= 3 || d.eigenschappen.zakelijk)
        ov.watBTW = leesKeuze(l);
    FilterToestand &f = d.filter;
    f.filterVan = leesGeldigeDatum(l, "the filter's first date");
    f.filterTot = leesGeldigeDatum(l, "the filter's last date");
    f.filterSubcategorie = z.code("the subcategory filter");
    f.filterCategorie = leesCategorie(l, 2, "the category filter");
    d.sorteer.sorteerItem = leesCategorie(l, sorteerVolgordeInvoer, "the sort item");
    z.g.opslagDatum = leesGeldigeDatum(l, "the save date");
    ov.chkPercentages = l.leesByte() == vinkUit ? 0 : 1;
    ov.chkOrder = z.versie >= 2 ? (l.leesByte() == 1 ? 1 : 0) : 0;
    d.sorteer.oplopend = l.leesByte() != vinkUit;
}

// The grouped-list settings, each block behind its marker; a file without
// them gets the defaults.
void leesGegroepeerd(Lezing &z)
{
    BinLezer &l = z.l;
    LijstDocument &d = z.d;
    const OverzichtInstellingen &ov = d.rapport.overzicht;
    GegroepeerdInstellingen &gr = d.rapport.gegroepeerd;
    if (!l.aanEinde() && l.leesByte() == groepMarker) {
        gr.categorie = leesKeuze(l);
        gr.periode = leesKeuze(l);
        gr.per = leesKeuze(l);
        gr.watBTW = leesKeuze(l);
        gr.chkOrder = l.leesByte() == 1 ? 1 : 0;
        for (bool &zichtbaar : d.kolommen.groepKolomZichtbaar)
            zichtbaar = l.leesVlag();
    } else {
        gr.categorie = 2;
        gr.periode = ov.periode;
        gr.per = ov.per;
        gr.watBTW = 0;
        gr.chkOrder = ov.chkOrder;
        standaardGroepKolommen(d.kolommen);
    }
    if (!l.aanEinde() && l.leesByte() == groepPrintMarker) {
        gr.chkGroepsnaam = l.leesByte() == 1 ? 1 : 0;
        gr.chkOnderaanLijst = l.leesByte() == 1 ? 1 : 0;
        d.rapport.groepPerPagina = l.leesVlag();
    } else {
        gr.chkGroepsnaam = 1;
        gr.chkOnderaanLijst = 0;
        d.rapport.groepPerPagina = true;
    }
}

} // namespace

GelezenLijst LeesLijstBytes(QByteArray bytes, const LijstDocument &huidig, const Taaltabel &taal,
                            bool vraagWachtwoord, QChar decimaalTeken)
{
    BinLezer l(std::move(bytes));
    return LeesLijst(l, huidig, taal, vraagWachtwoord, decimaalTeken);
}

bool IsLijstBestand(BinLezer &l)
{
    const qsizetype n = qsizetype(sizeof lijstMarker);
    return l.over() >= n && std::memcmp(l.kijk(n, "the marker"), lijstMarker, sizeof lijstMarker) == 0;
}

GelezenLijst LeesLijst(BinLezer &l, const LijstDocument &huidig, const Taaltabel &taal, bool vraagWachtwoord,
                       QChar decimaalTeken, int draden)
{
    GelezenLijst g;
    if (!IsLijstBestand(l)) {
        g.soort = GelezenLijst::Soort::GeenLijst;
        return g;
    }
    l.zetPositie(l.positie() + qsizetype(sizeof lijstMarker));

    g.versie = l.leesByte();
    if (g.versie > lijstVersieMax) {
        g.soort = GelezenLijst::Soort::TeNieuw;
        return g;
    }
    const Wachtwoord wachtwoord = wachtwoordUitBestand(leesCode(l, "the password"));
    if (wachtwoord.soort == Wachtwoord::Soort::Controle && !IsWachtwoordControle(wachtwoord.tekst))
        fout(QStringLiteral("The file is damaged: its password field is not a valid password check."));
    if (!wachtwoord.leeg() && vraagWachtwoord) {
        g.soort = GelezenLijst::Soort::WachtwoordNodig;
        g.wachtwoord = wachtwoord;
        return g;
    }

    LijstDocument &d = g.doc;
    LijstEigenschappen &e = d.eigenschappen;
    // Not in the file: the numbering column and the grid as last seen; report
    // settings an older version lacks keep their state.
    d.kolommen = huidig.kolommen;
    d.rapport = huidig.rapport;
    e.lijstWachtwoord = wachtwoord;

    Lezing z{l, g.versie, draden, g, d, taal};
    if (g.versie >= 1) {
        e.beginsaldo = l.leesCurrency();
        e.beginsaldoExcl = l.leesCurrency();
    }
    e.lijstBeschrijving = z.code("the description");
    leesLijstInrichting(z);

    l.leesLong(); // filler
    e.zakelijk = l.leesVlag();
    if (g.versie < 3) {
        d.systeemNamen = standaardSysteemNamen(taal);
        StandaardKolommen(d, taal);
    } else {
        herstelIndeling(z);
    }

    leesWaardeLijsten(z);
    leesRekeningen(z, decimaalTeken);
    leesOverzichtEnFilter(z);
    leesGegroepeerd(z);

    g.soort = GelezenLijst::Soort::Lijst;
    return g;
}

} // namespace ab
