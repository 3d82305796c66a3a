// The converted rows of a CSV import become entries: a new list of their own,
// or entries after those of the open list. The mapped extra columns are
// created where the list lacks them, the shown columns are narrowed to make
// room for what was added, and the entry pane's choice lists are fed.
#include "columns/kolommen.h"
#include "csv/csvimport.h"
#include "model/waarden.h"
#include "model/nieuwelijst.h"
#include "platform/geheugen.h"

#include <QSet>
#include <QStringList>
#include <bit>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

namespace ab {

namespace {

// The distinct texts tekst(i) for i in van..tot - 1, in the order they first
// occur. An import can bring a million rows: the texts seen are found through
// an open-addressed table of row numbers, which costs no allocation per text.
template <class TekstVan>
QList<Tekst> verschillend(qint32 van, qint32 tot, TekstVan tekst)
{
    QList<Tekst> uit;
    if (tot <= van)
        return uit;
    const size_t grootte = std::bit_ceil(size_t(tot - van) * 2);
    const size_t masker = grootte - 1;
    // Each slot: the text's hash and its row; a text is compared only with
    // those of the same hash.
    struct Plek {
        size_t hash = 0;
        qint32 rij = -1;
    };
    std::vector<Plek> plek;
    plek.reserve(grootte);
    GrotePaginasVoorRuimte(plek);
    plek.resize(grootte);
    for (qint32 i = van; i < tot; ++i) {
        const Tekst &t = tekst(i);
        const size_t h = qHash(t);
        for (size_t p = h & masker;; p = (p + 1) & masker) {
            Plek &q = plek[p];
            if (q.rij < 0) {
                q = {h, i};
                uit << t;
                break;
            }
            if (q.hash == h && tekst(q.rij) == t)
                break;
        }
    }
    return uit;
}

// The open list with its entries and extra values moved out of lijst into
// it, the rest copied: what a new list built in lijst replaces, kept without
// copying the entries so that it can be put back.
LijstDocument zetOpzij(LijstDocument &lijst)
{
    RekeningRij rekeningen = std::exchange(lijst.rekeningen, {});
    std::array<BedragKolom, 3> bedragen = std::exchange(lijst.rekExtraBedrag, {});
    std::array<TekstKolom, 3> lijstWaarden = std::exchange(lijst.rekExtraLijst, {});
    std::array<TekstKolom, 3> teksten = std::exchange(lijst.rekExtraTekst, {});
    LijstDocument oud = lijst;
    oud.rekeningen = std::move(rekeningen);
    oud.rekExtraBedrag = std::move(bedragen);
    oud.rekExtraLijst = std::move(lijstWaarden);
    oud.rekExtraTekst = std::move(teksten);
    return oud;
}

// What appending rows changes in the open list, to be undone when memory
// runs out part-way: the rows only go after the entries, so cutting every
// array back to its old length undoes them without a copy of the list.
class AanvulHerstel {
public:
    explicit AanvulHerstel(LijstDocument &lijst)
        : lijst(lijst), aantal(lijst.rekeningen.size()), kolommen(lijst.kolommen),
          gewijzigd(lijst.eigenschappen.lijstGewijzigd)
    {
        for (size_t j = 0; j < 3; ++j) {
            bedragen[j] = lijst.rekExtraBedrag[j].size();
            lijstWaarden[j] = lijst.rekExtraLijst[j].size();
            teksten[j] = lijst.rekExtraTekst[j].size();
        }
    }

