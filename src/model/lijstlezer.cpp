#include "model/lijstbestand.h"

#include "model/lijstformaat.h"
#include "model/lijstrecords.h"
#include "model/lijstvelden.h"
#include "model/lijstwaarden.h"
#include "model/ansi.h"
#include "model/nieuwelijst.h"
#include "model/regelmatigopslag.h"
#include "model/standaardkolommen.h"
#include "model/wachtwoord.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace ab {

using namespace lijstformaat;
using namespace lijstlezen;

namespace {

[[noreturn]] void fout(const QString &tekst) { lijstFout(tekst); }

// A scrambled text whose length n is known.
QString leesCodeLengte(BinLezer &l, int n, const char *wat)
{
    if (n <= 0)
        return {};
    const auto *in = reinterpret_cast<const quint8 *>(l.neem(n, wat));
    QByteArray plat(n, Qt::Uninitialized);
    verwarring::ontwarBytes(in, reinterpret_cast<quint8 *>(plat.data()), n);
    return ansiNaarTekst(plat.constData(), n);
}

QString leesCode(BinLezer &l, const char *wat)
{
    const int n = l.leesInteger();
    return leesCodeLengte(l, n, wat);
}

// A count of things that each take at least perStuk bytes of what is left.
qint64 leesAantal(BinLezer &l, qint64 waarde, qint64 max, qint64 perStuk, const char *wat)
{
    if (waarde < 0 || waarde > max)
        fout(QStringLiteral("The file is damaged: %1 (%2) lies outside 0 to %3.").arg(QLatin1String(wat)).arg(waarde).arg(max));
    if (waarde * perStuk > l.over())
        fout(QStringLiteral("The file is damaged: %1 (%2) needs more bytes than the %3 left.")
                 .arg(QLatin1String(wat))
                 .arg(waarde)
                 .arg(l.over()));
    return waarde;
}

QStringList leesWaardeLijst(BinLezer &l, const char *wat)
{
    const qint64 s = leesAantal(l, l.leesLong(), maxWaarden, 2, wat);
    QStringList lijst;
    lijst.reserve(s);
    for (qint64 i = 0; i < s; ++i)
        lijst.append(leesCode(l, "a value of a value list"));
    return lijst;
}

RegelmatigeBetaling leesRegelmatig(BinLezer &l)
{
    RegelmatigeBetaling r;
    r.regNaam = leesCode(l, "a payment template's name");
    r.regDatum = leesGeldigeDatum(l, "a payment template's date");
    r.regIntervalSoort = l.leesByte();
    r.regIntervalNr = l.leesByte();
    if (r.regIntervalSoort > 3 || r.regIntervalNr < 1 || r.regIntervalNr > 99)
        fout(QStringLiteral("The file is damaged: the payment template \"%1\" has an interval that cannot advance its date.")
                 .arg(r.regNaam));
    r.regCategorie = leesCategorie(l, 1, "a payment template's category");
    r.regSubcategorie = leesCode(l, "a payment template's subcategory");
    r.regOmschrijving = leesCode(l, "a payment template's description");
    r.regBedrag = l.leesCurrency();
    r.regBedragExcl = l.leesCurrency();
    for (Bedrag &b : r.regExtraBedrag)
        b = l.leesCurrency();
    for (QString &t : r.regExtraLijst)
        t = leesCode(l, "a payment template's list value");
    for (QString &t : r.regExtraTekst)
        t = leesCode(l, "a payment template's text");
    return r;
}

// What the steps of the reader share: the bytes and where they stand, the
// file's version, and the list being read.
struct Lezing {
    BinLezer &l;
    int versie;
    const LijstVerdeling &verdeling; // how the entries are shared out over threads
    GelezenLijst &g;
    LijstDocument &d;
    const Taaltabel &taal;

