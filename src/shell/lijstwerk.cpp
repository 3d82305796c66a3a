#include "shell/lijstwerk.h"

#include "model/binair.h"
#include "model/oudeindeling.h"
#include "model/wachtwoord.h"
#include "platform/geheugen.h"
#include "platform/samenwerk.h"
#include "platform/schijf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>
#include <limits>
#include <optional>

namespace ab {

namespace {

class SaveFileDoel : public LijstDoel {
public:
    SaveFileDoel(const QString &pad, const BestandOpener &opener) : bestand(OpenVeilig(opener, pad))
    {
        if (!bestand->open())
            throw mislukt();
    }
    void schrijf(const char *b, qsizetype n) override
    {
        if (!bestand->schrijf(b, n))
            throw mislukt();
    }
    void klaar() override
    {
        if (!bestand->vastleggen())
            throw mislukt();
    }

private:
    BestandFout mislukt() const
    {
        return BestandFout(QStringLiteral("%1 cannot be written: %2")
                               .arg(QDir::toNativeSeparators(bestand->pad()), bestand->foutTekst()));
    }
    std::unique_ptr<VeiligBestand> bestand;
};

// The afvoer of a save (SchrijfLijst with houdtVast): writes each block to
// the target as a job of the pool, so that the list is encoded while the
// block before goes to the disk. A block is handed over once the one before
// it is written; a failure of the target comes back at the next block or at
// the end, and no block goes to the target after it.
class AchtergrondSchrijver {
public:
    explicit AchtergrondSchrijver(LijstDoel &doel) : doel(doel) {}

