#pragma once
// A CSV import from its start to the column-mapping dialog: the file is read
// into the field table, checked against the limits, and handed to the mapping
// step, which runs the rest of the import while it is shown (modally) and
// returns when the import has finished, failed or been cancelled.
//
// One import at a time. Every way out of an import clears the table again
// (WisCSVArrays); a fault is shown once, by StopCSV.
#include "csv/csvlezer.h"
#include "csv/csvomzetting.h"
#include "model/teksten.h"
#include "model/lijst.h"
#include "platform/berichten.h"
#include "platform/samenwerk.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <utility>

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
using CsvTekstBron = std::function<QString(TaalTekst)>;

// csvFout holding only this character ends an import without a message (the
// user cancelled a question on the way).
inline constexpr QChar csvStilAfbreken = u'\r';

class CsvImport {
public:
    CsvImport(LijstDocument &lijst, CsvTekstBron L, Berichten &berichten);

    // What the conversion and the building of the list need; without it an
    // import ends at the mapping step.
    void zetOmgeving(const CsvOmgeving &omgeving) { omg_.emplace(omgeving); }
    bool heeftOmgeving() const { return omg_.has_value(); }
    const LijstDocument &lijst() const { return lijst_; }
    // The language text k.
    QString L(TaalTekst k) const { return L_(k); }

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
    // Clears the table and the converted rows (the other state stays until
    // the next import sets it).
    void WisCSVArrays();

    // The mapping confirmed: every mapped column converted, then the new
    // list built or the rows appended; a fault ends the import through
    // StopCSV with the open list unchanged. Clears the import in every case.
    // The rows are converted in a few pieces at once; the questions are asked
    // on the calling thread, in the order of the columns.
    void VerwerkCSVKolommen(const CsvKoppeling &koppeling, CsvVragen &vragen);

    // The converters: each fills its row array for the data rows and returns
    // false with csvFout set at the first row it cannot convert. A negative
    // column is not mapped.
    bool LeesDatums(int kolom);
    bool LeesCategorieen(int kolom);
    bool LeesSubcategorieen(int kolom);
    bool LeesOmschrijvingen(int kolom);
    bool LeesBedragen(int kolom);
    bool LeesBedragenExcl(int kolom);
    bool LeesBedragenApart(int plus, int min);
    bool LeesBedragenExclApart(int plus, int min);
    bool LeesExtraBedragen(int kolom, int nummer);                 // nummer 1..3
    bool LeesExtraTeksten(int kolom, int nummer, int verschuiving); // 0 texts, 3 lists
    // The stored pattern checked; a fault is shown (the pattern faults' title).
    bool ControleerDatumFormaat();

    // The builders: a new list of the converted entries (csvRekeningen), or
    // those entries after the open list's.
    void MaakLijstVanCSV(const CsvKoppeling &koppeling);
    void VoegCSVInLijst(const CsvKoppeling &koppeling);
    // What the import that went through changed, for the main window to show
    // once the import has ended (LeesCSV has returned); taken once.
    std::optional<Wijziging> neemWijziging() { return std::exchange(wijziging_, std::nullopt); }

    // An import begun without LeesCSV (for a reader of its own): the path,
    // title and insert flag set, the fault text and captions as LeesCSV sets
    // them. Then leesBytes reads the file's bytes into the table: the
    // encoding (UTF-8 texts become the list's Windows-1252), the separator
    // test and the fields; false with the fault set (an empty file among them).
    void begin(const QString &pad, const QString &titel, bool invoegen);
    bool leesBytes(QByteArray bytes);
    // The first data row (1 when the first line holds titles): the
    // converters called one by one take it from here.
    void zetEersteRij(bool titels) { csvEersteRij = titels ? 1 : 0; }
    // The questions of the converters called one by one (none: every
    // category is expenses, a date column is not read).
    void zetVragen(CsvVragen *v) { vragen = v; }
    // Ends the running import quietly at the next StopCSV (the user
    // cancelled a question on the way).
    void zetStilAfbreken() { csvFout = QString(csvStilAfbreken); }

    // The running import.
    const QString &bestand() const { return csvBestand; }  // full path; the title of the fault message
    const QString &titel() const { return csvTitel; }      // the file's name without its folder
    bool invoegen() const { return csvInvoegen; }
    const QString &fout() const { return csvFout; }        // the fault text of the running import
    // Captions of the mapping dialog's amount rows, numbered 1 to 8 (0 unused):
    // 1 amount, 2 income, 3 amount incl. VAT, 4 income incl. VAT, 5 expenses,
    // 6 expenses incl. VAT, 7 amount excl. VAT, 8 income excl. VAT; when
    // inserting, the open list's own titles for the rows of its layout.
    const std::array<QString, 9> &bedragLabels() const { return csvBedragLabels; }
    const CsvTabel &velden() const { return csvVelden; } // rows, columns, separator and the field texts
    qint32 eersteRij() const { return csvEersteRij; }
    // The rows the converters called one by one filled (one element per line).
    const QVector<Datum> &datums() const { return csvDatums; }
    const QVector<quint8> &soorten() const { return csvSoort; }
    const QVector<Bedrag> &bedragen() const { return csvBedrag; }

