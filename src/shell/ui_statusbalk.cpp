#include "shell/ui_statusbalk.h"

#include "model/datum.h"
#include "platform/twips.h"

#include <QFrame>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

namespace ab {

StatusBalk::StatusBalk(QMainWindow &venster, const Opmaak &opmaak, std::function<QDateTime()> nu,
                       std::function<void()> nieuweDag)
    : QObject(&venster), opmaak_(opmaak), nu_(std::move(nu)), nieuweDag_(std::move(nieuweDag))
{
    Dater = venster.statusBar();
    Dater->setObjectName(QStringLiteral("Dater"));
    Dater->setSizeGripEnabled(true);
    DaterPaneel1 = new QLabel(Dater);
    DaterPaneel2 = new QLabel(Dater);
    DaterPaneel1->setObjectName(QStringLiteral("DaterPaneel1"));
    DaterPaneel2->setObjectName(QStringLiteral("DaterPaneel2"));
    for (QLabel *p : {DaterPaneel1, DaterPaneel2}) {
        p->setTextFormat(Qt::PlainText);
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        p->setContentsMargins(4, 0, 4, 0);
    }
    DaterPaneel1->setMinimumWidth(naarPixels(1440));
    Dater->addWidget(DaterPaneel1);
    Dater->addWidget(DaterPaneel2, 1); // panel 2 takes the room panel 1 leaves

    // The date watcher, started by the window's start-up.
    Timer1 = new QTimer(&venster);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(60000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
}

QString StatusBalk::vandaag() const { return FormatDatum(uitQDate(nu_().date()), opmaak_); }

void StatusBalk::Timer1_Timer()
{
    const QString datum = vandaag();
    const bool anders = DaterPaneel1->text() != datum;
    // The panel first: a tick while the run's message is up finds today there
    // and does not start the run again.
    DaterPaneel1->setText(datum);
    if (anders)
        nieuweDag_();
}

void StatusBalk::zetTeksten(const QString &welkom)
{
    DaterPaneel1->setText(vandaag());
    DaterPaneel2->setText(welkom);
}

void StatusBalk::start() { Timer1->start(); }
void StatusBalk::stop() { Timer1->stop(); }

} // namespace ab
