#pragma once
// A text of a list's entries (subcategory, description, the values of the
// extra list and text columns), kept compactly: one 8-byte value that refers
// to the text's Windows-1252 bytes in a shared block. A list read from a file
// keeps the texts of its entries in a few large blocks, one byte a character
// and no allocation a text; a text made from a QString gets a small block of
// its own. Equal texts read together share their bytes.
//
// A Tekst converts to and from QString implicitly, so the code that shows or
// edits a text works with QString as before. Copies share the bytes (each
// block counts the texts that refer to it, as QString counts its copies) and
// stay valid in any list they are copied to.
//
// A text that Windows-1252 cannot hold (or of more than 32,767 characters)
// keeps a QString instead; so every text has one form, and two texts are equal
// exactly when their characters are.
#include <QByteArrayView>
#include <QHashFunctions>
#include <QString>
#include <QStringView>
#include <QtGlobal>
#include <compare>
#include <vector>

namespace ab {

class Tekst {
public:
    // The longest text kept as bytes (a text of a list file is no longer).
    static constexpr qsizetype maxAnsi = 32767;

    Tekst() noexcept = default;
    Tekst(const QString &s); // implicit: a QString is a text
    Tekst(QStringView s);
    Tekst(QLatin1StringView s) : Tekst(QString(s)) {}
    Tekst(const char *utf8) : Tekst(QString::fromUtf8(utf8)) {}
    Tekst(const Tekst &t) noexcept : w(t.w) { houd(); }
    Tekst(Tekst &&t) noexcept : w(t.w) { t.w = 0; }
    Tekst &operator=(const Tekst &t) noexcept
    {
        Tekst kopie(t);
        qSwap(w, kopie.w);
        return *this;
    }
    Tekst &operator=(Tekst &&t) noexcept
    {
        qSwap(w, t.w);
        return *this;
    }
    ~Tekst()
    {
        if (w) // (a list of texts let go of at once leaves them all empty)
            laatLos();
    }

    // The text of n Windows-1252 bytes (a text of the file's own form).
    static Tekst uitAnsi(const char *bytes, qsizetype n);

    operator QString() const { return tekst(); }
    QString tekst() const;

    qsizetype size() const noexcept { return lengte() ? qsizetype(lengte()) : (w ? eigen().size() : 0); }
    bool isEmpty() const noexcept { return w == 0; }
    // Where the characters are kept: texts that share their storage give the
    // same address (with the same size they are equal).
    const void *constData() const noexcept { return w ? reinterpret_cast<const void *>(w & adresMasker) : &leeg; }
    // The Windows-1252 bytes; empty for the empty text and for a text kept as
    // a QString (isAnsi false).
    bool isAnsi() const noexcept { return lengte() != 0; }
    QByteArrayView ansi() const noexcept { return ansiVan(w); }
    // The QString of a text that is not kept as bytes (isAnsi false, not empty).
    const QString &eigen() const noexcept;
    // Lets go of the n texts at teksten (each left empty) at once: one change
    // of a block's count for each run of texts from the same block, where
    // letting go of them one by one changes it for each text. A long list is
    // let go of in parts on a few threads.
    static void laatAllesLos(Tekst *teksten, qsizetype n) noexcept;

    // A text referred to without holding it: valid while the text is held
    // elsewhere (as a table of the texts already in a list refers to them).
    class Verwijzing {
    public:
        void wijsNaar(const Tekst &t) noexcept { w = t.w; }
        QByteArrayView ansi() const noexcept { return Tekst::ansiVan(w); }
        operator Tekst() const noexcept
        {
            Tekst t;
            t.w = w;
            t.houd();
            return t;
        }

    private:
        quint64 w = 0;
    };

    friend bool operator==(const Tekst &a, const Tekst &b) noexcept;
    friend bool operator==(const Tekst &a, QStringView b) noexcept;
    friend bool operator==(const Tekst &a, const QString &b) noexcept { return a == QStringView(b); }
    friend bool operator==(const Tekst &a, const char *utf8) { return a == QString::fromUtf8(utf8); }
    friend size_t qHash(const Tekst &t, size_t seed) noexcept;
    // In the order of QString's comparison (by UTF-16 code unit).
    friend std::strong_ordering operator<=>(const Tekst &a, const Tekst &b)
    {
        const int c = QString::compare(a.tekst(), b.tekst());
        return c < 0 ? std::strong_ordering::less : c > 0 ? std::strong_ordering::greater : std::strong_ordering::equal;
    }

private:
    friend class TekstBouwer;
    static constexpr quint64 adresMasker = (quint64(1) << 48) - 1;
    static constexpr char leeg = 0; // where the empty text's no characters are
    static constexpr quint64 inStuk = quint64(1) << 63;
    quint32 lengte() const noexcept { return quint32(w >> 48) & quint32(maxAnsi); }
    static QByteArrayView ansiVan(quint64 w) noexcept
    {
        const qsizetype n = qsizetype(w >> 48) & maxAnsi;
        return n ? QByteArrayView(reinterpret_cast<const char *>(w & adresMasker), n) : QByteArrayView();
    }
    void houd() const noexcept;
    void laatLos() noexcept;
    // laatAllesLos on one thread.
    static void laatRijLos(Tekst *teksten, qsizetype n) noexcept;

