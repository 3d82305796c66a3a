#include "model/tekst.h"

#include "model/ansi.h"
#include "platform/geheugen.h"
#include "platform/samenwerk.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace ab {

// A block of text bytes: this head, then the texts, each behind three bytes
// that tell how far its first byte lies from the head. A block lives while
// texts refer to it (and while a TekstBouwer fills it).
struct Blok {
    std::atomic<qint64> ref; // with grootVlag for a large block (whose size follows the head)
};

namespace {

constexpr qsizetype kopGrootte = qsizetype(sizeof(Blok));
constexpr qsizetype afstandGrootte = 3;
constexpr qsizetype maxBlok = (qsizetype(1) << 23); // 8 MiB; the distance fits in three bytes
constexpr qsizetype minBlok = 256;
constexpr qsizetype maxLengte = Tekst::maxAnsi;

// A text that Windows-1252 cannot hold keeps its QString here.
struct EigenTekst {
    std::atomic<qint64> ref{1};
    QString s;
};

// Windows-1252 byte -> character.
const std::array<char16_t, 256> &tekenTabel()
{
    static const std::array<char16_t, 256> t = [] {
        std::array<char16_t, 256> t{};
        QByteArray alle(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            alle[b] = char(b);
        const QString tekens = ansiNaarTekst(alle);
        for (int b = 0; b < 256; ++b)
            t[size_t(b)] = tekens[b].unicode();
        return t;
    }();
    return t;
}

Blok *blokVan(const char *eerste, bool inStuk)
{
    if (inStuk)
        return reinterpret_cast<Blok *>(quintptr(eerste) & ~quintptr(TekstRuimte::stukGrootte - 1));
    const auto *a = reinterpret_cast<const unsigned char *>(eerste) - afstandGrootte;
    const qsizetype afstand = qsizetype(a[0]) | (qsizetype(a[1]) << 8) | (qsizetype(a[2]) << 16);
    return reinterpret_cast<Blok *>(const_cast<char *>(eerste) - afstand);
}

void zetAfstand(char *eerste, qsizetype afstand)
{
    auto *a = reinterpret_cast<unsigned char *>(eerste) - afstandGrootte;
    a[0] = static_cast<unsigned char>(afstand);
    a[1] = static_cast<unsigned char>(afstand >> 8);
    a[2] = static_cast<unsigned char>(afstand >> 16);
}

// Blocks from this size on come straight from the system (see NieuwGrootBlok).
constexpr qsizetype grootBlok = qsizetype(4) << 20;
// The size of a large page, to which such a block is rounded up.
constexpr qsizetype grotePagina = qsizetype(2) << 20;
static_assert(maxBlok % grotePagina == 0);

// A large block straight from the system: the bit in its count, and its size
// kept after the head.
constexpr qint64 grootVlag = qint64(1) << 61;
constexpr qsizetype grootKop = qsizetype(sizeof(qsizetype));

Blok *maakBlok(qsizetype grootte, bool groot = false)
{
    void *p = groot ? NieuwGrootBlok(grootte) : std::malloc(size_t(grootte));
    if (!p)
        throw std::bad_alloc();
    if ((quintptr(p) + quintptr(grootte)) >> 48)
        qFatal("Tekst: an address beyond 48 bits");
    Blok *b = new (p) Blok{{groot ? 1 + grootVlag : 1}};
    if (groot)
        std::memcpy(reinterpret_cast<char *>(p) + kopGrootte, &grootte, sizeof grootte);
    return b;
}

// A block cut from the large block of a TekstRuimte: the bit in its count,
// and the large block it lies in kept after the head.
constexpr qint64 deelVlag = qint64(1) << 60;
constexpr qint64 vlaggen = grootVlag | deelVlag;

} // namespace

// A large block that a TekstRuimte cuts into blocks of texts: it lives while
// one of those blocks lives, or the room that cuts it.
struct RuimteBlok {
    std::atomic<qint64> ref{1}; // the room's hold, and one for each block cut from it
    char *begin = nullptr;
    qsizetype grootte = 0;
};

namespace {

void laatRuimteBlokLos(RuimteBlok *r) noexcept
{
    if (r->ref.fetch_sub(1, std::memory_order_acq_rel) == 1) {
        GeefGrootBlokTerug(r->begin, r->grootte);
        delete r;
    }
}

// Frees the block whose count was oud before the last release, if that was its last text.
void geefVrijAls(Blok *b, qint64 oud, qint64 laatste) noexcept
{
    if ((oud & ~vlaggen) != laatste)
        return;
    if (oud & deelVlag) {
        RuimteBlok *r = nullptr;
        std::memcpy(&r, reinterpret_cast<const char *>(b) + kopGrootte, sizeof r);
        b->~Blok();
        laatRuimteBlokLos(r);
        return;
    }
    qsizetype grootte = 0;
    if (oud & grootVlag)
        std::memcpy(&grootte, reinterpret_cast<const char *>(b) + kopGrootte, sizeof grootte);
    b->~Blok();
    if (grootte)
        GeefGrootBlokTerug(b, grootte);
    else
        std::free(b);
}

void laatBlokLos(Blok *b) noexcept
{
    geefVrijAls(b, b->ref.fetch_sub(1, std::memory_order_acq_rel), 1);
}

quint64 woord(const char *eerste, qsizetype n)
{
    return (quint64(n) << 48) | quint64(quintptr(eerste));
}

// The Windows-1252 byte of c, or -1 when the code page has no byte for it.
int ansiByteVan(char16_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return c;
    const char b = ansiByte(QChar(c));
    return b == '?' ? -1 : int(static_cast<unsigned char>(b));
}

} // namespace

Tekst::Tekst(QStringView s)
{
    const qsizetype n = s.size();
    if (n == 0)
        return;
    if (n <= maxLengte) {
        // Bytes when every character has one: a block of its own.
        Blok *b = nullptr;
        char *uit = nullptr;
        const char16_t *in = s.utf16();
        qsizetype i = 0;
        for (; i < n; ++i) {
            const int a = ansiByteVan(in[i]);
            if (a < 0)
                break;
            if (!b) {
                b = maakBlok(kopGrootte + afstandGrootte + n);
                uit = reinterpret_cast<char *>(b) + kopGrootte + afstandGrootte;
                zetAfstand(uit, kopGrootte + afstandGrootte);
            }
            uit[i] = char(a);
        }
        if (i == n) {
            w = woord(uit, n);
            return;
        }
        if (b)
            laatBlokLos(b);
    }
    auto *e = new EigenTekst;
    e->s = s.toString();
    w = quint64(quintptr(e));
}

Tekst::Tekst(const QString &s) : Tekst(QStringView(s))
{
    if (w && !lengte())
        reinterpret_cast<EigenTekst *>(w)->s = s; // shares the QString's characters
}

Tekst Tekst::uitAnsi(const char *bytes, qsizetype n)
{
    Tekst t;
    if (n <= 0)
        return t;
    if (n > maxLengte)
        return Tekst(ansiNaarTekst(bytes, n));
    Blok *b = maakBlok(kopGrootte + afstandGrootte + n);
    char *uit = reinterpret_cast<char *>(b) + kopGrootte + afstandGrootte;
    zetAfstand(uit, kopGrootte + afstandGrootte);
    std::memcpy(uit, bytes, size_t(n));
    t.w = woord(uit, n);
    return t;
}

QString Tekst::tekst() const
{
    if (!w)
        return {};
    if (!lengte())
        return eigen();
    const qsizetype n = lengte();
    const auto *in = reinterpret_cast<const unsigned char *>(w & adresMasker);
    const std::array<char16_t, 256> &tabel = tekenTabel();
    QString uit(n, Qt::Uninitialized);
    auto *p = reinterpret_cast<char16_t *>(uit.data());
    for (qsizetype i = 0; i < n; ++i)
        p[i] = tabel[in[i]];
    return uit;
}

const QString &Tekst::eigen() const noexcept
{
    return reinterpret_cast<const EigenTekst *>(w & adresMasker)->s;
}

void Tekst::houd() const noexcept
{
    if (!w)
        return;
    if (lengte())
        blokVan(reinterpret_cast<const char *>(w & adresMasker), w & inStuk)->ref.fetch_add(1, std::memory_order_relaxed);
    else
        reinterpret_cast<EigenTekst *>(w)->ref.fetch_add(1, std::memory_order_relaxed);
}

void Tekst::laatLos() noexcept
{
    if (!w)
        return;
    if (lengte()) {
        laatBlokLos(blokVan(reinterpret_cast<const char *>(w & adresMasker), w & inStuk));
    } else {
        auto *e = reinterpret_cast<EigenTekst *>(w);
        if (e->ref.fetch_sub(1, std::memory_order_acq_rel) == 1)
            delete e;
    }
    w = 0;
}

void Tekst::laatAllesLos(Tekst *teksten, qsizetype n) noexcept
{
    // From some hundred thousand texts on, in parts at once: each part finds
    // its texts' blocks (a read of the memory before each text) by itself,
    // and only a block whose run spans two parts has its count changed twice.
    constexpr qsizetype deel = qsizetype(1) << 17;
    if (n >= 2 * deel) {
        const int delen = int(std::min<qsizetype>(n / deel, aantalDraden()));
        try {
            samen(delen, [&](int d) {
                const qsizetype van = n * d / delen, tot = n * (d + 1) / delen;
                laatRijLos(teksten + van, tot - van);
            });
            return;
        } catch (...) {
            // (No part throws: samen itself found no room. The texts let go
            // of already are empty, which the pass below passes over.)
        }
    }
    laatRijLos(teksten, n);
}

void Tekst::laatRijLos(Tekst *teksten, qsizetype n) noexcept
{
    Blok *blok = nullptr; // the block of the run, and its texts in the run
    qint64 aantal = 0;
    const auto rondAf = [&] {
        if (aantal)
            geefVrijAls(blok, blok->ref.fetch_sub(aantal, std::memory_order_acq_rel), aantal);
    };
    for (qsizetype i = 0; i < n; ++i) {
        Tekst &t = teksten[i];
        if (!t.lengte()) {
            t.laatLos();
            continue;
        }
        Blok *b = blokVan(reinterpret_cast<const char *>(t.w & adresMasker), t.w & inStuk);
        t.w = 0;
        if (b != blok) {
            rondAf();
            blok = b;
            aantal = 0;
        }
        ++aantal;
    }
    rondAf();
}

bool operator==(const Tekst &a, const Tekst &b) noexcept
{
    if (a.w == b.w)
        return true;
    const quint32 n = a.lengte();
    if (n != b.lengte())
        return false;
    if (n)
        return std::memcmp(reinterpret_cast<const void *>(a.w & Tekst::adresMasker),
                           reinterpret_cast<const void *>(b.w & Tekst::adresMasker), n) == 0;
    if (!a.w || !b.w)
        return false;
    return a.eigen() == b.eigen();
}

bool operator==(const Tekst &a, QStringView b) noexcept
{
    if (!a.w)
        return b.isEmpty();
    const qsizetype n = a.lengte();
    if (!n)
        return QStringView(a.eigen()) == b;
    if (b.size() != n)
        return false;
    const auto *in = reinterpret_cast<const unsigned char *>(a.w & Tekst::adresMasker);
    const std::array<char16_t, 256> &tabel = tekenTabel();
    const char16_t *c = b.utf16();
    for (qsizetype i = 0; i < n; ++i)
        if (tabel[in[i]] != c[i])
            return false;
    return true;
}

size_t qHash(const Tekst &t, size_t seed) noexcept
{
    if (t.isAnsi())
        return qHash(t.ansi(), seed);
    return t.w ? qHash(t.eigen(), seed) : qHash(QByteArrayView(), seed);
}

// ------------------------------------------------------------ TekstBouwer

// The builder counts the texts it hands out of a block itself and settles
// with the block when it ends: until then the block holds a large advance
// that no number of released texts can use up.
constexpr qint64 voorschot = qint64(1) << 48;

TekstBouwer::~TekstBouwer()
{
    // The room after the last text of the block being filled gets no more
    // text: a large block gives the large pages there that it has not begun
    // back, so that what a builder leaves unused is not kept with the texts.
    // Only whole large pages: giving back part of one would split it into
    // small pages, and the texts on it would cost far more to reach.
    if (!blokken.empty() && (blokken.back().blok->ref.load(std::memory_order_relaxed) & grootVlag)) {
        const quintptr van = (quintptr(vrij) + quintptr(grotePagina) - 1) & ~quintptr(grotePagina - 1);
        if (van < quintptr(eind))
            GeefRestTerug(reinterpret_cast<char *>(van), eind - reinterpret_cast<char *>(van));
    }
    for (const OpenBlok &b : blokken) {
        const qint64 over = voorschot - b.gemaakt;
        geefVrijAls(b.blok, b.blok->ref.fetch_sub(over, std::memory_order_acq_rel), over);
    }
}

void TekstBouwer::nieuwBlok(qsizetype n, qsizetype nogHooguit)
{
    static_assert(afstand == afstandGrootte);
    static_assert(kopGrootte + qsizetype(sizeof(RuimteBlok *)) + Tekst::maxAnsi <= TekstRuimte::stukGrootte);
    if (ruimte) {
        blokken.reserve(blokken.size() + 1);
        RuimteBlok *groot = nullptr;
        char *p = ruimte->neemStuk(groot);
        // The head (its first touch, outside the room's lock): the count, with
        // the builder's advance, and the large block it lies in.
        Blok *blok = new (p) Blok{{voorschot + deelVlag}};
        std::memcpy(p + kopGrootte, &groot, sizeof groot);
        blokken.push_back({blok, 0});
        vrij = p + kopGrootte + qsizetype(sizeof(RuimteBlok *));
        eind = p + TekstRuimte::stukGrootte;
        kop = 0; // the head is found from a text's address: no distance before it
        return;
    }
    kop = afstandGrootte;
    // Room for what can still come (each text behind its distance), up to the
    // largest block.
    const qsizetype nodig = kopGrootte + afstandGrootte + n;
    const qsizetype voorAlles = kopGrootte + std::max(nogHooguit, n) * 3 / 2 + afstandGrootte;
    qsizetype grootte = std::max(nodig, std::clamp(voorAlles, minBlok, maxBlok));
    blokken.reserve(blokken.size() + 1);
    const bool groot = grootte >= grootBlok;
    // A large block fills all the large pages it is given: the last one is
    // taken in full at its first touch, so room left unused there would be
    // memory kept for nothing.
    if (groot)
        grootte = (grootte + grotePagina - 1) & ~(grotePagina - 1);
    Blok *blok = maakBlok(grootte, groot);
    blok->ref.fetch_add(voorschot - 1, std::memory_order_relaxed);
    blokken.push_back({blok, 0});
    vrij = reinterpret_cast<char *>(blok) + kopGrootte + (groot ? grootKop : 0);
    eind = reinterpret_cast<char *>(blok) + grootte;
}

TekstBouwer::Gemaakt TekstBouwer::bewaar(qsizetype n)
{
    Q_ASSERT(n >= 1 && n <= Tekst::maxAnsi); // a longer text keeps a string (its length would run into the flag)
    char *eerste = vrij + kop;
    if (kop)
        zetAfstand(eerste, eerste - reinterpret_cast<char *>(blokken.back().blok));
    vrij = eerste + n;
    Gemaakt g;
    g.w = woord(eerste, n) | (kop ? 0 : Tekst::inStuk);
    g.blok = quint32(blokken.size() - 1);
    return g;
}

// ------------------------------------------------------------ TekstRuimte

struct TekstRuimte::Staat {
    std::mutex slot;
    RuimteBlok *blok = nullptr; // the large block being cut, held by the room
    qsizetype volgende = 0;     // where its next block begins
    qsizetype grootte = 0;      // the size of the next large block
};

namespace {

// Lets go of the room's hold on a large block of which the first gebruikt
// bytes were handed out: the large pages after them go back first.
void sluitRuimteBlok(RuimteBlok *r, qsizetype gebruikt) noexcept
{
    r->grootte = KortGrootBlokIn(r->begin, r->grootte, gebruikt);
    laatRuimteBlokLos(r);
}

} // namespace

TekstRuimte::TekstRuimte(qsizetype verwacht) : staat(new Staat)
{
    staat->grootte = std::max(verwacht, grootBlok);
}

TekstRuimte::~TekstRuimte()
{
    if (staat->blok)
        sluitRuimteBlok(staat->blok, staat->volgende);
    delete staat;
}

void TekstRuimte::haalVooraf(qsizetype bytes)
{
    char *begin = nullptr;
    {
        const std::lock_guard<std::mutex> slot(staat->slot);
        Staat &s = *staat;
        if (s.blok)
            return; // blocks are handed out already
        neemGrootBlok();
        begin = s.blok->begin + s.volgende;
        bytes = std::min(bytes, s.blok->grootte - s.volgende);
    }
    // A large page at a time: another thread that takes memory from the
    // system meanwhile waits only for one.
    for (qsizetype k = 0; k < bytes; k += grotePagina)
        HaalPaginasBinnen(begin + k, std::min(grotePagina, bytes - k));
}

char *TekstRuimte::neemStuk(RuimteBlok *&groot)
{
    const std::lock_guard<std::mutex> slot(staat->slot);
    Staat &s = *staat;
    if (!s.blok || s.volgende + stukGrootte > s.blok->grootte)
        neemGrootBlok();
    char *p = s.blok->begin + s.volgende;
    s.volgende += stukGrootte;
    s.blok->ref.fetch_add(1, std::memory_order_relaxed);
    groot = s.blok;
    return p;
}

void TekstRuimte::neemGrootBlok()
{
    Staat &s = *staat;
    const qsizetype grootte = (s.grootte + grotePagina - 1) & ~(grotePagina - 1);
    auto nieuw = std::make_unique<RuimteBlok>();
    nieuw->begin = static_cast<char *>(NieuwGrootBlok(grootte));
    if (!nieuw->begin)
        throw std::bad_alloc();
    if ((quintptr(nieuw->begin) + quintptr(grootte)) >> 48) {
        GeefGrootBlokTerug(nieuw->begin, grootte);
        qFatal("Tekst: an address beyond 48 bits");
    }
    nieuw->grootte = grootte;
    if (s.blok)
        sluitRuimteBlok(s.blok, s.volgende);
    s.blok = nieuw.release();
    // Each block starts at a multiple of its size (as the system's large
    // block does already; memory from the heap may not).
    s.volgende = qsizetype((TekstRuimte::stukGrootte - quintptr(s.blok->begin) % TekstRuimte::stukGrootte)
                           % TekstRuimte::stukGrootte);
}

} // namespace ab
