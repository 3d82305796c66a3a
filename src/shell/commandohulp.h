#pragma once
// What the command groups of the main window share: a text from outside as a
// menu caption, and the error trap around a command's work.
#include "model/binair.h"
#include "platform/berichten.h"

#include <QString>
#include <exception>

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

} // namespace ab
