#pragma once
// What the CSV conversion's readers share: a field's characters and bytes,
// the quick hashes of short fields, room for the row arrays, and the pieces a
// long run of rows is taken in. For the conversion's own files only.
#include "csv/csvlezer.h"
#include "model/lijst.h"
#include "platform/geheugen.h"
#include "platform/samenwerk.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>
#include <QVector>
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace ab::omzet {

inline bool cijfer(QChar c) { return c >= u'0' && c <= u'9'; }

// A field's characters for the date and amount readers: a decoded text, or
// the field's own bytes when they read as Latin-1 (see latijn).
inline QChar teken(QStringView v, qsizetype i) { return v[i]; }
inline QChar teken(QByteArrayView v, qsizetype i) { return QChar(char16_t(static_cast<unsigned char>(v[i]))); }

// Whether the Windows-1252 bytes stand for the characters of the same number
// (every byte but 0x80..0x9F, where the code page has characters of its own).
inline bool latijn(QByteArrayView v)
{
    for (const char c : v)
        if ((static_cast<unsigned char>(c) & 0xE0) == 0x80)
            return false;
    return true;
}

// Eight and four bytes from p, as they stand.
inline quint64 acht(const char *p)
{
    quint64 w;
    std::memcpy(&w, p, 8);
    return w;
}
inline quint64 vier(const char *p)
{
    quint32 w;
    std::memcpy(&w, p, 4);
    return w;
}

// Every byte of a text of n bytes (n at most 16) in two words, without
// reading past its end: the first and the last eight (or four) bytes, which
// overlap when n is not a multiple. With n, they tell the text apart.
inline void kortWoord(const char *p, qsizetype n, quint64 &a, quint64 &b)
{
    if (n >= 8) {
        a = acht(p);
        b = n > 8 ? acht(p + n - 8) : 0;
    } else if (n >= 4) {
        a = vier(p) | (vier(p + n - 4) << 32);
        b = 0;
    } else {
        a = n > 0 ? (quint64(static_cast<unsigned char>(p[0])) << 16)
                | (quint64(static_cast<unsigned char>(p[n >> 1])) << 8) | static_cast<unsigned char>(p[n - 1])
                  : 0;
        b = 0;
    }
}

// A row array sized for the file; a large one backed by large pages, which
// spares a file of a million rows most of its page faults.
template <class V>
inline void rijLengte(V &v, qint32 n)
{
    if (v.size() == n)
        return;
    v.reserve(n);
    GrotePaginasVoorRuimte(v);
    v.resize(n);
}
inline int waarde(QChar c) { return c.unicode() - u'0'; }


// Values of short fields met before, by their bytes (at most 16): a bank's
// file holds a few hundred distinct dates, or a few dozen names, among a
// million rows. Each piece of rows keeps its own. A value is looked for in a
// few slots from the one its bytes choose, so that a few hundred values all
// stay (a slot chosen by the bytes alone would have two values of one slot
// push each other out, each read anew most times).
template <class W>
class KortGeheugen {
public:
    static constexpr qsizetype maxBytes = 16;
    struct Sleutel {
        quint64 a = 0, b = 0;
        qint32 n = 0;
        size_t plek = 0;
    };
    // The key of bytes v (at most maxBytes).
    static Sleutel sleutel(QByteArrayView v)
    {
        Sleutel k;
        k.n = qint32(v.size());
        kortWoord(v.data(), v.size(), k.a, k.b);
        k.plek = size_t(((k.a * 0x9E3779B97F4A7C15ULL) ^ (k.b * 0xC2B2AE3D27D4EB4FULL) ^ quint64(k.n)) >> 54);
        return k;
    }
    // The value kept for the key, or null.
    const W *zoek(const Sleutel &k) const
    {
        for (size_t i = 0; i < zoekLengte; ++i) {
            const Vak &vak = vakken_[(k.plek + i) & (aantalVakken - 1)];
            if (vak.n == k.n && vak.a == k.a && vak.b == k.b)
                return &vak.w;
            if (vak.n < 0)
                return nullptr; // (a value is never kept past a free slot)
        }
        return nullptr;
    }
    // Keeps w for the key (not kept yet); with every slot of its few taken
    // (more values than the table holds) the first one gives way.
    void bewaar(const Sleutel &k, W w)
    {
        Vak *vrij = &vakken_[k.plek];
        for (size_t i = 0; i < zoekLengte; ++i) {
            Vak &vak = vakken_[(k.plek + i) & (aantalVakken - 1)];
            if (vak.n < 0) {
                vrij = &vak;
                break;
            }
        }
        *vrij = {k.a, k.b, k.n, w};
    }

private:
    static constexpr size_t aantalVakken = 1024, zoekLengte = 4;
    static_assert(aantalVakken == size_t(1) << (64 - 54));
    struct Vak {
        quint64 a = 0, b = 0;
        qint32 n = -1;
        W w{};
    };
    std::array<Vak, aantalVakken> vakken_{};
};

// A quick spread of a text's bytes over 64 bits (never 0: that marks an
// empty field below).
inline quint64 spreiding(const char *b, qsizetype n)
{
    constexpr quint64 k = 0x9E3779B97F4A7C15ULL;
    quint64 h = quint64(n) * k;
    if (n > 16) {
        qsizetype i = 0;
        for (; i + 8 < n; i += 8) {
            h = (h ^ acht(b + i)) * k;
            h ^= h >> 29;
        }
        h ^= acht(b + n - 8); // the last eight bytes, overlapping the word before
    } else {
        quint64 x = 0, y = 0;
        kortWoord(b, n, x, y);
        h = (h ^ x) * k;
        h ^= h >> 29;
        h ^= y;
    }
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDULL;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return h | 1;
}

// Room for n values of a plain type, not filled (nul: reading as zeros). A
// block of a quarter megabyte or more comes straight from the system on large
// pages (NieuwGrootBlok), which reads as zeros already: a fresh small page
// costs a fault of several microseconds at its first touch, far more than
// writing it, and a million rows' array takes a few faults instead of
// thousands (one large page, cleared at once, costs less than 64 small ones).
// Such a block spans at least the few megabytes that take the large-page
// hint; the pages past its values are never touched and take no memory.
template <class T>
struct Ruimte {
    explicit Ruimte(size_t n, bool nul)
    {
        const qsizetype bytes = qsizetype(std::max<size_t>(n, 1) * sizeof(T));
        if (bytes >= qsizetype(1) << 18) {
            groot = GrootBlok(std::max(bytes, qsizetype(4) << 20));
            p = reinterpret_cast<T *>(groot.data());
            return;
        }
        heap.reset(static_cast<char *>(nul ? std::calloc(size_t(bytes), 1) : std::malloc(size_t(bytes))));
        if (!heap)
            throw std::bad_alloc();
        p = reinterpret_cast<T *>(heap.get());
    }
    Ruimte(const Ruimte &) = delete;
    Ruimte &operator=(const Ruimte &) = delete;
    T &operator[](size_t i) { return p[i]; }

private:
    struct Vrij {
        void operator()(char *q) const { std::free(q); }
    };
    GrootBlok groot;
    std::unique_ptr<char, Vrij> heap;

public:
    T *p;
};

// Where a converter puts the value of a row: its element of a row array (the
// converters called one by one), or the field of the entry it becomes (the
// driver, which converts straight into the entries it makes).
template <class T>
struct RijPlek {
    T *p;
    T &operator()(qint32 r) const { return p[r]; }
};
template <class T, T RekeningVelden::*veld>
struct RekeningPlek {
    RekeningRij *p; // entry 0 is that of the first data row
    qint32 eerste;
    T &operator()(qint32 r) const { return (*p)[r - eerste].*veld; }
};

template <class T>
RijPlek<T> rijPlek(QVector<T> &v, qint32 n)
{
    rijLengte(v, n);
    return {v.data()};
}

// The bytes of a field whose doubled quotes stand for one each, made single
// into uit.
inline void enkeleQuotes(QByteArrayView v, QByteArray &uit)
{
    uit.resize(v.size());
    char *q = uit.data();
    for (qsizetype i = 0; i < v.size(); ++i) {
        *q++ = v[i];
        if (v[i] == '"')
            ++i; // the second of the pair
    }
    uit.resize(q - uit.data());
}

// The pieces a long run of rows is taken in: one for every 65,536 rows, at
// most two for each thread. The threads take the next piece as they finish
// one, so that a thread that waits for a processor (on a machine that runs
// other work as well) leaves its share to the others.

inline int aantalStukken(qint64 rijen)
{
    return int(std::clamp<qint64>(rijen / (1 << 16), 1, 2 * aantalDraden()));
}

// The rows van..tot - 1 converted by f(a, b), which converts rows a..b - 1
// up to the first it cannot and returns that row (b when none): a long run in
// pieces on a few threads at once. The first row that failed, tot when none
// did, as the rows taken one by one would find it.
template <class F>
inline qint32 inStukken(qint32 van, qint32 tot, F f)
{
    const qint64 rijen = qint64(tot) - van;
    const int stukken = aantalStukken(rijen);
    if (stukken == 1)
        return f(van, tot);
    const auto grens = [&](int s) { return qint32(van + rijen * s / stukken); };
    std::vector<qint32> eerste(size_t(stukken), 0);
    samen(stukken, [&](int s) { eerste[size_t(s)] = f(grens(s), grens(s + 1)); });
    for (int s = 0; s < stukken; ++s)
        if (eerste[size_t(s)] != grens(s + 1))
            return eerste[size_t(s)];
    return tot;
}


// For a pass over the amounts that takes nothing else along.
inline const auto nietsMeer = [](qint32, const CsvTabel::Rij &) {};

} // namespace ab::omzet
