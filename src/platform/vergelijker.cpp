#include "platform/vergelijker.h"

#include "platform/samenwerk.h"

#include <unicode/ucol.h>
#include <unicode/uvernum.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <numeric>

namespace ab {

std::vector<qint32> TekstVergelijker::Volgorde(const QVector<QString> &teksten) const
{
    std::vector<qint32> volgorde(size_t(teksten.size()));
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](qint32 a, qint32 b) { return Vergelijk(teksten[a], teksten[b]) < 0; });
    return volgorde;
}

std::vector<qint32> TekstVergelijker::Klassen(qint32 n, const TekstVan &tekst) const
{
    QVector<QString> teksten(qMax(n, 0));
    for (qint32 i = 0; i < n; ++i)
        tekst(i, teksten[i]);
    const std::vector<qint32> volgorde = Volgorde(teksten);
    std::vector<qint32> klasse(volgorde.size());
    qint32 k = 0;
    for (size_t p = 0; p < volgorde.size(); ++p) {
        if (p > 0 && Vergelijk(teksten[volgorde[p - 1]], teksten[volgorde[p]]) != 0)
            ++k;
        klasse[size_t(volgorde[p])] = k;
    }
    return klasse;
}

// The collation of the locale straight from the library QCollator itself
// uses, set up as QCollator sets up ours, for its sort keys: QCollator hands
// them out one allocation each, while a long list needs them side by side.
struct CollatorVergelijker::Sleutelmaker {
    UCollator *collator = nullptr;

    explicit Sleutelmaker(UCollator *c) : collator(c) {}
    Sleutelmaker(const Sleutelmaker &) = delete;
    Sleutelmaker &operator=(const Sleutelmaker &) = delete;
    ~Sleutelmaker() { ucol_close(collator); }

    static std::unique_ptr<Sleutelmaker> voor(const QLocale &locale)
    {
        if (locale.language() == QLocale::C) // QCollator compares code units then
            return nullptr;
        UErrorCode fout = U_ZERO_ERROR;
        UCollator *c = ucol_open(locale.bcp47Name().replace(u'-', u'_').toLatin1().constData(), &fout);
        if (U_FAILURE(fout) || !c)
            return nullptr;
        auto maker = std::make_unique<Sleutelmaker>(c);
        ucol_setAttribute(c, UCOL_NORMALIZATION_MODE, UCOL_ON, &fout);
        ucol_setAttribute(c, UCOL_STRENGTH, UCOL_DEFAULT_STRENGTH, &fout); // case counts
        ucol_setAttribute(c, UCOL_NUMERIC_COLLATION, UCOL_OFF, &fout);
        ucol_setAttribute(c, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &fout);
        return U_FAILURE(fout) ? nullptr : std::move(maker);
    }

    // A collator of its own for one thread.
    UCollator *kopie() const
    {
        UErrorCode fout = U_ZERO_ERROR;
#if U_ICU_VERSION_MAJOR_NUM >= 71
        UCollator *c = ucol_clone(collator, &fout);
#else
        UCollator *c = ucol_safeClone(collator, nullptr, nullptr, &fout);
#endif
        return U_FAILURE(fout) ? nullptr : c;
    }
};

CollatorVergelijker::CollatorVergelijker() : CollatorVergelijker(QLocale::system()) {}

CollatorVergelijker::CollatorVergelijker(const QLocale &locale)
    : collator_(locale), sleutelmaker_(Sleutelmaker::voor(locale))
{
    collator_.setCaseSensitivity(Qt::CaseSensitive);
    collator_.setIgnorePunctuation(false);
    collator_.setNumericMode(false);
}

CollatorVergelijker::~CollatorVergelijker() = default;

int CollatorVergelijker::Vergelijk(const QString &a, const QString &b) const
{
    return collator_.compare(a, b);
}

std::vector<qint32> CollatorVergelijker::Volgorde(const QVector<QString> &teksten) const
{
    std::vector<QCollatorSortKey> sleutels;
    sleutels.reserve(size_t(teksten.size()));
    for (const QString &t : teksten)
        sleutels.push_back(collator_.sortKey(t));
    std::vector<qint32> volgorde(size_t(teksten.size()));
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](qint32 a, qint32 b) { return sleutels[size_t(a)].compare(sleutels[size_t(b)]) < 0; });
    return volgorde;
}

namespace {

// The sort keys of a run of texts: made a piece of texts at a time, each
// piece's keys side by side in a block of its own (a key ends in its only
// zero byte).
class Sleutels {
public:
    static constexpr qint32 stukGrootte = 8192;

