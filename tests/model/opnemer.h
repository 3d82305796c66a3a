#pragma once
// A main window's refresh that keeps every change it is asked to show, and a
// language table whose texts name themselves.
#include "model/lijst.h"
#include "model/taal.h"
#include "model/wijziging.h"

#include <QList>
#include <functional>

namespace ab {

struct WijzigingOpnemer {
    QList<Wijziging> getoond; // every change shown, in order

    std::function<void(const Wijziging &)> vernieuwing()
    {
        return [this](const Wijziging &w) { getoond.append(w); };
    }
    // The status texts shown, in order.
    QStringList statusTeksten() const
    {
        QStringList uit;
        for (const Wijziging &w : getoond)
            if (w.status)
                uit << *w.status;
        return uit;
    }
};

// A language table whose text k is "L<k>", so tests can see which text was used.
inline Taaltabel proefTaal()
{
    Taaltabel t;
    for (int k = 0; k < Taaltabel::aantal; ++k)
        t.taalTeksten[size_t(k)] = QStringLiteral("L%1").arg(k);
    return t;
}

} // namespace ab
