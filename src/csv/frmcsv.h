#pragma once
// The column-mapping dialog of a CSV import: one row per target field with
// the file's columns to choose from, the list kind, separate income and
// expense columns, extra columns, the title line and the currency. Its rules
// live in CsvKoppelRegels; the window shows them and forwards the user's
// changes. OK converts the file and builds the list; Cancel and the close box
// end the import.
#include "csv/csvimport.h"
#include "csv/csvkoppelregels.h"
#include "platform/berichten.h"

#include <QDialog>
#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace ab {

// The two questions of the conversion as small dialogs: the date pattern
// (closing it by its frame acts as OK) and the category of a value (closing
// it answers expenses). Values from the file are shown as plain text.
class QtCsvVragen : public CsvVragen {
public:
    QtCsvVragen(QWidget *eigenaar, CsvTekstBron L) : eigenaar_(eigenaar), L_(std::move(L)) {}
    bool vraagDatumFormaat(const QString &voorbeelden, QString &patroon) override;
    int vraagCategorie(const QString &vraag) override;

private:
    QWidget *eigenaar_;
    CsvTekstBron L_;
};

class frmCSV : public QDialog, public CsvKoppelStap {
    Q_OBJECT

public:
    // standaardValuta: the currency the dialog starts with when first shown.
    frmCSV(CsvTekstBron L, Berichten &berichten, const QString &standaardValuta, QWidget *eigenaar);
    ~frmCSV() override;

    // Fills the dialog for the import and shows it modally; returns when the
    // import has been converted, has failed or was abandoned.
    void ToonCSVForm(CsvImport &import) override;

    // The questions of the conversion (tests give scripted ones).
    void zetVragen(CsvVragen *vragen) { vragen_ = vragen; }

    const CsvKoppelRegels &regels() const { return regels_; }

    // Handlers.
    void cmdOK_Click();
    void cmdCancel_Click();

protected:
    void showEvent(QShowEvent *e) override;
    void reject() override; // Escape and the close box: as Cancel

private:
    // --- controls ---
    QLabel *lblUitleg = nullptr;
    QFrame *Frame1 = nullptr, *Frame2 = nullptr;
    std::array<QLabel *, csvDoelRijen> Label1{};
    std::array<QComboBox *, csvDoelRijen> Combo1{};
    QGroupBox *FrameType = nullptr, *FrameValuta = nullptr;
    std::array<QRadioButton *, 2> optType{};
    QCheckBox *chkApart = nullptr, *chkExtraKolommen = nullptr, *chkTitels = nullptr, *chkTitelsGebruiken = nullptr;
    QComboBox *txtValuta = nullptr;
    QPushButton *cmdOK = nullptr, *cmdCancel = nullptr;

    void Form_Load();
    void toon();            // the rules into the controls
    void ZetCSVIndeling();  // rows placed, frames and window sized

    CsvTekstBron L_;
    Berichten &berichten_;
    const QString &standaardValuta_;
    CsvKoppelRegels regels_;
    std::unique_ptr<QtCsvVragen> eigenVragen_;
    CsvVragen *vragen_ = nullptr;
    CsvImport *import_ = nullptr;
    bool geladen_ = false;
    bool bezig_ = false;
    QStringList getoondeItems_;
};

} // namespace ab
