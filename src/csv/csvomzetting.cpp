#include "csv/csvomzetting.h"

#include "csv/csvimport.h"
#include "model/waarden.h"
#include "model/nieuwelijst.h"
#include "platform/geheugen.h"

#include <QHash>
#include <QLocale>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

namespace ab {

namespace {

bool cijfer(QChar c) { return c >= u'0' && c <= u'9'; }

// A field's characters for the date and amount readers: a decoded text, or
// the field's own bytes when they read as Latin-1 (see latijn).
QChar teken(QStringView v, qsizetype i) { return v[i]; }
QChar teken(QByteArrayView v, qsizetype i) { return QChar(char16_t(static_cast<unsigned char>(v[i]))); }

// Whether the Windows-1252 bytes stand for the characters of the same number
// (every byte but 0x80..0x9F, where the code page has characters of its own).
bool latijn(QByteArrayView v)
{
    for (const char c : v)
        if ((static_cast<unsigned char>(c) & 0xE0) == 0x80)
            return false;
    return true;
}

// A row array sized for the file; a large one backed by large pages, which
// spares a file of a million rows most of its page faults.
template <class V>
void rijLengte(V &v, qint32 n)
{
    if (v.size() == n)
        return;
    v.reserve(n);
    GrotePaginasVoorRuimte(v);
    v.resize(n);
}
int waarde(QChar c) { return c.unicode() - u'0'; }

} // namespace

CsvLetters csvLetters(const QString &dag, const QString &maand, const QString &jaar)
{
    const auto eerste = [](const QString &t) { return t.isEmpty() ? QChar() : t.front(); };
    const QChar d = eerste(dag), m = eerste(maand), j = eerste(jaar);
    const auto bruikbaar = [](QChar c) { return c.isLetter() && c.isLower(); };
    if (!bruikbaar(d) || !bruikbaar(m) || !bruikbaar(j) || d == m || d == j || m == j)
        return {};
    return {d, m, j};
}

int ControleerDatumFormaat(const QString &patroon, CsvLetters letters)
{
    const qsizetype n = patroon.size();
    bool dag = false, maand = false, jaar = false;
    // A run of two letters, taken once; a later letter is a fault of its own.
    const auto paar = [&](qsizetype &i, QChar letter, bool &gezien, int teVeel, int tweemaal) {
        if (gezien)
            return i > 0 && patroon[i - 1] == letter ? teVeel : tweemaal;
        if (i + 1 >= n || patroon[i + 1] != letter)
            return teVeel;
        gezien = true;
        i += 2;
        return 0;
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = patroon[i];
        int fout = 0;
        if (c == letters.dag) {
            fout = paar(i, letters.dag, dag, int(TaalTekst::PatroonDag), int(TaalTekst::PatroonDagDubbel));
        } else if (c == letters.maand) {
            fout = paar(i, letters.maand, maand, int(TaalTekst::PatroonMaand), int(TaalTekst::PatroonMaandDubbel));
        } else if (c == letters.jaar) {
            const bool eerder = jaar;
            fout = paar(i, letters.jaar, jaar, int(TaalTekst::PatroonJaar), int(TaalTekst::PatroonJaarDubbel));
            if (!fout && !eerder && i + 1 < n && patroon[i] == letters.jaar && patroon[i + 1] == letters.jaar)
                i += 2; // four year letters
        } else {
            ++i;
        }
        if (fout)
            return fout;
    }
    if (!dag)
        return int(TaalTekst::PatroonGeenDag);
    if (!maand)
        return int(TaalTekst::PatroonGeenMaand);
    if (!jaar)
        return int(TaalTekst::PatroonGeenJaar);
    return 0;
}

namespace {

template <class V>
bool leesDatumVan(V tekst, QStringView patroon, CsvLetters letters, Datum &datum)
{
    qsizetype p = 0, t = 0;
    const qsizetype P = patroon.size(), T = tekst.size();
    int dag = 0, maand = 0, jaar = 0;
    while (p < P && t < T) {
        const QChar c = patroon[p];
        if (c == letters.dag || c == letters.maand) {
            if (!cijfer(teken(tekst, t)))
                return false;
            int getal = waarde(teken(tekst, t));
            if (t + 1 < T && cijfer(teken(tekst, t + 1))) {
                getal = getal * 10 + waarde(teken(tekst, t + 1));
                t += 2;
            } else {
                t += 1;
            }
            (c == letters.dag ? dag : maand) = getal;
            p += 2;
        } else if (c == letters.jaar) {
            if (t + 1 >= T || !cijfer(teken(tekst, t)) || !cijfer(teken(tekst, t + 1)))
                return false;
            const bool vier = p + 2 < P && patroon[p + 2] == letters.jaar;
            if (vier && T - t >= 4 && cijfer(teken(tekst, t + 2)) && cijfer(teken(tekst, t + 3))) {
                jaar = waarde(teken(tekst, t)) * 1000 + waarde(teken(tekst, t + 1)) * 100 + waarde(teken(tekst, t + 2)) * 10
                    + waarde(teken(tekst, t + 3));
                t += 4;
            } else {
                jaar = 2000 + waarde(teken(tekst, t)) * 10 + waarde(teken(tekst, t + 1));
                t += 2;
            }
            p += vier ? 4 : 2;
        } else {
            if (teken(tekst, t) != c)
                return false;
            ++p;
            ++t;
        }
    }
    if (p != P || maand < 1 || maand > 12 || jaar < 100 || jaar > 9999 || dag < 1
        || dag > DagenInMaand(maand, jaar))
        return false;
    const auto d = datumUitJMD(jaar, maand, dag);
    if (!d)
        return false;
    datum = *d;
    return true;
}

} // namespace

bool LeesDatum(QStringView tekst, QStringView patroon, CsvLetters letters, Datum &datum)
{
    return leesDatumVan(tekst, patroon, letters, datum);
}

bool LijktOpDatum(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (t.size() < 6 || !t.front().isDigit())
        return false;
    static const char *const vormen[] = {"d-M-yyyy", "d/M/yyyy", "d.M.yyyy", "yyyy-M-d", "yyyy/M/d", "yyyy.M.d",
                                         "M/d/yyyy", "d-M-yy",   "d/M/yy",   "d.M.yy",   "yyyyMMdd"};
    for (const char *v : vormen)
        if (QDate::fromString(t, QLatin1String(v)).isValid())
            return true;
    return QLocale::system().toDate(t, QLocale::ShortFormat).isValid();
}

QString CsvPercentage(Bedrag incl, Bedrag excl, QChar decimaalTeken)
{
    if (excl == 0)
        return {};
    const double pct = double((incl - excl) * 100) / double(excl);
    // One decimal, halves away from zero.
    const double afgerond = std::round(pct * 10.0) / 10.0;
    QString t = QString::number(afgerond, 'f', 1);
    if (t == QLatin1String("-0.0"))
        t = QStringLiteral("0.0");
    t.replace(u'.', decimaalTeken);
    return t;
}

// ---------------------------------------------------------------- converters

namespace {

// A quick spread of a text's bytes over 64 bits (never 0: that marks an
// empty field below).
quint64 spreiding(const char *b, qsizetype n)
{
    quint64 h = quint64(n) * 0x9E3779B97F4A7C15ULL;
    qsizetype i = 0;
    for (; i + 8 <= n; i += 8) {
        quint64 w;
        std::memcpy(&w, b + i, 8);
        h = (h ^ w) * 0x9E3779B97F4A7C15ULL;
        h ^= h >> 29;
    }
    quint64 rest = 0;
    std::memcpy(&rest, b + i, size_t(n - i));
    h ^= rest;
    h = (h ^ (h >> 33)) * 0xFF51AFD7ED558CCDULL;
    h = (h ^ (h >> 33)) * 0xC4CEB9FE1A85EC53ULL;
    h ^= h >> 33;
    return h | 1;
}

// Room for n values of a plain type, not filled, with the large-page hint; a
// large block comes straight from the system, whose pages are touched only as
// they are used.
template <class T>
struct Ruimte {
    explicit Ruimte(size_t n, bool nul)
        : p(static_cast<T *>(nul ? std::calloc(n ? n : 1, sizeof(T)) : std::malloc((n ? n : 1) * sizeof(T))))
    {
        if (!p)
            throw std::bad_alloc();
        GrotePaginasVoor(p, qsizetype(n * sizeof(T)));
    }
    ~Ruimte() { std::free(p); }
    Ruimte(const Ruimte &) = delete;
    Ruimte &operator=(const Ruimte &) = delete;
    T &operator[](size_t i) { return p[i]; }
    T *p;
};

// Markers of a row's hash: an empty field, a text made already (a field whose
// doubled quotes were made single, or one too long for the bytes form).
constexpr quint64 leegVeld = 0;
constexpr quint64 alGemaakt = quint64(1) << 63;

} // namespace

// The texts of a column, made from the table's bytes into shared blocks (one
// byte a character, no string of their own) and shared: equal texts are one
// text, found through an open-addressed table of the rows where each first
// occurs. The hash of a row some rows ahead is worked out while the current
// one is looked up, so that its slot is on its way into the cache.
// nieuw, when given, gets the rows where a text first occurs, in order (an
// empty text included).
void CsvImport::leesTekstKolom(int kolom, QVector<Tekst> &uit, QList<qint32> *nieuw)
{
    const qint32 n = csvAantalRijen();
    rijLengte(uit, n);
    if (nieuw)
        nieuw->clear();
    const qint32 m = n - csvEersteRij;
    if (m <= 0)
        return;
    if (kolom < 0) {
        if (nieuw)
            nieuw->append(csvEersteRij);
        return;
    }
    if (nieuw) {
        nieuw->reserve(m);
        GrotePaginasVoorRuimte(*nieuw);
    }

    // A row's hash and bytes, worked out some rows ahead.
    struct Veld {
        quint64 hash = leegVeld;
        QByteArrayView bytes;
    };
    const auto bereken = [&](qint32 i, Veld &v) {
        const qint32 r = csvEersteRij + i;
        bool enkel = true;
        v.bytes = csvVelden.veldRuw(r, kolom, enkel);
        if (v.bytes.isEmpty()) {
            v.hash = leegVeld;
        } else if (enkel && v.bytes.size() <= 65535) {
            v.hash = spreiding(v.bytes.data(), v.bytes.size()) & ~alGemaakt;
        } else {
            Tekst t(csvVelden.veld(r, kolom));
            v.bytes = t.ansi();
            v.hash = (t.isAnsi() ? spreiding(v.bytes.data(), v.bytes.size())
                                 : spreiding(reinterpret_cast<const char *>(t.eigen().utf16()), t.eigen().size() * 2) ^ 2)
                | alGemaakt;
            uit[r] = std::move(t);
        }
    };

    // The slot of a text: the hash's high half, which also chooses the slot.
    const size_t vakken = std::bit_ceil(size_t(m) * 2);
    const size_t masker = vakken - 1;
    struct Vak {
        quint32 kenmerk;
        qint32 rij; // 1 + the row where the text first occurs; 0: free
    };
    Ruimte<Vak> tabel(vakken, true);
    const auto kenmerkVan = [](quint64 h) { return quint32((h & ~alGemaakt) >> 32); };

    constexpr qint32 vooruit = 16;
    Veld ring[2 * vooruit];
    constexpr qint32 ringMasker = 2 * vooruit - 1;
    for (qint32 i = 0; i < std::min(m, vooruit); ++i)
        bereken(i, ring[i]);

    TekstBouwer bouwer;
    qint64 gemaakt = 0; // bytes made so far: the next block grows with them
    bool leegGezien = false;
    for (qint32 i = 0; i < m; ++i) {
        if (i + vooruit < m) {
            Veld &later = ring[(i + vooruit) & ringMasker];
            bereken(i + vooruit, later);
#if defined(__GNUC__)
            if (later.hash != leegVeld)
                __builtin_prefetch(&tabel[size_t(kenmerkVan(later.hash)) & masker]);
#endif
        }
        const Veld &v = ring[i & ringMasker];
        const qint32 r = csvEersteRij + i;
        if (v.hash == leegVeld) {
            uit[r] = Tekst();
            if (nieuw && !leegGezien)
                nieuw->append(r);
            leegGezien = true;
            continue;
        }
        const bool alKlaar = (v.hash & alGemaakt) != 0;
        const quint32 kenmerk = kenmerkVan(v.hash);
        for (size_t p = size_t(kenmerk) & masker;; p = (p + 1) & masker) {
            Vak &vak = tabel[p];
            if (vak.rij == 0) {
                if (!alKlaar) {
                    const qsizetype k = v.bytes.size();
                    std::memcpy(bouwer.plek(k, std::max<qint64>({k, gemaakt, 1 << 16})), v.bytes.data(), size_t(k));
                    uit[r] = bouwer.maak(k);
                    gemaakt += k;
                }
                vak = {kenmerk, r + 1};
                if (nieuw)
                    nieuw->append(r);
                break;
            }
            if (vak.kenmerk != kenmerk)
                continue;
            const Tekst &eerder = uit[vak.rij - 1];
            const bool gelijk =
                alKlaar && !uit[r].isAnsi() ? eerder == uit[r] : eerder.isAnsi() && eerder.ansi() == v.bytes;
            if (gelijk) {
                uit[r] = eerder;
                break;
            }
        }
    }
}

bool CsvImport::LeesSubcategorieen(int kolom)
{
    csvSubcategorieNieuw.emplace();
    leesTekstKolom(kolom, csvSubcategorie, &*csvSubcategorieNieuw);
    return true;
}

bool CsvImport::LeesOmschrijvingen(int kolom)
{
    leesTekstKolom(kolom, csvOmschrijving);
    return true;
}

bool CsvImport::LeesExtraTeksten(int kolom, int nummer, int verschuiving)
{
    if (nummer < 1 || nummer > 3)
        return true;
    const size_t j = size_t(nummer - 1);
    if (verschuiving == 3) {
        csvExtraLijstNieuw[j].emplace();
        leesTekstKolom(kolom, csvExtraLijst[j], &*csvExtraLijstNieuw[j]);
    } else {
        leesTekstKolom(kolom, csvExtraTekst[j]);
    }
    return true;
}

// One amount field as LeesBedrag reads its text: from the field's own bytes
// when they read as Latin-1 and hold no doubled quotes (the common case, no
// string made), else from its decoded text.
bool CsvImport::leesBedragVeld(qint32 rij, int kolom, Bedrag &bedrag, QChar decimaal) const
{
    bool enkel = true;
    const QByteArrayView v = csvVelden.veldRuw(rij, kolom, enkel);
    constexpr qsizetype maxKort = 64;
    if (!enkel || v.size() > maxKort || !latijn(v))
        return LeesBedrag(csvVelden.veld(rij, kolom), bedrag, decimaal);
    // The text cleaned as LeesBedrag cleans it: digits, "." for either
    // decimal sign, a leading "-", blanks left out.
    char16_t schoon[maxKort];
    qsizetype k = 0;
    int punten = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const QChar c = teken(v, i);
        if (c >= u'0' && c <= u'9') {
            schoon[k++] = c.unicode();
        } else if (c == u'.' || c == decimaal) {
            schoon[k++] = u'.';
            ++punten;
        } else if (c == u'-') {
            if (k != 0)
                return false;
            schoon[k++] = u'-';
        } else if (c != u' ') {
            return false;
        }
    }
    if (punten >= 2)
        return false;
    const auto w = bedragUitDecimaal(QString::fromRawData(reinterpret_cast<const QChar *>(schoon), k));
    if (!w)
        return false;
    bedrag = *w;
    return true;
}

