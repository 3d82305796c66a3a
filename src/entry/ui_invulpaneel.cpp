// The entry pane's behaviour: each field hands what was typed or chosen to
// the editing rules (InvulRegels) and shows the outcome: a field in red, the
// computed VAT fields, the totals panel, the message when no entry is
// selected; the pane follows the selected grid row.
#include "entry/ui_invulpaneel.h"

#include "columns/filter.h"
#include "columns/rijen.h"
#include "entry/btwberekening.h"
#include "entry/cijfertjes.h"
#include "entry/frmkalender.h"
#include "entry/ui_cijfertjes.h"
#include "model/btw.h"
#include "platform/twips.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextDocument>
#include <QToolButton>
#include <cmath>

namespace ab {

// Compared exactly, capitals and question mark included, with the description in
// txtOmschrijving_Change.
const QString InvulPaneel::verborgenZin = QStringLiteral("Where did all my money go?");

InvulPaneel::InvulPaneel(PaneelStaat &staat, Grid &Lijst, Berichten &berichten, std::function<void()> vensterIndeling,
                         QWidget *parent)
    : BedragVelden(staat, berichten, parent), Lijst_(Lijst), vensterIndeling_(std::move(vensterIndeling))
{
    // Handlers.
    connect(txtDag, &QLineEdit::textChanged, this, [this] { txtDag_Change(); });
    connect(txtMaand, &QLineEdit::textChanged, this, [this] { txtMaand_Change(); });
    connect(txtJaar, &QLineEdit::textChanged, this, [this] { txtJaar_Change(); });
    connect(cmdVandaag, &QPushButton::clicked, this, [this] { cmdVandaag_Click(); });
    connect(cmdPickDate, &QPushButton::clicked, this, [this] { cmdPickDate_Click(); });
    for (int i = 0; i < 2; ++i)
        connect(optCategorie[size_t(i)], &QToolButton::clicked, this, [this, i] { optCategorie_Click(i); });
    connect(txtSubcategorie, &QComboBox::editTextChanged, this, [this] { txtSubcategorie_Change(); });
    // The text signal reports a changed text; activated reports the user's choice from the list,
    // even when the text stays the same. Both lead to the rules, by keuzeChange and keuzeClick.
    connect(txtSubcategorie, &QComboBox::activated, this, [this](int i) { txtSubcategorie_Click(i); });
    connect(txtOmschrijving, &QLineEdit::textChanged, this, [this] { txtOmschrijving_Change(); });
    connect(txtBedrag, &QLineEdit::textChanged, this, [this] { txtBedrag_Change(); });
    connect(txtExcl, &QLineEdit::textChanged, this, [this] { txtExcl_Change(); });
    connect(txtBTW, &QLineEdit::textChanged, this, [this] { txtBTW_Change(); });
    connect(txtPercentage, &QComboBox::editTextChanged, this, [this] { txtPercentage_Change(); });
    connect(txtPercentage, &QComboBox::activated, this, [this](int i) { txtPercentage_Click(i); });
    for (int i = 0; i < 3; ++i) {
        connect(txtExtraBedrag[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtExtraBedrag_Change(i); });
        connect(txtExtraLijst[size_t(i)], &QComboBox::editTextChanged, this, [this, i] { txtExtraLijst_Change(i); });
        connect(txtExtraLijst[size_t(i)], &QComboBox::activated, this, [this, i](int k) { txtExtraLijst_Click(i, k); });
        connect(txtExtraTekst[size_t(i)], &QLineEdit::textChanged, this, [this, i] { txtExtraTekst_Change(i); });
    }
    connect(cmdNieuw, &QToolButton::clicked, this, [this] { cmdNieuw_Click(); });
    connect(cmdWis, &QToolButton::clicked, this, [this] { cmdWis_Click(); });

    // The rules work on the list display, so that is made first; the pane passes itself as the
    // WeergaveVlak it calls back. The handlers connected above use regels_, so no field may change
    // before both exist.
    weergave_ = std::make_unique<LijstWeergave>(staat_.lijst, staat_.totalen, Lijst_, staat_.opmaak, *this);
    regels_ = std::make_unique<InvulRegels>(*weergave_, staat_.opmaak);
}

InvulPaneel::~InvulPaneel()
{
    // The fields go after the list display: a field losing the focus as it
    // goes must not reach a handler.
    ontkoppel();
    // The pop-up has no parent widget that would delete it.
    delete popup_;
}

void InvulPaneel::ontkoppel()
{
    // Goes through the children at every depth and cuts only what leads to this pane; connections
    // between other objects stay.
    for (QObject *o : findChildren<QObject *>()) {
        QObject::disconnect(o, nullptr, this, nullptr);
        o->removeEventFilter(this);
    }
}

bool InvulPaneel::eventFilter(QObject *object, QEvent *event)
{
    switch (event->type()) {
    // Clicks on the locks, the totals panel and the picture are handled here and stop here, by
    // returning true. Mouse moves over the panel only set its pointer and go on to the widget.
    case QEvent::MouseButtonPress:
        for (int i = 0; i < 3; ++i) {
            if (object == imgLocker[size_t(i)]) {
                imgLocker_Click(i);
                return true;
            }
        }
        if (object == pctCijfertjes) {
            pctCijfertjes_MouseDown();
            return true;
        }
        if (object == imgEgg) {
            imgEgg_Click();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (object == pctCijfertjes)
            pctCijfertjes_MouseMove();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(object, event);
}

void InvulPaneel::pasKleurenToe(const QColor &veldAchter, const QColor &veldTekst, const QColor &label,
                                const std::array<QColor, 2> &categorieKnop,
                                const std::array<QColor, 2> &categorieTekst, const std::array<QString, 2> *knopPlaatjes)
{
    auto zetRol = [](QWidget *w, QPalette::ColorRole rol, const QColor &k) {
        // The disabled group is set as well, or a disabled widget would keep its old colour.
        QPalette pal = w->palette();
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(g, rol, k);
        w->setPalette(pal);
    };
    // The new colours are stored before any field is judged again, as the fields further down are
    // repainted as normal or in error according to their text.
    veldAchterKleur = veldAchter;
    veldTekstKleur = veldTekst;
    kleur(txtSubcategorie, veldAchter, veldTekst);
    kleur(txtOmschrijving, veldAchter, veldTekst);
    foutTekstKleur = QColor(0, 0, 0);
    foutAchterKleur = QColor(255, 0, 0);

    // The date boxes are checked again; that never marks the list changed.
    if (!txtDag->isHidden()) {
        // txtDag_Change does more than colour the boxes: unless bezig is set, it hands the date to
        // the rules, which may set the flag. The old value is therefore put back.
        const bool gewijzigd = staat_.lijst.eigenschappen.lijstGewijzigd;
        txtDag_Change();
        staat_.lijst.eigenschappen.lijstGewijzigd = gewijzigd;
    }

    // Amount fields by whether their text reads; they keep their text.
    const QChar d = decimaal();
    auto bedrag = [&](QLineEdit *veld) {
        // Only whether the text reads matters here; the amount itself is dropped.
        Bedrag b = 0;
        if (LeesBedrag(veld->text(), b, d))
            normaal(veld);
        else
            fout(veld);
    };
    bedrag(txtBedrag);
    bedrag(txtExcl);
    bedrag(txtBTW);
    Bedrag procent = 0;
    if (LeesPercentage(txtPercentage->currentText(), procent, d))
        normaal(txtPercentage);
    else
        fout(txtPercentage);
    // The field the lock state computes keeps its own colours.
    if (zakelijk())
        imgLocker_Click(staat_.slotStand);
    for (size_t i = 0; i < 3; ++i) {
        bedrag(txtExtraBedrag[i]);
        normaal(txtExtraLijst[i]);
        normaal(txtExtraTekst[i]);
    }

    // The labels take the category label's colour.
    for (QLabel *l : {lblCategorie, lblSubcategorie, lblOmschrijving, lblBedrag, lblExcl, lblBTW, lblDatum})
        zetRol(l, QPalette::WindowText, label);
    for (size_t i = 0; i < 3; ++i) {
        for (QLabel *l : {lblExtraBedrag[i], lblExtraLijst[i], lblExtraTekst[i]})
            zetRol(l, QPalette::WindowText, label);
    }

    for (size_t i = 0; i < 2; ++i) {
        zetRol(optCategorie[i], QPalette::Button, categorieKnop[i]);
        categorieTekstKleur[i] = categorieTekst[i];
    }
    // Null keeps the pictures the buttons have; the text on them is redrawn only together with new
    // pictures.
    if (knopPlaatjes) {
        categorieKnopPlaatje = *knopPlaatjes;
        TekstOpCategorieButtons();
    }
}

void InvulPaneel::Form_Resize()
{
    if (vensterIndeling_)
        vensterIndeling_();
}

void InvulPaneel::zetBedragVeld(bool zak)
{
    txtBedrag->resize(zak ? txtExcl->width() : txtOmschrijving->width(), txtBedrag->height());
    // In a business list the lock state decides whether the amount can be typed. Otherwise no
    // field is computed, and a field the lock had disabled must be opened again.
    if (zak)
        imgLocker_Click(staat_.slotStand);
    else
        txtBedrag->setEnabled(true);
    // Calls for the state the fields already have, so that their layout follows the new kind of
    // list. isVisibleTo also answers rightly while the pane itself is hidden.
    ToonInvulVelden(lblCategorie->isVisibleTo(this));
}

void InvulPaneel::leegPercentage()
{
    txtPercentage->leeg();
    zetBezig(txtPercentage, QString());
    // Cleared by hand, because with slotStand 2 txtPercentage_Change returns before it gets to the
    // flag.
    percentageGeweigerd_ = false;
}

// The order matters: the fields still hold the texts of the entry shown before, which are added to
// the choice lists first; only then is the row settled and the pane filled from the new entry.
// Other handlers call this after adding or deleting, to bring the pane in line with the grid.
void InvulPaneel::Lijst_SelChange()
{
    Grid &g = Lijst_;
    // No highlight when the grid has nothing but its heading row.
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

    // The selection is stretched over all columns, and the current row is brought to the row where
    // the selection ends, so the lookup below and the grid speak of the same row.
    g.setCol(0);
    g.setColSel(g.Cols() - 1);
    weergave_->HoudRijZichtbaar();
    if (g.Row() != g.RowSel())
        g.setRow(g.RowSel());

    const qint32 e = zoekRekeningEnToonVelden();
    // Without an entry the fields are hidden by the lookup and keep their texts.
    if (e == -1)
        return;
    // While bezig is set the change handlers store nothing; without it, filling the fields would
    // write back to the entry half shown. The old value returns at the end of the method.
    const QScopedValueRollback<bool> terug(staat_.bezig, true);
    const RekeningVelden &r = doc().rekeningen[e];
    const Opmaak &o = staat_.opmaak;

    // Day 5 of month 3 is shown as 05 and 03. A date that cannot be split leaves the boxes as they
    // were.
    if (const auto d = jmdUitDatum(r.rekDatum)) {
        txtDag->setText(QString::number(d->dag).rightJustified(2, u'0'));
        txtMaand->setText(QString::number(d->maand).rightJustified(2, u'0'));
        txtJaar->setText(QString::number(d->jaar).rightJustified(4, u'0'));
    }
    // A category byte other than 0 counts as expenses.
    optCategorie[IsUitgave(doc().rekeningen.categorie(e)) ? 1 : 0]->setChecked(true);
    txtSubcategorie->setEditText(r.rekSubcategorie);
    txtOmschrijving->setText(r.rekOmschrijving);
    // A zero amount is shown as an empty field, here and in the other amount fields.
    txtBedrag->setText(r.rekBedrag == 0 ? QString() : FormatBedrag(r.rekBedrag, true, o));
    if (zakelijk()) {
        txtExcl->setText(r.rekBedragExcl == 0 ? QString() : FormatBedrag(r.rekBedragExcl, true, o));
        // VAT is not read from the entry but is the difference: 121.00 including and 100.00
        // excluding show 21.00. When the difference leaves the amount range there is no value and
        // the field stays empty.
        const auto v = bedragMin(r.rekBedrag, r.rekBedragExcl);
        if (v && *v == 0) {
            txtBTW->clear();
            // Without an amount excluding VAT no percentage can be worked out, so the text in that
            // field is left alone.
            if (r.rekBedragExcl != 0) {
                txtPercentage->setEditText(QStringLiteral("0%"));
                // The new text comes from the entry, so an earlier refusal no longer holds; the
                // field's own handler does not clear the flag while slotStand is 2.
                percentageGeweigerd_ = false;
            }
        } else {
            txtBTW->setText(v ? FormatBedrag(*v, true, o) : QString());
            if (r.rekBedragExcl != 0) {
                txtPercentage->setEditText(BtwPercentageTekst(r.rekBedrag, r.rekBedragExcl, o.decimaalTeken));
                percentageGeweigerd_ = false;
            }
        }
    }
    const KolomModel &km = doc().kolommen;
    for (int k = 0; k < 3; ++k) {
        // Fields of columns the list does not have are not filled.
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

void InvulPaneel::ToonCijfertjes()
{
    const LijstDocument &d = staat_.lijst;
    // First the lines, as these set the panel's height, which the position below is worked out
    // from. The row count leaves out the heading row.
    pctCijfertjes->zetRegels(CijferRegels(d, staat_.totalen, staat_.taal, IsFilterActief(d), Lijst_.Rows() - 1),
                             staat_.opmaak);
    const QWidget *vlak = parentWidget() ? parentWidget() : this;
    const int top = CijfertjesTop(naarTwips(vlak->height()), naarTwips(pctCijfertjes->height()),
                                  naarTwips(cmdNieuw->y() + cmdNieuw->height()));
    // CijfertjesTop works in twips; its result is brought back to whole pixels by rounding.
    pctCijfertjes->move(pctCijfertjes->x(), int(std::lround(top / double(twipsPerPixel))));
}

bool InvulPaneel::cijfertjesPassen() const
{
    const QWidget *vlak = parentWidget() ? parentWidget() : this;
    // The panel fits while a margin of 240 twips stays free below it. With a height of 600, a
    // margin of 16 and a panel of 200 pixels, its top may be at most 384.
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
    // Made at the first click that needs it, then used again until the destructor deletes it.
    if (!popup_)
        popup_ = new frmCijfertjes;
    popup_->toon(pctCijfertjes->beeld(), pctCijfertjes->palette().color(QPalette::Base));
}

void InvulPaneel::txtDag_Change()
{
    const std::array<QLineEdit *, 3> vakken = {txtDag, txtMaand, txtJaar};
    // Colours and the today button are brought up to date before the bezig test, so they are also
    // right when code fills the boxes.
    for (QLineEdit *v : vakken)
        normaal(v);
    const DatumVakken v = LeesDatumVakken(txtDag->text(), txtMaand->text(), txtJaar->text(), decimaal());
    // The button is off only when the boxes hold today's date; boxes that do not read as numbers
    // leave it as it was.
    if (v.getallen) {
        const QDate vandaag = klok().date();
        cmdVandaag->setEnabled(!(v.dag == vandaag.day() && v.maand == vandaag.month() && v.jaar == vandaag.year()));
    }
    if (staat_.bezig)
        return;
    const Invulling u = regels_->typDatum(txtDag->text(), txtMaand->text(), txtJaar->text());
    if (u == Invulling::Onleesbaar) {
        // The three boxes are judged as one date, so they turn red together.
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
    // Each box that changes runs its own handler, so the rules also see dates half replaced, such
    // as today's day in the old month, until the last box is set.
    txtDag->setText(QString::number(vandaag.day()));
    txtMaand->setText(QString::number(vandaag.month()));
    txtJaar->setText(QString::number(vandaag.year()));
}

void InvulPaneel::cmdPickDate_Click()
{
    const qint32 e = zoekRekeningEnToonVelden();
    if (e == -1) {
        berichten_.MsgBox(L(TaalTekst::GeenBoekingGekozen), vbCritical | vbOKOnly, L(TaalTekst::Fout));
        return;
    }
    auto *kalender = new frmKalender(this);
    // The calendar opens on the date stored in the entry, not on the text in the boxes, which may
    // be unreadable. Without a stored date that can be split it keeps its own start.
    if (const auto d = jmdUitDatum(doc().rekeningen[e].rekDatum))
        kalender->zetDatum(d->jaar, d->maand, d->dag);
    kalender->plaatsOnder(cmdPickDate);
    kalender->BepaalTextboxes(txtDag, txtMaand, txtJaar);
    kalender->toon();
}

void InvulPaneel::optCategorie_Click(int index)
{
    if (staat_.bezig)
        return;
    switch (regels_->kiesCategorie(index)) {
    case Invulling::GeenRekening:
        meldGeenRekening(Invulling::GeenRekening);
        break;
    // setChecked sends no clicked signal, so setting the option back does not call this handler
    // again.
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

// Completes a typed text to the first item that begins with it and stores the result; k is 0 for
// the subcategory and 1 to 3 for the extra lists. After "C", typing "Ca" may give "Cafe" with "fe"
// selected, and vorige becomes 2, the typed part only. Backspace then leaves "Ca", which is no
// longer than 2, so it is not completed again.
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
    // Completion needs a text that grew, with the cursor at its end and nothing selected; changes
    // in the middle and deletions are left as typed.
    if (!veld->hasSelectedText() && veld->cursorPosition() == n && n > 0 && n > vorige) {
        const int i = box->lijst().eersteMetBegin(t);
        if (i >= 0) {
            const QString &item = box->lijst().item(i);
            // setEditText comes back into this method; with bezig set that inner call only notes
            // the length. It sees no selection yet, so the length is set again at the end.
            const QScopedValueRollback<bool> terug(staat_.bezig, true);
            box->setEditText(item);
            veld->setSelection(n, int(item.size()) - n);
        }
    }
    // The whole text is stored, the selected completion included.
    if (meldGeenRekening(regels_->typKeuze(k, veld->text())))
        return;
    vorige = int(veld->text().size() - veld->selectedText().size());
}

void InvulPaneel::keuzeClick(int k, int index)
{
    // An item chosen from the list is stored as chosen, without completion.
    KeuzeVeld *box = keuzeVeld(k);
    // An index outside the list is treated as typed text.
    if (index < 0 || index >= box->count()) {
        keuzeChange(k);
        return;
    }
    const QString item = box->itemText(index);
    // Written with bezig set, so the text signal neither completes nor stores it; the item is
    // stored once, below.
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
    // The picture needs a stored change: filling the field from an entry stops at bezig above, and
    // a message about a missing entry rules it out.
    const Invulling u = regels_->typOmschrijving(txtOmschrijving->text());
    if (!meldGeenRekening(u) && u == Invulling::Gewijzigd && txtOmschrijving->text() == verborgenZin)
        toonVerborgenPlaatje(QStringLiteral("progdata.vyt"), 480);
}

void InvulPaneel::imgEgg_Click()
{
    imgEgg->hide();
}

void InvulPaneel::cmdNieuw_Click()
{
    const Datum nu = uitQDateTime(klok());
    // The income option is read before the pane is refilled, as it is the user's choice for the
    // new entry.
    regels_->nieuweRekening(optCategorie[0]->isChecked(), nu);
    // Fills the pane from the new entry's row; the fields still hold the entry shown before. The
    // totals panel is not redrawn by this, hence the next call.
    Lijst_SelChange();
    ToonCijfertjes();
    txtSubcategorie->setFocus();
}

void InvulPaneel::cmdWis_Click()
{
    // The row and the top row are noted before anything is removed, so the position can be
    // restored afterwards: with row 4 deleted, row 4 is selected again and holds the entry that
    // followed, or the last row is taken.
    const int r0 = Lijst_.RowSel();
    const int t0 = Lijst_.TopRow();
    const qint32 e = zoekRekeningEnToonVelden();
    if (e == -1) {
        berichten_.MsgBox(L(TaalTekst::KiesEerstBoeking), vbCritical, L(TaalTekst::Fout));
        return;
    }
    // Cancel is the default button, so a stray Enter does not delete the entry.
    if (berichten_.MsgBox(L(TaalTekst::VerwijderVraag), vbOKCancel | vbDefaultButton2, L(TaalTekst::VerwijderTitel))
        == vbCancel)
        return;
    regels_->verwijderRekening(e, r0, t0);
    Lijst_SelChange();
    // After the last entry has gone the delete button may be hidden and cannot take the focus; the
    // button for a new entry gets it then.
    if (cmdWis->isVisibleTo(this))
        cmdWis->setFocus();
    else
        cmdNieuw->setFocus();
}

} // namespace ab
