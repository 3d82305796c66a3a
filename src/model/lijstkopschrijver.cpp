// The list file's parts outside the entries: the header, the names, the
// column model, the recurring payments, the value lists and the settings at
// the end, and the checks of their limits before anything is written.
#include "model/lijstkopschrijver.h"

#include "model/ansi.h"
#include "model/lijstbestand.h"
#include "model/lijstformaat.h"
#include "model/nieuwelijst.h"
#include "model/standaardkolommen.h"
#include "model/wachtwoord.h"

namespace ab::lijstschrijven {

using namespace lijstformaat;

void controleerTekst(const QString &tekst, const char *wat)
{
    if (tekst.size() > maxTekstLengte)
        throw BestandFout(QStringLiteral("The list cannot be saved: %1 has %2 characters, at most %3 can be saved.")
                              .arg(QLatin1String(wat))
                              .arg(tekst.size())
                              .arg(maxTekstLengte));
}

// The scrambled Windows-1252 bytes of a text, one a character, at uit.
void verwarTekst(const QString &tekst, quint8 *uit)
{
    const auto *in = reinterpret_cast<const char16_t *>(tekst.constData());
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const char16_t c = in[i];
        uit[i] = verwarring::verwarByte(c < 0x80 ? quint8(c) : quint8(ansiByte(QChar(c))), i);
    }
}

// A text of the file: its Windows-1252 bytes scrambled, as a counted string.
void schrijfCode(BinSchrijver &s, const QString &tekst, const char *wat)
{
    controleerTekst(tekst, wat);
    const qsizetype n = tekst.size();
    s.schrijfInteger(qint16(n));
    if (n > 0)
        verwarTekst(tekst, reinterpret_cast<quint8 *>(s.plek(n)));
}

void schrijfWaardeLijst(BinSchrijver &s, const QStringList &waarden, const char *wat)
{
    s.schrijfLong(qint32(waarden.size()));
    for (const QString &w : waarden)
        schrijfCode(s, w, wat);
}

// Every limit of the format that does not depend on the entries, checked
// before the first byte goes out.
void controleerGrenzen(const LijstDocument &doc, const QByteArray &valuta)
{
    const Wachtwoord &pw = doc.eigenschappen.lijstWachtwoord;
    if (pw.soort != Wachtwoord::Soort::Geen && pw.soort != Wachtwoord::Soort::Controle)
        throw BestandFout(QStringLiteral("The list cannot be saved: its password has not been protected."));
    if (valuta.size() > lijstValutaMax)
        throw BestandFout(QStringLiteral("The list cannot be saved: the currency has %1 characters, at most %2 can be saved.")
                              .arg(valuta.size())
                              .arg(lijstValutaMax));
    if (doc.aantalRegelmatig() > maxRegelmatig)
        throw BestandFout(QStringLiteral("The list cannot be saved: it has more than %1 recurring payments.").arg(maxRegelmatig));
    controleerTekst(pw.tekst, "the password");
    controleerTekst(doc.eigenschappen.lijstBeschrijving, "the description");
    for (const QString &naam : doc.systeemNamen)
        controleerTekst(naam, "a name of a category or of VAT");
    for (const QString &titel : doc.kolommen.kolomTitel)
        controleerTekst(titel, "a column title");
    for (const QString &f : doc.filter.filterExtraLijst)
        controleerTekst(f, "a filter value");
    controleerTekst(doc.filter.filterSubcategorie, "the subcategory filter");
    for (const RegelmatigeBetaling &r : doc.regelmatig) {
        for (const QString *t : {&r.regNaam, &r.regSubcategorie, &r.regOmschrijving})
            controleerTekst(*t, "a payment template's text");
        for (size_t j = 0; j < 3; ++j) {
            controleerTekst(r.regExtraLijst[j], "a payment template's list value");
            controleerTekst(r.regExtraTekst[j], "a payment template's text");
        }
    }
}

// Marker, version, password, balances, description, currency and kind.
void schrijfKop(BinSchrijver &s, const LijstDocument &doc, const QByteArray &valuta)
{
    const LijstEigenschappen &e = doc.eigenschappen;
    const Wachtwoord &pw = e.lijstWachtwoord;
    s.schrijfBytes(marker, sizeof marker);
    // Version 5 only where it is needed: the order of entry as sort item.
    s.schrijfByte(doc.sorteer.sorteerItem == sorteerVolgordeInvoer ? 5 : 4);
    schrijfCode(s, pw.soort == Wachtwoord::Soort::Controle ? pw.tekst : QString(), "the password");
    s.schrijfCurrency(e.beginsaldo);
    s.schrijfCurrency(e.beginsaldoExcl);
    schrijfCode(s, e.lijstBeschrijving, "the description");
    s.schrijfByte(quint8(valuta.size()));
    s.schrijfBytes(valuta);
    s.schrijfVlag(e.zakelijk);
}

