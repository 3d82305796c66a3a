/*
 * Checks the properties dialog's input and writes it into the list's properties, in two steps
 * joined by an EigenschappenControle. The check stops at the first failure and leaves the
 * properties alone. The balances it parsed travel in its result to the write, which tests nothing
 * itself, so the write may only follow a result whose fout is Geen.
 */
#include "model/eigenschappen.h"

#include "model/wachtwoord.h"

namespace ab {

QString TrimBlanken(const QString &tekst)
{
    qsizetype begin = 0, eind = tekst.size();
    while (begin < eind && tekst[begin] == u' ')
        ++begin;
    while (eind > begin && tekst[eind - 1] == u' ')
        --eind;
    // For a text of three spaces begin runs up to eind (3), so the length is 0 and the result
    // empty.
    return tekst.mid(begin, eind - begin);
}

QString BeginsaldoTekst(Bedrag beginsaldo, const Opmaak &opmaak)
{
    return beginsaldo == 0 ? QString() : FormatBedrag(beginsaldo, true, opmaak);
}

bool LeesBeginsaldo(const QString &tekst, const QString &gevuld, Bedrag opgeslagen, Bedrag &bedrag,
                    QChar decimaalTeken)
{
    if (tekst == gevuld) {
        bedrag = opgeslagen;
        return true;
    }
    return LeesBedrag(tekst, bedrag, decimaalTeken);
}

EigenschappenControle ControleerEigenschappen(const EigenschappenInvoer &invoer, const LijstEigenschappen &huidig,
                                              QChar decimaalTeken)
{
    EigenschappenControle c;
    if (TrimBlanken(invoer.valuta).isEmpty()) {
        c.fout = EigenschappenFout::ValutaLeeg;
        return c;
    }
    if (invoer.wachtwoordWijzigen) {
        if (!WachtwoordKlopt(invoer.oudWachtwoord, huidig.lijstWachtwoord)) {
            c.fout = EigenschappenFout::OudWachtwoord;
            return c;
        }
        if (invoer.nieuwWachtwoord != invoer.nieuwWachtwoord2) {
            c.fout = EigenschappenFout::NieuwWachtwoord;
            return c;
        }
    }
    if (!LeesBeginsaldo(invoer.beginsaldo, invoer.beginsaldoGevuld, huidig.beginsaldo, c.beginsaldo,
                        decimaalTeken)) {
        c.fout = EigenschappenFout::Beginsaldo;
        return c;
    }
    // Also runs for a list that hides this field: its untouched text equals beginsaldo2Gevuld, so
    // the stored amount passes through unparsed.
    if (!LeesBeginsaldo(invoer.beginsaldo2, invoer.beginsaldo2Gevuld, huidig.beginsaldoExcl, c.beginsaldoExcl,
                        decimaalTeken)) {
        c.fout = EigenschappenFout::Beginsaldo2;
        return c;
    }
    return c;
}

int PasEigenschappenToe(const EigenschappenInvoer &invoer, const EigenschappenControle &controle,
                        LijstEigenschappen &e)
{
    int melding = 0;
    if (invoer.wachtwoordWijzigen) {
        e.lijstWachtwoord = Wachtwoord::getypt(invoer.nieuwWachtwoord);
        // The new text decides first: old "a" and new "b" give 183, old "a" and new empty 181,
        // both empty 0.
        if (!invoer.nieuwWachtwoord.isEmpty())
            melding = 183;
        else if (!invoer.oudWachtwoord.isEmpty())
            melding = 181;
    }
    e.lijstGewijzigd = true;
    e.beginsaldo = controle.beginsaldo;
    e.beginsaldoExcl = controle.beginsaldoExcl;
    e.lijstBeschrijving = invoer.beschrijving;
    e.valuta = invoer.valuta;
    return melding;
}

} // namespace ab
