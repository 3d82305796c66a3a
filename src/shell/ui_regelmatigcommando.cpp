/*
 * Opens the recurring payments dialog, built at the first call and then reused. Its date boxes are
 * registered with the filter commands in that same first call, so they are added only once.
 */
#include "shell/ui_regelmatigcommando.h"

#include "entry/ui_invulpaneel.h"
#include "recurring/frmregelmatig.h"
#include "shell/ui_filtercommandos.h"

#include <QComboBox>
#include <QPointer>
#include <QWidget>

namespace ab {

RegelmatigCommando::RegelmatigCommando(ProgrammaStaat &staat, InvulPaneel &paneel, FilterCommandos &filterCommandos,
                                       Klok klok, QWidget *eigenaar)
    : QObject(eigenaar), staat_(staat), paneel_(paneel), filterCommandos_(filterCommandos), klok_(std::move(klok)),
      eigenaar_(eigenaar)
{
}

void RegelmatigCommando::ShowForm()
{
    if (!dialoog_) {
        // Every negative k is passed on as -1.
        auto keuzeLijst = [this](int k) { return paneel_.keuzeItems(k < 0 ? -1 : k); };
        dialoog_ = new frmRegelmatig(staat_.lijst, staat_.taal, staat_.opmaak, staat_.bezig, klok_,
                                     staat_.programmaMap, keuzeLijst, eigenaar_);
        // Its date boxes follow the date format from now on.
        QPointer<frmRegelmatig> d = dialoog_;
        // The QPointer turns null when the dialog is deleted, so this function then gives no
        // boxes.
        filterCommandos_.voegDatumSetsToe([d]() -> QVector<FilterCommandos::DatumSet> {
            if (!d)
                return {};
            return {d->datumVakken()};
        });
        filterCommandos_.ZetAlleDatumVelden();
    }
    // The colours are read at each showing, so changed ones take effect next time.
    dialoog_->ShowForm(paneel_.foutAchterKleur, paneel_.foutTekstKleur);
}

} // namespace ab
