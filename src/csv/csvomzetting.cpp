#include "csv/csvomzetting.h"

#include "csv/csvimport.h"
#include "model/waarden.h"
#include "model/nieuwelijst.h"
#include "platform/geheugen.h"
#include "platform/samenwerk.h"

#include <QHash>
#include <QLocale>
#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <vector>
#include <system_error>

namespace ab {

namespace {

bool cijfer(QChar c) { return c >= u'0' && c <= u'9'; }

// A field's characters for the date and amount readers: a decoded text, or
// the field's own bytes when they read as Latin-1 (see latijn).
QChar teken(QStringView v, qsizetype i) { return v[i]; }
QChar teken(QByteArrayView v, qsizetype i) { return QChar(char16_t(static_cast<unsigned char>(v[i]))); }

// Whether the Windows-1252 bytes stand for the characters of the same number
// (every byte but 0x80..0x9F, where the code page has characters of its own).
bool latijn(QByteArrayView v)
{
    for (const char c : v)
        if ((static_cast<unsigned char>(c) & 0xE0) == 0x80)
            return false;
    return true;
}

// Eight and four bytes from p, as they stand.
quint64 acht(const char *p)
{
    quint64 w;
    std::memcpy(&w, p, 8);
    return w;
}
quint64 vier(const char *p)
{
    quint32 w;
    std::memcpy(&w, p, 4);
    return w;
}

// Every byte of a text of n bytes (n at most 16) in two words, without
// reading past its end: the first and the last eight (or four) bytes, which
// overlap when n is not a multiple. With n, they tell the text apart.
void kortWoord(const char *p, qsizetype n, quint64 &a, quint64 &b)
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
void rijLengte(V &v, qint32 n)
{
    if (v.size() == n)
        return;
    v.reserve(n);
    GrotePaginasVoorRuimte(v);
    v.resize(n);
}
int waarde(QChar c) { return c.unicode() - u'0'; }

} // namespace

CsvLetters csvLetters(const QString &dag, const QString &maand, const QString &jaar)
{
    const auto eerste = [](const QString &t) { return t.isEmpty() ? QChar() : t.front(); };
    const QChar d = eerste(dag), m = eerste(maand), j = eerste(jaar);
    const auto bruikbaar = [](QChar c) { return c.isLetter() && c.isLower(); };
    if (!bruikbaar(d) || !bruikbaar(m) || !bruikbaar(j) || d == m || d == j || m == j)
        return {};
    return {d, m, j};
}

int ControleerDatumFormaat(const QString &patroon, CsvLetters letters)
{
    const qsizetype n = patroon.size();
    bool dag = false, maand = false, jaar = false;
    // A run of two letters, taken once; a later letter is a fault of its own.
    const auto paar = [&](qsizetype &i, QChar letter, bool &gezien, int teVeel, int tweemaal) {
        if (gezien)
            return i > 0 && patroon[i - 1] == letter ? teVeel : tweemaal;
        if (i + 1 >= n || patroon[i + 1] != letter)
            return teVeel;
        gezien = true;
        i += 2;
        return 0;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = patroon[i];
        int fout = 0;
        if (c == letters.dag) {
            fout = paar(i, letters.dag, dag, int(TaalTekst::PatroonDag), int(TaalTekst::PatroonDagDubbel));
        } else if (c == letters.maand) {
            fout = paar(i, letters.maand, maand, int(TaalTekst::PatroonMaand), int(TaalTekst::PatroonMaandDubbel));
        } else if (c == letters.jaar) {
            const bool eerder = jaar;
            fout = paar(i, letters.jaar, jaar, int(TaalTekst::PatroonJaar), int(TaalTekst::PatroonJaarDubbel));
            if (!fout && !eerder && i + 1 < n && patroon[i] == letters.jaar && patroon[i + 1] == letters.jaar)
                i += 2; // four year letters
        } else {
            ++i;
        }
        if (fout)
            return fout;
    }
    if (!dag)
        return int(TaalTekst::PatroonGeenDag);
    if (!maand)
        return int(TaalTekst::PatroonGeenMaand);
    if (!jaar)
        return int(TaalTekst::PatroonGeenJaar);
    return 0;
}

namespace {

template <class V>
bool leesDatumVan(V tekst, QStringView patroon, CsvLetters letters, Datum &datum)
{
    qsizetype p = 0, t = 0;
    const qsizetype P = patroon.size(), T = tekst.size();
    int dag = 0, maand = 0, jaar = 0;
    while (p < P && t < T) {
        const QChar c = patroon[p];
        if (c == letters.dag || c == letters.maand) {
            if (!cijfer(teken(tekst, t)))
                return false;
            int getal = waarde(teken(tekst, t));
            if (t + 1 < T && cijfer(teken(tekst, t + 1))) {
                getal = getal * 10 + waarde(teken(tekst, t + 1));
                t += 2;
            } else {
                t += 1;
            }
            (c == letters.dag ? dag : maand) = getal;
            p += 2;
        } else if (c == letters.jaar) {
            if (t + 1 >= T || !cijfer(teken(tekst, t)) || !cijfer(teken(tekst, t + 1)))
                return false;
            const bool vier = p + 2 < P && patroon[p + 2] == letters.jaar;
            if (vier && T - t >= 4 && cijfer(teken(tekst, t + 2)) && cijfer(teken(tekst, t + 3))) {
                jaar = waarde(teken(tekst, t)) * 1000 + waarde(teken(tekst, t + 1)) * 100 + waarde(teken(tekst, t + 2)) * 10
                    + waarde(teken(tekst, t + 3));
                t += 4;
            } else {
                jaar = 2000 + waarde(teken(tekst, t)) * 10 + waarde(teken(tekst, t + 1));
                t += 2;
            }
            p += vier ? 4 : 2;
        } else {
            if (teken(tekst, t) != c)
                return false;
            ++p;
            ++t;
        }
    }
    if (p != P || maand < 1 || maand > 12 || jaar < 100 || jaar > 9999 || dag < 1
        || dag > DagenInMaand(maand, jaar))
        return false;
    const auto d = datumUitJMD(jaar, maand, dag);
    if (!d)
        return false;
    datum = *d;
    return true;
}

} // namespace

namespace {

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

// A date field's bytes by a valid pattern, through the dates met before;
// anders(datum) reads a field whose bytes are not Latin-1 from its text.
// Only for a field without doubled quotes (a kept field never holds a quote).
template <class Anders>
bool leesDatumBytes(KortGeheugen<Datum> &datums, QByteArrayView v, QStringView patroon, CsvLetters letters,
                    Datum &datum, Anders anders)
{
    if (v.size() > KortGeheugen<Datum>::maxBytes)
        return latijn(v) ? leesDatumVan(v, patroon, letters, datum) : anders(datum);
    const auto k = KortGeheugen<Datum>::sleutel(v);
    if (const Datum *d = datums.zoek(k)) {
        datum = *d;
        return true;
    }
    if (!latijn(v))
        return anders(datum);
    if (!leesDatumVan(v, patroon, letters, datum))
        return false;
    datums.bewaar(k, datum);
    return true;
}

} // namespace

bool LeesDatum(QStringView tekst, QStringView patroon, CsvLetters letters, Datum &datum)
{
    return leesDatumVan(tekst, patroon, letters, datum);
}

bool LijktOpDatum(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (t.size() < 6 || !t.front().isDigit())
        return false;
    static const char *const vormen[] = {"d-M-yyyy", "d/M/yyyy", "d.M.yyyy", "yyyy-M-d", "yyyy/M/d", "yyyy.M.d",
                                         "M/d/yyyy", "d-M-yy",   "d/M/yy",   "d.M.yy",   "yyyyMMdd"};
    for (const char *v : vormen)
        if (QDate::fromString(t, QLatin1String(v)).isValid())
            return true;
    return QLocale::system().toDate(t, QLocale::ShortFormat).isValid();
}

QString CsvPercentage(Bedrag incl, Bedrag excl, QChar decimaalTeken)
{
    if (excl == 0)
        return {};
    const double pct = double((incl - excl) * 100) / double(excl);
    // One decimal, halves away from zero.
    const double afgerond = std::round(pct * 10.0) / 10.0;
    QString t = QString::number(afgerond, 'f', 1);
    if (t == QLatin1String("-0.0"))
        t = QStringLiteral("0.0");
    t.replace(u'.', decimaalTeken);
    return t;
}

// ---------------------------------------------------------------- converters

namespace {

// A quick spread of a text's bytes over 64 bits (never 0: that marks an
// empty field below).
quint64 spreiding(const char *b, qsizetype n)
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

} // namespace

namespace {

// Where a converter puts the value of a row: its element of a row array (the
// converters called one by one), or the field of the entry it becomes (the
// driver, which converts straight into the entries it makes).
template <class T>
struct RijPlek {
    T *p;
    T &operator()(qint32 r) const { return p[r]; }
};
template <class T, T Rekening::*veld>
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
void enkeleQuotes(QByteArrayView v, QByteArray &uit)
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
// How many rows ahead a pass over the rows asks for the table's memory.
constexpr qint32 vooruit = 16;

int aantalStukken(qint64 rijen)
{
    return int(std::clamp<qint64>(rijen / (1 << 16), 1, 2 * aantalDraden()));
}

// The rows van..tot - 1 converted by f(a, b), which converts rows a..b - 1
// up to the first it cannot and returns that row (b when none): a long run in
// pieces on a few threads at once. The first row that failed, tot when none
// did, as the rows taken one by one would find it.
template <class F>
qint32 inStukken(qint32 van, qint32 tot, F f)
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

} // namespace


namespace {

// Counts the distinct values among hashes (0: an empty field, not
// counted) given one at a time, up to a limit; a table of twice the limit.
class Verschillend {
public:
    explicit Verschillend(size_t grens) : grens_(grens), tabel_(std::bit_ceil(grens * 2 + 2), 0) {}
    // False once more than the limit have been met.
    bool neem(quint64 h)
    {
        if (!h)
            return true;
        const size_t masker = tabel_.size() - 1;
        for (size_t p = size_t(h) & masker;; p = (p + 1) & masker) {
            if (tabel_[p] == h)
                return true;
            if (tabel_[p] == 0) {
                tabel_[p] = h;
                return ++aantal_ <= grens_;
            }
        }
    }

