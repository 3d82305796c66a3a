#pragma once
// The sharing of equal values in list files. Writing, the distinct values of
// each text field are numbered in order of first use for its value list
// (WaardeVerzamelaar); reading, equal texts of the entries share their bytes
// (TekstDeler). Both serve runs of the entries on several threads at once.
#include "model/lijstbestand.h"
#include "model/ansi.h"
#include "model/tekst.h"

#include <QByteArrayView>
#include <QHash>
#include <QStringList>
#include <QVector>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <vector>

namespace ab {

// A quick spread of n bytes over 64 bits, for the table of distinct values.
inline quint64 waardeSpreiding(const char *b, qsizetype n)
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
        : bouwer(ruimte)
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
    static quint64 ontwarEnSpreid(const quint8 *in, qsizetype naIn, quint8 *uit, qsizetype naUit, qsizetype n)
    {
        constexpr quint64 k = 0x9E3779B97F4A7C15ULL;
        quint64 h = quint64(n) * k;
        qsizetype i = 0;
        for (; i + 8 <= n; i += 8) {
            const quint64 x = verwarring::ontwar8(in, i);
            std::memcpy(uit + i, &x, 8);
            h = (h ^ x) * k;
            h ^= h >> 29;
        }
        const qsizetype rest = n - i;
        if (rest > 0) {
            if (Q_BYTE_ORDER == Q_LITTLE_ENDIAN && naIn >= 8 - rest && naUit >= 8 - rest) {
                const quint64 x = verwarring::ontwar8(in, i);
                std::memcpy(uit + i, &x, 8);
                h ^= x & (~quint64(0) >> (64 - 8 * rest)); // the text's bytes only
            } else {
                for (qsizetype j = i; j < n; ++j)
                    uit[j] = verwarring::ontwarByte(in[j], j);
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

    TekstBouwer bouwer;
    // The slots refer to texts of the builder without holding them, each with
    // the mark of its text.
    std::vector<TekstBouwer::Gemaakt> teksten;
};

} // namespace ab
