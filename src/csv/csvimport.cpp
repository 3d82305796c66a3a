#include "csv/csvimport.h"

#include "model/binair.h"

#include <QDir>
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
    csvFout = L_(csvFoutTekst(csvFoutAlgemeen));
    zetBedragLabels();
}

bool CsvImport::leesBytes(const QByteArray &bytes)
{
    return BepaalScheidingsteken(bytes) && LeesCSVVelden(bytes);
}

void CsvImport::LeesCSV(const QString &pad, const QString &titel, bool invoegen, CsvKoppelStap &stap)
{
    begin(pad, titel, invoegen);
    bool gelezen = false;
    try {
        gelezen = leesBytes(LeesCSVBestand(pad));
    } catch (const std::bad_alloc &) {
        WisCSVArrays();
        throw BestandFout(QStringLiteral("%1 is too large to be read.").arg(QDir::toNativeSeparators(pad)));
    }
    if (!gelezen) {
        StopCSV();
        return;
    }
    stap.ToonCSVForm(*this);
}

void CsvImport::zetBedragLabels()
{
    const QString bedrag = L_(TaalTekst::Bedrag), inkomsten = L_(TaalTekst::Inkomsten),
                  uitgaven = L_(TaalTekst::Uitgaven), incl = L_(TaalTekst::Incl), excl = L_(TaalTekst::Excl);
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
    csvFout = L_(csvFoutTekst(scheiding_.fout));
    return false;
}

bool CsvImport::LeesCSVVelden(const QByteArray &bytes)
{
    const int fout = ab::LeesCSVVelden(bytes, scheiding_, csvVelden);
    if (fout == csvGeenFout)
        return true;
    csvFout = L_(csvFoutTekst(fout));
    return false;
}

void CsvImport::StopCSV()
{
    if (csvFout != QString(csvStilAfbreken))
        berichten_.MsgBox(L_(csvFoutKop) + u'\n' + csvFout, vbCritical | vbOKOnly, csvBestand);
    WisCSVArrays();
}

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
