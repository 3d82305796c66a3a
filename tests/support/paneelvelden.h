/*
 * Looks up every control once, when the struct is built from a widget, and keeps the results as
 * plain pointers, so a test can type, click and read through members instead of repeating names.
 * Single controls are found in the initialiser list and the numbered rows by loops in the body.
 * Each lookup goes through kind, whose failure does not stop the test: the remaining controls are
 * still looked up and a missing one stays null. The pointers are borrowed, so the window must
 * outlive their use.
 */
#pragma once
// The entry pane's controls as a test finds them: by their object names, as a
// user finds them by their place and caption. A name that is not found fails
// the test that asked for it.
#include "entry/ui_cijfertjes.h"
#include "entry/ui_invulpaneel.h"
#include "support/vensterkind.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <gtest/gtest.h>

namespace ab::proef {

struct PaneelVelden {
    // Searches nothing and reports no failure: every pointer is null until a struct built from a
    // window is assigned over it.
    PaneelVelden() = default;
    // The controls of the pane venster, or of the pane inside it.
    explicit PaneelVelden(const QWidget *venster)
        : lblDatum(kind<QLabel>(venster, "lblDatum")), lblCategorie(kind<QLabel>(venster, "lblCategorie")),
          lblSubcategorie(kind<QLabel>(venster, "lblSubcategorie")),
          lblOmschrijving(kind<QLabel>(venster, "lblOmschrijving")), lblBedrag(kind<QLabel>(venster, "lblBedrag")),
          lblExcl(kind<QLabel>(venster, "lblExcl")), lblBTW(kind<QLabel>(venster, "lblBTW")),
          txtDag(kind<QLineEdit>(venster, "txtDag")), txtMaand(kind<QLineEdit>(venster, "txtMaand")),
          txtJaar(kind<QLineEdit>(venster, "txtJaar")), cmdPickDate(kind<QPushButton>(venster, "cmdPickDate")),
          cmdVandaag(kind<QPushButton>(venster, "cmdVandaag")),
          txtSubcategorie(kind<KeuzeVeld>(venster, "txtSubcategorie")),
          txtOmschrijving(kind<QLineEdit>(venster, "txtOmschrijving")),
          txtBedrag(kind<QLineEdit>(venster, "txtBedrag")), txtExcl(kind<QLineEdit>(venster, "txtExcl")),
          txtBTW(kind<QLineEdit>(venster, "txtBTW")), txtPercentage(kind<KeuzeVeld>(venster, "txtPercentage")),
          cmdNieuw(kind<QToolButton>(venster, "cmdNieuw")), cmdWis(kind<QToolButton>(venster, "cmdWis")),
          pctCijfertjes(kind<CijfertjesPaneel>(venster, "pctCijfertjes")), imgEgg(kind<QLabel>(venster, "imgEgg"))
    {
        for (int i = 0; i < 2; ++i)
            optCategorie[size_t(i)] = kind<QToolButton>(venster, QStringLiteral("optCategorie%1").arg(i));
        // One pass per extra column; with i = 2 the names end in 2, as in imgLocker2 and
        // txtExtraLijst2.
        for (int i = 0; i < 3; ++i) {
            const QString n = QString::number(i);
            imgLocker[size_t(i)] = kind<QLabel>(venster, "imgLocker" + n);
            lblExtraBedrag[size_t(i)] = kind<QLabel>(venster, "lblExtraBedrag" + n);
            lblExtraLijst[size_t(i)] = kind<QLabel>(venster, "lblExtraLijst" + n);
            lblExtraTekst[size_t(i)] = kind<QLabel>(venster, "lblExtraTekst" + n);
            txtExtraBedrag[size_t(i)] = kind<QLineEdit>(venster, "txtExtraBedrag" + n);
            txtExtraLijst[size_t(i)] = kind<KeuzeVeld>(venster, "txtExtraLijst" + n);
            txtExtraTekst[size_t(i)] = kind<QLineEdit>(venster, "txtExtraTekst" + n);
        }
    }

    // Initialisers run in the order of declaration, so keep these members and the constructor's
    // list in step.
    QLabel *lblDatum = nullptr, *lblCategorie = nullptr, *lblSubcategorie = nullptr, *lblOmschrijving = nullptr,
           *lblBedrag = nullptr, *lblExcl = nullptr, *lblBTW = nullptr;
    QLineEdit *txtDag = nullptr, *txtMaand = nullptr, *txtJaar = nullptr;
    QPushButton *cmdPickDate = nullptr, *cmdVandaag = nullptr;
    KeuzeVeld *txtSubcategorie = nullptr;
    QLineEdit *txtOmschrijving = nullptr, *txtBedrag = nullptr, *txtExcl = nullptr, *txtBTW = nullptr;
    KeuzeVeld *txtPercentage = nullptr;
    // Tool buttons, unlike the two date buttons: the lookup matches class as well as name, so a
    // wrong type here gives null.
    QToolButton *cmdNieuw = nullptr, *cmdWis = nullptr;
    CijfertjesPaneel *pctCijfertjes = nullptr;
    QLabel *imgEgg = nullptr;
    // Index 0 is income, 1 expense.
    std::array<QToolButton *, 2> optCategorie{};
    // The empty braces make the elements null; without them a default-built struct would hold
    // indeterminate pointers.
    std::array<QLabel *, 3> imgLocker{}, lblExtraBedrag{}, lblExtraLijst{}, lblExtraTekst{};
    std::array<QLineEdit *, 3> txtExtraBedrag{}, txtExtraTekst{};
    std::array<KeuzeVeld *, 3> txtExtraLijst{};
};

} // namespace ab::proef
