#pragma once
// The controls of the report windows and the print dialogs as a test finds
// them: by their object names (see support/vensterkind.h).
#include "platform/ui_grid.h"
#include "reports/frmoverzicht.h"
#include "reports/ui_periodekiezer.h"
#include "support/vensterkind.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <array>

namespace ab::proef {

// The period selector of a report window: the preset choice and the first
// (index 0) and last (1) day's boxes.
struct PeriodeVelden {
    explicit PeriodeVelden(const QWidget *venster)
        : kiezer(kind<PeriodeKiezer>(venster, "Frame1")), Periode(kind<QComboBox>(venster, "Periode"))
    {
        for (int i = 0; i < 2; ++i) {
            const QString n = QString::number(i);
            txtDag[size_t(i)] = kind<QLineEdit>(venster, "txtDag" + n);
            txtMaand[size_t(i)] = kind<QLineEdit>(venster, "txtMaand" + n);
            txtJaar[size_t(i)] = kind<QLineEdit>(venster, "txtJaar" + n);
        }
    }
    PeriodeKiezer *kiezer;
    QComboBox *Periode;
    std::array<QLineEdit *, 2> txtDag{}, txtMaand{}, txtJaar{};
};

// The overview window.
struct OverzichtVelden {
    explicit OverzichtVelden(const QWidget *d)
        : Frame1(d), Categorie(kind<QComboBox>(d, "Categorie")), Per(kind<QComboBox>(d, "Per")),
          watBTW(kind<QComboBox>(d, "watBTW")), chkPercentages(kind<QCheckBox>(d, "chkPercentages")),
          chkOrder(kind<QCheckBox>(d, "chkOrder")), chkOnlyDisplayed(kind<QCheckBox>(d, "chkOnlyDisplayed")),
          Command1(kind<QPushButton>(d, "Command1")), Command2(kind<QPushButton>(d, "Command2")),
          OZT(kind<QTableView>(d, "OZT")), Diagram(kind<DiagramVlak>(d, "Diagram"))
    {
    }
    PeriodeVelden Frame1;
    QComboBox *Categorie, *Per, *watBTW;
    QCheckBox *chkPercentages, *chkOrder, *chkOnlyDisplayed;
    QPushButton *Command1, *Command2;
    QTableView *OZT;
    DiagramVlak *Diagram;
};

// The grouped list window. Its print options dialog is a child of it, but
// its own controls are found first (they lie nearer).
struct GegroepeerdVelden {
    explicit GegroepeerdVelden(const QWidget *d)
        : Frame1(d), Per(kind<QComboBox>(d, "Per")), Categorie(kind<QComboBox>(d, "Categorie")),
          watBTW(kind<QComboBox>(d, "watBTW")), chkOrder(kind<QCheckBox>(d, "chkOrder")),
          chkGroepsnaam(kind<QCheckBox>(d, "chkGroepsnaam")), chkOnderaanLijst(kind<QCheckBox>(d, "chkOnderaanLijst")),
          chkOnlyDisplayed(kind<QCheckBox>(d, "chkOnlyDisplayed")), List1(kind<QListWidget>(d, "List1")),
          GridZooi(kind<UiGrid>(d, "GridZooi")), listChkz(kind<QListWidget>(d, "listChkz")),
          cmbSorterenBinnenGroep(kind<QComboBox>(d, "cmbSorterenBinnenGroep")),
          cmbToenemend(kind<QComboBox>(d, "cmbToenemend")), Command1(kind<QPushButton>(d, "Command1")),
          Command2(kind<QPushButton>(d, "Command2"))
    {
    }
    PeriodeVelden Frame1;
    QComboBox *Per, *Categorie, *watBTW;
    QCheckBox *chkOrder, *chkGroepsnaam, *chkOnderaanLijst, *chkOnlyDisplayed;
    QListWidget *List1;
    UiGrid *GridZooi;
    QListWidget *listChkz;
    QComboBox *cmbSorterenBinnenGroep, *cmbToenemend;
    QPushButton *Command1, *Command2;
};

// The grouped list's print options.
struct GroepAfdrukkenVelden {
    explicit GroepAfdrukkenVelden(const QWidget *d)
        : List1(kind<QListWidget>(d, "List1")), chkApart(kind<QCheckBox>(d, "chkApart")),
          cmdAll(kind<QPushButton>(d, "cmdAll")), cmdNothing(kind<QPushButton>(d, "cmdNothing")),
          cmdOK(kind<QPushButton>(d, "cmdOK")), cmdCancel(kind<QPushButton>(d, "cmdCancel"))
    {
    }
    QListWidget *List1;
    QCheckBox *chkApart;
    QPushButton *cmdAll, *cmdNothing, *cmdOK, *cmdCancel;
};

// The print dialog. Its preview is a child of it, with buttons of other names.
struct PrintVelden {
    explicit PrintVelden(const QWidget *d)
        : cmbPrinter(kind<QComboBox>(d, "cmbPrinter")), OptStaand(kind<QRadioButton>(d, "OptStaand")),
          OptLiggend(kind<QRadioButton>(d, "OptLiggend")), CheckFont8(kind<QCheckBox>(d, "CheckFont8")),
          Check1(kind<QCheckBox>(d, "Check1")), txtTitel(kind<QLineEdit>(d, "txtTitel")),
          txtSubtitel(kind<QLineEdit>(d, "txtSubtitel")), cmdOK(kind<QPushButton>(d, "cmdOK")),
          cmdPreview(kind<QPushButton>(d, "cmdPreview")), cmdCancel(kind<QPushButton>(d, "cmdCancel"))
    {
    }
    QComboBox *cmbPrinter;
    QRadioButton *OptStaand, *OptLiggend;
    QCheckBox *CheckFont8, *Check1;
    QLineEdit *txtTitel, *txtSubtitel;
    QPushButton *cmdOK, *cmdPreview, *cmdCancel;
};

// The print preview: the viewport, the strip of pages inside it and the buttons.
struct VoorbeeldVelden {
    explicit VoorbeeldVelden(const QWidget *d)
        : Picture1(kind<QWidget>(d, "Picture1")), pctPreview(kind<QWidget>(d, "pctPreview")),
          cmdPrev(kind<QPushButton>(d, "cmdPrev")), cmdClose(kind<QPushButton>(d, "cmdClose")),
          cmdNext(kind<QPushButton>(d, "cmdNext"))
    {
    }
    QWidget *Picture1, *pctPreview;
    QPushButton *cmdPrev, *cmdClose, *cmdNext;
};

} // namespace ab::proef
