/*
 * Turns what the user types or chooses in the entry pane into changes of the list. The methods
 * that edit a field read the input, look up the current entry, compare with what is stored and
 * write only a real difference, after which naWijziging refreshes the grid row and marks the list
 * as changed. The Invulling they return tells the caller whether the input was unreadable, had no
 * entry, was refused, or did or did not change something. Amounts and categories also keep the
 * running totals in step with the entries.
 */
#include "entry/invulregels.h"

#include "columns/rijen.h"
#include "entry/totalen.h"

#include <cmath>

namespace ab {

bool LeesGetal(const QString &tekst, QChar decimaal, double &waarde)
{
    QString t = tekst.trimmed();
    if (t.isEmpty())
        return false;
    qsizetype i = 0;
    if (t[0] == u'+' || t[0] == u'-')
        ++i;
    bool cijfer = false, punt = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        // isDigit also accepts digits of other scripts, so the code is limited to ASCII.
        if (c.isDigit() && c.unicode() < 128) {
            cijfer = true;
        } else if ((c == u'.' || c == decimaal) && !punt) {
            punt = true;
            t[i] = u'.';
        } else {
            return false;
        }
    }
    if (!cijfer)
        return false;
    bool ok = false;
    waarde = t.toDouble(&ok);
    return ok;
}

// Keeps two answers apart: getallen says that all three boxes hold numbers, datum is filled only
// when they also form a date. 31-4-2024 gives numbers but no date, and a year typed as 24 is below
// the limit of 100.
DatumVakken LeesDatumVakken(const QString &dag, const QString &maand, const QString &jaar, QChar decimaal)
{
    DatumVakken v;
    v.getallen = LeesGetal(dag, decimaal, v.dag) && LeesGetal(maand, decimaal, v.maand)
                 && LeesGetal(jaar, decimaal, v.jaar);
    bool geldig = v.getallen && v.jaar >= 100 && v.jaar <= 9999 && v.maand >= 1 && v.maand <= 12;
    // The day is tested separately, so that DagenInMaand gets only a month and year already within
    // range.
    if (geldig)
        geldig = v.dag >= 1 && v.dag <= DagenInMaand(int(v.maand), int(v.jaar));
    if (geldig)
        v.datum = datumUitJMD(int(std::nearbyint(v.jaar)), int(std::nearbyint(v.maand)), int(std::nearbyint(v.dag)));
    return v;
}

InvulRegels::InvulRegels(LijstWeergave &weergave, const Opmaak &opmaak) : weergave_(weergave), opmaak_(opmaak) {}

// Call this after the new value has been stored. It fills the grid's selected row, so e has to be
// the entry of that row.
void InvulRegels::naWijziging(qint32 e)
{
    Grid &g = weergave_.grid();
    ZetRekeningInRij(g, g.RowSel(), e);
    weergave_.RijenGewijzigd();
    doc().eigenschappen.lijstGewijzigd = true;
}

// Handles a typed amount in two phases: first the new amounts and totals are computed on copies,
// with BerekenBTW supplying the dependent values, then everything is stored together. A refusal at
// any point of the first phase leaves the entry and the totals as they were.
BedragInvulling InvulRegels::typBedrag(BedragVeld veld, const QString &tekst, const BtwStand &stand)
{
    BedragInvulling uit;
    const QChar dec = opmaak_.decimaalTeken;
    Bedrag nieuw = 0;
    const bool gelezen = veld == BedragVeld::Percentage ? LeesPercentage(tekst, nieuw, dec) : LeesBedrag(tekst, nieuw, dec);
    if (!gelezen) {
        uit.uitkomst = Invulling::Onleesbaar;
        return uit;
    }
    const qint32 e = zoekRekeningEnToonVelden();
    if (e == -1) {
        uit.uitkomst = Invulling::GeenRekening;
        return uit;
    }

    // The group the typed amount goes into (-1: the VAT fields, which store
    // nothing of their own) and whether the VAT is computed.
    int groep = -1;
    // An amount including VAT triggers the computation only in a business list, and the extra
    // amounts never do.
    bool btw = true;
    switch (veld) {
    case BedragVeld::Incl:
        groep = groepIncl;
        btw = doc().eigenschappen.zakelijk;
        break;
    case BedragVeld::Excl:
        groep = groepExcl;
        break;
    case BedragVeld::Btw:
    case BedragVeld::Percentage:
        break;
    case BedragVeld::Extra1:
    case BedragVeld::Extra2:
    case BedragVeld::Extra3:
        // Relies on Extra1 to Extra3 and their groups following each other in the same order.
        groep = groepExtra1 + (int(veld) - int(BedragVeld::Extra1));
        btw = false;
        break;
    }

    RekeningVelden &r = doc().rekeningen[e];
    const bool uitgave = IsUitgave(doc().rekeningen.categorie(e));
    // Everything is worked out on copies; the entry and the totals change
    // only when all of it fits.
    LopendeTotalen t = weergave_.totalen();
    Bedrag incl = r.rekBedrag, excl = r.rekBedragExcl;
    if (groep >= 0) {
        // The totals move by the difference, not the new amount: 100 retyped as 150 adds 50.
        const auto verschil = bedragMin(nieuw, GroepBedrag(doc(), e, groep));
        if (!verschil || !PasTotaalAan(t, groep, uitgave, *verschil)) {
            uit.uitkomst = Invulling::Geweigerd;
            return uit;
        }
        if (groep == groepIncl)
            incl = nieuw;
        else if (groep == groepExcl)
            excl = nieuw;
    }
    if (btw) {
        uit.btw = BerekenBTW(incl, excl, stand.slotStand, veld == BedragVeld::Btw, stand.btwTekst,
                             stand.percentageTekst, opmaak_);
        if (!uit.btw.geldig) {
            uit = BedragInvulling{Invulling::Geweigerd, false, {}};
            return uit;
        }
        if (uit.btw.zetIncl || uit.btw.zetExcl) {
            Bedrag &berekend = uit.btw.zetIncl ? incl : excl;
            // Measured against the working copy, which may already hold the typed amount. In lock
            // state 0 with 100 excluding VAT at 21%, typing 130 as the amount including VAT first
            // brings the totals to 130; the computed 121 then takes off 9.
            const auto verschil = bedragMin(uit.btw.bedrag, berekend);
            if (!verschil || !PasTotaalAan(t, uit.btw.zetIncl ? groepIncl : groepExcl, uitgave, *verschil)) {
                // Drops the VAT texts as well, so a refused edit hands the caller nothing to
                // write.
                uit = BedragInvulling{Invulling::Geweigerd, false, {}};
                return uit;
            }
            berekend = uit.btw.bedrag;
        }
        uit.btwBerekend = true;
    }

    // Must be decided before the stores below, after which old and new would be equal.
    const bool gewijzigd = incl != r.rekBedrag || excl != r.rekBedragExcl
                           || (groep >= groepExtra1 && nieuw != GroepBedrag(doc(), e, groep));
    weergave_.totalen() = t;
    if (groep >= groepExtra1)
        doc().extraBedragPlek(groep - groepExtra1, e) = nieuw;
    r.rekBedrag = incl;
    r.rekBedragExcl = excl;
    // Ongewijzigd can still come with VAT texts to show: in lock state 2 a typed percentage alters
    // neither amount, yet btwBerekend is set.
    uit.uitkomst = gewijzigd ? Invulling::Gewijzigd : Invulling::Ongewijzigd;
    if (gewijzigd)
        naWijziging(e);
    return uit;
}

