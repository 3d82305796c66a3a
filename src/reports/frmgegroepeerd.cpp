/*
 * Runs the window that divides the open list into groups and shows the selected group's entries in
 * a grid. A changed choice is stored through its handler, after which MaakTabellen puts the
 * question to regels_, refills List1 and lets List1_Click draw the grid. While code fills the
 * controls, a RapportKeuzes::Vullen object keeps vult() true, so that handlers neither store nor
 * rebuild. Printing first asks opties_ which groups to print and then calls the connected print
 * dialog; printout_ reaches back into the window through callbacks. Hiding the window ends exec(),
 * so toon() loops when the window was hidden only for printing.
 */
#include "reports/frmgegroepeerd.h"

#include "platform/twips.h"
#include "platform/ui_grid.h"
#include "reports/frmgroepafdrukken.h"
#include "reports/ui_periodekiezer.h"
#include "reports/ui_rapportkeuzes.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace ab {

frmGegroepeerd::frmGegroepeerd(LijstDocument &doc, const Opmaak &opmaak, Teksten L, RapportLocale locale,
                               std::function<QDate()> vandaag, const Grid &Lijst, Berichten &berichten,
                               const bool &programmaSluit, const QString &programmaMap, QWidget *parent,
                               std::unique_ptr<TekstVergelijker> naamVolgorde,
                               std::unique_ptr<TekstVergelijker> lijstVolgorde)
    : QDialog(parent), doc_(doc), opmaak_(opmaak), L_(std::move(L)), Lijst_(Lijst), berichten_(berichten),
      programmaSluit_(programmaSluit), keuzes_(doc_.rapport.gegroepeerd)
{
    setObjectName(QStringLiteral("frmGegroepeerd"));
    setWindowTitle(QLatin1Char(' ') + L_(TaalTekst::TipGegroepeerd));
    setModal(true);
    // Read here because the next statement moves locale into regels_; after that its contents can
    // no longer be relied on.
    const Qt::DayOfWeek eersteDag = locale.eersteDag;
    regels_ = std::make_unique<Gegroepeerd>(doc_, opmaak_, L_, std::move(locale), std::move(naamVolgorde),
                                            std::move(lijstVolgorde));

    Frame1 = new PeriodeKiezer(L_, std::move(vandaag), eersteDag, this);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto label = [this](const char *naam, TaalTekst tekst) {
        auto *l = new QLabel(L_(tekst), Frame2);
        l->setObjectName(QLatin1String(naam));
        // Plain text keeps QLabel from reading a translated text that looks like markup as rich
        // text.
        l->setTextFormat(Qt::PlainText);
        return l;
    };
    auto keuze = [](const char *naam, QWidget *ouder) {
        auto *c = new QComboBox(ouder);
        c->setObjectName(QLatin1String(naam));
        return c;
    };
    auto vink = [this](const char *naam, TaalTekst tekst, QWidget *ouder) {
        auto *c = new QCheckBox(L_(tekst), ouder);
        c->setObjectName(QLatin1String(naam));
        return c;
    };
    Label1 = label("Label1", TaalTekst::GroeperenPer);
    Per = keuze("Per", Frame2);
    Label4 = label("Label4", TaalTekst::Categorie);
    Categorie = keuze("Categorie", Frame2);
    Label5 = label("Label5", TaalTekst::Bedrag);
    watBTW = keuze("watBTW", Frame2);
    chkOrder = vink("chkOrder", TaalTekst::OpGrootte, Frame2);
    chkGroepsnaam = vink("chkGroepsnaam", TaalTekst::GroepTotalen, Frame2);
    chkOnderaanLijst = vink("chkOnderaanLijst", TaalTekst::TotalenOnder, Frame2);
    auto *opties = new QGridLayout(Frame2);
    opties->addWidget(Label1, 0, 0);
    opties->addWidget(Per, 0, 1);
    opties->addWidget(Label4, 1, 0);
    opties->addWidget(Categorie, 1, 1);
    opties->addWidget(Label5, 2, 0);
    opties->addWidget(watBTW, 2, 1);
    opties->addWidget(chkOrder, 3, 0, 1, 2);
    opties->addWidget(chkGroepsnaam, 4, 0, 1, 2);
    opties->addWidget(chkOnderaanLijst, 5, 0, 1, 2);
    opties->setColumnStretch(1, 1);
    chkOnlyDisplayed = vink("chkOnlyDisplayed", TaalTekst::AlleenGetoonde, this);

    frameChkz = new QGroupBox(L_(TaalTekst::TeTonenKolommen), this);
    frameChkz->setObjectName(QStringLiteral("frameChkz"));
    listChkz = new QListWidget(frameChkz);
    listChkz->setObjectName(QStringLiteral("listChkz"));
    listChkz->setMinimumHeight(naarPixels(1600));
    (new QVBoxLayout(frameChkz))->addWidget(listChkz);

    frameSorterenBinnenGroep = new QGroupBox(L_(TaalTekst::VolgordeInGroep), this);
    frameSorterenBinnenGroep->setObjectName(QStringLiteral("frameSorterenBinnenGroep"));
    cmbSorterenBinnenGroep = keuze("cmbSorterenBinnenGroep", frameSorterenBinnenGroep);
    cmbToenemend = keuze("cmbToenemend", frameSorterenBinnenGroep);
    cmbToenemend->addItems({L_(TaalTekst::OplopendKlein), L_(TaalTekst::AflopendKlein)});
    auto *sorteren = new QHBoxLayout(frameSorterenBinnenGroep);
    sorteren->addWidget(cmbSorterenBinnenGroep, 1);
    sorteren->addWidget(cmbToenemend);

    Command1 = new QPushButton(L_(TaalTekst::Afdrukken), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    // Push buttons in a QDialog are auto-default unless told otherwise; with it off, Enter in a
    // choice box doesn't press a button.
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(L_(TaalTekst::Sluiten), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);

    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumWidth(naarPixels(2400));
    List1->setMaximumWidth(naarPixels(3600));
    GridZooi = new UiGrid(this);
    GridZooi->setObjectName(QStringLiteral("GridZooi"));
    GridZooi->setHighLight(0);
    // The grid takes its row source from regels_, which therefore has to exist before the grid is
    // set up.
    GridZooi->setRijBron(regels_->rijBron());
    GridZooi->setVisible(false);

    auto *knoppen = new QHBoxLayout;
    knoppen->addWidget(Command1);
    knoppen->addWidget(Command2);
    knoppen->addStretch(1);
    auto *links = new QVBoxLayout;
    links->addWidget(Frame1);
    links->addWidget(Frame2);
    links->addWidget(chkOnlyDisplayed);
    links->addWidget(frameChkz, 1);
    links->addWidget(frameSorterenBinnenGroep);
    links->addLayout(knoppen);
    auto *geheel = new QHBoxLayout(this);
    geheel->addLayout(links);
    geheel->addWidget(List1);
    geheel->addWidget(GridZooi, 1);

    // Made after regels_ and GridZooi, since it receives both by reference. The callbacks, in
    // order: redraw the shown group, show group g, tell whether group g was chosen for printing,
    // hide the window, and bring it back.
    printout_ = std::make_unique<GroepPrintout>(
        *regels_, *GridZooi,
        GroepPrintVenster{[this] { List1_Click(); },
                          [this](int g) {
                              // setCurrentRow emits currentRowChanged only when the row changes.
                              // With row 2 current and g = 2 no signal would come, so the group is
                              // drawn by a direct call; with g = 3 the signal does it.
                              if (List1->currentRow() == g)
                                  List1_Click();
                              else
                                  List1->setCurrentRow(g); // which shows it
                          },
                          [this](int g) { return opties_ && opties_->aangevinkt(g); },
                          [this] { hide(); },
                          [this] {
                              // Inside toon() the earlier hide() has already ended exec(), and a
                              // plain show() would return without waiting for the user. The flag
                              // lets toon() call exec() again instead.
                              if (inToon_)
                                  weerTonen_ = true;
                              else
                                  show();
                          }},
        programmaMap, berichten_);

    verbindRapportKeuzes(this, [this] { MaakTabellen(false); });
    connect(chkGroepsnaam, &QCheckBox::toggled, this, [this] { chkGroepsnaam_Click(); });
    connect(chkOnderaanLijst, &QCheckBox::toggled, this, [this] { chkOnderaanLijst_Click(); });
    connect(cmbSorterenBinnenGroep, &QComboBox::currentIndexChanged, this, [this] { cmbSorterenBinnenGroep_Click(); });
    connect(cmbToenemend, &QComboBox::currentIndexChanged, this, [this] { cmbToenemend_Click(); });
    connect(listChkz, &QListWidget::itemChanged, this, [this] { listChkz_Click(); });
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });

    resize(naarPixels(15600), naarPixels(8400));
    // The signals are connected by now, so this filling relies on the Vullen guards to keep the
    // handlers quiet. The window isn't visible yet, so MaakTabellen(false) returns without
    // building groups.
    neemInstellingenOver();
}

