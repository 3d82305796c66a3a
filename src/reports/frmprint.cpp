/*
 * Carries one printout from the opening of the dialog to the return of the printed view.
 * ShowPrintDialog fills in the texts, selects the view through modus, hides that view's window and
 * blocks in exec. Print and Preview both draw through tekenOp, which hands the view a target: a
 * printer or PDF file for Print, the preview window's canvas for Preview. Print and Cancel hide
 * the dialog, which ends exec, and bring the view's window back; Preview leaves the dialog open.
 * Views must be registered with zetBron beforehand, as an empty slot prints nothing.
 */
#include "reports/frmprint.h"

#include "platform/ui_printdoel.h"
#include "reports/frmprintpreview.h"
#include "platform/ui_vensterkit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>
#include <QValidator>
#include <QVBoxLayout>
#include <algorithm>

namespace ab {

namespace {

// The typing limit of a text box that may be given a longer text: typing
// cannot make the text longer once it has maxLengte characters or more, while
// a text put in stays whole and may still be shortened or changed in place.
class TypLimiet : public QValidator {
public:
    TypLimiet(QLineEdit *veld, int maxLengte) : QValidator(veld), veld_(veld), max_(maxLengte)
    {
        // Runs after an edit has been accepted, so during validate vorige_ still holds the length
        // before that edit.
        connect(veld, &QLineEdit::textChanged, this, [this](const QString &t) { vorige_ = t.size(); });
    }
    State validate(QString &invoer, int &) const override
    {
        // Both conditions are needed. With a limit of 69 and a text of 80 put in, typing an 81st
        // character is refused, while deleting one gives 79 and passes; from then on 79 is the
        // length that cannot be exceeded.
        return invoer.size() > max_ && invoer.size() > vorige_ ? Invalid : Acceptable;
    }
    // A text put in by the program, of whatever length.
    void zet(const QString &tekst)
    {
        // The length goes first because setText runs the validator: 80 characters against a limit
        // of 69 pass only when vorige_ is already 80.
        vorige_ = tekst.size();
        veld_->setText(tekst);
    }

private:
    QLineEdit *veld_;
    int max_;
    qsizetype vorige_ = 0;
};

void vulVeld(QLineEdit *veld, const QString &tekst)
{
    // The field hands out its validator as const, but zet changes the remembered length, hence the
    // cast. TypLimiet has no Q_OBJECT, so qobject_cast could not find it.
    if (auto *limiet = dynamic_cast<TypLimiet *>(const_cast<QValidator *>(veld->validator())))
        limiet->zet(tekst);
    else
        veld->setText(tekst);
}

} // namespace

// Builds the controls only; the printer list stays empty until ShowPrintDialog fills it. The
// printer, language table, message boxes and closing flag are held by reference and must outlive
// the dialog.
frmPrint::frmPrint(PrinterKeuze &printer, const Taaltabel &taal, Berichten &berichten, const QString &tempMap,
                   const bool &programmaSluit, QWidget *eigenaar)
    : QDialog(eigenaar), printer_(printer), taal_(taal), berichten_(berichten), tempMap_(tempMap),
      programmaSluit_(programmaSluit)
{
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(taal_.L(TaalTekst::TipAfdrukken));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    maakPrinterDoel = [](const QString &naam) -> std::unique_ptr<PrintDoel> { return QPrinterDoel::printer(naam); };
    maakPdfDoel = [](const QString &pad) -> std::unique_ptr<PrintDoel> { return QPrinterDoel::pdf(pad); };

    Frame2 = new QGroupBox(taal_.L(TaalTekst::Printer), this);
    lblPrinter = platLabel(Frame2, taal_.L(TaalTekst::Printer));
    cmbPrinter = new QComboBox(Frame2);
    cmbPrinter->setObjectName(QStringLiteral("cmbPrinter"));
    cmbPrinter->setMinimumContentsLength(24);
    lblOrient = platLabel(Frame2, taal_.L(TaalTekst::Afdrukstand));
    OptStaand = new QRadioButton(taal_.L(TaalTekst::Staand), Frame2);
    OptStaand->setObjectName(QStringLiteral("OptStaand"));
    OptLiggend = new QRadioButton(taal_.L(TaalTekst::Liggend), Frame2);
    OptLiggend->setObjectName(QStringLiteral("OptLiggend"));
    OptStaand->setChecked(true);
    auto *printerVlak = new QGridLayout(Frame2);
    printerVlak->addWidget(lblPrinter, 0, 0);
    printerVlak->addWidget(cmbPrinter, 0, 1, 1, 2);
    printerVlak->addWidget(lblOrient, 1, 0);
    printerVlak->addWidget(OptStaand, 1, 1);
    printerVlak->addWidget(OptLiggend, 1, 2);

    Frame1 = new QGroupBox(taal_.L(TaalTekst::Opties), this);
    CheckFont8 = new QCheckBox(taal_.L(TaalTekst::KleineLetters), Frame1);
    CheckFont8->setObjectName(QStringLiteral("CheckFont8"));
    Check1 = new QCheckBox(taal_.L(TaalTekst::GroeneTitel), Frame1);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setChecked(true);
    lblTitel = platLabel(Frame1, taal_.L(TaalTekst::Titel));
    txtTitel = new QLineEdit(Frame1);
    txtTitel->setObjectName(QStringLiteral("txtTitel"));
    // A validator instead of setMaxLength, which would cut off a longer title put in by the
    // program.
    txtTitel->setValidator(new TypLimiet(txtTitel, printTitelMax));
    lblSubtitel = platLabel(Frame1, taal_.L(TaalTekst::Subtitel));
    txtSubtitel = new QLineEdit(Frame1);
    txtSubtitel->setObjectName(QStringLiteral("txtSubtitel"));
    txtSubtitel->setValidator(new TypLimiet(txtSubtitel, printSubtitelMax));
    selecteerBijFocus(txtTitel);
    selecteerBijFocus(txtSubtitel);
    auto *optieVlak = new QGridLayout(Frame1);
    optieVlak->addWidget(CheckFont8, 0, 0, 1, 2);
    optieVlak->addWidget(Check1, 1, 0, 1, 2);
    optieVlak->addWidget(lblTitel, 2, 0);
    optieVlak->addWidget(txtTitel, 2, 1);
    optieVlak->addWidget(lblSubtitel, 3, 0);
    optieVlak->addWidget(txtSubtitel, 3, 1);

    cmdOK = new QPushButton(taal_.L(TaalTekst::Afdrukken), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdPreview = new QPushButton(taal_.L(TaalTekst::Voorbeeld), this);
    cmdPreview->setObjectName(QStringLiteral("cmdPreview"));
    // Push buttons in a QDialog are auto-default and would take over Enter when focused. With that
    // off here and on Cancel, Enter keeps meaning Print.
    cmdPreview->setAutoDefault(false);
    cmdCancel = new QPushButton(taal_.L(TaalTekst::Annuleren), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdPreview, &QPushButton::clicked, this, [this] { cmdPreview_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
    auto *knoppen = new QHBoxLayout;
    knoppen->addStretch();
    knoppen->addWidget(cmdOK);
    knoppen->addWidget(cmdPreview);
    knoppen->addWidget(cmdCancel);

    auto *vlak = new QVBoxLayout(this);
    vlak->addWidget(Frame2);
    vlak->addWidget(Frame1);
    vlak->addLayout(knoppen);

    standaardPrinter = printer_.Huidige();
}

frmPrint::~frmPrint() = default;

// The dialog does not own the view, which must stay alive while it is registered. A mode outside
// the three slots is ignored.
void frmPrint::zetBron(int modus, PrintBron *bron)
{
    if (modus >= 0 && modus < int(bronnen_.size()))
        bronnen_[size_t(modus)] = bron;
}

// Null for a mode out of range or without a registered view; callers test for it.
PrintBron *frmPrint::bron() const
{
    return modus >= 0 && modus < int(bronnen_.size()) ? bronnen_[size_t(modus)] : nullptr;
}

frmPrintPreview &frmPrint::voorbeeld()
{
    // The preview is a child of this dialog, so Qt deletes it along with the dialog.
    if (!voorbeeld_)
        voorbeeld_ = new frmPrintPreview(printer_, taal_, berichten_, tempMap_, programmaSluit_, this);
    return *voorbeeld_;
}

void frmPrint::vulPrinterLijst()
{
    // Read before clear, which would lose the user's choice.
    const QString onthouden = cmbPrinter->currentText();
    const QStringList namen = printer_.Namen();
    cmbPrinter->clear();
    cmbPrinter->addItems(namen);
    cmbPrinter->setCurrentIndex(KiesPrinterIndex(namen, onthouden, standaardPrinter));
}

void frmPrint::ShowPrintDialog(const QString &titel, const QString &subtitel, qint16 nieuweModus)
{
    vulVeld(txtTitel, titel);
    vulVeld(txtSubtitel, subtitel);
    // Must be set before bron() is called, or the window of the previously printed view would be
    // hidden.
    modus = nieuweModus;
    vulPrinterLijst();
    if (PrintBron *b = bron())
        b->verbergVenster();
    exec();
}

void frmPrint::tekenOp(PrintDoel &doel, bool voorbeeld)
{
    PrintBron *b = bron();
    if (!b)
        return;
    const PrintGroottes g = Groottes(CheckFont8->isChecked());
    try {
        b->PrintLijst(doel, txtTitel->text(), txtSubtitel->text(), Check1->isChecked(), OptStaand->isChecked(),
                      voorbeeld, g.sub, g.tekst, g.regel);
    } catch (const PrintFout &fout) {
        // A printout reports its own errors; one that slipped through is
        // shown here rather than ending the program.
        berichten_.MsgBox(fout.tekst(), vbCritical, taal_.L(TaalTekst::Fout));
    }
    // A printout broken off by an error sends nothing; a preview keeps the
    // pages made so far.
    if (doel.DocumentOpen())
        doel.Afbreken();
}

void frmPrint::toonVensterWeer()
{
    if (PrintBron *b = bron())
        b->toonVensterWeer();
}

// Returns an empty string when the user cancels.
QString frmPrint::vraagPdfPad()
{
    QString begin = pdfPad_;
    if (begin.isEmpty()) {
        QString naam = txtTitel->text().trimmed();
        // Characters that Windows forbids in file names become spaces, and simplified then joins
        // the runs: "Costs: 1/2" suggests "Costs 1 2.pdf". A blank title suggests "printout.pdf".
        naam.replace(QRegularExpression(QStringLiteral("[\\\\/:*?\"<>|]")), QStringLiteral(" "));
        begin = (naam.isEmpty() ? QStringLiteral("printout") : naam.simplified()) + QStringLiteral(".pdf");
    }
    QString pad = berichten_.SaveBestand(taal_.L(TaalTekst::TipAfdrukken), QStringLiteral("PDF (*.pdf)|*.pdf"), begin);
    if (pad.isEmpty())
        return {};
    // Comes after the test for cancelling, since adding the extension to an empty path would make
    // it look like a chosen file. Another extension is kept: "report.txt" stays as it is.
    if (QFileInfo(pad).suffix().isEmpty())
        pad += QStringLiteral(".pdf");
    return pad;
}

void frmPrint::cmdOK_Click()
{
    // The printer is taken by its name now: one that has gone since the list
    // was filled is reported, and the dialog stays with the list refreshed.
    const QString naam = cmbPrinter->currentText();
    if (naam.isEmpty() || !printer_.Namen().contains(naam)) {
        berichten_.MsgBox(taal_.L(TaalTekst::GeenPrinter), vbCritical, taal_.L(TaalTekst::PrinterTitel));
        vulPrinterLijst();
        return;
    }
    // A PDF file is named before anything is printed; without a name the
    // dialog stays as it is.
    QString pdfPad;
    if (PrinterKeuze::IsPdf(naam)) {
        pdfPad = vraagPdfPad();
        if (pdfPad.isEmpty())
            return;
        pdfPad_ = pdfPad;
    }
    // Hiding ends exec, but ShowPrintDialog returns only after this handler has finished, so the
    // printing is done by then.
    hide();
    printer_.Kies(naam);
    // Releases the previous target before the next is made; assignment alone would have both alive
    // for a moment.
    printerDoel_.reset();
    printerDoel_ = pdfPad.isEmpty() ? maakPrinterDoel(naam) : maakPdfDoel(pdfPad);
    tekenOp(*printerDoel_, false);
    toonVensterWeer();
}

void frmPrint::cmdPreview_Click()
{
    setCursor(Qt::WaitCursor);
    setEnabled(false);
    frmPrintPreview &v = voorbeeld();
    // Must precede the drawing: it empties the strip, removes the old page images and sets the
    // page orientation.
    v.VoorbereidVoorbeeld(OptStaand->isChecked());
    tekenOp(v.canvas(), true);
    // Cursor and dialog are restored before ToonVoorbeeld, because that call blocks until the
    // preview is closed. The view's window stays hidden, as the user returns to this dialog.
    unsetCursor();
    setEnabled(true);
    v.ToonVoorbeeld();
}

void frmPrint::cmdCancel_Click()
{
    hide();
    toonVensterWeer();
}

// QDialog's own reject would hide the dialog without bringing the view's window back.
void frmPrint::reject()
{
    cmdCancel_Click();
}

void frmPrint::closeEvent(QCloseEvent *e)
{
    // While the program is closing the close is accepted and the view's window is not shown again.
    // Otherwise closing the dialog counts as Cancel.
    if (programmaSluit_) {
        e->accept();
        return;
    }
    e->ignore();
    cmdCancel_Click();
}

bool frmPrint::event(QEvent *e)
{
    // Also applies on return from the preview or a message box, so the title gets the focus each
    // time the dialog becomes active.
    if (e->type() == QEvent::WindowActivate)
        txtTitel->setFocus();
    return QDialog::event(e);
}

} // namespace ab