    void herstel()
    {
        for (int code = 0; code < aantalKolomCodes; ++code)
            if (!kolommen.kolomBestaat[size_t(code)] && lijst.kolommen.kolomBestaat[size_t(code)])
                lijst.zetKolomBestaat(code, false); // a column the rows made goes with its values
        lijst.kolommen = kolommen;
        lijst.rekeningen.resize(aantal);
        for (size_t j = 0; j < 3; ++j) {
            lijst.rekExtraBedrag[j].resize(bedragen[j]);
            lijst.rekExtraLijst[j].resize(lijstWaarden[j]);
            lijst.rekExtraTekst[j].resize(teksten[j]);
        }
        lijst.eigenschappen.lijstGewijzigd = gewijzigd;
    }

private:
    LijstDocument &lijst;
    qsizetype aantal;
    std::array<qsizetype, 3> bedragen{}, lijstWaarden{}, teksten{};
    KolomModel kolommen;
    bool gewijzigd;
};

} // namespace

// Width correction: every shown column gives up its share of the width the
// import added, so that the columns fit the same room as before.
void CsvImport::breedteCorrectie(qint64 toegevoegd)
{
    KolomModel &k = lijst_.kolommen;
    if (toegevoegd == 0 || qint64(k.kolomRuimte) + toegevoegd <= 0)
        return;
    const double factor = double(k.kolomRuimte) / double(qint64(k.kolomRuimte) + toegevoegd);
    for (int c = 0; c < aantalKolomCodes; ++c)
        if (k.kolomPositie[size_t(c)] >= 0)
            k.kolomBreedte[size_t(c)] = qint32(std::nearbyint(double(k.kolomBreedte[size_t(c)]) * factor));
}

// A mapped extra column the list does not have yet, at the right end; the
// width it adds.
int CsvImport::voegExtraKolomToe(int code, const CsvKoppeling &k)
{
    KolomModel &m = lijst_.kolommen;
    const int rij = 8 + (code - kExtraBedrag1);
    lijst_.zetKolomBestaat(code, true);
    m.kolomPositie[size_t(code)] = m.aantalKolommen;
    ++m.aantalKolommen;
    QString titel = k.titelsGebruiken ? csvVelden.veld(0, k.kolom[size_t(rij)]) : k.rijTitel[size_t(rij)];
    // An amount's title from the file loses the currency its heading shows,
    // as the amount columns' titles do (the list adds it when it shows one).
    const QString einde = QStringLiteral(" (") + csvValuta + u')';
    if (k.titelsGebruiken && code <= kExtraBedrag3 && titel.endsWith(einde))
        titel.chop(einde.size());
    m.kolomTitel[size_t(code)] = titel;
    m.kolomBreedte[size_t(code)] = extraKolomBreedte;
    return extraKolomBreedte;
}

// The VAT percentages of the entries from vanaf on, each offered once.
void CsvImport::zetPercentages(qint32 vanaf, Wijziging &w)
{
    QSet<QString> gezien;
    const QChar decimaal = omg_->opmaak.decimaalTeken;
    for (qint32 e = vanaf; e < lijst_.aantalRekeningen(); ++e) {
        const RekeningVelden &r = lijst_.rekeningen[e];
        const QString p = CsvPercentage(r.rekBedrag, r.rekBedragExcl, decimaal);
        if (p.isEmpty() || gezien.contains(p))
            continue;
        gezien.insert(p);
        w.percentagesErbij << p;
    }
}

// The choice lists of the entry pane take the imported subcategories (those
// of the entries from B on, which the rows have become) and extra-list values;
// a list emptied before (a new list, a new column) gets exactly those, the
// others keep their items.
void CsvImport::VulSubcategorieLijsten(bool nieuw, qint32 B, Wijziging &w)
{
    const qint32 n = csvAantalRijen(), E = lijst_.aantalRekeningen();
    // The distinct texts found when the column was read, else looked up anew.
    const auto sub = [&](qint32 e) -> const Tekst & { return lijst_.rekeningen[e].rekSubcategorie; };
    KeuzeItems subs(csvSubcategorieNieuw ? std::move(*csvSubcategorieNieuw) : verschillend(B, E, sub));
    csvSubcategorieNieuw.reset();
    if (nieuw)
        w.keuzeLijst[0] = std::move(subs);
    else
        w.keuzeLijstAanvullen[0] = std::move(subs);
    for (int j = 0; j < 3; ++j)
        if (csvExtraGebruikt[size_t(3 + j)]) {
            // The values went into the entries' column (rows r are entries B + r - csvEersteRij).
            const auto waarde = [&](qint32 r) -> const Tekst & { return lijst_.extraLijst(j, B + r - csvEersteRij); };
            std::optional<QList<Tekst>> &gevonden = csvExtraLijstNieuw[size_t(j)];
            w.keuzeLijstAanvullen[size_t(j + 1)] =
                KeuzeItems(gevonden ? std::move(*gevonden) : verschillend(csvEersteRij, n, waarde));
            gevonden.reset();
        }
}

// Titles from the title row, and separate income and expense columns.
qint64 CsvImport::zetTitelsEnApart(const CsvKoppeling &k)
{
    KolomModel &m = lijst_.kolommen;
    const auto titel = [&](int rij) { return csvVelden.veld(0, k.kolom[size_t(rij)]); };
    if (k.titelsGebruiken) {
        const QString einde = QStringLiteral(" (") + csvValuta + u')';
        struct Doel {
            int rij, van, tot; // column codes van..tot
        };
        static constexpr Doel doelen[] = {
            {0, kDatum, kDatum}, {1, kCategorie, kCategorie}, {2, kSubcategorie, kSubcategorie},
            {3, kOmschrijving, kOmschrijving}, {4, kBedrag, kBedragUit}, {6, kExcl, kExclUit},
        };
        for (const auto &[rij, van, tot] : doelen) {
            if (k.kolom[size_t(rij)] < 0)
                continue;
            QString t = titel(rij);
            if (rij >= 4 && t.endsWith(einde))
                t.chop(einde.size());
            for (int code = van; code <= tot; ++code)
                m.kolomTitel[size_t(code)] = t;
        }
    }
    if (!k.apart)
        return 0;

    m.kolommenApart = true;
    auto &pos = m.kolomPositie;
    const qint16 p = pos[kCategorie];
    pos[kCategorie] = -1;
    for (int c = 0; c < aantalKolomCodes; ++c)
        if (pos[size_t(c)] > p)
            --pos[size_t(c)];
    const qint16 plek = qint16(pos[kBedrag] + 1);
    for (int c = 0; c < aantalKolomCodes; ++c)
        if (c != kBedragUit && pos[size_t(c)] >= plek)
            ++pos[size_t(c)];
    pos[kBedragUit] = plek;
    m.kolomBreedte[kBedragUit] = m.kolomBreedte[kBedrag];
    qint64 toegevoegd = m.kolomBreedte[kBedragUit];

    const QString woordInkomsten = L_(TaalTekst::Inkomsten), woordUitgaven = L_(TaalTekst::Uitgaven),
                  woordIncl = L_(TaalTekst::Incl), woordExcl = L_(TaalTekst::Excl);
    const bool zak = lijst_.eigenschappen.zakelijk;
    m.kolomTitel[kBedrag] = k.titelsGebruiken ? titel(4) : zak ? woordInkomsten + u' ' + woordIncl : woordInkomsten;
    m.kolomTitel[kBedragUit] = k.titelsGebruiken ? titel(5) : zak ? woordUitgaven + u' ' + woordIncl : woordUitgaven;
    if (zak) {
        ++m.aantalKolommen;
        const qint16 excl = pos[kExcl];
        for (int c = 0; c < aantalKolomCodes; ++c)
            if (pos[size_t(c)] > excl)
                ++pos[size_t(c)];
        pos[kExclUit] = qint16(excl + 1);
        m.kolomBreedte[kExclUit] = m.kolomBreedte[kExcl];
        toegevoegd += m.kolomBreedte[kExclUit];
        m.kolomTitel[kExcl] = k.titelsGebruiken ? titel(6) : woordInkomsten + u' ' + woordExcl;
        m.kolomTitel[kExclUit] = k.titelsGebruiken ? titel(7) : woordUitgaven + u' ' + woordExcl;
    }
    return toegevoegd;
}

void CsvImport::MaakLijstVanCSV(const CsvKoppeling &k)
{
    CsvOmgeving &o = *omg_;

    // Memory that runs out part-way leaves the open list as it was: it is
    // put aside (its entries moved, not copied) and back, and the kind and
    // currency of the next new list stay too.
    LijstDocument oud = zetOpzij(lijst_);
    const bool oudZakelijk = o.standaardZakelijk;
    const QString oudeValuta = o.standaardValuta;
    try {
        QString naam = csvTitel;
        if (naam.size() > 3 && naam.right(4).toLower() == QLatin1String(".csv"))
            naam.chop(4);
        // Another list, its entries those of the file: the entry pane makes no
        // blank entry of its own.
        Wijziging w = nieuweLijst(lijst_, csvZakelijk ? 1 : 0, naam, csvValuta, QString(), 0, 0, o.standaardZakelijk,
                                  o.standaardValuta, o.taal);
        w.eersteRekening = false;

        qint64 toegevoegd = zetTitelsEnApart(k);

        // The entries the rows were converted into (the blank entry of the new
        // list goes); an amount excl. VAT only in a business list.
        const bool zak = lijst_.eigenschappen.zakelijk;
        lijst_.wisRekeningen();
        lijst_.rekeningen = std::move(csvRekeningen);
        csvRekeningen = {};
        if (!zak && csvZakelijk)
            for (RekeningVelden &x : lijst_.rekeningen)
                x.rekBedragExcl = 0;
        if (zak)
            zetPercentages(0, w);

        for (int i = 0; i < 9; ++i) {
            if (!csvExtraGebruikt[size_t(i)])
                continue;
            const int code = kExtraBedrag1 + i;
            toegevoegd += voegExtraKolomToe(code, k);
            kopieerExtra(i, 0);
        }
        breedteCorrectie(toegevoegd);

        w.keuzeLijstenLeeg = true;
        VulSubcategorieLijsten(true, 0, w);
        w.invulVelden = true;
        w.status = L_(TaalTekst::CsvGeopend);
        wijziging_ = std::move(w);
    } catch (const std::bad_alloc &) {
        lijst_ = std::move(oud);
        o.standaardZakelijk = oudZakelijk;
        o.standaardValuta = oudeValuta;
        throw;
    }
}

// The imported values of extra column i (0..8) into entries B on.
void CsvImport::kopieerExtra(int i, qint32 B)
{
    const qint32 n = csvAantalRijen();
    const int j = i % 3;
    for (qint32 r = csvEersteRij; r < n; ++r) {
        const qint32 e = B + r - csvEersteRij;
        if (i < 3)
            lijst_.extraBedragPlek(j, e) = csvExtraBedrag[size_t(j)][r];
        else if (i < 6) // the row arrays are cleared after the import: their texts move
            lijst_.extraLijstPlek(j, e) = std::move(csvExtraLijst[size_t(j)][r]);
        else
            lijst_.extraTekstPlek(j, e) = std::move(csvExtraTekst[size_t(j)][r]);
    }
}

void CsvImport::VoegCSVInLijst(const CsvKoppeling &k)
{
    Wijziging w;
    LijstEigenschappen &eig = lijst_.eigenschappen;
    const bool zak = eig.zakelijk;

    // Notices only: the rows go in whatever their kind and currency.
    if (zak && !csvZakelijk)
        berichten_.MsgBox(L_(TaalTekst::StandaardBoekingenIngevoegd), vbInformation | vbOKOnly,
                          L_(TaalTekst::StandaardLijst));
    if (!zak && csvZakelijk)
        berichten_.MsgBox(L_(TaalTekst::ZakelijkeBoekingenIngevoegd), vbInformation | vbOKOnly,
                          L_(TaalTekst::ZakelijkeLijst));
    if (eig.valuta != csvValuta)
        berichten_.MsgBox(L_(TaalTekst::CsvAndereValuta), vbInformation | vbOKOnly, L_(TaalTekst::AndereValutaTitel));

    // Memory that runs out part-way leaves the open list as it was.
    AanvulHerstel herstel(lijst_);
    try {
        const qint32 B = lijst_.aantalRekeningen(), m = qint32(csvRekeningen.size());
        lijst_.zetAantalRekeningen(B + m);
        for (qint32 e = 0; e < m; ++e) {
            RekeningVelden &x = lijst_.rekeningen[B + e];
            x = std::move(csvRekeningen[e]);
            lijst_.rekeningen.zetCategorie(B + e, csvRekeningen.categorie(e));
            // The amount excl. VAT: none in a standard list; in a business list
            // the amount itself when the rows had none.
            x.rekBedragExcl = !zak ? 0 : csvZakelijk ? x.rekBedragExcl : x.rekBedrag;
        }
        csvRekeningen = {};
        if (zak && csvZakelijk)
            zetPercentages(B, w);

        qint64 toegevoegd = 0;
        for (int i = 0; i < 9; ++i) {
            if (!csvExtraGebruikt[size_t(i)])
                continue; // an existing column's new entries are already empty
            const int code = kExtraBedrag1 + i;
            if (!lijst_.kolommen.kolomBestaat[size_t(code)]) {
                toegevoegd += voegExtraKolomToe(code, k);
                if (i >= 3 && i < 6)
                    w.keuzeLijst[size_t(i - 3 + 1)] = QStringList(); // its choices start empty
            }
            kopieerExtra(i, B);
        }
        breedteCorrectie(toegevoegd);
        eig.lijstGewijzigd = true;

        VulSubcategorieLijsten(false, B, w);
        w.rijen = true;
        w.invulVelden = true;
        w.status = L_(TaalTekst::CsvIngevoegd);
    } catch (const std::bad_alloc &) {
        herstel.herstel();
        throw;
    }
    wijziging_ = std::move(w);
}

} // namespace ab