bool CsvImport::leesBedragKolom(int kolom, QVector<Bedrag> &uit)
{
    if (kolom < 0) {
        csvFout = L_(TaalTekst::CsvBedragNietGekozen);
        return false;
    }
    const qint32 n = csvAantalRijen();
    rijLengte(uit, n);
    const QChar decimaal = omg_ ? omg_->opmaak.decimaalTeken : QChar(u'.');
    for (qint32 r = csvEersteRij; r < n; ++r) {
        if (!leesBedragVeld(r, kolom, uit[r], decimaal)) {
            csvFout = L_(TaalTekst::CsvOngeldigBedrag) + u' ' + csvVelden.veld(r, kolom);
            return false;
        }
    }
    return true;
}

bool CsvImport::LeesBedragen(int kolom) { return leesBedragKolom(kolom, csvBedrag); }
bool CsvImport::LeesBedragenExcl(int kolom) { return leesBedragKolom(kolom, csvBedragExcl); }

bool CsvImport::LeesExtraBedragen(int kolom, int nummer)
{
    if (nummer < 1 || nummer > 3)
        return true;
    return leesBedragKolom(kolom, csvExtraBedrag[size_t(nummer - 1)]);
}

bool CsvImport::leesApart(int plus, int min, QVector<Bedrag> &uit)
{
    if (plus < 0 || min < 0) {
        csvFout = L_(TaalTekst::CsvBedragNietGekozen);
        return false;
    }
    const qint32 n = csvAantalRijen();
    rijLengte(uit, n);
    rijLengte(csvSoort, n);
    const QChar decimaal = omg_ ? omg_->opmaak.decimaalTeken : QChar(u'.');
    for (qint32 r = csvEersteRij; r < n; ++r) {
        bool enkel = true;
        const bool pLeeg = csvVelden.veldRuw(r, plus, enkel).isEmpty();
        const bool mLeeg = csvVelden.veldRuw(r, min, enkel).isEmpty();
        // A cell counts as filled when it holds anything, blanks included.
        if (pLeeg == mLeeg) {
            csvFout = L_(TaalTekst::CsvOngeldigBedrag) + u' ' + csvVelden.veld(r, plus) + QStringLiteral(" / ")
                + csvVelden.veld(r, min);
            return false;
        }
        const int kolom = pLeeg ? min : plus;
        csvSoort[r] = pLeeg ? 1 : 0;
        if (!leesBedragVeld(r, kolom, uit[r], decimaal)) {
            csvFout = L_(TaalTekst::CsvOngeldigBedrag) + u' ' + csvVelden.veld(r, kolom);
            return false;
        }
    }
    return true;
}

