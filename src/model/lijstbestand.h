#pragma once
// The list-file codec: a list document as the bytes of a list file, and
// the bytes of a list file of any version as a fresh document.
#include "model/binair.h"
#include "model/lijst.h"
#include "model/taal.h"
#include "model/waarden.h"

#include <QByteArray>
#include <QStringList>
#include <array>

namespace ab {

// The value lists of a list file: the distinct subcategories and the distinct
// values of each extra list column (codes 13..15), in the order stored.
struct WaardeLijsten {
    QStringList subcategorieen;
    std::array<QStringList, 3> extraLijst;
};

inline constexpr int lijstVersieMax = 5;
inline constexpr int maxWaarden = 32767; // values in one value list
inline constexpr int lijstValutaMax = 255;

// How the entries of a list are shared out over threads when it is written or
// read. draden: the threads (0: as many as suit the list; the bytes and the
// list are the same for any number). The sizes of the pieces are the usual
// ones at 0; a test sets them small, so that a short list is cut as often as
// a long one.
struct LijstVerdeling {
    int draden = 0;
    qint32 loopStuk = 0;       // writing: entries a thread takes at a time in the first walk (8,192)
    qsizetype blokGrootte = 0; // writing: bytes of a block of the entries' part (512 KB)
    qint64 zelfVanaf = 0;      // reading: entries from which the reader shares them out itself (100,000)
    qint64 minPerStuk = 0;     // reading: records a piece takes at least when it does (256)
};

// The list as the bytes of a list file. opslagDatum is the save date stored,
// vulling the meaningless filler (0..9999). The password must be empty or a
// verifier (see BeschermWachtwoord). A limit of the format that the list
// exceeds throws BestandFout; lijsten receives the value lists as stored.
QByteArray LijstNaarBytes(const LijstDocument &doc, const Taaltabel &taal, Datum opslagDatum, qint32 vulling,
                          WaardeLijsten *lijsten = nullptr);
// The same bytes handed to afvoer a block at a time; nothing goes out when a
// limit is exceeded, and whatever afvoer throws stops the writing. With
// houdtVast the afvoer may use a block until its next call returns, and its
// last call has no bytes (see BinSchrijver); it is not called at all when a
// limit is exceeded. The calls come one at a time and in order, but not
// always from the calling thread: a block of the entries goes out from
// whichever encoding thread finished it (what afvoer throws is thrown again
// here). draden: the threads that encode the entries side by side (0: as
// many as suit the list; the bytes are the same for any number).
void SchrijfLijst(const LijstDocument &doc, const Taaltabel &taal, Datum opslagDatum, qint32 vulling,
                  WaardeLijsten *lijsten, const BinSchrijver::Afvoer &afvoer, bool houdtVast = false,
                  int draden = 0);
void SchrijfLijst(const LijstDocument &doc, const Taaltabel &taal, Datum opslagDatum, qint32 vulling,
                  WaardeLijsten *lijsten, const BinSchrijver::Afvoer &afvoer, bool houdtVast,
                  const LijstVerdeling &verdeling);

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
    bool kolommenHersteld = false; // the stored column layout was unusable: the default one is used
};

// Reads list-file bytes of versions 0..5. What the file does not hold
// (numbering, the grid's last width, the report settings an old version
// lacks) is taken from huidig. With vraagWachtwoord a password-protected
// file stops at its password field. A damaged file throws BestandFout.
GelezenLijst LeesLijstBytes(QByteArray bytes, const LijstDocument &huidig, const Taaltabel &taal,
                            bool vraagWachtwoord, QChar decimaalTeken);
// The same from a reader at the list file's first byte (through a buffer:
// the file never lies whole in memory). What the source throws (LeesFout)
// passes through. The entries of a long list are read by several threads;
// draden > 0 asks for that many whatever the list's length.
GelezenLijst LeesLijst(BinLezer &l, const LijstDocument &huidig, const Taaltabel &taal, bool vraagWachtwoord,
                       QChar decimaalTeken, int draden = 0);
GelezenLijst LeesLijst(BinLezer &l, const LijstDocument &huidig, const Taaltabel &taal, bool vraagWachtwoord,
                       QChar decimaalTeken, const LijstVerdeling &verdeling);
// Whether the bytes at the reader's position begin as a list file of this
// program does (any version); the position stays.
bool IsLijstBestand(BinLezer &l);

} // namespace ab
