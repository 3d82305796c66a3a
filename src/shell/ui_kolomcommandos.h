#pragma once
// The Advanced menu's columns and names commands: each shows its dialog
// (created on first use and kept), then brings the grid, the entry pane and
// the totals in line with the changed list at once.
#include "shell/vernieuwing.h"
#include "platform/berichten.h"
#include "platform/grid.h"
#include "shell/programmastaat.h"

#include <QObject>
#include <functional>

class QAction;
class QWidget;

namespace ab {

class frmKolommen;
class frmSysteemNamen;

class KolomCommandos : public QObject {
    Q_OBJECT

public:
    // Enables the two menu items and answers them; toon is the main window's
    // refresh; eigenaar owns the dialogs.
    KolomCommandos(ProgrammaStaat &staat, Grid &Lijst, Vernieuwing toon, Berichten &berichten,
                   QAction *MMkolommen, QAction *MMsysteemnamen, QWidget *eigenaar);

    void MMkolommen_Click();
    void MMsysteemnamen_Click();

    // What ends the columns command: the View menu's refresh (choice lists
    // rebuilt from every entry, then the grid). Without it the grid alone is
    // rebuilt.
    void zetVernieuw(std::function<void()> vernieuw) { vernieuw_ = std::move(vernieuw); }

private:
    ProgrammaStaat &staat_;
    Grid &Lijst_;
    Vernieuwing toon_;
    Berichten &berichten_;
    QWidget *eigenaar_;
    frmKolommen *kolommen_ = nullptr;
    frmSysteemNamen *namen_ = nullptr;
    std::function<void()> vernieuw_;
};

} // namespace ab