bool CsvImport::LeesBedragenApart(int plus, int min) { return leesApart(plus, min, csvBedrag); }
bool CsvImport::LeesBedragenExclApart(int plus, int min) { return leesApart(plus, min, csvBedragExcl); }

bool CsvImport::LeesCategorieen(int kolom)
{
    const qint32 n = csvAantalRijen();
    rijLengte(csvSoort, n);
    const auto vraag = [&](const QString &tekst) -> quint8 {
        // Closing the question without an answer answers expenses.
        const int a = vragen ? vragen->vraagCategorie(tekst) : 1;
        return a == 0 ? 0 : 1;
    };
    if (kolom < 0) {
        const quint8 a = vraag(L_(TaalTekst::CsvCategorieAlles));
        for (qint32 r = csvEersteRij; r < n; ++r)
            csvSoort[r] = a;
        return true;
    }
    // The words known so far, lower-cased; an answer adds the asked text.
    QHash<QString, quint8> woorden{
        {QStringLiteral("incomes"), 0},  {QStringLiteral("inkomsten"), 0}, {QStringLiteral("revenus"), 0},
        {QStringLiteral("expenses"), 1}, {QStringLiteral("uitgaven"), 1},  {u"d\u00e9penses"_qs, 1},
    };
    const QString voor = L_(TaalTekst::CsvCategorieVraag);
    for (qint32 r = csvEersteRij; r < n; ++r) {
        const QString t = csvVelden.veld(r, kolom);
        const QString klein = t.toLower();
        const auto it = woorden.constFind(klein);
        if (it != woorden.cend()) {
            csvSoort[r] = *it;
            continue;
        }
        const QString vraagTekst = voor + (voor.isEmpty() ? QString() : QStringLiteral(" ")) + u'"' + t + u'"' + u' '
            + L_(TaalTekst::CsvCategorieVraagSlot);
        const quint8 a = vraag(vraagTekst);
        woorden.insert(klein, a);
        csvSoort[r] = a;
    }
    return true;
}

