#pragma once
// The File menu's list commands: new, open, insert, save, save as, the
// recent files and the list properties; the question about unsaved changes
// that comes before a list is replaced; the CSV commands of the same menu.
// The dialogs they open are made on first use and kept.
#include "shell/vernieuwing.h"
#include "platform/berichten.h"
#include "shell/programmastaat.h"
#include "shell/recentbestanden.h"

#include <QDateTime>
#include <QObject>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QWidget;

namespace ab {

class CsvCommandos;
class CsvKoppelStap;
class ExtraKolomKiezer;
class WachtwoordVrager;
class frmEigenschappen;
class frmNieuw;
struct LijstOmgeving;

// The File menu's items these commands answer.
struct BestandMenu {
    QAction *MMnieuw = nullptr, *MMopen = nullptr, *MMinvoeg = nullptr, *MMsave = nullptr, *MMsaveAs = nullptr;
    QAction *MMopenCSV = nullptr, *MMvoeginCSV = nullptr, *MMsaveCSV = nullptr;
    QAction *MMlijn8 = nullptr; // the line above the recent files
    std::array<QAction *, aantalRecent> MMrecent{};
    QAction *MMeigenschappen = nullptr;
};

class BestandCommandos : public QObject {
    Q_OBJECT

public:
    struct Omgeving {
        ProgrammaStaat &staat;
        Berichten &berichten;
        Vernieuwing toon;                     // the main window's refresh
        std::function<void()> voorBewaren;    // the windows' state taken into the document before a save
        std::function<QDateTime()> nu;        // the clock
        QWidget *eigenaar;                    // owns the dialogs
    };

    // Enables and answers the items; the import items only once a mapping
    // step is given (the column-mapping dialog is made here).
    BestandCommandos(Omgeving omgeving, const BestandMenu &menu, QObject *ouder);
    ~BestandCommandos() override;

    void MMnieuw_Click();
    void MMopen_Click();
    void MMinvoeg_Click();
    void MMsave_Click();
    void MMsaveAs_Click();
    void MMrecent_Click(int index);
    void MMeigenschappen_Click();

    // The question about unsaved changes before the open list is replaced or
    // the program ends. True when the command may go on: nothing to save, No,
    // or Yes and the list was saved. A save that failed or was cancelled stops it.
    bool vraagOmTeBewaren();
    // Opens the list file at pad (with the password prompt of a protected one).
    void openStartLijst(const QString &pad);

    // Drops missing, empty and repeated recent files and rebuilds their menu items.
    void ZetRecentMenu();
    // Puts a list at the top of the recent files and rebuilds their menu items.
    void VoegToeAanRecent(const QString &pad, const QString &beschrijving);

    // The CSV commands of the File menu; the import items are enabled once a
    // mapping step is given.
    CsvCommandos &csvCommandos() { return *csv_; }
    void zetCsvKoppelStap(CsvKoppelStap *stap);

    // The password prompt for protected list files (made on first use
    // unless a test gave one).
    WachtwoordVrager &wachtwoordVrager();
    void zetWachtwoordVrager(WachtwoordVrager *vrager) { wachtwoordVrager_ = vrager; }
    // The extra-column choice of an insert (made on first use).
    ExtraKolomKiezer &extraKolomKiezer();

private:
    LijstOmgeving lijstOmgeving();
    // The windows' state taken into the document, then the list saved to
    // its path; true when it was saved.
    bool bewaarLijst();
    RecenteBestanden recenteBestanden();

    Omgeving omg_;
    BestandMenu menu_;
    std::unique_ptr<CsvCommandos> csv_;
    WachtwoordVrager *wachtwoordVrager_ = nullptr;
    ExtraKolomKiezer *extraKolomKiezer_ = nullptr;
    frmNieuw *wizard_ = nullptr;
    frmEigenschappen *eigenschappen_ = nullptr;
};

} // namespace ab
