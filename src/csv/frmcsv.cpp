/*
 * Lets the user map the columns of a CSV file onto the target rows, and asks the date pattern and
 * category questions in small dialogs of their own. The state lives in regels_: a handler passes
 * the user's change to it, and toon then writes the whole state back into the widgets. While toon
 * does so bezig_ is set, so that the signals it causes are not taken for input. ToonCSVForm runs a
 * showing from filling regels_ to the outcome: OK starts the conversion, which puts its questions
 * through vragen_, and otherwise the import's arrays are wiped.
 */
#include "csv/frmcsv.h"

#include "model/ansi.h"
#include "platform/twips.h"
#include "platform/ui_invoer.h"
#include "platform/ui_vensterkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ab {

namespace {

// The layout numbers here are in the unit naarPixels converts, not pixels; only the results of
// that conversion reach setGeometry.
void zet(QWidget *w, int links, int boven, int breedte, int hoogte)
{
    w->setGeometry(naarPixels(links), naarPixels(boven), naarPixels(breedte), naarPixels(hoogte));
}

// The label belongs to ouder, which deletes it; callers keep a bare pointer.
QLabel *tekstLabel(QWidget *ouder, const QString &naam)
{
    auto *l = new QLabel(ouder);
    l->setObjectName(naam);
    l->setTextFormat(Qt::PlainText); // texts from the file stay text
    return l;
}

constexpr int dialoogBreedte = 7600; // room for the longest option caption
// The lowest controls in Frame2 are the buttons, ending at 2100 + 400 = 2500, which leaves 200
// below them.
constexpr int frameHoogte2 = 2700;
// Used twice: as the height of lblUitleg and, in ZetCSVIndeling, for the top of Frame1. The label
// runs from 60 to 660 and Frame1 starts at 120 + 600 = 720, so a taller text moves the rest down.
constexpr int uitlegHoogte = 600;

} // namespace

// ---------------------------------------------------------------- questions

bool QtCsvVragen::vraagDatumFormaat(const QString &voorbeelden, QString &patroon)
{
    QDialog d(eigenaar_);
    d.setObjectName(QStringLiteral("frmCSVdatum"));
    d.setWindowTitle(L_(TaalTekst::Datum));
    d.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QLabel *lblVraag = tekstLabel(&d, QStringLiteral("lblVraag"));
    QLabel *lblUitleg = tekstLabel(&d, QStringLiteral("lblUitleg"));
    QLabel *lblVoorbeelden = tekstLabel(&d, QStringLiteral("lblVoorbeelden"));
    lblVraag->setText(L_(TaalTekst::CsvDatumVraag));
    lblUitleg->setText(L_(TaalTekst::CsvDatumUitleg));
    lblUitleg->setWordWrap(true);
    lblVoorbeelden->setText(voorbeelden);
    auto *txtFormaat = new QLineEdit(patroon, &d);
    txtFormaat->setObjectName(QStringLiteral("txtFormaat"));
    begrensInvoer(txtFormaat, 0, ansiBaar);
    auto *cmdOK = new QPushButton(L_(TaalTekst::OK), &d);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    auto *cmdCancel = new QPushButton(L_(TaalTekst::Annuleren), &d);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // The result of exec() would not do here: Escape and the close box give Rejected just as
    // Cancel does, yet they must count as OK. Only the Cancel button sets this.
    bool afgebroken = false;
    QObject::connect(cmdOK, &QPushButton::clicked, &d, &QDialog::accept);
    QObject::connect(cmdCancel, &QPushButton::clicked, &d, [&] {
        afgebroken = true;
        d.reject();
    });
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdOK);
    knoppen->addWidget(cmdCancel);
    auto *opbouw = new QVBoxLayout(&d);
    opbouw->addWidget(lblVraag);
    opbouw->addWidget(lblUitleg);
    opbouw->addWidget(lblVoorbeelden);
    opbouw->addWidget(txtFormaat);
    opbouw->addLayout(knoppen);
    txtFormaat->selectAll();
    txtFormaat->setFocus();
    d.exec();
    // Read before d goes out of scope, which deletes the line edit with its parent.
    patroon = txtFormaat->text(); // also after Cancel: the text last typed
    return !afgebroken;           // the close box acts as OK
}

