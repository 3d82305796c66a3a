/*
 * Runs the dialog in which the user edits the templates of recurring payments. The constructor
 * builds the widgets and connects them, and ShowForm refills them from the document through
 * vulVenster before it opens the window. List1 chooses the template: its row number is the index
 * that goes to bewerker_ with each edit, so list and document must keep the same order. Edits
 * reach the template as they are typed, and a refused amount, interval or date turns its field to
 * the error colours. While bezig_ is true the change handlers store nothing, which lets code fill
 * the fields without writing back to the template.
 */
#include "recurring/frmregelmatig.h"

#include "entry/frmkalender.h"
#include "model/ansi.h"
#include "platform/twips.h"
#include "platform/ui_invoer.h"
#include "platform/ui_vensterkit.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <tuple>

namespace ab {

namespace {

// A button picture: the image of the colour scheme's file centred above the
// caption, which is drawn in the fill colour with a black outline. Without a
// readable file the caption stands alone.
QPixmap knopPlaatje(const QString &bestand, const QString &tekst, const QColor &vulling, const QColor &achter)
{
    const QImage beeld(bestand);
    // Six pixels below the image leave room for the caption; without an image the height is fixed
    // at 47.
    const int hoogte = beeld.isNull() ? 31 + 16 : beeld.height() + 6;
    // The caption starts at 31 at the lowest, and higher when it would otherwise run off the
    // bottom. With a font 14 pixels high, an image of 32 gives height 38 and a top of 24; without
    // an image 47 - 14 = 33 is cut to 31. The max keeps the top from going negative with a very
    // tall font.
    const int tekstBoven = std::min(31, std::max(0, hoogte - QFontMetrics(arialLetter(8.25, true)).height()));
    return knopPlaatjeMetTekst(beeld, hoogte, tekst, tekstBoven, vulling, achter);
}

// In twips, like okHoogte. vulVenster uses frameBoven and okHoogte again to place OK under a frame
// that has grown.
constexpr int frameLinks = 3000, frameBoven = 120;
constexpr int okHoogte = 375;

} // namespace

frmRegelmatig::frmRegelmatig(LijstDocument &doc, const Taaltabel &taal, const Opmaak &opmaak, bool &bezig,
                             Klok klok, const QString &programmaMap, KeuzeBron keuzeLijst, QWidget *eigenaar)
    : QDialog(eigenaar), doc_(doc), taal_(taal), opmaak_(opmaak), bezig_(bezig), klok_(std::move(klok)),
      programmaMap_(programmaMap), keuzeLijst_(std::move(keuzeLijst)), bewerker_(doc, taal, opmaak.decimaalTeken)
{
    setModal(true);
    // CustomizeWindowHint drops the default window decorations, so that just the title and the
    // close button named here remain.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto benoem = [](QWidget *w, const char *naam) { w->setObjectName(QLatin1String(naam)); };
    List1 = new QListWidget(this);
    benoem(List1, "List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    plaatsTwips(List1, 120, 120, 2775, 3180);
    cmdNieuw = new QPushButton(this);
    benoem(cmdNieuw, "cmdNieuw");
    cmdNieuw->setAutoDefault(false);
    plaatsTwips(cmdNieuw, 120, 3360, 1335, 855);
    cmdWis = new QPushButton(this);
    benoem(cmdWis, "cmdWis");
    cmdWis->setAutoDefault(false);
    plaatsTwips(cmdWis, 1560, 3360, 1335, 855);
    Frame1 = new QGroupBox(this);
    benoem(Frame1, "Frame1");
    plaatsTwips(Frame1, frameLinks, frameBoven, 4815, 4095);
    cmdOK = new QPushButton(this);
    benoem(cmdOK, "cmdOK");
    // Enter in a text field presses OK. The other buttons have autoDefault off, so they do not
    // take over as the default button when they get the focus.
    cmdOK->setDefault(true);
    plaatsTwips(cmdOK, 5040, 4335, 2775, okHoogte);

    for (size_t i = 0; i < Label1.size(); ++i) {
        Label1[i] = platLabel(Frame1);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    // Puts a label on the row of its field, 60 twips lower so that the text lines up. Labels 0 to
    // 7 belong to the fixed rows, 8 to 16 to extraVeld(0) to extraVeld(8).
    auto rij = [&](int label, int boven) { plaatsTwips(Label1[size_t(label)], 120, boven + 60, 1935, 255); };
    auto tekstVak = [&](const char *naam, int limiet) {
        auto *v = new QLineEdit(Frame1);
        benoem(v, naam);
        begrensInvoer(v, limiet, ansiBaar);
        selecteerBijFocus(v);
        return v;
    };
    auto keuzeVak = [&](const char *naam, bool bewerkbaar) {
        auto *c = new QComboBox(Frame1);
        benoem(c, naam);
        c->setEditable(bewerkbaar);
        if (bewerkbaar) {
            // Without NoInsert, Enter would add the typed text to the list, and keuzeChange would
            // then offer it as a completion.
            c->setInsertPolicy(QComboBox::NoInsert);
            c->setCompleter(nullptr); // completion is the dialog's own
            begrensInvoer(c, 0, ansiBaar);
            selecteerBijFocus(c->lineEdit());
        }
        return c;
    };

    rij(0, 360);
    txtNaam = tekstVak("txtNaam", 0);
    plaatsTwips(txtNaam, 2040, 360, 2655, 315);
    rij(1, 720);
    txtIntervalNr = tekstVak("txtIntervalNr", 2);
    plaatsTwips(txtIntervalNr, 2040, 720, 375, 285);
    cmbInterval = keuzeVak("cmbInterval", false);
    plaatsTwips(cmbInterval, 2520, 720, 2175, 315);
    rij(2, 1080);
    txtDag = tekstVak("txtDag", 2);
    plaatsTwips(txtDag, 2040, 1080, 375, 285);
    txtMaand = tekstVak("txtMaand", 2);
    plaatsTwips(txtMaand, 2520, 1080, 375, 285);
    txtJaar = tekstVak("txtJaar", 4);
    plaatsTwips(txtJaar, 3000, 1080, 495, 285);
    cmdPickDate = new QPushButton(QStringLiteral("..."), Frame1);
    benoem(cmdPickDate, "cmdPickDate");
    cmdPickDate->setAutoDefault(false);
    plaatsTwips(cmdPickDate, 3600, 1080, 315, 315);
    cmdVandaag = new QPushButton(QStringLiteral("><"), Frame1);
    benoem(cmdVandaag, "cmdVandaag");
    cmdVandaag->setAutoDefault(false);
    plaatsTwips(cmdVandaag, 4005, 1080, 435, 315);
    // The date boxes show their largest numbers whole; the buttons after
    // the year move along when it grows.
    maakBreedGenoeg(txtDag, QStringLiteral("00"));
    maakBreedGenoeg(txtMaand, QStringLiteral("00"));
    maakBreedGenoeg(txtJaar, QStringLiteral("0000"));
    // Restores the gap of 105 twips between year and button, as in the layout above: 3000 + 495 +
    // 105 = 3600. The result is positive only when maakBreedGenoeg has widened the year box, and
    // both buttons then move by the same distance.
    const int schuif = txtJaar->geometry().right() + naarPixels(105) - cmdPickDate->x();
    if (schuif > 0) {
        cmdPickDate->move(cmdPickDate->x() + schuif, cmdPickDate->y());
        cmdVandaag->move(cmdVandaag->x() + schuif, cmdVandaag->y());
    }
    rij(3, 1560);
    cmbCategorie = keuzeVak("cmbCategorie", false);
    plaatsTwips(cmbCategorie, 2040, 1560, 2655, 315);
    rij(4, 1920);
    cmbSubcat = keuzeVak("cmbSubcat", true);
    plaatsTwips(cmbSubcat, 2040, 1920, 2655, 315);
    rij(5, 2280);
    txtOmschrijving = tekstVak("txtOmschrijving", 1000);
    plaatsTwips(txtOmschrijving, 2040, 2280, 2655, 315);
    rij(6, 2640);
    txtBedrag = tekstVak("txtBedrag", 12);
    plaatsTwips(txtBedrag, 2040, 2640, 2655, 315);
    rij(7, 3000);
    txtExclusief = tekstVak("txtExclusief", 12);
    plaatsTwips(txtExclusief, 2040, 3000, 2655, 315);
    const char *bedragNamen[] = {"txtExtraBedrag1", "txtExtraBedrag2", "txtExtraBedrag3"};
    const char *lijstNamen[] = {"cmbExtraLijst1", "cmbExtraLijst2", "cmbExtraLijst3"};
    const char *tekstNamen[] = {"txtExtraTekst1", "txtExtraTekst2", "txtExtraTekst3"};
    for (size_t k = 0; k < 3; ++k) {
        txtExtraBedrag[k] = tekstVak(bedragNamen[k], 12);
        cmbExtraLijst[k] = keuzeVak(lijstNamen[k], true);
        txtExtraTekst[k] = tekstVak(tekstNamen[k], 0);
    }
    // The nine extra fields and their labels all start on the same spot; vulVenster shows the ones
    // in use and stacks them.
    for (int n = 0; n < 9; ++n) {
        plaatsTwips(extraVeld(n), 2040, 3360, 2655, 315);
        rij(n + 8, 3360);
    }

    // Tab order: list, New, Delete, the fields row by row, OK.
    QList<QWidget *> volgorde = {List1, cmdNieuw, cmdWis, txtNaam, txtIntervalNr, cmbInterval, txtDag, txtMaand,
                                 txtJaar, cmdPickDate, cmdVandaag, cmbCategorie, cmbSubcat, txtOmschrijving,
                                 txtBedrag, txtExclusief};
    // extraVeld counts in the order in which vulVenster stacks the fields, so Tab runs from top to
    // bottom.
    for (int n = 0; n < 9; ++n)
        volgorde << extraVeld(n);
    volgorde << cmdOK;
    for (qsizetype i = 1; i < volgorde.size(); ++i)
        setTabOrder(volgorde[i - 1], volgorde[i]);

    // Follows the current row and not the mouse click, so that the arrow keys and setCurrentRow
    // load a template too.
    connect(List1, &QListWidget::currentRowChanged, this, [this] { List1_Click(); });
    connect(cmdNieuw, &QPushButton::clicked, this, [this] { cmdNieuw_Click(); });
    connect(cmdWis, &QPushButton::clicked, this, [this] { cmdWis_Click(); });
    connect(cmdVandaag, &QPushButton::clicked, this, [this] { cmdVandaag_Click(); });
    connect(cmdPickDate, &QPushButton::clicked, this, [this] { cmdPickDate_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });

    connect(txtNaam, &QLineEdit::textChanged, this, [this] { tekstChange(txtNaam, RegTekst::Naam); });
    connect(txtOmschrijving, &QLineEdit::textChanged, this,
            [this] { tekstChange(txtOmschrijving, RegTekst::Omschrijving); });
    connect(txtBedrag, &QLineEdit::textChanged, this, [this] { bedragChange(txtBedrag, RegBedrag::Bedrag); });
    connect(txtExclusief, &QLineEdit::textChanged, this, [this] { bedragChange(txtExclusief, RegBedrag::Excl); });
    for (int k = 0; k < 3; ++k) {
        QLineEdit *tekst = txtExtraTekst[size_t(k)], *bedrag = txtExtraBedrag[size_t(k)];
        // Counts on from the first value, so the three ExtraTekst values must stay consecutive in
        // RegTekst, as must the Extra values in RegBedrag.
        const auto tekstSoort = RegTekst(int(RegTekst::ExtraTekst1) + k);
        const auto bedragSoort = RegBedrag(int(RegBedrag::Extra1) + k);
        connect(tekst, &QLineEdit::textChanged, this, [=, this] { tekstChange(tekst, tekstSoort); });
        connect(bedrag, &QLineEdit::textChanged, this, [=, this] { bedragChange(bedrag, bedragSoort); });
    }
    connect(txtIntervalNr, &QLineEdit::textChanged, this, [this] { txtIntervalNr_Change(); });
    // The three boxes share one handler because a date can only be judged as a whole.
    for (QLineEdit *v : {txtDag, txtMaand, txtJaar})
        connect(v, &QLineEdit::textChanged, this, [this] { txtDag_Change(); });
    // A choice list stores its index on every change, by the user or by code
    // (List1_Click holds bezig meanwhile).
    connect(cmbCategorie, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!bezig_)
            bewerker_.zetCategorie(sel(), i);
    });
    connect(cmbInterval, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!bezig_)
            bewerker_.zetIntervalSoort(sel(), i);
    });
    const std::array<QComboBox *, 4> keuzes = {cmbSubcat, cmbExtraLijst[0], cmbExtraLijst[1], cmbExtraLijst[2]};
    for (int k = 0; k < 4; ++k) {
        QComboBox *c = keuzes[size_t(k)];
        // Both signals are needed: picking the item whose text is already shown changes no text
        // and gives only activated. A pick that does change the text may run keuzeChange twice,
        // which stores the same text again.
        connect(c, &QComboBox::editTextChanged, this, [this, k] { keuzeChange(k); });
        connect(c, &QComboBox::activated, this, [this, k] { keuzeChange(k); });
    }

    // Comes after the connections, so whatever it fills can already set off a handler.
    Form_Load();
}

