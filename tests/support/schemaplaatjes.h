#pragma once
// The built-in colour scheme's four pictures, copied from the build's data
// into a test's program folder, so that applying the built-in scheme at
// start-up finds them.
#include <QDir>
#include <QFile>
#include <QString>

namespace ab {

inline void kopieerSchemaPlaatjes(const QString &programmaMap)
{
    const QDir bron(QStringLiteral(AB_BIN_DIR "/Colour schemes"));
    QDir doel(programmaMap);
    doel.mkpath(QStringLiteral("Colour schemes"));
    for (const char *n : {"plus normal.gif", "min normal.gif", "button_normal.gif", "trash bin normal.gif"})
        QFile::copy(bron.filePath(QLatin1String(n)), doel.filePath(QStringLiteral("Colour schemes/") + QLatin1String(n)));
}

} // namespace ab
