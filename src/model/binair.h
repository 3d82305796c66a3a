#pragma once
// Binary values as list files and the settings file store them: little-endian,
// no padding. Reading works on an in-memory buffer with bounds checks; a read
// past the end raises BestandFout with a clear description.
#include "model/bedrag.h"
#include "model/datum.h"
#include "model/verwarring.h"

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <limits>
#include <stdexcept>

namespace ab {

class BestandFout : public std::runtime_error {
public:
    explicit BestandFout(const QString &omschrijving)
        : std::runtime_error(omschrijving.toStdString()), tekst(omschrijving) {}
    QString omschrijving() const { return tekst; }

private:
    QString tekst;
};

// A failure of the system to read a file's bytes (not damage in them).
class LeesFout : public BestandFout {
public:
    using BestandFout::BestandFout;
};

// The whole file at pad in one block, read into place with the large-page
// hint (a file that grows meanwhile is read to its end). Throws BestandFout
// with the system's reason; geopend says afterwards whether the file could
// be opened at all (so that a caller can tell not opened from not read).
QByteArray LeesHeelBestand(const QString &pad, bool *geopend = nullptr);

inline constexpr int maxTekstLengte = 32767; // longest counted string

// Where a reader that does not hold all its bytes gets them: up to n bytes
// into doel, giving how many (0: there are no more). A failure to read
// throws LeesFout.
using BinBron = std::function<qsizetype(char *doel, qsizetype n)>;
// A source that reads at any position: up to n bytes from byte plek into
// doel, giving how many (0: there are none there). It may be called from
// several threads at once. A failure to read throws LeesFout.
using BinPlekBron = std::function<qsizetype(char *doel, qsizetype n, qint64 plek)>;

// Reads binary values with bounds checks: from bytes in memory, or from a
// source of known size through a buffer of its own that is refilled as the
// reading advances (so that a large file never lies whole in memory).
// Positions count from the first byte of the data either way; a read past
// the end raises BestandFout, and the message is the same either way.
class BinLezer {
public:
    explicit BinLezer(QByteArray data);
    // The grootte bytes bron gives, through a buffer of about venster bytes
    // (more when one read needs more). A source that ends early ends the
    // data there; bytes beyond grootte are not read.
    BinLezer(BinBron bron, qint64 grootte, qsizetype venster = qsizetype(4) << 20);
    // The same from a source that reads at any position: a jump forward
    // reads nothing, and a caller may read parts of the data itself
    // (plekBron), on several threads at once.
    BinLezer(BinPlekBron bron, qint64 grootte, qsizetype venster = qsizetype(4) << 20);
    BinLezer(BinLezer &&) = default;
    BinLezer &operator=(BinLezer &&) = default;

    qsizetype positie() const { return pos; }
    qsizetype grootte() const { return totaal; }
    qsizetype over() const { return totaal - pos; }
    bool aanEinde() const { return pos >= totaal; }
    // Forward to any position; back only within the bytes still buffered
    // (all of them for bytes in memory).
    void zetPositie(qsizetype p);

    quint8 leesByte() { return quint8(*neem(1, "a byte")); }
    qint16 leesInteger() { return qFromLittleEndian<qint16>(neem(2, "an integer")); }
    qint32 leesLong() { return qFromLittleEndian<qint32>(neem(4, "a long integer")); }
    Bedrag leesCurrency() { return qFromLittleEndian<qint64>(neem(8, "an amount")); }
    Datum leesDatum()
    {
        const quint64 bits = qFromLittleEndian<quint64>(neem(8, "a date"));
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    bool leesVlag() { return leesInteger() != 0; }
    // A counted string (lengte == -1 on entry: read the 16-bit length first) or
    // the body of a text whose length is known. A length of 0 or below is the
    // empty text; lengte holds the length afterwards.
    QString leesTekst(int &lengte);
    QString leesTekst() { int l = -1; return leesTekst(l); }
    QByteArray leesBytes(qsizetype n);
    // The next n bytes, read in place: where they start (valid until the
    // next read). wat names them in the message when fewer are left.
    const char *neem(qsizetype n, const char *wat)
    {
        if (Q_UNLIKELY(quint64(n) > quint64(eind - pos)))
            vul(n, wat);
        const char *p = venster + (pos - basis);
        pos += n;
        return p;
    }
    // The same without moving on.
    const char *kijk(qsizetype n, const char *wat)
    {
        if (Q_UNLIKELY(quint64(n) > quint64(eind - pos)))
            vul(n, wat);
        return venster + (pos - basis);
    }
    // How many bytes after the position can be looked at in place without a
    // refill (at most over()).
    qsizetype voorradig() const { return eind - pos; }
    // How many bytes the buffer holds at once (all of them for bytes in memory).
    qsizetype vensterGrootte() const { return gebufferd() ? buf.size() : totaal; }
    // The source that reads at any position, if the reader has one (null
    // otherwise). Positions of the data are its positions.
    const BinPlekBron *plekBron() const { return plekbron ? &plekbron : nullptr; }
    // The bytes from the position to the end as one block; the reader is at
    // its end afterwards.
    QByteArray leesRest();
    // The bytes before the position will not be read again: where the
    // reader alone holds them in memory, their memory goes back to the
    // system (a few megabytes at a time). A buffered reader reuses its buffer.
    void vergeetGelezen();
    // One line ending in CR, LF or CR LF; the terminator is not part of it.
    QString leesRegel();

private:
    // Makes the n bytes at the position lie in the buffer, or raises the
    // message of too few bytes left.
    void vul(qsizetype n, const char *wat);
    [[noreturn]] void tekort(qsizetype n, const char *wat) const;
    bool gebufferd() const { return bron || plekbron; }
    QByteArray buf;         // the data, or the buffer the source fills
    BinBron bron;           // neither source: buf holds all the data
    BinPlekBron plekbron;
    const char *venster;    // the byte at position basis
    qsizetype basis = 0;    // position of buf's first byte
    qsizetype eind = 0;     // position after the last byte buffered
    qsizetype totaal = 0;   // the data's size
    qsizetype pos = 0;
    qsizetype vergeten = 0; // bytes before this are given back
};

// A reader of the file at pad through a buffer, for a file whose size the
// system knows; any other file is read whole first. Throws BestandFout when
// the file cannot be opened (geopend false) or its size not read, and the
// reader throws LeesFout when reading fails later on.
BinLezer BestandLezer(const QString &pad, bool *geopend = nullptr);

// Writes binary values, little-endian. By default the bytes collect in
// memory (data, neem); given an afvoer, they go there a block at a time
// through a buffer of fixed size, and sluit hands over the rest.
//
// With houdtVast the afvoer may go on using the bytes of a block after it
// returns, until its next call returns: the writer fills a second buffer
// meanwhile (so that one block can be written to disk while the next is
// made). Its last call, with no bytes (nullptr, 0), comes from sluit, or
// from the destructor when the writing stops early; once it returns the
// afvoer holds no bytes.
class BinSchrijver {
public:
    using Afvoer = std::function<void(const char *, qsizetype)>;