frmGegroepeerd::~frmGegroepeerd() = default;

// Passes the new locale to the grouping rules and the period chooser. No rebuild is started here,
// so a caller that wants the groups redone must ask for it.
void frmGegroepeerd::zetLocale(const RapportLocale &locale)
{
    regels_->zetLocale(locale);
    Frame1->zetEersteDag(locale.eersteDag);
}

void frmGegroepeerd::zetGridKleuren(const GridKleuren &kleuren)
{
    GridZooi->zetKleuren(kleuren);
}

void frmGegroepeerd::neemInstellingenOver()
{
    {
        // Only the stored value 1 ticks a box; 0 and other numbers leave it empty. The inner block
        // ends the filling before ZetPerList is called, because MaakTabellen does nothing while
        // vult() is true.
        const GegroepeerdInstellingen &gr = doc_.rapport.gegroepeerd;
        const RapportKeuzes::Vullen vullen(keuzes_);
        chkOrder->setChecked(gr.chkOrder == 1);
        chkGroepsnaam->setChecked(gr.chkGroepsnaam == 1);
        chkOnderaanLijst->setChecked(gr.chkOnderaanLijst == 1);
        Frame1->zetDatumVolgorde(opmaak_.datumFormaat);
        Frame1->zetListIndex(keuzes_.periode());
    }
    ZetPerList();
}