int QtCsvVragen::vraagCategorie(const QString &vraag)
{
    QDialog d(eigenaar_);
    d.setObjectName(QStringLiteral("frmCSVcat"));
    d.setWindowTitle(L_(TaalTekst::Categorie));
    d.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QLabel *lblVraag = tekstLabel(&d, QStringLiteral("lblVraag"));
    lblVraag->setText(vraag);
    lblVraag->setWordWrap(true);
    // The ampersand makes the caption's first letter its Alt key.
    auto *cmdInkomsten = new QPushButton(u'&' + L_(TaalTekst::Inkomsten), &d);
    cmdInkomsten->setObjectName(QStringLiteral("cmdInkomsten"));
    auto *cmdUitgaven = new QPushButton(u'&' + L_(TaalTekst::Uitgaven), &d);
    cmdUitgaven->setObjectName(QStringLiteral("cmdUitgaven"));
    // Both buttons accept the dialog, so the answer travels in this variable and the result of
    // exec() is not looked at.
    int antwoord = 1; // closed without an answer: expenses
    QObject::connect(cmdInkomsten, &QPushButton::clicked, &d, [&] {
        antwoord = 0;
        d.accept();
    });
    QObject::connect(cmdUitgaven, &QPushButton::clicked, &d, [&] {
        antwoord = 1;
        d.accept();
    });
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdInkomsten);
    knoppen->addWidget(cmdUitgaven);
    auto *opbouw = new QVBoxLayout(&d);
    opbouw->addWidget(lblVraag);
    opbouw->addLayout(knoppen);
    d.exec();
    return antwoord;
}

// ---------------------------------------------------------------- the dialog

