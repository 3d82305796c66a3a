#pragma once
// The Overview menu's grouped-list command: shows the grouped list window
// (created on first use and kept), with the grid colours of the colour
// scheme, and makes it the print dialog's mode 2. Also what the list reader
// and a new list ask of it: the window's choices fitted to the open list.
#include "platform/berichten.h"
#include "platform/grid.h"
#include "reports/groepering.h"
#include "shell/programmastaat.h"

#include <QDate>
#include <QObject>
#include <functional>

class QWidget;

namespace ab {

class Afdrukken;
class frmGegroepeerd;

class GegroepeerdCommando : public QObject {
    Q_OBJECT

public:
    // vandaag gives the date the period presets start from; eigenaar owns
    // the window.
    GegroepeerdCommando(ProgrammaStaat &staat, const Grid &Lijst, std::function<QDate()> vandaag,
                        Berichten &berichten, Afdrukken &afdrukken, QWidget *eigenaar);

    // The weekday and month names and the first day of the week of the
    // groups (the system's unless a test sets others).
    void zetLocale(const RapportLocale &locale);

    // The window, once it was opened.
    frmGegroepeerd *venster() const { return venster_; }

public slots:
    // Fills the grouped list for the open list and shows it modally; the
    // toolbar's grouped-list button runs this too.
    void MMgegroepeerd_Click();
    // The stored choices fitted to the open list (the window's choice lists
    // refilled when it exists).
    void ZetPerList();

private:
    frmGegroepeerd &maakVenster();

    ProgrammaStaat &staat_;
    const Grid &Lijst_;
    std::function<QDate()> vandaag_;
    Berichten &berichten_;
    Afdrukken &afdrukken_;
    QWidget *eigenaar_;
    RapportLocale locale_ = RapportLocale::systeem();
    frmGegroepeerd *venster_ = nullptr;
};

} // namespace ab
