#pragma once
// Message boxes and file dialogs answered from a script, for window tests.
#include "platform/berichten.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace ab {

class GescripteBerichten : public Berichten {
public:
    struct Getoond {
        QString prompt;
        int stijl;
        QString titel;
    };
    std::deque<int> antwoorden;     // answers to message boxes, in order (default: OK/first)
    std::deque<QString> paden;      // answers to file dialogs, in order (default: cancel)
    std::vector<Getoond> getoond;   // every message box shown
    QStringList dialoogTitels;      // every file dialog shown
    QStringList dialoogBeginPaden;  // the name each file dialog started with
    std::deque<QString> invoer;     // answers to input boxes, in order (default: cancel)
    std::vector<Getoond> gevraagd;  // every input box shown (its style unused)
    // Runs as each message box comes up, to see what the windows show then.
    std::function<void(const Getoond &)> bijTonen;

    int MsgBox(const QString &prompt, int stijl, const QString &titel) override
    {
        getoond.push_back({prompt, stijl, titel});
        if (bijTonen)
            bijTonen(getoond.back());
        if (antwoorden.empty()) {
            switch (stijl & 7) {
            case vbYesNoCancel: case vbYesNo: return vbYes;
            default: return vbOK;
            }
        }
        const int a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }
    QString OpenBestand(const QString &titel, const QString &, const QString &begin) override
    {
        return volgend(titel, begin);
    }
    QString SaveBestand(const QString &titel, const QString &, const QString &begin) override
    {
        return volgend(titel, begin);
    }

    QString InputBox(const QString &prompt, const QString &titel, const QString &) override
    {
        gevraagd.push_back({prompt, 0, titel});
        if (invoer.empty())
            return {};
        QString t = invoer.front();
        invoer.pop_front();
        return t;
    }

private:
    QString volgend(const QString &titel, const QString &begin)
    {
        dialoogTitels << titel;
        dialoogBeginPaden << begin;
        if (paden.empty())
            return {};
        QString p = paden.front();
        paden.pop_front();
        return p;
    }
};

} // namespace ab