void frmRegelmatig::Form_Load()
{
    setWindowTitle(taal_.L(TaalTekst::RegelmatigTitel));
    cmdOK->setText(taal_.L(TaalTekst::OK));
    {
        // Adding the first item makes it current, and bezig_ is not set here; without the blocker
        // the handler would try to store an interval.
        const QSignalBlocker stil(cmbInterval);
        cmbInterval->clear();
        // The position in this list is the value passed to zetIntervalSoort and read back from
        // velden, so the order is part of the data: 0 days, 1 weeks, 2 months, 3 years.
        cmbInterval->addItems({taal_.L(TaalTekst::Dagen), taal_.L(TaalTekst::Weken), taal_.L(TaalTekst::Maanden),
                               taal_.L(TaalTekst::Jaren)});
    }
    const QColor achter = cmdNieuw->palette().color(QPalette::Button);
    // The folder name is pasted on directly, so programmaMap_ must end with a separator.
    const QString map = programmaMap_ + QStringLiteral("Colour schemes/");
    for (auto [knop, bestand, tekst, vulling] :
         {std::tuple{cmdNieuw, "button_normal.gif", TaalTekst::KnopNieuw, QColor(0, 255, 255)},
          std::tuple{cmdWis, "trash bin normal.gif", TaalTekst::KnopVerwijderen, QColor(255, 0, 0)}}) {
        const QPixmap plaatje = knopPlaatje(map + QLatin1String(bestand), taal_.L(tekst), vulling, achter);
        knop->setIcon(plaatje);
        knop->setIconSize(plaatje.size());
        // The caption exists only as pixels in the icon; the accessible name gives screen readers
        // the text.
        knop->setAccessibleName(taal_.L(tekst));
    }
}

