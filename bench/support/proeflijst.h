#pragma once
// The list fixtures the benchmarks share: a list shown in a grid as the main
// window holds it, the bytes of a generated list's file, and a folder with
// list files and the open/save workflow around one open list.
#include "columns/rijen.h"
#include "entry/lijstweergave.h"
#include "model/lijstbestand.h"
#include "platform/berichten.h"
#include "platform/geheugengrid.h"
#include "shell/lijstwerk.h"
#include "support/grotelijst.h"

#include <QTemporaryDir>

namespace benchmark {
class State;
}

namespace ab {

// Windows drawn off screen unless QT_QPA_PLATFORM names a platform; called
// before the application object is made.
void schermloos();

// A list shown in a grid, as the main window holds it.
struct GetoondeLijst {
    LijstDocument doc;
    LopendeTotalen totalen;
    GeheugenGrid grid;
    Opmaak opmaak;
    RijOpmaak rijOpmaak;
    WeergaveVlak vlak;
    LijstWeergave w;

    // lijst ordered by sort item and shown (a list of its own, as the program
    // holds it).
    explicit GetoondeLijst(LijstDocument lijst, int sorteerItem = 0);
};

// The measured loops of two interactions with a shown list: selecting
// another row (the lookup of its entry and the scrolling), and an edited
// amount of the selected entry (the totals corrected by the difference, the
// row rewritten).
void meetSelecteren(benchmark::State &state, GetoondeLijst &g);
void meetBewerken(benchmark::State &state, GetoondeLijst &g);

// The bytes of the list file of gedeeldeGroteLijst(n, teksten), made once.
const QByteArray &gedeeldeLijstBytes(int n, BenchTeksten teksten);
// The list those bytes give, as an open reads it (with its room to grow).
LijstDocument geopendeGroteLijst(int n, BenchTeksten teksten);

// Answers every question with yes; a message goes to stderr and is counted.
class StilleBerichten : public Berichten {
public:
    int gemeld = 0; // messages shown
    int MsgBox(const QString &prompt, int knoppen, const QString &titel) override;
    QString OpenBestand(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveBestand(const QString &, const QString &, const QString &) override { return {}; }
};

// A temporary folder and one open list with the open/save workflow around it.
struct BestandsProef {
    QTemporaryDir map;
    LijstDocument doc;
    StilleBerichten berichten;
    Taaltabel taal;
    Opmaak opmaak;
    LijstOmgeving omg{doc, taal, {}, berichten, opmaak};

    QString pad(const QString &naam) const { return map.filePath(naam); }
    // Saves the open list as pad (LijstOpslaan); aborts on failure.
    void bewaar(const QString &pad);
    // Opens pad in place of the open list (OpenLijst); aborts on failure.
    void open(const QString &pad);
};

} // namespace ab
