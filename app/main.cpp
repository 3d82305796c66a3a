#include "platform/ui_vensterkit.h"
#include "shell/frmmain.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("accountbook"));
    ab::zetOntwerpLettertype();
    ab::StartOpties opties;
    opties.argumenten = QCoreApplication::arguments().mid(1);
    opties.introScherm = true;
    ab::Form1 venster(opties);
    venster.Form_Load();
    return app.exec();
}