    explicit Sleutels(qint32 n)
        : blokken(static_cast<size_t>((qint64(n) + stukGrootte - 1) / stukGrootte)), begin(static_cast<size_t>(n))
    {
    }
    int stukken() const { return int(blokken.size()); }
    const unsigned char *van(qint32 i) const { return blokken[size_t(i / stukGrootte)].data() + begin[size_t(i)]; }

    // The keys of piece s; false when the collation gave none. The empty
    // text gets the empty key: it comes before every other text, as QCollator
    // puts it, even before one whose characters the collation ignores.
    bool maak(int s, qint32 n, UCollator *c, const TekstVergelijker::TekstVan &tekst)
    {
        const qint32 eerste = s * stukGrootte, tot = std::min(n, eerste + stukGrootte);
        std::vector<unsigned char> kras(size_t(tot - eerste) * 48); // most keys fit; the block gets their size
        size_t gebruikt = 0;
        QString buf;
        for (qint32 i = eerste; i < tot; ++i) {
            tekst(i, buf);
            begin[size_t(i)] = quint32(gebruikt);
            size_t nodig = 1;
            if (!buf.isEmpty()) {
                const auto *u = reinterpret_cast<const UChar *>(buf.utf16());
                const auto schrijf = [&] {
                    return size_t(ucol_getSortKey(c, u, int32_t(buf.size()), kras.data() + gebruikt,
                                                  int32_t(std::min<size_t>(kras.size() - gebruikt, INT32_MAX))));
                };
                nodig = schrijf();
                if (nodig > kras.size() - gebruikt) {
                    kras.resize(std::max(kras.size() * 2, gebruikt + nodig));
                    nodig = schrijf();
                }
                if (nodig == 0)
                    return false;
            } else {
                if (gebruikt == kras.size())
                    kras.resize(kras.size() * 2);
                kras[gebruikt] = 0;
            }
            gebruikt += nodig;
        }
        blokken[size_t(s)].assign(kras.begin(), kras.begin() + ptrdiff_t(gebruikt));
        return true;
    }

private:
    std::vector<std::vector<unsigned char>> blokken;
    std::vector<quint32> begin; // where each text's key begins in its piece's block
};

// A text's place in the sort: eight bytes of its key as a number from the
// place the sort has come to (most texts differ in the first eight), and the
// text's number with, in its top bit, whether a new class starts there.
struct KeyPlaats {
    quint32 deelHoog = 0, deelLaag = 0;
    quint32 tekstEnBegin = 0;

    static constexpr quint32 begint = quint32(1) << 31;
    quint64 deel() const { return (quint64(deelHoog) << 32) | deelLaag; }
    void zetDeel(quint64 d)
    {
        deelHoog = quint32(d >> 32);
        deelLaag = quint32(d);
    }
    qint32 tekst() const { return qint32(tekstEnBegin & ~begint); }
    static bool opDeel(const KeyPlaats &a, const KeyPlaats &b) { return a.deel() < b.deel(); }
};

// The eight bytes of the key from p, zeros after its end. A part whose last
// byte is zero holds the key's end.
quint64 deelVan(const unsigned char *p)
{
    quint64 v = 0;
    int k = 0;
    for (; k < 8 && p[k]; ++k)
        v = (v << 8) | p[k];
    return k == 0 ? 0 : v << (8 * (8 - k));
}

bool eindigt(quint64 deel) { return (deel & 0xff) == 0; }

// A run of places whose keys are equal in their first diepte parts and go
// on.
struct Run {
    size_t van = 0, tot = 0, diepte = 0;
};

// Orders the run's places, whose parts at its depth are read (leesDelen), by
// those parts (sorteer(begin, end, minder)); the first place gets the run's
// mark eerste, the start of each class after it a mark of its own. Passes
// each run of an equal part that goes on to meer.
template <class Sorteer, class Meer>
void ordenRun(std::vector<KeyPlaats> &v, const Run &run, quint32 eerste, Sorteer sorteer, Meer meer)
{
    sorteer(v.data() + run.van, v.data() + run.tot, KeyPlaats::opDeel);
    v[run.van].tekstEnBegin |= eerste;
    for (size_t i = run.van; i < run.tot;) {
        size_t j = i + 1;
        while (j < run.tot && v[j].deel() == v[i].deel())
            ++j;
        if (i > run.van)
            v[i].tekstEnBegin |= KeyPlaats::begint;
        if (j - i > 1 && !eindigt(v[i].deel()))
            meer(Run{i, j, run.diepte + 1});
        i = j;
    }
}

// The parts at depth diepte read into the places, their marks taken off.
void leesDelen(std::vector<KeyPlaats> &v, size_t van, size_t tot, size_t diepte, const Sleutels &sleutels)
{
    for (size_t k = van; k < tot; ++k) {
        v[k].zetDeel(deelVan(sleutels.van(v[k].tekst()) + 8 * diepte));
        v[k].tekstEnBegin &= ~KeyPlaats::begint;
    }
}

// Orders a run, and the runs inside it, on this thread (one after another:
// texts that begin alike for thousands of characters go as deep).
void verfijn(std::vector<KeyPlaats> &v, const Run &run, const Sleutels &sleutels)
{
    std::vector<Run> open{run};
    while (!open.empty()) {
        const Run r = open.back();
        open.pop_back();
        const quint32 eerste = v[r.van].tekstEnBegin & KeyPlaats::begint;
        leesDelen(v, r.van, r.tot, r.diepte, sleutels);
        ordenRun(
            v, r, eerste, [](KeyPlaats *b, KeyPlaats *e, auto minder) { std::sort(b, e, minder); },
            [&](const Run &binnen) { open.push_back(binnen); });
    }
}

} // namespace

