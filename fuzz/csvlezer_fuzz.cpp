// CSV reader on arbitrary bytes, checked against a plain reading of the same
// rules (line by line, field texts built character by character). A table it
// accepts is written as CSV and read again to the same fields.
#include "csv/csvcodering.h"
#include "csv/csvexport.h"
#include "csv/csvlezer.h"
#include "model/ansi.h"

#include <QList>
#include <cstddef>
#include <cstdint>
#include <string>

namespace {

using namespace ab;

// The lines of the file: each ends at LF, at CR, or at CR LF.
QList<QByteArray> regels(const QByteArray &b)
{
    QList<QByteArray> uit;
    qsizetype p = 0;
    while (p < b.size()) {
        QByteArray regel;
        while (p < b.size() && b[p] != '\r' && b[p] != '\n')
            regel += b[p++];
        if (p < b.size()) {
            if (b[p] == '\r' && p + 1 < b.size() && b[p + 1] == '\n')
                ++p;
            ++p;
        }
        uit << regel;
    }
    return uit;
}

// One line read with separator sep: its fields, or a fault.
struct Regel {
    int fout = csvGeenFout;
    bool inQuotes = false;
    QList<QByteArray> velden;
};

Regel scan(const QByteArray &r, char sep)
{
    Regel uit;
    uit.velden << QByteArray();
    bool in = false;
    for (qsizetype i = 0; i < r.size(); ++i) {
        const char c = r[i];
        if (!in) {
            if (c == sep) {
                uit.velden << QByteArray();
            } else if (c == '"') {
                if (!uit.velden.last().isEmpty()) {
                    uit.fout = csvFoutVorm;
                    return uit;
                }
                in = true;
            } else {
                uit.velden.last() += c;
            }
        } else if (c == '"') {
            if (i + 1 == r.size()) {
                in = false;
            } else if (r[i + 1] == '"') {
                uit.velden.last() += '"';
                ++i;
            } else if (r[i + 1] == sep) {
                in = false;
            } else {
                uit.fout = csvFoutVorm;
                return uit;
            }
        } else {
            uit.velden.last() += c;
        }
    }
    uit.inQuotes = in;
    return uit;
}

struct Tabel {
    int fout = csvGeenFout;
    char sep = 0;
    QList<QList<QByteArray>> rijen;
};

Tabel referentie(const QByteArray &bytes)
{
    Tabel t;
    const QList<QByteArray> lijnen = regels(bytes);
    const QByteArray eerste = lijnen.isEmpty() ? QByteArray() : lijnen[0];
    qsizetype kolommen = 0;
    bool gelukt = false;
    if (!eerste.isEmpty()) {
        const Regel k = scan(eerste, ',');
        if (k.fout == csvGeenFout && k.velden.size() != 1 && !k.inQuotes) {
            t.sep = ',';
            kolommen = k.velden.size();
            gelukt = true;
        }
    }
    if (!gelukt) {
        t.sep = ';';
        const Regel p = eerste.isEmpty() ? Regel{csvFoutVorm, false, {}} : scan(eerste, ';');
        if (p.fout != csvGeenFout || p.inQuotes) {
            t.fout = p.fout == csvGeenFout ? csvFoutOpenQuote : csvFoutVorm;
            return t;
        }
        kolommen = p.velden.size();
    }
    if (kolommen > csvMaxKolommen)
        t.fout = csvFoutTeVeelKolommen;
    else if (kolommen < csvMinKolommen)
        t.fout = csvFoutTeWeinigKolommen;
    else if (lijnen.size() < csvMinRegels)
        t.fout = csvFoutTeWeinigRegels;
    if (t.fout != csvGeenFout)
        return t;
    for (qsizetype j = 0; j < lijnen.size(); ++j) {
        const bool laatste = j + 1 == lijnen.size();
        if (lijnen[j].isEmpty()) {
            if (laatste)
                break;
            t.fout = csvFoutVorm;
            return t;
        }
        const Regel r = scan(lijnen[j], t.sep);
        if (r.fout != csvGeenFout || r.velden.size() > kolommen) {
            t.fout = csvFoutVorm; // a misplaced quote or a field too many, whichever comes first
            return t;
        }
        if (r.inQuotes) {
            t.fout = csvFoutOpenQuote;
            return t;
        }
        if (r.velden.size() < kolommen) {
            if (laatste)
                break;
            t.fout = csvFoutVorm;
            return t;
        }
        t.rijen << r.velden;
    }
    return t;
}

} // namespace

// The encoding: a UTF-8 file becomes the Windows-1252 bytes of the same
// text (what Qt's own decoder reads), other files stay as they are, and a
// file with a character the list cannot hold is left untouched.
void toetsCodering(const QByteArray &bytes)
{
    QByteArray ansi = bytes;
    const CsvCodering c = NaarAnsi(ansi);
    if (!c.utf8 || c.regel > 0) {
        if (ansi != bytes)
            __builtin_trap();
        if (c.regel > 0 && (!c.utf8 || c.regel > bytes.count('\n') + bytes.count('\r') + 1))
            __builtin_trap();
        return;
    }
    const bool merk = bytes.startsWith("\xEF\xBB\xBF");
    const QByteArray utf8 = merk ? bytes.mid(3) : bytes;
    if (!merk && !QByteArrayView(utf8).isValidUtf8())
        __builtin_trap();
    if (ansi.size() > utf8.size() || ansiNaarTekst(ansi) != QString::fromUtf8(utf8))
        __builtin_trap();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    toetsCodering(bytes);
    CsvTabel tabel;
    const int fout = LeesCSVBytes(bytes, tabel);
    const Tabel ref = referentie(bytes);
    if (fout != ref.fout)
        __builtin_trap();
    if (fout != csvGeenFout)
        return 0;
    if (tabel.scheidingsteken() != ref.sep || tabel.rijen() != ref.rijen.size())
        __builtin_trap();
    for (qint32 r = 0; r < tabel.rijen(); ++r) {
        if (tabel.kolommen() != ref.rijen[r].size())
            __builtin_trap();
        for (int k = 0; k < tabel.kolommen(); ++k)
            if (tabel.veldBytes(r, k) != ref.rijen[r][k])
                __builtin_trap();
    }

    // Written as CSV and read again: the same fields.
    std::string uit;
    for (qint32 r = 0; r < tabel.rijen(); ++r) {
        for (int k = 0; k < tabel.kolommen(); ++k) {
            if (k > 0)
                uit += ',';
            VoegCSVVeldToe(uit, tabel.veld(r, k));
        }
        uit += "\r\n";
    }
    // (A table of two rows, its dropped last line gone, is too short to be read back.)
    CsvTabel terug;
    const int terugFout = LeesCSVBytes(QByteArray(uit.data(), qsizetype(uit.size())), terug);
    if (tabel.rijen() < csvMinRegels) {
        if (terugFout != csvFoutTeWeinigRegels)
            __builtin_trap();
        return 0;
    }
    if (terugFout != csvGeenFout)
        __builtin_trap();
    if (terug.rijen() != tabel.rijen() || terug.kolommen() != tabel.kolommen() || terug.scheidingsteken() != ',')
        __builtin_trap();
    for (qint32 r = 0; r < tabel.rijen(); ++r)
        for (int k = 0; k < tabel.kolommen(); ++k)
            if (terug.veld(r, k) != tabel.veld(r, k))
                __builtin_trap();
    return 0;
}