    QString code(const char *wat) { return leesCode(l, wat); }
};

// The ten words: -1 for the defaults, or the first word's length.
void leesNamen(Lezing &z)
{
    const int eerste = z.l.leesInteger();
    if (eerste == -1) {
        z.d.systeemNamen = standaardSysteemNamen(z.taal);
        return;
    }
    z.d.systeemNamen[0] = leesCodeLengte(z.l, eerste, "a name of a category or of VAT");
    for (size_t i = 1; i < z.d.systeemNamen.size(); ++i)
        z.d.systeemNamen[i] = z.code("a name of a category or of VAT");
}

void leesKolommen(Lezing &z)
{
    BinLezer &l = z.l;
    KolomModel &k = z.d.kolommen;
    // The fields' own ranges are checked here; whether the columns fit
    // together is looked at once the list's kind is known (see herstelIndeling).
    k.aantalKolommen = l.leesInteger();
    if (k.aantalKolommen < 0 || k.aantalKolommen > aantalKolomCodes)
        fout(QStringLiteral("The file is damaged: its number of shown columns (%1) lies outside 0 to %2.")
                 .arg(k.aantalKolommen)
                 .arg(aantalKolomCodes));
    k.kolomRuimte = l.leesLong();
    if (k.kolomRuimte < 0 || k.kolomRuimte > maxBreedte)
        fout(QStringLiteral("The file is damaged: its column space (%1) lies outside 0 to %2.").arg(k.kolomRuimte).arg(maxBreedte));
    k.kolommenApart = l.leesVlag();
    const bool standaardTitels = l.leesInteger() != 0;
    if (standaardTitels)
        ZetStandaardTitels(z.d, z.taal);
    for (int code = 0; code < aantalKolomCodes; ++code) {
        const size_t c = size_t(code);
        k.kolomBestaat[c] = l.leesVlag();
        k.kolomPositie[c] = l.leesInteger();
        if (k.kolomPositie[c] < -1 || k.kolomPositie[c] >= aantalKolomCodes)
            fout(QStringLiteral("The file is damaged: the position (%1) of column %2 lies outside -1 to %3.")
                     .arg(k.kolomPositie[c])
                     .arg(code)
                     .arg(aantalKolomCodes - 1));
        if (code > kPercentage || !standaardTitels)
            k.kolomTitel[c] = z.code("a column title");
        k.kolomBreedte[c] = l.leesLong();
        if (k.kolomBreedte[c] < 0 || k.kolomBreedte[c] > maxBreedte)
            fout(QStringLiteral("The file is damaged: the width (%1) of column %2 lies outside 0 to %3.")
                     .arg(k.kolomBreedte[c])
                     .arg(code)
                     .arg(maxBreedte));
    }
    k.breedtesVoorlopig = false; // the widths are the file's
}

// Version 3 on: currency, kind, words, columns, the extra-list and VAT
// criteria and the recurring payments. Older files hold only a currency sign.
void leesLijstInrichting(Lezing &z)
{
    BinLezer &l = z.l;
    LijstDocument &d = z.d;
    if (z.versie < 3) {
        d.eigenschappen.valuta = ansiNaarTekst(QByteArray(1, char(255 - l.leesByte())));
        d.filter.filterPercentage = -bedragEenheid;
        return;
    }
    const int n = l.leesByte();
    d.eigenschappen.valuta = leesCodeLengte(l, n, "the currency");
    d.eigenschappen.zakelijk = l.leesVlag();
    leesNamen(z);
    leesKolommen(z);
    for (QString &f : d.filter.filterExtraLijst)
        f = z.code("a filter value");
    d.filter.filterPercentage = z.versie == 3 ? Bedrag(l.leesInteger()) * bedragEenheid : l.leesCurrency();
    const qint64 aantal = leesAantal(l, l.leesInteger(), maxRegelmatig, 69, "the number of recurring payments");
    d.regelmatig.reserve(aantal);
    for (qint64 i = 0; i < aantal; ++i)
        d.regelmatig.append(leesRegelmatig(l));
}

// Once the kind is known: a column that does not exist is not shown,
// whatever its stored position. A layout whose shown columns do not make one
// grid would open unusable: it becomes the default layout (the extra columns
// and their values stay). Widths that cannot be scaled (all 0, or no
// reference width) become the default widths.
void herstelIndeling(Lezing &z)
{
    KolomModel &k = z.d.kolommen;
    for (int code = 0; code < aantalKolomCodes; ++code)
        if (!k.kolomBestaat[size_t(code)])
            k.kolomPositie[size_t(code)] = -1;
    if (!KolomIndelingKlopt(k, z.d.eigenschappen.zakelijk)) {
        HerstelKolomIndeling(z.d, z.taal);
        z.g.kolommenHersteld = true;
    } else if (!BreedtesBruikbaar(k)) {
        StandaardBreedtes(z.d);
    }
}

void leesWaardeLijsten(Lezing &z)
{
    z.g.lijsten.subcategorieen = leesWaardeLijst(z.l, "the number of subcategories");
    for (int j = 0; j < 3; ++j)
        if (z.d.kolommen.kolomBestaat[size_t(kExtraLijst1 + j)])
            z.g.lijsten.extraLijst[size_t(j)] = leesWaardeLijst(z.l, "the number of values of an extra list");
}

// The values of a value list as texts of the list, for its entries to share.
std::vector<TekstDeler::Waarde> waardeTeksten(const QStringList &lijst, TekstDeler &deler)
{
    std::vector<TekstDeler::Waarde> uit;
    uit.reserve(size_t(lijst.size()));
    for (const QString &w : lijst)
        uit.push_back(deler.waarde(w));
    return uit;
}

// An entry's index into a value list.
const TekstDeler::Waarde &waardeBijIndex(const std::vector<TekstDeler::Waarde> &lijst, qint16 index, const char *wat)
{
    if (Q_UNLIKELY(index < 0 || size_t(index) >= lijst.size()))
        fout(QStringLiteral("The file is damaged: an entry's %1 index %2 lies outside its value list of %3 values.")
                 .arg(QLatin1String(wat))
                 .arg(index)
                 .arg(qsizetype(lijst.size())));
    return lijst[size_t(index)];
}


// The extra columns come column by column before the entries, straight into
// the document's arrays; equal texts share one value. Every array gets its
// room first (with some to spare for new entries) and each value is written
// once. The values of fixed size are checked against the bytes left once
// for a whole column.
void leesExtraKolommen(Lezing &z, qint64 n, Delers &delers, Opbouw *opbouw)
{
    BinLezer &l = z.l;
    LijstDocument &d = z.d;
    // The arrays' values: made meanwhile by opbouw, in the columns' order.
    size_t volgende = 0;
    const auto bereid = [&](auto &uit) {
        if (opbouw)
            opbouw->klaar(volgende++);
        else
            maakRuimte(uit, n);
    };
    for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code) {
        if (!d.kolommen.kolomBestaat[size_t(code)])
            continue;
        if (code <= kExtraBedrag3) {
            BedragKolom &uit = d.rekExtraBedrag[size_t(code - kExtraBedrag1)];
            bereid(uit);
            leesVast(
                l, n, 8, delers, "an amount", [&uit](const char *p, qint64 i, int) { uit[i] = qFromLittleEndian<qint64>(p); },
                [&](qint64) { l.leesCurrency(); });
        } else if (isExtraLijst(code)) {
            const size_t j = size_t(code - kExtraLijst1);
            // Each thread hands out its own copies of the values.
            std::vector<std::vector<TekstDeler::Waarde>> lijst;
            for (const auto &deler : delers.deler)
                lijst.push_back(waardeTeksten(z.g.lijsten.extraLijst[j], *deler));
            TekstKolom &uit = d.rekExtraLijst[j];
            bereid(uit);
            leesVast(
                l, n, 2, delers, "an integer",
                [&](const char *p, qint64 i, int t) {
                    uit[i] = delers.deler[size_t(t)]->geef(
                        waardeBijIndex(lijst[size_t(t)], qFromLittleEndian<qint16>(p), "extra list"));
                },
                [&](qint64) { waardeBijIndex(lijst[0], l.leesInteger(), "extra list"); });
        } else {
            TekstKolom &uit = d.rekExtraTekst[size_t(code - kExtraTekst1)];
            bereid(uit);
            leesRecords(
                l, n, 2, delers, "a text of an extra column",
                [&](BinLezer &lezer, qint64 i, int t, int) {
                    uit[i] = delers.deler[size_t(t)]->lees(lezer, "a text of an extra column");
                },
                [] {});
        }
    }
}