    qint32 csvAantalRijen() const { return csvVelden.rijen(); }
    int csvAantalKolommen() const { return csvVelden.kolommen(); }
    char csvScheidingsteken() const { return scheiding_.teken; }

private:
    // The running import (see the accessors above).
    QString csvBestand;
    QString csvTitel;
    bool csvInvoegen = false;
    QString csvFout;
    std::array<QString, 9> csvBedragLabels;
    CsvTabel csvVelden;

    // The converted rows, one element per line of the file (the data rows
    // from csvEersteRij on are filled). The driver takes the fixed fields
    // into csvRekeningen (kinds and amounts through arrays of its own), the
    // extra columns through these.
    QVector<Datum> csvDatums;
    QVector<quint8> csvSoort;  // 0 income, 1 expenses
    QVector<Tekst> csvSubcategorie, csvOmschrijving;
    QVector<Bedrag> csvBedrag, csvBedragExcl;
    std::array<QVector<Bedrag>, 3> csvExtraBedrag;
    std::array<QVector<Tekst>, 3> csvExtraLijst, csvExtraTekst;
    // The entries the data rows become (the first one that of csvEersteRij),
    // filled by the driver: date, kind, subcategory, description, amount and
    // amount excl. VAT.
    decltype(LijstDocument::rekeningen) csvRekeningen;
    // The distinct subcategories and extra-list values in the order met,
    // found while the column is read.
    std::optional<QList<Tekst>> csvSubcategorieNieuw;
    std::array<std::optional<QList<Tekst>>, 3> csvExtraLijstNieuw;
    bool csvZakelijk = false;
    QString csvValuta;
    qint32 csvEersteRij = 0;
    std::array<bool, 9> csvExtraGebruikt{}; // column codes 10..18 mapped
    CsvVragen *vragen = nullptr;            // the questions of the running conversion

    std::optional<Wijziging> wijziging_; // left by the builders
    void zetBedragLabels();
    // The converters' work, each value put where plek(row) says.
    // (ook(r, its row of the table) for each row converted, on the thread
    // that converted it.)
    template <class Plek, class Ook>
    bool leesBedragKolom(int kolom, Plek plek, Ook ook);
    template <class Plek, class Soort>
    bool leesApart(int plus, int min, Plek plek, Soort soort);
    template <class Plek>
    void leesTekstKolom(int kolom, Plek plek, QList<Tekst> *nieuw);
    template <class Plek>
    bool leesCategorieen(int kolom, Plek soort);
    template <class Plek>
    bool leesDatums(int kolom, Plek datum);
    bool vraagDatumPatroon(int kolom);
    CsvLetters datumLetters() const;
    bool leesDatumVeld(qint32 r, int kolom, QStringView p, CsvLetters letters, Datum &datum) const;
    void zetDatumFout(qint32 r, int kolom);
    // A fault of row rij of the table, named by its line of the file.
    QString regelFout(qint64 rij, const QString &tekst) const;
    // (opruimen: a job that lets go of the conversion's own memory, started
    // once the entries are made.)
    bool zetOmInRekeningen(const CsvKoppeling &k, Taak &opruimen);
    bool leesBedragVeld(qint32 rij, int kolom, Bedrag &bedrag, QChar decimaal) const;
    bool leesBedragVeld(const CsvTabel::Rij &velden, qint32 rij, int kolom, Bedrag &bedrag, QChar decimaal) const;
    void VulSubcategorieLijsten(bool nieuw, qint32 B, Wijziging &w);
    qint64 zetTitelsEnApart(const CsvKoppeling &k);
    void kopieerExtra(int i, qint32 B);
    int voegExtraKolomToe(int code, const CsvKoppeling &k);
    void breedteCorrectie(qint64 toegevoegd);
    void zetPercentages(qint32 vanaf, Wijziging &w);

    LijstDocument &lijst_;
    std::optional<CsvOmgeving> omg_;
    CsvTekstBron L_;
    Berichten &berichten_;
    CsvScheiding scheiding_;
};

// The whole file at pad; BestandFout with the system's description when it
// cannot be opened or read.
QByteArray LeesCSVBestand(const QString &pad);

} // namespace ab
