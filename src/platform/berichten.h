#pragma once
// Message boxes and file dialogs behind an interface, so that tests can script
// the user's answers. Styles and results are these numbers:
// styles 0 OK, 1 OK/Cancel, 3 Yes/No/Cancel, 4 Yes/No; +16 critical, +32
// question, +48 exclamation, +64 information icon; +256 second button is the
// default. Results: 1 OK, 2 Cancel, 6 Yes, 7 No.
#include <QFileInfo>
#include <QString>

namespace ab {

enum BerichtStijl : int {
    vbOKOnly = 0, vbOKCancel = 1, vbYesNoCancel = 3, vbYesNo = 4,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton2 = 256,
};
enum BerichtAntwoord : int { vbOK = 1, vbCancel = 2, vbYes = 6, vbNo = 7 };

// The folder a file dialog starts in for the open list: the folder of its
// file, or the empty text for a list never saved (the dialog then starts in
// the folder used last, or the home folder).
inline QString beginMapVan(const QString &lijstBestand)
{
    return lijstBestand.isEmpty() || QFileInfo(lijstBestand).isRelative() ? QString()
                                                                         : QFileInfo(lijstBestand).absolutePath();
}

class Berichten {
public:
    virtual ~Berichten() = default;
    // Shows prompt with title; returns the answer. Texts are shown as plain text.
    virtual int MsgBox(const QString &prompt, int stijl, const QString &titel) = 0;
    // File dialogs: the chosen path, or the empty text when cancelled.
    // filter uses the "description|pattern|description|pattern" form.
    // beginPad: a folder or a file to start with; a bare file name or the
    // empty text starts in the folder used last, else the home folder.
    virtual QString OpenBestand(const QString &titel, const QString &filter, const QString &beginPad) = 0;
    virtual QString SaveBestand(const QString &titel, const QString &filter, const QString &beginPad) = 0;
    // Asks for one line of text under prompt, the field starting with
    // standaard; the text typed, or the empty text when cancelled. Without an
    // implementation it answers as Cancel.
    virtual QString InputBox(const QString & /*prompt*/, const QString & /*titel*/, const QString & /*standaard*/)
    {
        return {};
    }
};

} // namespace ab
