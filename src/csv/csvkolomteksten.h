#pragma once
// The texts of a CSV column made into entry texts, in pieces on several
// threads at once. For the conversion's own files.
#include "csv/csvomzethulp.h"
#include "model/tekst.h"

#include <QHash>
#include <QList>
#include <bit>
#include <optional>
#include <utility>

namespace ab::omzet {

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
    // A key of bytes v that bytesVan gave with buf_: the table's own bytes
    // where v stands there (the table outlives the column's work, and a long
    // text is not copied once more), else a copy.
    QByteArray tafelSleutel(QByteArrayView v) const
    {
        return v.data() == buf_.constData() ? v.toByteArray() : QByteArray::fromRawData(v.data(), v.size());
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
        const QByteArray sleutel = tafelSleutel(v);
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
                const QByteArray sleutel = tafelSleutel(v);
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

} // namespace ab::omzet
