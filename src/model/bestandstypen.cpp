/*
 * Makes the program known to the desktop by writing two small files under a data folder, and helps
 * with file names and paths. RegisterFileAssociations composes each text, escapes what goes into
 * it and passes it to schrijfNieuw, which refuses a path that exists and otherwise leaves the
 * writing to SchrijfVeilig. The desktop entry comes first and decides: once it is there, a later
 * call returns before looking at the MIME file.
 */
#include "model/bestandstypen.h"

#include "platform/schijf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace ab {

namespace {

// A string value of a desktop entry: backslash, tab, newline and carriage
// return written as their escapes.
QString bureaubladTekst(const QString &tekst)
{
    // A raw line break would end the value and let the rest of the text be read as another line of
    // the entry.
    QString uit;
    uit.reserve(tekst.size());
    for (QChar c : tekst) {
        switch (c.unicode()) {
        case u'\\': uit += QStringLiteral("\\\\"); break;
        case u'\n': uit += QStringLiteral("\\n"); break;
        case u'\r': uit += QStringLiteral("\\r"); break;
        case u'\t': uit += QStringLiteral("\\t"); break;
        default: uit += c;
        }
    }
    return uit;
}

// Writes a file that does not exist yet, complete or not at all.
bool schrijfNieuw(const QString &pad, const QByteArray &inhoud, const BestandOpener &opener)
{
    if (QFileInfo::exists(pad) || !QDir().mkpath(QFileInfo(pad).absolutePath()))
        return false;
    return SchrijfVeilig(pad, inhoud, opener);
}

} // namespace

QString xdgDataMap()
{
    const QString env = qEnvironmentVariable("XDG_DATA_HOME");
    if (!env.isEmpty() && QDir::isAbsolutePath(env))
        return env;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString bureaubladBestand(const QString &dataMap)
{
    return QDir(dataMap).filePath(QStringLiteral("applications/%1.desktop").arg(QLatin1String(programmaId)));
}

QString mimeBestand(const QString &dataMap)
{
    return QDir(dataMap).filePath(QStringLiteral("mime/packages/%1.xml").arg(QLatin1String(programmaId)));
}

QString execRegel(const QString &programmaPad)
{
    // Two layers of escaping, in this order: first the quoting of a command argument, then that of
    // any string value. The path /a$b becomes "/a\$b" and then "/a\\$b", so a reader of the entry
    // undoes the outer layer before the inner one.
    QString arg = QStringLiteral("\"");
    for (QChar c : programmaPad) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            arg += u'\\';
        // A single percent sign would start a field code such as %f; doubled, it stands for
        // itself.
        if (c == u'%')
            arg += u'%';
        arg += c;
    }
    arg += QStringLiteral("\" %f");
    return bureaubladTekst(arg);
}

bool RegisterFileAssociations(const QString &naam, const QString &omschrijving, const QString &programmaPad,
                              const QString &dataMap, bool bijwerken, const BestandOpener &opener)
{
    if (dataMap.isEmpty())
        return false;
    const QString bureaublad = bureaubladBestand(dataMap);
    if (QFileInfo::exists(bureaublad))
        return false;

    const QString type = QLatin1String(lijstMimeType);
    // All values go in with one arg call, which does not search inserted text for place markers.
    // With chained calls a %4 in omschrijving would be replaced by the MIME type.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=%1\n"
                                         "Comment=%2\n"
                                         "Exec=%3\n"
                                         "MimeType=%4;\n"
                                         "Terminal=false\n"
                                         "Categories=Office;Finance;\n")
                              .arg(bureaubladTekst(naam.isEmpty() ? QLatin1String(programmaId) : naam),
                                   bureaubladTekst(omschrijving), execRegel(programmaPad), type);
    bool geschreven = schrijfNieuw(bureaublad, entry.toUtf8(), opener);

    // Tried even when the entry could not be written; the result is true if either file was.
    const QString mime = mimeBestand(dataMap);
    if (!QFileInfo::exists(mime)) {
        const QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                           "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
                                           "  <mime-type type=\"%1\">\n"
                                           "    <comment>%2</comment>\n"
                                           "    <glob pattern=\"*.kbxg\"/>\n"
                                           "    <glob pattern=\"*.kbxr\"/>\n"
                                           "  </mime-type>\n"
                                           "</mime-info>\n")
                                .arg(type, omschrijving.toHtmlEscaped());
        if (schrijfNieuw(mime, xml.toUtf8(), opener)) {
            geschreven = true;
            if (bijwerken) {
                const QString programma = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
                if (!programma.isEmpty())
                    QProcess::startDetached(programma, {QDir(dataMap).filePath(QStringLiteral("mime"))});
            }
        }
    }
    return geschreven;
}

QString metLijstEinde(const QString &pad, const QString &vorigPad)
{
    // Only the last part of the path is looked at, so a dot in a folder name does not count. With
    // /m/oud.kbxr as the previous path, /m/kas becomes /m/kas.kbxr, while /m/kas.2 and a path
    // ending in a slash stay as they are.
    const QString naam = QFileInfo(pad).fileName();
    if (naam.isEmpty() || naam.contains(u'.'))
        return pad;
    const QString vorig = QFileInfo(vorigPad).suffix();
    const bool lijstEinde = vorig.compare(QLatin1String("kbxg"), Qt::CaseInsensitive) == 0
        || vorig.compare(QLatin1String("kbxr"), Qt::CaseInsensitive) == 0;
    return pad + u'.' + (lijstEinde ? vorig : QStringLiteral("kbxg"));
}

QString absoluutPad(const QString &pad)
{
    if (pad.isEmpty())
        return {};
    const QFileInfo info(pad);
    if (!info.exists())
        return {};
    // cleanPath works on the text alone: ".." parts and doubled slashes go, symbolic links stay
    // unresolved.
    return QDir::cleanPath(info.absoluteFilePath());
}

} // namespace ab