std::vector<qint32> CollatorVergelijker::Klassen(qint32 n, const TekstVan &tekst) const
{
    if (!sleutelmaker_ || n <= 0)
        return TekstVergelijker::Klassen(n, tekst);

    // The keys, on a few threads at once, each with a collator of its own,
    // and the places with their first parts. Where the collation gives no
    // key, the texts are ordered by comparing them instead.
    Sleutels sleutels(n);
    std::vector<KeyPlaats> plaatsen(static_cast<size_t>(n));
    std::atomic<bool> zonderSleutel{false};
    samen(sleutels.stukken(), [&](int s) {
        UCollator *c = sleutelmaker_->kopie();
        bool gemaakt = false;
        try {
            gemaakt = c && sleutels.maak(s, n, c, tekst);
        } catch (...) {
            ucol_close(c);
            throw;
        }
        ucol_close(c);
        if (!gemaakt) {
            zonderSleutel = true;
            return;
        }
        for (qint32 i = s * Sleutels::stukGrootte, tot = std::min(n, i + Sleutels::stukGrootte); i < tot; ++i) {
            plaatsen[size_t(i)].zetDeel(deelVan(sleutels.van(i)));
            plaatsen[size_t(i)].tekstEnBegin = quint32(i);
        }
    });
    if (zonderSleutel)
        return TekstVergelijker::Klassen(n, tekst);

    // Ordered by their first parts on a few threads at once, then the runs
    // of an equal first part that goes on by their next parts.
    sorteerSamen(plaatsen, KeyPlaats::opDeel);
    std::vector<Run> runs;
    for (size_t i = 0; i < plaatsen.size();) {
        size_t j = i + 1;
        while (j < plaatsen.size() && plaatsen[j].deel() == plaatsen[i].deel())
            ++j;
        plaatsen[i].tekstEnBegin |= KeyPlaats::begint;
        if (j - i > 1 && !eindigt(plaatsen[i].deel()))
            runs.push_back({i, j, 1});
        i = j;
    }
    // A long run (texts that begin alike) is ordered on all threads, part by
    // part, the short ones each on one thread.
    constexpr size_t langeRun = 32768;
    while (!runs.empty()) {
        std::vector<Run> lang, kort;
        for (const Run &r : runs)
            (r.tot - r.van >= langeRun ? lang : kort).push_back(r);
        samen(int(kort.size()), [&](int r) { verfijn(plaatsen, kort[size_t(r)], sleutels); });
        runs.clear();
        for (const Run &r : lang) {
            const quint32 eerste = plaatsen[r.van].tekstEnBegin & KeyPlaats::begint;
            const size_t stukken = (r.tot - r.van + langeRun - 1) / langeRun;
            samen(int(stukken), [&](int s) {
                leesDelen(plaatsen, r.van + size_t(s) * langeRun, std::min(r.tot, r.van + size_t(s + 1) * langeRun),
                          r.diepte, sleutels);
            });
            ordenRun(
                plaatsen, r, eerste, [](KeyPlaats *b, KeyPlaats *e, auto minder) { sorteerSamen(b, e, minder); },
                [&](const Run &binnen) { runs.push_back(binnen); });
        }
    }

    std::vector<qint32> klasse(static_cast<size_t>(n));
    qint32 k = -1;
    for (const KeyPlaats &p : plaatsen) {
        if (p.tekstEnBegin & KeyPlaats::begint)
            ++k;
        klasse[size_t(p.tekst())] = k;
    }
    return klasse;
}

} // namespace ab