// Numbers the extra fields in one row: 0 to 2 amounts, 3 to 5 choice lists, 6 to 8 texts. So 4 is
// cmbExtraLijst[1]. The caller must keep n within 0 to 8.
QWidget *frmRegelmatig::extraVeld(int n) const
{
    if (n < 3)
        return txtExtraBedrag[size_t(n)];
    if (n < 6)
        return cmbExtraLijst[size_t(n - 3)];
    return txtExtraTekst[size_t(n - 6)];
}

std::array<QWidget *, 3> frmRegelmatig::datumVakken() const
{
    return {txtDag, txtMaand, txtJaar};
}

// The index of the chosen template, or -1 when no row is current; the handlers pass it on
// unchecked.
int frmRegelmatig::sel() const
{
    return List1->currentRow();
}

void frmRegelmatig::vulVenster(const QColor &foutAchterKleur, const QColor &foutTekstKleur)
{
    foutAchterKleur_ = foutAchterKleur;
    foutTekstKleur_ = foutTekstKleur;
    // The editor first got the decimal sign when the dialog was built; passing it again at each
    // filling keeps it in step with opmaak_.
    bewerker_.zetDecimaalTeken(opmaak_.decimaalTeken);
    const KolomModel &km = doc_.kolommen;
    const SysteemNamen &namen = doc_.systeemNamen;
    const bool zakelijk = doc_.eigenschappen.zakelijk;
    {
        // Clearing and filling the choice lists fires their change signals. Without the flag those
        // would write an empty or first choice into the template still selected from last time.
        const QScopedValueRollback<bool> laden(bezig_, true);
        cmbCategorie->clear();
        cmbCategorie->addItems({namen[naamInkomstenKlein], namen[naamUitgavenKlein]});
        cmbSubcat->clear();
        // Argument -1 asks for the subcategories, 0 to 2 for the extra lists.
        cmbSubcat->addItems(keuzeLijst_(-1));
        for (int k = 0; k < 3; ++k) {
            cmbExtraLijst[size_t(k)]->clear();
            cmbExtraLijst[size_t(k)]->addItems(keuzeLijst_(k));
        }
        // Blocked so that setCurrentRow does not load a template halfway. The explicit List1_Click
        // below loads once, also when the list is empty and the row is -1.
        const QSignalBlocker stil(List1);
        List1->clear();
        for (const RegelmatigeBetaling &t : doc_.regelmatig)
            List1->addItem(t.regNaam);
        List1->setCurrentRow(List1->count() > 0 ? 0 : -1);
    }
    List1_Click();

    const std::array<QString, 17> labels = bewerker_.labelTeksten();
    for (size_t i = 0; i < Label1.size(); ++i)
        Label1[i]->setText(labels[i]);
    Label1[7]->setVisible(zakelijk);
    txtExclusief->setVisible(zakelijk);

    // The row for txtExclusief stands at 3000. When it is hidden, the first extra field moves up
    // into its place.
    int boven = zakelijk ? 3360 : 3000;
    for (int n = 0; n < 9; ++n) {
        QWidget *veld = extraVeld(n);
        QLabel *label = Label1[size_t(n + 8)];
        // Columns 10 to 18 of the model decide which of the nine extra fields are shown; a missing
        // one takes no row.
        const bool bestaat = km.kolomBestaat[size_t(10 + n)];
        veld->setVisible(bestaat);
        label->setVisible(bestaat);
        if (bestaat) {
            zetTopTwips(veld, boven);
            zetTopTwips(label, boven + 60);
            boven += 360;
        }
    }
    // The frame grows with the rows but never shrinks below its designed height. With txtExclusief
    // and three extra fields boven ends at 3360 + 3 * 360 = 4440, OK comes at 120 + 4440 + 120 =
    // 4680 and the window is 4680 + 375 + 120 = 5175 high.
    const int frameHoogte = std::max(boven, 4095);
    Frame1->resize(Frame1->width(), naarPixels(frameHoogte));
    const int okBoven = frameBoven + frameHoogte + 120;
    zetTopTwips(cmdOK, okBoven);
    setFixedSize(naarPixels(7935), naarPixels(okBoven + okHoogte + 120));
}