// Computes the choice lists first, then puts them in the controls under the filling guard, and
// rebuilds after the guard has gone.
void frmGegroepeerd::ZetPerList()
{
    const GegroepeerdKeuzelijsten k = GegroepeerdZetPerList(doc_, L_);
    {
        const RapportKeuzes::Vullen vullen(keuzes_);
        const RapportKeuze gr = keuzes_.opgeslagen();
        vulKeuze(Per, k.per, gr.per);
        vulKeuze(Categorie, k.categorie, gr.categorie);
        vulKeuze(watBTW, k.watBTW, gr.watBTW);
        // Has to be replaced together with the items of cmbSorterenBinnenGroep: MaakTabellen finds
        // the column code by item position. chkzKolommen_ has the same bond with the items of
        // listChkz.
        sorteerKolommen_ = k.sorteerKolommen;
        vulKeuze(cmbSorterenBinnenGroep, k.sorteer, k.sorteerKeuze);
        cmbToenemend->setCurrentIndex(k.afnemend ? 1 : 0);
        chkzKolommen_ = k.chkzKolommen;
        listChkz->clear();
        for (int i = 0; i < k.chkz.size(); ++i) {
            // Constructing the item with its list as parent appends it. Setting flags and check
            // state each emit itemChanged; without the guard, listChkz_Click would see the new
            // item still unticked and store its column as hidden.
            auto *item = new QListWidgetItem(k.chkz[i], listChkz);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
            item->setCheckState(k.chkzVinkjes[i] ? Qt::Checked : Qt::Unchecked);
        }
    }
    MaakTabellen(false);
}

