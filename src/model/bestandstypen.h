#pragma once
// The list-file types made known to the desktop, and the long form of a path.
//
// On this platform the registration is a desktop entry (the program and how
// it opens a file) and a MIME type for ".kbxg" and ".kbxr" in the user's data
// folder (XDG_DATA_HOME), written only where it is missing and never overwritten, and every
// failure is ignored. The files are named by the fixed program id, never by a
// language text, so a changed language file never doubles them.
#include "platform/schijf.h"

#include <QString>

namespace ab {

inline constexpr const char *programmaId = "accountbook";
inline constexpr const char *lijstMimeType = "application/x-accountbook-list";

// The user's data folder: $XDG_DATA_HOME, or ~/.local/share when it is unset
// or not an absolute path.
QString xdgDataMap();

// Paths of the two files under a data folder.
QString bureaubladBestand(const QString &dataMap); // applications/accountbook.desktop
QString mimeBestand(const QString &dataMap);       // mime/packages/accountbook.xml

// The Exec value that starts programmaPad with one file: the path in double
// quotes (escaped as the desktop entry format asks), then %f.
QString execRegel(const QString &programmaPad);

// Registers the list-file types under dataMap. naam is the program's name
// (L(TaalTekst::Programmanaam)), omschrijving the file type's description (L(TaalTekst::Bestandstype)). When the
// desktop entry exists nothing is written at all; otherwise it is written, and the MIME type when that file is absent
// too. After writing the MIME type the desktop's MIME database is brought up to date when bijwerken is set (a separate
// program, started and not waited for). Returns true when anything was written. Never fails visibly; a file
// that cannot be written completely is not left behind. The files come from opener (empty: the files themselves).
bool RegisterFileAssociations(const QString &naam, const QString &omschrijving, const QString &programmaPad,
                              const QString &dataMap, bool bijwerken = true, const BestandOpener &opener = {});

// A name chosen to save a list under, with the list file's ending added when
// the file name has none, so that the open dialog lists it: the ending of
// vorigPad when that is one of the two, otherwise ".kbxg".
QString metLijstEinde(const QString &pad, const QString &vorigPad);

// The absolute form of pad when it names an existing file or folder; the
// empty text otherwise.
QString absoluutPad(const QString &pad);

} // namespace ab