// Returns when the dialog closes. The result of exec is not used, since the edits are already in
// the document.
void frmRegelmatig::ShowForm(const QColor &foutAchterKleur, const QColor &foutTekstKleur)
{
    vulVenster(foutAchterKleur, foutTekstKleur);
    List1->setFocus();
    exec();
}

void frmRegelmatig::List1_Click()
{
    // Each setText below fires a change handler. Without the flag, setting the day would store the
    // new day with the month and year of the template shown before.
    const QScopedValueRollback<bool> laden(bezig_, true);
    const int s = sel();
    // Null when nothing is selected; the fields are then disabled and Delete is hidden, but the
    // fields are still filled from velden below.
    const RegelmatigeBetaling *t = bewerker_.sjabloon(s);
    QList<QWidget *> velden = {txtNaam, txtIntervalNr, cmbInterval, txtDag, txtMaand, txtJaar, cmdPickDate,
                               cmdVandaag, cmbCategorie, cmbSubcat, txtOmschrijving, txtBedrag, txtExclusief};
    for (int n = 0; n < 9; ++n)
        velden << extraVeld(n);
    for (QLabel *l : Label1)
        velden << l;
    for (QWidget *w : velden)
        w->setEnabled(t != nullptr);
    cmdWis->setVisible(t != nullptr);

    if (!t)
        Frame1->setTitle(taal_.L(TaalTekst::TipEigenschappen));
    else
        zetIngekorteTitel(Frame1, bewerker_.eigenschappenTitel(t->regNaam));
    const SjabloonVelden v = bewerker_.velden(s, opmaak_);
    txtNaam->setText(v.naam);
    txtIntervalNr->setText(v.intervalNr);
    cmbInterval->setCurrentIndex(v.intervalSoort);
    txtDag->setText(v.dag);
    txtMaand->setText(v.maand);
    txtJaar->setText(v.jaar);
    cmbCategorie->setCurrentIndex(v.categorie);
    // Sets the text and not an index, so that a subcategory missing from the list is shown as
    // well. It also runs keuzeChange, which records the length of the loaded text.
    cmbSubcat->setEditText(v.subcategorie);
    txtOmschrijving->setText(v.omschrijving);
    txtBedrag->setText(v.bedrag);
    txtExclusief->setText(v.excl);
    for (size_t k = 0; k < 3; ++k) {
        txtExtraBedrag[k]->setText(v.extraBedrag[k]);
        cmbExtraLijst[k]->setEditText(v.extraLijst[k]);
        txtExtraTekst[k]->setText(v.extraTekst[k]);
    }
    // Loading clears an error colour left by an earlier edit.
    for (QWidget *v : {static_cast<QWidget *>(txtIntervalNr), static_cast<QWidget *>(txtDag),
                       static_cast<QWidget *>(txtMaand), static_cast<QWidget *>(txtJaar),
                       static_cast<QWidget *>(txtBedrag), static_cast<QWidget *>(txtExclusief)})
        kleur(v, false);
    // setText gives no signal when the text stays the same, so the clearing in the handlers alone
    // could miss a field.
    for (QLineEdit *v : txtExtraBedrag)
        kleur(v, false);
}

