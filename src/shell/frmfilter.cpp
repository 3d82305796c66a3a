/*
 * Shows the filter of the open list in a modal dialog and writes the choices back on OK. vulVelden
 * fetches the offered values, fills the lists, selects the items in force and closes up the rows;
 * the item numbers are translated by the functions of filterdialoog. The date list and the six
 * date boxes follow each other: a chosen period fills the boxes, and a change in a box selects the
 * matching item. The shared flag staat_.bezig breaks that circle, so code that writes to either
 * side holds it on.
 */
#include "shell/frmfilter.h"

#include "model/ansi.h"
#include "platform/twips.h"
#include "platform/ui_invoer.h"
#include "platform/ui_vensterkit.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

namespace ab {

namespace {

// Design, in twips.
constexpr int labelLinks = 120, labelBreedte = 1500, labelHoogte = 255;
constexpr int lijstLinks = 1680, lijstBreedte = 4095, lijstHoogte = 315;
constexpr int knopBreedte = 2760, knopHoogte = 375;
// 1680 + 4095 + 120 = 5895 twips.
constexpr int clientBreedte = lijstLinks + lijstBreedte + 120;
// The boxes of a date: day and month 375 wide, the year 555, 105 apart.
constexpr int vakBreedte[3] = {375, 375, 555};
constexpr int datumBreedte = 375 + 105 + 375 + 105 + 555;
// A set is 1515 wide, so the sets start at 1680 and 1680 + 4095 - 1515 = 4260: the second ends
// flush with the lists, and the dash gets the 1065 between them.
constexpr int datumLinks[2] = {lijstLinks, lijstLinks + lijstBreedte - datumBreedte};
constexpr int datumMaxLengte[3] = {2, 2, 4};

// After the refill the combo box stands on its first item, so the caller has to set the wanted
// index afterwards.
void vul(QComboBox *lijst, const QStringList &items)
{
    lijst->clear();
    lijst->addItems(items);
}

} // namespace

// The values come through a function and not as a copy, because the entry pane can offer others at
// each showing.
frmFilter::frmFilter(ProgrammaStaat &staat, Berichten &berichten, std::function<FilterWaarden()> waarden,
                     QWidget *eigenaar)
    : QDialog(eigenaar), eersteWeekdag(QLocale::system().firstDayOfWeek()), staat_(staat), berichten_(berichten),
      bron_(std::move(waarden))
{
    setObjectName(QStringLiteral("frmFilter"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(staat_.L(TaalTekst::TipFilter));

    auto label = [this](const char *naam, int lijstTop) {
        QLabel *l = platLabel(this);
        l->setObjectName(QLatin1String(naam));
        // The label lies 60 twips below the top of its list, which brings the two texts to about
        // the same height.
        plaatsTwips(l, labelLinks, lijstTop + 60, labelBreedte, labelHoogte);
        return l;
    };
    auto lijst = [this](const char *naam, int top) {
        auto *c = new QComboBox(this);
        c->setObjectName(QLatin1String(naam));
        c->setEditable(false);
        plaatsTwips(c, lijstLinks, top, lijstBreedte, lijstHoogte);
        return c;
    };

    // Created in tab order.
    lblDatum = label("lblDatum", 120);
    cmbDatum = lijst("cmbDatum", 120);
    for (int d = 0; d < 2; ++d) {
        int links = datumLinks[d];
        for (int v = 0; v < 3; ++v) {
            auto *veld = new QLineEdit(this);
            static const char *const namen[3] = {"txtDag", "txtMaand", "txtJaar"};
            veld->setObjectName(QLatin1String(namen[v]) + QString::number(d));
            veld->setAlignment(Qt::AlignCenter);
            begrensInvoer(veld, datumMaxLengte[v], ansiBaar);
            plaatsTwips(veld, links, 480, vakBreedte[v], lijstHoogte);
            // The left edges of the first set become 1680, 2160 and 2640.
            links += vakBreedte[v] + 105;
            selecteerBijFocus(veld);
            (v == veldDag ? txtDag : v == veldMaand ? txtMaand : txtJaar)[size_t(d)] = veld;
            // textChanged also fires when code calls setText, hence the test of bezig in
            // txtDag_Change.
            connect(veld, &QLineEdit::textChanged, this, [this] { txtDag_Change(); });
        }
        if (d == 0) {
            lblEn = new QLabel(QStringLiteral("-"), this);
            lblEn->setObjectName(QStringLiteral("lblEn"));
            lblEn->setAlignment(Qt::AlignCenter);
            plaatsTwips(lblEn, datumLinks[0] + datumBreedte, 480, datumLinks[1] - datumLinks[0] - datumBreedte, lijstHoogte);
        }
    }
    lblCategorie = label("lblCategorie", 960);
    cmbCategorie = lijst("cmbCategorie", 960);
    lblSubcategorie = label("lblSubcategorie", 1440);
    cmbSubcategorie = lijst("cmbSubcategorie", 1440);
    lblPercentage = label("lblPercentage", 1920);
    cmbPercentage = lijst("cmbPercentage", 1920);
    for (int k = 0; k < 3; ++k) {
        const QByteArray n = QByteArray::number(k);
        // The top of 0 is provisional: vulVelden places the rows of the extra lists that exist and
        // hides the others.
        lblExtraLijst[size_t(k)] = label(QByteArray("lblExtraLijst" + n).constData(), 0);
        cmbExtraLijst[size_t(k)] = lijst(QByteArray("cmbExtraLijst" + n).constData(), 0);
    }

    Command1 = new QPushButton(staat_.L(TaalTekst::OK), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setDefault(true);
    plaatsTwips(Command1, 120, 2400, knopBreedte, knopHoogte);
    Command2 = new QPushButton(staat_.L(TaalTekst::Annuleren), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command2->setAutoDefault(false);
    plaatsTwips(Command2, 3000, 2400, knopBreedte, knopHoogte);
    setFixedSize(naarPixels(clientBreedte), naarPixels(2400 + knopHoogte + 120));

    // activated comes from a user's pick and not from setCurrentIndex, so selecting an item in
    // code does not start this handler.
    connect(cmbDatum, &QComboBox::activated, this, [this] { cmbDatum_Click(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
}

// datum is 0 for the start and 1 for the end of the range; a veld other than day or month gives
// the year.
QLineEdit *frmFilter::datumVeld(int datum, int veld) const
{
    const auto &velden = veld == veldDag ? txtDag : veld == veldMaand ? txtMaand : txtJaar;
    return velden[size_t(datum)];
}

DatumVeldTeksten frmFilter::datumTeksten() const
{
    DatumVeldTeksten t;
    for (int d = 0; d < 2; ++d)
        for (int v = 0; v < 3; ++v)
            t[size_t(d)][size_t(v)] = datumVeld(d, v)->text();
    return t;
}

// Call this with bezig on. Otherwise each setText that changes a box would have the date item
// determined from a half-written range.
void frmFilter::schrijfDatums(const DatumVeldTeksten &teksten)
{
    for (int d = 0; d < 2; ++d)
        for (int v = 0; v < 3; ++v)
            datumVeld(d, v)->setText(teksten[size_t(d)][size_t(v)]);
}

void frmFilter::vulVelden()
{
    const LijstDocument &doc = staat_.lijst;
    const KolomModel &km = doc.kolommen;
    const QChar decimaal = staat_.opmaak.decimaalTeken;
    // Kept until OK, because the chosen item numbers have meaning only against the values the
    // lists were filled with. Without a source the lists hold just their fixed items.
    waarden_ = bron_ ? bron_() : FilterWaarden{};
    {
        // Sets the flag for this block and restores the earlier value on leaving it, also on an
        // early exit.
        const QScopedValueRollback<bool> bezig(staat_.bezig, true);

        lblDatum->setText(km.kolomTitel[kDatum]);
        lblCategorie->setText(km.kolomTitel[kCategorie]);
        lblSubcategorie->setText(km.kolomTitel[kSubcategorie]);
        lblPercentage->setText(km.kolomTitel[kPercentage]);
        for (int k = 0; k < 3; ++k)
            lblExtraLijst[size_t(k)]->setText(km.kolomTitel[size_t(kExtraLijst1 + k)]);

        const FilterItems items = MaakFilterItems(staat_.taal, doc.systeemNamen, waarden_, decimaal);
        vul(cmbDatum, items.datum);
        vul(cmbCategorie, items.categorie);
        vul(cmbSubcategorie, items.subcategorie);
        vul(cmbPercentage, items.percentage);
        for (size_t k = 0; k < 3; ++k)
            vul(cmbExtraLijst[k], items.extraLijst[k]);

        schrijfDatums(DatumVeldenVanFilter(doc.filter));

        // Only now, since filling a list resets its current item. An index of -1 leaves a list
        // without a choice.
        const FilterSelectie s = SelectieVanFilter(doc.filter, waarden_, decimaal);
        cmbCategorie->setCurrentIndex(s.categorie);
        cmbSubcategorie->setCurrentIndex(s.subcategorie);
        cmbPercentage->setCurrentIndex(s.percentage);
        for (size_t k = 0; k < 3; ++k)
            cmbExtraLijst[k]->setCurrentIndex(s.extraLijst[k]);

        // Rows: the VAT row in a business list, then the extra lists that exist.
        const bool zakelijk = doc.eigenschappen.zakelijk;
        lblPercentage->setVisible(zakelijk);
        cmbPercentage->setVisible(zakelijk);
        // Without the VAT row the extra lists start in its place. In a business list with the
        // first and third extra list, these come at 2400 and 2880, the buttons at 3360, and the
        // client height is 3360 + 375 + 120 = 3855.
        int y = zakelijk ? 2400 : 1920;
        for (int k = 0; k < 3; ++k) {
            const bool bestaat = km.kolomBestaat[size_t(kExtraLijst1 + k)];
            lblExtraLijst[size_t(k)]->setVisible(bestaat);
            cmbExtraLijst[size_t(k)]->setVisible(bestaat);
            if (bestaat) {
                zetTopTwips(cmbExtraLijst[size_t(k)], y);
                zetTopTwips(lblExtraLijst[size_t(k)], y + 60);
                y += 480;
            }
        }
        zetTopTwips(Command1, y);
        zetTopTwips(Command2, y);
        setFixedSize(naarPixels(clientBreedte), naarPixels(y + knopHoogte + 120));
    }
    // Comes last, because the date item is derived from the texts that are in the boxes by now.
    BepaalDatumKeuze();
}

Wijziging frmFilter::ShowForm()
{
    wijziging_ = {};
    vulVelden();
    // Form_Activate: OK has the focus.
    Command1->setFocus();
    exec();
    return wijziging_;
}

void frmFilter::cmbDatum_Change()
{
    if (staat_.bezig)
        return;
    const int item = cmbDatum->currentIndex();
    // Own dates keep the texts as they are and put the cursor in the first day box.
    if (item == keuzeEigenDatums) {
        txtDag[0]->setFocus();
        return;
    }
    const auto periode = DatumKeuzePeriode(item, vandaag(), eersteWeekdag);
    if (!periode)
        return;
    // Without the flag, writing the boxes would determine the item again while the user's own
    // choice is being carried out.
    const QScopedValueRollback<bool> bezig(staat_.bezig, true);
    schrijfDatums({DatumVeldTekstenVan(periode->van), DatumVeldTekstenVan(periode->tot)});
}

void frmFilter::txtDag_Change()
{
    if (staat_.bezig)
        return;
    BepaalDatumKeuze();
}

void frmFilter::BepaalDatumKeuze()
{
    const QScopedValueRollback<bool> bezig(staat_.bezig, true);
    // The prefix is needed: inside the class the member of the same name hides the free function.
    cmbDatum->setCurrentIndex(ab::BepaalDatumKeuze(datumTeksten(), vandaag(), eersteWeekdag));
}

// The dates are checked before anything is written, so a wrong date leaves the whole filter
// unchanged and the dialog open, with the focus on the box at fault.
void frmFilter::Command1_Click()
{
    const DatumControle controle = ControleerDatums(datumTeksten());
    if (controle.fout) {
        datumVeld(controle.fout->datum, controle.fout->veld)->setFocus();
        berichten_.MsgBox(staat_.L(TaalTekst::OngeldigeDatum), vbCritical | vbOKOnly,
                          staat_.L(TaalTekst::OngeldigeDatumTitel));
        return;
    }
    FilterToestand &filter = staat_.lijst.filter;
    PasPeriodeToe(filter, controle.periode);
    FilterSelectie s;
    // Hidden lists take part too: they were filled and set like the others, so their index gives
    // back the criterion in force, and -1 leaves it untouched.
    s.categorie = cmbCategorie->currentIndex();
    s.subcategorie = cmbSubcategorie->currentIndex();
    s.percentage = cmbPercentage->currentIndex();
    for (size_t k = 0; k < 3; ++k)
        s.extraLijst[k] = cmbExtraLijst[k]->currentIndex();
    PasSelectieToe(filter, s, waarden_, staat_.opmaak.decimaalTeken);
    // The grid shows exactly the entries that pass, the selected one kept.
    wijziging_ = {};
    wijziging_.rijen = true;
    accept();
    // accept hides the dialog first; then the owner, if there is one, becomes the active window
    // again.
    if (QWidget *eigenaar = parentWidget())
        eigenaar->activateWindow();
}

// Nothing was written to the filter while the dialog was open, so there is nothing to undo, and
// wijziging_ is still empty from ShowForm.
void frmFilter::Command2_Click()
{
    reject();
    if (QWidget *eigenaar = parentWidget())
        eigenaar->activateWindow();
}

std::array<QWidget *, 3> frmFilter::datumVakken(int datum) const
{
    const auto k = size_t(datum);
    // Day, month, year, the order in which ZetDatumVelden expects its boxes.
    return {txtDag[k], txtMaand[k], txtJaar[k]};
}

} // namespace ab
