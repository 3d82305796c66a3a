#pragma once
// The print dialog: printer, orientation, title, subtitle and the two
// options, then Print on the chosen printer or a Preview. One dialog serves
// every printable view (mode 0 the main list, 1 the overview, 2 the grouped
// list); it is created on first use and afterwards only hidden, so its
// options and the printer chosen last stay until the program exits.
#include "platform/berichten.h"
#include "platform/printers.h"
#include "reports/printbron.h"
#include "reports/printdialoog.h"
#include "model/taal.h"

#include <QDialog>
#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ab {

class frmPrintPreview;

inline constexpr int printTitelMax = 69;
inline constexpr int printSubtitelMax = 138;

class frmPrint : public QDialog {
    Q_OBJECT

public:
    using MaakPrinterDoel = std::function<std::unique_ptr<PrintDoel>(const QString &printerNaam)>;
    using MaakPdfDoel = std::function<std::unique_ptr<PrintDoel>(const QString &pad)>;

    // printer: the current printer, which Print changes; tempMap: where the
    // preview stores its page images; programmaSluit: true once the program
    // is closing.
    frmPrint(PrinterKeuze &printer, const Taaltabel &taal, Berichten &berichten, const QString &tempMap,
             const bool &programmaSluit, QWidget *eigenaar = nullptr);
    ~frmPrint() override;

    // The view that mode 0, 1 or 2 prints.
    void zetBron(int modus, PrintBron *bron);

    // Fills the dialog and shows it modally; returns when it is hidden again.
    void ShowPrintDialog(const QString &titel, const QString &subtitel, qint16 modus);

    void cmdOK_Click();
    void cmdPreview_Click();
    void cmdCancel_Click();

    // The preview window, created on first use.
    frmPrintPreview &voorbeeld();
    // The target of the last Print (kept until the next one).
    PrintDoel *printerDoel() { return printerDoel_.get(); }
    // Makes the target of a Print for a printer, and for a PDF file; tests replace them.
    MaakPrinterDoel maakPrinterDoel;
    MaakPdfDoel maakPdfDoel;

    qint16 modus = 0;
    QString standaardPrinter; // the current printer when the dialog was made

public slots:
    void reject() override; // Escape: as Cancel

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    void vulPrinterLijst();
    QString vraagPdfPad();
    PrintBron *bron() const;
    void tekenOp(PrintDoel &doel, bool voorbeeld);
    void toonVensterWeer();

    PrinterKeuze &printer_;
    const Taaltabel &taal_;
    Berichten &berichten_;
    QString tempMap_;
    const bool &programmaSluit_;
    std::array<PrintBron *, 3> bronnen_{};
    std::unique_ptr<PrintDoel> printerDoel_;
    frmPrintPreview *voorbeeld_ = nullptr;
    QString pdfPad_; // the PDF file printed to last

    // --- controls ---
    QGroupBox *Frame2 = nullptr, *Frame1 = nullptr;
    QLabel *lblPrinter = nullptr, *lblOrient = nullptr, *lblTitel = nullptr, *lblSubtitel = nullptr;
    QComboBox *cmbPrinter = nullptr;
    QRadioButton *OptStaand = nullptr, *OptLiggend = nullptr;
    QCheckBox *CheckFont8 = nullptr, *Check1 = nullptr;
    QLineEdit *txtTitel = nullptr, *txtSubtitel = nullptr;
    QPushButton *cmdOK = nullptr, *cmdPreview = nullptr, *cmdCancel = nullptr;
};

} // namespace ab
