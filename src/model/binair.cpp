/*
 * Reads and writes binary data in order, from memory or through a buffer, and opens files for
 * reading. BinLezer keeps a window on the data: the bytes from basis to eind lie at venster, pos
 * moves through them, and vul slides the window on when a read needs more. BinSchrijver collects
 * bytes in buf and hands blocks to its afvoer, or without one lets buf grow. With an afvoer the
 * writing has to end with sluit, or the bytes still in buf are lost.
 */
#include "model/binair.h"

#include "model/ansi.h"
#include "platform/geheugen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <unistd.h>
#endif

namespace ab {

// The whole data counts as buffered, eind being equal to totaal, so vul has nothing to fetch here.
// venster takes its address from buf and not from data, which has been moved away by then.
BinLezer::BinLezer(QByteArray data)
    : buf(std::move(data)), venster(buf.constData()), eind(buf.size()), totaal(buf.size())
{
}

BinLezer::BinLezer(BinBron bron, qint64 grootte, qsizetype venster)
    : buf(std::max<qsizetype>(venster, 64), Qt::Uninitialized), bron(std::move(bron)), venster(buf.constData()),
      totaal(qsizetype(std::max<qint64>(grootte, 0)))
{
}

BinLezer::BinLezer(BinPlekBron bron, qint64 grootte, qsizetype venster)
    : buf(std::max<qsizetype>(venster, 64), Qt::Uninitialized), plekbron(std::move(bron)), venster(buf.constData()),
      totaal(qsizetype(std::max<qint64>(grootte, 0)))
{
}

void BinLezer::tekort(qsizetype n, const char *wat) const
{
    throw BestandFout(QStringLiteral("The file ends unexpectedly: %1 at byte %2 needs %3 bytes, %4 are left.")
                          .arg(QLatin1String(wat))
                          .arg(pos)
                          .arg(n)
                          .arg(over()));
}

// Sees to it that n bytes from pos on lie together in the buffer. With basis 0, pos 60, eind 64
// and n 10, the last 4 bytes move to the front, basis becomes 60 and the source is read until eind
// is at least 70. Pointers into the buffer from earlier reads are no longer valid afterwards.
void BinLezer::vul(qsizetype n, const char *wat)
{
    if (n < 0 || n > over() || !gebufferd())
        tekort(n, wat);
    // What is buffered from the position on moves to the front, and the
    // source fills the rest of the buffer (a larger one when n needs it).
    const qsizetype rest = eind - pos;
    const char *van = venster + (pos - basis);
    if (n > buf.size()) {
        QByteArray groter(std::max(n, buf.size() * 2), Qt::Uninitialized);
        std::memcpy(groter.data(), van, size_t(rest));
        buf.swap(groter);
    } else if (rest > 0) {
        std::memmove(buf.data(), van, size_t(rest));
    }
    venster = buf.constData();
    basis = pos;
    eind = pos + rest;
    while (eind - pos < n) {
        qsizetype ruimte = std::min<qsizetype>(buf.size() - (eind - basis), totaal - eind);
        // A source that reads at any position gives what is asked for and a
        // little more: the parts of the data that a caller reads itself are
        // not copied here first.
        if (plekbron)
            ruimte = std::min(ruimte, std::max(n - (eind - pos), qsizetype(64) << 10));
        char *doel = buf.data() + (eind - basis);
        const qsizetype gekregen = plekbron ? plekbron(doel, ruimte, eind) : bron(doel, ruimte);
        if (gekregen <= 0) {
            totaal = eind; // the source ended early: so does the data
            tekort(n, wat);
        }
        eind += std::min(gekregen, ruimte);
    }
}

void BinLezer::zetPositie(qsizetype p)
{
    // What lies before basis is no longer in the buffer, so going back stops there.
    if (p < 0 || p > totaal || p < basis)
        throw BestandFout(QStringLiteral("Position %1 lies outside the file.").arg(p));
    if (p > eind && plekbron) {
        // Nothing in between is read: the next refill starts at p.
        basis = eind = pos = p;
        venster = buf.constData();
        return;
    }
    while (p > eind) {
        pos = eind;
        neem(std::min<qsizetype>(p - pos, buf.size()), "a block");
    }
    pos = p;
}

void BinLezer::vergeetGelezen()
{
    constexpr qsizetype stap = qsizetype(4) << 20;
    // Waits for 4 MiB of newly read data, and leaves a buffer alone that another QByteArray
    // shares, since that one may still need the bytes.
    if (gebufferd() || pos - vergeten < stap || !buf.isDetached())
        return;
    // The first page stays: where the buffer's own bookkeeping may live.
    const qsizetype van = std::max<qsizetype>(vergeten, 4096);
    if (pos > van)
        GeefPaginasTerug(const_cast<char *>(buf.constData()) + van, pos - van);
    vergeten = pos;
}

QString BinLezer::leesTekst(int &lengte)
{
    // A lengte of -1 means that the length is stored in front of the text; the caller gets it back
    // through the reference. A stored length of zero or less gives an empty text.
    if (lengte == -1)
        lengte = leesInteger();
    if (lengte <= 0)
        return {};
    return ansiNaarTekst(neem(lengte, "a text"), lengte);
}

QByteArray BinLezer::leesBytes(qsizetype n)
{
    const char *p = neem(n, "a block");
    return QByteArray(p, n);
}

QByteArray BinLezer::leesRest()
{
    if (!gebufferd()) {
        QByteArray b = pos == 0 ? buf : buf.mid(pos);
        pos = totaal;
        return b;
    }
    QByteArray b(over(), Qt::Uninitialized);
    qsizetype klaar = 0;
    while (klaar < b.size()) {
        const qsizetype stuk = std::min<qsizetype>(b.size() - klaar, std::max<qsizetype>(voorradig(), buf.size()));
        std::memcpy(b.data() + klaar, neem(stuk, "a block"), size_t(stuk));
        klaar += stuk;
    }
    return b;
}

QString BinLezer::leesRegel()
{
    QByteArray regel;
    while (!aanEinde()) {
        const char c = *neem(1, "a byte");
        if (c == '\n')
            break;
        // CR, LF and CR LF each end a line; looking ahead keeps a CR LF from giving an extra empty
        // line.
        if (c == '\r') {
            if (!aanEinde() && *kijk(1, "a byte") == '\n')
                ++pos;
            break;
        }
        regel.append(c);
    }
    return ansiNaarTekst(regel);
}

BinSchrijver::BinSchrijver(Afvoer afvoer, qsizetype blok, bool houdtVast)
    : afvoer(std::move(afvoer)), houdtVast(houdtVast)
{
    buf.resize(std::max<qsizetype>(blok, 16));
    snel = buf.data();
    snelEinde = buf.size();
}

BinSchrijver::~BinSchrijver()
{
    if (houdtVast && !beeindigd) {
        // The writing stopped early: the afvoer lets go of the bytes before
        // they are freed. What it throws now changes nothing.
        try {
            afvoer(nullptr, 0);
        } catch (...) {
        }
    }
}

// The bytes in the buffer to the afvoer; with houdtVast the other buffer is
// filled next.
void BinSchrijver::geefAf()
{
    const qsizetype n = pos;
    // Reset before the call: if the afvoer throws, a later sluit does not hand the same bytes over
    // again.
    pos = 0;
    afvoer(buf.constData(), n);
    if (houdtVast) {
        buf.swap(vorige);
        // The buffer coming back is empty the first time, and too small after plekLang enlarged
        // the other. The one just given away is now in vorige and stays untouched until the next
        // handover.
        if (buf.size() < vorige.size())
            buf.resize(vorige.size());
        snel = buf.data();
        snelEinde = buf.size();
    }
}

char *BinSchrijver::plekLang(qsizetype n)
{
    if (!afvoer) {
        const qsizetype oud = buf.size();
        if (buf.capacity() < oud + n)
            buf.reserve(std::max(oud + n, 2 * buf.capacity()));
        buf.resize(oud + n);
        return buf.data() + oud;
    }
    // The n bytes must lie together. With a buffer of 16, pos 10 and n 8, the 10 bytes go out
    // first and the 8 start at 0.
    if (pos + n > buf.size()) {
        if (pos > 0)
            geefAf();
        if (n > buf.size())
            buf.resize(n);
        snel = buf.data();
        snelEinde = buf.size();
    }
    char *p = buf.data() + pos;
    pos += n;
    return p;
}

void BinSchrijver::sluit()
{
    if (afvoer && pos > 0)
        geefAf();
    if (houdtVast && !beeindigd) {
        // Set before the call, so that the destructor does not signal the end a second time if
        // this throws.
        beeindigd = true;
        afvoer(nullptr, 0);
    }
}

void BinSchrijver::geefBlokAf(const char *b, qsizetype n)
{
    Q_ASSERT(afvoer);
    if (pos > 0)
        geefAf();
    if (n > 0)
        afvoer(b, n);
}

void BinSchrijver::schrijfBytes(const char *b, qsizetype n)
{
    if (n > 0)
        std::memcpy(plek(n), b, size_t(n));
}

void BinSchrijver::schrijfTekst(const QString &tekst)
{
    // Checked before anything is written, so a refused text leaves no length behind. One byte per
    // character makes the length also the number of bytes that follow.
    if (tekst.size() > maxTekstLengte)
        throw BestandFout(QStringLiteral("A text of %1 characters is too long to be saved (at most %2).")
                              .arg(tekst.size())
                              .arg(maxTekstLengte));
    schrijfInteger(static_cast<qint16>(tekst.size()));
    schrijfBytes(tekstNaarAnsi(tekst));
}

QString BestaandeBestandsnaam(const QString &pad)
{
    if (pad.isEmpty())
        return {};
    const QFileInfo info(pad);
    if (!info.exists() || !info.isFile() || info.isHidden())
        return {};
    return info.fileName();
}

QString BestaandeBestandsnaamPatroon(const QString &patroon)
{
    if (patroon.isEmpty())
        return {};
    const QFileInfo info(patroon);
    const QDir map = info.dir();
    if (!map.exists())
        return {};
    // Wildcards count only in the last part of the path. Hidden files are left out, and of several
    // matches the first by name is taken.
    const QStringList namen = map.entryList({info.fileName()}, QDir::Files, QDir::Name);
    return namen.isEmpty() ? QString() : namen.first();
}

QByteArray LeesHeelBestand(const QString &pad, bool *geopend)
{
    QFile f(pad);
    const bool open = f.open(QIODevice::ReadOnly);
    // Set before the throw, so the caller can tell a file that did not open from one that failed
    // while being read.
    if (geopend)
        *geopend = open;
    if (!open)
        throw BestandFout(f.errorString());
    QByteArray bytes;
    const qint64 grootte = f.size();
    if (grootte > 0 && grootte < std::numeric_limits<qsizetype>::max()) {
        bytes = QByteArray(qsizetype(grootte), Qt::Uninitialized);
        GrotePaginasVoor(bytes.data(), bytes.size());
        const qint64 gelezen = f.read(bytes.data(), grootte);
        bytes.resize(qsizetype(std::max<qint64>(gelezen, 0)));
    }
    if (f.error() == QFileDevice::NoError && !f.atEnd())
        bytes += f.readAll(); // the file grew meanwhile, or its size was not known
    if (f.error() != QFileDevice::NoError)
        throw BestandFout(f.errorString());
    return bytes;
}

BinLezer BestandLezer(const QString &pad, bool *geopend)
{
    auto f = std::make_shared<QFile>(pad);
    // Unbuffered: the bytes go straight into the reader's buffer.
    const bool open = f->open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    if (geopend)
        *geopend = open;
    if (!open)
        throw BestandFout(f->errorString());
    const qint64 grootte = f->size();
    // The buffered reader needs to know beforehand where the data ends; a file without a usable
    // size is read whole instead.
    if (f->isSequential() || grootte <= 0 || grootte >= std::numeric_limits<qsizetype>::max()) {
        f.reset();
        return BinLezer(LeesHeelBestand(pad));
    }
#if defined(Q_OS_UNIX)
    // Read at any position, so that several threads can each read a part.
    const int handle = f->handle();
    // The function reads through handle alone but holds f as well, which keeps the file open as
    // long as the reader has its source.
    if (handle >= 0)
        return BinLezer(
            [f, handle](char *doel, qsizetype n, qint64 plek) -> qsizetype {
                for (;;) {
                    const ssize_t gelezen = ::pread(handle, doel, size_t(n), off_t(plek));
                    if (gelezen >= 0)
                        return qsizetype(gelezen);
                    // A read interrupted by a signal is tried again and other errors are thrown,
                    // while a result of 0 tells vul that the data ended.
                    if (errno != EINTR)
                        throw LeesFout(qt_error_string(errno));
                }
            },
            grootte);
#endif
    return BinLezer(
        [f](char *doel, qsizetype n) -> qsizetype {
            const qint64 gelezen = f->read(doel, n);
            if (gelezen < 0)
                throw LeesFout(f->errorString());
            return qsizetype(gelezen);
        },
        grootte);
}

} // namespace ab
