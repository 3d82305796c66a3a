/*
 * Reads a second list file into a GelezenLijst and merges it into omg.doc. Control runs from the
 * open dialog through the password handling to VoegInLijst, which reads, checks the limits, puts
 * its questions and only then merges. Apart from messages and questions it shows nothing itself:
 * what the window must do gathers in a Wijziging, which VoegInLijstMetWachtwoord hands over once
 * at the end. A new check or question belongs before the merge.
 */
#include "shell/lijstinvoegen.h"

#include "model/binair.h"
#include "model/oudeindeling.h"
#include "platform/geheugen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <limits>

namespace ab {

namespace {

const QString euro = QString(QChar(u'\u20ac'));

// The end of an insert: the grid takes the focus and the due payments are inserted.
void focusEnBetalingen(Wijziging &w)
{
    w.focusOpLijst = true;
    w.regelmatig = true;
}

} // namespace

// Works in stages, each leaving by a return when it cannot go on. With vraagWachtwoord false a
// protected file is read without asking, so that call belongs after the password has been
// accepted.
InvoegResultaat VoegInLijst(LijstOmgeving &omg, const QString &bestand, bool vraagWachtwoord,
                            ExtraKolomKiezer &kiezer)
{
    using U = InvoegResultaat::Uitkomst;
    LijstDocument &doc = omg.doc;
    const Taaltabel &taal = omg.taal;
    InvoegResultaat uit;
    // The end of an old-layout insert that stopped early: grid focus and the due payments.
    const auto oudEinde = [&] {
        // For the current layout this does nothing, and wijziging stays as it was.
        if (uit.oudeIndeling)
            focusEnBetalingen(uit.wijziging);
    };
    // Sets the outcome in uit and returns a copy; a caller that still has to add to uit drops the
    // copy and returns uit itself.
    const auto weiger = [&](TaalTekst tekst) {
        omg.berichten.MsgBox(taal.L(tekst), vbCritical | vbOKOnly, bestand);
        uit.uitkomst = U::Geweigerd;
        return uit;
    };
    const auto mislukt = [&](const QString &omschrijving) {
        omg.berichten.MsgBox(omschrijving, vbCritical | vbOKOnly, taal.L(TaalTekst::InvoegenFout));
        uit.uitkomst = U::Mislukt;
        return uit;
    };
    const auto info = [&](const QString &tekst, TaalTekst titel) {
        omg.berichten.MsgBox(tekst, vbInformation | vbOKOnly, taal.L(titel));
    };
    const auto valutaGelijk = [&](const QString &valuta) {
        // Equal currencies count as Yes without a question.
        return valuta == doc.eigenschappen.valuta
            || omg.berichten.MsgBox(taal.L(TaalTekst::AndereValuta) + QLatin1Char(' ') + valuta
                                        + taal.L(TaalTekst::AndereValutaSlot),
                                    vbYesNo, taal.L(TaalTekst::AndereValutaTitel))
            == vbYes;
    };

    const QFileInfo bestandInfo(bestand);
    // A missing folder is a failure with its own text; a missing file, or a path that is itself a
    // folder, is refused as not being a list.
    if (!bestandInfo.dir().exists())
        return mislukt(QStringLiteral("The folder of %1 does not exist.").arg(QDir::toNativeSeparators(bestand)));
    if (!bestandInfo.exists() || !bestandInfo.isFile())
        return weiger(TaalTekst::GeenLijstbestand);

    GelezenLijst g;
    // Decides how a BestandFout is told below: with its own text while this is false, as a damaged
    // file once it is true.
    bool gelezen = false; // past reading the file, into taking it apart
    try {
        // A list of the current layout is taken apart as it is read, through
        // the reader's buffer; an old one is small and read whole first.
        BinLezer lezer = leesBestandDoor(bestand);
        const bool huidig = IsLijstBestand(lezer);
        QByteArray bytes;
        if (!huidig)
            bytes = lezer.leesRest();
        gelezen = true;
        const OudeIndeling indeling = huidig ? OudeIndeling::Geen : TestOudeIndeling(bytes);
        if (indeling == OudeIndeling::Geen && !huidig)
            return weiger(TaalTekst::GeenLijstbestand);
        // Set before the first question, because oudEinde and the caller's handling of the
        // password prompt depend on it.
        uit.oudeIndeling = indeling != OudeIndeling::Geen;
        if (uit.oudeIndeling) {
            // An old list's currency counts as the euro; asked before its password.
            if (!valutaGelijk(euro)) {
                uit.uitkomst = U::Gestopt;
                oudEinde();
                return uit;
            }
            // bytes is given away here and must not be read afterwards.
            g = LeesOudeLijstBytes(std::move(bytes), indeling, bestand, doc, taal, vraagWachtwoord,
                                   omg.opmaak.decimaalTeken);
        } else {
            g = LeesLijst(lezer, doc, taal, vraagWachtwoord, omg.opmaak.decimaalTeken);
        }
    } catch (const LeesFout &fout) {
        return mislukt(QStringLiteral("%1 cannot be read: %2").arg(QDir::toNativeSeparators(bestand), fout.omschrijving()));
    } catch (const BestandFout &fout) {
        if (!gelezen)
            return mislukt(fout.omschrijving());
        return mislukt(QStringLiteral("This file is damaged, or it is not a list of this program. It cannot be "
                                      "inserted.\n\nDetails: %1")
                           .arg(fout.omschrijving()));
    } catch (const std::bad_alloc &) {
        return mislukt(QStringLiteral("%1 is too large to be inserted.").arg(QDir::toNativeSeparators(bestand)));
    }

    switch (g.soort) {
    case GelezenLijst::Soort::GeenLijst:
        // The returned copy is dropped because oudEinde may still add to uit.
        weiger(TaalTekst::GeenLijstbestand);
        oudEinde();
        return uit;
    case GelezenLijst::Soort::TeNieuw:
        weiger(TaalTekst::NieuwereVersie);
        oudEinde();
        return uit;
    case GelezenLijst::Soort::WachtwoordNodig:
        // No oudEinde here: the insert may go on after the prompt, and VoegInLijstMetWachtwoord
        // adds that end itself.
        uit.uitkomst = U::WachtwoordNodig;
        uit.wachtwoord = g.wachtwoord;
        return uit;
    case GelezenLijst::Soort::Lijst:
        break;
    }

    // in looks into g.doc, which the merge moves from, so it is read only up to there; later steps
    // use g.lijsten, g.percentages and routing.
    const LijstDocument &in = g.doc;
    // Added in 64 bits, since two counts that each fit can pass 2147483647 together, as 2000000000
    // + 200000000 does.
    if (qint64(doc.aantalRekeningen()) + in.aantalRekeningen() > std::numeric_limits<qint32>::max())
        return mislukt(QStringLiteral("%1 cannot be inserted: the list would hold too many entries.")
                           .arg(QDir::toNativeSeparators(bestand)));
    // The limit for recurring payments is 32767: 32000 + 800 is refused.
    if (doc.aantalRegelmatig() + in.aantalRegelmatig() > std::numeric_limits<qint16>::max())
        return mislukt(QStringLiteral("%1 cannot be inserted: the list would hold too many recurring payments.")
                           .arg(QDir::toNativeSeparators(bestand)));

    // Questions and notices, in the order of the file's fields.
    if (!uit.oudeIndeling) {
        if (g.versie >= 1 && (in.eigenschappen.beginsaldo != 0 || in.eigenschappen.beginsaldoExcl != 0))
            info(taal.L(TaalTekst::BeginsaldiNietOvergenomen), TaalTekst::Beginsaldo);
        if (!valutaGelijk(in.eigenschappen.valuta)) {
            uit.uitkomst = U::Gestopt;
            return uit;
        }
        if (in.aantalRegelmatig() > 0)
            info(taal.L(TaalTekst::RegelmatigIngevoegd), TaalTekst::RegelmatigTitel);
    }
    if (doc.eigenschappen.zakelijk && !in.eigenschappen.zakelijk)
        info(taal.L(TaalTekst::StandaardBoekingenIngevoegd), TaalTekst::StandaardLijst);
    else if (!doc.eigenschappen.zakelijk && in.eigenschappen.zakelijk)
        info(taal.L(TaalTekst::ZakelijkeBoekingenIngevoegd), TaalTekst::ZakelijkeLijst);

    // Where each extra column of the file goes.
    InvoegRouting routing;
    // The columns are chosen on a copy, so stopping before the merge leaves those of doc alone.
    routing.kolommen = doc.kolommen;
    InvoegenExtra keuze(routing, taal);
    for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code) {
        if (!in.kolommen.kolomBestaat[size_t(code)])
            continue;
        // Integer division goes back to the first of a group of three: offset 4 from kExtraBedrag1
        // gives 4 / 3 * 3 = 3, so offsets 3 to 5 are the possible targets.
        const int soort = kExtraBedrag1 + (code - kExtraBedrag1) / 3 * 3;
        keuze.stelVraag(in.kolommen.kolomTitel[size_t(code)], soort);
        kiezer.toon(keuze);
        const int doel = keuze.invoegExtraKeuze;
        // A choice outside the group, or for a column that does not exist, leaves routing.doel at
        // its initial value. Note the indexes: doel goes by offset from kExtraBedrag1,
        // invoegKolomBezet by the column code itself.
        if (doel >= soort && doel < soort + 3 && routing.kolommen.kolomBestaat[size_t(doel)]) {
            routing.doel[size_t(code - kExtraBedrag1)] = doel;
            routing.invoegKolomBezet[size_t(doel)] = true;
        }
    }
    // Comes after the loop because it needs the finished routing.
    const QString leeg = LegeKolommenTekst(routing, taal);
    if (!leeg.isEmpty())
        info(taal.L(TaalTekst::LegeKolommen) + QStringLiteral("\r\n") + leeg, TaalTekst::LegeKolommenTitel);