    size_t aantal() const { return aantal_; }

private:
    size_t grens_, aantal_ = 0;
    std::vector<quint64> tabel_;
};

} // namespace

namespace {

// The texts of a column, made from the table's bytes into shared blocks (one
// byte a character, no string of their own) and shared: equal texts are one
// text. The rows can be taken in a few pieces at once (each piece's rows in
// order, on a thread of its own), with the result the rows taken one by one
// would give: the same texts, shared alike, and nieuw (when given) holding
// each distinct text where it first occurs, in order (an empty text included).
//
// A column whose first 65,536 rows repeat a few texts (names, kinds of
// payment) finds them in one table that stays small: the first rows are taken
// in order before the pieces, which then only look texts up in the table
// (each piece counting what it hands out, so that no block is touched); a
// text the table does not hold yet waits for the end, where the rows that
// waited are taken in order.
//
// A column can also hold a million distinct texts, so that one table of them
// all would be far larger than the processor's cache and every lookup a miss.
// Its rows are therefore first spread by their hash over groups of a few
// thousand, each of which finds the first row of every hash in a small table.
// A piece then makes every first occurrence of a hash into a text of its own
// builder and shares it with the later rows of the piece whose bytes are
// equal; a row whose first occurrence lies in an earlier piece (or whose
// bytes differ from it: the rare texts whose hashes agree) waits for the end,
// where the rows that waited are taken in order.
template <class Plek>
class KolomTeksten {
public:
    // uit(r): the text of file row r; data row i is file row eersteRij + i.
    KolomTeksten(const CsvTabel &tabel, int kolom, qint32 eersteRij, qint32 m, Plek uit, QList<Tekst> *nieuw)
        : velden_(tabel), kolom_(kolom), eersteRij_(eersteRij), m_(std::max<qint32>(m, 0)), uit_(uit), nieuw_(nieuw)
    {
    }

    // Looks at the column's first rows: how it is read. For a column of
    // mostly distinct texts the hashes of the other rows can then be taken
    // along with another pass over the rows (zetHash, any thread, each row
    // once), else bereidVoor takes them.
    void bekijk()
    {
        bekijkVooraf();
        bekijkVerder();
    }
    // The look in two parts: the first rows, enough to know a column of
    // mostly distinct texts (beslist: the look has decided), then the rest,
    // which for a column of few texts also takes its first rows in order
    // (what bereidVoor does otherwise). The rest can run on another thread
    // while other columns are read; meanwhile nothing else of this column
    // may be used.
    void bekijkVooraf();
    void bekijkVerder();
    bool beslist() const { return beslist_; }
    bool veel() const { return soort_ == Soort::Veel; }
    void zetHash(qint32 i, const CsvTabel::Rij &veldRij)
    {
        if (soort_ == Soort::Veel && size_t(i) >= proefAantal_) {
            QByteArray buf;
            const QByteArrayView v = bytesVan(veldRij, buf);
            (*hash_)[size_t(i)] = v.isEmpty() ? quint64(0) : spreiding(v.data(), v.size());
        }
    }
    void hashesGezet() { hashesGezet_ = soort_ == Soort::Veel; }
    // After bekijk, for a column of mostly distinct texts: the room of
    // nieuw (one place a row, the most it can hold) taken (on the thread
    // that holds the list, whose heap then keeps it), then on any thread
    // while no other step of the column runs made empty, so that the end
    // does not clear a million places on the calling thread.
    void reserveerLijst()
    {
        if (soort_ == Soort::Veel && nieuw_ && kolom_ >= 0) {
            nieuw_->reserve(m_);
            GrotePaginasVoorRuimte(*nieuw_);
        }
    }
    void neemLijstRuimte()
    {
        if (soort_ != Soort::Veel || !nieuw_ || kolom_ < 0 || nieuw_->capacity() < m_)
            return;
        nieuw_->resize(m_);
        lijstKlaar_ = true;
    }
    // Looks at the column before the pieces are taken (after bekijk): for a
    // column of mostly distinct texts where each hash first occurs.
    void bereidVoor(int stukken);
    // Data row i of piece s, whose rows begin at data row van (rij: its
    // row of the table).
    void maak(int s, qint32 van, qint32 i, const CsvTabel::Rij &rij);
    // After every piece: the rows that waited, in order, and nieuw.
    void rondAf();
    // What rondAf no longer needs (its large blocks, the pieces' builders),
    // when asked to keep it (houdAfval): for another thread to let go of.
    void houdAfval() { houdAfval_ = true; }
    // After bekijk, on any thread while the column waits: for a column of
    // mostly distinct texts, the pages its pieces' texts will fill taken
    // from the system beforehand.
    void haalTekstRuimteVooraf()
    {
        if (ruimte_)
            ruimte_->haalVooraf(tekstBytes_);
    }
    std::vector<std::shared_ptr<void>> neemAfval() { return std::exchange(afval_, {}); }

private:
    enum class Soort { Leeg, Weinig, Veel };
    using Vak = TekstBouwer::Gemaakt; // empty: a free slot; merk: the hash's bits 16..47
    static quint32 merkVan(quint64 h) { return quint32(h >> 16); }

