#pragma once
// What the command groups of the main window share: a text from outside as a
// menu caption, the error trap around a command's work, and the save dialog
// with its overwrite question.
#include "model/binair.h"
#include "platform/berichten.h"

#include <QString>
#include <exception>
#include <functional>

namespace ab {

// A text from outside (a list description, a file name, a column title) as a
// menu caption that shows exactly that text: no access keys, no shortcut column.
inline QString letterlijkInMenu(QString tekst)
{
    for (QChar &c : tekst) {
        if (c == u'\t' || c == u'\r' || c == u'\n')
            c = u' ';
    }
    return tekst.replace(u'&', QStringLiteral("&&"));
}

// A command's error trap: a failure raised while the command works ends it
// with one critical box under the command's error title.
template <class Werk>
void onderVal(Berichten &berichten, const QString &titel, Werk &&werk)
{
    try {
        werk();
    } catch (const BestandFout &f) {
        berichten.MsgBox(f.omschrijving(), vbCritical | vbOKOnly, titel);
    } catch (const std::exception &f) {
        berichten.MsgBox(QString::fromLocal8Bit(f.what()), vbCritical | vbOKOnly, titel);
    }
}

// The save dialog until a name is settled: each chosen name is first completed
// by `voltooi`; a file that is already at the completed path is asked about
// (Yes takes it, No shows the dialog again with that name, anything else ends).
// Empty when the user cancelled.
QString kiesBewaarNaam(Berichten &berichten, const QString &titel, const QString &filter, QString beginNaam,
                       const QString &vervangVraag, int vraagStijl,
                       const std::function<QString(const QString &)> &voltooi);

} // namespace ab
