#include "model/binair.h"

#include "model/ansi.h"
#include "platform/geheugen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <limits>

namespace ab {

namespace {

constexpr int scramblerK = 73; // fixed multiplier of the scrambler

quint8 keerBits(quint8 c)
{
    quint8 r = 0;
    for (int i = 0; i < 8; ++i)
        if (c & (1u << i))
            r |= quint8(1u << (7 - i));
    return r;
}



} // namespace

void BinLezer::tekort(qsizetype n, const char *wat) const
{
    throw BestandFout(QStringLiteral("The file ends unexpectedly: %1 at byte %2 needs %3 bytes, %4 are left.")
                          .arg(QLatin1String(wat))
                          .arg(pos)
                          .arg(n)
                          .arg(over()));
}

void BinLezer::zetPositie(qsizetype p)
{
    if (p < 0 || p > buf.size())
        throw BestandFout(QStringLiteral("Position %1 lies outside the file.").arg(p));
    pos = p;
}

void BinLezer::vergeetGelezen()
{
    constexpr qsizetype stap = qsizetype(4) << 20;
    if (pos - vergeten < stap || !buf.isDetached())
        return;
    // The first page stays: where the buffer's own bookkeeping may live.
    const qsizetype van = std::max<qsizetype>(vergeten, 4096);
    if (pos > van)
        GeefPaginasTerug(const_cast<char *>(buf.constData()) + van, pos - van);
    vergeten = pos;
}

QString BinLezer::leesTekst(int &lengte)
{
    if (lengte == -1)
        lengte = leesInteger();
    if (lengte <= 0)
        return {};
    vereist(lengte, "a text");
    const QString t = ansiNaarTekst(buf.constData() + pos, lengte);
    pos += lengte;
    return t;
}

QByteArray BinLezer::leesBytes(qsizetype n)
{
    vereist(n, "a block");
    QByteArray b = buf.mid(pos, n);
    pos += n;
    return b;
}

QString BinLezer::leesRegel()
{
    const qsizetype start = pos;
    while (pos < buf.size()) {
        const char c = buf.at(pos);
        if (c == '\n') {
            const QString t = ansiNaarTekst(buf.constData() + start, pos - start);
            ++pos;
            return t;
        }
        if (c == '\r') {
            const QString t = ansiNaarTekst(buf.constData() + start, pos - start);
            ++pos;
            if (pos < buf.size() && buf.at(pos) == '\n')
                ++pos;
            return t;
        }
        ++pos;
    }
    return ansiNaarTekst(buf.constData() + start, pos - start);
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
    pos = 0;
    afvoer(buf.constData(), n);
    if (houdtVast) {
        buf.swap(vorige);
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
        beeindigd = true;
        afvoer(nullptr, 0);
    }
}

void BinSchrijver::schrijfBytes(const char *b, qsizetype n)
{
    if (n > 0)
        std::memcpy(plek(n), b, size_t(n));
}

void BinSchrijver::schrijfTekst(const QString &tekst)
{
    if (tekst.size() > maxTekstLengte)
        throw BestandFout(QStringLiteral("A text of %1 characters is too long to be saved (at most %2).")
                              .arg(tekst.size())
                              .arg(maxTekstLengte));
    schrijfInteger(static_cast<qint16>(tekst.size()));
    schrijfBytes(tekstNaarAnsi(tekst));
}

QByteArray codeerBytes(const QByteArray &plat)
{
    QByteArray uit(plat.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plat.size(); ++i) {
        const quint32 p = quint32(i + 1);
        const quint8 r = keerBits(static_cast<quint8>(plat[i]));
        uit[i] = static_cast<char>((p * scramblerK + r) & 0xFF);
    }
    return uit;
}

QByteArray decodeerBytes(const QByteArray &gecodeerd)
{
    QByteArray uit(gecodeerd.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < gecodeerd.size(); ++i) {
        const quint32 p = quint32(i + 1);
        const quint8 s = static_cast<quint8>(gecodeerd[i]);
        const quint8 r = static_cast<quint8>((s - p * scramblerK) & 0xFF);
        uit[i] = static_cast<char>(keerBits(r));
    }
    return uit;
}

QString codeerTekst(const QString &tekst)
{
    return ansiNaarTekst(codeerBytes(tekstNaarAnsi(tekst)));
}

QString decodeerTekst(const QString &tekst)
{
    return ansiNaarTekst(decodeerBytes(tekstNaarAnsi(tekst)));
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
    const QStringList namen = map.entryList({info.fileName()}, QDir::Files, QDir::Name);
    return namen.isEmpty() ? QString() : namen.first();
}

QByteArray LeesHeelBestand(const QString &pad, bool *geopend)
{
    QFile f(pad);
    const bool open = f.open(QIODevice::ReadOnly);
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

} // namespace ab
