#include "csv/csvomzetting.h"

#include "csv/csvdatumpatroon.h"
#include "csv/csvimport.h"
#include "csv/csvkolomlezers.h"
#include "csv/csvkolomteksten.h"
#include "platform/geheugen.h"
#include "platform/samenwerk.h"

#include <cmath>
#include <memory>
#include <new>
#include <vector>

namespace ab {

using namespace omzet;

QString CsvPercentage(Bedrag incl, Bedrag excl, QChar decimaalTeken)
{
    if (excl == 0)
        return {};
    const double pct = double((incl - excl) * 100) / double(excl);
    // One decimal, halves away from zero.
    const double afgerond = std::round(pct * 10.0) / 10.0;
    QString t = QString::number(afgerond, 'f', 1);
    if (t == QLatin1String("-0.0"))
        t = QStringLiteral("0.0");
    t.replace(u'.', decimaalTeken);
    return t;
}

// ---------------------------------------------------------------- driver

// The date, category, subcategory, description and amount columns converted
// into the entries the data rows become (csvRekeningen); false with csvFout
// set at the first fault. The amounts (with separate columns also the kinds)
// and the categories go into their row arrays first, the questions asked in
// their order; then, once the date pattern is known, the rows are taken in a
// few pieces at once, each piece writing every field of its entries in one
// go while they are in the cache. Meanwhile the entries are made empty on a
// thread of their own.
bool CsvImport::zetOmInRekeningen(const CsvKoppeling &k, Taak &opruimen)
{
    const auto &c = k.kolom;
    const qint32 n = csvAantalRijen();
    const qint32 m = std::max(n - csvEersteRij, 0);
    csvRekeningen = {};
    // The kinds and amounts of the rows, in arrays of the driver's own (taken
    // from the system, see Ruimte), before the entries' room below holds
    // the memory map.
    const auto soorten = std::make_shared<Ruimte<quint8>>(size_t(n), false);
    const auto bedragen = std::make_shared<Ruimte<Bedrag>>(size_t(n), false);
    std::shared_ptr<Ruimte<Bedrag>> exclBedragen;
    if (csvZakelijk)
        exclBedragen = std::make_shared<Ruimte<Bedrag>>(size_t(n), false);

    // The texts: how each column is read, from its first rows; the hashes
    // of a column of mostly distinct texts are taken along with the amounts,
    // whose rows are read then.
    using SubPlek = RekeningPlek<Tekst, &RekeningVelden::rekSubcategorie>;
    using OmPlek = RekeningPlek<Tekst, &RekeningVelden::rekOmschrijving>;
    csvSubcategorieNieuw.emplace();
    KolomTeksten<SubPlek> subs(csvVelden, c[2], csvEersteRij, m, SubPlek{&csvRekeningen, csvEersteRij},
                               &*csvSubcategorieNieuw);
    KolomTeksten<OmPlek> oms(csvVelden, c[3], csvEersteRij, m, OmPlek{&csvRekeningen, csvEersteRij}, nullptr);
    // (The first part of each look; a column of few texts takes the rest of
    // its look on a thread of its own while the amounts are read, and is
    // left out of that pass.)
    {
        Taak omsBekeken([&] { oms.bekijkVooraf(); });
        subs.bekijkVooraf();
        omsBekeken.wacht();
    }
    const bool subsVeel = subs.beslist() && subs.veel(), omsVeel = oms.beslist() && oms.veel();
    if (subsVeel)
        subs.reserveerLijst();
    if (omsVeel)
        oms.reserveerLijst();

    // The entries' room, taken on a thread of its own meanwhile (after the
    // columns' first look has taken its memory) with its pages from the
    // system (a new list takes the entries as they are, with room to grow).
    // The entries are made where they stand by the pieces below, each once.
    Taak rekeningen([this, m, &subs, &oms, subsVeel, omsVeel] {
        csvRekeningen.reserve(csvInvoegen ? m : LijstDocument::ruimteVoor(m));
        // A large page at a time: taking pages holds the memory map, and
        // another thread that takes room from the system (as the conversion
        // does meanwhile) waits for that to end.
        csvRekeningen.voorRuimte(m, [](char *p, qsizetype bytes) {
            constexpr qsizetype stap = qsizetype(2) << 20;
            for (qsizetype k = 0; k < bytes; k += stap)
                HaalPaginasBinnen(p + k, std::min(stap, bytes - k));
        });
        // The choice list's room as well (a column of mostly distinct
        // texts): made empty here rather than at the end.
        if (subsVeel) {
            subs.neemLijstRuimte();
            subs.haalTekstRuimteVooraf();
        }
        if (omsVeel) {
            oms.neemLijstRuimte();
            oms.haalTekstRuimteVooraf();
        }
    });
    Taak subsVerder, omsVerder;
    if (!subs.beslist())
        subsVerder = Taak([&subs] { subs.bekijkVerder(); });
    if (!oms.beslist())
        omsVerder = Taak([&oms] { oms.bekijkVerder(); });
    // (Every way out waits for these jobs: the end of a job does.)

    const auto hashes = [&](qint32 r, const CsvTabel::Rij &rij) {
        if (subsVeel)
            subs.zetHash(r - csvEersteRij, rij);
        if (omsVeel)
            oms.zetHash(r - csvEersteRij, rij);
    };

    const RijPlek<quint8> soortPlek{soorten->p};
    const RijPlek<Bedrag> bedragPlek{bedragen->p};
    const RijPlek<Bedrag> exclPlek{exclBedragen ? exclBedragen->p : nullptr};
    const bool ok = k.apart
        ? leesApart(c[4], c[5], bedragPlek, soortPlek) && (!csvZakelijk || leesApart(c[6], c[7], exclPlek, soortPlek))
        : leesCategorieen(c[1], soortPlek) && leesBedragKolom(c[4], bedragPlek, hashes)
            && (!csvZakelijk || leesBedragKolom(c[6], exclPlek, nietsMeer));
    if (!ok || (c[0] >= 0 && !vraagDatumPatroon(c[0])))
        return false;
    subsVerder.wacht();
    omsVerder.wacht();
    if (!k.apart) {
        if (subsVeel)
            subs.hashesGezet();
        if (omsVeel)
            oms.hashesGezet();
    }

    // The rest of the texts' look (the steps of a column of many texts in
    // pieces themselves), the two columns side by side.
    const int stukken = aantalStukken(m);
    {
        Taak omsKlaar([&] { oms.bereidVoor(stukken); });
        subs.bereidVoor(stukken);
        omsKlaar.wacht();
    }
    rekeningen.wacht();
    csvRekeningen.groeiOngevuld(m);

    const Datum nu = c[0] < 0 ? uitQDateTime(omg_->nu()) : 0;
    const QStringView patroon = omg_->csvDatumFormaat;
    const CsvLetters letters = datumLetters();
    const quint8 *soort = soorten->p;
    const Bedrag *bedrag = bedragen->p;
    const Bedrag *excl = exclBedragen ? exclBedragen->p : nullptr;
    // A date from the field's own bytes where they read as Latin-1, else from its text.
    const auto leesDatum = [&](KortGeheugen<Datum> &datums, const CsvTabel::Rij &rij, qint32 r, int kolom,
                               Datum &datum) {
        bool enkel = true;
        const QByteArrayView v = rij.veldRuw(kolom, enkel);
        const auto uitTekst = [&](Datum &d) { return LeesDatum(csvVelden.veld(r, kolom), patroon, letters, d); };
        return enkel ? leesDatumBytes(datums, v, patroon, letters, datum, uitTekst) : uitTekst(datum);
    };
    const auto grens = [&](int s) { return qint32(qint64(m) * s / stukken); };
    std::vector<qint32> fout(static_cast<size_t>(stukken)); // per piece its first row whose date did not fit (its end: none)
    samen(stukken, [&](int s) {
        const qint32 van = grens(s), tot = grens(s + 1);
        qint32 eerste = tot;
        auto x = csvRekeningen.loper();
        auto categorie = csvRekeningen.categorieen().loper();
        KortGeheugen<Datum> datums;
        qint32 i = van;
        try {
            for (; i < tot; ++i) {
                const qint32 r = csvEersteRij + i;
                const CsvTabel::Rij rij = csvVelden.rij(r);
                categorie[i] = soort[r];
                RekeningVelden &e = *new (&x[i]) RekeningVelden{0, {}, {}, bedrag[r], excl ? excl[r] : 0};
                if (c[0] < 0)
                    e.rekDatum = nu;
                else if (!leesDatum(datums, rij, r, c[0], e.rekDatum) && eerste == tot)
                    eerste = i;
                subs.maak(s, van, i, rij);
                oms.maak(s, van, i, rij);
            }
        } catch (...) {
            // The piece's other entries made empty, so that the array holds
            // only entries that were made.
            for (qint32 j = i + 1; j < tot; ++j) {
                new (&x[j]) RekeningVelden;
                categorie[j] = 0;
            }
            throw;
        }
        fout[size_t(s)] = eerste;
    });
    subs.houdAfval();
    oms.houdAfval();
    {
        Taak omsKlaar([&] { oms.rondAf(); });
        subs.rondAf();
        omsKlaar.wacht();
    }
    // The conversion's own large blocks let go of on another thread while
    // the list is built.
    {
        std::vector<std::shared_ptr<void>> afval = subs.neemAfval();
        for (std::shared_ptr<void> &a : oms.neemAfval())
            afval.push_back(std::move(a));
        afval.push_back(soorten);
        afval.push_back(bedragen);
        if (exclBedragen)
            afval.push_back(exclBedragen);
        opruimen = Taak([afval = std::move(afval)]() mutable {
            for (std::shared_ptr<void> &a : afval) // (in order: a room after its builders)
                a.reset();
        });
    }
    for (int s = 0; s < stukken; ++s)
        if (fout[size_t(s)] < grens(s + 1)) {
            zetDatumFout(csvEersteRij + fout[size_t(s)], c[0]);
            return false;
        }
    return true;
}

void CsvImport::VerwerkCSVKolommen(const CsvKoppeling &k, CsvVragen &v)
{
    if (!omg_) {
        WisCSVArrays();
        return;
    }
    vragen = &v;
    csvFout = L_(csvFoutTekst(csvFoutAlgemeen));
    csvValuta = k.valuta;
    csvZakelijk = k.zakelijk;
    for (int i = 0; i < 9; ++i)
        csvExtraGebruikt[size_t(i)] = k.kolom[size_t(8 + i)] >= 0;
    csvEersteRij = k.titels ? 1 : 0;

    const auto &c = k.kolom;
    Taak opruimen; // (waited for on every way out)
    bool ok = zetOmInRekeningen(k, opruimen);
    for (int i = 0; ok && i < 9; ++i) {
        if (!csvExtraGebruikt[size_t(i)])
            continue;
        const int kolom = c[size_t(8 + i)], nummer = i % 3 + 1;
        if (i < 3)
            ok = LeesExtraBedragen(kolom, nummer);
        else
            ok = LeesExtraTeksten(kolom, nummer, i < 6 ? 3 : 0);
    }
    vragen = nullptr;
    if (!ok) {
        StopCSV();
        return;
    }
    try {
        if (csvInvoegen)
            VoegCSVInLijst(k);
        else
            MaakLijstVanCSV(k);
    } catch (const std::bad_alloc &) {
        // The builders left the open list as it was; what the import holds
        // is let go of before the message is made.
        WisCSVArrays();
        csvFout = L_(TaalTekst::CsvTeWeinigGeheugen);
        StopCSV();
        return;
    }
    WisCSVArrays();
}

} // namespace ab