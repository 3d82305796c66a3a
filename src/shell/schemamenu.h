#pragma once
// The scheme files as start-up lists them: their menu captions and the
// toolbar icons each names.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

namespace ab {

inline constexpr int maxSchemas = 10;
inline constexpr int iconenPerSchema = 11;
inline const QString schemaMapNaam = QStringLiteral("Colour schemes");

// The value part of a scheme line: the text before the first "/", without
// leading and trailing blanks.
QString TekstVoorSlash(const QString &tekst);

// The separator line: exactly 31 minus signs.
bool IsSchemaScheiding(const QString &regel);

struct SchemaBestand {
    QString naam; // the menu caption: the file name less ".kbxt"
    QString pad;
};

// The scheme files "*.kbxt" in programmaMap + "Colour schemes/", sorted by
// name, at most ten. A missing folder gives none.
QVector<SchemaBestand> zoekSchemaBestanden(const QString &programmaMap);

// The eleven toolbar icons a scheme file names on its lines 42 to 52, as
// picture file names relative to the scheme folder. A line the file lacks,
// or a name that is not a plain file name, gives the empty name; line 52
// holding the separator gives no name (the built-in eleventh icon serves).
std::array<std::optional<QString>, iconenPerSchema> schemaIconNamen(const QByteArray &inhoud);

} // namespace ab
