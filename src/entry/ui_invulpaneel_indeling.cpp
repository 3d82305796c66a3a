// The entry pane's layout, choice lists, the fields following the selected row, the totals panel
// and the category buttons.
#include "entry/ui_invulpaneel.h"
#include "entry/ui_invulpaneel_delen.h"

namespace ab {

using namespace invulpaneel;

// ---------------------------------------------------------------- layout

QWidget *InvulPaneel::extraVeld(int k) const
{
    // The extra columns are numbered in one run, three amounts, three lists and three texts, so
    // the remainder by three is the place within a kind and the tests below pick the kind.
    // kExtraLijst2 lies 4 past kExtraBedrag1 and gives index 1 in txtExtraLijst. k must lie from
    // kExtraBedrag1 to kExtraTekst3.
    const size_t i = size_t((k - kExtraBedrag1) % 3);
    if (k <= kExtraBedrag3)
        return txtExtraBedrag[i];
    if (k <= kExtraLijst3)
        return txtExtraLijst[i];
    return txtExtraTekst[i];
}

QLabel *InvulPaneel::extraLabel(int k) const
{
    // Uses the same arithmetic as extraVeld, so a field and its label share one index; the two
    // must change together.
    const size_t i = size_t((k - kExtraBedrag1) % 3);
    if (k <= kExtraBedrag3)
        return lblExtraBedrag[i];
    if (k <= kExtraLijst3)
        return lblExtraLijst[i];
    return lblExtraTekst[i];
}

// Inserts column k into veldVolgorde, which counts from 1 and stays sorted by kolomPositie, with
// columns at position -1 last. Positions 5, -1 and 2 arriving in turn give 5, then 5 -1, then 2 5
// -1. A column that does not exist takes no slot. The caller must set aantalVelden to 0 before the
// first call.
void InvulPaneel::VoegVeldToe(int k)
{
    const KolomModel &km = staat_.lijst.kolommen;
    if (!km.kolomBestaat[size_t(k)])
        return;
    ++aantalVelden;
    const int positie = km.kolomPositie[size_t(k)];
    if (positie == -1) {
        veldVolgorde[size_t(aantalVelden)] = k;
        return;
    }
    // The new slot is already counted, so the search stops just before it. An equal position is
    // not greater, which keeps the column added first in front.
    for (int n = 1; n < aantalVelden; ++n) {
        const int p = km.kolomPositie[size_t(veldVolgorde[size_t(n)])];
        if (p == -1 || p > positie) {
            // Shifts from the back, so no entry is overwritten before it has been copied.
            for (int m = aantalVelden; m > n; --m)
                veldVolgorde[size_t(m)] = veldVolgorde[size_t(m - 1)];
            veldVolgorde[size_t(n)] = k;
            return;
        }
    }
    veldVolgorde[size_t(aantalVelden)] = k;
}

// Rebuilds the order of the extra fields from nothing, stacks them 480 twips apart and puts the
// buttons under the last one. It must run again when the existing columns, their positions or
// zakelijk() change, because rows and tab order follow from these.
void InvulPaneel::zetInvulVeldenGoed()
{
    // The excl and BTW rows show only when zakelijk() holds and take two rows of 480 twips: 2880 +
    // 960 = 3840.
    int rij = zakelijk() ? 3840 : 2880;
    aantalVelden = 0;
    for (int k = kExtraBedrag1; k <= kExtraTekst3; ++k)
        VoegVeldToe(k);
    for (int n = 1; n <= aantalVelden; ++n) {
        const int k = veldVolgorde[size_t(n)];
        zetTopTwips(extraVeld(k), rij);
        zetTopTwips(extraLabel(k), labelTop(rij + 60));
        rij += 480;
    }
    zetTopTwips(cmdNieuw, rij);
    zetTopTwips(cmdWis, rij);
    imgEgg->move(imgEgg->x(), cmdNieuw->y() + cmdNieuw->height() + naarPixels(120));
    zetTabVolgorde();
    // lblCategorie follows the flag last given to ToonInvulVelden, so this repeats that choice.
    // isVisibleTo is needed because isVisible would also answer false while the pane itself is
    // hidden, and the fields would then be switched off.
    ToonInvulVelden(lblCategorie->isVisibleTo(this));
}

void InvulPaneel::zetTabVolgorde()
{
    std::array<QWidget *, 3> datum = {txtDag, txtMaand, txtJaar};
    // The date boxes are taken from left to right as they stand on screen, so the Tab key follows
    // their placing and not the order day, month, year.
    std::stable_sort(datum.begin(), datum.end(), [](QWidget *a, QWidget *b) { return a->x() < b->x(); });
    QVector<QWidget *> volgorde(datum.begin(), datum.end());
    volgorde << cmdPickDate << cmdVandaag << optCategorie[0] << optCategorie[1] << txtSubcategorie
             << txtOmschrijving << txtBedrag << txtExcl << txtBTW << txtPercentage;
    for (int n = 1; n <= aantalVelden; ++n)
        volgorde << extraVeld(veldVolgorde[size_t(n)]);
    volgorde << cmdNieuw << cmdWis;
    // Qt links one pair at a time, so the pairs must run from front to back to form a single
    // chain.
    for (int i = 1; i < volgorde.size(); ++i)
        QWidget::setTabOrder(volgorde[i - 1], volgorde[i]);
}

void InvulPaneel::ToonInvulVelden(bool z)
{
    const KolomModel &km = staat_.lijst.kolommen;
    const SysteemNamen &n = staat_.lijst.systeemNamen;
    const int formaat = staat_.opmaak.datumFormaat;
    // With a format outside 0 to 2 the date label keeps the text it had.
    if (formaat >= 0 && formaat <= 2) {
        const TaalTekst tekst[3] = {TaalTekst::DagMaandJaar, TaalTekst::MaandDagJaar, TaalTekst::JaarMaandDag};
        zetIngekort(lblDatum, km.kolomTitel[kDatum] + QStringLiteral(" (") + L(tekst[formaat]) + u')');
    }
    zetIngekort(lblCategorie, km.kolomTitel[kCategorie]);
    zetIngekort(lblSubcategorie, km.kolomTitel[kSubcategorie]);
    zetIngekort(lblOmschrijving, km.kolomTitel[kOmschrijving]);
    // With kolommenApart the column titles do not serve for the amount labels, which get the
    // general word instead, followed by the incl or excl name when zakelijk() holds. Otherwise
    // lblExcl is left as it was, since it is hidden below.
    if (!km.kolommenApart) {
        zetIngekort(lblBedrag, km.kolomTitel[kBedrag]);
        zetIngekort(lblExcl, km.kolomTitel[kExcl]);
    } else if (zakelijk()) {
        zetIngekort(lblBedrag, L(TaalTekst::Bedrag) + u' ' + n[naamIncl]);
        zetIngekort(lblExcl, L(TaalTekst::Bedrag) + u' ' + n[naamExcl]);
    } else {
        zetIngekort(lblBedrag, L(TaalTekst::Bedrag));
    }
    zetIngekort(lblBTW, km.kolomTitel[kBTW]);
    for (int i = 0; i < 3; ++i) {
        zetIngekort(lblExtraBedrag[size_t(i)], km.kolomTitel[size_t(kExtraBedrag1 + i)]);
        zetIngekort(lblExtraLijst[size_t(i)], km.kolomTitel[size_t(kExtraLijst1 + i)]);
        zetIngekort(lblExtraTekst[size_t(i)], km.kolomTitel[size_t(kExtraTekst1 + i)]);
    }

    for (QWidget *w : std::initializer_list<QWidget *>{lblDatum, txtDag, txtMaand, txtJaar, cmdPickDate, cmdVandaag,
                                                       lblCategorie, optCategorie[0], optCategorie[1],
                                                       lblSubcategorie, txtSubcategorie, lblOmschrijving,
                                                       txtOmschrijving, lblBedrag, txtBedrag, cmdWis})
        w->setVisible(z);
    const bool zak = z && zakelijk();
    for (QWidget *w : std::initializer_list<QWidget *>{lblExcl, txtExcl, lblBTW, txtBTW, txtPercentage, imgLocker[0],
                                                       imgLocker[1], imgLocker[2]})
        w->setVisible(zak);
    for (int k = kExtraBedrag1; k <= kExtraTekst3; ++k) {
        const bool zien = z && km.kolomBestaat[size_t(k)];
        extraVeld(k)->setVisible(zien);
        extraLabel(k)->setVisible(zien);
    }
    // The flag z does not touch this button: it stays in view even when the fields are hidden.
    cmdNieuw->setVisible(true);
}

void InvulPaneel::zetBedragVeld(bool zak)
{
    // The narrower width leaves room for the padlock at the right of the field.
    txtBedrag->resize(zak ? txtExcl->width() : txtOmschrijving->width(), txtBedrag->height());
    // Passing the current slotStand applies the existing lock choice again. Without the padlocks
    // the field is simply enabled, as there would be no lock in view to release it.
    if (zak)
        imgLocker_Click(staat_.slotStand);
    else
        txtBedrag->setEnabled(true);
    ToonInvulVelden(lblCategorie->isVisibleTo(this));
}

// ---------------------------------------------------------------- choice lists

void InvulPaneel::VoegPercentageToe(const QString &tekst)
{
    // The duplicate test runs on the text that PercentageTekst returns, not on the raw input; an
    // empty result adds nothing.
    const QString t = PercentageTekst(tekst, decimaal());
    if (!t.isEmpty() && !txtPercentage->StaatInLijst(t))
        txtPercentage->voegToe(t);
}

void InvulPaneel::zetKeuzeLijst(int lijst, const QStringList &items)
{
    // List number -1 stands for the subcategory and 0 to 2 for the extra lists; other numbers are
    // ignored.
    if (lijst == -1)
        txtSubcategorie->zetItems(items);
    else if (lijst >= 0 && lijst < 3)
        txtExtraLijst[size_t(lijst)]->zetItems(items);
}

void InvulPaneel::voegKeuzesToe(int lijst, const QStringList &items)
{
    KeuzeVeld *veld = lijst == -1 ? txtSubcategorie : lijst >= 0 && lijst < 3 ? txtExtraLijst[size_t(lijst)] : nullptr;
    if (!veld)
        return;
    QStringList alle = veld->lijst().items();
    for (const QString &t : items)
        if (!veld->lijst().bevat(t))
            alle << t;
    // The list only grows here, so an equal count means nothing was new and the field need not be
    // refilled.
    if (alle.size() != veld->lijst().aantal())
        veld->zetItems(alle);
}

void InvulPaneel::voegToeAanKeuzeLijst(int lijst, const QStringList &items)
{
    KeuzeVeld *veld = lijst == -1 ? txtSubcategorie : lijst >= 0 && lijst < 3 ? txtExtraLijst[size_t(lijst)] : nullptr;
    // One sort of all items keeps the order one insertion at a time would give.
    if (veld && !items.isEmpty())
        veld->zetItems(veld->lijst().items() + items);
}

void InvulPaneel::leegKeuzeLijsten()
{
    txtSubcategorie->leeg();
    for (KeuzeVeld *k : txtExtraLijst)
        k->leeg();
}

void InvulPaneel::leegPercentage()
{
    txtPercentage->leeg();
    zetBezig(txtPercentage, QString());
    // The refused text has just been wiped, so the mark must go too, or Lijst_SelChange would keep
    // skipping the next percentage.
    percentageGeweigerd_ = false;
}

// ---------------------------------------------------------------- selection

void InvulPaneel::Lijst_SelChange()
{
    // Offering the old field texts has to come before the filling further down, which overwrites
    // them.
    Grid &g = Lijst_;
    g.setHighLight(g.RowSel() == 0 && g.Rows() == 1 ? 0 : 1);

    // What the fields hold now is offered for the next entry.
    const QString sub = txtSubcategorie->currentText();
    if (!sub.isEmpty() && !txtSubcategorie->StaatInLijst(sub))
        txtSubcategorie->voegToe(sub);
    for (int k = 0; k < 3; ++k) {
        if (!doc().kolommen.kolomBestaat[size_t(kExtraLijst1 + k)])
            continue;
        const QString t = txtExtraLijst[size_t(k)]->currentText();
        if (!txtExtraLijst[size_t(k)]->StaatInLijst(t))
            txtExtraLijst[size_t(k)]->voegToe(t);
    }
    // A percentage the entry refused was never stored: it is not offered.
    if (!percentageGeweigerd_)
        VoegPercentageToe(txtPercentage->currentText());

    // Stretches the selection over the full width of the row, then brings Row to RowSel so that a
    // single row remains selected.
    g.setCol(0);
    g.setColSel(g.Cols() - 1);
    weergave_->HoudRijZichtbaar();
    if (g.Row() != g.RowSel())
        g.setRow(g.RowSel());

    const qint32 e = getHuidigeRekening();
    // Without a current entry the fields keep what they hold.
    if (e == -1)
        return;
    // bezig stays true while the program fills the fields and returns to its former value on
    // leaving, not simply to false.
    const QScopedValueRollback<bool> terug(staat_.bezig, true);
    const Rekening &r = doc().rekeningen[e];
    const Opmaak &o = staat_.opmaak;

    if (const auto d = jmdUitDatum(r.rekDatum)) {
        txtDag->setText(QString::number(d->dag).rightJustified(2, u'0'));
        txtMaand->setText(QString::number(d->maand).rightJustified(2, u'0'));
        txtJaar->setText(QString::number(d->jaar).rightJustified(4, u'0'));
    }
    // A category byte other than 0 counts as expenses.
    optCategorie[IsUitgave(r.rekCategorie) ? 1 : 0]->setChecked(true);
    txtSubcategorie->setEditText(r.rekSubcategorie);
    txtOmschrijving->setText(r.rekOmschrijving);
    txtBedrag->setText(r.rekBedrag == 0 ? QString() : FormatBedrag(r.rekBedrag, true, o));
    if (zakelijk()) {
        txtExcl->setText(r.rekBedragExcl == 0 ? QString() : FormatBedrag(r.rekBedragExcl, true, o));
        // The BTW amount is not read from the entry but is the difference: 121 incl and 100 excl
        // show 21. If bedragMin gives no result the field is emptied.
        const auto v = bedragMin(r.rekBedrag, r.rekBedragExcl);
        if (v && *v == 0) {
            txtBTW->clear();
            if (r.rekBedragExcl != 0) {
                txtPercentage->setEditText(QStringLiteral("0%"));
                percentageGeweigerd_ = false;
            }
        } else {
            txtBTW->setText(v ? FormatBedrag(*v, true, o) : QString());
            // With a zero excl amount there is no base for a percentage, so the text in
            // txtPercentage stays. A text derived from the entry also ends the refused state.
            if (r.rekBedragExcl != 0) {
                txtPercentage->setEditText(BtwPercentageTekst(r.rekBedrag, r.rekBedragExcl, o.decimaalTeken));
                percentageGeweigerd_ = false;
            }
        }
    }
    const KolomModel &km = doc().kolommen;
    for (int k = 0; k < 3; ++k) {
        if (km.kolomBestaat[size_t(kExtraBedrag1 + k)]) {
            const Bedrag b = doc().extraBedrag(k, e);
            txtExtraBedrag[size_t(k)]->setText(b == 0 ? QString() : FormatBedrag(b, true, o));
        }
        if (km.kolomBestaat[size_t(kExtraLijst1 + k)])
            txtExtraLijst[size_t(k)]->setEditText(doc().extraLijst(k, e));
        if (km.kolomBestaat[size_t(kExtraTekst1 + k)])
            txtExtraTekst[size_t(k)]->setText(doc().extraTekst(k, e));
    }
    ToonInvulVelden(true);
}

// ---------------------------------------------------------------- totals panel

void InvulPaneel::ToonCijfertjes()
{
    const LijstDocument &d = staat_.lijst;
    // The header row is left out of the row count.
    pctCijfertjes->zetRegels(CijferRegels(d, staat_.totalen, staat_.taal, IsFilterActief(d), Lijst_.Rows() - 1),
                             staat_.opmaak);
    const QWidget *vlak = parentWidget() ? parentWidget() : this;
    // The height is read after zetRegels, and the calculation runs in twips, so the result is
    // turned back into pixels for move.
    const int top = CijfertjesTop(naarTwips(vlak->height()), naarTwips(pctCijfertjes->height()),
                                  naarTwips(cmdNieuw->y() + cmdNieuw->height()));
    pctCijfertjes->move(pctCijfertjes->x(), int(std::lround(top / double(twipsPerPixel))));
}

bool InvulPaneel::cijfertjesPassen() const
{
    const QWidget *vlak = parentWidget() ? parentWidget() : this;
    // Fits when 240 twips stay free below the panel. If that margin is 16 pixels, an area of 600
    // and a panel of 100 allow a y of at most 484.
    return float(vlak->height() - naarPixels(240) - pctCijfertjes->height()) >= float(pctCijfertjes->y());
}

void InvulPaneel::pctCijfertjes_MouseMove()
{
    if (cijfertjesPassen())
        pctCijfertjes->unsetCursor();
    else
        pctCijfertjes->setCursor(CijfertjesPaneel::vergrootglas());
}

void InvulPaneel::pctCijfertjes_MouseDown()
{
    if (cijfertjesPassen())
        return;
    // The popup is made at the first click that needs it and used again afterwards.
    if (!popup_)
        popup_ = new frmCijfertjes;
    popup_->toon(pctCijfertjes->beeld(), pctCijfertjes->palette().color(QPalette::Base));
}

// ---------------------------------------------------------------- category buttons

void InvulPaneel::TekstOpCategorieButtons()
{
    const SysteemNamen &n = staat_.lijst.systeemNamen;
    const QFont lettertype = arialLetter(8.25, true);
    const QFontMetrics fm(lettertype);
    for (int i = 0; i < 2; ++i) {
        QToolButton *knop = optCategorie[size_t(i)];
        const QString woord = n[i == 0 ? naamInkomstenKlein : naamUitgavenKlein];
        const QColor achter = knop->palette().color(QPalette::Button);
        // A picture that cannot be read leaves the word alone.
        QImage plaatje;
        plaatje.load(staat_.programmaMap + QStringLiteral("Colour schemes/") + categorieKnopPlaatje[size_t(i)]);
        const QSize maat = knop->iconSize();
        // The picture covers the button, so the chosen one carries its own
        // mark: a background tinted with the selection colour and a frame.
        const QColor merk = knop->palette().color(QPalette::Highlight);
        QIcon icoon;
        for (const bool gekozen : {false, true}) {
            QPixmap pm(maat);
            pm.fill(gekozen ? mengKleur(achter, merk, 0.4) : achter);
            QPainter p(&pm);
            if (gekozen) {
                p.setPen(QPen(merk, 3));
                p.drawRect(QRectF(1.5, 1.5, maat.width() - 3, maat.height() - 3));
            }
            p.setFont(lettertype);
            // The picture and the word are centred as one block. With an icon of 85, a picture of
            // 24 and a word of 41 pixels, 20 are free, so the picture starts at 10 and the word at
            // 34. An unread picture has width 0, which centres the word alone.
            const int vrij = maat.width() - plaatje.width() - fm.horizontalAdvance(woord);
            const int x = vrij / 2;
            const int y = (maat.height() - plaatje.height()) / 2;
            if (!plaatje.isNull())
                p.drawImage(x, y, plaatje);
            p.setPen(categorieTekstKleur[size_t(i)]);
            p.drawText(QPoint(x + plaatje.width(), (maat.height() - fm.height()) / 2 + fm.ascent()), woord);
            // Painting must end before the pixmap is handed to the icon.
            p.end();
            icoon.addPixmap(pm, QIcon::Normal, gekozen ? QIcon::On : QIcon::Off);
        }
        knop->setIcon(icoon);
    }
}

} // namespace ab
