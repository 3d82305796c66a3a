#pragma once
// A CSV import from its start to the column-mapping dialog: the file is read
// into the field table, checked against the limits, and handed to the mapping
// step, which runs the rest of the import while it is shown (modally) and
// returns when the import has finished, failed or been cancelled.
//
// One import at a time. Every way out of an import clears the table again
// (WisCSVArrays); a fault is shown once, by StopCSV.
#include "csv/csvlezer.h"
#include "model/teksten.h"
#include "model/lijst.h"
#include "platform/berichten.h"

#include <QString>
#include <array>
#include <functional>

namespace ab {

class CsvImport;

// The column-mapping step (the mapping dialog). ToonCSVForm shows it for the
// table that import has read and returns when the import has ended; it ends
// the import through the import's own functions.
class CsvKoppelStap {
public:
    virtual ~CsvKoppelStap() = default;
    virtual void ToonCSVForm(CsvImport &import) = 0;
};

// The language text of a number.
using CsvTekstBron = std::function<QString(Tekst)>;

// csvFout holding only this character ends an import without a message (the
// user cancelled a question on the way).
inline constexpr QChar csvStilAfbreken = u'\r';

class CsvImport {
public:
    CsvImport(const LijstDocument &lijst, CsvTekstBron L, Berichten &berichten);

    // The import of the file at pad (titel: its name without the folder;
    // invoegen: into the open list, else a new list). Reads the file, checks
    // it and shows the mapping step; a fault of the file's contents ends the
    // import with one message. A file that cannot be read raises BestandFout
    // with the system's description, for the calling command to show.
    void LeesCSV(const QString &pad, const QString &titel, bool invoegen, CsvKoppelStap &stap);

    // The separator test on bytes; false with csvFout set when the first line
    // reads with neither separator.
    bool BepaalScheidingsteken(const QByteArray &bytes);
    // The limits, then every line into the table; false with csvFout set on
    // the first fault.
    bool LeesCSVVelden(const QByteArray &bytes);
    // Ends the running import with the message in csvFout (none when it is
    // csvStilAfbreken), then clears the table.
    void StopCSV();
    // Clears the table (the other state stays until the next import sets it).
    void WisCSVArrays();

    // The running import.
    QString csvBestand;   // full path; the title of the fault message
    QString csvTitel;     // the file's name without its folder
    bool csvInvoegen = false;
    QString csvFout;      // the fault text of the running import
    // Captions of the mapping dialog's amount rows, numbered 1 to 8 (0 unused):
    // 1 amount, 2 income, 3 amount incl. VAT, 4 income incl. VAT, 5 expenses,
    // 6 expenses incl. VAT, 7 amount excl. VAT, 8 income excl. VAT; when
    // inserting, the open list's own titles for the rows of its layout.
    std::array<QString, 9> csvBedragLabels;
    CsvTabel csvVelden;   // rows, columns, separator and the field texts

    qint32 csvAantalRijen() const { return csvVelden.rijen(); }
    int csvAantalKolommen() const { return csvVelden.kolommen(); }
    char csvScheidingsteken() const { return scheiding_.teken; }

private:
    void zetBedragLabels();

    const LijstDocument &lijst_;
    CsvTekstBron L_;
    Berichten &berichten_;
    CsvScheiding scheiding_;
};

// The whole file at pad; BestandFout with the system's description when it
// cannot be opened or read.
QByteArray LeesCSVBestand(const QString &pad);

} // namespace ab
