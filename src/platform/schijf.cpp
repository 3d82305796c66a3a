/*
 * Carries bytes to the disk through a QSaveFile and then makes the rename itself durable.
 * SchrijfVeilig shows the full path: open, schrijf, vastleggen, each run only when the one before
 * it succeeded. Errors from the device are recorded through mislukt, whose flag blocks later
 * writes and turns vastleggen into a discard.
 */
#include "platform/schijf.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

namespace ab {

bool MapVastleggen(const QString &map)
{
#ifdef Q_OS_UNIX
    // O_DIRECTORY makes the open fail on a path that is not a folder.
    const int fd = ::open(QFile::encodeName(map).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool gedaan = ::fsync(fd) == 0;
    ::close(fd);
    return gedaan;
#else
    Q_UNUSED(map);
    return false;
#endif
}

VeiligBestand::VeiligBestand(const QString &pad) : doelPad(pad), bestand(pad) {}

VeiligBestand::~VeiligBestand()
{
    if (bestand.isOpen())
        bestand.cancelWriting();
}

bool VeiligBestand::open()
{
    if (!bestand.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return mislukt(bestand.errorString());
    return true;
}

// The flag is not reset afterwards, so one failure ends the use of this object. An empty reason
// gets a fixed text, so foutTekst has something to show.
bool VeiligBestand::mislukt(const QString &reden)
{
    fouten = true;
    fout = reden.isEmpty() ? QStringLiteral("The file could not be written.") : reden;
    return false;
}

qint64 VeiligBestand::schrijfStuk(const char *bytes, qint64 n)
{
    const qint64 stuk = bestand.write(bytes, n);
    if (stuk < 0)
        mislukt(bestand.errorString());
    return stuk;
}

bool VeiligBestand::spoel()
{
    if (!bestand.flush())
        return mislukt(bestand.errorString());
#ifdef Q_OS_UNIX
    // The last chance for the disk to say it is full: QSaveFile's own sync
    // ignores the answer.
    int r;
    // A signal can interrupt the sync before it finishes, so EINTR means try again.
    do
        r = ::fdatasync(bestand.handle());
    while (r != 0 && errno == EINTR);
    // EINVAL and EROFS say that this kind of file cannot be synced, not that data was lost, so
    // they pass.
    if (r != 0 && errno != EINVAL && errno != EROFS)
        return mislukt(QString::fromLocal8Bit(std::strerror(errno)));
#endif
    return true;
}

bool VeiligBestand::schrijf(const char *bytes, qint64 n)
{
    if (fouten || !bestand.isOpen())
        return false;
    qint64 geschreven = 0;
    // A write may take only part: for n = 10 a first piece of 6 leaves 4 for the next round.
    while (geschreven < n) {
        const qint64 stuk = schrijfStuk(bytes + geschreven, n - geschreven);
        // Zero counts as a failure, since the loop would otherwise never end. A reason that
        // schrijfStuk already recorded is kept.
        if (stuk <= 0) {
            if (!fouten)
                mislukt(bestand.errorString());
            return false;
        }
        geschreven += stuk;
    }
    return true;
}

bool VeiligBestand::vastleggen()
{
    // After a failed open the system's own reason stays; the general text is only for a file that
    // was never opened.
    if (!bestand.isOpen())
        return fouten ? false : mislukt(QStringLiteral("The file is not open."));
    if (fouten || !spoel()) {
        bestand.cancelWriting();
        bestand.commit(); // only removes the new file
        return false;
    }
    if (!bestand.commit())
        return mislukt(bestand.errorString());
    // The rename is durable only with the folder's entry on the disk. The new
    // file is in place either way, so a failure here is not a failed write.
    MapVastleggen(QFileInfo(doelPad).absolutePath());
    return true;
}

std::unique_ptr<VeiligBestand> OpenVeilig(const BestandOpener &opener, const QString &pad)
{
    return opener ? opener(pad) : std::make_unique<VeiligBestand>(pad);
}

bool SchrijfVeilig(const QString &pad, const QByteArray &bytes, const BestandOpener &opener, QString *reden)
{
    const auto f = OpenVeilig(opener, pad);
    const bool gedaan = f->open() && f->schrijf(bytes) && f->vastleggen();
    if (!gedaan && reden)
        *reden = f->foutTekst();
    return gedaan;
}

} // namespace ab