void leesRekeningen(Lezing &z, QChar decimaalTeken)
{
    BinLezer &l = z.l;
    LijstDocument &d = z.d;
    const KolomModel &k = d.kolommen;
    const bool zakelijk = d.eigenschappen.zakelijk;
    // The count is checked against the bytes that are left before anything is reserved.
    qint64 perRekening = 8 + 1 + 8 + 2 + 2 + (zakelijk ? 8 : 0);
    for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code)
        if (k.kolomBestaat[size_t(code)])
            perRekening += code <= kExtraBedrag3 ? 8 : 2;
    const qint64 n = leesAantal(l, l.leesLong(), std::numeric_limits<qint32>::max(), perRekening, "the number of entries");
    if (n == 0)
        return;
    qint64 aantalTeksten = n;
    for (int code = kExtraTekst1; code <= kExtraTekst3; ++code)
        if (k.kolomBestaat[size_t(code)])
            aantalTeksten += n;

    // A long list is read by several threads (a fixed number when asked for).
    Delers delers;
    int draden = 1;
    const LijstVerdeling &v = z.verdeling;
    if (v.draden > 0) {
        draden = v.draden;
        delers.minPerDeel = std::max<qint64>(v.minPerStuk, 1);
    } else if (n >= (v.zelfVanaf > 0 ? v.zelfVanaf : 100000)) {
        draden = aantalDraden();
        delers.minPerDeel = v.minPerStuk > 0 ? v.minPerStuk : 256;
    }
    // With several threads, every array gets its room at once, and its values
    // are made on a thread of their own while the arrays before it are read;
    // the entries' on a second one, from the start.
    std::optional<Opbouw> opbouw;
    std::vector<std::pair<char *, qsizetype>> ruimte;
    if (draden > 1) {
        opbouw.emplace();
        for (int code = kExtraBedrag1; code <= kExtraTekst3; ++code) {
            if (!d.kolommen.kolomBestaat[size_t(code)])
                continue;
            if (code <= kExtraBedrag3)
                maakRuimte(d.rekExtraBedrag[size_t(code - kExtraBedrag1)], n, &*opbouw, 0, &ruimte);
            else if (isExtraLijst(code))
                maakRuimte(d.rekExtraLijst[size_t(code - kExtraLijst1)], n, &*opbouw, 0, &ruimte);
            else
                maakRuimte(d.rekExtraTekst[size_t(code - kExtraTekst1)], n, &*opbouw, 0, &ruimte);
        }
        maakRuimte(d.rekeningen, n, &*opbouw, 1, &ruimte); // the largest, from the start
        delers.gedeeld = true;
    }
    // One thread's texts go into large blocks on large pages; what its
    // builder leaves unused at the end of its last block goes back to the
    // system when it ends. Several threads cut their blocks of texts from one
    // room on large pages instead, small blocks one after another (a block of
    // a megabyte from the heap would take a fault every small page, and a
    // large block of each thread's own would keep the rest of its last large
    // page), so that the threads' texts lie together and all that is left
    // unused is the end of each thread's last small block and of the room's
    // last large page. The room is made for the bytes left in the file (a
    // text takes at most a third more than its bytes and length there) and
    // each thread's copies of the value lists; a larger need gets more.
    // With several threads every sharer gets a smaller table (a table of
    // the size one thread alone needs would be memory the heap keeps after
    // the open); each thread makes its own (its table's pages too).
    if (draden > 1) {
        qsizetype verwacht = l.over() / 3 * 4;
        for (const QStringList *lijst : {&z.g.lijsten.subcategorieen, &z.g.lijsten.extraLijst[0], &z.g.lijsten.extraLijst[1],
                                         &z.g.lijsten.extraLijst[2]})
            for (const QString &w : *lijst)
                verwacht += (w.size() + 3) * draden;
        delers.ruimte = std::make_unique<TekstRuimte>(verwacht + 2 * draden * TekstRuimte::stukGrootte);
    }
    const auto maakDeler = [&](int t) {
        delers.deler[size_t(t)] = std::make_unique<TekstDeler>(draden == 1 ? aantalTeksten : std::min<qint64>(aantalTeksten, 4096),
                                                               delers.ruimte.get());
        if (t > 0)
            delers.deler[size_t(t)]->grens = qsizetype(3) << 20;
    };
    delers.deler.resize(size_t(draden));
    // The VAT percentages of each piece of a stretch apart, taken over in the
    // order of the pieces.
    for (int s = 0; s < delers.maxStukken(); ++s)
        delers.percentages.push_back(std::make_unique<PercentageVerzamelaar>(decimaalTeken));
    // The arrays' pages, taken by the reading threads together before the
    // values are made (one thread taking them as it writes would take a
    // fault at every small page where there are no large ones).
    if (delers.gedeeld) {
        haalBinnen(delers, ruimte, maakDeler);
        opbouw->start();
    } else {
        for (int t = 0; t < draden; ++t)
            maakDeler(t);
    }
    leesExtraKolommen(z, n, delers, opbouw ? &*opbouw : nullptr);
    for (int t = 0; t < draden; ++t)
        delers.subs.push_back(waardeTeksten(z.g.lijsten.subcategorieen, *delers.deler[size_t(t)]));
    PercentageVerzamelaar percentages(decimaalTeken);
    RekeningRij &uit = d.rekeningen;
    RekeningRij::Categorieen &categorieen = uit.categorieen();
    if (opbouw)
        opbouw->klaar(size_t(std::count(k.kolomBestaat.begin() + kExtraBedrag1, k.kolomBestaat.begin() + kExtraTekst3 + 1, true)));
    else
        maakRuimte(uit, n);
    // An entry's fields before its description's bytes: where that many bytes
    // are left, they are checked once and read in place (the values are checked
    // in the same order as field by field).
    const qsizetype vast = 8 + 1 + 8 + (zakelijk ? 8 : 0) + 2 + 2;
    const auto leesEen = [&](BinLezer &l, qint64 i, int t, int stuk) {
        RekeningVelden &r = uit[i];
        quint8 categorie;
        TekstDeler &deler = *delers.deler[size_t(t)];
        const std::vector<TekstDeler::Waarde> &subs = delers.subs[size_t(t)];
        if (Q_LIKELY(l.over() >= vast)) {
            const char *p = l.neem(vast, "an entry");
            quint64 bits = qFromLittleEndian<quint64>(p);
            std::memcpy(&r.rekDatum, &bits, 8);
            if (!datumGeldig(r.rekDatum))
                fout(QStringLiteral("The file is damaged: %1 is not a valid date.").arg(QLatin1String("an entry's date")));
            categorie = quint8(p[8]);
            if (categorie > 1)
                fout(QStringLiteral("The file is damaged: %1 (%2) lies outside 0 to %3.")
                         .arg(QLatin1String("an entry's category"))
                         .arg(categorie)
                         .arg(1));
            r.rekBedrag = qFromLittleEndian<qint64>(p + 9);
            p += 17;
            if (zakelijk) {
                r.rekBedragExcl = qFromLittleEndian<qint64>(p);
                p += 8;
            }
            r.rekSubcategorie = deler.geef(waardeBijIndex(subs, qFromLittleEndian<qint16>(p), "subcategory"));
            r.rekOmschrijving = deler.leesLengte(l, qFromLittleEndian<qint16>(p + 2), "an entry's description");
        } else {
            r.rekDatum = leesGeldigeDatum(l, "an entry's date");
            categorie = leesCategorie(l, 1, "an entry's category");
            r.rekBedrag = l.leesCurrency();
            r.rekBedragExcl = zakelijk ? l.leesCurrency() : 0;
            r.rekSubcategorie = deler.geef(waardeBijIndex(subs, l.leesInteger(), "subcategory"));
            r.rekOmschrijving = deler.lees(l, "an entry's description");
        }
        categorieen[i] = categorie;
        if (zakelijk)
            delers.percentages[size_t(stuk)]->voegToe(r);
    };
    leesRecords(l, n, vast, delers, "an entry", leesEen, [&] {
        for (const auto &p : delers.percentages)
            percentages.neemOver(*p);
    });
    z.g.percentages = percentages.teksten;
    // What the reading leaves (each thread's text sharer, whose end gives
    // back the room its blocks did not fill, and the read-ahead's buffers)
    // ended by the threads together rather than one after another here.
    if (delers.gedeeld) {
        samen(draden, [&](int t) {
            if (t == draden - 1)
                delers.vooruit.reset();
            delers.deler[size_t(t)].reset();
        });
        delers.ruimte.reset();
    }
}

