#include "model/lijstbestand.h"

#include "model/lijstformaat.h"
#include "model/lijstkopschrijver.h"
#include "model/lijstwaarden.h"
#include "model/ansi.h"
#include "platform/geheugen.h"
#include "platform/samenwerk.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ab {

using namespace lijstformaat;
using namespace lijstschrijven;

namespace {

inline void controleerTekst(const Tekst &tekst, const char *wat)
{
    if (Q_UNLIKELY(tekst.size() > maxTekstLengte))
        lijstschrijven::controleerTekst(tekst.tekst(), wat);
}

// A text of the entries (its length checked before) as a counted scrambled
// string at p, 2 + size() bytes; returns where the next bytes go.
Q_ALWAYS_INLINE char *zetCode(char *p, const Tekst &tekst)
{
    const qsizetype n = tekst.size();
    qToLittleEndian<qint16>(qint16(n), p);
    if (Q_LIKELY(tekst.isAnsi() || n == 0))
        verwarring::verwarBytes(reinterpret_cast<const quint8 *>(tekst.ansi().data()), reinterpret_cast<quint8 *>(p + 2), n);
    else
        verwarTekst(tekst.eigen(), reinterpret_cast<quint8 *>(p + 2));
    return p + 2 + n;
}

// Asks for the bytes of a text ahead of their use, its first and its last
// (which may lie in the next cache line). Measured (lijstbestand_bench,
// BM_CodeerDraden on one thread, processor time for a million realistic
// entries, two rounds by turns): 94-114 ms with the hints, 192-200 ms without
// them for the list built in memory, 52-54 ms against 77-80 ms for the list
// opened from its file.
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
        const RekeningVelden *rek = rekeningen.stuk(van, m);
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


// The entries are measured and written in brokken of this many: how many
// bytes a brok takes in each part of the file is known before any of it is
// written, so that the threads can each write their share in place.
constexpr qint32 brok = 32;

// How the entries are shared out: the threads, the stretches of entries the
// first walk takes as tasks (a whole number of brokken: small enough that a
// thread the system puts aside holds up little) and the size of the blocks
// of the ring in which the threads write the entries' part (see BlokRing).
struct Schrijfwijze {
    int draden = 1;
    qint32 loopStuk = 8192;
    qsizetype blokGrootte = qsizetype(1) << 19;