// Gathers the question from the controls, has regels_ build the groups, and refills List1 with
// their lines. The selected group is drawn once, at the end.
void frmGegroepeerd::MaakTabellen(bool bijwerken)
{
    // Half-filled controls must not give a question, hence the stop while vult() is true, which
    // holds even with bijwerken. A hidden window is skipped unless the caller insists.
    if (vult() || (!bijwerken && !isVisible()))
        return;
    GegroepeerdVraag v;
    // A local whose address may go into v, so it has to stay alive until MaakGroepen has run. With
    // chkOnlyDisplayed unticked a null pointer is passed instead.
    const GetoondeRijen getoond{doc_.sorteer.rijNaarRekening, Lijst_.Rows()};
    RapportKeuzes::vulVraag(v, gekozen(), Frame1->periode(), chkOnlyDisplayed->isChecked() ? &getoond : nullptr);
    const int s = cmbSorterenBinnenGroep->currentIndex();
    // An empty box gives s = -1 and falls back to code 0. With sorteerKolommen_ {4, 7}, item 1
    // gives code 7.
    v.sorteerKolom = s >= 0 && s < sorteerKolommen_.size() ? sorteerKolommen_[s] : 0;
    // The direction is recognised by its text, so this key must stay the one the constructor used
    // for the second item of cmbToenemend.
    v.omkeren = cmbToenemend->currentText() == L_(TaalTekst::AflopendKlein);
    regels_->MaakGroepen(v);
    {
        // Without the blocker, clearing the list could move the current row and run List1_Click
        // while the lines are incomplete. The single call below replaces those signals.
        const QSignalBlocker stil(List1);
        List1->clear();
        List1->addItems(regels_->groepsRegels());
    }
    List1_Click();
}

// Keeps the window modal across a print request. Each hide() ends exec(); when the printout's
// callback asked for the window's return, the loop runs exec() again, unless the program is
// closing.
void frmGegroepeerd::toon()
{
    inToon_ = true;
    do {
        // Cleared before every round, otherwise one request to return would reopen the window
        // after the user closes it.
        weerTonen_ = false;
        exec();
    } while (weerTonen_ && !programmaSluit_);
    inToon_ = false;
}

// The values are filled in by position, so their order must match the fields of RapportKeuze. An
// empty box gives index -1.
RapportKeuze frmGegroepeerd::gekozen() const
{
    return {Categorie->currentIndex(), Per->currentIndex(), watBTW->currentIndex(), chkOrder->isChecked()};
}

// Returns the codes in list order: with codes {2, 5, 9} and the first and third items ticked, the
// result is {2, 9}. The double bound keeps both lookups in range if items and codes differ in
// number.
QVector<int> frmGegroepeerd::aangevinkteKolommen() const
{
    QVector<int> codes;
    for (int i = 0; i < listChkz->count() && i < chkzKolommen_.size(); ++i)
        if (listChkz->item(i)->checkState() == Qt::Checked)
            codes << chkzKolommen_[i];
    return codes;
}

// ---------------------------------------------------------------- handlers

void frmGegroepeerd::Per_Click()
{
    if (keuzes_.kiesPer(Per->currentIndex()))
        MaakTabellen(false);
}

void frmGegroepeerd::Categorie_Click()
{
    const int c = Categorie->currentIndex();
    if (!keuzes_.kiesCategorie(c))
        return;
    // Comes before the visibility is read below, so that the tick shows what doc_ holds after the
    // new category has been handled.
    GegroepeerdCategorieGekozen(doc_, c);
    {
        // The category column's tick follows, without counting as the user's.
        const RapportKeuzes::Vullen vullen(keuzes_);
        const bool zichtbaar = doc_.kolommen.groepKolomZichtbaar[kCategorie];
        for (int i = 0; i < listChkz->count() && i < chkzKolommen_.size(); ++i)
            if (chkzKolommen_[i] == kCategorie)
                listChkz->item(i)->setCheckState(zichtbaar ? Qt::Checked : Qt::Unchecked);
    }
    // Outside the block on purpose: while the Vullen object lives, MaakTabellen would return at
    // once.
    MaakTabellen(false);
}

