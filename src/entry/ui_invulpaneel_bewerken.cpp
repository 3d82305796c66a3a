// The entry pane's edits: storing a typed value into the selected entry, the VAT by lock state,
// adding and deleting entries.
#include "entry/ui_invulpaneel.h"
#include "entry/ui_invulpaneel_delen.h"

namespace ab {

using namespace invulpaneel;

// ---------------------------------------------------------------- edit protocol

qint32 InvulPaneel::rekeningVoorWijziging()
{
    const qint32 e = getHuidigeRekening();
    if (e == -1)
        berichten_.MsgBox(L(14), vbCritical, L(1));
    return e;
}

void InvulPaneel::naWijziging(qint32 e)
{
    ZetRekeningInRij(Lijst_, Lijst_.RowSel(), e);
    doc().eigenschappen.lijstGewijzigd = true;
}

bool InvulPaneel::slaBedragOp(qint32 e, int groep, Bedrag nieuw, bool btw, bool vanBTW)
{
    Rekening &r = doc().rekeningen[e];
    const bool uit = IsUitgave(r.rekCategorie);
    LopendeTotalen t = staat_.totalen;
    Bedrag incl = r.rekBedrag, excl = r.rekBedragExcl;
    if (groep >= 0) {
        const Bedrag oud = GroepBedrag(doc(), e, groep);
        const auto verschil = bedragMin(nieuw, oud);
        if (!verschil || !PasTotaalAan(t, groep, uit, *verschil))
            return false;
        if (groep == groepIncl)
            incl = nieuw;
        else if (groep == groepExcl)
            excl = nieuw;
    }
    BtwUitkomst u;
    if (btw) {
        u = BerekenBTW(incl, excl, staat_.slotStand, vanBTW, txtBTW->text(), txtPercentage->currentText(),
                       staat_.opmaak);
        if (!u.geldig)
            return false;
        if (u.zetIncl || u.zetExcl) {
            const int g = u.zetIncl ? groepIncl : groepExcl;
            const auto verschil = bedragMin(u.bedrag, u.zetIncl ? incl : excl);
            if (!verschil || !PasTotaalAan(t, g, uit, *verschil))
                return false;
            (u.zetIncl ? incl : excl) = u.bedrag;
        }
    }

    // Everything fits: totals, store, the dependent fields.
    const bool gewijzigd = incl != r.rekBedrag || excl != r.rekBedragExcl
                           || (groep >= groepExtra1 && nieuw != GroepBedrag(doc(), e, groep));
    staat_.totalen = t;
    if (groep >= groepExtra1)
        doc().extraBedragPlek(groep - groepExtra1, e) = nieuw;
    r.rekBedrag = incl;
    r.rekBedragExcl = excl;
    if (btw) {
        const QScopedValueRollback<bool> terug(staat_.bezig, true);
        if (u.zetBtw)
            txtBTW->setText(u.btwTekst);
        if (u.zetPercentage) {
            txtPercentage->setEditText(u.percentageTekst);
            percentageGeweigerd_ = false;
        }
        if (u.zetExcl)
            txtExcl->setText(u.bedragTekst);
        if (u.zetIncl)
            txtBedrag->setText(u.bedragTekst);
    }
    ToonCijfertjes();
    if (gewijzigd)
        naWijziging(e);
    return true;
}

// ---------------------------------------------------------------- amounts and VAT

void InvulPaneel::imgLocker_Click(int k)
{
    staat_.slotStand = qint16(k);
    for (int n = 0; n < 3; ++n) {
        imgLocker[size_t(n)]->setPixmap(n == k ? imgLocked : imgUnlocked);
        imgLocker[size_t(n)]->setToolTip(platteTip(L(n == k ? 276 : 277)));
    }
    const QColor slotKleur(0xFF, 0xC0, 0xC0); // &HC0C0FF
    const bool zak = zakelijk();
    auto pas = [&](QWidget *veld, bool slot, bool geldig) {
        if (zak && slot) {
            veld->setEnabled(false);
            kleur(veld, slotKleur, veld->palette().color(QPalette::Text));
        } else {
            veld->setEnabled(true);
            kleur(veld, geldig ? veldAchterKleur : foutAchterKleur, veld->palette().color(QPalette::Text));
        }
    };
    Bedrag b = 0;
    const QChar d = decimaal();
    pas(txtBedrag, k == 0, LeesBedrag(txtBedrag->text(), b, d));
    pas(txtExcl, k == 1, LeesBedrag(txtExcl->text(), b, d));
    pas(txtBTW, k == 2, LeesBedrag(txtBTW->text(), b, d));
    pas(txtPercentage, k == 2, LeesPercentage(txtPercentage->currentText(), b, d));
}

void InvulPaneel::txtBedrag_Change()
{
    if (zakelijk() && staat_.slotStand == 0)
        return;
    normaal(txtBedrag);
    if (staat_.bezig)
        return;
    Bedrag b = 0;
    if (!LeesBedrag(txtBedrag->text(), b, decimaal())) {
        fout(txtBedrag);
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (!slaBedragOp(e, groepIncl, b, zakelijk(), false))
        fout(txtBedrag);
}

void InvulPaneel::txtExcl_Change()
{
    if (staat_.slotStand == 1)
        return;
    normaal(txtExcl);
    if (staat_.bezig || !zakelijk())
        return;
    Bedrag b = 0;
    if (!LeesBedrag(txtExcl->text(), b, decimaal())) {
        fout(txtExcl);
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (!slaBedragOp(e, groepExcl, b, true, false))
        fout(txtExcl);
}

void InvulPaneel::txtBTW_Change()
{
    if (staat_.slotStand == 2)
        return;
    normaal(txtBTW);
    if (staat_.bezig || !zakelijk())
        return;
    Bedrag b = 0;
    if (!LeesBedrag(txtBTW->text(), b, decimaal())) {
        fout(txtBTW);
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (!slaBedragOp(e, -1, 0, true, true))
        fout(txtBTW);
}

void InvulPaneel::txtPercentage_Change()
{
    if (staat_.slotStand == 2)
        return;
    normaal(txtPercentage);
    percentageGeweigerd_ = false;
    if (staat_.bezig || !zakelijk())
        return;
    Bedrag p = 0;
    if (!LeesPercentage(txtPercentage->currentText(), p, decimaal())) {
        fout(txtPercentage);
        percentageGeweigerd_ = true;
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (!slaBedragOp(e, -1, 0, true, false)) {
        fout(txtPercentage);
        percentageGeweigerd_ = true;
    }
}

void InvulPaneel::txtPercentage_Click(int index)
{
    // The chosen item stands in the field as chosen.
    if (index >= 0 && index < txtPercentage->count() && txtPercentage->currentText() != txtPercentage->itemText(index))
        txtPercentage->setEditText(txtPercentage->itemText(index));
    else
        txtPercentage_Change();
}

void InvulPaneel::txtExtraBedrag_Change(int i)
{
    QLineEdit *veld = txtExtraBedrag[size_t(i)];
    normaal(veld);
    if (staat_.bezig)
        return;
    Bedrag b = 0;
    if (!LeesBedrag(veld->text(), b, decimaal())) {
        fout(veld);
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (!slaBedragOp(e, groepExtra1 + i, b, false, false))
        fout(veld);
}

// ---------------------------------------------------------------- date, category, texts

void InvulPaneel::txtDag_Change()
{
    const std::array<QLineEdit *, 3> vakken = {txtDag, txtMaand, txtJaar};
    for (QLineEdit *v : vakken)
        normaal(v);
    double dag = 0, maand = 0, jaar = 0;
    const QChar d = decimaal();
    const bool getallen = leesGetal(txtDag->text(), d, dag) && leesGetal(txtMaand->text(), d, maand)
                          && leesGetal(txtJaar->text(), d, jaar);
    if (getallen) {
        const QDate vandaag = klok().date();
        cmdVandaag->setEnabled(!(dag == vandaag.day() && maand == vandaag.month() && jaar == vandaag.year()));
    }
    if (staat_.bezig)
        return;
    bool geldig = getallen && jaar >= 100 && jaar <= 9999 && maand >= 1 && maand <= 12;
    if (geldig)
        geldig = dag >= 1 && dag <= DagenInMaand(int(maand), int(jaar));
    // The values are taken to whole numbers (halves to even); a day that
    // then does not exist is refused as well.
    std::optional<Datum> datum;
    if (geldig)
        datum = datumUitJMD(int(std::nearbyint(jaar)), int(std::nearbyint(maand)), int(std::nearbyint(dag)));
    if (!datum) {
        for (QLineEdit *v : vakken)
            fout(v);
        return;
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1 || doc().rekeningen[e].rekDatum == *datum)
        return;
    doc().rekeningen[e].rekDatum = *datum;
    naWijziging(e);
}

void InvulPaneel::cmdVandaag_Click()
{
    // Today is read once: three boxes from one date, also across midnight.
    const QDate vandaag = klok().date();
    txtDag->setText(QString::number(vandaag.day()));
    txtMaand->setText(QString::number(vandaag.month()));
    txtJaar->setText(QString::number(vandaag.year()));
}

void InvulPaneel::optCategorie_Click(int index)
{
    if (staat_.bezig)
        return;
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    Rekening &r = doc().rekeningen[e];
    // A click on the option already chosen changes nothing.
    if (IsUitgave(r.rekCategorie) == (index != 0))
        return;
    if (!VerplaatsCategorie(staat_.totalen, doc(), e)) {
        // The totals cannot take it: the option goes back.
        optCategorie[IsUitgave(r.rekCategorie) ? 1 : 0]->setChecked(true);
        return;
    }
    ToonCijfertjes();
    r.rekCategorie = quint8(index);
    naWijziging(e);
}

void InvulPaneel::keuzeChange(int k)
{
    KeuzeVeld *box = keuzeVeld(k);
    QLineEdit *veld = box->lineEdit();
    int &vorige = vorigeLengte[size_t(k)];
    if (staat_.bezig) {
        vorige = int(veld->text().size() - veld->selectedText().size());
        return;
    }
    const QString t = veld->text();
    const int n = int(t.size());
    if (!veld->hasSelectedText() && veld->cursorPosition() == n && n > 0 && n > vorige) {
        const int i = box->lijst().eersteMetBegin(t);
        if (i >= 0) {
            const QString &item = box->lijst().item(i);
            const QScopedValueRollback<bool> terug(staat_.bezig, true);
            box->setEditText(item);
            veld->setSelection(n, int(item.size()) - n);
        }
    }
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    if (keuzeWaarde(e, k) != veld->text()) {
        keuzeWaarde(e, k) = veld->text();
        naWijziging(e);
    }
    vorige = int(veld->text().size() - veld->selectedText().size());
}

void InvulPaneel::keuzeClick(int k, int index)
{
    // An item chosen from the list is stored as chosen, without completion.
    KeuzeVeld *box = keuzeVeld(k);
    if (index < 0 || index >= box->count()) {
        keuzeChange(k);
        return;
    }
    const QString item = box->itemText(index);
    if (box->currentText() != item)
        zetBezig(box, item);
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    // The combo box also reports its own item as chosen when the focus leaves
    // a field that already holds it: only a different value is stored.
    if (keuzeWaarde(e, k) != item) {
        keuzeWaarde(e, k) = item;
        naWijziging(e);
    }
    vorigeLengte[size_t(k)] = int(item.size());
}

void InvulPaneel::txtSubcategorie_Change() { keuzeChange(0); }
void InvulPaneel::txtSubcategorie_Click(int index) { keuzeClick(0, index); }
void InvulPaneel::txtExtraLijst_Change(int index) { keuzeChange(index + 1); }
void InvulPaneel::txtExtraLijst_Click(int index, int item) { keuzeClick(index + 1, item); }

void InvulPaneel::txtExtraTekst_Change(int i)
{
    if (staat_.bezig)
        return;
    const qint32 e = rekeningVoorWijziging();
    if (e == -1)
        return;
    Tekst &plek = doc().extraTekstPlek(i, e);
    if (plek == txtExtraTekst[size_t(i)]->text())
        return;
    plek = txtExtraTekst[size_t(i)]->text();
    naWijziging(e);
}

void InvulPaneel::txtOmschrijving_Change()
{
    if (staat_.bezig)
        return;
    const qint32 e = rekeningVoorWijziging();
    if (e == -1 || doc().rekeningen[e].rekOmschrijving == txtOmschrijving->text())
        return;
    doc().rekeningen[e].rekOmschrijving = txtOmschrijving->text();
    naWijziging(e);
    if (doc().rekeningen[e].rekOmschrijving == verborgenZin)
        toonVerborgenPlaatje();
}

void InvulPaneel::toonVerborgenPlaatje()
{
    // The picture is stored with its first four bytes zeroed: they are put
    // back in memory and the picture decoded from there; the file is only read.
    QFile f(staat_.programmaMap + QStringLiteral("progdata.vyt"));
    if (!f.open(QIODevice::ReadOnly))
        return;
    QByteArray inhoud = f.read(16 * 1024 * 1024);
    if (inhoud.size() < 4)
        return;
    inhoud[0] = char(0xFF);
    inhoud[1] = char(0xD8);
    inhoud[2] = char(0xFF);
    inhoud[3] = char(0xE0);
    QImage beeld;
    if (!beeld.loadFromData(inhoud, "JPEG"))
        return;
    imgEgg->setPixmap(QPixmap::fromImage(beeld));
    imgEgg->resize(beeld.size());
    imgEgg->move(naarPixels(480), imgEgg->y());
    imgEgg->raise();
    imgEgg->show();
}

void InvulPaneel::imgEgg_Click()
{
    imgEgg->hide();
}

// ---------------------------------------------------------------- adding and deleting

void InvulPaneel::cmdNieuw_Click()
{
    const Datum nu = uitQDateTime(klok());
    weergave_->NieuweRekening(optCategorie[0]->isChecked(), nu);
    Lijst_SelChange();
    ToonCijfertjes();
    doc().eigenschappen.lijstGewijzigd = true;
    txtSubcategorie->setFocus();
}

void InvulPaneel::cmdWis_Click()
{
    const int r0 = Lijst_.RowSel();
    const int t0 = Lijst_.TopRow();
    const qint32 e = getHuidigeRekening();
    if (e == -1) {
        berichten_.MsgBox(L(15), vbCritical, L(1));
        return;
    }
    if (berichten_.MsgBox(L(91), vbOKCancel | vbDefaultButton2, L(87)) == vbCancel)
        return;
    weergave_->VerwijderRekening(e);
    weergave_->HerstelPositie(r0, t0);
    Lijst_SelChange();
    doc().eigenschappen.lijstGewijzigd = true;
    if (cmdWis->isVisibleTo(this))
        cmdWis->setFocus();
    else
        cmdNieuw->setFocus();
}

} // namespace ab
