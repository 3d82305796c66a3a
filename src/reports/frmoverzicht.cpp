/*
 * Shows the open list's totals per group as a table with a bar diagram above it. The choice
 * handlers store through keuzes_ and call MaakTabel, which has MaakOverzicht compute one
 * OverzichtTabel; its bars go to DiagramVlak, the table itself to the model behind OZT, after
 * which zetKolomBreedtes fits the columns. While settings are loaded, a Vullen object stops
 * storing and rebuilding. Printing becomes possible only after koppelPrinten has supplied a dialog
 * callback.
 */
#include "reports/frmoverzicht.h"

#include "platform/twips.h"
#include "platform/ui_vensterkit.h"
#include "reports/ui_periodekiezer.h"
#include "reports/ui_rapportkeuzes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <cmath>

namespace ab {

namespace {

// The diagram's size: room for the axes and the bars of the drawing area.
constexpr int diagramBreedte = 360;
constexpr int diagramHoogte = 226;

// Takes the three bytes apart from high to low: 0xFF8000 gives red 255, green 128 and blue 0.
QColor kleurVan(quint32 rgb)
{
    return QColor(int((rgb >> 16) & 0xFF), int((rgb >> 8) & 0xFF), int(rgb & 0xFF));
}

} // namespace

// ---------------------------------------------------------------- diagram

DiagramVlak::DiagramVlak(const DiagramKleuren &kleuren, QWidget *parent) : QWidget(parent), kleuren_(kleuren)
{
    setObjectName(QStringLiteral("Diagram"));
    // The size is fixed because painting uses the coordinates of the bars and axes as they are,
    // without scaling.
    setFixedSize(diagramBreedte, diagramHoogte);
}

void DiagramVlak::zetStaven(QVector<Staaf> staven)
{
    staven_ = std::move(staven);
    // Only schedules a repaint; paintEvent then reads the new bars from staven_.
    update();
}

// Paints the background, then the two axes, then the bars, so that a bar covers the axis where
// they meet.
void DiagramVlak::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), kleurVan(kleuren_.achtergrond));
    p.setPen(Qt::black);
    p.drawLine(QPointF(diagram::asX, diagram::asBoven), QPointF(diagram::asX, diagram::basis));
    p.drawLine(QPointF(diagram::basisEinde, diagram::basis), QPointF(diagram::asX, diagram::basis));
    // Each bar is a filled box from the base line to its top; one pixel
    // column is left free between neighbouring bars.
    for (const Staaf &s : staven_) {
        // Y grows downwards, and a bar may end on either side of the base line. With a base line
        // at 200, y2 = 150 gives a box from 150 with height 50, and y2 = 230 one from 200 with
        // height 30. A bar of height zero still gets one pixel.
        const double boven = std::min(s.y2, diagram::basis);
        const double hoogte = std::max(std::fabs(diagram::basis - s.y2), 1.0);
        p.fillRect(QRectF(s.x1, boven, std::max(s.x2 - s.x1, 1.0), hoogte), QColor(s.rood, s.groen, s.blauw));
    }
}

// ---------------------------------------------------------------- window