frmCSV::frmCSV(CsvTekstBron L, Berichten &berichten, const QString &standaardValuta, QWidget *eigenaar)
    : QDialog(eigenaar), L_(std::move(L)), berichten_(berichten), standaardValuta_(standaardValuta), regels_(L_)
{
    // The widgets are made without captions, which Form_Load fills in; the rows in Frame1 get
    // their places from ZetCSVIndeling, as these depend on which rows show.
    setObjectName(QStringLiteral("frmCSV"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    eigenVragen_ = std::make_unique<QtCsvVragen>(this, L_);
    // Borrowed from eigenVragen_, which keeps the object alive as long as the form.
    vragen_ = eigenVragen_.get();

    lblUitleg = tekstLabel(this, QStringLiteral("lblUitleg"));
    lblUitleg->setWordWrap(true);
    zet(lblUitleg, 120, 60, dialoogBreedte - 240, uitlegHoogte);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    for (int n = 0; n < csvDoelRijen; ++n) {
        Label1[size_t(n)] = tekstLabel(Frame1, QStringLiteral("Label1_%1").arg(n));
        auto *c = new QComboBox(Frame1);
        c->setObjectName(QStringLiteral("Combo1_%1").arg(n));
        c->setEditable(false);
        Combo1[size_t(n)] = c;
        // The index counts the none item as 0, so the first of regels_.items() is 1; kies takes it
        // in that numbering. An index of -1 means an emptied combo, not a choice.
        connect(c, &QComboBox::currentIndexChanged, this, [this, n](int i) {
            if (bezig_ || i < 0)
                return;
            regels_.kies(n, i);
            toon();
        });
    }

    Frame2 = new QFrame(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    FrameType = new QGroupBox(Frame2);
    FrameType->setObjectName(QStringLiteral("FrameType"));
    zet(FrameType, 120, 0, 2800, 1000);
    for (int i = 0; i < 2; ++i) {
        optType[size_t(i)] = new QRadioButton(FrameType);
        optType[size_t(i)]->setObjectName(QStringLiteral("optType_%1").arg(i));
        zet(optType[size_t(i)], 120, 300 + i * 300, 2500, 300);
        // Switching the pair fires toggled twice, once for the button going off and once for the
        // one going on; acting on the latter alone sets the kind once.
        connect(optType[size_t(i)], &QRadioButton::toggled, this, [this, i](bool aan) {
            if (bezig_ || !aan)
                return;
            regels_.zetZakelijk(i == 1);
            toon();
        });
    }
    // Makes one check box tied to one setter of regels_. The handler is captured by value, since
    // the signal comes long after this call has returned.
    const auto vak = [this](QCheckBox *&chk, const char *naam, int boven, auto handler) {
        chk = new QCheckBox(Frame2);
        chk->setObjectName(QLatin1String(naam));
        zet(chk, 3100, boven, dialoogBreedte - 3100 - 120, 300);
        connect(chk, &QCheckBox::toggled, this, [this, handler](bool aan) {
            if (bezig_)
                return;
            (regels_.*handler)(aan);
            toon();
        });
    };
    vak(chkApart, "chkApart", 60, &CsvKoppelRegels::zetApart);
    vak(chkExtraKolommen, "chkExtraKolommen", 400, &CsvKoppelRegels::zetExtra);
    vak(chkTitels, "chkTitels", 740, &CsvKoppelRegels::zetTitels);
    vak(chkTitelsGebruiken, "chkTitelsGebruiken", 1080, &CsvKoppelRegels::zetTitelsGebruiken);

    FrameValuta = new QGroupBox(Frame2);
    FrameValuta->setObjectName(QStringLiteral("FrameValuta"));
    zet(FrameValuta, 120, 1100, 2800, 800);
    txtValuta = new QComboBox(FrameValuta);
    txtValuta->setObjectName(QStringLiteral("txtValuta"));
    txtValuta->setEditable(true);
    txtValuta->setInsertPolicy(QComboBox::NoInsert);
    txtValuta->addItems({u"\u20ac"_qs, QStringLiteral("$"), u"\u00a3"_qs, u"\u00a5"_qs});
    begrensInvoer(txtValuta, 0, ansiBaar);
    selecteerBijFocus(txtValuta); // txtValuta_GotFocus: the whole text selected
    zet(txtValuta, 120, 300, 2500, 330);
    // No toon follows, so typing does not redraw the form at each keystroke; nothing else is
    // updated from the currency here.
    connect(txtValuta, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        if (!bezig_)
            regels_.valuta = t;
    });

    cmdOK = new QPushButton(Frame2);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setAutoDefault(true);
    zet(cmdOK, dialoogBreedte - 3000, 2100, 1300, 400);
    cmdCancel = new QPushButton(Frame2);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    zet(cmdCancel, dialoogBreedte - 1560, 2100, 1300, 400);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    // Just the width is fixed here; the height follows the number of visible rows in
    // ZetCSVIndeling.
    setFixedWidth(naarPixels(dialoogBreedte));
}

frmCSV::~frmCSV() = default;

void frmCSV::Form_Load()
{
    // Keeps ToonCSVForm from loading again, so the default currency is handed to regels_ once and
    // not at each showing.
    geladen_ = true;
    cmdOK->setText(L_(TaalTekst::OK));
    cmdCancel->setText(L_(TaalTekst::Annuleren));
    lblUitleg->setText(L_(TaalTekst::CsvUitleg));
    FrameType->setTitle(L_(TaalTekst::CsvSoortLijst));
    optType[0]->setText(L_(TaalTekst::CsvStandaardLijst));
    optType[1]->setText(L_(TaalTekst::CsvZakelijkeLijst));
    FrameValuta->setTitle(L_(TaalTekst::Valuta));
    chkTitels->setText(L_(TaalTekst::CsvEersteRegelTitels));
    chkTitelsGebruiken->setText(L_(TaalTekst::CsvTitelsOvernemen));
    chkApart->setText(L_(TaalTekst::AparteKolommen));
    chkExtraKolommen->setText(L_(TaalTekst::CsvExtraKolommen));
    regels_.laad(standaardValuta_);
    toon();
}

void frmCSV::ToonCSVForm(CsvImport &import)
{
    if (!geladen_)
        Form_Load();
    import_ = &import;
    regels_.vul(import);
    // The list toon builds holds at least the none item, so it differs from an empty one: the
    // combos are refilled even when this file's columns are named like the last one's.
    getoondeItems_.clear();
    toon();
    const int uitkomst = exec();
    // Set by showEvent during exec(); put back so that the next vul and toon run as for a form not
    // yet on screen.
    regels_.opScherm = false;
    import_ = nullptr;
    if (uitkomst == QDialog::Accepted && vragen_)
        import.VerwerkCSVKolommen(regels_.koppeling(), *vragen_);
    else
        import.WisCSVArrays();
}

void frmCSV::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Shown: rows hidden now go back to the none item.
    regels_.opScherm = true;
    // This is the method of regels_, which settles the rows' state; the form's own method of the
    // same name places the widgets and runs at the end of toon. It must come after opScherm is
    // set.
    regels_.ZetCSVIndeling();
    toon();
}

void frmCSV::toon()
{
    // The earlier value is restored at the end rather than false, so that a call made while the
    // guard is already on does not lift it.
    const bool was = bezig_;
    bezig_ = true;
    setWindowTitle(regels_.venstertitel);
    const QStringList items = QStringList{regels_.geenItem()} + regels_.items();
    const bool nieuweItems = items != getoondeItems_;
    for (int n = 0; n < csvDoelRijen; ++n) {
        QComboBox *c = Combo1[size_t(n)];
        if (nieuweItems) {
            c->clear();
            c->addItems(items);
        }
        // After the refill, because clear() drops the selection. keuze has the combo's numbering,
        // with 0 for the none item.
        c->setCurrentIndex(regels_.rijen[size_t(n)].keuze);
        Label1[size_t(n)]->setText(regels_.rijen[size_t(n)].titel);
    }
    if (nieuweItems)
        getoondeItems_ = items;
    // Checking one is enough: radio buttons with the same parent exclude each other, so the other
    // goes off by itself.
    optType[regels_.zakelijk ? 1 : 0]->setChecked(true);
    chkApart->setChecked(regels_.apart);
    chkExtraKolommen->setChecked(regels_.extra);
    chkTitels->setChecked(regels_.titels);
    chkTitelsGebruiken->setEnabled(regels_.titels);
    chkTitelsGebruiken->setChecked(regels_.titelsGebruiken);
    // Setting an equal text again would move the cursor of someone typing in the field.
    if (txtValuta->currentText() != regels_.valuta)
        txtValuta->setEditText(regels_.valuta);
    ZetCSVIndeling();
    bezig_ = was;
}

void frmCSV::ZetCSVIndeling()
{
    // Taken before the height changes, and before the local y below hides the widget's y(). This
    // is in pixels, that one in layout units.
    const int midden = y() + height() / 2;
    int y = 180;
    for (int n = 0; n < csvDoelRijen; ++n) {
        const bool z = regels_.rijen[size_t(n)].zichtbaar;
        Combo1[size_t(n)]->setVisible(z);
        Label1[size_t(n)]->setVisible(z);
        // A hidden row does not advance y, so the visible ones close up. With five visible, y ends
        // at 180 + 5 * 360 = 1980, Frame1 is 2040 high, Frame2 starts at 720 + 1980 + 120 = 2820
        // and the form is 5520 high.
        if (!z)
            continue;
        zet(Combo1[size_t(n)], 2700, y, dialoogBreedte - 2700 - 360, 330);
        zet(Label1[size_t(n)], 120, y + 60, 2500, 300);
        y += 360;
    }
    const int frame1Boven = 120 + uitlegHoogte;
    zet(Frame1, 120, frame1Boven, dialoogBreedte - 240, y + 60);
    const int frame2Boven = frame1Boven + y + 60 + 60;
    zet(Frame2, 0, frame2Boven, dialoogBreedte, frameHoogte2);
    const int hoogte = naarPixels(frame2Boven + frameHoogte2);
    // With the top at 300 and a height of 400 the middle is 500; a new height of 500 puts the top
    // at 250. A form not yet visible is resized but not moved.
    if (height() != hoogte) {
        setFixedHeight(hoogte);
        if (isVisible())
            move(x(), midden - hoogte / 2); // grows and shrinks about its centre
    }
}

void frmCSV::cmdOK_Click()
{
    // A negative row means no amount column is missing. Otherwise the form stays open, with the
    // focus already on the row to fill in once the message is closed.
    const int rij = regels_.ontbrekendeBedragRij();
    if (rij >= 0) {
        Combo1[size_t(rij)]->setFocus();
        berichten_.MsgBox(L_(TaalTekst::CsvBedragNietGekozen), vbInformation | vbOKOnly,
                          regels_.rijen[size_t(rij)].titel);
        return;
    }
    accept();
}

void frmCSV::cmdCancel_Click()
{
    // Named with its class on purpose: a plain reject() would reach the override below, which
    // calls this method again without end.
    QDialog::reject();
}

// Escape and the close box arrive here through QDialog, and so take the same way as the Cancel
// button.
void frmCSV::reject()
{
    cmdCancel_Click();
}

} // namespace ab