bool CsvImport::ControleerDatumFormaat()
{
    if (!omg_)
        return false;
    const CsvLetters letters = csvLetters(L_(TaalTekst::WoordDag), L_(TaalTekst::WoordMaand), L_(TaalTekst::WoordJaar));
    const int fout = ab::ControleerDatumFormaat(omg_->csvDatumFormaat, letters);
    if (fout == 0)
        return true;
    berichten_.MsgBox(L_(TaalTekst(fout)), vbInformation | vbOKOnly, L_(TaalTekst::Datum));
    return false;
}

bool CsvImport::LeesDatums(int kolom)
{
    const qint32 n = csvAantalRijen();
    rijLengte(csvDatums, n);
    if (kolom < 0) {
        const Datum nu = omg_ ? uitQDateTime(omg_->nu()) : 0;
        for (qint32 r = csvEersteRij; r < n; ++r)
            csvDatums[r] = nu;
        return true;
    }
    if (!omg_ || !vragen)
        return false;
    QString &patroon = omg_->csvDatumFormaat;
    const CsvLetters letters = csvLetters(L_(TaalTekst::WoordDag), L_(TaalTekst::WoordMaand), L_(TaalTekst::WoordJaar));
    for (;;) {
        QString voorbeelden = L_(TaalTekst::CsvVoorbeelden);
        for (qint32 r = csvEersteRij; r < csvEersteRij + 3 && r < n; ++r)
            voorbeelden += u'\n' + csvVelden.veld(r, kolom);
        QString getypt = patroon;
        const bool ok = vragen->vraagDatumFormaat(voorbeelden, getypt);
        patroon = getypt.toLower(); // kept also after Cancel
        if (!ok) {
            csvFout = QString(csvStilAfbreken);
            return false;
        }
        if (ControleerDatumFormaat())
            break;
    }
    for (qint32 r = csvEersteRij; r < n; ++r) {
        // The field's own bytes where they read as Latin-1, else its text.
        bool enkel = true;
        const QByteArrayView v = csvVelden.veldRuw(r, kolom, enkel);
        const bool ok = enkel && latijn(v) ? leesDatumVan(v, patroon, letters, csvDatums[r])
                                           : LeesDatum(csvVelden.veld(r, kolom), patroon, letters, csvDatums[r]);
        if (!ok) {
            csvFout = L_(TaalTekst::CsvDatumPastNiet) + u' ' + patroon + u':' + u'\n' + csvVelden.veld(r, kolom);
            return false;
        }
    }
    return true;
}

