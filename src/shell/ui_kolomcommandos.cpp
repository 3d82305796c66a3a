#include "shell/ui_kolomcommandos.h"

#include "columns/frmkolommen.h"
#include "columns/kolommen.h"
#include "model/regelmatigopslag.h"
#include "shell/frmsysteemnamen.h"

#include <QAction>
#include <QWidget>

namespace ab {

KolomCommandos::KolomCommandos(ProgrammaStaat &staat, Grid &Lijst, Vernieuwing toon,
                               Berichten &berichten, QAction *MMkolommen, QAction *MMsysteemnamen,
                               QWidget *eigenaar)
    : QObject(eigenaar), staat_(staat), Lijst_(Lijst), toon_(std::move(toon)), berichten_(berichten), eigenaar_(eigenaar)
{
    MMkolommen->setEnabled(true);
    MMsysteemnamen->setEnabled(true);
    connect(MMkolommen, &QAction::triggered, this, [this] { MMkolommen_Click(); });
    connect(MMsysteemnamen, &QAction::triggered, this, [this] { MMsysteemnamen_Click(); });
}

void KolomCommandos::MMkolommen_Click()
{
    // The widths the user dragged are taken first, so that the shown columns
    // share the grid's free width in the same proportions afterwards.
    LeesKolomBreedtes(staat_.lijst.kolommen, Lijst_);
    if (!kolommen_) {
        kolommen_ = new frmKolommen(staat_.lijst, staat_.taal, berichten_, RegelmatigWisKolom, staat_.programmaMap,
                                    staat_.programmaSluit, eigenaar_);
    }
    kolommen_->ShowForm();

    // A new list column starts with an empty choice list.
    Wijziging w;
    const auto &nieuw = kolommen_->bewerker().nieuweKeuzeLijsten();
    for (int k = 0; k < 3; ++k) {
        if (nieuw[size_t(k)])
            w.keuzeLijst[size_t(k + 1)] = QStringList();
    }
    // The rebuild sets the grid's columns and headings from the model and
    // scales the shown columns, whose widths now add up to kolomRuimte, to
    // the grid's free width; the pane follows the new column order, and the
    // choice lists are gathered again for the columns as they are now.
    w.invulVelden = true;
    w.rijen = !vernieuw_;
    toonWijziging(toon_, w);
    if (vernieuw_)
        vernieuw_();
}

void KolomCommandos::MMsysteemnamen_Click()
{
    if (!namen_)
        namen_ = new frmSysteemNamen(staat_.lijst, staat_.taal, eigenaar_);
    namen_->ShowForm();
    // After OK and Cancel alike.
    Wijziging w;
    w.invulVelden = true;
    w.categorieKnoppen = true;
    w.rijen = true;
    toonWijziging(toon_, w);
}

} // namespace ab