    // Bits 48..62: the length (1..32767) of the bytes at the address in bits
    // 0..47; 0 with an address: a QString kept on its own; 0: the empty text.
    // Bit 63 (inStuk): the bytes lie in a block of a TekstRuimte, whose head
    // is at the start of their TekstRuimte::stukGrootte; otherwise the three
    // bytes before them tell how far back the head of their block lies.
    quint64 w = 0;
};

// Makes the texts of a file, as its reader meets them, into blocks of their
// own: plek gives room for the bytes of the next text, which the caller fills;
// maak makes them a text, or the caller leaves them (a text it already has).
inline size_t qHash(const Tekst &t) noexcept { return qHash(t, 0); }

struct RuimteBlok;

// Room shared by the builders of one reader's threads: blocks of stukGrootte
// bytes cut one after another from a large block straight from the system
// (on large pages), each block a block of texts of its own. The builders
// thus fill one stretch of memory together, and what each leaves unused at
// its end is part of one small block instead of the rest of a large page of
// its own. The large block lives while texts of any of its blocks live (and
// while the room lives); the room gives back the whole large pages after the
// last block it handed out when it ends. Blocks may be taken from several
// threads at once.
class TekstRuimte {
public:
    // The size of every block; a block starts at a multiple of it.
    static constexpr qsizetype stukGrootte = qsizetype(64) << 10;

    // verwacht: about how many bytes of texts the builders will make (the
    // first large block's size; a larger need gets another one).
    explicit TekstRuimte(qsizetype verwacht);
    TekstRuimte(const TekstRuimte &) = delete;
    TekstRuimte &operator=(const TekstRuimte &) = delete;
    ~TekstRuimte();

    // Takes the first large block now, and the pages of its first bytes
    // from the system (Linux): for a thread that has time meanwhile, so
    // that the builders that fill the room later do not wait for them.
    void haalVooraf(qsizetype bytes);

private:
    friend class TekstBouwer;
    // A fresh block, counted by its large block (groot).
    char *neemStuk(RuimteBlok *&groot);
    // The next large block, the last one let go of (holding the room's lock).
    void neemGrootBlok();
    struct Staat;
    Staat *staat;
};

class TekstBouwer {
public:
    // A text this builder made, referred to without holding it: nogEens hands
    // it out while the builder lives. The builder counts what it hands out
    // itself and settles the counts with the blocks when it ends, so that
    // handing out a text touches no block.
    class Gemaakt {
    public:
        QByteArrayView ansi() const noexcept { return ansiVan(w); }

    private:
        friend class TekstBouwer;
        quint64 w = 0;
        quint32 blok = 0;

    public:
        quint32 merk = 0; // free for whoever keeps it (a table: a mark of the text's bytes)
    };

    TekstBouwer() = default;
    // A builder whose blocks (for texts that fit one) are taken from ruimte,
    // which must outlive it.
    explicit TekstBouwer(TekstRuimte *ruimte) : ruimte(ruimte) {}
    TekstBouwer(const TekstBouwer &) = delete;
    TekstBouwer &operator=(const TekstBouwer &) = delete;
    ~TekstBouwer();

    // Room for n bytes (1..Tekst::maxAnsi); nogHooguit: how many bytes of texts can
    // follow at most (this one included), so that no block is made larger
    // than it needs to be.
    char *plek(qsizetype n, qsizetype nogHooguit)
    {
        if (Q_UNLIKELY(blokken.empty() || eind - vrij < kop + n))
            nieuwBlok(n, nogHooguit);
        return vrij + kop;
    }
    // How many bytes after those of the last plek (n of them) may be written
    // over as well, up to 8: scratch room that the next text takes over.
    qsizetype speling(qsizetype n) const noexcept { return qMin<qsizetype>(8, eind - (vrij + kop + n)); }
    // The n bytes written at the last plek as a text.
    Tekst maak(qsizetype n) { return nogEens(bewaar(n)); }
    // The same, not handed out yet.
    Gemaakt bewaar(qsizetype n);
    // A text made before, handed out once more.
    Tekst nogEens(const Gemaakt &g) noexcept
    {
        Tekst t;
        if (g.w) {
            ++blokken[g.blok].gemaakt;
            t.w = g.w;
        }
        return t;
    }
    // The same without counting it here, so that several threads can hand
    // out the texts of one builder at once: each counts what it handed out,
    // and telErbij adds those counts before the builder ends.
    static Tekst nogEensOngeteld(const Gemaakt &g) noexcept
    {
        Tekst t;
        t.w = g.w;
        return t;
    }
    void telErbij(const Gemaakt &g, qint64 aantal) noexcept
    {
        if (g.w)
            blokken[g.blok].gemaakt += aantal;
    }

private:
    static constexpr qsizetype afstand = 3; // the bytes before a text that lead to its block (none in a TekstRuimte)
    static QByteArrayView ansiVan(quint64 w) noexcept { return Tekst::ansiVan(w); }
    void nieuwBlok(qsizetype n, qsizetype nogHooguit);
    struct OpenBlok {
        struct Blok *blok;
        qint64 gemaakt; // texts handed out, not yet counted by the block
    };
    std::vector<OpenBlok> blokken; // every block made; the last one is being filled
    char *vrij = nullptr;
    char *eind = nullptr;
    qsizetype kop = afstand; // the bytes before each text in the block being filled
    TekstRuimte *ruimte = nullptr;
};

} // namespace ab

Q_DECLARE_TYPEINFO(ab::Tekst, Q_RELOCATABLE_TYPE);
