#pragma once
// View > colour schemes: applies a scheme (the built-in one or a scheme file)
// to the main window: the grid, the entry pane with its fields, labels and
// buttons, the totals panel and the toolbar's icons. A scheme that cannot be
// used is reported once and replaced by the built-in scheme.
#include "shell/kleurschema.h"

#include <QColor>
#include <QObject>

class QPalette;
class QToolButton;

namespace ab {

class Berichten;
class Form1;
struct ProgrammaStaat;

// A scheme's colour on this desktop: a plain colour as it stands, a system
// colour reference as the matching colour of the palette.
QColor naarQColor(SchemaKleur kleur, const QPalette &systeem);

class SchemaCommandos : public QObject {
    Q_OBJECT

public:
    // Answers the scheme items of venster's View menu.
    SchemaCommandos(Form1 &venster, ProgrammaStaat &staat, Berichten &berichten);

    // Applies scheme item index: 0 the built-in scheme, 1 to 10 the scheme
    // file captioned on that item.
    void MMkleur_Click(int index);

private:
    // Gives every control the scheme's values; false when a picture it
    // names cannot be loaded.
    bool pasToe(const KleurSchema &s, int index);
    bool tekenKnopPlaatje(QToolButton *knop, const QString &tekst, const QString &plaatje, const QColor &kleur,
                          int knopTekstY);
    QString schemaPad(const QString &naam) const;

    Form1 &venster_;
    ProgrammaStaat &staat_;
    Berichten &berichten_;
};

} // namespace ab
