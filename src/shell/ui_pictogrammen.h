#pragma once
// The toolbar's own eleven icons, 16 by 15 pixels, drawn here.
#include <QPixmap>
#include <QVector>

namespace ab {

inline constexpr int iconBreedte = 16;
inline constexpr int iconHoogte = 15;

// New list, open, insert list, save, properties, print, refresh, filter,
// sort, overview, grouped list: the order of the toolbar's command buttons.
QVector<QPixmap> ingebouwdeIconen();

// A picture file scaled to an icon; a null pixmap when it cannot be read.
QPixmap iconUitBestand(const QString &pad);

} // namespace ab
