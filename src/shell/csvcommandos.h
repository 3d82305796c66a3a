#pragma once
// The File menu's CSV commands: open a CSV file as a new list, insert one into
// the open list, and save the shown list as a CSV file. Each asks for its file
// with the file dialog; Cancel there ends the command without a word. A file
// that cannot be read or written ends the command with one critical message.
#include "csv/csvimport.h"
#include "shell/vernieuwing.h"
#include "platform/berichten.h"
#include "shell/programmastaat.h"

#include <QDateTime>
#include <functional>

namespace ab {

class CsvCommandos {
public:
    struct Omgeving {
        ProgrammaStaat &staat;
        Berichten &berichten;
        Vernieuwing toon;                     // the main window's refresh (the status bar)
        std::function<bool()> vraagOmTeBewaren; // the unsaved-changes question: true to go on
        std::function<QDateTime()> nu;        // the time of the status-bar notice
    };

    explicit CsvCommandos(Omgeving omgeving);

    // The mapping step that imports go on to; without one, nothing is imported
    // and the two import commands do nothing.
    void zetKoppelStap(CsvKoppelStap *stap) { stap_ = stap; }
    bool kanImporteren() const { return stap_ != nullptr; }

    // Open: the unsaved-changes question (going on only after No, or after Yes
    // and a save that succeeded), then the file dialog and the import as a new list.
    void MMopenCSV_Click();
    // Insert: the file dialog and the import into the open list.
    void MMvoeginCSV_Click();
    // Save as CSV: a notice when the shown rows no longer match the active
    // filter, the save dialog with the overwrite question, then the shown grid
    // written; the time of it in the status bar.
    void MMsaveCSV_Click();

    CsvImport &import() { return import_; }

private:
    void importeer(bool invoegen, TaalTekst dialoogTitel, TaalTekst foutTitel);

    Omgeving omg_;
    CsvImport import_;
    CsvKoppelStap *stap_ = nullptr;
};

} // namespace ab
