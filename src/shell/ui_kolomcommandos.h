#pragma once
// The Advanced menu's columns and names commands: each shows its dialog
// (created on first use and kept), then brings the grid, the entry pane and
// the totals in line with the changed list at once.
#include "model/hoofdvenster.h"
#include "platform/berichten.h"
#include "platform/grid.h"
#include "shell/programmastaat.h"

#include <QObject>

class QAction;
class QWidget;

namespace ab {

class frmKolommen;
class frmSysteemNamen;

class KolomCommandos : public QObject {
    Q_OBJECT

public:
    // Enables the two menu items and answers them; eigenaar owns the dialogs.
    KolomCommandos(ProgrammaStaat &staat, Grid &Lijst, HoofdvensterDiensten &venster, Berichten &berichten,
                   QAction *MMkolommen, QAction *MMsysteemnamen, QWidget *eigenaar);

    void MMkolommen_Click();
    void MMsysteemnamen_Click();

private:
    ProgrammaStaat &staat_;
    Grid &Lijst_;
    HoofdvensterDiensten &venster_;
    Berichten &berichten_;
    QWidget *eigenaar_;
    frmKolommen *kolommen_ = nullptr;
    frmSysteemNamen *namen_ = nullptr;
};

} // namespace ab