void frmGegroepeerd::watBTW_Click()
{
    if (keuzes_.kiesBedrag(watBTW->currentIndex()))
        MaakTabellen(false);
}

void frmGegroepeerd::chkOrder_Click()
{
    if (keuzes_.kiesOpGrootte(chkOrder->isChecked()))
        MaakTabellen(false);
}

void frmGegroepeerd::chkGroepsnaam_Click()
{
    if (vult())
        return;
    // Stored before the lines are rewritten: naamExtended gets only the group number, so it cannot
    // learn the new choice from its argument.
    doc_.rapport.gegroepeerd.chkGroepsnaam = chkGroepsnaam->isChecked() ? 1 : 0;
    // The lines are rewritten in place: the groups and the grid stay.
    const QSignalBlocker stil(List1);
    for (int n = 0; n < List1->count() && n < regels_->aantalGroepen(); ++n)
        List1->item(n)->setText(regels_->naamExtended(n));
}

void frmGegroepeerd::chkOnderaanLijst_Click()
{
    if (vult())
        return;
    doc_.rapport.gegroepeerd.chkOnderaanLijst = chkOnderaanLijst->isChecked() ? 1 : 0;
    // The groups don't depend on this choice, so redrawing the selected one is enough.
    List1_Click();
}

void frmGegroepeerd::chkOnlyDisplayed_Click()
{
    MaakTabellen(false);
}

// The order within a group isn't written to the document here; the next ZetPerList sets both order
// boxes again.
void frmGegroepeerd::cmbSorterenBinnenGroep_Click()
{
    if (!vult())
        MaakTabellen(false);
}

void frmGegroepeerd::cmbToenemend_Click()
{
    if (!vult())
        MaakTabellen(false);
}

void frmGegroepeerd::listChkz_Click()
{
    if (vult())
        return;
    // The connection passes on no item, so the ticks of all items are stored again instead of only
    // the changed one.
    for (int i = 0; i < listChkz->count() && i < chkzKolommen_.size(); ++i) {
        const int code = chkzKolommen_[i];
        // The array's index operator does no range check, and a negative code cast to size_t would
        // become a huge index. Codes outside the range are skipped.
        if (code >= 0 && code < aantalKolomCodes)
            doc_.kolommen.groepKolomZichtbaar[size_t(code)] = listChkz->item(i)->checkState() == Qt::Checked;
    }
    List1_Click();
}

// Draws the group of the current line, or hides the grid when there is none. The grid is hidden
// while it is refilled and comes back only if VulGrid reports success for a real group.
void frmGegroepeerd::List1_Click()
{
    GridZooi->setVisible(false);
    int g = -1;
    if (List1->count() > 0) {
        if (List1->currentRow() < 0) {
            // Choosing the first line would emit currentRowChanged and enter this method a second
            // time; the blocker keeps it to one drawing.
            const QSignalBlocker stil(List1);
            List1->setCurrentRow(0);
        }
        g = List1->currentRow();
    }
    // A line without a group of the last build (none is left once the
    // groups are released) shows nothing.
    if (g >= regels_->aantalGroepen())
        g = -1;
    // VulGrid stands before the test on g, so it is called for g = -1 as well; swapping the
    // operands would skip that call.
    const bool zichtbaar = regels_->VulGrid(*GridZooi, g, aangevinkteKolommen()) && g >= 0;
    GridZooi->setVisible(zichtbaar);
}

