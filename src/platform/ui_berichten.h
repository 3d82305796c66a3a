#pragma once
#include "platform/berichten.h"

class QWidget;

namespace ab {

// Message boxes and file dialogs of Qt, owned by a window.
class QtBerichten : public Berichten {
public:
    explicit QtBerichten(QWidget *eigenaar) : eigenaar(eigenaar) {}
    int MsgBox(const QString &prompt, int stijl, const QString &titel) override;
    QString OpenBestand(const QString &titel, const QString &filter, const QString &beginPad) override;
    QString SaveBestand(const QString &titel, const QString &filter, const QString &beginPad) override;
    QString InputBox(const QString &prompt, const QString &titel, const QString &standaard) override;
    void zetEigenaar(QWidget *w) { eigenaar = w; }
    // Where a dialog asked to start at beginPad starts: beginPad when it
    // names a folder; a bare name (or nothing) in the folder of the last
    // file chosen, else in the home folder.
    QString beginPlek(const QString &beginPad) const;
    // The folder of a file just chosen is where the next dialog starts.
    void onthoudMap(const QString &gekozen);

private:
    QWidget *eigenaar;
    QString laatsteMap_;
};

// "desc|*.a;*.b|desc2|*.*" into Qt's "desc (*.a *.b);;desc2 (*)" form.
QString qtFilter(const QString &filter);

} // namespace ab
