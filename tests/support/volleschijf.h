#pragma once
// A file on a disk that fills up: it takes so many bytes and then refuses
// the rest, as a full disk does, or takes every byte and fails at the flush.
#include "platform/schijf.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <algorithm>
#include <csignal>
#include <limits>
#include <memory>
#include <vector>
#include <sys/resource.h>

namespace ab {

class VolleSchijf : public VeiligBestand {
public:
    static constexpr qint64 geenGrens = std::numeric_limits<qint64>::max();

    // ruimte: the bytes taken before the disk is full (geenGrens: all of
    // them); faaltBijSpoelen: the flush to the disk fails.
    VolleSchijf(const QString &pad, qint64 ruimte, bool faaltBijSpoelen = false)
        : VeiligBestand(pad), ruimte(ruimte), faaltBijSpoelen(faaltBijSpoelen)
    {
    }

    // An opener for the writers, and the bytes offered to the disk so far.
    static BestandOpener opener(qint64 ruimte, bool faaltBijSpoelen = false, qint64 *aangeboden = nullptr)
    {
        return [=](const QString &pad) {
            auto f = std::make_unique<VolleSchijf>(pad, ruimte, faaltBijSpoelen);
            f->aangeboden = aangeboden;
            return f;
        };
    }

protected:
    qint64 schrijfStuk(const char *bytes, qint64 n) override
    {
        if (aangeboden)
            *aangeboden += n;
        const qint64 stuk = std::min(n, ruimte);
        if (stuk <= 0) {
            mislukt(QStringLiteral("No space left on device"));
            return -1;
        }
        ruimte -= stuk;
        return VeiligBestand::schrijfStuk(bytes, stuk);
    }
    bool spoel() override
    {
        if (faaltBijSpoelen)
            return mislukt(QStringLiteral("No space left on device"));
        return VeiligBestand::spoel();
    }

private:
    qint64 ruimte;
    bool faaltBijSpoelen;
    qint64 *aangeboden = nullptr;
};

// The cases every writer is tried with: a disk full from the first byte, one
// full part-way, one that takes all but the last byte, and one that takes
// every byte and fails at the flush. lengte is the size of the whole file.
struct VolleSchijfGeval {
    const char *naam;
    qint64 ruimte;
    bool faaltBijSpoelen;
};
inline std::vector<VolleSchijfGeval> volleSchijfGevallen(qint64 lengte)
{
    return {{"full from the start", 0, false},
            {"full part-way", lengte / 2, false},
            {"full before the last byte", lengte - 1, false},
            {"full at the flush", VolleSchijf::geenGrens, true}};
}

// A file-size limit stands in for a full disk of the real file system: a
// write past it fails with EFBIG (the signal it raises is ignored meanwhile).
class BestandsGrens {
public:
    explicit BestandsGrens(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &oud);
        vorigSignaal = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit klein = oud;
        klein.rlim_cur = bytes;
        gezet = setrlimit(RLIMIT_FSIZE, &klein) == 0;
    }
    ~BestandsGrens()
    {
        setrlimit(RLIMIT_FSIZE, &oud);
        std::signal(SIGXFSZ, vorigSignaal);
    }
    bool gezet = false;

private:
    struct rlimit oud {};
    void (*vorigSignaal)(int) = nullptr;
};

// The files in a folder, hidden ones too (a left-over new file shows here).
inline QStringList bestandenIn(const QString &map)
{
    return QDir(map).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

inline QByteArray bestandsInhoud(const QString &pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace ab