    // A block (nullptr at the end: waits until all are written).
    void operator()(const char *b, qsizetype n)
    {
        vorige.wacht();
        if (!b)
            return;
        vorige = Taak([this, b, n] { doel.schrijf(b, n); });
    }

private:
    LijstDoel &doel;
    Taak vorige; // the block being written; its end waits for it
};

QString teGroot(const QString &bestand)
{
    return QStringLiteral("%1 is too large to be opened.").arg(QDir::toNativeSeparators(bestand));
}

// What the reader found wrong, after a plain word on what it means.
QString beschadigd(const QString &detail)
{
    return QStringLiteral("This file is damaged, or it is not a list of this program. It cannot be opened.\n\n"
                          "Details: %1")
        .arg(detail);
}

QString kolommenHersteldBericht()
{
    return QStringLiteral("The column layout stored in this list is damaged. The list is shown with the standard "
                          "columns; its entries are unchanged. Save the list to keep this layout.");
}

// The choice lists read with a list, as the entry pane is to show them: the
// subcategories, and each extra list whose column exists.
void zetKeuzeLijsten(Wijziging &w, const WaardeLijsten &lijsten, const KolomModel &kolommen)
{
    w.keuzeLijst[0] = lijsten.subcategorieen;
    for (int j = 0; j < 3; ++j)
        if (kolommen.kolomBestaat[size_t(kExtraLijst1 + j)])
            w.keuzeLijst[size_t(j + 1)] = lijsten.extraLijst[size_t(j)];
}

// What the main window does after every open that read a list file or handed
// an old-layout file on (whether that was opened or not): the grid takes the
// focus and the due recurring payments are inserted.
void naOpenen(Wijziging &w)
{
    w.focusOpLijst = true;
    w.regelmatig = true;
}

// The list that was read becomes the open list; returns what the main window
// is to show: the list, then the notice about a repaired column layout.
Wijziging neemGeopendeLijst(LijstOmgeving &omg, GelezenLijst &g, const QString &bestand)
{
    LijstDocument &doc = omg.doc;
    doc = std::move(g.doc);
    doc.eigenschappen.lijstBestand = bestand;
    doc.eigenschappen.lijstGewijzigd = false;

    Wijziging w;
    w.andereLijst = true;
    w.categorieKnoppen = true;
    w.invulVelden = true;
    zetKeuzeLijsten(w, g.lijsten, doc.kolommen);
    w.percentages = g.percentages;
    w.rapportKeuzes = true;
    w.sorteerMenu = true;
    w.status = omg.taal.L(TaalTekst::LaatstOpgeslagenOp) + QLatin1Char(' ') + FormatDatum(g.opslagDatum, omg.opmaak)
        + QLatin1Char('.');
    w.titel = true;
    w.recent = true;

    if (g.kolommenHersteld) {
        // The list in memory differs from its file now: saving keeps the repair.
        doc.eigenschappen.lijstGewijzigd = true;
        w.bericht = Wijziging::Bericht{kolommenHersteldBericht(), vbExclamation | vbOKOnly, bestand};
    }
    naOpenen(w);
    return w;
}

} // namespace

namespace {

// What the system said when a file could not be opened or read, with the file's name.
BestandFout bestandsFout(const QString &bestand, bool geopend, const QString &reden)
{
    const QString naam = QDir::toNativeSeparators(bestand);
    return BestandFout(geopend ? QStringLiteral("%1 cannot be read: %2").arg(naam, reden)
                               : QStringLiteral("%1 cannot be opened: %2").arg(naam, reden));
}

// lees(bestand, &geopend), its failure said with the file's name.
template <typename Lees>
auto metBestandsnaam(const QString &bestand, Lees lees)
{
    bool geopend = false;
    try {
        return lees(bestand, &geopend);
    } catch (const BestandFout &f) {
        throw bestandsFout(bestand, geopend, f.omschrijving());
    }
}

} // namespace

QByteArray leesBestand(const QString &bestand)
{
    return metBestandsnaam(bestand, [](const QString &b, bool *g) { return LeesHeelBestand(b, g); });
}

BinLezer leesBestandDoor(const QString &bestand)
{
    return metBestandsnaam(bestand, [](const QString &b, bool *g) { return BestandLezer(b, g); });
}

std::unique_ptr<LijstDoel> OpslagBestand(const QString &pad, const BestandOpener &opener)
{
    return std::make_unique<SaveFileDoel>(pad, opener);
}

OpslagMiddelen OpslagMiddelen::standaard()
{
    return {[] { return QDateTime::currentDateTime(); },
            [] { return qint32(QRandomGenerator::global()->bounded(10000)); },
            [](const QString &pad) { return OpslagBestand(pad); }};
}

bool LijstOpslaan(LijstOmgeving &omg, const OpslagMiddelen &middelen)
{
    LijstDocument &doc = omg.doc;
    LijstEigenschappen &e = doc.eigenschappen;
    if (e.lijstBestand.isEmpty())
        return false;

    const QString pad = e.lijstBestand;
    const QDateTime nu = middelen.klok();
    Wijziging w;
    try {
        BeschermWachtwoord(e.lijstWachtwoord);
        WaardeLijsten lijsten;
        const std::unique_ptr<LijstDoel> doel = middelen.doel(pad);
        {
            AchtergrondSchrijver schrijver(*doel);
            SchrijfLijst(doc, omg.taal, uitQDate(nu.date()), middelen.vulling(), &lijsten,
                         [&schrijver](const char *b, qsizetype n) { schrijver(b, n); }, true);
        }
        doel->klaar();
        zetKeuzeLijsten(w, lijsten, doc.kolommen);
    } catch (const BestandFout &f) {
        omg.berichten.MsgBox(f.omschrijving(), vbCritical | vbOKOnly, omg.taal.L(TaalTekst::OpslaanFout));
        return false;
    }

    e.lijstGewijzigd = false;
    w.status = pad + QLatin1Char(' ') + omg.taal.L(TaalTekst::OpgeslagenOm) + QLatin1Char(' ')
        + nu.time().toString(QStringLiteral("HH:mm")) + QLatin1Char('.');
    w.recent = true;
    w.titel = true;
    toonWijziging(omg.toon, w);
    return true;
}

OpenResultaat OpenLijst(LijstOmgeving &omg, const QString &bestand, bool vraagWachtwoord)
{
    OpenResultaat uit;
    const auto weiger = [&](TaalTekst tekst) {
        omg.berichten.MsgBox(omg.taal.L(tekst), vbCritical | vbOKOnly, bestand);
        uit.uitkomst = OpenResultaat::Uitkomst::Geweigerd;
        return uit;
    };
    const auto mislukt = [&](const QString &omschrijving) {
        omg.berichten.MsgBox(omschrijving, vbCritical | vbOKOnly, omg.taal.L(TaalTekst::OpenenFout));
        uit.uitkomst = OpenResultaat::Uitkomst::Mislukt;
        return uit;
    };

    const QFileInfo info(bestand);
    if (!info.dir().exists())
        return mislukt(QStringLiteral("The folder of %1 does not exist.").arg(QDir::toNativeSeparators(bestand)));
    if (!info.exists() || !info.isFile())
        return weiger(TaalTekst::GeenLijstbestand);

    std::optional<BinLezer> lezer;
    try {
        lezer.emplace(leesBestandDoor(bestand));
    } catch (const BestandFout &fout) {
        return mislukt(fout.omschrijving());
    } catch (const std::bad_alloc &) {
        return mislukt(teGroot(bestand));
    }
    // The file is taken apart as it is read, through the reader's buffer.
    GelezenLijst g;
    OudeIndeling indeling = OudeIndeling::Geen;
    try {
        g = LeesLijstOfOude(*lezer, bestand, omg.doc, omg.taal, vraagWachtwoord, omg.opmaak.decimaalTeken, &indeling);
    } catch (const LeesFout &fout) {
        return mislukt(bestandsFout(bestand, true, fout.omschrijving()).omschrijving());
    } catch (const BestandFout &fout) {
        return mislukt(beschadigd(fout.omschrijving()));
    } catch (const std::bad_alloc &) {
        return mislukt(teGroot(bestand));
    }

    uit.oudeIndeling = indeling != OudeIndeling::Geen;
    switch (g.soort) {
    case GelezenLijst::Soort::GeenLijst:
        weiger(TaalTekst::GeenLijstbestand);
        break;
    case GelezenLijst::Soort::TeNieuw:
        weiger(TaalTekst::NieuwereVersie);
        break;
    case GelezenLijst::Soort::WachtwoordNodig:
        uit.uitkomst = OpenResultaat::Uitkomst::WachtwoordNodig;
        uit.wachtwoord = g.wachtwoord;
        return uit;
    case GelezenLijst::Soort::Lijst:
        // The whole file was read: it becomes the open list.
        uit.wijziging = neemGeopendeLijst(omg, g, bestand);
        uit.uitkomst = OpenResultaat::Uitkomst::Geladen;
        return uit;
    }
    // A refused file of an old layout ends as every open of a list file does.
    if (uit.oudeIndeling)
        naOpenen(uit.wijziging);
    return uit;
}

bool OpenLijstMetWachtwoord(LijstOmgeving &omg, const QString &bestand, WachtwoordVrager &vrager)
{
    OpenResultaat r = OpenLijst(omg, bestand, true);
    if (r.uitkomst == OpenResultaat::Uitkomst::WachtwoordNodig) {
        if (vrager.vraagHet(r.wachtwoord, bestand, false)) {
            r = OpenLijst(omg, bestand, false);
        } else if (r.oudeIndeling) {
            // A list of an old layout whose password was not given ends as
            // every open of a list file does.
            naOpenen(r.wijziging);
        }
    }
    if (!r.wijziging.leeg())
        toonWijziging(omg.toon, r.wijziging);
    return r.geladen();
}

} // namespace ab
