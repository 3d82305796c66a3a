#pragma once
// The main window's client area below the toolbar: the entry grid `Lijst` on
// the left, the entry pane `pctReken` docked at the right with its fields and
// totals panel, and the button `cmdHidePane` that folds the pane away.
#include "platform/grid.h"

#include <QPixmap>
#include <QWidget>
#include <functional>

class QToolButton;

namespace ab {

class InvulPaneel;
class Berichten;
struct ProgrammaStaat;

class HoofdVlak : public QWidget {
    Q_OBJECT

public:
    // vensterIndeling: the window's own resize routine, which ends in legIn.
    HoofdVlak(ProgrammaStaat &staat, Berichten &berichten, std::function<void()> vensterIndeling, QWidget *ouder);

    // The grid and the pane in the area's present size: the pane at its
    // width at the right, the grid's columns scaled to the rest (widths the
    // user dragged taken into the column model first), the totals panel near
    // the bottom of the pane and the pane button at its lower left corner.
    void legIn();
    // The pane folded to a strip or opened again.
    void cmdHidePane_Click();
    // The pane button's picture (a missing file: the platform's arrow).
    void zetHidePanePlaatje(const QString &bestand, bool naarLinks);
    // The column widths the user dragged, into the column model.
    void LeesKolomBreedtes();
    // The colour scheme's gradient picture for the pane; a null picture: none.
    void zetGradient(const QPixmap &plaatje);

    // The top of the totals panel in a pane of height P (twips), for a panel
    // of height C and a New button whose bottom is B.
    static int cijfertjesTop(int P, int C, int B);

    static constexpr int paneBreedteOpen = 4575; // twips
    static constexpr int paneBreedteDicht = 100;

    Grid *Lijst = nullptr;               // the entry grid
    QWidget *LijstVenster = nullptr;     // the grid's widget
    QWidget *pctReken = nullptr;         // the entry pane
    InvulPaneel *invulPaneel = nullptr;  // the pane's fields, buttons and totals panel; the list display
    QToolButton *cmdHidePane = nullptr;

private:
    ProgrammaStaat &staat_;
    std::function<void()> vensterIndeling_;
    QWidget *pctCijfertjes = nullptr;    // the totals panel (inside the pane)
    QWidget *cmdNieuw = nullptr;         // the pane's New button
    QPixmap imgGradient;                 // the colour scheme's gradient picture
    bool gradientAan = false;
    int pctRekenBreedte = paneBreedteOpen; // twips
};

} // namespace ab