    // One thread for a short list.
    Schrijfwijze(qint32 n, const LijstVerdeling &v)
    {
        draden = v.draden > 0 ? std::min(v.draden, 64) : n >= 100000 ? std::min(aantalDraden(), 4) : 1;
        if (v.loopStuk > 0)
            loopStuk = (v.loopStuk + brok - 1) / brok * brok;
        if (v.blokGrootte > 0)
            blokGrootte = v.blokGrootte;
    }
};

// The value list of one text field and each entry's place in it. The walk
// numbers each entry's value as the thread that took its stretch met the
// values (nummer); plaats turns those numbers into places in the stored list,
// one table a stretch.
struct WaardeIndex {
    QStringList waarden;
    qint16 *nummer = nullptr; // [entry] -> its value's number in its thread's walk (in the Werkruimte)
    std::vector<std::vector<qint16>> perDraad; // [thread][number] -> place in waarden
    std::vector<const qint16 *> plaats; // [stretch] -> the table of the thread that took it
    qint32 loopStuk = 1;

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

// The blocks of the ring in which the threads write the entries' part of
// the file (see BlokRing).
constexpr int ringBlokken = 4;

// The encoder's larger working memory, which a save fills afresh: for each
// value list (the subcategories, then each extra list column) the numbers
// the walk gives the entries' values, and the ring's blocks. For a long list
// one block straight from the system on large pages, so that it takes a few
// page faults instead of a few thousand; for a short one, from the heap.
class Werkruimte {
public:
    Werkruimte(qint32 n, qsizetype blokGrootte)
        : perLijst((qsizetype(std::max<qint32>(n, 1)) * qsizetype(sizeof(qint16)) + 63) & ~qsizetype(63)),
          blokGrootte(blokGrootte)
    {
        const qsizetype totaal = 4 * perLijst + ringBlokken * blokGrootte;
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
    char *ringBlok(int i) { return blok + 4 * perLijst + qsizetype(i) * blokGrootte; }
    qsizetype ringBlokGrootte() const { return blokGrootte; }

private:
    const qsizetype perLijst;
    const qsizetype blokGrootte;
    GrootBlok groot;
    std::unique_ptr<char[]> heap;
    char *blok = nullptr;
};

// One walk over the entries, a stretch a task (on draden threads,
// or all on the calling thread in order: opEen), gathers the value lists,
// measures the brokken and checks the length of every text of an entry. Each
// thread numbers the values it meets in its own order; the values are then
// numbered in order of their first use over all entries, as one walk in
// order numbers them.
WaardeIndexen verzamelWaarden(const LijstDocument &doc, const Schrijfwijze &wijze, Werkruimte &ruimte, bool opEen)
{
    const KolomModel &k = doc.kolommen;
    const qint32 n = doc.aantalRekeningen();
    const qsizetype vast = vasteBytes(doc);
    const size_t brokken = size_t((qint64(n) + brok - 1) / brok);
    const int draden = opEen ? 1 : wijze.draden;
    const qint32 loopStuk = wijze.loopStuk;
    const qsizetype stukken = (qsizetype(n) + loopStuk - 1) / loopStuk;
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
    const auto loop = [&](qsizetype t, int draad) {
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
        elkeRekening(doc.rekeningen, van, tot, vooruit, [&](qint32 i, const RekeningVelden &r, const RekeningVelden *later) {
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
    if (draden == 1) {
        for (qsizetype t = 0; t < stukken; ++t)
            loop(t, 0);
    } else {
        // Each thread takes the next stretch as it comes free; after a
        // failure no more are taken.
        std::atomic<qsizetype> volgende{0};
        std::atomic<bool> mislukt{false};
        samen(draden, [&](int draad) {
            for (qsizetype t; !mislukt.load(std::memory_order_relaxed)
                              && (t = volgende.fetch_add(1, std::memory_order_relaxed)) < stukken;) {
                try {
                    loop(t, draad);
                } catch (...) {
                    mislukt.store(true, std::memory_order_relaxed);
                    throw;
                }
            }
        });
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
        index->loopStuk = loopStuk;
        index->plaats.resize(size_t(stukken));
        for (size_t t = 0; t < size_t(stukken); ++t)
            index->plaats[t] = index->perDraad[draadVan[t]].data();
    }
    return w;
}

// The same on draden threads. Where a limit of the format is
// exceeded, the walk is made once more in order on the calling thread, so
// that the error is the one a walk in order meets first.
WaardeIndexen verzamelWaarden(const LijstDocument &doc, const Schrijfwijze &wijze, Werkruimte &ruimte)
{
    if (wijze.draden > 1) {
        try {
            return verzamelWaarden(doc, wijze, ruimte, false);
        } catch (const BestandFout &) {
        }
    }
    return verzamelWaarden(doc, wijze, ruimte, true);
}

// The blocks in which the threads write the entries' part of the file while
// the blocks done go to the afvoer in order: a few in turn, so that a thread
// the system puts aside in the middle of its share of a block holds nobody
// up until the others are that many blocks further. It lives until the
// writer has made its last call to the afvoer (it is declared before it).
class BlokRing {
public:
    static constexpr int aantal = ringBlokken;

    explicit BlokRing(Werkruimte &ruimte) : ruimte(ruimte) {}

    qsizetype grootte() const { return ruimte.ringBlokGrootte(); }

    // Slot i, with room for at least n bytes (only while no block in it is
    // in use): the working memory's, or for a block larger than usual (a
    // brok of very long texts) one of its own.
    char *blok(int i, qsizetype n)
    {
        if (n <= grootte())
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
// some tens of KB; the threads (the calling one among them) take the tasks in
// order as they come free, each writing its brokken in place once their block
// has room, and the blocks go to the afvoer in order as soon as their tasks
// are done. No step waits for all the threads: only the blocks of the ring
// still to be handed over bound how far the others run ahead of one that the
// system has put aside. A task never waits for a later one, so the work ends
// on however few threads the system gives.
void schrijfReeksen(BinSchrijver &s, BlokRing &ring, int draden, const std::vector<Reeks> &reeksen)
{
    constexpr quint32 perTaak = 16; // brokken
    struct Opdracht {
        quint32 reeks, van, tot; // brokken van..tot-1 of a run
        qsizetype blok, plek;    // where their bytes begin
    };
    std::vector<Opdracht> taken;
    std::vector<qsizetype> blokBytes;  // [block] -> its bytes
    std::vector<qsizetype> eersteTaak; // [block] -> its first task; last: the number of tasks
    qsizetype inBlok = 0;
    bool open = false;
    for (size_t r = 0; r < reeksen.size(); ++r) {
        const quint32 brokken = quint32((qint64(reeksen[r].n) + brok - 1) / brok);
        for (quint32 b = 0; b < brokken; ++b) {
            const qsizetype bytes = reeksen[r].bytes(b);
            if (open && inBlok + bytes > ring.grootte()) {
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
    std::atomic<quint32> sein{0};         // bumped when blocks were given room, or on a failure
    std::atomic<bool> mislukt{false};     // a task or the afvoer threw: nothing more goes out
    std::atomic<bool> bezig{false};       // a thread is handing blocks over
    std::atomic<qsizetype> overhandigd{0};
    std::atomic<qsizetype> geopend{0};    // blocks given room (by the thread handing over)
    std::atomic<qsizetype> volgende{0};   // the next task to take
    std::exception_ptr afvoerFout, taakFout;
    qsizetype foutTaak = qsizetype(taken.size());
    std::mutex foutSlot;
    // With houdtVast the afvoer still uses the block handed over last.
    const qsizetype vrij = BlokRing::aantal - (s.houdtBlokkenVast() ? 1 : 0);
    const auto seinOp = [&] {
        sein.fetch_add(1, std::memory_order_release);
        sein.notify_all();
    };
    const auto openBlokken = [&](qsizetype h) {
        qsizetype g = geopend.load(std::memory_order_relaxed);
        for (; g < blokken && g < h + vrij; ++g)
            begin[size_t(g)] = ring.blok(int(g % BlokRing::aantal), blokBytes[size_t(g)]);
        geopend.store(g, std::memory_order_release);
        seinOp();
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
                }
            } catch (...) {
                afvoerFout = std::current_exception();
                mislukt.store(true, std::memory_order_release);
                seinOp();
            }
            bezig.store(false, std::memory_order_seq_cst);
            if (h >= blokken || rest[size_t(h)].load(std::memory_order_seq_cst) != 0 || mislukt.load(std::memory_order_acquire))
                return;
        }
    };
    const auto vul = [&](qsizetype i) {
        const Opdracht &t = taken[size_t(i)];
        const Reeks &r = reeksen[t.reeks];
        try {
            r.schrijf(qint32(t.van) * brok, qint32(std::min<qint64>(r.n, qint64(t.tot) * brok)), begin[size_t(t.blok)] + t.plek);
        } catch (...) {
            {
                const std::lock_guard vast(foutSlot);
                if (i < foutTaak) {
                    foutTaak = i;
                    taakFout = std::current_exception();
                }
            }
            mislukt.store(true, std::memory_order_release);
            seinOp();
            return;
        }
        if (rest[size_t(t.blok)].fetch_sub(1, std::memory_order_seq_cst) == 1)
            geefAf();
    };
    // Each thread takes the next task, waits until its block has room, and
    // does it; after a failure no more tasks are taken.
    const auto neemTaken = [&](int) {
        for (;;) {
            if (mislukt.load(std::memory_order_acquire))
                return;
            const qsizetype i = volgende.fetch_add(1, std::memory_order_relaxed);
            if (i >= qsizetype(taken.size()))
                return;
            const qsizetype blok = taken[size_t(i)].blok;
            for (quint32 gezien = sein.load(std::memory_order_acquire); geopend.load(std::memory_order_acquire) <= blok;
                 gezien = sein.load(std::memory_order_acquire)) {
                if (mislukt.load(std::memory_order_acquire))
                    return;
                sein.wait(gezien, std::memory_order_acquire);
            }
            vul(i);
        }
    };
    openBlokken(0);
    samen(draden, neemTaken);
    if (taakFout)
        std::rethrow_exception(taakFout);
    if (afvoerFout)
        std::rethrow_exception(afvoerFout);
    Q_ASSERT(overhandigd.load() == blokken);
}

// The texts of an extra text column, each as a counted scrambled string; an
// array shorter than the entries gives empty texts for the rest.
Reeks tekstKolom(const TekstKolom &v, qint32 n, const std::vector<quint32> &brokken)
{
    const qint32 m = qint32(std::min<qsizetype>(n, v.size()));
    return {n, [&brokken](size_t b) { return brokken[b]; }, [&v, m](qint32 van, qint32 tot, char *p) {
        if (van < std::min(tot, m))
            v.voorStukken(van, std::min(tot, m), [&](const Tekst *t, qsizetype aantal) {
                for (qsizetype i = 0; i < aantal; ++i) {
                    if (i + vooruit < aantal)
                        haalVoor(t[i + vooruit]);
                    p = zetCode(p, t[i]);
                }
            });
        for (qint32 i = std::max(van, m); i < tot; ++i, p += 2)
            qToLittleEndian<qint16>(0, p);
    }};
}

// The extra columns column by column, then the fixed fields entry by entry.
void schrijfRekeningen(BinSchrijver &s, BlokRing &ring, int draden, const LijstDocument &doc, const WaardeIndexen &w)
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
        auto categorie = doc.rekeningen.categorieen().loper();
        elkeRekening(doc.rekeningen, van, tot, vooruit, [&](qint32 i, const RekeningVelden &r, const RekeningVelden *later) {
            if (later)
                haalVoor(later->rekOmschrijving);
            qToLittleEndian<double>(r.rekDatum, p);
            p[8] = char(categorie[i]);
            qToLittleEndian<qint64>(r.rekBedrag, p + 9);
            if (zakelijk)
                qToLittleEndian<qint64>(r.rekBedragExcl, p + 17);
            qToLittleEndian<qint16>(w.sub.index(i), p + vast - 2);
            p = zetCode(p + vast, r.rekOmschrijving);
        });
    }});
    schrijfReeksen(s, ring, draden, reeksen);
}

} // namespace

void SchrijfLijst(const LijstDocument &doc, const Taaltabel &taal, Datum opslagDatum, qint32 vulling,
                  WaardeLijsten *lijsten, const BinSchrijver::Afvoer &afvoer, bool houdtVast, int draden)
{
    LijstVerdeling v;
    v.draden = draden;
    SchrijfLijst(doc, taal, opslagDatum, vulling, lijsten, afvoer, houdtVast, v);
}

void SchrijfLijst(const LijstDocument &doc, const Taaltabel &taal, Datum opslagDatum, qint32 vulling,
                  WaardeLijsten *lijsten, const BinSchrijver::Afvoer &afvoer, bool houdtVast,
                  const LijstVerdeling &verdeling)
{
    const QByteArray valuta = codeerBytes(tekstNaarAnsi(doc.eigenschappen.valuta));
    controleerGrenzen(doc, valuta);
    const Schrijfwijze wijze(doc.aantalRekeningen(), verdeling);
    // The entries' part goes out in the ring's blocks, the rest through the
    // writer's own (smaller) block; the ring outlives the writer's last call.
    Werkruimte ruimte(doc.aantalRekeningen(), wijze.blokGrootte);
    BlokRing ring(ruimte);
    const WaardeIndexen w = verzamelWaarden(doc, wijze, ruimte);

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
    schrijfRekeningen(s, ring, wijze.draden, doc, w);
    schrijfOverzichtEnFilter(s, doc, opslagDatum);
    schrijfGegroepeerd(s, doc);
    s.schrijfBytes(slot, sizeof slot - 1);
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

} // namespace ab
