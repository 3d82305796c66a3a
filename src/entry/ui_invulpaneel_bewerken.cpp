// The entry pane's handlers: each hands what was typed or chosen to the
// editing rules (InvulRegels) and shows the outcome: a field in red, the
// computed VAT fields, the totals panel, the message when no entry is selected.
#include "entry/ui_invulpaneel.h"
#include "entry/ui_invulpaneel_delen.h"

namespace ab {

using namespace invulpaneel;

// ---------------------------------------------------------------- storing

bool InvulPaneel::meldGeenRekening(Invulling uitkomst)
{
    if (uitkomst != Invulling::GeenRekening)
        return false;
    berichten_.MsgBox(L(TaalTekst::GeenBoekingGekozen), vbCritical, L(TaalTekst::Fout));
    return true;
}

bool InvulPaneel::typBedrag(BedragVeld soort, QWidget *veld, const QString &tekst)
{
    const BedragInvulling u =
        regels_->typBedrag(soort, tekst, BtwStand{txtBTW->text(), txtPercentage->currentText(), staat_.slotStand});
    if (meldGeenRekening(u.uitkomst))
        return true;
    if (u.uitkomst == Invulling::Onleesbaar || u.uitkomst == Invulling::Geweigerd) {
        fout(veld);
        return false;
    }
    if (u.btwBerekend) {
        const QScopedValueRollback<bool> terug(staat_.bezig, true);
        if (u.btw.zetBtw)
            txtBTW->setText(u.btw.btwTekst);
        if (u.btw.zetPercentage) {
            txtPercentage->setEditText(u.btw.percentageTekst);
            percentageGeweigerd_ = false;
        }
        if (u.btw.zetExcl)
            txtExcl->setText(u.btw.bedragTekst);
        if (u.btw.zetIncl)
            txtBedrag->setText(u.btw.bedragTekst);
    }
    ToonCijfertjes();
    return true;
}

// ---------------------------------------------------------------- amounts and VAT

void InvulPaneel::imgLocker_Click(int k)
{
    staat_.slotStand = qint16(k);
    for (int n = 0; n < 3; ++n) {
        imgLocker[size_t(n)]->setPixmap(n == k ? imgLocked : imgUnlocked);
        imgLocker[size_t(n)]->setToolTip(platteTip(L(n == k ? TaalTekst::SlotBerekend : TaalTekst::SlotKlik)));
    }
    // The computed field is pink whatever the colour scheme, so its text is
    // the dark text that goes with it, never the scheme's field text; the
    // other fields take text and background from the scheme (or the error
    // colours) together.
    const QColor slotKleur(0xFF, 0xC0, 0xC0); // &HC0C0FF
    const QColor slotTekstKleur(0, 0, 0);
    const bool zak = zakelijk();
    auto pas = [&](QWidget *veld, bool slot, bool geldig) {
        if (zak && slot) {
            veld->setEnabled(false);
            kleur(veld, slotKleur, slotTekstKleur);
        } else {
            veld->setEnabled(true);
            if (geldig)
                normaal(veld);
            else
                fout(veld);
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
    typBedrag(BedragVeld::Incl, txtBedrag, txtBedrag->text());
}

void InvulPaneel::txtExcl_Change()
{
    if (staat_.slotStand == 1)
        return;
    normaal(txtExcl);
    if (staat_.bezig || !zakelijk())
        return;
    typBedrag(BedragVeld::Excl, txtExcl, txtExcl->text());
}

void InvulPaneel::txtBTW_Change()
{
    if (staat_.slotStand == 2)
        return;
    normaal(txtBTW);
    if (staat_.bezig || !zakelijk())
        return;
    typBedrag(BedragVeld::Btw, txtBTW, txtBTW->text());
}

void InvulPaneel::txtPercentage_Change()
{
    if (staat_.slotStand == 2)
        return;
    normaal(txtPercentage);
    percentageGeweigerd_ = false;
    if (staat_.bezig || !zakelijk())
        return;
    if (!typBedrag(BedragVeld::Percentage, txtPercentage, txtPercentage->currentText()))
        percentageGeweigerd_ = true;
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
    typBedrag(BedragVeld(int(BedragVeld::Extra1) + i), veld, veld->text());
}

// ---------------------------------------------------------------- date, category, texts

void InvulPaneel::txtDag_Change()
{
    const std::array<QLineEdit *, 3> vakken = {txtDag, txtMaand, txtJaar};
    for (QLineEdit *v : vakken)
        normaal(v);
    const DatumVakken v = LeesDatumVakken(txtDag->text(), txtMaand->text(), txtJaar->text(), decimaal());
    if (v.getallen) {
        const QDate vandaag = klok().date();
        cmdVandaag->setEnabled(!(v.dag == vandaag.day() && v.maand == vandaag.month() && v.jaar == vandaag.year()));
    }
    if (staat_.bezig)
        return;
    const Invulling u = regels_->typDatum(txtDag->text(), txtMaand->text(), txtJaar->text());
    if (u == Invulling::Onleesbaar) {
        for (QLineEdit *vak : vakken)
            fout(vak);
        return;
    }
    meldGeenRekening(u);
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
    switch (regels_->kiesCategorie(index)) {
    case Invulling::GeenRekening:
        meldGeenRekening(Invulling::GeenRekening);
        break;
    case Invulling::Geweigerd:
        // The totals cannot take it: the option goes back.
        optCategorie[index == 0 ? 1 : 0]->setChecked(true);
        break;
    case Invulling::Gewijzigd:
        ToonCijfertjes();
        break;
    default:
        break;
    }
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
    if (meldGeenRekening(regels_->typKeuze(k, veld->text())))
        return;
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
    // The combo box also reports its own item as chosen when the focus leaves
    // a field that already holds it: only a different value is stored.
    if (meldGeenRekening(regels_->typKeuze(k, item)))
        return;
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
    meldGeenRekening(regels_->typExtraTekst(i, txtExtraTekst[size_t(i)]->text()));
}

void InvulPaneel::txtOmschrijving_Change()
{
    if (staat_.bezig)
        return;
    const Invulling u = regels_->typOmschrijving(txtOmschrijving->text());
    if (!meldGeenRekening(u) && u == Invulling::Gewijzigd && txtOmschrijving->text() == verborgenZin)
        toonVerborgenPlaatje(QStringLiteral("progdata.vyt"), 480);
}

void InvulPaneel::toonVerborgenPlaatje(const QString &bestand, int links)
{
    // The picture is stored with its first four bytes zeroed: they are put
    // back in memory and the picture decoded from there; the file is only read.
    QFile f(staat_.programmaMap + bestand);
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
    imgEgg->move(naarPixels(links), imgEgg->y());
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
    regels_->nieuweRekening(optCategorie[0]->isChecked(), nu);
    Lijst_SelChange();
    ToonCijfertjes();
    txtSubcategorie->setFocus();
}

void InvulPaneel::cmdWis_Click()
{
    const int r0 = Lijst_.RowSel();
    const int t0 = Lijst_.TopRow();
    const qint32 e = getHuidigeRekening();
    if (e == -1) {
        berichten_.MsgBox(L(TaalTekst::KiesEerstBoeking), vbCritical, L(TaalTekst::Fout));
        return;
    }
    if (berichten_.MsgBox(L(TaalTekst::VerwijderVraag), vbOKCancel | vbDefaultButton2, L(TaalTekst::VerwijderTitel))
        == vbCancel)
        return;
    regels_->verwijderRekening(e, r0, t0);
    Lijst_SelChange();
    if (cmdWis->isVisibleTo(this))
        cmdWis->setFocus();
    else
        cmdNieuw->setFocus();
}

} // namespace ab