// Overview choices, filter, sort item, save date, overview check boxes and direction.
void leesOverzichtEnFilter(Lezing &z)
{
    BinLezer &l = z.l;
    LijstDocument &d = z.d;
    OverzichtInstellingen &ov = d.rapport.overzicht;
    ov.categorie = leesKeuze(l);
    ov.periode = leesKeuze(l);
    ov.per = leesKeuze(l);
    if (z.versie >= 3 || d.eigenschappen.zakelijk)
        ov.watBTW = leesKeuze(l);
    FilterToestand &f = d.filter;
    f.filterVan = leesGeldigeDatum(l, "the filter's first date");
    f.filterTot = leesGeldigeDatum(l, "the filter's last date");
    f.filterSubcategorie = z.code("the subcategory filter");
    f.filterCategorie = leesCategorie(l, 2, "the category filter");
    d.sorteer.sorteerItem = leesCategorie(l, sorteerVolgordeInvoer, "the sort item");
    z.g.opslagDatum = leesGeldigeDatum(l, "the save date");
    ov.chkPercentages = l.leesByte() == vinkUit ? 0 : 1;
    ov.chkOrder = z.versie >= 2 ? (l.leesByte() == 1 ? 1 : 0) : 0;
    d.sorteer.oplopend = l.leesByte() != vinkUit;
}

