#pragma once
// The main window's status bar `Dater`: today's date in panel 1, the last
// notice in panel 2, and the date watcher `Timer1`, which looks at the clock
// every minute and starts the due payments when the day has changed.
#include "model/waarden.h"

#include <QDateTime>
#include <QObject>
#include <functional>

class QLabel;
class QMainWindow;
class QStatusBar;
class QTimer;

namespace ab {

class StatusBalk : public QObject {
    Q_OBJECT

public:
    // opmaak: the date format of panel 1; nu: the clock; nieuweDag: the due
    // payments, run when the date in panel 1 changes.
    StatusBalk(QMainWindow &venster, const Opmaak &opmaak, std::function<QDateTime()> nu,
               std::function<void()> nieuweDag);

    // Every minute: today's date into panel 1; a new day runs the due payments.
    void Timer1_Timer();
    // Today's date in panel 1 and welkom in panel 2, without a run.
    void zetTeksten(const QString &welkom);
    void start();
    void stop();

    QStatusBar *Dater = nullptr;
    QLabel *DaterPaneel1 = nullptr, *DaterPaneel2 = nullptr;
    QTimer *Timer1 = nullptr;

private:
    QString vandaag() const;

    const Opmaak &opmaak_;
    std::function<QDateTime()> nu_;
    std::function<void()> nieuweDag_;
};

} // namespace ab