void frmRegelmatig::cmdNieuw_Click()
{
    // addItem appends, so the index returned here must be the last one for row and template to
    // match.
    const int k = bewerker_.nieuw(klok_());
    List1->addItem(doc_.regelmatig[k].regNaam);
    List1->setCurrentRow(k); // loads it through List1_Click
}

void frmRegelmatig::cmdWis_Click()
{
    const int s = sel();
    bewerker_.wis(s);
    {
        // Taking out the current item would make a neighbour current and load it. With signals
        // blocked the selection goes straight to none, and List1_Click then shows the empty state.
        const QSignalBlocker stil(List1);
        if (s >= 0)
            delete List1->takeItem(s);
        List1->setCurrentRow(-1);
    }
    List1_Click();
}

void frmRegelmatig::cmdVandaag_Click()
{
    const QDate vandaag = klok_().date();
    // Each setText runs txtDag_Change with a half-changed date, which may not exist: from 10
    // February to 31 March it passes through 31 February. The last box that changes is checked
    // with the full date and settles the colour.
    txtDag->setText(QString::number(vandaag.day()));
    txtMaand->setText(QString::number(vandaag.month()));
    txtJaar->setText(QString::number(vandaag.year()));
}

void frmRegelmatig::cmdPickDate_Click()
{
    const RegelmatigeBetaling *t = bewerker_.sjabloon(sel());
    if (!t)
        return;
    auto *kalender = new frmKalender(this);
    const QDate begin = bewerker_.kalenderDatum(sel(), klok_().date());
    kalender->zetDatum(begin.year(), begin.month(), begin.day());
    kalender->plaatsOnder(cmdPickDate);
    kalender->BepaalTextboxes(txtDag, txtMaand, txtJaar);
    kalender->toonModaal();
}

