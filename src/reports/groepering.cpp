/*
 * Translates positions in the choice lists of the reports into what they select: a kind of group,
 * an amount or a heading. The lists offer extra columns only where they exist, so a position has
 * no fixed column, and the functions that build a list and those that read a position must count
 * in the same order. NdeExtraKolom does that counting for extra lists and extra amounts alike.
 * GroepNaam uses the translated grouping to name the group of one entry, from a text or from a
 * number.
 */
#include "reports/groepering.h"

#include "reports/groepsleutel.h"

#include <limits>

namespace ab {

RapportLocale RapportLocale::systeem()
{
    // A default QLocale is the system's locale unless the program has set another default.
    const QLocale l;
    return {l, l.firstDayOfWeek()};
}

// Finds the n-th existing column among three successive codes, n counting from 1. With only the
// first and third present, n = 2 gives the third. When there are fewer than n, the third code
// comes back even if that column does not exist.
int NdeExtraKolom(const KolomModel &kolommen, int eersteCode, int n)
{
    int gevonden = 0;
    for (int code = eersteCode; code < eersteCode + 3; ++code) {
        if (kolommen.kolomBestaat[size_t(code)] && ++gevonden == n)
            return code;
    }
    return eersteCode + 2;
}

GroepKeuze GroepKeuzeVan(const LijstDocument &doc, int soort)
{
    switch (soort) {
    case 0: return {GroepSoort::Dag};
    case 1: return {GroepSoort::Weekdag};
    case 2: return {GroepSoort::Week};
    case 3: return {GroepSoort::Maand};
    case 4: return {GroepSoort::Jaar};
    case 5: return {GroepSoort::Subcategorie};
    default: break;
    }
    // Position 6 is the first after the fixed ones. In a business list the VAT percentage takes
    // it, so 7 becomes list 0 there, while elsewhere 6 does. A grouping of -1 ends up below 0 and
    // gives Overig.
    int lijst = soort - 6;
    if (doc.eigenschappen.zakelijk) {
        if (soort == 6)
            return {GroepSoort::Percentage};
        --lijst;
    }
    if (lijst >= 0 && lijst < 3)
        return {GroepSoort::ExtraLijst, NdeExtraKolom(doc.kolommen, kExtraLijst1, lijst + 1) - kExtraLijst1};
    return {GroepSoort::Overig};
}

std::optional<Groep> GroepNaam(const GroepOmgeving &omgeving, int soort, qint32 rekening)
{
    const GroepKeuze keuze = GroepKeuzeVan(omgeving.doc, soort);
    // A text group carries -1 in place of an order number; the other kinds go through a number,
    // and an entry without one gets no group.
    if (GroepOpTekst(keuze.soort))
        return Groep{GroepTekstVan(omgeving.doc, keuze, rekening), -1};
    const auto getal = GroepGetal(omgeving.doc, keuze, rekening, omgeving.locale.eersteDag);
    if (!getal)
        return std::nullopt;
    return GroepUitGetal(omgeving, keuze, *getal);
}

int WeekNummer(const QDate &datum)
{
    const int j = datum.dayOfYear();
    return 1 + (j - 1 + 6) / 7;
}

std::optional<Bedrag> KolomBedrag(const LijstDocument &doc, int kolom, qint32 e)
{
    const RekeningVelden &r = doc.rekeningen[e];
    // Turns a count from 1 over the existing columns into the index from 0 that extraBedrag takes.
    const auto extra = [&](int n) { return doc.extraBedrag(NdeExtraKolom(doc.kolommen, kExtraBedrag1, n) - kExtraBedrag1, e); };
    // The choices follow WatBTWItems: three fixed amounts in a business list, one elsewhere, then
    // the extra amounts. With only extra amounts 1 and 3 in a business list, choice 4 reads the
    // third. An amount of 121 with 100 excluding VAT gives 21 for choice 2. Choice -1 falls to the
    // full amount.
    if (doc.eigenschappen.zakelijk) {
        switch (kolom) {
        case 1: return r.rekBedragExcl;
        case 2: return bedragMin(r.rekBedrag, r.rekBedragExcl);
        case 3: return extra(1);
        case 4: return extra(2);
        case 5: return doc.extraBedrag(2, e);
        default: return r.rekBedrag;
        }
    }
    switch (kolom) {
    case 1: return extra(1);
    case 2: return extra(2);
    case 3: return doc.extraBedrag(2, e);
    case 4: return extra(2);
    case 5: return doc.extraBedrag(2, e);
    default: return r.rekBedrag;
    }
}

QString KolomKop(const LijstDocument &doc, const Teksten &L, int kolom, int soort)
{
    const SysteemNamen &w = doc.systeemNamen;
    const KolomModel &k = doc.kolommen;
    QString basis;
    switch (soort) {
    case 0: basis = w[naamInkomsten]; break;
    case 1: basis = w[naamUitgaven]; break;
    case 2: basis = L(TaalTekst::Saldo); break;
    default: break;
    }
    const auto plus = [](const QString &a, const QString &b) { return a + QLatin1Char(' ') + b; };
    const auto titel = [&](int n) { return k.kolomTitel[size_t(NdeExtraKolom(k, kExtraBedrag1, n))]; };
    QString kop = basis;
    if (doc.eigenschappen.zakelijk) {
        switch (kolom) {
        case 0: kop = plus(basis, w[naamInclusief]); break;
        case 1: kop = plus(basis, w[naamExclusief]); break;
        // VAT puts its own name first, so the heading is built anew instead of extending basis.
        case 2:
            if (soort == 0)
                kop = plus(plus(w[naamBTW], L(TaalTekst::Op)), w[naamInkomstenKlein]);
            else if (soort == 1)
                kop = plus(plus(w[naamBTW], L(TaalTekst::Op)), w[naamUitgavenKlein]);
            else if (soort == 2)
                kop = plus(w[naamBTW], L(TaalTekst::Saldo));
            break;
        case 3: kop = plus(basis, titel(1)); break;
        case 4: kop = plus(basis, titel(2)); break;
        case 5: kop = plus(basis, k.kolomTitel[kExtraBedrag3]); break;
        default: break;
        }
    } else {
        // Choice 0 keeps the bare name, as there is no VAT to tell apart.
        switch (kolom) {
        case 1: kop = plus(basis, titel(1)); break;
        case 2: kop = plus(basis, titel(2)); break;
        case 3: case 4: case 5: kop = plus(basis, k.kolomTitel[kExtraBedrag3]); break;
        default: break;
        }
    }
    return kop + QLatin1Char(':');
}

QStringList PerItems(const LijstDocument &doc, const Teksten &L)
{
    QStringList items;
    // Relies on five successive texts from GroepDag on, in the order of cases 0 to 4 in
    // GroepKeuzeVan.
    for (int k = 0; k < 5; ++k)
        items << L(plus(TaalTekst::GroepDag, k));
    const KolomModel &km = doc.kolommen;
    items << km.kolomTitel[kSubcategorie];
    if (doc.eigenschappen.zakelijk)
        items << km.kolomTitel[kPercentage];
    // Missing lists leave no gap, which is why GroepKeuzeVan looks for the n-th existing one.
    for (int code = kExtraLijst1; code <= kExtraLijst3; ++code)
        if (km.kolomBestaat[size_t(code)])
            items << km.kolomTitel[size_t(code)];
    return items;
}

QStringList CategorieItems(const LijstDocument &doc, const Teksten &L)
{
    const QString &in = doc.systeemNamen[naamInkomstenKlein];
    const QString &uit = doc.systeemNamen[naamUitgavenKlein];
    const QString min = QLatin1Char(' ') + L(TaalTekst::Min) + QLatin1Char(' ');
    // Offers the difference both ways: 2 is income less expenses, 3 the reverse. The grouped list
    // has its own three items, where 2 means both categories together.
    return {in, uit, in + min + uit, uit + min + in};
}

QStringList WatBTWItems(const LijstDocument &doc, const Teksten &L)
{
    // The position of an item is the amount choice that KolomBedrag and KolomKop take, so a change
    // of order here must be made there too.
    QStringList items;
    if (doc.eigenschappen.zakelijk)
        items << doc.systeemNamen[naamInclusief] << doc.systeemNamen[naamExclusief] << doc.systeemNamen[naamBTWKlein];
    else
        items << L(TaalTekst::Bedrag);
    const KolomModel &km = doc.kolommen;
    for (int code = kExtraBedrag1; code <= kExtraBedrag3; ++code)
        if (km.kolomBestaat[size_t(code)])
            items << km.kolomTitel[size_t(code)];
    return items;
}

bool HeeftBedragKeuze(const LijstDocument &doc)
{
    const KolomModel &km = doc.kolommen;
    // True exactly when WatBTWItems would offer more than one item.
    return doc.eigenschappen.zakelijk || km.kolomBestaat[kExtraBedrag1] || km.kolomBestaat[kExtraBedrag2]
           || km.kolomBestaat[kExtraBedrag3];
}

} // namespace ab