    // The merge.
    try {
        VoegLijstSamen(doc, std::move(g.doc), routing);
    } catch (const std::bad_alloc &) {
        return mislukt(QStringLiteral("%1 is too large to be inserted.").arg(QDir::toNativeSeparators(bestand)));
    }
    doc.eigenschappen.lijstGewijzigd = true;

    // A new list column starts with an empty choice list; the file's choices
    // join the lists their columns went to.
    Wijziging &w = uit.wijziging;
    focusEnBetalingen(w);
    // Slot 0 belongs to the subcategories, so the extra lists use slots 1 to 3: kExtraLijst2 goes
    // to slot 2.
    for (const auto &[code, naam] : routing.nieuweKolommen)
        if (code >= kExtraLijst1 && code <= kExtraLijst3)
            w.keuzeLijst[size_t(code - kExtraLijst1 + 1)] = QStringList();
    w.keuzeLijstErbij[0] = g.lijsten.subcategorieen;
    for (int j = 0; j < 3; ++j) {
        // The slot follows the target, not the file's own column: if its first list column went to
        // kExtraLijst3, the choices land in slot 3. The += keeps both sets should two columns
        // share a target.
        const int doel = routing.doel[size_t(kExtraLijst1 - kExtraBedrag1 + j)];
        if (doel >= kExtraLijst1 && doel <= kExtraLijst3)
            w.keuzeLijstErbij[size_t(doel - kExtraLijst1 + 1)] += g.lijsten.extraLijst[size_t(j)];
    }
    w.percentagesErbij = g.percentages;
    w.status = taal.L(TaalTekst::LijstIngevoegd);
    w.invulVelden = true;
    w.rijen = true;
    uit.uitkomst = U::Ingevoegd;
    return uit;
}

