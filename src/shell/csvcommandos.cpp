/*
 * Runs the CSV commands on the program state and message boxes held in omg_. Open and insert meet
 * in importeer, which asks for the file, runs the import with the mapping step and refreshes the
 * window; saving writes rows built from the open list. Reading and writing run inside onderVal,
 * which turns a failure into a message box.
 */
#include "shell/csvcommandos.h"

#include "columns/filter.h"
#include "csv/csvexport.h"
#include "model/binair.h"
#include "shell/commandohulp.h"

#include <QFileInfo>

namespace ab {

// import_ is built from omg_, which the class declares first and which is therefore filled
// already; omgeving itself has been moved from by then.
CsvCommandos::CsvCommandos(Omgeving omgeving)
    : omg_(std::move(omgeving)),
      import_(omg_.staat.lijst, [&taal = omg_.staat.taal](TaalTekst k) { return taal.L(k); },
              omg_.berichten)
{
    ProgrammaStaat &s = omg_.staat;
    import_.zetOmgeving(CsvOmgeving{s.taal, s.instellingen.standaardZakelijk,
                                    s.instellingen.standaardValuta, s.instellingen.csvDatumFormaat, s.opmaak,
                                    omg_.nu});
}

void CsvCommandos::MMopenCSV_Click()
{
    // The mapping step is tested first, so that without one the user is not asked about saving.
    if (!stap_ || !omg_.vraagOmTeBewaren())
        return;
    importeer(false, TaalTekst::CsvOpenenTitel, TaalTekst::CsvOpenenFout);
}

void CsvCommandos::MMvoeginCSV_Click()
{
    if (!stap_)
        return;
    importeer(true, TaalTekst::CsvInvoegenTitel, TaalTekst::InvoegenFout);
}

// onderVal catches a failure, so the refresh at the end runs then too, with whatever change the
// import has recorded.
void CsvCommandos::importeer(bool invoegen, TaalTekst dialoogTitel, TaalTekst foutTitel)
{
    const ProgrammaStaat &s = omg_.staat;
    const QString filter = s.L(TaalTekst::FilterCsvBestanden) + QStringLiteral(" (*.csv)|*.csv|")
        + s.L(TaalTekst::FilterAlleBestanden) + QStringLiteral(" (*.*)|*.*");
    const QString pad = omg_.berichten.OpenBestand(s.L(dialoogTitel), filter,
                                                   beginMapVan(s.lijst.eigenschappen.lijstBestand));
    if (pad.isEmpty())
        return;
    onderVal(omg_.berichten, s.L(foutTitel), [&] {
        try {
            import_.LeesCSV(pad, QFileInfo(pad).fileName(), invoegen, *stap_);
        } catch (...) {
            // Clears the import's arrays on any failure, then passes the same exception on for
            // onderVal to show.
            import_.WisCSVArrays();
            throw;
        }
    });
    // The import has ended: the window shows what it changed.
    if (const std::optional<Wijziging> w = import_.neemWijziging())
        toonWijziging(omg_.toon, *w);
}

void CsvCommandos::MMsaveCSV_Click()
{
    const ProgrammaStaat &s = omg_.staat;
    Berichten &b = omg_.berichten;
    const LijstRijen rijen(s.lijst, RijOpmaak{s.opmaak, s.nummeringItem == 1});
    // Only a notice: the save goes on after it.
    if (IsFilterActief(s.lijst) && !LijstVoldoetAanFilter(s.lijst, rijen.Rijen()))
        b.MsgBox(s.L(TaalTekst::FilterVerlopenCsv), vbInformation | vbOKOnly, s.L(TaalTekst::FilterTitel));

    const QString filter = s.L(TaalTekst::FilterCsvBestanden) + QStringLiteral(" (*.csv)|*.csv");
    const QString pad = kiesBewaarNaam(b, s.L(TaalTekst::CsvOpslaanTitel), filter,
                                       beginMapVan(s.lijst.eigenschappen.lijstBestand),
                                       s.L(TaalTekst::BestandVervangen), vbQuestion,
                                       [](const QString &gekozen) { return gekozen; });
    if (pad.isEmpty())
        return;

    onderVal(b, s.L(TaalTekst::CsvOpslaanFout), [&] {
        // The status text is made after the write, so a failed write announces no saved file.
        SchrijfCSV(pad, rijen);
        Wijziging w;
        w.status
            = pad + u' ' + s.L(TaalTekst::OpgeslagenOm) + u' ' + omg_.nu().toString(QStringLiteral("hh:mm")) + u'.';
        toonWijziging(omg_.toon, w);
    });
}

} // namespace ab
