#pragma once
// The list fixtures the benchmarks share: a list shown in a grid as the main
// window holds it, the bytes of a generated list's file, and a folder with
// list files and the open/save workflow around one open list.
#include "columns/rijen.h"
#include "entry/lijstweergave.h"
#include "model/lijstbestand.h"
#include "platform/berichten.h"
#include "platform/geheugengrid.h"
#include "platform/printers.h"
#include "shell/lijstwerk.h"
#include "support/grotelijst.h"

#include <QTemporaryDir>
#include <memory>

namespace benchmark {
class State;
}

namespace ab {

class Form1;
class InvulPaneel;
class UiGrid;
struct ProgrammaStaat;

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

// The bytes of the list file of gedeeldeGroteLijst(n, teksten), made once.
const QByteArray &gedeeldeLijstBytes(int n, BenchTeksten teksten);
// The list those bytes give, as an open reads it (with its room to grow).
LijstDocument geopendeGroteLijst(int n, BenchTeksten teksten);

// Answers every question with yes; a message is counted and, unless stil,
// goes to stderr.
class StilleBerichten : public Berichten {
public:
    int gemeld = 0; // messages shown
    bool stil = false;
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

// No printer: printouts go to PDF files only (and no print system is asked).
class GeenPrinters : public Printers {
public:
    QStringList Namen() const override { return {}; }
    QString StandaardNaam() const override { return {}; }
    std::optional<PaginaMaat> Maat(const QString &, bool) const override { return std::nullopt; }
};

// The main window, off screen, with the list of gedeeldeLijstBytes(n,
// teksten) opened from its file as File > Open opens it and shows it: the
// real grid, entry pane and main window wired as in the program. An entry a
// third down is selected as the user selects it. Messages are counted, not
// shown. Needs the application object (a QApplication).
struct GeopendVenster {
    QTemporaryDir map;
    StilleBerichten berichten;
    GeenPrinters printers;
    std::unique_ptr<Form1> venster;

    GeopendVenster(int n, BenchTeksten teksten);
    ~GeopendVenster();
    ProgrammaStaat &staat();
    UiGrid &grid();
    InvulPaneel &paneel();
    // Selects grid row rij as a click or a key does (the grid's selection
    // changes, the window's handlers follow), then (tekenen) lets the window
    // repaint.
    void kiesRij(int rij, bool tekenen = true);
    // The pending events handled, as the event loop does once a handler
    // returns: the repaint of what changed.
    static void verwerkGebeurtenissen();

private:
    UiGrid *grid_ = nullptr;
    InvulPaneel *paneel_ = nullptr;
};

// The window for (n, teksten), made on first use and kept for the rest of
// the program (a repetition of a benchmark need not open the list again).
GeopendVenster &gedeeldVenster(int n, BenchTeksten teksten);
// Closes those windows; main calls it while the application object exists.
void sluitGedeeldeVensters();

// The measured loops of two interactions with the open list, on the real
// paths of the window: selecting another row (anywhere in the list: the
// grid's selection, the entry pane following it), and a new amount put into
// the amount field of the selected entry (the pane's handler, the editing
// rules, the totals panel). tekenen: each with the repaint that follows
// (else the handlers alone).
void meetSelecteren(benchmark::State &state, GeopendVenster &v, bool tekenen = true);
void meetBewerken(benchmark::State &state, GeopendVenster &v, bool tekenen = true);

} // namespace ab
