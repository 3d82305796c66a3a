#include "platform/printers.h"

namespace ab {

QString PrinterKeuze::Huidige() const
{
    const QStringList namen = printers_.Namen();
    if (!gekozen_.isEmpty() && namen.contains(gekozen_))
        return gekozen_;
    const QString standaard = printers_.StandaardNaam();
    if (!standaard.isEmpty() && namen.contains(standaard))
        return standaard;
    return namen.isEmpty() ? QString() : namen.first();
}

std::optional<PaginaMaat> PrinterKeuze::Maat(bool staand) const
{
    const QString naam = Huidige();
    if (naam.isEmpty())
        return std::nullopt;
    return printers_.Maat(naam, staand);
}

} // namespace ab
