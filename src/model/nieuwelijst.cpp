/*
 * Sets up the defaults of a list document and uses them to turn the open document into a new,
 * empty list. nieuweLijst empties the entries, resets words, columns, templates, report choices,
 * filter and sorting in place, and returns a Wijziging that tells what to show anew. The
 * grouped-list defaults copy choices from the overview, so the overview must have its final values
 * before standaardGegroepeerd runs.
 */
#include "model/nieuwelijst.h"

#include "model/filtertoestand.h"
#include "model/standaardkolommen.h"
#include "model/regelmatigopslag.h"

namespace ab {

SysteemNamen standaardSysteemNamen(const Taaltabel &taal)
{
    // The words are matched by position: their order here must stay that of the slots in
    // SysteemNamen, or a word silently ends up in the wrong slot.
    return {taal.L(TaalTekst::Inkomsten), taal.L(TaalTekst::InkomstenKlein),
            taal.L(TaalTekst::Uitgaven),  taal.L(TaalTekst::UitgavenKlein),
            taal.L(TaalTekst::Btw),       taal.L(TaalTekst::BtwKlein),
            taal.L(TaalTekst::Inclusief), taal.L(TaalTekst::Exclusief),
            taal.L(TaalTekst::Incl),      taal.L(TaalTekst::Excl)};
}

void ResetSysteemNamen(LijstDocument &doc, const Taaltabel &taal)
{
    doc.systeemNamen = standaardSysteemNamen(taal);
}

bool SysteemNamenStandaard(const SysteemNamen &namen, const Taaltabel &taal)
{
    return namen == standaardSysteemNamen(taal);
}

void standaardGegroepeerd(LijstDocument &doc)
{
    const OverzichtInstellingen &ov = doc.rapport.overzicht;
    GegroepeerdInstellingen &gr = doc.rapport.gegroepeerd;
    gr.categorie = 2;
    gr.periode = ov.periode;
    gr.per = ov.per;
    gr.watBTW = 0;
    gr.chkOrder = ov.chkOrder;
    standaardGroepKolommen(doc.kolommen);
}

void standaardGroepKolommen(KolomModel &kolommen)
{
    kolommen.groepKolomZichtbaar.fill(false);
    for (int code : {kDatum, kOmschrijving, kBedrag, kBedragUit})
        kolommen.groepKolomZichtbaar[size_t(code)] = true;
    // Derived once from kolommenApart and not kept in step with it, so that flag must be final
    // before this runs.
    kolommen.groepKolomZichtbaar[kCategorie] = !kolommen.kolommenApart;
}

Wijziging nieuweLijst(LijstDocument &doc, int soort, QString beschrijving, QString valuta, QString wachtwoord,
                      Bedrag beginsaldo, Bedrag beginsaldoExcl, bool &standaardZakelijk, QString &standaardValuta,
                      const Taaltabel &taal)
{
    LijstEigenschappen &e = doc.eigenschappen;

    doc.wisRekeningen();
    e.lijstBestand.clear();

    e.zakelijk = (soort == 1);
    standaardZakelijk = e.zakelijk;

    ResetSysteemNamen(doc, taal);
    StandaardKolommen(doc, taal);
    RegelmatigWissen(doc);

    // An empty description falls back to Naamloos. The status text below is built from the stored
    // value, so it shows the fallback too.
    e.lijstBeschrijving = beschrijving.isEmpty() ? taal.L(TaalTekst::Naamloos) : beschrijving;
    e.valuta = valuta;
    standaardValuta = valuta;
    e.lijstWachtwoord = Wachtwoord::getypt(wachtwoord);
    e.beginsaldo = beginsaldo;
    e.beginsaldoExcl = beginsaldoExcl;

    OverzichtInstellingen &ov = doc.rapport.overzicht;
    ov.categorie = ov.periode = ov.per = ov.watBTW = 0;
    ov.chkPercentages = 1;
    ov.chkOrder = 0;
    GegroepeerdInstellingen &gr = doc.rapport.gegroepeerd;
    gr.chkGroepsnaam = 1;
    gr.chkOnderaanLijst = 0;
    doc.rapport.groepPerPagina = true;

    ResetFilter(doc.filter);

    doc.sorteer.sorteerItem = 0;
    doc.sorteer.oplopend = true;

    // Must follow the zeroing above: it copies periode, per and chkOrder from the overview and
    // would otherwise carry over the previous list's choices.
    standaardGegroepeerd(doc);
    e.lijstGewijzigd = true;

    Wijziging w;
    w.andereLijst = true;
    w.eersteRekening = true;
    w.categorieKnoppen = true;
    w.invulVelden = true;
    w.titel = true;
    w.keuzeLijstenLeeg = true;
    w.percentages = QStringList();
    w.sorteerMenu = true;
    w.status = taal.L(TaalTekst::NieuweLijstGemaakt) + QLatin1Char(' ') + e.lijstBeschrijving + QLatin1Char('.');
    return w;
}

} // namespace ab