    // What each piece keeps for itself (apart from the others' in memory).
    struct alignas(64) Stuk {
        QByteArray buf1, buf2;
        // Weinig: the texts handed out per slot of the table, and the slots
        // of the short texts met.
        std::vector<qint64> tel;
        std::unique_ptr<KortGeheugen<qint32>> vakken;
        // Veel: the texts made (held by the builder until it ends), the
        // distinct texts in the order met (from delen_[begin] on, not handed
        // out yet), where the empty text stands among them, and the rows that
        // wait with the number of texts then met.
        std::unique_ptr<TekstBouwer> bouwer;
        qint64 gemaakt = 0;
        qsizetype begin = 0, aantal = 0;
        qsizetype leegPlek = -1;
        std::vector<std::pair<qint32, qsizetype>> wacht;
    };

    // The text's bytes of data row i: the field's own, or with its doubled
    // quotes made single in buf.
    QByteArrayView bytesVan(qint32 i, QByteArray &buf) const { return bytesVan(velden_.rij(eersteRij_ + i), buf); }
    QByteArrayView bytesVan(const CsvTabel::Rij &rij, QByteArray &buf) const
    {
        bool enkel = true;
        const QByteArrayView v = rij.veldRuw(kolom_, enkel);
        if (enkel)
            return v;
        enkeleQuotes(v, buf);
        return buf;
    }
    quint64 hashVan(qint32 i, QByteArray &buf) const
    {
        const QByteArrayView v = bytesVan(i, buf);
        return v.isEmpty() ? quint64(0) : spreiding(v.data(), v.size());
    }
    Tekst &rij(qint32 i) const { return uit_(eersteRij_ + i); }
    // Weinig: the slot of the table holding text v with hash bits merk, or -1.
    qsizetype vakVan(QByteArrayView v, quint32 merk) const
    {
        const size_t masker = tabel_.size() - 1;
        for (size_t p = size_t(merk) & masker;; p = (p + 1) & masker) {
            const Vak &vak = tabel_[p];
            const QByteArrayView oud = vak.ansi();
            if (oud.isEmpty())
                return -1;
            if (vak.merk == merk && oud == v)
                return qsizetype(p);
        }
    }
    // Bytes made so far: the next block grows with them.
    static char *plekVoor(TekstBouwer &b, qint64 &gemaakt, qsizetype k)
    {
        char *p = b.plek(k, std::max<qint64>({k, gemaakt, 1 << 16}));
        gemaakt += k;
        return p;
    }
    // Weinig: data row i taken in order into hier, the table growing.
    void neemWeinig(qint32 i, Tekst &hier);
    template <class T>
    void weg(std::shared_ptr<T> &&p)
    {
        if (houdAfval_ && p)
            afval_.push_back(std::move(p));
        p.reset();
    }
    // Weinig: the first rows taken in order (once).
    void neemVoorbeeld();
    // The look's rows up to tot, or until the column shows many texts.
    void kijk(size_t tot);
    void bereidVeel(int stukken);