// The ten words, or -1 when they are the defaults.
void schrijfNamen(BinSchrijver &s, const LijstDocument &doc, const Taaltabel &taal)
{
    if (SysteemNamenStandaard(doc.systeemNamen, taal)) {
        s.schrijfInteger(-1);
        return;
    }
    for (const QString &naam : doc.systeemNamen)
        schrijfCode(s, naam, "a name of a category or of VAT");
}

// The column model; the titles of codes 0..9 only when they are not the defaults.
void schrijfKolommen(BinSchrijver &s, const LijstDocument &doc, const Taaltabel &taal)
{
    const KolomModel &k = doc.kolommen;
    s.schrijfInteger(k.aantalKolommen);
    s.schrijfLong(k.kolomRuimte);
    s.schrijfVlag(k.kolommenApart);
    const bool standaardTitels = ZijnStandaardTitels(doc, taal);
    s.schrijfVlag(standaardTitels);
    for (int code = 0; code < aantalKolomCodes; ++code) {
        const size_t c = size_t(code);
        s.schrijfVlag(k.kolomBestaat[c]);
        s.schrijfInteger(k.kolomPositie[c]);
        if (code > kPercentage || !standaardTitels)
            schrijfCode(s, k.kolomTitel[c], "a column title");
        s.schrijfLong(k.kolomBreedte[c]);
    }
}

void schrijfRegelmatig(BinSchrijver &s, const RegelmatigeBetaling &r)
{
    schrijfCode(s, r.regNaam, "a payment template's name");
    s.schrijfDatum(r.regDatum);
    s.schrijfByte(r.regIntervalSoort);
    s.schrijfByte(r.regIntervalNr);
    s.schrijfByte(r.regCategorie);
    schrijfCode(s, r.regSubcategorie, "a payment template's subcategory");
    schrijfCode(s, r.regOmschrijving, "a payment template's description");
    s.schrijfCurrency(r.regBedrag);
    s.schrijfCurrency(r.regBedragExcl);
    for (Bedrag b : r.regExtraBedrag)
        s.schrijfCurrency(b);
    for (const QString &t : r.regExtraLijst)
        schrijfCode(s, t, "a payment template's list value");
    for (const QString &t : r.regExtraTekst)
        schrijfCode(s, t, "a payment template's text");
}

// Overview choices, filter, sort item, save date, overview check boxes and direction.
void schrijfOverzichtEnFilter(BinSchrijver &s, const LijstDocument &doc, Datum opslagDatum)
{
    const OverzichtInstellingen &ov = doc.rapport.overzicht;
    s.schrijfInteger(ov.categorie);
    s.schrijfInteger(ov.periode);
    s.schrijfInteger(ov.per);
    s.schrijfInteger(ov.watBTW);
    s.schrijfDatum(doc.filter.filterVan);
    s.schrijfDatum(doc.filter.filterTot);
    schrijfCode(s, doc.filter.filterSubcategorie, "the subcategory filter");
    s.schrijfByte(doc.filter.filterCategorie);
    const int item = doc.sorteer.sorteerItem;
    s.schrijfByte(quint8(item >= 0 && item <= sorteerVolgordeInvoer ? item : 0));
    s.schrijfDatum(opslagDatum);
    s.schrijfByte(ov.chkPercentages != 0 ? 0 : vinkUit);
    s.schrijfByte(ov.chkOrder != 0 ? 1 : 0);
    s.schrijfByte(doc.sorteer.oplopend ? 0 : vinkUit);
}

// The grouped-list settings, each block behind its marker.
void schrijfGegroepeerd(BinSchrijver &s, const LijstDocument &doc)
{
    const GegroepeerdInstellingen &gr = doc.rapport.gegroepeerd;
    s.schrijfByte(groepMarker);
    s.schrijfInteger(gr.categorie);
    s.schrijfInteger(gr.periode);
    s.schrijfInteger(gr.per);
    s.schrijfInteger(gr.watBTW);
    s.schrijfByte(gr.chkOrder != 0 ? 1 : 0);
    for (bool zichtbaar : doc.kolommen.groepKolomZichtbaar)
        s.schrijfVlag(zichtbaar);
    s.schrijfByte(groepPrintMarker);
    s.schrijfByte(gr.chkGroepsnaam != 0 ? 1 : 0);
    s.schrijfByte(gr.chkOnderaanLijst != 0 ? 1 : 0);
    s.schrijfVlag(doc.rapport.groepPerPagina);
}

} // namespace ab::lijstschrijven