void frmRegelmatig::cmdOK_Click()
{
    accept();
}

// Sets or clears the error colours. Clearing takes the application's palette for this kind of
// widget, not a remembered colour. The disabled group is included because List1_Click can disable
// the field.
void frmRegelmatig::kleur(QWidget *veld, bool fout)
{
    QPalette pal = veld->palette();
    const QPalette standaard = QApplication::palette(veld);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Base, fout ? foutAchterKleur_ : standaard.color(g, QPalette::Base));
        pal.setColor(g, QPalette::Text, fout ? foutTekstKleur_ : standaard.color(g, QPalette::Text));
    }
    veld->setPalette(pal);
}

void frmRegelmatig::tekstChange(QLineEdit *veld, RegTekst soort)
{
    if (bezig_)
        return;
    // Must come before the title below, which reads the name back from the template.
    bewerker_.zetTekst(sel(), soort, veld->text());
    if (soort == RegTekst::Naam) {
        if (QListWidgetItem *item = List1->item(sel()))
            item->setText(veld->text());
        // The frame names the payment as it is called now.
        if (const RegelmatigeBetaling *t = bewerker_.sjabloon(sel()))
            zetIngekorteTitel(Frame1, bewerker_.eigenschappenTitel(t->regNaam));
    }
}

void frmRegelmatig::bedragChange(QLineEdit *veld, RegBedrag soort)
{
    if (bezig_) {
        kleur(veld, false);
        return;
    }
    // Refused input stays in the box in the error colours, so the user can go on typing; each
    // further change is judged afresh.
    kleur(veld, !bewerker_.zetBedrag(sel(), soort, veld->text()));
}

