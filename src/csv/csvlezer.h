#pragma once
// The CSV file as the import reads it.
//
// Every byte is one Windows-1252 character; no byte-order mark is recognised.
// A line ends at LF, at CR or at CR LF; a line end at the very end of the file
// starts no further line. The separator is "," or ";", chosen from the first
// line. A field may be enclosed in double quotes (only as its first
// character); inside quotes the separator is an ordinary character and two
// quotes stand for one. A field never spans lines. The first line decides the
// number of columns (2 to 30); the file needs at least 3 lines; every line has
// that many fields, except the last, which may have fewer or be empty and is
// then dropped.
//
// The file is read into memory once and scanned once. The table keeps the
// file's bytes and, per field, where it ends; a field's text is made when it is
// asked for, so reading costs no string per field.
#include "model/teksten.h"
#include "platform/geheugen.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

namespace ab {

inline constexpr int csvMinKolommen = 2;
inline constexpr int csvMaxKolommen = 30;
inline constexpr int csvMinRegels = 3;

// The faults of a CSV file, by the language text that tells them.
enum CsvFout : int {
    csvGeenFout = 0,
    csvFoutAlgemeen = int(TaalTekst::CsvNietOmgezet),              // the general failure text of an import
    csvFoutVorm = int(TaalTekst::CsvRegelsOngelijk),               // field counts differ, misplaced quote, empty line
    csvFoutTeVeelKolommen = int(TaalTekst::CsvTeVeelKolommen),     // more than 30 fields in the first line
    csvFoutTeWeinigKolommen = int(TaalTekst::CsvTeWeinigKolommen), // fewer than 2 fields in the first line
    csvFoutTeWeinigRegels = int(TaalTekst::CsvTeWeinigRegels),     // fewer than 3 lines
    csvFoutOpenQuote = int(TaalTekst::CsvOpenAanhalingsteken),     // a line ends inside quotes
};
// The text that tells a fault (other than csvGeenFout).
constexpr TaalTekst csvFoutTekst(int fout) { return TaalTekst(fout); }
// The text above every fault message.
inline constexpr TaalTekst csvFoutKop = TaalTekst::CsvImportMislukt;

// The outcome of the separator test on the first line.
struct CsvScheiding {
    int fout = csvGeenFout;
    char teken = ',';
    qint64 kolommen = 0; // fields of the first line with that separator
};

// The separator test: "," when the first line reads as two or more fields with
// it, else ";" when it reads with that (even as one field). Fails with
// csvFoutOpenQuote when the line read with ";" ends inside quotes, otherwise
// with csvFoutVorm (an empty first line among them).
CsvScheiding BepaalScheidingsteken(const QByteArray &bytes);

class CsvTabel {
public:
    qint32 rijen() const { return rijen_; }
    int kolommen() const { return kolommen_; }
    // The bytes of the file the table was read from.
    qsizetype grootte() const { return bytes_.size(); }
    char scheidingsteken() const { return scheidingsteken_; }

    // The text of a field: enclosing quotes removed, doubled quotes single,
    // Windows-1252 decoded. "" outside the table.
    QString veld(qint32 rij, int kolom) const;
    // The same into uit, reusing its buffer: for fields that are only parsed.
    void veldIn(qint32 rij, int kolom, QString &uit) const;
    // The same as the file's bytes.
    QByteArray veldBytes(qint32 rij, int kolom) const;
    // One row's fields where they stand (valid while the table holds its
    // bytes): a pass over the rows finds the row once for all its fields.
    class Rij {
    public:
        // The bytes of field kolom (0 <= kolom < kolommen()) as veldRuw
        // gives them.
        QByteArrayView veldRuw(int kolom, bool &enkel) const
        {
            const qsizetype begin = kolom == 0 ? 0 : qsizetype(einde_[kolom - 1]) + 1;
            const qsizetype einde = qsizetype(einde_[kolom]);
            // Quotes that enclose the field are not part of it (the reader
            // accepted only a field that starts with a quote and ends with
            // the closing one); inside them every quote is one of a pair.
            if (einde - begin >= 2 && regel_[begin] == '"') {
                const QByteArrayView v(regel_ + begin + 1, einde - begin - 2);
                enkel = !v.contains('"');
                return v;
            }
            enkel = true;
            return QByteArrayView(regel_ + begin, einde - begin);
        }

    private:
        friend class CsvTabel;
        Rij(const char *regel, const quint32 *einde) : regel_(regel), einde_(einde) {}
        const char *regel_;    // where the row's line begins
        const quint32 *einde_; // where each field ends, from there
    };
    // Row rij (0 <= rij < rijen()).
    Rij rij(qint32 rij) const
    {
        return Rij(bytes_.constData() + rijBegin_[rij], veldEinde_.constData() + qsizetype(rij) * kolommen_);
    }

    // The field's bytes where they stand in the table, enclosing quotes
    // removed, without a copy (valid while the table holds its bytes); enkel
    // false when doubled quotes in them still stand for one each. Empty
    // outside the table.
    QByteArrayView veldRuw(qint32 rij, int kolom, bool &enkel) const
    {
        if (rij < 0 || rij >= rijen_ || kolom < 0 || kolom >= kolommen_) {
            enkel = true;
            return {};
        }
        return this->rij(rij).veldRuw(kolom, enkel);
    }

private:
    friend int LeesCSVVelden(const QByteArray &bytes, const CsvScheiding &scheiding, CsvTabel &tabel,
                             qint64 *foutRegel);
    bool grenzen(qint32 rij, int kolom, qint64 &begin, qint64 &einde, bool &omsloten) const;

    QByteArray bytes_;
    char scheidingsteken_ = ',';
    int kolommen_ = 0;
    qint32 rijen_ = 0;
    QList<qint64> rijBegin_;   // where each row's line begins in bytes_
    QList<quint32> veldEinde_; // rijen × kolommen: where each field ends, from its line's beginning
};

// Checks the limits (columns, then lines) and reads every line into tabel
// with the separator found; csvGeenFout or the first fault. The table is
// changed only on success. Throws BestandFout for a file beyond what the
// table can index (more than 2^31 - 1 rows, a line of 4 GiB or more).
// foutRegel (when given): the line (from 1) of a fault in a line, else 0.
int LeesCSVVelden(const QByteArray &bytes, const CsvScheiding &scheiding, CsvTabel &tabel,
                  qint64 *foutRegel = nullptr);

// The separator test, then the fields.
int LeesCSVBytes(const QByteArray &bytes, CsvTabel &tabel);

} // namespace ab
