#include "csv/csvlezer.h"

#include "model/ansi.h"
#include "model/binair.h"
#include "platform/simd.h"

#include <limits>

namespace ab {

namespace {

constexpr unsigned char quote = '"';
constexpr unsigned char cr = '\r';
constexpr unsigned char lf = '\n';

const unsigned char *begin(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

// The first byte from p on that is one of a, b, c or (when given) e; n when
// none is.
qint64 zoek(const unsigned char *d, qint64 p, qint64 n, unsigned char a, unsigned char b, unsigned char c,
            int e = -1)
{
    return ZoekEenVan(d, p, n, a, b, c, e);
}

// Where the line that starts at p ends (its first CR or LF, or n).
qint64 regelEinde(const unsigned char *d, qint64 p, qint64 n)
{
    return zoek(d, p, n, cr, lf, lf);
}

// Past the line end at p: CR LF counts as one, any other CR or LF alone.
qint64 naRegelEinde(const unsigned char *d, qint64 p, qint64 n)
{
    if (p >= n)
        return n;
    if (d[p] == cr && p + 1 < n && d[p + 1] == lf)
        return p + 2;
    return p + 1;
}

struct Poging {
    bool compleet = false; // scanned to the end of the line without a fault
    bool inQuotes = false; // ... and ended inside quotes
    qint64 aantal = 0;     // fields counted
};

// One attempt of the separator test on the first line d[0 .. n).
Poging probeer(const unsigned char *d, qint64 n, unsigned char sep)
{
    Poging uit;
    if (n == 0)
        return uit;
    uit.aantal = 1;
    bool veldLeeg = true;
    bool in = false;
    for (qint64 i = 0; i < n; ++i) {
        const unsigned char c = d[i];
        if (!in) {
            if (c == sep) {
                ++uit.aantal;
                veldLeeg = true;
            } else if (c == quote) {
                if (!veldLeeg)
                    return uit;
                in = true;
            } else {
                veldLeeg = false;
            }
        } else if (c == quote) {
            if (i + 1 == n) {
                in = false;
            } else if (d[i + 1] == quote) {
                veldLeeg = false;
                ++i;
            } else if (d[i + 1] == sep) {
                in = false;
            } else {
                return uit;
            }
        } else {
            veldLeeg = false;
        }
    }
    uit.compleet = true;
    uit.inQuotes = in;
    return uit;
}

// The lines of the file, counted up to at most max.
qint64 telRegels(const unsigned char *d, qint64 n, qint64 max)
{
    qint64 p = 0, aantal = 0;
    while (p < n && aantal < max) {
        p = naRegelEinde(d, regelEinde(d, p, n), n);
        ++aantal;
    }
    return aantal;
}

} // namespace

CsvScheiding BepaalScheidingsteken(const QByteArray &bytes)
{
    const unsigned char *d = begin(bytes);
    const qint64 eerste = regelEinde(d, 0, bytes.size());
    CsvScheiding uit;
    const Poging komma = probeer(d, eerste, ',');
    if (komma.compleet && komma.aantal != 1 && !komma.inQuotes) {
        uit.teken = ',';
        uit.kolommen = komma.aantal;
        return uit;
    }
    const Poging punt = probeer(d, eerste, ';');
    if (punt.compleet && !punt.inQuotes) {
        uit.teken = ';';
        uit.kolommen = punt.aantal;
        return uit;
    }
    uit.teken = ';';
    uit.fout = punt.compleet ? csvFoutOpenQuote : csvFoutVorm;
    return uit;
}

int LeesCSVVelden(const QByteArray &bytes, const CsvScheiding &scheiding, CsvTabel &tabel, qint64 *foutRegel)
{
    if (foutRegel)
        *foutRegel = 0;
    if (scheiding.fout != csvGeenFout) {
        if (foutRegel)
            *foutRegel = 1;
        return scheiding.fout;
    }
    if (scheiding.kolommen > csvMaxKolommen)
        return csvFoutTeVeelKolommen;
    if (scheiding.kolommen < csvMinKolommen)
        return csvFoutTeWeinigKolommen;
    const unsigned char *d = begin(bytes);
    const qint64 n = bytes.size();
    if (telRegels(d, n, csvMinRegels) < csvMinRegels)
        return csvFoutTeWeinigRegels;
    const int K = int(scheiding.kolommen);
    const auto sep = static_cast<unsigned char>(scheiding.teken);

    QList<qint64> rijBegin;
    QList<quint32> veldEinde;
    // Room for the rows that the lines of the first 64 KiB suggest, never more
    // than the file can hold (a row takes at least K bytes); the lists grow
    // beyond it when needed.
    {
        const qint64 proef = std::min<qint64>(n, 1 << 16);
        qint64 q = 0, regels = 0;
        while (q < proef) {
            q = naRegelEinde(d, regelEinde(d, q, proef), proef);
            ++regels;
        }
        const auto geschat = qint64(double(regels) * double(n) / double(proef) * 1.02) + 16;
        const qint64 schatting = std::min(geschat, n / K + 1);
        rijBegin.reserve(qsizetype(schatting));
        veldEinde.reserve(qsizetype(schatting * K));
    }

    // A fault of the line being read (every line before it is a row).
    const auto opRegel = [&](int fout) {
        if (foutRegel)
            *foutRegel = rijBegin.size() + 1;
        return fout;
    };
    qint64 p = 0;
    while (p < n) {
        const qint64 regelBegin = p;
        // An empty line: dropped when it is the last one, an error elsewhere.
        if (d[p] == cr || d[p] == lf) {
            p = naRegelEinde(d, p, n);
            if (p == n)
                break;
            return opRegel(csvFoutVorm);
        }
        int velden = 0;
        for (;;) {
            if (p < n && d[p] == quote) {
                ++p;
                for (;;) {
                    p = zoek(d, p, n, quote, cr, lf);
                    if (p == n || d[p] != quote)
                        return opRegel(csvFoutOpenQuote);
                    if (p + 1 < n && d[p + 1] == quote) {
                        p += 2;
                        continue;
                    }
                    ++p; // the closing quote: the separator or the line end must follow
                    if (p < n && d[p] != sep && d[p] != cr && d[p] != lf)
                        return opRegel(csvFoutVorm);
                    break;
                }
            } else {
                // An unquoted field ends at the separator or the line end; a
                // quote in it is out of place.
                p = zoek(d, p, n, sep, cr, lf, quote);
                if (p < n && d[p] == quote)
                    return opRegel(csvFoutVorm); // a quote after the start of a field
            }
            if (p - regelBegin > qint64(std::numeric_limits<quint32>::max()))
                throw BestandFout(QStringLiteral("A line of the CSV file is too long."));
            veldEinde.append(quint32(p - regelBegin));
            ++velden;
            if (p < n && d[p] == sep) {
                if (velden == K)
                    return opRegel(csvFoutVorm); // more fields than the first line
                ++p;
                continue;
            }
            break;
        }
        p = naRegelEinde(d, p, n);
        if (velden < K) {
            // A short line: dropped when it is the last one, an error elsewhere.
            if (p == n) {
                veldEinde.resize(veldEinde.size() - velden);
                break;
            }
            return opRegel(csvFoutVorm);
        }
        if (rijBegin.size() >= std::numeric_limits<qint32>::max())
            throw BestandFout(QStringLiteral("The CSV file has too many lines."));
        rijBegin.append(regelBegin);
    }

    tabel.bytes_ = bytes;
    tabel.scheidingsteken_ = scheiding.teken;
    tabel.kolommen_ = K;
    tabel.rijen_ = qint32(rijBegin.size());
    tabel.rijBegin_ = std::move(rijBegin);
    tabel.veldEinde_ = std::move(veldEinde);
    return csvGeenFout;
}

int LeesCSVBytes(const QByteArray &bytes, CsvTabel &tabel)
{
    return LeesCSVVelden(bytes, BepaalScheidingsteken(bytes), tabel);
}

bool CsvTabel::grenzen(qint32 rij, int kolom, qint64 &begin, qint64 &einde, bool &omsloten) const
{
    if (rij < 0 || rij >= rijen_ || kolom < 0 || kolom >= kolommen_)
        return false;
    const qint64 regel = rijBegin_[rij];
    const qsizetype i = qsizetype(rij) * kolommen_ + kolom;
    begin = kolom == 0 ? regel : regel + veldEinde_[i - 1] + 1;
    einde = regel + veldEinde_[i];
    // Quotes that enclose the field are not part of it (the reader accepted
    // only a field that starts with a quote and ends with the closing one).
    omsloten = einde - begin >= 2 && bytes_[begin] == '"';
    if (omsloten) {
        ++begin;
        --einde;
    }
    return true;
}

QByteArray CsvTabel::veldBytes(qint32 rij, int kolom) const
{
    qint64 b = 0, e = 0;
    bool omsloten = false;
    if (!grenzen(rij, kolom, b, e, omsloten))
        return {};
    QByteArray uit = bytes_.mid(b, e - b);
    // Inside an enclosed field every quote is one of a doubled pair.
    if (omsloten && uit.contains('"'))
        uit.replace("\"\"", "\"");
    return uit;
}

QString CsvTabel::veld(qint32 rij, int kolom) const
{
    QString uit;
    veldIn(rij, kolom, uit);
    return uit;
}

void CsvTabel::veldIn(qint32 rij, int kolom, QString &uit) const
{
    qint64 b = 0, e = 0;
    bool omsloten = false;
    if (!grenzen(rij, kolom, b, e, omsloten)) {
        uit.clear();
        return;
    }
    ansiNaarTekst(bytes_.constData() + b, e - b, uit);
    if (omsloten && uit.contains(u'"'))
        uit.replace(QStringLiteral("\"\""), QStringLiteral("\""));
}

} // namespace ab
