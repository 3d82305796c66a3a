#include "model/nieuwelijst.h"

#include "model/filtertoestand.h"
#include "model/standaardkolommen.h"
#include "model/regelmatigopslag.h"

namespace ab {

SysteemNamen standaardSysteemNamen(const Taaltabel &taal)
{
    return {taal.L(98), taal.L(29), taal.L(99), taal.L(30), taal.L(11),
            taal.L(126), taal.L(175), taal.L(125), taal.L(127), taal.L(128)};
}

void ResetSysteemNamen(LijstDocument &doc, const Taaltabel &taal, HoofdvensterDiensten &venster)
{
    doc.systeemNamen = standaardSysteemNamen(taal);
    venster.TekstOpCategorieButtons();
}

bool SysteemNamenStandaard(const SysteemNamen &namen, const Taaltabel &taal)
{
    return namen == standaardSysteemNamen(taal);
}

void standaardGroepKolommen(KolomModel &kolommen)
{
    kolommen.groepKolomZichtbaar.fill(false);
    for (int code : {kDatum, kOmschrijving, kBedrag, kBedragUit})
        kolommen.groepKolomZichtbaar[size_t(code)] = true;
    kolommen.groepKolomZichtbaar[kCategorie] = !kolommen.kolommenApart;
}

void nieuweLijst(LijstDocument &doc, int soort, QString beschrijving, QString valuta, QString wachtwoord,
                 Bedrag beginsaldo, Bedrag beginsaldoExcl, bool &standaardZakelijk, QString &standaardValuta,
                 const Taaltabel &taal, HoofdvensterDiensten &venster)
{
    LijstEigenschappen &e = doc.eigenschappen;

    doc.wisRekeningen();
    e.lijstBestand.clear();

    e.zakelijk = (soort == 1);
    standaardZakelijk = e.zakelijk;

    ResetSysteemNamen(doc, taal, venster);
    StandaardKolommen(doc, taal);
    venster.zetInvulVeldenGoed();
    RegelmatigWissen(doc);

    e.lijstBeschrijving = beschrijving.isEmpty() ? taal.L(12) : beschrijving;
    venster.ToonLijst(false);

    e.valuta = valuta;
    standaardValuta = valuta;
    e.lijstWachtwoord = Wachtwoord::getypt(wachtwoord);
    e.beginsaldo = beginsaldo;
    e.beginsaldoExcl = beginsaldoExcl;
    venster.zetCaption();

    venster.leegKeuzeLijsten();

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
    venster.zetSorteerMenu();

    venster.gegroepeerdZetPerList();
    gr.categorie = 2;
    gr.periode = ov.periode;
    gr.per = ov.per;
    gr.watBTW = 0;
    gr.chkOrder = ov.chkOrder;

    standaardGroepKolommen(doc.kolommen);

    venster.zetStatusTekst(taal.L(13) + QLatin1Char(' ') + e.lijstBeschrijving + QLatin1Char('.'));

    venster.zetBedragVeld(e.zakelijk);
    venster.leegPercentage();

    venster.cmdNieuw_Click();
    e.lijstGewijzigd = true;
    venster.ToonLijst(true);
    venster.imgLocker_Click(venster.slotStand());
    venster.Form_Resize();
}

} // namespace ab
