/*
 * Finds the scheme files by their extension and, separately, picks icon names out of a scheme's
 * bytes by line number; the caller reads the file in between.
 */
#include "shell/schemamenu.h"

#include "model/ansi.h"
#include "model/binair.h"
#include "shell/kleurschema.h"

#include <QDir>
#include <QFile>

namespace ab {

QString TekstVoorSlash(const QString &tekst)
{
    const qsizetype slash = tekst.indexOf(u'/');
    return (slash < 0 ? tekst : tekst.left(slash)).trimmed();
}

bool IsSchemaScheiding(const QString &regel)
{
    return regel == QString(31, u'-');
}

QVector<SchemaBestand> zoekSchemaBestanden(const QString &programmaMap)
{
    QVector<SchemaBestand> uit;
    const QDir map(QDir(programmaMap).filePath(schemaMapNaam));
    if (!map.exists())
        return uit;
    const QStringList namen = map.entryList({QStringLiteral("*.kbxt")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &n : namen) {
        if (uit.size() == maxSchemas)
            break;
        // The filter guarantees the five characters of ".kbxt", so "Zee.kbxt" becomes "Zee".
        uit.push_back({n.left(n.size() - 5), map.filePath(n)});
    }
    return uit;
}

std::array<std::optional<QString>, iconenPerSchema> schemaIconNamen(const QByteArray &inhoud)
{
    std::array<std::optional<QString>, iconenPerSchema> namen;
    // Lines past the end of the file keep this empty name, which is not the same as std::nullopt.
    namen.fill(QString());
    BinLezer in(inhoud);
    for (int regel = 1; regel <= 52 && !in.aanEinde(); ++regel) {
        const QString tekst = in.leesRegel();
        if (regel < 42)
            continue;
        if (regel == 52 && IsSchemaScheiding(tekst))
            namen[10] = std::nullopt;
        else if (const QString naam = TekstVoorSlash(tekst); IsKaleBestandsnaam(naam))
            namen[size_t(regel - 42)] = naam;
    }
    return namen;
}

} // namespace ab