frmOverzicht::frmOverzicht(LijstDocument &doc, const Opmaak &opmaak, Teksten L, RapportLocale locale,
                           std::function<QDate()> vandaag, const DiagramKleuren &kleuren, const Grid &Lijst,
                           QWidget *parent)
    : QDialog(parent), doc_(doc), opmaak_(opmaak), L_(std::move(L)), locale_(std::move(locale)),
      vergelijker_(std::make_unique<HoofdletterlozeVergelijker>(locale_.locale)), kleuren_(kleuren), Lijst_(Lijst),
      keuzes_(doc_.rapport.overzicht)
{
    setObjectName(QStringLiteral("frmOverzicht"));
    setWindowTitle(QLatin1Char(' ') + L_(TaalTekst::TipOverzicht));
    setModal(true);

    // Uses locale_ and L_, because the constructor's own parameters have been moved from by now.
    Frame1 = new PeriodeKiezer(L_, std::move(vandaag), locale_.eersteDag, this);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto label = [this](const char *naam, TaalTekst tekst) {
        QLabel *l = platLabel(Frame2, L_(tekst));
        l->setObjectName(QLatin1String(naam));
        return l;
    };
    auto keuze = [this](const char *naam) {
        auto *c = new QComboBox(Frame2);
        c->setObjectName(QLatin1String(naam));
        return c;
    };
    auto vink = [this](const char *naam, TaalTekst tekst) {
        auto *c = new QCheckBox(L_(tekst), Frame2);
        c->setObjectName(QLatin1String(naam));
        return c;
    };
    Label4 = label("Label4", TaalTekst::Categorie);
    Categorie = keuze("Categorie");
    Label1 = label("Label1", TaalTekst::GroeperenPer);
    Per = keuze("Per");
    Label5 = label("Label5", TaalTekst::Bedrag);
    watBTW = keuze("watBTW");
    chkPercentages = vink("chkPercentages", TaalTekst::ToonPercentages);
    chkOrder = vink("chkOrder", TaalTekst::OpGrootte);
    chkOnlyDisplayed = vink("chkOnlyDisplayed", TaalTekst::AlleenGetoonde);
    auto *opties = new QGridLayout(Frame2);
    opties->addWidget(Label4, 0, 0);
    opties->addWidget(Categorie, 0, 1);
    opties->addWidget(Label1, 1, 0);
    opties->addWidget(Per, 1, 1);
    opties->addWidget(Label5, 2, 0);
    opties->addWidget(watBTW, 2, 1);
    opties->addWidget(chkPercentages, 3, 0, 1, 2);
    opties->addWidget(chkOrder, 4, 0, 1, 2);
    opties->addWidget(chkOnlyDisplayed, 5, 0, 1, 2);
    opties->setColumnStretch(1, 1);

    Command1 = new QPushButton(L_(TaalTekst::Afdrukken), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setEnabled(false); // until the printing is connected
    Command1->setAutoDefault(false);
    Command2 = new QPushButton(L_(TaalTekst::Sluiten), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);

    Diagram = new DiagramVlak(kleuren_, this);

    model_ = new OverzichtModel(this);
    OZT = new QTableView(this);
    OZT->setObjectName(QStringLiteral("OZT"));
    OZT->setModel(model_);
    OZT->verticalHeader()->hide();
    // Row height follows the table's font, with six pixels of space added.
    OZT->verticalHeader()->setDefaultSectionSize(OZT->fontMetrics().height() + 6);
    OZT->setSelectionMode(QAbstractItemView::NoSelection);
    OZT->setEditTriggers(QAbstractItemView::NoEditTriggers);
    OZT->setWordWrap(false);
    OZT->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    OZT->setMinimumHeight(naarPixels(2600));

    // A QStatusBar brings a size grip, with which the user can resize the dialog.
    SizerP = new QStatusBar(this);
    SizerP->setObjectName(QStringLiteral("SizerP"));

    auto *knoppen = new QHBoxLayout;
    knoppen->addWidget(Command1);
    knoppen->addWidget(Command2);
    knoppen->addStretch(1);
    auto *links = new QVBoxLayout;
    links->addWidget(Frame1);
    links->addWidget(Frame2);
    links->addLayout(knoppen);
    links->addStretch(1);
    auto *boven = new QHBoxLayout;
    boven->addLayout(links, 1);
    boven->addWidget(Diagram, 0, Qt::AlignTop);
    auto *geheel = new QVBoxLayout(this);
    geheel->addLayout(boven);
    geheel->addWidget(OZT, 1);
    geheel->addWidget(SizerP);
    // No bottom margin, so the status bar lies against the window's lower edge.
    geheel->setContentsMargins(8, 8, 8, 0);

    verbindRapportKeuzes(this, [this] { MaakTabel(false); });
    connect(chkPercentages, &QCheckBox::toggled, this, [this] { chkPercentages_Click(); });

    resize(naarPixels(10500), naarPixels(9000));
    // Comes last: filling chkPercentages can already run zetKolomBreedtes, which needs the table
    // and its model. As the window is still hidden, MaakTabel(false) computes nothing yet.
    neemInstellingenOver();
}

frmOverzicht::~frmOverzicht() = default;

void frmOverzicht::zetLocale(const RapportLocale &locale)
{
    locale_ = locale;
    // The comparer was made from the old locale, so a new one is needed for later sorting. The
    // table on screen stays as it is until the next MaakTabel.
    vergelijker_ = std::make_unique<HoofdletterlozeVergelijker>(locale_.locale);
    Frame1->zetEersteDag(locale_.eersteDag);
}

// Loads the stored choices under the filling guard, then leaves the list-dependent boxes to
// ZetPerList. The guard's block must end first, because MaakTabel does nothing while it is active.
void frmOverzicht::neemInstellingenOver()
{
    {
        const RapportKeuzes::Vullen vullen(keuzes_);
        chkPercentages->setChecked(doc_.rapport.overzicht.chkPercentages != 0);
        chkOrder->setChecked(keuzes_.opgeslagen().opGrootte);
        Frame1->zetDatumVolgorde(opmaak_.datumFormaat);
        Frame1->zetListIndex(keuzes_.periode());
    }
    ZetPerList();
}

void frmOverzicht::ZetPerList()
{
    // Called for its effect, as no result is used; the stored choices are read only after it.
    OverzichtZetPerList(doc_, L_);
    {
        const RapportKeuzes::Vullen vullen(keuzes_);
        const RapportKeuze k = keuzes_.opgeslagen();
        vulKeuze(Per, PerItems(doc_, L_), k.per);
        vulKeuze(Categorie, CategorieItems(doc_, L_), k.categorie);
        vulKeuze(watBTW, WatBTWItems(doc_, L_), k.watBTW);
    }
    MaakTabel(false);
}

void frmOverzicht::MaakTabel(bool bijwerken)
{
    // Stops while the controls are being filled, even with bijwerken, and for a hidden window
    // unless bijwerken is set.
    if (keuzes_.vult() || (!bijwerken && !isVisible()))
        return;
    OverzichtVraag v;
    // Must stay alive until MaakOverzicht returns, since v may refer to it; an unticked box passes
    // null instead.
    const GetoondeRijen getoond{doc_.sorteer.rijNaarRekening, Lijst_.Rows()};
    RapportKeuzes::vulVraag(v, gekozen(), Frame1->periode(), chkOnlyDisplayed->isChecked() ? &getoond : nullptr);
    const GroepOmgeving omgeving{doc_, opmaak_, L_, locale_};
    OverzichtTabel t = MaakOverzicht(omgeving, v, *vergelijker_, kleuren_);
    // Without a valid table the column headings are hidden.
    OZT->horizontalHeader()->setVisible(t.geldig);
    // The bars are handed over before t is moved into the model; after the move t.staven could no
    // longer be relied on.
    Diagram->zetStaven(t.staven);
    model_->zetTabel(std::move(t));
    zetKolomBreedtes(); // the new groups' texts decide the widths
}

// Filled by position in the field order of RapportKeuze: category, period unit, amount, order by
// size.
RapportKeuze frmOverzicht::gekozen() const
{
    return {Categorie->currentIndex(), Per->currentIndex(), watBTW->currentIndex(), chkOrder->isChecked()};
}

// Divides the table's width evenly as a starting point, measures what each shown column needs, and
// lets verdeelBreedtes settle the two. It reads the model, so it has to run after a new table has
// been set.
void frmOverzicht::zetKolomBreedtes()
{
    const int schuif = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // The viewport shrinks when the vertical scroll bar appears. Taking the larger of the two
    // widths and then always subtracting the bar keeps the result the same with and without it.
    const int ruimte = std::max(OZT->viewport()->width(), OZT->width() - 2 * OZT->frameWidth()) - naarPixels(100)
                       - schuif;
    const bool procent = chkPercentages->isChecked();
    const int kolommen = procent ? 3 : 2;
    // A room of 600 pixels gives 200 each for three columns and 300 each for two. The lower bound
    // of 1 covers a window too narrow to leave any room.
    const int breedte = std::max(ruimte / kolommen, 1);
    // Column 2 holds the percentages. It stays in the model when hidden, but is then neither
    // measured nor given a width.
    OZT->setColumnHidden(2, !procent);
    // The columns share the room, but each shows its widest text whole (a
    // week's group names its days and its number); a table too wide for the
    // window scrolls sideways. A report has one row per group: few enough
    // to measure every one.
    const QFontMetrics fm(OZT->font());
    // The cell's space left and right of the text, plus two spare pixels: a style margin of 2
    // gives 2 * (2 + 1) + 2 = 8. Too little here would cut the widest text short.
    const int marge = 2 * (OZT->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, OZT) + 1) + 2;
    const QFontMetrics kopMaat(OZT->horizontalHeader()->font());
    const int kopMarge = 2 * OZT->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, OZT) + 4;
    std::vector<int> gevraagd(size_t(kolommen), breedte), nodig(size_t(kolommen), 0);
    for (int k = 0; k < kolommen; ++k) {
        // A reference, so the loop raises the entry in nodig directly. It starts from the heading:
        // a heading needing 60 with cells needing 45 and 130 ends at 130.
        int &n = nodig[size_t(k)];
        n = kopMaat.horizontalAdvance(model_->headerData(k, Qt::Horizontal).toString()) + kopMarge;
        for (int r = 0; r < model_->rowCount(); ++r)
            n = std::max(n, fm.horizontalAdvance(model_->index(r, k).data().toString()) + marge);
    }
    const std::vector<int> verdeeld = verdeelBreedtes(gevraagd, nodig);
    for (int k = 0; k < kolommen; ++k)
        OZT->setColumnWidth(k, verdeeld[size_t(k)]);
}

