#include "shell/ui_datumvelden.h"

#include "shell/datumvelden.h"

#include <QHash>
#include <cmath>

namespace ab {

void ZetDatumVelden(QWidget *dag, QWidget *maand, QWidget *jaar, int &datumFormaat)
{
    const std::array<QWidget *, 3> vakken = {dag, maand, jaar};
    // A box's tab index: its place in the window's focus chain.
    QHash<QWidget *, int> plaats;
    QWidget *venster = dag->window();
    int i = 0;
    for (QWidget *w = venster->nextInFocusChain(); w && w != venster && i < 100000; w = w->nextInFocusChain())
        plaats.insert(w, i++);

    std::array<DatumVak, 3> nu;
    for (size_t k = 0; k < 3; ++k)
        nu[k] = DatumVak{double(vakken[k]->x()), vakken[k]->width(), plaats.value(vakken[k], int(k))};
    const std::array<DatumVak, 3> nieuw = ab::ZetDatumVelden(nu, datumFormaat);

    std::array<QWidget *, 3> volgorde{};
    const int eerste = std::min({nieuw[0].tabIndex, nieuw[1].tabIndex, nieuw[2].tabIndex});
    for (size_t k = 0; k < 3; ++k) {
        vakken[k]->move(int(std::lround(nieuw[k].links)), vakken[k]->y());
        volgorde[size_t(nieuw[k].tabIndex - eerste)] = vakken[k];
    }
    // Each box moves behind the one before it; the set stays one block.
    QWidget::setTabOrder(volgorde[0], volgorde[1]);
    QWidget::setTabOrder(volgorde[1], volgorde[2]);
}

} // namespace ab
