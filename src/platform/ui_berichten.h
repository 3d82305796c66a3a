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

private:
    QWidget *eigenaar;
};

// "desc|*.a;*.b|desc2|*.*" into Qt's "desc (*.a *.b);;desc2 (*)" form.
QString qtFilter(const QString &filter);

} // namespace ab