// Goes through the conditions one by one, and each failure ends the request: a printer, valid
// dates, at least one group, and the user's OK. Only then are the titles made and the print dialog
// called.
void frmGegroepeerd::Command1_Click()
{
    // An unconnected std::function is empty and would throw when called. Without this callback the
    // printer check is skipped.
    if (printen_.printerAanwezig && !printen_.printerAanwezig())
        return;
    if (!Frame1->DatumsGeldig()) {
        Frame1->focusOpKeuze();
        berichten_.MsgBox(L_(TaalTekst::OngeldigePeriode), vbInformation, L_(TaalTekst::OngeldigePeriodeTitel));
        return;
    }
    const int n = regels_->aantalGroepen();
    if (n == 0) {
        berichten_.MsgBox(L_(TaalTekst::GeenGroepen), vbCritical, L_(TaalTekst::AfdrukkenFout));
        return;
    }
    // Made once and owned by this window as its parent. It has to outlast this method, because the
    // printout's callback asks it later which groups were chosen.
    if (!opties_)
        opties_ = new frmGroepAfdrukken(L_, berichten_, programmaSluit_, this);
    // The group the window shows is ticked in advance, no other.
    std::vector<bool> vinkjes(size_t(n), false);
    // With n = 3 and row 1 current, vinkjes becomes {false, true, false}. Without a current row
    // nothing is ticked in advance.
    if (const int r = List1->currentRow(); r >= 0 && r < n)
        vinkjes[size_t(r)] = true;
    opties_->vul(regels_->groepsRegels(), vinkjes, doc_.rapport.groepPerPagina);
    if (!opties_->vraag())
        return;
    // Stored only after OK, so cancelling keeps the old setting, and before GroepTitels, which
    // gets the stored value.
    doc_.rapport.groepPerPagina = opties_->perPagina();

    const QString S = GroepOndertitel(doc_, L_, opmaak_, Categorie->currentText(), watBTW->currentText(),
                                      Frame1->vakken());
    const GroepPrintTitels t = GroepTitels(doc_.rapport.groepPerPagina, L_, S, Per->currentText());
    if (printen_.toonPrintDialoog)
        printen_.toonPrintDialoog(t.titel, t.subtitel, 2);
}

void frmGegroepeerd::Command2_Click()
{
    // The groups go, and their lines with them: nothing can reach a
    // released group.
    regels_->wisGroepen();
    {
        // Clearing could otherwise emit currentRowChanged and run List1_Click in the middle of the
        // closing.
        const QSignalBlocker stil(List1);
        List1->clear();
    }
    GridZooi->setVisible(false);
    // Withdraws a pending request to return, so that the hide() below really ends the loop in
    // toon().
    weerTonen_ = false;
    hide();
}

// Goes through the close button's path instead of QDialog::reject, so that Escape releases the
// groups too.
void frmGegroepeerd::reject()
{
    Command2_Click();
}

// Normally the event is ignored, because Command2_Click hides the window itself after releasing
// the groups. Once the program is closing the event is accepted, so this window doesn't hold up
// the shutdown.
void frmGegroepeerd::closeEvent(QCloseEvent *e)
{
    if (programmaSluit_) {
        e->accept();
        return;
    }
    e->ignore();
    Command2_Click();
}

void frmGegroepeerd::resizeEvent(QResizeEvent *e)
{
    QDialog::resizeEvent(e);
    // The columns share the grid's new width.
    const int n = GridZooi->Cols();
    // One width is computed for all columns, with the scroll bar's width passed along. A grid
    // without columns skips the loop.
    const int breedte = GelijkeKolomBreedte(GridZooi->Width(), GridZooi->ScrollbalkBreedte(), n);
    for (int k = 0; k < n; ++k)
        GridZooi->setColWidth(k, breedte);
}

void frmGegroepeerd::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Form_Activate();
}

void frmGegroepeerd::Form_Activate()
{
    // When the window is shown while the print dialog is on screen, the choices and the drawn
    // group must stay as they are.
    if (printen_.printDialoogZichtbaar && printen_.printDialoogZichtbaar())
        return;
    const RapportKeuzes::Aanbod aanbod = RapportKeuzes::bijOpenen(doc_);
    // One answer both enables and ticks chkOnlyDisplayed, so the box starts ticked at each opening
    // where it is offered and is empty and disabled otherwise. The amount choice disappears
    // together with its label.
    chkOnlyDisplayed->setEnabled(aanbod.alleenGetoond);
    chkOnlyDisplayed->setChecked(aanbod.alleenGetoond);
    Label5->setVisible(aanbod.bedrag);
    watBTW->setVisible(aanbod.bedrag);
    List1_Click();
    Frame1->focusOpKeuze();
}

} // namespace ab