void frmOverzicht::Categorie_Click()
{
    if (keuzes_.kiesCategorie(Categorie->currentIndex()))
        MaakTabel(false);
}

void frmOverzicht::Per_Click()
{
    if (keuzes_.kiesPer(Per->currentIndex()))
        MaakTabel(false);
}

void frmOverzicht::watBTW_Click()
{
    if (keuzes_.kiesBedrag(watBTW->currentIndex()))
        MaakTabel(false);
}

// Showing or hiding percentages needs no new computation, only other widths. The widths are set
// during filling too, so that the column agrees with the box; only the storing is skipped then.
void frmOverzicht::chkPercentages_Click()
{
    if (!keuzes_.vult())
        doc_.rapport.overzicht.chkPercentages = chkPercentages->isChecked() ? 1 : 0;
    zetKolomBreedtes();
}

void frmOverzicht::chkOrder_Click()
{
    if (keuzes_.kiesOpGrootte(chkOrder->isChecked()))
        MaakTabel(false);
}

// This choice isn't stored in the document; Form_Activate sets it again at every opening.
void frmOverzicht::chkOnlyDisplayed_Click()
{
    MaakTabel(false);
}

bool frmOverzicht::toontPercentages() const
{
    return chkPercentages->isChecked();
}

void frmOverzicht::koppelPrinten(OverzichtPrinten printen)
{
    printen_ = std::move(printen);
    // The print button works only while there is a dialog to call; passing an empty callback
    // disables it again.
    Command1->setEnabled(bool(printen_.toonDialoog));
}

