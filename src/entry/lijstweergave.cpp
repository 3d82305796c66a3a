#include "entry/lijstweergave.h"

#include "columns/kolommen.h"
#include "columns/rijen.h"
#include "entry/kolombreedte.h"

#include <algorithm>
#include <limits>

namespace ab {

LijstWeergave::LijstWeergave(LijstDocument &doc, LopendeTotalen &totalen, Grid &Lijst, const Opmaak &opmaak,
                             WeergaveVlak &vlak, std::unique_ptr<TekstVergelijker> vergelijker)
    : doc_(doc), totalen_(totalen), Lijst_(Lijst), opmaak_(opmaak), vlak_(vlak),
      vergelijker_(vergelijker ? std::move(vergelijker) : std::make_unique<CollatorVergelijker>())
{
}

void LijstWeergave::ToonLijst(bool verseLijst)
{
    // The entry selected so far.
    const qint32 e = verseLijst ? -1 : zoekRekeningEnToonVelden();

    // Only the heading row stays; headings, widths, layout.
    Lijst_.setRows(1);
    ZetKolomKoppen(doc_, Lijst_);
    SchaalKolomBreedtes(doc_.kolommen, Lijst_);
    Lijst_.setCol(0);
    Lijst_.setColSel(Lijst_.Cols() - 1);
    vlak_.Form_Resize();

    // The row map: the shown entries in their order.
    SorteerToestand &s = doc_.sorteer;
    if (doc_.aantalRekeningen() == 0) {
        s.rijNaarRekening.maak(2);
        s.sortAantal = 0;
    } else {
        SorteerLijst(doc_, werk_, *vergelijker_);
    }

    // The totals, and a row per shown entry: the row map holds exactly the
    // rows shown.
    BerekenTotalen(doc_, totalen_);
    const qint32 aantal = std::max<qint32>(0, std::min<qint32>(s.sortAantal, qint32(s.rijNaarRekening.size()) - 1));
    s.rijNaarRekening.resize(qsizetype(aantal) + 1);
    if (aantal > 0) {
        Lijst_.setRows(1 + aantal);
        ZetRekeningenInRijen(Lijst_, s);
    }
    // The room the columns need, from the formats and the amounts just counted.
    ZetKolomVoorbeelden(Lijst_, doc_, totalen_, opmaak_);

    // The selection.
    const int rijen = Lijst_.Rows();
    if (verseLijst) {
        const int t = s.oplopend ? rijen - 1 : 1;
        if (t > 0 && t < rijen)
            SelecteerEnCentreer(t);
    } else if (e > -1 && aantal > 0) {
        const int grens = std::min<int>(rijen - 1, int(s.rijNaarRekening.size()) - 1);
        const qsizetype r = s.rijNaarRekening.zoek(e, 1, qsizetype(grens) + 1);
        if (r > 0)
            SelecteerEnCentreer(int(r));
    }

    // A list just shown is where the user's next entry goes.
    if (verseLijst) {
        doc_.maakRuimteKlaar();
        Lijst_.MaakRijRuimteKlaar();
    }

    zoalsOpgebouwd_ = true;

    // Totals panel and entry pane.
    vlak_.ToonCijfertjes();
    vlak_.Lijst_SelChange();
}

qint32 LijstWeergave::getHuidigeRekening()
{
    qint32 uitkomst = -1;
    const int r = Lijst_.RowSel();
    const RijKaart &kaart = doc_.sorteer.rijNaarRekening;
    if (r > 0 && r < Lijst_.Rows() && r < kaart.size()) {
        const qint32 e = kaart[r];
        if (e >= 0 && e < doc_.aantalRekeningen() && IsRijGelijk(Lijst_, doc_, opmaak_, r, e))
            uitkomst = e;
    }
    return uitkomst;
}

qint32 LijstWeergave::zoekRekeningEnToonVelden()
{
    const qint32 e = getHuidigeRekening();
    vlak_.ToonInvulVelden(e > -1);
    return e;
}

void LijstWeergave::SelecteerEnCentreer(int t)
{
    Lijst_.setRow(t);
    Lijst_.setRowSel(t);
    const int h = Lijst_.Height();
    const int kop = Lijst_.RowHeight(0);
    int top = t - (kop > 0 ? h / (2 * kop) : 0);
    if (top >= Lijst_.Rows())
        top = Lijst_.Rows() - 1;
    if (top < 1)
        top = 1;
    Lijst_.setTopRow(top);
    Lijst_.setCol(0);
    Lijst_.setColSel(Lijst_.Cols() - 1);
}

void LijstWeergave::ScrollNaarRij(int rij)
{
    const int kop = Lijst_.RowHeight(0);
    const int v = kop > 0 ? Lijst_.Height() / kop : 0;
    int top = rij + 6 - v;
    if (top < 1)
        top = 1;
    if (Lijst_.Rows() <= top)
        top = Lijst_.Rows() - 1;
    Lijst_.setTopRow(top);
}

void LijstWeergave::HoudRijZichtbaar()
{
    // Row by row as the display expects, but every loop also ends when the
    // grid no longer scrolls, so a grid that refuses a top row cannot hang
    // it. Rows that cannot be in view are passed over in one step.
    const int rijen = Lijst_.Rows();
    const int sel = Lijst_.RowSel();
    if (sel > Lijst_.TopRow()) {
        if (sel == rijen - 1) {
            ScrollNaarRij(sel);
            return;
        }
        const int kop = Lijst_.RowHeight(0);
        const int v = kop > 0 ? Lijst_.Height() / kop : 0;
        const int grens = (rijen - 1) + 6 - v;
        // A top row this far above the row after the selection leaves it out of view.
        const int laagsteHoogte = std::min(kop, Lijst_.RowHeight(sel));
        const int pasIn = laagsteHoogte > 0 ? Lijst_.Height() / laagsteHoogte + 2 : rijen;
        const int sprong = std::min(sel + 1 - pasIn, grens);
        if (sprong > Lijst_.TopRow() && sprong < rijen)
            Lijst_.setTopRow(sprong);
        for (;;) {
            const int top = Lijst_.TopRow();
            if (top >= grens || Lijst_.RowIsVisible(sel + 1) || top >= rijen - 1)
                break;
            Lijst_.setTopRow(top + 1);
            if (Lijst_.TopRow() == top)
                break;
        }
    } else {
        // Rows above the top row are out of view: the first top row that
        // shows the selection going up is the selected row itself.
        if (sel >= 1 && sel < Lijst_.TopRow())
            Lijst_.setTopRow(sel);
        for (;;) {
            const int top = Lijst_.TopRow();
            if (top <= 1 || Lijst_.RowIsVisible(sel))
                break;
            Lijst_.setTopRow(top - 1);
            if (Lijst_.TopRow() == top)
                break;
        }
    }
}

void LijstWeergave::RB_NaInvoegen()
{
    RijenGewijzigd();
    vlak_.Lijst_SelChange();
    vlak_.ToonCijfertjes();
    doc_.eigenschappen.lijstGewijzigd = true;
}

void LijstWeergave::Lijst_MouseMove()
{
    if (Lijst_.RowSel() != Lijst_.Row())
        Lijst_.setRow(Lijst_.RowSel());
}

qint32 LijstWeergave::NieuweRekening(bool inkomstenGekozen, Datum nu)
{
    const qint32 e = zoekRekeningEnToonVelden();
    Rekening r;
    r.rekDatum = e >= 0 ? doc_.rekeningen[e].rekDatum : nu;
    r.rekCategorie = inkomstenGekozen ? 0 : 1;
    const quint8 filterCategorie = doc_.filter.filterCategorie;
    if (filterCategorie == 0 || filterCategorie == 1)
        r.rekCategorie = filterCategorie;
    const qint32 n = doc_.voegRekeningToe(std::move(r));
    RijenGewijzigd();

    RijKaart &kaart = doc_.sorteer.rijNaarRekening;
    const int oud = Lijst_.Rows();
    kaart.resize(oud);
    int rij;
    if (doc_.sorteer.oplopend) {
        Lijst_.setRows(oud + 1);
        kaart.append(n);
        rij = oud;
    } else {
        Lijst_.VoegRijIn(1);
        kaart.voegVooraanIn(n);
        rij = 1;
    }
    ZetRekeningInRij(Lijst_, rij, n);
    Lijst_.setRow(rij);
    Lijst_.setRowSel(rij);
    Lijst_.setCol(0);
    Lijst_.setColSel(Lijst_.Cols() - 1);
    ScrollNaarRij(doc_.sorteer.oplopend ? rij : 0);
    return n;
}

void LijstWeergave::VerwijderRekening(qint32 e)
{
    if (e < 0 || e >= doc_.aantalRekeningen())
        return;
    SorteerToestand &s = doc_.sorteer;
    RijKaart &kaart = s.rijNaarRekening;
    const int getoond = std::min<int>(s.sortAantal, int(kaart.size()) - 1);
    int rij = Lijst_.RowSel();
    if (rij < 1 || rij > getoond || kaart[rij] != e)
        rij = int(kaart.zoek(e, 1, qsizetype(std::max(getoond, 0)) + 1));
    if (!zoalsOpgebouwd_ || rij < 1 || rij >= Lijst_.Rows() || Lijst_.RijRekening(rij) != e) {
        // Rows changed since the last rebuild, or not in the grid as the row
        // map says: rebuilt as a whole.
        doc_.verwijderRekening(e);
        ToonLijst(false);
        return;
    }

    // The entry that takes its row is shown next (the entry pane follows the
    // selection).
    const int volgendeRij = rij + 1 <= getoond ? rij + 1 : rij - 1;
    const qint32 volgende = volgendeRij >= 1 ? kaart[volgendeRij] : -1;

    // Its amounts leave the totals of all and of the shown entries. A total
    // held at an end of the amount range is not a true sum: then all are summed anew.
    bool optellen = false;
    const bool uit = IsUitgave(doc_.rekeningen.categorie(e));
    for (int groep = 0; groep < aantalTotaalGroepen && !optellen; ++groep) {
        if (!GroepTelt(doc_, groep))
            continue;
        for (const int slot : {slotAlle(groep, uit), slotGetoond(groep, uit)}) {
            const Bedrag t = totalen_.totalen[size_t(slot)];
            optellen |= t == std::numeric_limits<Bedrag>::max() || t == std::numeric_limits<Bedrag>::min();
        }
        const Bedrag v = GroepBedrag(doc_, e, groep);
        optellen = optellen || v == std::numeric_limits<Bedrag>::min() || !PasTotaalAan(totalen_, groep, uit, -v);
    }

    doc_.verwijderRekening(e);
    // On a long list the next entry's memory is mostly out of the cache: its
    // fields and values are asked for once the arrays have moved (asked for
    // before, they would only take from the moves' memory traffic), and the
    // bytes of its texts once the fields have come, so that what is shown
    // next finds them at hand.
    const qint32 getoondNa = volgende > e ? volgende - 1 : volgende;
    const bool vooruit = volgende >= 0 && volgende != e;
    if (vooruit)
        doc_.haalVooruit(getoondNa, false);
    kaart.verwijderRij(rij);
    --s.sortAantal;
    kaart.verwijderRekening(e);
    Lijst_.VerwijderRekeningRij(rij, e);
    if (vooruit)
        doc_.haalVooruit(getoondNa, true);
    if (optellen)
        BerekenTotalen(doc_, totalen_);
    vlak_.ToonCijfertjes();
}

void LijstWeergave::HerstelPositie(int r0, int t0)
{
    const int rijen = Lijst_.Rows();
    const int r = std::clamp(r0 < rijen ? r0 : r0 - 1, 0, rijen - 1);
    Lijst_.setRow(r);
    Lijst_.setRowSel(r);
    if (rijen > 1)
        Lijst_.setTopRow(std::clamp(t0 < rijen ? t0 : t0 - 1, 1, rijen - 1));
    Lijst_.setCol(0);
    Lijst_.setColSel(Lijst_.Cols() - 1);
}

} // namespace ab
