/*
 * Runs the modal dialog in which the columns of a list are moved, hidden, renamed, added and
 * removed. The handlers pass each action to bewerker_, then toon() redraws the controls from its
 * state and meld() shows a refusal. ShowForm() fills the editor before drawing and returns once
 * the dialog has closed. While toon() runs, bezig_ is set, so that signals caused by its own
 * updates do not come back as user actions. Outside program shutdown, the dialog closes only after
 * the editor's ok() raises no objection.
 */
#include "columns/frmkolommen.h"

#include "model/ansi.h"
#include "platform/twips.h"
#include "platform/ui_invoer.h"
#include "platform/ui_vensterkit.h"

#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

namespace ab {

namespace {

QListWidget *lijst(QWidget *ouder)
{
    auto *l = new QListWidget(ouder);
    l->setSelectionMode(QAbstractItemView::SingleSelection);
    return l;
}

// The items of a list as the editor has them, item sel (-1: none) selected.
void zetItems(QListWidget *lijst, const QStringList &teksten, int sel)
{
    // Existing items are reused and only the surplus is removed, from the end, so the other rows
    // keep their place. takeItem() hands over ownership, hence the delete.
    while (lijst->count() > teksten.size())
        delete lijst->takeItem(lijst->count() - 1);
    while (lijst->count() < teksten.size())
        lijst->addItem(QString());
    for (int i = 0; i < teksten.size(); ++i) {
        if (lijst->item(i)->text() != teksten[i])
            lijst->item(i)->setText(teksten[i]);
    }
    kortItemsIn(lijst);
    if (sel >= 0 && sel < lijst->count()) {
        lijst->setCurrentRow(sel);
    } else {
        // Qt tracks the current item apart from the selection, so both are cleared; otherwise an
        // item could stay current while none is selected.
        lijst->setCurrentIndex(QModelIndex());
        lijst->clearSelection();
    }
}

} // namespace

// Builds the controls and connects them, but leaves the lists and the title empty until ShowForm()
// fills them.
frmKolommen::frmKolommen(LijstDocument &doc, const Taaltabel &taal, Berichten &berichten,
                         KolomBewerker::SjabloonWisser wisInSjablonen, QString programmaMap,
                         const bool &programmaSluit, QWidget *eigenaar)
    : QDialog(eigenaar), doc_(doc), taal_(taal), berichten_(berichten),
      bewerker_(doc, taal, std::move(wisInSjablonen)), programmaMap_(std::move(programmaMap)),
      programmaSluit_(programmaSluit)
{
    setObjectName(QStringLiteral("frmKolommen"));
    setWindowTitle(taal_.L(TaalTekst::KolommenVenster));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    FrameZichtbaar = new QGroupBox(taal_.L(TaalTekst::GetoondeKolommen), this);

    FrameZichtbaar->setObjectName(QStringLiteral("FrameZichtbaar"));
    // Positions are in twips, relative to the parent. The list inside is 2415 wide with 120 on
    // either side, which makes the frame's 2655.
    plaatsTwips(FrameZichtbaar, 120, 120, 2655, 3000);
    ListZichtbaar = lijst(FrameZichtbaar);
    ListZichtbaar->setObjectName(QStringLiteral("ListZichtbaar"));
    plaatsTwips(ListZichtbaar, 120, 300, 2415, 2580);

    cmdUp = new QToolButton(this);

    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    plaatsTwips(cmdUp, 2880, 900, 495, 495);
    cmdDown = new QToolButton(this);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    plaatsTwips(cmdDown, 2880, 1500, 495, 495);
    cmdMoveIt = new QToolButton(this);
    cmdMoveIt->setObjectName(QStringLiteral("cmdMoveIt"));
    plaatsTwips(cmdMoveIt, 3480, 1200, 495, 495);

    FrameVerborgen = new QGroupBox(taal_.L(TaalTekst::VerborgenKolommen), this);

    FrameVerborgen->setObjectName(QStringLiteral("FrameVerborgen"));
    plaatsTwips(FrameVerborgen, 4080, 120, 2655, 3000);
    ListVerborgen = lijst(FrameVerborgen);
    ListVerborgen->setObjectName(QStringLiteral("ListVerborgen"));
    plaatsTwips(ListVerborgen, 120, 300, 2415, 2580);

    chkApart = new QCheckBox(taal_.L(TaalTekst::AparteKolommen), this);

    chkApart->setObjectName(QStringLiteral("chkApart"));
    plaatsTwips(chkApart, 120, 3240, 6615, 315);

    Frame1 = new QGroupBox(taal_.L(TaalTekst::TipEigenschappen), this);

    Frame1->setObjectName(QStringLiteral("Frame1"));
    plaatsTwips(Frame1, 120, 3660, 6615, 1155);
    lblInhoud = platLabel(Frame1, taal_.L(TaalTekst::Inhoud) + u':');
    lblInhoud->setObjectName(QStringLiteral("lblInhoud"));
    plaatsTwips(lblInhoud, 120, 330, 1215, 255);
    lblInhoud2 = platLabel(Frame1);
    lblInhoud2->setObjectName(QStringLiteral("lblInhoud2"));
    plaatsTwips(lblInhoud2, 1440, 330, 5055, 255);
    lblTitel = platLabel(Frame1, taal_.L(TaalTekst::Titel) + u':');
    lblTitel->setObjectName(QStringLiteral("lblTitel"));
    plaatsTwips(lblTitel, 120, 720, 1215, 255);
    txtTitel = new QLineEdit(Frame1);
    txtTitel->setObjectName(QStringLiteral("txtTitel"));
    begrensInvoer(txtTitel, 0, ansiBaar); // only what a list file can hold
    plaatsTwips(txtTitel, 1440, 660, 3495, 315);
    cmdDelete = new QPushButton(taal_.L(TaalTekst::KolomVerwijderen), Frame1);
    cmdDelete->setObjectName(QStringLiteral("cmdDelete"));
    // A push button in a dialog otherwise becomes the default when it gets the focus, and Enter
    // would then press it instead of OK.
    cmdDelete->setAutoDefault(false);
    plaatsTwips(cmdDelete, 5040, 630, 1455, 375);

    FrameAddColumns = new QGroupBox(taal_.L(TaalTekst::KolomToevoegen), this);

    FrameAddColumns->setObjectName(QStringLiteral("FrameAddColumns"));
    plaatsTwips(FrameAddColumns, 120, 4920, 6615, 795);
    for (int i = 0; i < 3; ++i) {
        // The three kind names must follow each other from SoortBedrag on, in the order of the
        // index that nieuweKolom() takes.
        auto *knop = new QPushButton(taal_.L(TaalTekst::NieuweKolom) + QStringLiteral(": ")
                                         + taal_.L(plus(TaalTekst::SoortBedrag, i)),
                                     FrameAddColumns);
        knop->setObjectName(QStringLiteral("cmdNieuweKolom%1").arg(i));
        knop->setAutoDefault(false);
        // Steps of 2160 leave 105 between buttons 2055 wide; the third runs from 4440 to 6495,
        // inside the frame's 6615.
        plaatsTwips(knop, 120 + i * 2160, 300, 2055, 375);
        cmdNieuweKolom[size_t(i)] = knop;
        connect(knop, &QPushButton::clicked, this, [this, i] { cmdNieuweKolom_Click(i); });
    }

    cmdOK = new QPushButton(taal_.L(TaalTekst::OK), this);

    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    plaatsTwips(cmdOK, 5280, 5835, 1455, 375);
    // The size follows from the controls and must change with them: 120 + 6615 + 120 = 6855 wide,
    // and 5835 + 375 + 120 = 6330 high.
    setFixedSize(naarPixels(6855), naarPixels(6330));

    // The lists report no focus signal, so eventFilter() watches for it.
    for (QWidget *w : {ListZichtbaar, ListVerborgen})
        w->installEventFilter(this);
    selecteerBijFocus(txtTitel);
    connect(ListZichtbaar, &QListWidget::itemSelectionChanged, this, [this] { ListZichtbaar_Click(); });
    connect(ListVerborgen, &QListWidget::itemSelectionChanged, this, [this] { ListVerborgen_Click(); });
    connect(cmdUp, &QToolButton::clicked, this, [this] { cmdUp_Click(); });
    connect(cmdDown, &QToolButton::clicked, this, [this] { cmdDown_Click(); });
    connect(cmdMoveIt, &QToolButton::clicked, this, [this] { cmdMoveIt_Click(); });
    // textChanged also fires when toon() sets the text, so the handler has to check bezig_.
    connect(txtTitel, &QLineEdit::textChanged, this, [this] { txtTitel_Change(); });
    connect(chkApart, &QCheckBox::clicked, this, [this] { chkApart_Click(); });
    connect(cmdDelete, &QPushButton::clicked, this, [this] { cmdDelete_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
}

QIcon frmKolommen::plaatje(const char *naam) const
{
    // A missing picture gives a null icon; the button then shows an arrow character.
    const QPixmap p(QDir(programmaMap_).filePath(QLatin1String(naam)));
    return p.isNull() ? QIcon() : QIcon(p);
}

void frmKolommen::ShowForm()
{
    // This comes first, because everything toon() draws is read from the editor.
    bewerker_.vul();
    // The pictures are read each time, so a replaced file shows at once.
    const auto zetPijl = [this](QToolButton *knop, const char *naam, const QString &reserve) {
        const QIcon i = plaatje(naam);
        knop->setIcon(i);
        knop->setText(i.isNull() ? reserve : QString());
    };
    zetPijl(cmdUp, "up.gif", QStringLiteral("\u2191"));
    zetPijl(cmdDown, "down.gif", QStringLiteral("\u2193"));
    // Drawn before exec(), which blocks, so the window opens filled and with the focus meant for
    // the active list.
    toon(true);
    exec();
}

void frmKolommen::toon(bool focusOpLijst)
{
    // The old value is put back at the end rather than false, so a nested call does not lift the
    // guard of the call around it.
    const bool was = bezig_;
    bezig_ = true;
    const KolomBewerker &b = bewerker_;
    chkApart->setChecked(doc_.kolommen.kolommenApart);
    zetItems(ListZichtbaar, b.zichtbaarTeksten(), b.geselecteerd(true));
    zetItems(ListVerborgen, b.verborgenTeksten(), b.geselecteerd(false));

    // The arrow points away from the active list: with the left, visible list active it points
    // right, to the hidden columns.
    const bool naarVerborgen = b.zichtbaarActief();
    const QIcon pijl = plaatje(naarVerborgen ? "right.gif" : "left.gif");
    cmdMoveIt->setIcon(pijl);
    cmdMoveIt->setText(pijl.isNull() ? QString(naarVerborgen ? QChar(0x2192) : QChar(0x2190)) : QString());
    cmdMoveIt->setEnabled(b.kanVerplaatsen());
    cmdUp->setEnabled(b.kanOmhoog());
    cmdDown->setEnabled(b.kanOmlaag());

    zetIngekorteTitel(Frame1, b.frameTitel());
    lblInhoud2->setText(b.inhoud());
    cmdDelete->setEnabled(b.kanVerwijderen());
    txtTitel->setEnabled(b.huidigeKolom() >= 0);
    // setText() would put the cursor at the end and drop the selection, so the box is rewritten
    // only when the editor's version has moved on. Other redraws leave the user's typing alone.
    if (getoondeVersie_ != b.eigenschappenVersie()) {
        // A title longer than any limit is shown whole: the box has none.
        txtTitel->setText(b.titel());
        getoondeVersie_ = b.eigenschappenVersie();
    }
    // The focus is moved while bezig_ is still set, so a FocusIn that arrives during the call does
    // not make eventFilter() start another redraw.
    if (focusOpLijst)
        (b.zichtbaarActief() ? ListZichtbaar : ListVerborgen)->setFocus();
    bezig_ = was;
}

// Handlers pass on whatever the editor returned: Geen shows nothing, so they need no test of their
// own. The argument soort is read only for SoortVol, where its word completes the title.
void frmKolommen::meld(KolomBewerker::Melding melding, int soort)
{
    using M = KolomBewerker::Melding;
    switch (melding) {
    case M::Geen:
        break;
    case M::KiesEerst:
        berichten_.MsgBox(taal_.L(TaalTekst::KiesEerstKolom), vbCritical | vbOKOnly, taal_.L(TaalTekst::Fout));
        break;
    case M::GeenKolommen:
        berichten_.MsgBox(taal_.L(TaalTekst::EenKolomTonen), vbCritical | vbOKOnly, taal_.L(TaalTekst::KolommenTitel));
        break;
    case M::SoortVol:
        berichten_.MsgBox(taal_.L(TaalTekst::SoortVol), vbCritical | vbOKOnly,
                          taal_.L(TaalTekst::KolomNietToegevoegd) + QStringLiteral(": ") + bewerker_.soortWoord(soort));
        break;
    }
}

// ---------------------------------------------------------------- lists

void frmKolommen::lijstKlik(bool zichtbaar)
{
    // zetItems() changes the selection during a redraw. Without this test that would count as a
    // click and call toon() again from within itself.
    if (bezig_)
        return;
    QListWidget *l = zichtbaar ? ListZichtbaar : ListVerborgen;
    const QList<QListWidgetItem *> gekozen = l->selectedItems();
    // An empty selection goes to the editor as -1, the same value zetItems() takes for no selected
    // item.
    bewerker_.klik(zichtbaar, gekozen.isEmpty() ? -1 : l->row(gekozen.first()));
    toon();
}

void frmKolommen::ListZichtbaar_Click() { lijstKlik(true); }
void frmKolommen::ListVerborgen_Click() { lijstKlik(false); }

bool frmKolommen::eventFilter(QObject *object, QEvent *e)
{
    if (e->type() == QEvent::FocusIn) {
        // Entering a list by keyboard or mouse makes it the active one, and the redraw then
        // updates the move arrow and the buttons that depend on it.
        if (!bezig_ && (object == ListZichtbaar || object == ListVerborgen)) {
            bewerker_.focus(object == ListZichtbaar);
            toon();
        }
    }
    // The event is not consumed, so the list still handles its own focus change.
    return QDialog::eventFilter(object, e);
}

// ---------------------------------------------------------------- actions

void frmKolommen::cmdUp_Click()
{
    bewerker_.omhoog();
    // Clicking the button may have taken the focus; giving it back to the active list lets the
    // user go on there with the keys.
    toon(true);
}

void frmKolommen::cmdDown_Click()
{
    bewerker_.omlaag();
    toon(true);
}

void frmKolommen::cmdMoveIt_Click()
{
    bewerker_.verplaats();
    toon(true);
}

void frmKolommen::txtTitel_Change()
{
    if (bezig_)
        return;
    // This runs on each change of the text, not once at the end, so the editor also sees
    // half-typed titles.
    const KolomBewerker::Melding m = bewerker_.hernoem(txtTitel->text());
    // No focus is asked for here: moving it to a list would interrupt the typing after one
    // character.
    toon();
    meld(m);
}

void frmKolommen::chkApart_Click()
{
    if (bezig_)
        return;
    bewerker_.zetApart(chkApart->isChecked());
    toon(true);
}

void frmKolommen::cmdNieuweKolom_Click(int index)
{
    const KolomBewerker::Melding m = bewerker_.nieuweKolom(index);
    // The redraw comes before the message, so the dialog behind the box already shows the editor's
    // present state.
    toon();
    meld(m, index);
}

void frmKolommen::cmdDelete_Click()
{
    if (!bewerker_.kanVerwijderen())
        return;
    // The present title serves as the caption of the question, so it is read before verwijder()
    // can take the column away.
    const QString antwoord
        = berichten_.InputBox(taal_.L(TaalTekst::KolomVerwijderenVraag), bewerker_.titel(), QString());
    // The answer is not judged here; verwijder() gets it as typed and its result decides whether a
    // message follows.
    const KolomBewerker::Melding m = bewerker_.verwijder(antwoord);
    // The Delete button goes off with its column: the focus goes to the
    // column list, not on to the next button, which Enter would press.
    toon(true);
    meld(m);
}

void frmKolommen::cmdOK_Click()
{
    const KolomBewerker::Melding m = bewerker_.ok();
    // An objection from the editor keeps the dialog open after the message, so the user can put
    // things right and try again.
    if (m != KolomBewerker::Melding::Geen) {
        meld(m);
        return;
    }
    QDialog::accept();
}

// Escape and the window's close button arrive here. There is no cancel: both count as OK, so a
// refusal by the editor keeps the window open. When the program is closing, that check is passed
// over, since a message or a refusal would hold up the shutdown.
void frmKolommen::reject()
{
    if (programmaSluit_)
        QDialog::reject();
    else
        cmdOK_Click();
}

} // namespace ab