bool VoegInLijstMetWachtwoord(LijstOmgeving &omg, const QString &bestand, WachtwoordVrager &vrager,
                              ExtraKolomKiezer &kiezer)
{
    InvoegResultaat r = VoegInLijst(omg, bestand, true, kiezer);
    if (r.uitkomst == InvoegResultaat::Uitkomst::WachtwoordNodig) {
        // Kept apart because the second call replaces r, and may fail before it has determined the
        // layout again.
        const bool oud = r.oudeIndeling;
        if (vrager.vraagHet(r.wachtwoord, bestand, true))
            r = VoegInLijst(omg, bestand, false, kiezer);
        else
            r.uitkomst = InvoegResultaat::Uitkomst::Gestopt;
        if (oud)
            focusEnBetalingen(r.wijziging); // the first call's own end, after the prompt
    }
    // Done after the last call, so that a retry does not update the window twice.
    if (!r.wijziging.leeg())
        toonWijziging(omg.toon, r.wijziging);
    return r.uitkomst == InvoegResultaat::Uitkomst::Ingevoegd;
}

void KiesEnVoegLijstIn(LijstOmgeving &omg, WachtwoordVrager &vrager, ExtraKolomKiezer &kiezer)
{
    // The filter consists of pairs of description and patterns, split by a bar; semicolons
    // separate patterns within a pair.
    const QString filter = omg.taal.L(TaalTekst::FilterLijstbestanden)
        + QStringLiteral(" (*.kbxg;*.kbxr)|*.kbxg;*.kbxr|") + omg.taal.L(TaalTekst::FilterAlleBestanden)
        + QStringLiteral(" (*.*)|*.*");
    const QString pad = omg.berichten.OpenBestand(omg.taal.L(TaalTekst::InvoegenTitel), filter,
                                                  beginMapVan(omg.doc.eigenschappen.lijstBestand));
    if (pad.isEmpty())
        return;
    // The result can be dropped: messages and window changes have been dealt with inside the call.
    VoegInLijstMetWachtwoord(omg, pad, vrager, kiezer);
}

} // namespace ab
