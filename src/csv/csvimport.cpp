/*
 * Takes a CSV file from its path to the mapping step. LeesCSV sets up the run, reads the file, has
 * it turned into Windows-1252 bytes, finds the separator and splits the fields into csvVelden,
 * then hands this object to the step. A stage that returns false has left its message in csvFout;
 * StopCSV shows that message and drops the import's data.
 */
#include "csv/csvimport.h"

#include "csv/csvcodering.h"
#include "model/binair.h"

#include <QFileInfo>
#include <new>

namespace ab {

QByteArray LeesCSVBestand(const QString &pad)
{
    return LeesHeelBestand(pad);
}

CsvImport::CsvImport(LijstDocument &lijst, CsvTekstBron L, Berichten &berichten)
    : lijst_(lijst), L_(std::move(L)), berichten_(berichten)
{
}

void CsvImport::begin(const QString &pad, const QString &titel, bool invoegen)
{
    csvBestand = pad;
    csvTitel = titel;
    csvInvoegen = invoegen;
    // A stop that sets no text of its own shows this general message.
    csvFout = L_(csvFoutTekst(csvFoutAlgemeen));
    zetBedragLabels();
}

bool CsvImport::leesBytes(QByteArray bytes)
{
    const CsvCodering codering = NaarAnsi(bytes);
    if (codering.regel > 0) {
        const char32_t c = codering.teken;
        // regelFout counts lines from 0, codering.regel from 1. The code is padded to four hex
        // digits: 3A9 shows as U+03A9.
        csvFout = regelFout(codering.regel - 1,
                            L_(TaalTekst::CsvTekenNietBewaarbaar) + QStringLiteral(" \"")
                                + QString::fromUcs4(&c, 1) + QStringLiteral("\" (U+")
                                + QStringLiteral("%1").arg(quint32(c), 4, 16, QLatin1Char('0')).toUpper() + u')');
        return false;
    }
    // Tested after the conversion, so that a file holding just a byte-order mark counts as empty
    // too.
    if (bytes.isEmpty()) {
        csvFout = L_(TaalTekst::CsvLeegBestand);
        return false;
    }
    // The order matters: the split uses the scheiding_ that the first call finds.
    return BepaalScheidingsteken(bytes) && LeesCSVVelden(bytes);
}

void CsvImport::LeesCSV(const QString &pad, const QString &titel, bool invoegen, CsvKoppelStap &stap)
{
    begin(pad, titel, invoegen);
    // A named pipe or a device would keep the reading waiting, a folder
    // cannot be read: only a regular file is imported.
    const QFileInfo info(pad);
    if (info.exists() && !info.isFile()) {
        csvFout = L_(TaalTekst::CsvGeenGewoonBestand);
        StopCSV();
        return;
    }
    try {
        if (!leesBytes(LeesCSVBestand(pad))) {
            StopCSV();
            return;
        }
        // Running out of memory inside the step is caught here as well; any other exception goes
        // on to the caller.
        stap.ToonCSVForm(*this);
    } catch (const std::bad_alloc &) {
        // What the import holds is let go of before the message is made.
        WisCSVArrays();
        csvFout = L_(TaalTekst::CsvTeWeinigGeheugen);
        StopCSV();
    }
}

void CsvImport::zetBedragLabels()
{
    const QString bedrag = L_(TaalTekst::Bedrag), inkomsten = L_(TaalTekst::Inkomsten),
                  uitgaven = L_(TaalTekst::Uitgaven), incl = L_(TaalTekst::Incl), excl = L_(TaalTekst::Excl);
    // The positions are fixed, as the code below replaces labels by index: 3 is the amount incl, 5
    // the expenses.
    csvBedragLabels = {QString(),
                       bedrag,
                       inkomsten,
                       bedrag + u' ' + incl,
                       inkomsten + u' ' + incl,
                       uitgaven,
                       uitgaven + u' ' + incl,
                       bedrag + u' ' + excl,
                       inkomsten + u' ' + excl};
    if (!csvInvoegen)
        return;
    // Inserting: the rows that match the open list's layout take its own titles.
    const auto &titel = lijst_.kolommen.kolomTitel;
    const bool apart = lijst_.kolommen.kolommenApart;
    // Business lists with separate columns replace 4, 6 and 8, those with one amount column 3 and
    // 7; other lists replace 2 and 5, or just 1. The remaining labels keep the general words.
    if (lijst_.eigenschappen.zakelijk) {
        if (apart) {
            csvBedragLabels[4] = titel[kBedrag];
            csvBedragLabels[6] = titel[kBedragUit];
            csvBedragLabels[8] = titel[kExcl];
        } else {
            csvBedragLabels[3] = titel[kBedrag];
            csvBedragLabels[7] = titel[kExcl];
        }
    } else if (apart) {
        csvBedragLabels[2] = titel[kBedrag];
        csvBedragLabels[5] = titel[kBedragUit];
    } else {
        csvBedragLabels[1] = titel[kBedrag];
    }
}

bool CsvImport::BepaalScheidingsteken(const QByteArray &bytes)
{
    scheiding_ = ab::BepaalScheidingsteken(bytes);
    if (scheiding_.fout == csvGeenFout)
        return true;
    csvFout = regelFout(0, L_(csvFoutTekst(scheiding_.fout))); // (the first line)
    return false;
}

bool CsvImport::LeesCSVVelden(const QByteArray &bytes)
{
    qint64 regel = 0;
    const int fout = ab::LeesCSVVelden(bytes, scheiding_, csvVelden, &regel);
    if (fout == csvGeenFout)
        return true;
    csvFout = regel > 0 ? regelFout(regel - 1, L_(csvFoutTekst(fout))) : L_(csvFoutTekst(fout));
    return false;
}

void CsvImport::StopCSV()
{
    // csvStilAfbreken is a marker instead of a message: the import then stops without a box.
    if (csvFout != QString(csvStilAfbreken))
        berichten_.MsgBox(L_(csvFoutKop) + u'\n' + csvFout, vbCritical | vbOKOnly, csvBestand);
    WisCSVArrays();
}

// Can run twice in a row, as the out-of-memory path does through StopCSV. csvFout, the path and
// the labels stay as they are.
void CsvImport::WisCSVArrays()
{
    csvVelden = CsvTabel();
    csvDatums = {};
    csvSoort = {};
    csvSubcategorie = {};
    csvOmschrijving = {};
    csvBedrag = {};
    csvBedragExcl = {};
    for (int k = 0; k < 3; ++k) {
        csvExtraBedrag[size_t(k)] = {};
        csvExtraLijst[size_t(k)] = {};
        csvExtraTekst[size_t(k)] = {};
        csvExtraLijstNieuw[size_t(k)].reset();
    }
    csvSubcategorieNieuw.reset();
    csvRekeningen = {};
}

} // namespace ab
