#pragma once
// The templates dialog of the Advanced menu's recurring-payments command
// (whose handler runs the due payments as soon as it returns, however the
// dialog was closed). Created on first use and kept.
#include "recurring/regelmatig.h"
#include "shell/programmastaat.h"

#include <QObject>

class QWidget;

namespace ab {

class FilterCommandos;
class InvulPaneel;
class frmRegelmatig;

class RegelmatigCommando : public QObject {
    Q_OBJECT

public:
    RegelmatigCommando(ProgrammaStaat &staat, InvulPaneel &paneel, FilterCommandos &filterCommandos, Klok klok,
                       QWidget *eigenaar);

    // Shows the dialog with the entry pane's error colours; returns when it
    // is closed.
    void ShowForm();

private:
    ProgrammaStaat &staat_;
    InvulPaneel &paneel_;
    FilterCommandos &filterCommandos_;
    Klok klok_;
    QWidget *eigenaar_;
    frmRegelmatig *dialoog_ = nullptr;
};

} // namespace ab
