#pragma once
// View > colour schemes: applies a scheme (the built-in one or a scheme file)
// to the main window: the grid, the entry pane with its fields, labels and
// buttons, the totals panel and the toolbar's icons. A scheme that cannot be
// used is reported once and replaced by the built-in scheme.
#include "shell/kleurschema.h"

#include <QColor>
#include <QObject>
#include <QPixmap>
#include <QVector>
#include <array>
#include <functional>

class QAction;
class QPalette;
class QToolButton;
class QWidget;

namespace ab {

class Berichten;
class InvulPaneel;
struct ProgrammaStaat;

// What a scheme colours in the main window, and the scheme items of its
// View menu.
struct SchemaVlak {
    std::array<QAction *, 11> MMkleur{};     // item 0 the built-in scheme, 1..10 the scheme files
    QWidget *LijstVenster = nullptr;         // the grid
    QWidget *pctReken = nullptr;             // the entry pane's background
    InvulPaneel *paneel = nullptr;           // its fields, buttons and totals panel
    QToolButton *cmdHidePane = nullptr;
    const std::array<QAction *, 17> *Toolbar1Knop = nullptr; // the toolbar's buttons 1..16
    QVector<QPixmap> *ImageList1 = nullptr;                  // the icons, eleven per scheme item
    // The pane's gradient picture; a null picture: none.
    std::function<void(const QPixmap &)> zetGradient;
};

// A scheme's colour on this desktop: a plain colour as it stands, a system
// colour reference as the matching colour of the palette.
QColor naarQColor(SchemaKleur kleur, const QPalette &systeem);

class SchemaCommandos : public QObject {
    Q_OBJECT

public:
    // Answers the scheme items of the View menu; ouder owns the commands.
    SchemaCommandos(SchemaVlak vlak, ProgrammaStaat &staat, Berichten &berichten, QObject *ouder);

    // Applies scheme item index: 0 the built-in scheme, 1 to 10 the scheme
    // file captioned on that item.
    void MMkleur_Click(int index);
    // The scheme items from the scheme files of the program folder, and the
    // image list: the toolbar's own block, then a block for every file.
    void bouwSchemaMenu();

private:
    // Gives every control the scheme's values; false when a picture it
    // names cannot be loaded.
    bool pasToe(const KleurSchema &s, int index);
    bool tekenKnopPlaatje(QToolButton *knop, const QString &tekst, const QString &plaatje, const QColor &kleur,
                          int knopTekstY);
    QString schemaPad(const QString &naam) const;

    SchemaVlak vlak_;
    ProgrammaStaat &staat_;
    Berichten &berichten_;
};

} // namespace ab