    BinSchrijver() = default;
    BinSchrijver(const BinSchrijver &) = delete;
    BinSchrijver &operator=(const BinSchrijver &) = delete;
    explicit BinSchrijver(Afvoer afvoer, qsizetype blok = qsizetype(1) << 20, bool houdtVast = false);
    ~BinSchrijver();

    void schrijfByte(quint8 v) { zet(v); }
    void schrijfInteger(qint16 v) { zet(v); }
    void schrijfLong(qint32 v) { zet(v); }
    void schrijfCurrency(Bedrag v) { zet(v); }
    void schrijfDatum(Datum v) { zet(v); }
    void schrijfVlag(bool v) { schrijfInteger(v ? -1 : 0); }
    // A counted string; a text of more than 32,767 characters is refused
    // before anything is written.
    void schrijfTekst(const QString &tekst);
    void schrijfBytes(const char *b, qsizetype n);
    void schrijfBytes(const QByteArray &b) { schrijfBytes(b.constData(), b.size()); }
    // Room for n bytes that the caller fills in place, straight away.
    char *plek(qsizetype n)
    {
        if (snel && pos + n <= snelEinde) {
            char *p = snel + pos;
            pos += n;
            return p;
        }
        return plekLang(n);
    }
    // With an afvoer: how many bytes plek gives before the block goes out;
    // without one there is no end to the room.
    qsizetype ruimte() const
    {
        return afvoer ? snelEinde - pos : std::numeric_limits<qsizetype>::max();
    }
    // Hands the bytes still in the buffer to the afvoer (with houdtVast,
    // then the last call).
    void sluit();
    // With an afvoer: hands the bytes still in the buffer to it, then the n
    // bytes at b, a block filled elsewhere (with houdtVast the afvoer may go
    // on using it as it would one of the writer's own blocks).
    void geefBlokAf(const char *b, qsizetype n);
    bool houdtBlokkenVast() const { return houdtVast; }

    // Without an afvoer: the bytes written so far.
    const QByteArray &data() const { return buf; }
    QByteArray neem() { return std::move(buf); }

private:
    template <typename T>
    void zet(T v)
    {
        qToLittleEndian(v, plek(qsizetype(sizeof v)));
    }
    char *plekLang(qsizetype n);
    void geefAf();
    Afvoer afvoer;
    QByteArray buf; // without an afvoer: exactly the bytes written
    QByteArray vorige; // houdtVast: the block the afvoer may still use
    bool houdtVast = false;
    bool beeindigd = false; // houdtVast: the last call has been made
    qsizetype pos = 0; // with an afvoer: bytes waiting in buf
    char *snel = nullptr; // with an afvoer: buf's bytes and their number
    qsizetype snelEinde = 0;
};

// The file name (without folder) of the ordinary, non-hidden file that pad
// names exactly; the empty text when there is none or on any error.
QString BestaandeBestandsnaam(const QString &pad);
// The same for a pattern with "*" and "?" in its last element: the first
// matching file. Only for the program's own patterns.
QString BestaandeBestandsnaamPatroon(const QString &patroon);

} // namespace ab
