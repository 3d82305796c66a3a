#pragma once
// The list properties as the properties dialog edits them: the texts its
// fields are filled with, the checks of OK in their order, and the values
// written back. No widgets here; the dialog (frmeigenschappen) drives it.
#include "model/waarden.h"
#include "model/lijst.h"
#include "model/lijstbestand.h"

#include <QString>

namespace ab {

// Field limits of the dialog. They bound typing only: a stored text that is
// longer is shown whole and kept whole while the user does not edit it.
inline constexpr int eigenschappenBeschrijvingMax = 40;
inline constexpr int eigenschappenBeginsaldoMax = 12;
inline constexpr int valutaVeldMax = lijstValutaMax; // what a list file can hold

// The text without the blanks (spaces) at its start and end.
QString TrimBlanken(const QString &tekst);

// The text of a balance field for a stored balance: empty for 0, otherwise
// the short amount format.
QString BeginsaldoTekst(Bedrag beginsaldo, const Opmaak &opmaak);

// A balance field read back. While its text is still the one it was filled
// with (gevuld), the stored amount is kept exactly, whatever the shown text
// rounded away; an edited text is parsed with LeesBedrag (empty = 0).
// False when an edited text does not parse; bedrag is then unchanged.
bool LeesBeginsaldo(const QString &tekst, const QString &gevuld, Bedrag opgeslagen, Bedrag &bedrag,
                    QChar decimaalTeken);

// What the dialog holds when OK is pressed.
struct EigenschappenInvoer {
    QString beschrijving;
    QString valuta;
    bool wachtwoordWijzigen = false; // the change-password box is ticked
    QString oudWachtwoord;
    QString nieuwWachtwoord;
    QString nieuwWachtwoord2;
    QString beginsaldo;       // text of the balance field
    QString beginsaldo2;      // text of the balance excl. VAT field (hidden in a standard list)
    QString beginsaldoGevuld; // the texts the two fields were filled with
    QString beginsaldo2Gevuld;
};

// The first failing check of OK, in the order they are made.
enum class EigenschappenFout {
    Geen,
    ValutaLeeg,      // L(TaalTekst::ValutaLeeg)
    OudWachtwoord,   // L(TaalTekst::OudWachtwoordFout)
    NieuwWachtwoord, // L(TaalTekst::WachtwoordenVerschillen)
    Beginsaldo,      // L(TaalTekst::OngeldigBedrag), the balance field
    Beginsaldo2,     // L(TaalTekst::OngeldigBedrag), the balance excl. VAT field
};

struct EigenschappenControle {
    EigenschappenFout fout = EigenschappenFout::Geen;
    Bedrag beginsaldo = 0;     // valid when fout is Geen
    Bedrag beginsaldoExcl = 0;
};

// The checks of OK against the current properties: a currency that is not
// blank; with the box ticked the old password (WachtwoordKlopt) and the new one
// typed twice alike; both balances.
EigenschappenControle ControleerEigenschappen(const EigenschappenInvoer &invoer, const LijstEigenschappen &huidig,
                                              QChar decimaalTeken);

// Writes checked input into the properties and marks the list as changed
// (also when nothing differs). The description and currency are taken as
// typed. Returns the message due about the password: 183 (a new password
// was set), 181 (the password was removed) or 0.
int PasEigenschappenToe(const EigenschappenInvoer &invoer, const EigenschappenControle &controle,
                        LijstEigenschappen &eigenschappen);

} // namespace ab
