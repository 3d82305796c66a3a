#include "csv/csvomzetting.h"

#include "csv/csvimport.h"
#include "model/waarden.h"
#include "model/nieuwelijst.h"
#include "platform/geheugen.h"

#include <QHash>
#include <QLocale>
#include <cmath>

namespace ab {

namespace {

bool cijfer(QChar c) { return c >= u'0' && c <= u'9'; }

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

bool LeesDatum(QStringView tekst, QStringView patroon, CsvLetters letters, Datum &datum)
{
    qsizetype p = 0, t = 0;
    const qsizetype P = patroon.size(), T = tekst.size();
    int dag = 0, maand = 0, jaar = 0;
    while (p < P && t < T) {
        const QChar c = patroon[p];
        if (c == letters.dag || c == letters.maand) {
            if (!cijfer(tekst[t]))
                return false;
            int getal = waarde(tekst[t]);
            if (t + 1 < T && cijfer(tekst[t + 1])) {
                getal = getal * 10 + waarde(tekst[t + 1]);
                t += 2;
            } else {
                t += 1;
            }
            (c == letters.dag ? dag : maand) = getal;
            p += 2;
        } else if (c == letters.jaar) {
            if (t + 1 >= T || !cijfer(tekst[t]) || !cijfer(tekst[t + 1]))
                return false;
            const bool vier = p + 2 < P && patroon[p + 2] == letters.jaar;
            if (vier && T - t >= 4 && cijfer(tekst[t + 2]) && cijfer(tekst[t + 3])) {
                jaar = waarde(tekst[t]) * 1000 + waarde(tekst[t + 1]) * 100 + waarde(tekst[t + 2]) * 10
                    + waarde(tekst[t + 3]);
                t += 4;
            } else {
                jaar = 2000 + waarde(tekst[t]) * 10 + waarde(tekst[t + 1]);
                t += 2;
            }
            p += vier ? 4 : 2;
        } else {
            if (tekst[t] != c)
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

void CsvImport::leesTekstKolom(int kolom, QVector<QString> &uit)
{
    const qint32 n = csvAantalRijen();
    rijLengte(uit, n);
    if (kolom < 0)
        return;
    for (qint32 r = csvEersteRij; r < n; ++r)
        uit[r] = csvVelden.veld(r, kolom);
}

// The entries' own texts: each field decoded into one reused buffer and kept
// in the entries' compact form, without a string of its own.
void CsvImport::leesTekstKolom(int kolom, QVector<Tekst> &uit)
{
    const qint32 n = csvAantalRijen();
    rijLengte(uit, n);
    if (kolom < 0)
        return;
    QString t;
    for (qint32 r = csvEersteRij; r < n; ++r) {
        csvVelden.veldIn(r, kolom, t);
        uit[r] = Tekst(QStringView(t));
    }
}

bool CsvImport::LeesSubcategorieen(int kolom)
{
    leesTekstKolom(kolom, csvSubcategorie);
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
    leesTekstKolom(kolom, (verschuiving == 3 ? csvExtraLijst : csvExtraTekst)[size_t(nummer - 1)]);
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
    QString t; // one buffer for every row: the text is only parsed
    for (qint32 r = csvEersteRij; r < n; ++r) {
        csvVelden.veldIn(r, kolom, t);
        if (!LeesBedrag(t, uit[r], decimaal)) {
            csvFout = L_(TaalTekst::CsvOngeldigBedrag) + u' ' + t;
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
    QString p, m;
    for (qint32 r = csvEersteRij; r < n; ++r) {
        csvVelden.veldIn(r, plus, p);
        csvVelden.veldIn(r, min, m);
        // A cell counts as filled when it holds anything, blanks included.
        if (p.isEmpty() == m.isEmpty()) {
            csvFout = L_(TaalTekst::CsvOngeldigBedrag) + u' ' + p + QStringLiteral(" / ") + m;
            return false;
        }
        const QString &t = p.isEmpty() ? m : p;
        csvSoort[r] = p.isEmpty() ? 1 : 0;
        if (!LeesBedrag(t, uit[r], decimaal)) {
            csvFout = L_(TaalTekst::CsvOngeldigBedrag) + u' ' + t;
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
    QString t;
    for (qint32 r = csvEersteRij; r < n; ++r) {
        csvVelden.veldIn(r, kolom, t);
        if (!LeesDatum(t, patroon, letters, csvDatums[r])) {
            csvFout = L_(TaalTekst::CsvDatumPastNiet) + u' ' + patroon + u':' + u'\n' + t;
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