Invulling InvulRegels::typDatum(const QString &dag, const QString &maand, const QString &jaar)
{
    const DatumVakken v = LeesDatumVakken(dag, maand, jaar, opmaak_.decimaalTeken);
    if (!v.datum)
        return Invulling::Onleesbaar;
    const qint32 e = zoekRekeningEnToonVelden();
    if (e == -1)
        return Invulling::GeenRekening;
    Datum &plek = doc().rekeningen[e].rekDatum;
    // Retyping the same date does not mark the list as changed.
    if (plek == *v.datum)
        return Invulling::Ongewijzigd;
    plek = *v.datum;
    naWijziging(e);
    return Invulling::Gewijzigd;
}

// Index 0 stands for income, any other for expenses.
Invulling InvulRegels::kiesCategorie(int index)
{
    const qint32 e = zoekRekeningEnToonVelden();
    if (e == -1)
        return Invulling::GeenRekening;
    // Choosing the category the entry has changes nothing.
    if (IsUitgave(doc().rekeningen.categorie(e)) == (index != 0))
        return Invulling::Ongewijzigd;
    // Comes before zetCategorie: the call is not given the new category, so it has to find the old
    // one still in the entry. When it fails, the category stays as it was.
    if (!VerplaatsCategorie(weergave_.totalen(), doc(), e))
        return Invulling::Geweigerd;
    doc().rekeningen.zetCategorie(e, quint8(index));
    naWijziging(e);
    return Invulling::Gewijzigd;
}

// Shared last step of the text fields; plek must refer to a field of entry e, as that entry is the
// one redrawn.
Invulling InvulRegels::zetTekst(qint32 e, Tekst &plek, const QString &tekst)
{
    if (plek == tekst)
        return Invulling::Ongewijzigd;
    plek = tekst;
    naWijziging(e);
    return Invulling::Gewijzigd;
}

Invulling InvulRegels::typOmschrijving(const QString &tekst)
{
    const qint32 e = zoekRekeningEnToonVelden();
    return e == -1 ? Invulling::GeenRekening : zetTekst(e, doc().rekeningen[e].rekOmschrijving, tekst);
}

Invulling InvulRegels::typKeuze(int lijst, const QString &tekst)
{
    const qint32 e = zoekRekeningEnToonVelden();
    if (e == -1)
        return Invulling::GeenRekening;
    // List 0 is the subcategory; lists from 1 on are the extra lists, which count from 0.
    return zetTekst(e, lijst == 0 ? doc().rekeningen[e].rekSubcategorie : doc().extraLijstPlek(lijst - 1, e), tekst);
}

Invulling InvulRegels::typExtraTekst(int i, const QString &tekst)
{
    const qint32 e = zoekRekeningEnToonVelden();
    return e == -1 ? Invulling::GeenRekening : zetTekst(e, doc().extraTekstPlek(i, e), tekst);
}

qint32 InvulRegels::nieuweRekening(bool inkomstenGekozen, Datum nu)
{
    const qint32 e = weergave_.NieuweRekening(inkomstenGekozen, nu);
    // Set here because adding an entry does not pass through naWijziging.
    doc().eigenschappen.lijstGewijzigd = true;
    return e;
}

void InvulRegels::verwijderRekening(qint32 e, int r0, int t0)
{
    weergave_.VerwijderRekening(e);
    // The position is restored after the removal, so that it applies to the rows that remain.
    weergave_.HerstelPositie(r0, t0);
    doc().eigenschappen.lijstGewijzigd = true;
}

} // namespace ab
