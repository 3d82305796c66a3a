#include "platform/geheugen.h"
#include "platform/stopsignalen.h"
#include "platform/ui_vensterkit.h"
#include "shell/frmmain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    ab::GeefGroteBlokkenTerug();
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("accountbook"));
    // SIGTERM and SIGINT end the event loops; the main window is then
    // destroyed as at every exit, which removes the temporary folder.
    ab::StopSignalen signalen;
    ab::zetOntwerpLettertype();
    ab::StartOpties opties;
    opties.argumenten = QCoreApplication::arguments().mid(1);
    opties.introScherm = true;
    ab::Form1 venster(opties);
    venster.Form_Load();
    // A signal during start-up (in a window of its own) ends it there.
    if (signalen.gestopt() != 0)
        return signalen.gestopt();
    return app.exec();
}
