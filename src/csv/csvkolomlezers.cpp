// The column readers of the CSV import: each mapped column of the field
// table into its row array, the rows in pieces on several threads at once.
#include "csv/csvkolomlezers.h"

#include "csv/csvdatumpatroon.h"
#include "csv/csvkolomteksten.h"

namespace ab {

using namespace omzet;

template <class Plek>
void CsvImport::leesTekstKolom(int kolom, Plek uit, QList<Tekst> *nieuw)
{
    const qint32 m = csvAantalRijen() - csvEersteRij;
    KolomTeksten<Plek> teksten(csvVelden, kolom, csvEersteRij, m, uit, nieuw);
    const int stukken = aantalStukken(m);
    teksten.bereidVoor(stukken);
    samen(stukken, [&](int s) {
        const qint32 van = qint32(qint64(m) * s / stukken), tot = qint32(qint64(m) * (s + 1) / stukken);
        for (qint32 i = van; i < tot; ++i)
            teksten.maak(s, van, i, csvVelden.rij(csvEersteRij + i));
    });
    teksten.rondAf();
}

bool CsvImport::LeesSubcategorieen(int kolom)
{
    csvSubcategorieNieuw.emplace();
    leesTekstKolom(kolom, rijPlek(csvSubcategorie, csvAantalRijen()), &*csvSubcategorieNieuw);
    return true;
}

bool CsvImport::LeesOmschrijvingen(int kolom)
{
    leesTekstKolom(kolom, rijPlek(csvOmschrijving, csvAantalRijen()), nullptr);
    return true;
}

bool CsvImport::LeesExtraTeksten(int kolom, int nummer, int verschuiving)
{
    if (nummer < 1 || nummer > 3)
        return true;
    const size_t j = size_t(nummer - 1);
    const qint32 n = csvAantalRijen();
    if (verschuiving == 3) {
        csvExtraLijstNieuw[j].emplace();
        leesTekstKolom(kolom, rijPlek(csvExtraLijst[j], n), &*csvExtraLijstNieuw[j]);
    } else {
        leesTekstKolom(kolom, rijPlek(csvExtraTekst[j], n), nullptr);
    }
    return true;
}

// One amount field as LeesBedrag reads its text: from the field's own bytes
// when they read as Latin-1 and hold no doubled quotes (the common case, no
// string made), else from its decoded text.
bool CsvImport::leesBedragVeld(qint32 rij, int kolom, Bedrag &bedrag, QChar decimaal) const
{
    return leesBedragVeld(csvVelden.rij(rij), rij, kolom, bedrag, decimaal);
}
bool CsvImport::leesBedragVeld(const CsvTabel::Rij &velden, qint32 rij, int kolom, Bedrag &bedrag,
                               QChar decimaal) const
{
    bool enkel = true;
    const QByteArrayView v = velden.veldRuw(kolom, enkel);
    if (enkel && latijn(v))
        return LeesBedrag(QLatin1StringView(v.data(), v.size()), bedrag, decimaal);
    return LeesBedrag(csvVelden.veld(rij, kolom), bedrag, decimaal);
}

bool CsvImport::LeesBedragen(int kolom)
{
    return leesBedragKolom(kolom, rijPlek(csvBedrag, csvAantalRijen()), nietsMeer);
}

bool CsvImport::LeesBedragenExcl(int kolom)
{
    return leesBedragKolom(kolom, rijPlek(csvBedragExcl, csvAantalRijen()), nietsMeer);
}

bool CsvImport::LeesExtraBedragen(int kolom, int nummer)
{
    if (nummer < 1 || nummer > 3)
        return true;
    return leesBedragKolom(kolom, rijPlek(csvExtraBedrag[size_t(nummer - 1)], csvAantalRijen()), nietsMeer);
}

bool CsvImport::LeesBedragenApart(int plus, int min)
{
    const qint32 n = csvAantalRijen();
    rijLengte(csvSoort, n);
    return leesApart(plus, min, rijPlek(csvBedrag, n), RijPlek<quint8>{csvSoort.data()});
}

bool CsvImport::LeesBedragenExclApart(int plus, int min)
{
    const qint32 n = csvAantalRijen();
    rijLengte(csvSoort, n);
    return leesApart(plus, min, rijPlek(csvBedragExcl, n), RijPlek<quint8>{csvSoort.data()});
}

bool CsvImport::LeesCategorieen(int kolom)
{
    return leesCategorieen(kolom, rijPlek(csvSoort, csvAantalRijen()));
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
    return leesDatums(kolom, rijPlek(csvDatums, csvAantalRijen()));
}

// The pattern of date column kolom asked until it is valid (the examples
// from its first rows); false with csvFout set when the user cancelled.
bool CsvImport::vraagDatumPatroon(int kolom)
{
    if (!omg_ || !vragen)
        return false;
    const qint32 n = csvAantalRijen();
    QString &patroon = omg_->csvDatumFormaat;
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
            return true;
    }
}

CsvLetters CsvImport::datumLetters() const
{
    return csvLetters(L_(TaalTekst::WoordDag), L_(TaalTekst::WoordMaand), L_(TaalTekst::WoordJaar));
}

// One date field by the valid pattern p: from the field's own bytes where
// they read as Latin-1, else from its text.
bool CsvImport::leesDatumVeld(qint32 r, int kolom, QStringView p, CsvLetters letters, Datum &datum) const
{
    bool enkel = true;
    const QByteArrayView v = csvVelden.veldRuw(r, kolom, enkel);
    return enkel && latijn(v) ? leesDatumVan(v, p, letters, datum) == CsvDatumUitkomst::Goed
                              : LeesDatum(csvVelden.veld(r, kolom), p, letters, datum);
}

void CsvImport::zetDatumFout(qint32 r, int kolom)
{
    const QString veld = csvVelden.veld(r, kolom);
    Datum d = 0;
    if (LeesDatumUitkomst(veld, omg_->csvDatumFormaat, datumLetters(), d) == CsvDatumUitkomst::BestaatNiet)
        csvFout = regelFout(r, L_(TaalTekst::CsvDatumBestaatNiet) + u' ' + veld);
    else
        csvFout = regelFout(r, L_(TaalTekst::CsvDatumPastNiet) + u' ' + omg_->csvDatumFormaat + u':' + u'\n' + veld);
}

QString CsvImport::regelFout(qint64 rij, const QString &tekst) const
{
    // Every line of the file is a row of the table: row r is line r + 1.
    return L_(TaalTekst::CsvRegel) + u' ' + QString::number(rij + 1) + QStringLiteral(": ") + tekst;
}

template <class Plek>
bool CsvImport::leesDatums(int kolom, Plek datum)
{
    const qint32 n = csvAantalRijen();
    if (kolom < 0) {
        const Datum nu = omg_ ? uitQDateTime(omg_->nu()) : 0;
        for (qint32 r = csvEersteRij; r < n; ++r)
            datum(r) = nu;
        return true;
    }
    if (!vraagDatumPatroon(kolom))
        return false;
    const QStringView p = omg_->csvDatumFormaat;
    const CsvLetters letters = datumLetters();
    const qint32 r = inStukken(csvEersteRij, n, [&](qint32 van, qint32 tot) {
        for (qint32 r = van; r < tot; ++r)
            if (!leesDatumVeld(r, kolom, p, letters, datum(r)))
                return r;
        return tot;
    });
    if (r < n) {
        zetDatumFout(r, kolom);
        return false;
    }
    return true;
}
} // namespace ab