void frmOverzicht::verbergVoorPrinten()
{
    terugNaPrinten_ = false;
    hide();
}

void frmOverzicht::Command1_Click()
{
    // The method is public and can be called without the button, so the missing callback is
    // checked here as well.
    if (!printen_.toonDialoog)
        return;
    if (printen_.printerAanwezig && !printen_.printerAanwezig())
        return;
    // Invalid dates end the request. The focus goes to the period first, and the message is shown
    // only if a message object was supplied.
    if (!Frame1->DatumsGeldig()) {
        Frame1->focusOpKeuze();
        if (printen_.berichten)
            printen_.berichten->MsgBox(L_(TaalTekst::OngeldigePeriode), vbOKOnly | vbInformation,
                                       L_(TaalTekst::OngeldigePeriodeTitel));
        return;
    }
    // The subtitle is made from the texts now in the boxes, and IsOpenPeriode judges the date
    // boxes as filled in, separately from the computed period.
    const QString subtitel = OverzichtOndertitel(doc_, L_, opmaak_, Categorie->currentText(), watBTW->currentText(),
                                                 Per->currentText(), Frame1->periode(),
                                                 IsOpenPeriode(Frame1->vakken()));
    printen_.toonDialoog(L_(TaalTekst::TipOverzicht), subtitel, 1);
}

// Only hides the window; the computed table and the choices stay for the next opening. Hiding also
// ends a running exec().
void frmOverzicht::Command2_Click()
{
    hide();
}

void frmOverzicht::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    Form_Activate();
}

// Runs at every showing. The box for displayed entries only is ticked whenever that choice is
// offered, else emptied and disabled, and the amount box goes together with its label. The widths
// are set again here because the table's real size is known only once the window is shown.
void frmOverzicht::Form_Activate()
{
    const RapportKeuzes::Aanbod aanbod = RapportKeuzes::bijOpenen(doc_);
    chkOnlyDisplayed->setEnabled(aanbod.alleenGetoond);
    chkOnlyDisplayed->setChecked(aanbod.alleenGetoond);
    Label5->setVisible(aanbod.bedrag);
    watBTW->setVisible(aanbod.bedrag);
    zetKolomBreedtes();
    Frame1->focusOpKeuze();
}

} // namespace ab
