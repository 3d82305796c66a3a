// Takes the help document's screenshots from the real program: the intro
// screen and the main window with a small business list typed into it the way
// a user would. Run under a display server (scripts/screenshots.sh uses Xvfb).
// Usage: schermfotos OUTPUT-FOLDER
#include "entry/ui_invulpaneel.h"
#include "shell/frmintro.h"
#include "shell/frmmain.h"
#include "shell/instellingen.h"
#include "shell/ui_hulpcommandos.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <cstdio>

using namespace ab;

namespace {

void wacht(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

// A copy of the files shipped next to the program, so that the program's
// settings file is written nowhere else.
bool kopieerProgrammaMap(const QString &van, const QString &naar)
{
    QDirIterator it(van, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo f(it.next());
        if (f.isExecutable())
            continue;
        const QString doel = naar + u'/' + QDir(van).relativeFilePath(f.filePath());
        QDir().mkpath(QFileInfo(doel).absolutePath());
        if (!QFile::copy(f.filePath(), doel))
            return false;
    }
    return true;
}

struct Regel {
    int dag, maand;
    bool uitgave;
    const char *sub, *omschrijving, *incl, *excl;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: schermfotos OUTPUT-FOLDER\n");
        return 2;
    }
    const QString uit = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(uit);
    QTemporaryDir map;
    if (!map.isValid() || !kopieerProgrammaMap(QCoreApplication::applicationDirPath(), map.path())) {
        std::fprintf(stderr, "cannot copy the program folder\n");
        return 1;
    }
    // A business list in euros, and the intro screen on.
    Instellingen ins;
    ins.toonIntro = true;
    ins.standaardZakelijk = true;
    ins.standaardValuta = QStringLiteral("€");
    ins.kleurSchema = QStringLiteral("?");
    bewaarInstellingen(map.path() + u'/', ins);

    StartOpties opties;
    opties.programmaMap = map.path();
    opties.registreren = false;
    opties.introScherm = true;
    Form1 venster(opties);
    bool introGenomen = false;
    venster.hulpCommandos().zetIntroTonen([&](frmIntro &intro) {
        if (introGenomen)
            return;
        introGenomen = true;
        intro.show();
        wacht(400);
        intro.grab().save(uit + QStringLiteral("/intro.png"));
    });
    venster.Form_Load();
    wacht(400);
    if (!introGenomen)
        venster.toonIntro();

    const Regel regels[] = {
        {2, 1, false, "Sales", "Invoice 2024-001, web shop", "1210.00", "1000.00"},
        {5, 1, true, "Rent", "Office rent January", "650.00", "650.00"},
        {9, 1, true, "Supplies", "Printer paper and toner", "96.80", "80.00"},
        {15, 1, false, "Sales", "Invoice 2024-002, design work", "2420.00", "2000.00"},
        {22, 1, true, "Travel", "Train tickets to customer", "54.50", "50.00"},
        {31, 1, true, "Telephone", "Mobile phone subscription", "36.30", "30.00"},
    };
    InvulPaneel &p = *venster.invulPaneel;
    bool eerste = true;
    for (const Regel &r : regels) {
        if (!eerste)
            p.cmdNieuw->click();
        eerste = false;
        p.optCategorie[r.uitgave ? 1 : 0]->click();
        p.txtDag->setText(QString::number(r.dag));
        p.txtMaand->setText(QString::number(r.maand));
        p.txtJaar->setText(QStringLiteral("2024"));
        p.txtSubcategorie->setEditText(QLatin1String(r.sub));
        p.txtOmschrijving->setText(QLatin1String(r.omschrijving));
        p.txtBedrag->setText(QString::fromLatin1(r.incl).replace(u'.', venster.staat().opmaak.decimaalTeken));
        p.txtExcl->setText(QString::fromLatin1(r.excl).replace(u'.', venster.staat().opmaak.decimaalTeken));
        wacht(50);
    }
    venster.resize(900, 560);
    wacht(500);
    venster.grab().save(uit + QStringLiteral("/mainwindow.png"));
    return introGenomen ? 0 : 1;
}
