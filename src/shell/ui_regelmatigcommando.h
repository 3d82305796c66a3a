#pragma once
// The Advanced menu's recurring-payments command: the templates dialog, and
// the due-payment run as soon as it closes, however it was closed.
#include "model/hoofdvenster.h"
#include "recurring/regelmatig.h"
#include "shell/programmastaat.h"

#include <QObject>

class QAction;
class QWidget;

namespace ab {

class FilterCommandos;
class InvulPaneel;
class frmRegelmatig;

class RegelmatigCommando : public QObject {
    Q_OBJECT

public:
    RegelmatigCommando(ProgrammaStaat &staat, HoofdvensterDiensten &venster, InvulPaneel &paneel,
                       FilterCommandos &filterCommandos, Klok klok, QAction *MMregelmatig, QWidget *eigenaar);

    void MMregelmatig_Click();

private:
    ProgrammaStaat &staat_;
    HoofdvensterDiensten &venster_;
    InvulPaneel &paneel_;
    FilterCommandos &filterCommandos_;
    Klok klok_;
    QWidget *eigenaar_;
    frmRegelmatig *dialoog_ = nullptr;
};

} // namespace ab
