#pragma once
// Writing a file safely: the new bytes go to a file beside the old one, and
// the old one is replaced only once every write, the flush to the disk and the
// rename went well. A file replaced by a rename survives a power loss only
// once its folder's new entry has reached the disk as well.
#include <QByteArray>
#include <QSaveFile>
#include <QString>
#include <functional>
#include <memory>

namespace ab {

// Writes the entries of folder map to the disk (fsync of the folder). True
// when done; false when the folder cannot be opened or synced, or the system
// has no such operation.
bool MapVastleggen(const QString &map);

// A file written beside pad and put in its place by vastleggen. It has no
// buffer of its own (a QSaveFile opened unbuffered), so that each write that
// fails is seen where it fails, with the system's reason ("No space left on
// device"). After a failed write no further bytes go out, and vastleggen
// removes the new file and leaves the old one as it was. Dropped without
// vastleggen, the new file goes and the old one stays.
class VeiligBestand {
public:
    explicit VeiligBestand(const QString &pad);
    virtual ~VeiligBestand();
    VeiligBestand(const VeiligBestand &) = delete;
    VeiligBestand &operator=(const VeiligBestand &) = delete;

    // Opens the new file; false (with foutTekst) when it cannot be made.
    bool open();
    // Writes all n bytes, or returns false.
    bool schrijf(const char *bytes, qint64 n);
    bool schrijf(const QByteArray &bytes) { return schrijf(bytes.constData(), bytes.size()); }
    // Flushes the new file to the disk and puts it in place of the old one,
    // then the folder's entry. False when anything before the rename failed:
    // then the old file is as it was.
    bool vastleggen();

    // Why the last step failed.
    QString foutTekst() const { return fout; }
    const QString &pad() const { return doelPad; }

protected:
    // One write to the new file, as QIODevice::write: the number of bytes
    // taken (possibly fewer than n), or -1. A failure sets the reason by
    // mislukt. Overridden by tests as a device that fills up.
    virtual qint64 schrijfStuk(const char *bytes, qint64 n);
    // Moves what was written onto the disk (fdatasync); false on failure.
    virtual bool spoel();
    // Records why a step failed; returns false.
    bool mislukt(const QString &reden);

private:
    QString doelPad;
    QSaveFile bestand;
    QString fout;
    bool fouten = false; // a step failed: nothing more goes out
};

// How a writer gets its file from a path; empty means VeiligBestand itself.
using BestandOpener = std::function<std::unique_ptr<VeiligBestand>(const QString &pad)>;

// The file for pad from opener, or a VeiligBestand when opener is empty.
std::unique_ptr<VeiligBestand> OpenVeilig(const BestandOpener &opener, const QString &pad);

// Writes bytes as the whole new content of the file at pad, replacing the
// old file only when all went well. False otherwise, with the reason in
// *reden when given.
bool SchrijfVeilig(const QString &pad, const QByteArray &bytes, const BestandOpener &opener = {},
                   QString *reden = nullptr);

} // namespace ab
