#include "shell/ui_kolomcommandos.h"

#include "columns/frmkolommen.h"
#include "columns/kolommen.h"
#include "model/regelmatigopslag.h"
#include "shell/frmsysteemnamen.h"

#include <QAction>
#include <QWidget>

namespace ab {

KolomCommandos::KolomCommandos(ProgrammaStaat &staat, Grid &Lijst, HoofdvensterDiensten &venster,
                               Berichten &berichten, QAction *MMkolommen, QAction *MMsysteemnamen,
                               QWidget *eigenaar)
    : QObject(eigenaar), staat_(staat), Lijst_(Lijst), venster_(venster), berichten_(berichten), eigenaar_(eigenaar)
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
    const auto &nieuw = kolommen_->bewerker().nieuweKeuzeLijsten();
    for (int k = 0; k < 3; ++k) {
        if (nieuw[size_t(k)])
            venster_.zetKeuzeLijst(k, {});
    }
    // The rebuild sets the grid's columns and headings from the model and
    // scales the shown columns, whose widths now add up to kolomRuimte, to
    // the grid's free width; the pane follows the new column order, and the
    // choice lists are gathered again for the columns as they are now.
    venster_.zetInvulVeldenGoed();
    if (vernieuw_)
        vernieuw_();
    else
        venster_.ToonLijst(false);
}

void KolomCommandos::MMsysteemnamen_Click()
{
    if (!namen_)
        namen_ = new frmSysteemNamen(staat_.lijst, staat_.taal, eigenaar_);
    namen_->ShowForm();
    // After OK and Cancel alike.
    venster_.zetInvulVeldenGoed();
    venster_.TekstOpCategorieButtons();
    venster_.ToonLijst(false);
}

} // namespace ab