// ---------------------------------------------------------------- driver

void CsvImport::VerwerkCSVKolommen(const CsvKoppeling &k, CsvVragen &v)
{
    if (!omg_) {
        WisCSVArrays();
        return;
    }
    vragen = &v;
    csvFout = L_(csvFoutTekst(csvFoutAlgemeen));
    csvValuta = k.valuta;
    csvZakelijk = k.zakelijk;
    for (int i = 0; i < 9; ++i)
        csvExtraGebruikt[size_t(i)] = k.kolom[size_t(8 + i)] >= 0;
    const qint32 n = csvAantalRijen();
    rijLengte(csvDatums, n);
    rijLengte(csvSoort, n);
    rijLengte(csvSubcategorie, n);
    rijLengte(csvOmschrijving, n);
    rijLengte(csvBedrag, n);
    if (csvZakelijk)
        rijLengte(csvBedragExcl, n);
    csvEersteRij = k.titels ? 1 : 0;

    const auto &c = k.kolom;
    bool ok = k.apart ? LeesBedragenApart(c[4], c[5]) && (!csvZakelijk || LeesBedragenExclApart(c[6], c[7]))
                      : LeesCategorieen(c[1]) && LeesBedragen(c[4]) && (!csvZakelijk || LeesBedragenExcl(c[6]));
    ok = ok && LeesDatums(c[0]) && LeesSubcategorieen(c[2]) && LeesOmschrijvingen(c[3]);
    for (int i = 0; ok && i < 9; ++i) {
        if (!csvExtraGebruikt[size_t(i)])
            continue;
        const int kolom = c[size_t(8 + i)], nummer = i % 3 + 1;
        if (i < 3)
            ok = LeesExtraBedragen(kolom, nummer);
        else
            ok = LeesExtraTeksten(kolom, nummer, i < 6 ? 3 : 0);
    }
    vragen = nullptr;
    if (!ok) {
        StopCSV();
        return;
    }
    if (csvInvoegen)
        VoegCSVInLijst(k);
    else
        MaakLijstVanCSV(k);
    WisCSVArrays();
}

} // namespace ab