// The grouped-list settings, each block behind its marker; a file without
// them gets the defaults.
void leesGegroepeerd(Lezing &z)
{
    BinLezer &l = z.l;
    LijstDocument &d = z.d;
    GegroepeerdInstellingen &gr = d.rapport.gegroepeerd;
    if (!l.aanEinde() && l.leesByte() == groepMarker) {
        gr.categorie = leesKeuze(l);
        gr.periode = leesKeuze(l);
        gr.per = leesKeuze(l);
        gr.watBTW = leesKeuze(l);
        gr.chkOrder = l.leesByte() == 1 ? 1 : 0;
        for (bool &zichtbaar : d.kolommen.groepKolomZichtbaar)
            zichtbaar = l.leesVlag();
    } else {
        standaardGegroepeerd(d);
    }
    if (!l.aanEinde() && l.leesByte() == groepPrintMarker) {
        gr.chkGroepsnaam = l.leesByte() == 1 ? 1 : 0;
        gr.chkOnderaanLijst = l.leesByte() == 1 ? 1 : 0;
        d.rapport.groepPerPagina = l.leesVlag();
    } else {
        gr.chkGroepsnaam = 1;
        gr.chkOnderaanLijst = 0;
        d.rapport.groepPerPagina = true;
    }
}

} // namespace