void frmRegelmatig::txtIntervalNr_Change()
{
    if (bezig_) {
        kleur(txtIntervalNr, false);
        return;
    }
    kleur(txtIntervalNr, !bewerker_.zetIntervalNr(sel(), txtIntervalNr->text()));
}

void frmRegelmatig::txtDag_Change()
{
    bool fout = false;
    if (!bezig_)
        fout = !bewerker_.zetDatum(sel(), txtDag->text(), txtMaand->text(), txtJaar->text());
    for (QLineEdit *v : {txtDag, txtMaand, txtJaar})
        kleur(v, fout);
}

void frmRegelmatig::keuzeChange(int k)
{
    // k is 0 for the subcategory and 1 to 3 for the extra lists.
    QComboBox *c = k == 0 ? cmbSubcat : cmbExtraLijst[size_t(k - 1)];
    QLineEdit *veld = c->lineEdit();
    int &vorige = vorigeLengte_[size_t(k)];
    if (bezig_) {
        // The length without the selected part, which is a proposed completion and not typed text.
        // Recording it during loading gives the next keystroke the right length to compare with.
        vorige = int(veld->text().size() - veld->selectedText().size());
        return;
    }
    const QString t = veld->text();
    QStringList items;
    for (int i = 0; i < c->count(); ++i)
        items << c->itemText(i);
    const int i = AanvulIndex(t, veld->cursorPosition(), int(veld->selectedText().size()), vorige, items);
    if (i >= 0) {
        // setEditText calls this method again through editTextChanged; the flag makes that inner
        // call return early instead of completing and storing once more.
        const QScopedValueRollback<bool> aanvullen(bezig_, true);
        const int n = int(t.size());
        c->setEditText(items[i]);
        // Selects the added tail so that the next key overwrites it. If "Hu" is completed to
        // "Huur", n is 2 and the last two letters are selected.
        veld->setSelection(n, int(items[i].size()) - n);
    }
    const auto soort = k == 0 ? RegTekst::Subcategorie : RegTekst(int(RegTekst::ExtraLijst1) + k - 1);
    // Stores the full text, including a completion that is still selected.
    bewerker_.zetTekst(sel(), soort, veld->text());
    // Needed again after a completion, because the inner call saw no selection yet and recorded
    // the full length. For "Huur" with "ur" selected this puts 4 back to 2.
    vorige = int(veld->text().size() - veld->selectedText().size());
}

void frmRegelmatig::keyPressEvent(QKeyEvent *e)
{
    // Every change is in the templates as it is made: Escape closes the
    // dialog as OK does.
    if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
        e->accept();
        // QDialog itself would answer Escape with reject; this way the dialog ends with the same
        // result as OK.
        cmdOK_Click();
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace ab
