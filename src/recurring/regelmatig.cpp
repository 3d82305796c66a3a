#include "recurring/regelmatig.h"

#include <algorithm>
#include <limits>

namespace ab {

namespace {

constexpr int laagste16 = std::numeric_limits<qint16>::min();
constexpr int hoogste16 = std::numeric_limits<qint16>::max();

// Day, month and year are 16-bit values: a step that leaves that range fails.
bool past16(int waarde)
{
    return waarde >= laagste16 && waarde <= hoogste16;
}

void telOp(Bedrag &slot, Bedrag bedrag)
{
    if (const auto som = bedragPlus(slot, bedrag))
        slot = *som;
    else
        slot = bedrag < 0 ? std::numeric_limits<Bedrag>::min() : std::numeric_limits<Bedrag>::max();
}

// Appends the entry of template k dated datum and counts it in the running
// totals, both among all entries and among the shown ones (its row is shown
// whatever the filter). The grid is not touched.
qint32 voegRekeningToe(RegelmatigOmgeving &o, int k, Datum datum)
{
    const RegelmatigeBetaling &t = o.doc.regelmatig.at(k);
    const KolomModel &km = o.doc.kolommen;

    Rekening r;
    r.rekDatum = datum;
    r.rekCategorie = t.regCategorie;
    r.rekSubcategorie = t.regSubcategorie;
    r.rekOmschrijving = t.regOmschrijving;
    r.rekBedrag = t.regBedrag;
    r.rekBedragExcl = t.regBedragExcl; // copied in every kind of list

    auto &tot = o.totalen.totalen;
    const bool inkomsten = r.rekCategorie == 0;
    telOp(tot[inkomsten ? 0 : 2], r.rekBedrag);
    telOp(tot[inkomsten ? 1 : 3], r.rekBedrag);
    // Groups of four from slot 4 on: all income, all expenses, shown income, shown expenses.
    auto groep = [&](size_t eerste, Bedrag bedrag) {
        telOp(tot[eerste + (inkomsten ? 0 : 1)], bedrag);
        telOp(tot[eerste + (inkomsten ? 2 : 3)], bedrag);
    };
    if (o.doc.eigenschappen.zakelijk)
        groep(4, r.rekBedragExcl);

    const qint32 e = o.doc.voegRekeningToe(std::move(r));
    for (int i = 0; i < 3; ++i) {
        if (km.kolomBestaat[size_t(kExtraBedrag1 + i)]) {
            o.doc.extraBedragPlek(i, e) = t.regExtraBedrag[size_t(i)];
            groep(size_t(8 + 4 * i), t.regExtraBedrag[size_t(i)]);
        }
        if (km.kolomBestaat[size_t(kExtraLijst1 + i)])
            o.doc.extraLijstPlek(i, e) = t.regExtraLijst[size_t(i)];
        if (km.kolomBestaat[size_t(kExtraTekst1 + i)])
            o.doc.extraTekstPlek(i, e) = t.regExtraTekst[size_t(i)];
    }
    return e;
}

// Gives the new entries their rows in the row map, in the order they were
// made: in ascending order each goes below the last row, in descending order
// each goes to row 1 above the rows before it. Returns the rows for the grid
// to take. The cost follows the number of new rows, not the size of the list.
Wijziging::NieuweRijen plaatsRijen(RegelmatigOmgeving &o, const QVector<qint32> &nieuw)
{
    RijKaart &rijNaarRekening = o.doc.sorteer.rijNaarRekening;
    if (rijNaarRekening.isEmpty())
        rijNaarRekening.resize(1); // the heading row
    Wijziging::NieuweRijen rijen;
    rijen.aantal = int(nieuw.size());
    rijen.bovenaan = !o.doc.sorteer.oplopend;
    if (rijen.bovenaan) {
        // Each new entry goes above the rows before it: the last one made ends in row 1.
        for (const qint32 e : nieuw)
            rijNaarRekening.voegVooraanIn(e);
        rijen.vanRij = 1;
    } else {
        rijen.vanRij = int(rijNaarRekening.size());
        for (const qint32 e : nieuw)
            rijNaarRekening.append(e);
    }
    return rijen;
}

// What the grid is to show of new rows: the rows, and the row brought into
// view (descending: the top of the grid).
Wijziging nieuweRijenTonen(const Wijziging::NieuweRijen &rijen)
{
    Wijziging w;
    w.nieuweRijen = rijen;
    w.rijInBeeld = rijen.bovenaan ? 0 : rijen.vanRij + rijen.aantal - 1;
    return w;
}

QString nogMeer(qint64 aantal)
{
    return QStringLiteral("\r\n... and %1 more").arg(aantal);
}

// Asks whether a run that would insert more than regelmatigVraagGrens
// payments may go ahead, naming the templates and their counts. True when
// the run is small enough not to ask, or when the user answers Yes.
bool magGroteRunDoor(RegelmatigOmgeving &o, const QDate &vandaag)
{
    const QVector<VerwachteBetalingen> verwacht = TelVerwachteBetalingen(o.doc, vandaag, regelmatigVraagGrens);
    qint64 totaal = 0;
    bool meer = false;
    for (const VerwachteBetalingen &v : verwacht) {
        totaal += v.meer ? regelmatigVraagGrens : v.aantal;
        meer = meer || v.meer;
    }
    if (totaal <= regelmatigVraagGrens && !meer)
        return true;

    QString vraag = (meer ? QStringLiteral("Adding the due recurring payments would insert more than %1 entries into this list:")
                          : QStringLiteral("Adding the due recurring payments would insert %1 entries into this list:"))
                        .arg(totaal)
        + QStringLiteral("\r\n");
    const qsizetype getoond = std::min<qsizetype>(verwacht.size(), regelmatigBerichtRegels);
    for (qsizetype i = 0; i < getoond; ++i) {
        const VerwachteBetalingen &v = verwacht[i];
        const RegelmatigeBetaling &t = o.doc.regelmatig.at(v.k);
        vraag += QStringLiteral("\r\n") + t.regNaam + QStringLiteral(" (") + FormatDatum(t.regDatum, o.opmaak)
            + QStringLiteral("): ")
            + (v.meer ? QStringLiteral("more than %1").arg(regelmatigVraagGrens) : QString::number(v.aantal));
    }
    if (verwacht.size() > getoond)
        vraag += nogMeer(verwacht.size() - getoond) + QStringLiteral(" templates");
    vraag += QStringLiteral("\r\n\r\nInsert them now? With No, nothing is inserted and the recurring payments keep their dates.");
    return o.berichten.MsgBox(vraag, vbYesNo + vbQuestion + vbDefaultButton2, o.taal.L(TaalTekst::RegelmatigTitel))
        == vbYes;
}

} // namespace

Klok systeemKlok()
{
    return [] { return QDateTime::currentDateTime(); };
}

void RegelmatigToevoegen(LijstDocument &doc, const Taaltabel &taal, const QDateTime &nu)
{
    RegelmatigeBetaling t;
    t.regNaam = taal.L(TaalTekst::NieuweBetaling);
    t.regDatum = uitQDateTime(nu);
    t.regIntervalSoort = 2;
    t.regIntervalNr = 1;
    t.regCategorie = 0;
    doc.regelmatig.append(std::move(t));
}

void RegelmatigVerwijderen(LijstDocument &doc, int k)
{
    if (k < 0 || k >= doc.aantalRegelmatig())
        return;
    doc.regelmatig.remove(k);
}

bool KanVooruit(const RegelmatigeBetaling &t)
{
    return t.regIntervalSoort <= 3 && t.regIntervalNr >= 1 && t.regIntervalNr <= 99 && datumGeldig(t.regDatum);
}

std::optional<JMD> VolgendeDatum(int soort, int nr, int dag, int maand, int jaar)
{
    const qint64 beginSleutel = datumSleutel(jaar, maand, dag);
    switch (soort) {
    case 0: dag += nr; break;
    case 1: dag += 7 * nr; break;
    case 2: maand += nr; break;
    case 3: jaar += nr; break;
    default: break;
    }
    if (!past16(dag) || !past16(maand) || !past16(jaar))
        return std::nullopt;
    if (maand > 12) {
        jaar += (maand - 1) / 12;
        maand %= 12;
        if (maand == 0)
            maand = 12;
        if (!past16(jaar))
            return std::nullopt;
    }
    if (maand < 1)
        return std::nullopt; // no month to count days in
    // A step of months or years that lands past the end of the month takes
    // the month's last day, so that no month is skipped (31-01 -> 28-02).
    if (soort == 2 || soort == 3)
        dag = std::min(dag, DagenInMaand(maand, jaar));
    // Days and weeks carry into the following months.
    for (int lengte = DagenInMaand(maand, jaar); dag > lengte; lengte = DagenInMaand(maand, jaar)) {
        dag -= lengte;
        if (++maand > 12) {
            maand = 1;
            if (!past16(++jaar))
                return std::nullopt;
        }
    }
    if (!datumUitJMD(jaar, maand, dag))
        return std::nullopt;
    if (datumSleutel(jaar, maand, dag) <= beginSleutel)
        return std::nullopt;
    return JMD{jaar, maand, dag};
}

QVector<VerwachteBetalingen> TelVerwachteBetalingen(const LijstDocument &doc, const QDate &vandaag, int grens)
{
    const qint32 sleutelVandaag = datumSleutel(vandaag.year(), vandaag.month(), vandaag.day());
    QVector<VerwachteBetalingen> uit;
    for (int k = 0; k < doc.aantalRegelmatig(); ++k) {
        const RegelmatigeBetaling &t = doc.regelmatig.at(k);
        if (!KanVooruit(t))
            continue;
        VerwachteBetalingen v{k, 0, false};
        JMD d = *jmdUitDatum(t.regDatum);
        bool eindeRun = false;
        while (datumSleutel(d.jaar, d.maand, d.dag) <= sleutelVandaag) {
            if (v.aantal > grens) {
                v.meer = true;
                break;
            }
            const auto volgende = VolgendeDatum(t.regIntervalSoort, t.regIntervalNr, d.dag, d.maand, d.jaar);
            if (!volgende) {
                eindeRun = true; // the run stops here without an entry for this date
                break;
            }
            ++v.aantal;
            d = *volgende;
        }
        if (v.aantal > 0)
            uit.append(v);
        if (eindeRun)
            break;
    }
    return uit;
}

bool VolgendeBetaling(LijstDocument &doc, Berichten &berichten, const Taaltabel &taal,
                      int k, int dag, int maand, int jaar)
{
    if (k < 0 || k >= doc.aantalRegelmatig())
        return false;
    RegelmatigeBetaling &t = doc.regelmatig[k];
    const auto volgende = VolgendeDatum(t.regIntervalSoort, t.regIntervalNr, dag, maand, jaar);
    const auto datum = volgende ? datumUitJMD(volgende->jaar, volgende->maand, volgende->dag) : std::nullopt;
    if (!datum) {
        berichten.MsgBox(taal.L(TaalTekst::VolgendeDatumFout), vbOKOnly + vbCritical,
                         taal.L(TaalTekst::Fout) + QStringLiteral(" (") + t.regNaam + u')');
        return false;
    }
    t.regDatum = *datum;
    return true;
}

Wijziging VoegRegelmatigeInLijst(RegelmatigOmgeving &o, int k, Datum datum)
{
    const qint32 e = voegRekeningToe(o, k, datum);
    return nieuweRijenTonen(plaatsRijen(o, QVector<qint32>{e}));
}

RegelmatigUitkomst VoegRegelmatigeBetalingenIn(RegelmatigOmgeving &o)
{
    LijstDocument &doc = o.doc;
    if (doc.aantalRegelmatig() < 1)
        return {};

    const QDate vandaag = o.klok().date();
    const qint32 sleutelVandaag = datumSleutel(vandaag.year(), vandaag.month(), vandaag.day());
    if (!magGroteRunDoor(o, vandaag))
        return {};
    const int laatste = doc.aantalRegelmatig() - 1;
    QVector<qint32> nieuw;
    QString regels;
    bool gestopt = false;

    for (int k = 0; k <= laatste && !gestopt; ++k) {
        // A template whose interval cannot move its date forward would come due
        // without end: it stays out of the run.
        if (!KanVooruit(doc.regelmatig.at(k)))
            continue;
        for (;;) {
            const Datum vervalt = doc.regelmatig.at(k).regDatum;
            const JMD d = *jmdUitDatum(vervalt); // valid: KanVooruit, and every step stores a valid date
            if (datumSleutel(d.jaar, d.maand, d.dag) > sleutelVandaag)
                break;
            // The next date first: a template that cannot move on gets no entry,
            // so nothing is inserted that would come due again.
            if (!VolgendeBetaling(doc, o.berichten, o.taal, k, d.dag, d.maand, d.jaar)) {
                gestopt = true;
                break;
            }
            nieuw.append(voegRekeningToe(o, k, vervalt));
            if (nieuw.size() <= regelmatigBerichtRegels)
                regels += QStringLiteral("\r\n") + doc.regelmatig.at(k).regNaam + QStringLiteral(" (")
                    + FormatDatum(vervalt, o.opmaak) + u')';
        }
    }

    RegelmatigUitkomst uit;
    uit.aantal = int(nieuw.size());
    if (uit.aantal == 0)
        return uit;
    if (uit.aantal > regelmatigBerichtRegels)
        regels += nogMeer(uit.aantal - regelmatigBerichtRegels);
    doc.eigenschappen.lijstGewijzigd = true;
    // The new rows are shown before the message that names them.
    Wijziging &w = uit.wijziging;
    w = nieuweRijenTonen(plaatsRijen(o, nieuw));
    w.rijenToegevoegd = true;
    w.bericht = Wijziging::Bericht{
        o.taal.L(uit.aantal == 1 ? TaalTekst::BetalingIngevoegd : TaalTekst::BetalingenIngevoegd)
            + QStringLiteral("\r\n") + regels,
        vbOKOnly + vbInformation, o.taal.L(TaalTekst::RegelmatigTitel)};
    return uit;
}

} // namespace ab
