#pragma once
// The controls of the choices the report windows share (see
// reports/rapportkeuzes.h).
#include "reports/ui_periodekiezer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStringList>

namespace ab {

// The controls both report windows have, connected to the window's handlers:
// the period (taken into the choices, then naPeriode builds the tables
// again), per, category, VAT, order, only the shown entries, and the two
// buttons. The window makes this a friend.
template <class Venster, class NaPeriode>
void verbindRapportKeuzes(Venster *v, NaPeriode naPeriode)
{
    QObject::connect(v->Frame1, &PeriodeKiezer::gewijzigd, v, [v, naPeriode] {
        v->keuzes_.kiesPeriode(v->Frame1->ListIndex());
        naPeriode();
    });
    QObject::connect(v->Per, &QComboBox::currentIndexChanged, v, [v] { v->Per_Click(); });
    QObject::connect(v->Categorie, &QComboBox::currentIndexChanged, v, [v] { v->Categorie_Click(); });
    QObject::connect(v->watBTW, &QComboBox::currentIndexChanged, v, [v] { v->watBTW_Click(); });
    QObject::connect(v->chkOrder, &QCheckBox::toggled, v, [v] { v->chkOrder_Click(); });
    QObject::connect(v->chkOnlyDisplayed, &QCheckBox::toggled, v, [v] { v->chkOnlyDisplayed_Click(); });
    QObject::connect(v->Command1, &QPushButton::clicked, v, [v] { v->Command1_Click(); });
    QObject::connect(v->Command2, &QPushButton::clicked, v, [v] { v->Command2_Click(); });
}

// A choice whose items become exactly these (left alone when they already
// are, so nothing flickers), then the given selection; an index beyond the
// items selects the first.
void vulKeuze(QComboBox *keuze, const QStringList &items, int index);

} // namespace ab
