#pragma once
// File > Insert: another list file merged into the open list. The file is
// read completely into a list of its own first; the open list changes only
// once everything has been read and every question answered, so a damaged
// file, a refusal or No to a question leaves it exactly as it was.
#include "model/invoegen.h"
#include "shell/lijstwerk.h"

namespace ab {

struct InvoegResultaat {
    enum class Uitkomst { Ingevoegd, Gestopt, Geweigerd, WachtwoordNodig, Mislukt };
    Uitkomst uitkomst = Uitkomst::Geweigerd;
    Wachtwoord wachtwoord;      // WachtwoordNodig: what the typed password is checked against
    bool oudeIndeling = false;  // the file has one of the old layouts
    Wijziging wijziging;        // what the main window is to show
};

// Inserts the list file bestand (current layout, versions 0 to 5, or an old
// layout) into the open list. Before it changes anything it may tell that
// the file's opening balances are not taken (L(TaalTekst::BeginsaldiNietOvergenomen)), ask whether a list of
// another currency is to be inserted (L(TaalTekst::AndereValuta) ... L(TaalTekst::AndereValutaSlot); No stops), tell
// that templates come along (L(TaalTekst::RegelmatigIngevoegd)) and that the kinds differ
// (L(TaalTekst::StandaardBoekingenIngevoegd), L(TaalTekst::ZakelijkeBoekingenIngevoegd)), ask for each extra column of
// the file where it goes (kiezer), and name the open list's extra columns that stay empty (L(TaalTekst::LegeKolommen)).
// Then the list is merged and marked as changed; the result's change shows it, focuses the grid and runs the due
// payments (the main window applies it: nothing here refreshes the display). A file of another kind is refused with L(TaalTekst::GeenLijstbestand), a newer one with
// L(TaalTekst::NieuwereVersie) (critical, the path as title); a read failure is shown with its description (critical,
// title L(TaalTekst::InvoegenFout)). With vraagWachtwoord a protected file is not read: the result asks for its
// password. For an old layout, an insert that stops before its merge still
// asks for the grid focus and the due payments.
InvoegResultaat VoegInLijst(LijstOmgeving &omg, const QString &bestand, bool vraagWachtwoord,
                            ExtraKolomKiezer &kiezer);

// VoegInLijst, and for a protected file the password prompt and, after the
// right password, VoegInLijst again without the check; then the main window
// shows the outcome once (for an old layout that asked for a password, with
// the grid focus and the due payments whatever the prompt's answer). True
// when inserted.
bool VoegInLijstMetWachtwoord(LijstOmgeving &omg, const QString &bestand, WachtwoordVrager &vrager,
                              ExtraKolomKiezer &kiezer);

// File > Insert: the open dialog (title L(TaalTekst::InvoegenTitel), list files and all files);
// Cancel ends the command silently; otherwise the chosen file is inserted.
void KiesEnVoegLijstIn(LijstOmgeving &omg, WachtwoordVrager &vrager, ExtraKolomKiezer &kiezer);

} // namespace ab
