// The amount fields of the entry pane: what was typed goes to the editing
// rules, the computed VAT fields are written back, and the lock state decides
// which field is computed.
#include "entry/ui_bedragvelden.h"

#include "model/btw.h"

#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QTextDocument>

namespace ab {

namespace {

// A tooltip that shows its text as it stands, also where it looks like markup.
QString platteTip(const QString &tekst)
{
    return Qt::mightBeRichText(tekst) ? QStringLiteral("<p>") + tekst.toHtmlEscaped() + QStringLiteral("</p>") : tekst;
}

} // namespace

BedragVelden::BedragVelden(PaneelStaat &staat, Berichten &berichten, QWidget *parent)
    : InvulPaneelIndeling(staat, parent), berichten_(berichten)
{
}

bool BedragVelden::meldGeenRekening(Invulling uitkomst)
{
    if (uitkomst != Invulling::GeenRekening)
        return false;
    berichten_.MsgBox(L(TaalTekst::GeenBoekingGekozen), vbCritical, L(TaalTekst::Fout));
    return true;
}

bool BedragVelden::typBedrag(BedragVeld soort, QWidget *veld, const QString &tekst)
{
    const BedragInvulling u =
        regels().typBedrag(soort, tekst, BtwStand{txtBTW->text(), txtPercentage->currentText(), staat_.slotStand});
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

void BedragVelden::imgLocker_Click(int k)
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

void BedragVelden::txtBedrag_Change()
{
    if (zakelijk() && staat_.slotStand == 0)
        return;
    normaal(txtBedrag);
    if (staat_.bezig)
        return;
    typBedrag(BedragVeld::Incl, txtBedrag, txtBedrag->text());
}

void BedragVelden::txtExcl_Change()
{
    if (staat_.slotStand == 1)
        return;
    normaal(txtExcl);
    if (staat_.bezig || !zakelijk())
        return;
    typBedrag(BedragVeld::Excl, txtExcl, txtExcl->text());
}

void BedragVelden::txtBTW_Change()
{
    if (staat_.slotStand == 2)
        return;
    normaal(txtBTW);
    if (staat_.bezig || !zakelijk())
        return;
    typBedrag(BedragVeld::Btw, txtBTW, txtBTW->text());
}

void BedragVelden::txtPercentage_Change()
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

void BedragVelden::txtPercentage_Click(int index)
{
    // The chosen item stands in the field as chosen.
    if (index >= 0 && index < txtPercentage->count() && txtPercentage->currentText() != txtPercentage->itemText(index))
        txtPercentage->setEditText(txtPercentage->itemText(index));
    else
        txtPercentage_Change();
}

void BedragVelden::txtExtraBedrag_Change(int i)
{
    QLineEdit *veld = txtExtraBedrag[size_t(i)];
    normaal(veld);
    if (staat_.bezig)
        return;
    typBedrag(BedragVeld(int(BedragVeld::Extra1) + i), veld, veld->text());
}

} // namespace ab