    const CsvTabel &velden_;
    const int kolom_;
    const qint32 eersteRij_, m_;
    Plek uit_;
    QList<Tekst> *nieuw_;
    Soort soort_ = Soort::Leeg;
    // Veel: the room the pieces' builders cut their blocks from (it outlives
    // them), and about how many bytes of texts they will make.
    std::shared_ptr<TekstRuimte> ruimte_;
    qsizetype tekstBytes_ = 0;
    std::vector<Stuk> stukken_;
    TekstBouwer bouwer_;
    qint64 gemaakt_ = 0;
    bool leegGezien_ = false;
    QByteArray buf_;
    // Weinig: the table of the texts made, the first rows' texts until their
    // pieces take them, the texts too long for bytes by their bytes.
    std::vector<Vak> tabel_{std::vector<Vak>(1024)};
    qint64 bezet_ = 0;
    std::vector<Tekst> voorbeeld_;
    QHash<QByteArray, Tekst> lang_;
    // Veel: each row's hash (0: an empty field) and, for a row whose hash
    // occurred before, 1 + the data row where it first occurs (0 for a first
    // occurrence: only the few repeated rows are written); texts whose hash
    // agrees with another's by their bytes.
    std::shared_ptr<Ruimte<quint64>> hash_;
    size_t proefAantal_ = 0; // Weinig: the first rows, taken in order; Veel: the rows whose hash bekijk took
    bool bekeken_ = false, hashesGezet_ = false;
    // The look: decided, the rows it looks at, the hashes of those looked at
    // so far, whether they still hold few distinct texts.
    bool beslist_ = false, weinigTotNu_ = true, voorbeeldGenomen_ = false;
    size_t kijkAantal_ = 0;
    qint64 proefBytes_ = 0;
    std::vector<quint64> proef_;
    std::optional<Verschillend> verschillend_;
    bool houdAfval_ = false;
    std::vector<std::shared_ptr<void>> afval_;
    bool lijstKlaar_ = false; // nieuw holds m_ empty places (neemLijstRuimte)
    qint32 *eerste_ = nullptr; // in the hashes' memory, which it takes over
    // Room for each piece's distinct texts (the most its rows can give), in
    // one block from the system (see Ruimte), which first holds the rows of
    // the groups: fresh memory costs a fault at its first touch.
    std::shared_ptr<Ruimte<TekstBouwer::Gemaakt>> delen_;
    size_t delenAantal_ = 0;
    QHash<QByteArray, qint32> anders_;
};

template <class Plek>
void KolomTeksten<Plek>::bekijkVooraf()
{
    bekeken_ = true;
    if (nieuw_)
        nieuw_->clear();
    soort_ = Soort::Leeg;
    beslist_ = true;
    if (m_ == 0 || kolom_ < 0)
        return;
    // A column of few texts holds at most one distinct text in sixteen of
    // its first 65,536 rows; the rows are looked at until that is decided
    // (a column of many texts after some four thousand). The first part
    // looks at twice that many rows: a column of mostly distinct texts is
    // known by then.
    beslist_ = false;
    kijkAantal_ = size_t(std::min<qint32>(m_, 1 << 16));
    verschillend_.emplace(kijkAantal_ / 16);
    kijk(std::min(kijkAantal_, 2 * (kijkAantal_ / 16) + 1));
}

template <class Plek>
void KolomTeksten<Plek>::bekijkVerder()
{
    if (!beslist_)
        kijk(kijkAantal_);
    if (soort_ == Soort::Weinig)
        neemVoorbeeld();
}

template <class Plek>
void KolomTeksten<Plek>::kijk(size_t tot)
{
    while (weinigTotNu_ && proef_.size() < tot) {
        const QByteArrayView v = bytesVan(qint32(proef_.size()), buf_);
        proefBytes_ += v.size();
        proef_.push_back(v.isEmpty() ? quint64(0) : spreiding(v.data(), v.size()));
        weinigTotNu_ = verschillend_->neem(proef_.back());
    }
    if (weinigTotNu_ && proef_.size() < kijkAantal_)
        return; // not decided yet
    beslist_ = true;
    const double deelVerschillend = double(verschillend_->aantal()) / double(std::max<size_t>(proef_.size(), 1));
    verschillend_.reset();
    if (weinigTotNu_) {
        soort_ = Soort::Weinig;
        proefAantal_ = kijkAantal_;
        proef_ = {};
        return;
    }
    soort_ = Soort::Veel;
    proefAantal_ = proef_.size();
    // The pieces' texts in one room, as large as the first rows suggest
    // (their length, the share of them that is distinct; a larger need
    // takes more), never more than the file's bytes (first rows of long
    // texts before short ones would suggest far more than the texts hold).
    const double schatting = double(proefBytes_) / double(proefAantal_) * deelVerschillend * double(m_) * 1.05;
    tekstBytes_ = qsizetype(std::min(schatting, double(velden_.grootte())))
        + qsizetype(aantalStukken(m_) + 1) * TekstRuimte::stukGrootte;
    ruimte_ = std::make_shared<TekstRuimte>(tekstBytes_);
    hash_ = std::make_shared<Ruimte<quint64>>(size_t(m_), false);
    // (Taken now, before the rows are read: taking memory from the system
    // waits for any other thread that holds the memory map meanwhile.)
    delen_ = std::make_shared<Ruimte<TekstBouwer::Gemaakt>>(size_t(m_) + size_t(aantalStukken(m_)), false);
    delenAantal_ = size_t(m_) + size_t(aantalStukken(m_));
    std::memcpy(hash_->p, proef_.data(), proefAantal_ * sizeof(quint64));
    proef_ = {};
}

template <class Plek>
void KolomTeksten<Plek>::neemVoorbeeld()
{
    if (voorbeeldGenomen_)
        return;
    voorbeeldGenomen_ = true;
    voorbeeld_.resize(proefAantal_);
    for (qint32 i = 0; i < qint32(voorbeeld_.size()); ++i)
        neemWeinig(i, voorbeeld_[size_t(i)]);
}

template <class Plek>
void KolomTeksten<Plek>::bereidVoor(int stukken)
{
    if (!bekeken_)
        bekijk();
    else if (!beslist_)
        bekijkVerder();
    if (m_ == 0)
        return;
    if (kolom_ < 0) {
        if (nieuw_)
            nieuw_->append(Tekst());
        return;
    }
    stukken_ = std::vector<Stuk>(size_t(std::max(stukken, 1)));
    if (soort_ == Soort::Veel) {
        bereidVeel(int(stukken_.size()));
        return;
    }
    neemVoorbeeld();
    for (Stuk &s : stukken_) {
        s.tel.assign(tabel_.size(), 0);
        s.vakken = std::make_unique<KortGeheugen<qint32>>();
    }
}

template <class Plek>
void KolomTeksten<Plek>::neemWeinig(qint32 i, Tekst &hier)
{
    const QByteArrayView v = bytesVan(i, buf_);
    if (v.isEmpty()) {
        hier = Tekst();
        if (nieuw_ && !leegGezien_)
            nieuw_->append(Tekst());
        leegGezien_ = true;
        return;
    }
    const qsizetype k = v.size();
    if (k > Tekst::maxAnsi) {
        // Too long for a text of bytes: a text of its own.
        const QByteArray sleutel = v.toByteArray();
        if (const auto it = lang_.constFind(sleutel); it != lang_.cend()) {
            hier = *it;
            return;
        }
        hier = Tekst(velden_.veld(eersteRij_ + i, kolom_));
        lang_.insert(sleutel, hier);
        if (nieuw_)
            nieuw_->append(hier);
        return;
    }
    const auto zoekVrij = [](std::vector<Vak> &t, quint32 merk) -> Vak & {
        const size_t masker = t.size() - 1;
        size_t p = size_t(merk) & masker;
        while (!t[p].ansi().isEmpty())
            p = (p + 1) & masker;
        return t[p];
    };
    const quint32 merk = merkVan(spreiding(v.data(), k));
    if (const qsizetype p = vakVan(v, merk); p >= 0) {
        hier = bouwer_.nogEens(tabel_[size_t(p)]);
        return;
    }
    std::memcpy(plekVoor(bouwer_, gemaakt_, k), v.data(), size_t(k));
    if (2 * (bezet_ + 1) > qint64(tabel_.size())) {
        std::vector<Vak> groter(tabel_.size() * 2);
        for (const Vak &vak : tabel_)
            if (!vak.ansi().isEmpty())
                zoekVrij(groter, vak.merk) = vak;
        tabel_.swap(groter);
    }
    Vak &vak = zoekVrij(tabel_, merk);
    vak = bouwer_.bewaar(k);
    vak.merk = merk;
    ++bezet_;
    hier = bouwer_.nogEens(vak);
    if (nieuw_)
        nieuw_->append(bouwer_.nogEens(vak));
}

template <class Plek>
void KolomTeksten<Plek>::bereidVeel(int stukken)
{
    const qint32 m = m_;
    // Every row's hash (unless set before), and how many fall in each group
    // (chosen by the hash's top bits); each piece counts its own rows.
    const int groepBits = std::clamp(int(std::bit_width(quint32(m))) - 12, 0, 16);
    const size_t groepen = size_t(1) << groepBits;
    const auto groepVan = [groepBits](quint64 h) { return groepBits ? size_t(h >> (64 - groepBits)) : size_t(0); };
    // Within a group a hash is told by these bits (its slot by their lowest).
    const auto kenmerkVan = [](quint64 h) { return quint32(h >> 16); };
    const auto grens = [&](int s) { return qint32(qint64(m) * s / stukken); };
    Ruimte<quint64> &hash = *hash_;
    std::vector<std::vector<qint32>> plek(size_t(stukken), std::vector<qint32>(groepen, 0));
    samen(stukken, [&](int s) {
        QByteArray buf;
        std::vector<qint32> &telling = plek[size_t(s)];
        for (qint32 i = grens(s); i < grens(s + 1); ++i) {
            if (!hashesGezet_ && size_t(i) >= proefAantal_)
                hash[size_t(i)] = hashVan(i, buf);
            if (const quint64 h = hash[size_t(i)])
                ++telling[groepVan(h)];
        }
    });
    // Where each group begins, and within it where each piece's rows go.
    std::vector<qint32> begin(groepen + 1, 0);
    qint32 samenGeteld = 0;
    for (size_t g = 0; g < groepen; ++g) {
        begin[g] = samenGeteld;
        for (std::vector<qint32> &telling : plek) {
            const qint32 hier = telling[g];
            telling[g] = samenGeteld;
            samenGeteld += hier;
        }
    }
    begin[groepen] = samenGeteld;

    // The rows of each group together, in the order of the rows.
    struct Rij {
        quint32 kenmerk;
        qint32 i;
    };
    // (The rows go where the pieces' distinct texts go afterwards.)
    static_assert(sizeof(Rij) <= sizeof(TekstBouwer::Gemaakt));
    if (!delen_ || delenAantal_ < size_t(m) + size_t(stukken)) {
        delen_ = std::make_shared<Ruimte<TekstBouwer::Gemaakt>>(size_t(m) + size_t(stukken), false);
        delenAantal_ = size_t(m) + size_t(stukken);
    }
    Rij *const rijen = reinterpret_cast<Rij *>(delen_->p);
    samen(stukken, [&](int s) {
        std::vector<qint32> &volgende = plek[size_t(s)];
        for (qint32 i = grens(s); i < grens(s + 1); ++i)
            if (const quint64 h = hash[size_t(i)])
                rijen[size_t(volgende[groepVan(h)]++)] = {kenmerkVan(h), i};
    });

    // Within each group the first row of every hash, by a table small enough
    // for the cache.
    // (In the memory of the hashes, which are not read again.)
    static_assert(sizeof(qint32) <= sizeof(quint64));
    eerste_ = reinterpret_cast<qint32 *>(hash.p);
    qint32 *const eerste = eerste_;
    samen(stukken, [&](int s) { std::memset(eerste + grens(s), 0, size_t(grens(s + 1) - grens(s)) * sizeof(qint32)); });
    samen(stukken, [&](int s) {
        std::vector<Rij> tabel;
        for (size_t g = groepen * size_t(s) / size_t(stukken); g < groepen * size_t(s + 1) / size_t(stukken); ++g) {
            const qint32 van = begin[g], tot = begin[g + 1];
            if (van == tot)
                continue;
            const size_t vakken = std::bit_ceil(size_t(tot - van) * 2);
            const size_t masker = vakken - 1;
            tabel.assign(vakken, Rij{0, -1});
            for (qint32 k = van; k < tot; ++k) {
                const Rij rij = rijen[size_t(k)];
                for (size_t p = size_t(rij.kenmerk) & masker;; p = (p + 1) & masker) {
                    Rij &vak = tabel[p];
                    if (vak.i < 0) {
                        vak = rij;
                        break;
                    }
                    if (vak.kenmerk == rij.kenmerk) {
                        eerste[size_t(rij.i)] = vak.i + 1;
                        break;
                    }
                }
            }
        }
    });
    if (!nieuw_)
        delen_.reset();
    for (int s = 0; s < stukken; ++s) {
        Stuk &stuk = stukken_[size_t(s)];
        stuk.bouwer = std::make_unique<TekstBouwer>(ruimte_.get());
        stuk.begin = grens(s) + s;
    }
}

template <class Plek>
void KolomTeksten<Plek>::maak(int s, qint32 van, qint32 i, const CsvTabel::Rij &veldRij)
{
    Tekst &hier = rij(i);
    if (soort_ == Soort::Leeg) {
        hier = Tekst();
        return;
    }
    Stuk &stuk = stukken_[size_t(s)];
    if (soort_ == Soort::Weinig) {
        if (size_t(i) < voorbeeld_.size()) {
            hier = std::move(voorbeeld_[size_t(i)]);
            return;
        }
        const QByteArrayView v = bytesVan(veldRij, stuk.buf1);
        if (v.isEmpty() ? leegGezien_ : v.size() <= Tekst::maxAnsi) {
            if (v.isEmpty()) {
                hier = Tekst();
                return;
            }
            // A short text through the texts this piece met before.
            const bool kort = v.size() <= KortGeheugen<qint32>::maxBytes;
            KortGeheugen<qint32>::Sleutel sleutel;
            qsizetype p = -1;
            if (kort) {
                sleutel = KortGeheugen<qint32>::sleutel(v);
                if (const qint32 *eerder = stuk.vakken->zoek(sleutel))
                    p = *eerder;
            }
            if (p < 0) {
                p = vakVan(v, merkVan(spreiding(v.data(), v.size())));
                if (kort && p >= 0)
                    stuk.vakken->bewaar(sleutel, qint32(p));
            }
            if (p >= 0) {
                hier = TekstBouwer::nogEensOngeteld(tabel_[size_t(p)]);
                ++stuk.tel[size_t(p)];
                return;
            }
        }
        stuk.wacht.emplace_back(i, 0); // a text not met in the first rows
        return;
    }

    const QByteArrayView v = bytesVan(veldRij, stuk.buf1);
    if (v.isEmpty()) { // (the rows without a hash)
        hier = Tekst();
        if (nieuw_ && stuk.leegPlek < 0) {
            stuk.leegPlek = stuk.aantal;
            (*delen_)[size_t(stuk.begin + stuk.aantal++)] = TekstBouwer::Gemaakt();
        }
        return;
    }
    if (const qint32 e = eerste_[size_t(i)] - 1; e >= 0) {
        if (e >= van) {
            // (An empty text there is one made at the end, too long for bytes.)
            const Tekst &daar = rij(e);
            if (!daar.isEmpty() && (daar.isAnsi() ? daar.ansi() == v : bytesVan(e, stuk.buf2) == v)) {
                hier = daar;
                return;
            }
        }
        stuk.wacht.emplace_back(i, stuk.aantal);
        return;
    }
    const qsizetype k = v.size();
    if (k > Tekst::maxAnsi) {
        // Too long for a text of bytes: made at the end.
        stuk.wacht.emplace_back(i, stuk.aantal);
        return;
    }
    TekstBouwer &b = *stuk.bouwer;
    std::memcpy(plekVoor(b, stuk.gemaakt, k), v.data(), size_t(k));
    const TekstBouwer::Gemaakt tekst = b.bewaar(k);
    hier = b.nogEens(tekst);
    if (nieuw_)
        (*delen_)[size_t(stuk.begin + stuk.aantal++)] = tekst;
}

template <class Plek>
void KolomTeksten<Plek>::rondAf()
{
    if (soort_ == Soort::Leeg)
        return;
    if (soort_ == Soort::Weinig) {
        // The counts first: the table may grow (and its slots move) below.
        for (Stuk &s : stukken_)
            for (size_t p = 0; p < s.tel.size(); ++p)
                if (s.tel[p])
                    bouwer_.telErbij(tabel_[p], s.tel[p]);
        voorbeeld_ = {};
        for (Stuk &s : stukken_)
            for (const auto &[i, plek] : s.wacht)
                neemWeinig(i, rij(i));
        stukken_.clear();
        return;
    }

    // The rows that waited, in order: each shares the text of the first row
    // of its hash when their bytes are equal, else the text of an earlier
    // row with the same bytes whose hash agreed as well, else makes its own
    // (as does a first occurrence too long for a text of bytes).
    struct Erbij {
        qsizetype plek;
        Tekst tekst;
    };
    // Most rows that waited share the text their first occurrence made in
    // an earlier piece: those are taken by the pieces at once (each such
    // row is written once, and no first occurrence is among them); the
    // others are left, marked, for the rows taken in order below.
    constexpr qint32 gedaan = -1;
    samen(int(stukken_.size()), [&](int s) {
        QByteArray buf;
        for (auto &[i, plek] : stukken_[size_t(s)].wacht) {
            const qint32 e = eerste_[size_t(i)] - 1;
            if (e < 0)
                continue;
            const Tekst &daar = rij(e);
            if (daar.isAnsi() && daar.ansi() == bytesVan(i, buf)) {
                rij(i) = daar;
                i = gedaan;
            }
        }
    });
    std::vector<std::vector<Erbij>> erbij(stukken_.size());
    for (size_t s = 0; s < stukken_.size(); ++s) {
        for (const auto &[i, plek] : stukken_[s].wacht) {
            if (i == gedaan)
                continue;
            Tekst &hier = rij(i);
            const QByteArrayView v = bytesVan(i, buf_);
            if (const qint32 e = eerste_[size_t(i)] - 1; e >= 0) {
                const Tekst &daar = rij(e);
                QByteArray buf;
                if (daar.isAnsi() ? daar.ansi() == v : bytesVan(e, buf) == v) {
                    hier = daar;
                    continue;
                }
                const QByteArray sleutel = v.toByteArray();
                if (const auto it = anders_.constFind(sleutel); it != anders_.cend()) {
                    hier = rij(*it);
                    continue;
                }
                anders_.insert(sleutel, i);
            }
            const qsizetype k = v.size();
            if (k > Tekst::maxAnsi) {
                hier = Tekst(velden_.veld(eersteRij_ + i, kolom_));
            } else {
                std::memcpy(plekVoor(bouwer_, gemaakt_, k), v.data(), size_t(k));
                hier = bouwer_.maak(k);
            }
            erbij[s].push_back({plek, hier});
        }
    }
    eerste_ = nullptr;
    weg(std::move(hash_));
    if (nieuw_) {
        // The pieces' distinct texts in order, each row that made a text of
        // its own above at its place among them, the empty text once (where
        // the first piece that met it has it): each piece writes its share
        // of the list, all at once.
        const int stukken = int(stukken_.size());
        std::vector<qsizetype> begin(size_t(stukken) + 1, lijstKlaar_ ? 0 : nieuw_->size());
        std::vector<bool> zonderLeeg(size_t(stukken), false);
        bool leeg = false;
        for (int s = 0; s < stukken; ++s) {
            const Stuk &stuk = stukken_[size_t(s)];
            zonderLeeg[size_t(s)] = leeg && stuk.leegPlek >= 0;
            leeg = leeg || stuk.leegPlek >= 0;
            begin[size_t(s) + 1] = begin[size_t(s)] + stuk.aantal + qsizetype(erbij[size_t(s)].size())
                - (zonderLeeg[size_t(s)] ? 1 : 0);
        }
        const qsizetype aantal = begin[size_t(stukken)];
        if (!lijstKlaar_ || aantal > nieuw_->size()) {
            nieuw_->reserve(aantal);
            GrotePaginasVoorRuimte(*nieuw_);
            nieuw_->resize(aantal);
        }
        Tekst *const lijst = nieuw_->data();
        samen(stukken, [&](int s) {
            Stuk &stuk = stukken_[size_t(s)];
            std::vector<Erbij> &hier = erbij[size_t(s)];
            Tekst *uit = lijst + begin[size_t(s)];
            size_t j = 0;
            for (qsizetype p = 0;; ++p) {
                for (; j < hier.size() && hier[j].plek == p; ++j)
                    *uit++ = std::move(hier[j].tekst);
                if (p == stuk.aantal)
                    break;
                if (p == stuk.leegPlek && zonderLeeg[size_t(s)])
                    continue;
                *uit++ = stuk.bouwer->nogEens((*delen_)[size_t(stuk.begin + p)]);
            }
        });
        // The places taken beforehand that no text took (a list that holds
        // far fewer than it has room for gives the rest back).
        nieuw_->resize(aantal);
        if (aantal < nieuw_->capacity() / 2)
            nieuw_->squeeze();
    }
    weg(std::move(delen_));
    for (Stuk &stuk : stukken_)
        weg(std::shared_ptr<TekstBouwer>(std::move(stuk.bouwer)));
    stukken_.clear();
    weg(std::move(ruimte_)); // (after the builders that cut their blocks from it)
}

} // namespace

template <class Plek>
void CsvImport::leesTekstKolom(int kolom, Plek uit, QList<Tekst> *nieuw)
{
    const qint32 m = csvAantalRijen() - csvEersteRij;
    KolomTeksten<Plek> teksten(csvVelden, kolom, csvEersteRij, m, uit, nieuw);
    const int stukken = aantalStukken(m);
    teksten.bereidVoor(stukken);
    samen(stukken, [&](int s) {
        const qint32 van = qint32(qint64(m) * s / stukken), tot = qint32(qint64(m) * (s + 1) / stukken);
        for (qint32 i = van; i < tot; ++i)
            teksten.maak(s, van, i, csvVelden.rij(csvEersteRij + i));
    });
    teksten.rondAf();
}

bool CsvImport::LeesSubcategorieen(int kolom)
{
    csvSubcategorieNieuw.emplace();
    leesTekstKolom(kolom, rijPlek(csvSubcategorie, csvAantalRijen()), &*csvSubcategorieNieuw);
    return true;
}

bool CsvImport::LeesOmschrijvingen(int kolom)
{
    leesTekstKolom(kolom, rijPlek(csvOmschrijving, csvAantalRijen()), nullptr);
    return true;
}

bool CsvImport::LeesExtraTeksten(int kolom, int nummer, int verschuiving)
{
    if (nummer < 1 || nummer > 3)
        return true;
    const size_t j = size_t(nummer - 1);
    const qint32 n = csvAantalRijen();
    if (verschuiving == 3) {
        csvExtraLijstNieuw[j].emplace();
        leesTekstKolom(kolom, rijPlek(csvExtraLijst[j], n), &*csvExtraLijstNieuw[j]);
    } else {
        leesTekstKolom(kolom, rijPlek(csvExtraTekst[j], n), nullptr);
    }
    return true;
}

// One amount field as LeesBedrag reads its text: from the field's own bytes
// when they read as Latin-1 and hold no doubled quotes (the common case, no
// string made), else from its decoded text.
bool CsvImport::leesBedragVeld(qint32 rij, int kolom, Bedrag &bedrag, QChar decimaal) const
{
    return leesBedragVeld(csvVelden.rij(rij), rij, kolom, bedrag, decimaal);
}

namespace {

// For a pass over the amounts that takes nothing else along.
const auto nietsMeer = [](qint32, const CsvTabel::Rij &) {};

} // namespace

bool CsvImport::leesBedragVeld(const CsvTabel::Rij &velden, qint32 rij, int kolom, Bedrag &bedrag,
                               QChar decimaal) const
{
    bool enkel = true;
    const QByteArrayView v = velden.veldRuw(kolom, enkel);
    if (enkel && latijn(v))
        return LeesBedrag(QLatin1StringView(v.data(), v.size()), bedrag, decimaal);
    return LeesBedrag(csvVelden.veld(rij, kolom), bedrag, decimaal);
}

template <class Plek, class Ook>
bool CsvImport::leesBedragKolom(int kolom, Plek uit, Ook ook)
{
    if (kolom < 0) {
        csvFout = L_(TaalTekst::CsvBedragNietGekozen);
        return false;
    }
    const qint32 n = csvAantalRijen();
    const QChar decimaal = omg_ ? omg_->opmaak.decimaalTeken : QChar(u'.');
    const qint32 r = inStukken(csvEersteRij, n, [&](qint32 van, qint32 tot) {
        for (qint32 r = van; r < tot; ++r) {
            csvVelden.haalRijVooruit(r + vooruit);
            const CsvTabel::Rij rij = csvVelden.rij(r);
            if (!leesBedragVeld(rij, r, kolom, uit(r), decimaal))
                return r;
            ook(r, rij);
        }
        return tot;
    });
    if (r < n) {
        csvFout = L_(TaalTekst::CsvOngeldigBedrag) + u' ' + csvVelden.veld(r, kolom);
        return false;
    }
    return true;
}

bool CsvImport::LeesBedragen(int kolom)
{
    return leesBedragKolom(kolom, rijPlek(csvBedrag, csvAantalRijen()), nietsMeer);
}

bool CsvImport::LeesBedragenExcl(int kolom)
{
    return leesBedragKolom(kolom, rijPlek(csvBedragExcl, csvAantalRijen()), nietsMeer);
}

bool CsvImport::LeesExtraBedragen(int kolom, int nummer)
{
    if (nummer < 1 || nummer > 3)
        return true;
    return leesBedragKolom(kolom, rijPlek(csvExtraBedrag[size_t(nummer - 1)], csvAantalRijen()), nietsMeer);
}

template <class Plek, class Soort>
bool CsvImport::leesApart(int plus, int min, Plek uit, Soort soort)
{
    if (plus < 0 || min < 0) {
        csvFout = L_(TaalTekst::CsvBedragNietGekozen);
        return false;
    }
    const qint32 n = csvAantalRijen();
    const QChar decimaal = omg_ ? omg_->opmaak.decimaalTeken : QChar(u'.');
    for (qint32 r = csvEersteRij; r < n; ++r) {
        bool enkel = true;
        const bool pLeeg = csvVelden.veldRuw(r, plus, enkel).isEmpty();
        const bool mLeeg = csvVelden.veldRuw(r, min, enkel).isEmpty();
        // A cell counts as filled when it holds anything, blanks included.
        if (pLeeg == mLeeg) {
            csvFout = L_(TaalTekst::CsvOngeldigBedrag) + u' ' + csvVelden.veld(r, plus) + QStringLiteral(" / ")
                + csvVelden.veld(r, min);
            return false;
        }
        const int kolom = pLeeg ? min : plus;
        soort(r) = pLeeg ? 1 : 0;
        if (!leesBedragVeld(r, kolom, uit(r), decimaal)) {
            csvFout = L_(TaalTekst::CsvOngeldigBedrag) + u' ' + csvVelden.veld(r, kolom);
            return false;
        }
    }
    return true;
}

bool CsvImport::LeesBedragenApart(int plus, int min)
{
    const qint32 n = csvAantalRijen();
    rijLengte(csvSoort, n);
    return leesApart(plus, min, rijPlek(csvBedrag, n), RijPlek<quint8>{csvSoort.data()});
}

bool CsvImport::LeesBedragenExclApart(int plus, int min)
{
    const qint32 n = csvAantalRijen();
    rijLengte(csvSoort, n);
    return leesApart(plus, min, rijPlek(csvBedragExcl, n), RijPlek<quint8>{csvSoort.data()});
}

bool CsvImport::LeesCategorieen(int kolom)
{
    return leesCategorieen(kolom, rijPlek(csvSoort, csvAantalRijen()));
}

template <class Plek>
bool CsvImport::leesCategorieen(int kolom, Plek soort)
{
    const qint32 n = csvAantalRijen();
    const auto vraag = [&](const QString &tekst) -> quint8 {
        // Closing the question without an answer answers expenses.
        const int a = vragen ? vragen->vraagCategorie(tekst) : 1;
        return a == 0 ? 0 : 1;
    };
    if (kolom < 0) {
        const quint8 a = vraag(L_(TaalTekst::CsvCategorieAlles));
        for (qint32 r = csvEersteRij; r < n; ++r)
            soort(r) = a;
        return true;
    }
    // The words known so far, lower-cased; an answer adds the asked text.
    QHash<QString, quint8> woorden{
        {QStringLiteral("incomes"), 0},  {QStringLiteral("inkomsten"), 0}, {QStringLiteral("revenus"), 0},
        {QStringLiteral("expenses"), 1}, {QStringLiteral("uitgaven"), 1},  {u"d\u00e9penses"_qs, 1},
    };
    const QString voor = L_(TaalTekst::CsvCategorieVraag);
    for (qint32 r = csvEersteRij; r < n; ++r) {
        const QString t = csvVelden.veld(r, kolom);
        const QString klein = t.toLower();
        const auto it = woorden.constFind(klein);
        if (it != woorden.cend()) {
            soort(r) = *it;
            continue;
        }
        const QString vraagTekst = voor + (voor.isEmpty() ? QString() : QStringLiteral(" ")) + u'"' + t + u'"' + u' '
            + L_(TaalTekst::CsvCategorieVraagSlot);
        const quint8 a = vraag(vraagTekst);
        woorden.insert(klein, a);
        soort(r) = a;
    }
    return true;
}

bool CsvImport::ControleerDatumFormaat()
{
    if (!omg_)
        return false;
    const CsvLetters letters = csvLetters(L_(TaalTekst::WoordDag), L_(TaalTekst::WoordMaand), L_(TaalTekst::WoordJaar));
    const int fout = ab::ControleerDatumFormaat(omg_->csvDatumFormaat, letters);
    if (fout == 0)
        return true;
    berichten_.MsgBox(L_(TaalTekst(fout)), vbInformation | vbOKOnly, L_(TaalTekst::Datum));
    return false;
}

bool CsvImport::LeesDatums(int kolom)
{
    return leesDatums(kolom, rijPlek(csvDatums, csvAantalRijen()));
}

// The pattern of date column kolom asked until it is valid (the examples
// from its first rows); false with csvFout set when the user cancelled.
bool CsvImport::vraagDatumPatroon(int kolom)
{
    if (!omg_ || !vragen)
        return false;
    const qint32 n = csvAantalRijen();
    QString &patroon = omg_->csvDatumFormaat;
    for (;;) {
        QString voorbeelden = L_(TaalTekst::CsvVoorbeelden);
        for (qint32 r = csvEersteRij; r < csvEersteRij + 3 && r < n; ++r)
            voorbeelden += u'\n' + csvVelden.veld(r, kolom);
        QString getypt = patroon;
        const bool ok = vragen->vraagDatumFormaat(voorbeelden, getypt);
        patroon = getypt.toLower(); // kept also after Cancel
        if (!ok) {
            csvFout = QString(csvStilAfbreken);
            return false;
        }
        if (ControleerDatumFormaat())
            return true;
    }
}

CsvLetters CsvImport::datumLetters() const
{
    return csvLetters(L_(TaalTekst::WoordDag), L_(TaalTekst::WoordMaand), L_(TaalTekst::WoordJaar));
}

// One date field by the valid pattern p: from the field's own bytes where
// they read as Latin-1, else from its text.
bool CsvImport::leesDatumVeld(qint32 r, int kolom, QStringView p, CsvLetters letters, Datum &datum) const
{
    bool enkel = true;
    const QByteArrayView v = csvVelden.veldRuw(r, kolom, enkel);
    return enkel && latijn(v) ? leesDatumVan(v, p, letters, datum)
                              : LeesDatum(csvVelden.veld(r, kolom), p, letters, datum);
}

void CsvImport::zetDatumFout(qint32 r, int kolom)
{
    csvFout = L_(TaalTekst::CsvDatumPastNiet) + u' ' + omg_->csvDatumFormaat + u':' + u'\n' + csvVelden.veld(r, kolom);
}

template <class Plek>
bool CsvImport::leesDatums(int kolom, Plek datum)
{
    const qint32 n = csvAantalRijen();
    if (kolom < 0) {
        const Datum nu = omg_ ? uitQDateTime(omg_->nu()) : 0;
        for (qint32 r = csvEersteRij; r < n; ++r)
            datum(r) = nu;
        return true;
    }
    if (!vraagDatumPatroon(kolom))
        return false;
    const QStringView p = omg_->csvDatumFormaat;
    const CsvLetters letters = datumLetters();
    const qint32 r = inStukken(csvEersteRij, n, [&](qint32 van, qint32 tot) {
        for (qint32 r = van; r < tot; ++r)
            if (!leesDatumVeld(r, kolom, p, letters, datum(r)))
                return r;
        return tot;
    });
    if (r < n) {
        zetDatumFout(r, kolom);
        return false;
    }
    return true;
}

// ---------------------------------------------------------------- driver

// The date, category, subcategory, description and amount columns converted
// into the entries the data rows become (csvRekeningen); false with csvFout
// set at the first fault. The amounts (with separate columns also the kinds)
// and the categories go into their row arrays first, the questions asked in
// their order; then, once the date pattern is known, the rows are taken in a
// few pieces at once, each piece writing every field of its entries in one
// go while they are in the cache. Meanwhile the entries are made empty on a
// thread of their own.
bool CsvImport::zetOmInRekeningen(const CsvKoppeling &k, Taak &opruimen)
{
    const auto &c = k.kolom;
    const qint32 n = csvAantalRijen();
    const qint32 m = std::max(n - csvEersteRij, 0);
    csvRekeningen = {};
    // The kinds and amounts of the rows, in arrays of the driver's own (taken
    // from the system, see Ruimte), before the entries' room below holds
    // the memory map.
    const auto soorten = std::make_shared<Ruimte<quint8>>(size_t(n), false);
    const auto bedragen = std::make_shared<Ruimte<Bedrag>>(size_t(n), false);
    std::shared_ptr<Ruimte<Bedrag>> exclBedragen;
    if (csvZakelijk)
        exclBedragen = std::make_shared<Ruimte<Bedrag>>(size_t(n), false);

    // The texts: how each column is read, from its first rows; the hashes
    // of a column of mostly distinct texts are taken along with the amounts,
    // whose rows are read then.
    using SubPlek = RekeningPlek<Tekst, &Rekening::rekSubcategorie>;
    using OmPlek = RekeningPlek<Tekst, &Rekening::rekOmschrijving>;
    csvSubcategorieNieuw.emplace();
    KolomTeksten<SubPlek> subs(csvVelden, c[2], csvEersteRij, m, SubPlek{&csvRekeningen, csvEersteRij},
                               &*csvSubcategorieNieuw);
    KolomTeksten<OmPlek> oms(csvVelden, c[3], csvEersteRij, m, OmPlek{&csvRekeningen, csvEersteRij}, nullptr);
    // (The first part of each look; a column of few texts takes the rest of
    // its look on a thread of its own while the amounts are read, and is
    // left out of that pass.)
    {
        Taak omsBekeken([&] { oms.bekijkVooraf(); });
        subs.bekijkVooraf();
        omsBekeken.wacht();
    }
    const bool subsVeel = subs.beslist() && subs.veel(), omsVeel = oms.beslist() && oms.veel();
    if (subsVeel)
        subs.reserveerLijst();
    if (omsVeel)
        oms.reserveerLijst();

    // The entries' room, taken on a thread of its own meanwhile (after the
    // columns' first look has taken its memory) with its pages from the
    // system (a new list takes the entries as they are, with room to grow).
    // The entries are made where they stand by the pieces below, each once.
    Taak rekeningen([this, m, &subs, &oms, subsVeel, omsVeel] {
        csvRekeningen.reserve(csvInvoegen ? m : LijstDocument::ruimteVoor(m));
        // A large page at a time: taking pages holds the memory map, and
        // another thread that takes room from the system (as the conversion
        // does meanwhile) waits for that to end.
        csvRekeningen.voorRuimte(m, [](char *p, qsizetype bytes) {
            constexpr qsizetype stap = qsizetype(2) << 20;
            for (qsizetype k = 0; k < bytes; k += stap)
                HaalPaginasBinnen(p + k, std::min(stap, bytes - k));
        });
        // The choice list's room as well (a column of mostly distinct
        // texts): made empty here rather than at the end.
        if (subsVeel) {
            subs.neemLijstRuimte();
            subs.haalTekstRuimteVooraf();
        }
        if (omsVeel) {
            oms.neemLijstRuimte();
            oms.haalTekstRuimteVooraf();
        }
    });
    Taak subsVerder, omsVerder;
    if (!subs.beslist())
        subsVerder = Taak([&subs] { subs.bekijkVerder(); });
    if (!oms.beslist())
        omsVerder = Taak([&oms] { oms.bekijkVerder(); });
    // (Every way out waits for these jobs: the end of a job does.)

    const auto hashes = [&](qint32 r, const CsvTabel::Rij &rij) {
        if (subsVeel)
            subs.zetHash(r - csvEersteRij, rij);
        if (omsVeel)
            oms.zetHash(r - csvEersteRij, rij);
    };

    const RijPlek<quint8> soortPlek{soorten->p};
    const RijPlek<Bedrag> bedragPlek{bedragen->p};
    const RijPlek<Bedrag> exclPlek{exclBedragen ? exclBedragen->p : nullptr};
    const bool ok = k.apart
        ? leesApart(c[4], c[5], bedragPlek, soortPlek) && (!csvZakelijk || leesApart(c[6], c[7], exclPlek, soortPlek))
        : leesCategorieen(c[1], soortPlek) && leesBedragKolom(c[4], bedragPlek, hashes)
            && (!csvZakelijk || leesBedragKolom(c[6], exclPlek, nietsMeer));
    if (!ok || (c[0] >= 0 && !vraagDatumPatroon(c[0])))
        return false;
    subsVerder.wacht();
    omsVerder.wacht();
    if (!k.apart) {
        if (subsVeel)
            subs.hashesGezet();
        if (omsVeel)
            oms.hashesGezet();
    }

    // The rest of the texts' look (the steps of a column of many texts in
    // pieces themselves), the two columns side by side.
    const int stukken = aantalStukken(m);
    {
        Taak omsKlaar([&] { oms.bereidVoor(stukken); });
        subs.bereidVoor(stukken);
        omsKlaar.wacht();
    }
    rekeningen.wacht();
    csvRekeningen.groeiOngevuld(m);

    const Datum nu = c[0] < 0 ? uitQDateTime(omg_->nu()) : 0;
    const QStringView patroon = omg_->csvDatumFormaat;
    const CsvLetters letters = datumLetters();
    const quint8 *soort = soorten->p;
    const Bedrag *bedrag = bedragen->p;
    const Bedrag *excl = exclBedragen ? exclBedragen->p : nullptr;
    // A date from the field's own bytes where they read as Latin-1, else from its text.
    const auto leesDatum = [&](KortGeheugen<Datum> &datums, const CsvTabel::Rij &rij, qint32 r, int kolom,
                               Datum &datum) {
        bool enkel = true;
        const QByteArrayView v = rij.veldRuw(kolom, enkel);
        const auto uitTekst = [&](Datum &d) { return LeesDatum(csvVelden.veld(r, kolom), patroon, letters, d); };
        return enkel ? leesDatumBytes(datums, v, patroon, letters, datum, uitTekst) : uitTekst(datum);
    };
    const auto grens = [&](int s) { return qint32(qint64(m) * s / stukken); };
    std::vector<qint32> fout(static_cast<size_t>(stukken)); // per piece its first row whose date did not fit (its end: none)
    samen(stukken, [&](int s) {
        const qint32 van = grens(s), tot = grens(s + 1);
        qint32 eerste = tot;
        auto x = csvRekeningen.loper();
        KortGeheugen<Datum> datums;
        qint32 i = van;
        try {
            for (; i < tot; ++i) {
                const qint32 r = csvEersteRij + i;
                csvVelden.haalRijVooruit(r + vooruit);
                const CsvTabel::Rij rij = csvVelden.rij(r);
                Rekening &e = *new (&x[i]) Rekening{0, soort[r], {}, {}, bedrag[r], excl ? excl[r] : 0};
                if (c[0] < 0)
                    e.rekDatum = nu;
                else if (!leesDatum(datums, rij, r, c[0], e.rekDatum) && eerste == tot)
                    eerste = i;
                subs.maak(s, van, i, rij);
                oms.maak(s, van, i, rij);
            }
        } catch (...) {
            // The piece's other entries made empty, so that the array holds
            // only entries that were made.
            for (qint32 j = i + 1; j < tot; ++j)
                new (&x[j]) Rekening;
            throw;
        }
        fout[size_t(s)] = eerste;
    });
    subs.houdAfval();
    oms.houdAfval();
    {
        Taak omsKlaar([&] { oms.rondAf(); });
        subs.rondAf();
        omsKlaar.wacht();
    }
    // The conversion's own large blocks let go of on another thread while
    // the list is built.
    {
        std::vector<std::shared_ptr<void>> afval = subs.neemAfval();
        for (std::shared_ptr<void> &a : oms.neemAfval())
            afval.push_back(std::move(a));
        afval.push_back(soorten);
        afval.push_back(bedragen);
        if (exclBedragen)
            afval.push_back(exclBedragen);
        opruimen = Taak([afval = std::move(afval)]() mutable {
            for (std::shared_ptr<void> &a : afval) // (in order: a room after its builders)
                a.reset();
        });
    }
    for (int s = 0; s < stukken; ++s)
        if (fout[size_t(s)] < grens(s + 1)) {
            zetDatumFout(csvEersteRij + fout[size_t(s)], c[0]);
            return false;
        }
    return true;
}

void CsvImport::VerwerkCSVKolommen(const CsvKoppeling &k, CsvVragen &v)
{
    if (!omg_) {
        WisCSVArrays();
        return;
    }
    vragen = &v;
    csvFout = L_(csvFoutTekst(csvFoutAlgemeen));
    csvValuta = k.valuta;
    csvZakelijk = k.zakelijk;
    for (int i = 0; i < 9; ++i)
        csvExtraGebruikt[size_t(i)] = k.kolom[size_t(8 + i)] >= 0;
    csvEersteRij = k.titels ? 1 : 0;

    const auto &c = k.kolom;
    Taak opruimen; // (waited for on every way out)
    bool ok = zetOmInRekeningen(k, opruimen);
    for (int i = 0; ok && i < 9; ++i) {
        if (!csvExtraGebruikt[size_t(i)])
            continue;
        const int kolom = c[size_t(8 + i)], nummer = i % 3 + 1;
        if (i < 3)
            ok = LeesExtraBedragen(kolom, nummer);
        else
            ok = LeesExtraTeksten(kolom, nummer, i < 6 ? 3 : 0);
    }
    vragen = nullptr;
    if (!ok) {
        StopCSV();
        return;
    }
    if (csvInvoegen)
        VoegCSVInLijst(k);
    else
        MaakLijstVanCSV(k);
    WisCSVArrays();
}

} // namespace ab
