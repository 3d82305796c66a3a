#pragma once
// List files: the open list saved as a whole (document -> bytes, then an
// atomic replace of the file) and opened as a whole (bytes -> a fresh
// document, which replaces the open list only when the file was read to its
// end without fault).
#include "model/waarden.h"
#include "model/hoofdvenster.h"
#include "model/lijst.h"
#include "platform/berichten.h"
#include "model/taal.h"

#include <QByteArray>
#include <QStringList>
#include <array>

namespace ab {

// Everything the list-file operations work with: the open list and its neighbours.
struct LijstOmgeving {
    LijstDocument &doc;
    const Taaltabel &taal;
    HoofdvensterDiensten &venster;
    Berichten &berichten;
    const Opmaak &opmaak;
};

// The value lists of a list file: the distinct subcategories and the distinct
// values of each extra list column (codes 13..15), in the order stored.
struct WaardeLijsten {
    QStringList subcategorieen;
    std::array<QStringList, 3> extraLijst;
};

inline constexpr int lijstVersieMax = 5;
inline constexpr int maxWaarden = 32767; // values in one value list
inline constexpr int lijstValutaMax = 255;

// The list as the bytes of a list file. opslagDatum is the save date stored,
// vulling the meaningless filler (0..9999). The password must be empty or a
// verifier (see BeschermWachtwoord). A limit of the format that the list
// exceeds throws BestandFout; lijsten receives the value lists as stored.
QByteArray LijstNaarBytes(const LijstDocument &doc, const Taaltabel &taal, Datum opslagDatum, qint32 vulling,
                          WaardeLijsten *lijsten = nullptr);

// Writes the open list to its path, replacing the old file only once the new
// one is complete. Nothing happens without a path. On failure the old file is
// as it was, the list stays marked as changed and the failure is shown
// (critical, title L(119)). True when the list was saved.
bool LijstOpslaan(LijstOmgeving &omg);

// What reading the bytes of a list file gave.
struct GelezenLijst {
    enum class Soort { Lijst, GeenLijst, TeNieuw, WachtwoordNodig };
    Soort soort = Soort::GeenLijst;
    LijstDocument doc;          // Lijst: the whole list read
    Wachtwoord wachtwoord;      // WachtwoordNodig: the stored password value
    WaardeLijsten lijsten;      // the value lists as stored
    QStringList percentages;    // distinct VAT percentage texts of the entries
    Datum opslagDatum = 0;
    int versie = 0;
};

// Reads list-file bytes of versions 0..5. What the file does not hold
// (numbering, the grid's last width, the report settings an old version
// lacks) is taken from huidig. With vraagWachtwoord a password-protected
// file stops at its password field. A damaged file throws BestandFout.
GelezenLijst LeesLijstBytes(QByteArray bytes, const LijstDocument &huidig, const Taaltabel &taal,
                            bool vraagWachtwoord, QChar decimaalTeken);

// The result of OpenLijst.
struct OpenResultaat {
    enum class Uitkomst { Geladen, Geweigerd, WachtwoordNodig, Mislukt };
    Uitkomst uitkomst = Uitkomst::Geweigerd;
    Wachtwoord wachtwoord; // WachtwoordNodig: what the typed password is checked against
    bool geladen() const { return uitkomst == Uitkomst::Geladen; }
};

// Makes a list file the open list. A file that is no list file, or one of a
// newer version, is refused with L(5) or L(3) (critical, the path as title); a
// read failure is shown with its description (critical, title L(117)); in
// these cases and when a password is needed (with vraagWachtwoord) the open
// list is left exactly as it was. On success the main window is refreshed,
// and then the due recurring payments are inserted.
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
// again without the check. True when the list was opened.
bool OpenLijstMetWachtwoord(LijstOmgeving &omg, const QString &bestand, WachtwoordVrager &vrager);

} // namespace ab