GelezenLijst LeesLijstBytes(QByteArray bytes, const LijstDocument &huidig, const Taaltabel &taal,
                            bool vraagWachtwoord, QChar decimaalTeken)
{
    BinLezer l(std::move(bytes));
    return LeesLijst(l, huidig, taal, vraagWachtwoord, decimaalTeken);
}

bool IsLijstBestand(BinLezer &l)
{
    const qsizetype n = qsizetype(sizeof marker);
    return l.over() >= n && std::memcmp(l.kijk(n, "the marker"), marker, sizeof marker) == 0;
}

GelezenLijst LeesLijst(BinLezer &l, const LijstDocument &huidig, const Taaltabel &taal, bool vraagWachtwoord,
                       QChar decimaalTeken, int draden)
{
    LijstVerdeling v;
    v.draden = draden;
    return LeesLijst(l, huidig, taal, vraagWachtwoord, decimaalTeken, v);
}

GelezenLijst LeesLijst(BinLezer &l, const LijstDocument &huidig, const Taaltabel &taal, bool vraagWachtwoord,
                       QChar decimaalTeken, const LijstVerdeling &verdeling)
{
    GelezenLijst g;
    if (!IsLijstBestand(l)) {
        g.soort = GelezenLijst::Soort::GeenLijst;
        return g;
    }
    l.zetPositie(l.positie() + qsizetype(sizeof marker));

    g.versie = l.leesByte();
    if (g.versie > lijstVersieMax) {
        g.soort = GelezenLijst::Soort::TeNieuw;
        return g;
    }
    const Wachtwoord wachtwoord = wachtwoordUitBestand(leesCode(l, "the password"));
    if (wachtwoord.soort == Wachtwoord::Soort::Controle && !IsWachtwoordControle(wachtwoord.tekst))
        fout(QStringLiteral("The file is damaged: its password field is not a valid password check."));
    if (!wachtwoord.leeg() && vraagWachtwoord) {
        g.soort = GelezenLijst::Soort::WachtwoordNodig;
        g.wachtwoord = wachtwoord;
        return g;
    }

    LijstDocument &d = g.doc;
    LijstEigenschappen &e = d.eigenschappen;
    // Not in the file: the numbering column and the grid as last seen; report
    // settings an older version lacks keep their state.
    d.kolommen = huidig.kolommen;
    d.rapport = huidig.rapport;
    e.lijstWachtwoord = wachtwoord;

    Lezing z{l, g.versie, verdeling, g, d, taal};
    if (g.versie >= 1) {
        e.beginsaldo = l.leesCurrency();
        e.beginsaldoExcl = l.leesCurrency();
    }
    e.lijstBeschrijving = z.code("the description");
    leesLijstInrichting(z);

    l.leesLong(); // filler
    e.zakelijk = l.leesVlag();
    if (g.versie < 3) {
        d.systeemNamen = standaardSysteemNamen(taal);
        StandaardKolommen(d, taal);
    } else {
        herstelIndeling(z);
    }

    leesWaardeLijsten(z);
    leesRekeningen(z, decimaalTeken);
    d.geefLegeRuimteTerug();
    leesOverzichtEnFilter(z);
    leesGegroepeerd(z);

    g.soort = GelezenLijst::Soort::Lijst;
    return g;
}


} // namespace ab
