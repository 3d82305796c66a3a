#pragma once
// How the reader of list files reads the records of a long list: the records
// cut into pieces at their starts, read by several threads at once (each with
// its own text sharer), read ahead from the file by the threads themselves,
// and the arrays of the list given their room meanwhile. A damaged file gives
// the message of its first fault, as when read in order.
#include "model/binair.h"
#include "model/lijstvelden.h"
#include "model/lijstwaarden.h"
#include "platform/geheugen.h"
#include "platform/samenwerk.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <atomic>
#include <deque>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

namespace ab::lijstlezen {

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
inline qint64 telRecords(const char *p, qsizetype voorraad, qint64 i, qint64 n, qsizetype vast, RecordBegin &begin)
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
// of the value lists, and a collector of VAT percentages per piece of a
// stretch. Where the list is long enough to share out, the threads of the
// pool take the pieces (see samen), each under the number of a sharer.
struct Delers {
    bool gedeeld = false; // the entries are shared out over threads (one text sharer each)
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
        samen(aantal(), [&](int t) {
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
        samen(delers.aantal(), [&](int) {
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
        samen(delers.aantal(), [&](int t) {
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
    if (!delers.gedeeld) {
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
// threads of the pool while the threads read the values of the arrays
// before: the calling thread then does not write every value twice on its
// own. Each array is given a lane, and each lane is one job that makes its
// arrays one after another, in the order given; klaar(k) waits until the
// k-th array has its values (a lane no pool thread has started yet is then
// run on the waiting thread).
class Opbouw {
public:
    Opbouw() = default;
    Opbouw(const Opbouw &) = delete;
    Opbouw &operator=(const Opbouw &) = delete;

    void voegToe(std::function<void()> taak, int baan)
    {
        Stuk &t = stukken.emplace_back();
        t.taak = std::move(taak);
        t.baan = baan;
    }
    void start()
    {
        int aantal = 0;
        for (const Stuk &t : stukken)
            aantal = std::max(aantal, t.baan + 1);
        for (int b = 0; b < aantal; ++b)
            gestart.emplace_back(false);
        for (int b = 0; b < aantal; ++b)
            banen.emplace_back([this, b] {
                gestart[size_t(b)].store(true, std::memory_order_release);
                for (Stuk &t : stukken) {
                    if (t.baan != b)
                        continue;
                    try {
                        t.taak();
                    } catch (...) {
                        t.fout = std::current_exception();
                    }
                    t.klaar.store(true, std::memory_order_release);
                    t.klaar.notify_all();
                }
            });
    }
    void klaar(size_t k)
    {
        Stuk &t = stukken[k];
        if (!t.klaar.load(std::memory_order_acquire)) {
            if (!gestart[size_t(t.baan)].load(std::memory_order_acquire))
                banen[size_t(t.baan)].wacht();
            t.klaar.wait(false, std::memory_order_acquire);
        }
        if (t.fout)
            std::rethrow_exception(t.fout);
    }

private:
    struct Stuk {
        std::function<void()> taak;
        int baan = 0;
        std::exception_ptr fout;
        std::atomic<bool> klaar{false};
    };
    std::deque<Stuk> stukken; // never moved once added
    std::deque<std::atomic<bool>> gestart; // [lane]: a thread has taken it
    std::vector<Taak> banen;  // last: their ends wait for the lanes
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
    samen(delers.aantal(), [&](int t) {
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
        bron && delers.gedeeld && n >= delers.minPerDeel * delen && l.over() >= grootte * n) {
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
        if (delers.gedeeld && m >= delers.minPerDeel * delen) {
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


} // namespace ab::lijstlezen
