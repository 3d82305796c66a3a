#pragma once
// The program's own settings and the settings file "zooi.cfg" that keeps
// them between runs, with its older forms and the settings files of older
// versions ("recent.cfg", "valuta.cfg", "tax.cfg", "display.ini", "ighad.ini").
#include "model/taal.h"

#include "platform/schijf.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace ab {

inline constexpr int aantalRecent = 5;

struct Instellingen {
    bool toonIntro = true;
    qint16 datumFormaat = 0;      // 0 d-m-y, 1 m-d-y, 2 y-m-d; other values are kept as read
    QString kleurSchema;          // caption of the scheme item; "?" the built-in scheme
    QString standaardValuta;
    bool standaardZakelijk = false;
    std::array<QString, aantalRecent> recentBestand;
    std::array<QString, aantalRecent> recentNaam;
    qint16 slotStand = 2;         // 0..2
    QString csvDatumFormaat;
    qint16 bedragItem = 1;        // checked item of the amount-format menu, 0..3
    qint16 nummeringItem = 0;     // checked item of the numbering menu, 0..2
    // The main window's last normal placement, in twips.
    float vensterLinks = 0, vensterBoven = 0, vensterBreedte = 0, vensterHoogte = 0;
    // Set by the reader when the file held a placement; the window applies
    // it only when width and height are both above 0.
    bool plaatsingGelezen = false;
    // Window state: 0 normal, 1 minimised, 2 maximised. The reader turns a
    // stored 1 into 2 and leaves it empty when the file holds none.
    std::optional<qint16> vensterStand;

    bool operator==(const Instellingen &) const = default;
};

// Names of the files, in the settings folder or the program folder.
inline const QString instellingenBestandNaam = QStringLiteral("zooi.cfg");
QStringList oudeInstellingenBestanden(); // recent.cfg, valuta.cfg, tax.cfg, display.ini, ighad.ini, lang.ini

// The default CSV date pattern for a date format, built from the first
// letters of L(TaalTekst::WoordDag), L(TaalTekst::WoordMaand), L(TaalTekst::WoordJaar) ("dd-mm-yyyy" for format 0), or
// of d, m and y when those cannot tell the three apart, joined by the date
// separator the program shows dates with (so that the program's own CSV
// export reads back with it). Any other format gives huidig unchanged.
QString standaardCsvDatumFormaat(int datumFormaat, const Taaltabel &taal, const QString &huidig,
                                 QChar scheiding = u'-');

// Reads the bytes of "zooi.cfg" over the defaults in ins. The older forms are
// recognised by their markers. A damaged file (a length or an index out of
// range, a file that ends early) keeps what was read before the damage and the
// defaults for the rest. Returns false when the file was damaged.
// scheiding: the date separator of the default CSV date pattern.
bool leesInstellingenBytes(const QByteArray &bytes, const Taaltabel &taal, Instellingen &ins,
                           QChar scheiding = u'-');

// Reads the older settings files of programmaMap over the defaults in ins
// (used when "zooi.cfg" is absent). Missing files give their defaults.
void leesOudeInstellingen(const QString &programmaMap, const Taaltabel &taal, Instellingen &ins,
                          QChar scheiding = u'-');

// The whole reader of start-up: "zooi.cfg" in instellingenMap when it exists,
// otherwise the older files in programmaMap and the defaults. What a short
// "zooi.cfg" does not hold keeps the defaults of a first start (currency
// L(TaalTekst::StandaardValuta), scheme L(TaalTekst::OudSchema1)). Returns the settings; gevonden (when given) tells whether "zooi.cfg" was read.
Instellingen leesInstellingen(const QString &instellingenMap, const QString &programmaMap, const Taaltabel &taal,
                              bool *gevonden = nullptr, QChar scheiding = u'-');

// The bytes of "zooi.cfg" for these settings, in the current form.
QByteArray schrijfInstellingenBytes(const Instellingen &ins);

// Writes "zooi.cfg" into instellingenMap. The old file is replaced only when
// the new one is complete. Returns false (and leaves the old file) on failure.
// The file comes from opener (empty: the file itself).
bool bewaarInstellingen(const QString &instellingenMap, const Instellingen &ins, const BestandOpener &opener = {});
// Removes the settings files of older versions from the program folder; only
// after the new file was written, since until then they hold the settings.
void ruimOudeInstellingenOp(const QString &programmaMap);

// The main window's saved normal placement (pixels) fitted to the screens'
// available areas (schermen): on the area it overlaps most, no larger than
// that area and moved inside it. Nothing when it overlaps no area.
// plaats: the window's outer top left corner and the size of its inside;
// rand: what the frame and title bar add around the inside. The whole
// window, frame and title bar included, is fitted; the result is again the
// outer top left corner and the inside's size.
std::optional<QRect> plaatsingOpScherm(const QRect &plaats, const QList<QRect> &schermen, const QMargins &rand = {});

// The folder of the settings file: the program folder when the user can write
// there, otherwise the per-user configuration folder (created when needed).
// Ends in "/".
QString kiesInstellingenMap(const QString &programmaMap);

} // namespace ab
