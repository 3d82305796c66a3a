#pragma once
// Opening and saving the open list: the file read into the codec and the
// result shown, the list written through a file that replaces the old one
// only when complete, and the password prompt of a protected file.
#include "model/lijst.h"
#include "model/lijstbestand.h"
#include "model/taal.h"
#include "model/waarden.h"
#include "shell/vernieuwing.h"
#include "platform/berichten.h"
#include "platform/schijf.h"

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>

namespace ab {

// Everything the list-file operations work with: the open list, the main
// window's refresh (called once at the end of a save or an open) and the rest.
struct LijstOmgeving {
    LijstDocument &doc;
    const Taaltabel &taal;
    Vernieuwing toon;
    Berichten &berichten;
    const Opmaak &opmaak;
};

// Where a saved list goes: its bytes a block at a time, then klaar once
// all are there. Either throws BestandFout when the bytes cannot go.
class LijstDoel {
public:
    virtual ~LijstDoel() = default;
    virtual void schrijf(const char *bytes, qsizetype n) = 0;
    virtual void klaar() = 0;
};

// The file at pad, written beside it and put in its place only by klaar
// (VeiligBestand, so that a short write is seen at once); the file comes from
// opener (empty: the file at pad itself).
std::unique_ptr<LijstDoel> OpslagBestand(const QString &pad, const BestandOpener &opener = {});

// What a save takes from outside: the clock (save date and the time in the
// status bar), the filler stored in the file (0..9999) and the target.
struct OpslagMiddelen {
    std::function<QDateTime()> klok;
    std::function<qint32()> vulling;
    std::function<std::unique_ptr<LijstDoel>(const QString &pad)> doel;

    // The system clock, a random filler and the file at the path.
    static OpslagMiddelen standaard();
};

// Writes the open list to its path, replacing the old file only once the new
// one is complete. Nothing happens without a path. The caller first takes
// into the document what the windows hold (column widths, report choices).
// On failure the old file is as it was, the list stays marked as changed and
// the failure is shown (critical, title L(TaalTekst::OpslaanFout)). After a save the main window
// shows the choice lists as stored, the time of the save in the status bar,
// the path in the recent files and the caption. True when the list was saved.
bool LijstOpslaan(LijstOmgeving &omg, const OpslagMiddelen &middelen = OpslagMiddelen::standaard());

// The result of OpenLijst.
struct OpenResultaat {
    enum class Uitkomst { Geladen, Geweigerd, WachtwoordNodig, Mislukt };
    Uitkomst uitkomst = Uitkomst::Geweigerd;
    Wachtwoord wachtwoord; // WachtwoordNodig: what the typed password is checked against
    bool oudeIndeling = false; // the file is of one of the two oldest layouts
    Wijziging wijziging;       // what the main window is to show
    bool geladen() const { return uitkomst == Uitkomst::Geladen; }
};

// Makes a list file the open list, and returns what the main window is to
// show without showing it. A file that is no list file, or one of a newer
// version, is refused with L(TaalTekst::GeenLijstbestand) or L(TaalTekst::NieuwereVersie) (critical, the path as
// title); a read failure is shown with its description, for a damaged file after a plain sentence saying so (critical,
// title L(TaalTekst::OpenenFout)); in these cases and when a password is needed (with vraagWachtwoord) the open list is
// left exactly as it was. On success the change shows the list; then a list whose column layout had to be repaired is
// marked as changed with a notice (the path as title), and last the grid takes the focus and the due recurring
// payments are inserted. The focus and the payments come also after an old-layout file was refused.
OpenResultaat OpenLijst(LijstOmgeving &omg, const QString &bestand, bool vraagWachtwoord);

// Asks the password for a protected list file; true when the right one was
// typed. invoegen: the file is to be inserted, not opened.
class WachtwoordVrager {
public:
    virtual ~WachtwoordVrager() = default;
    virtual bool vraagHet(const Wachtwoord &wachtwoord, const QString &bestand, bool invoegen) = 0;
};

// File > Open, a recent file, the start-up list: OpenLijst, and for a
// protected file the password prompt and, after the right password, OpenLijst
// again without the check; then the main window shows the outcome once (for
// an old-layout file whose prompt was cancelled: the focus and the due
// payments). True when the list was opened.
bool OpenLijstMetWachtwoord(LijstOmgeving &omg, const QString &bestand, WachtwoordVrager &vrager);

// The whole file in one block, read into place (with the large-page hint).
// Throws BestandFout when it cannot be opened or read.
QByteArray leesBestand(const QString &bestand);
// The same file through a reader's buffer; a failure to read later on throws LeesFout.
BinLezer leesBestandDoor(const QString &bestand);

} // namespace ab
