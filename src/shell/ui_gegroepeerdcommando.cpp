/*
 * Shows the grouped list in one window that is made on first use and filled anew at each click.
 * The click passes the colours, then the stored settings, then builds the tables and shows the
 * result. While there is no window, fitting the choices to another list works on the list's data
 * directly, so it does not create one.
 */
#include "shell/ui_gegroepeerdcommando.h"

#include "platform/ui_grid.h"
#include "reports/frmgegroepeerd.h"
#include "reports/frmprint.h"
#include "reports/gegroepeerd.h"
#include "shell/ui_afdrukken.h"
#include "shell/ui_schemacommandos.h"

#include <QApplication>
#include <QWidget>

namespace ab {

GegroepeerdCommando::GegroepeerdCommando(ProgrammaStaat &staat, const Grid &Lijst, std::function<QDate()> vandaag,
                                         Berichten &berichten, Afdrukken &afdrukken, QWidget *eigenaar)
    : QObject(eigenaar), staat_(staat), Lijst_(Lijst), vandaag_(std::move(vandaag)), berichten_(berichten),
      afdrukken_(afdrukken), eigenaar_(eigenaar)
{
    setObjectName(QStringLiteral("GegroepeerdCommando"));
}

void GegroepeerdCommando::zetLocale(const RapportLocale &locale)
{
    // Kept as well as passed on, so that a window made later starts with it.
    locale_ = locale;
    if (venster_)
        venster_->zetLocale(locale_);
}

frmGegroepeerd &GegroepeerdCommando::maakVenster()
{
    if (!venster_) {
        // The lambda refers to the program state itself, so it stays valid after this method
        // returns and looks texts up in the language of that moment.
        const ProgrammaStaat &s = staat_;
        venster_ = new frmGegroepeerd(
            staat_.lijst, staat_.opmaak, [&s](TaalTekst k) { return s.L(k); }, locale_, vandaag_, Lijst_, berichten_,
            staat_.programmaSluit, staat_.programmaMap, eigenaar_);
        venster_->koppelPrinten({[this] { return afdrukken_.PrinterAanwezig(); },
                                 [this](const QString &titel, const QString &subtitel, int modus) {
                                     afdrukken_.dialoog().ShowPrintDialog(titel, subtitel, qint16(modus));
                                 },
                                 [this] { return afdrukken_.dialoogZichtbaar(); }});
        // The address points into the window, which is kept, so registering it once is enough.
        afdrukken_.zetBron(2, &venster_->printout());
    }
    return *venster_;
}

void GegroepeerdCommando::MMgegroepeerd_Click()
{
    frmGegroepeerd &v = maakVenster();
    // The grid in the colour scheme's colours.
    const QPalette systeem = QApplication::palette();
    const KleurSchema &s = staat_.schema;
    auto k = [&](SchemaKleur c) { return naarQColor(c, systeem); };
    // The values go by position: a changed order would give parts of the grid each other's
    // colours.
    v.zetGridKleuren({k(s.BackColor), k(s.BackColorBkg), k(s.BackColorFixed), k(s.BackColorSel), k(s.ForeColor),
                      k(s.ForeColorFixed), k(s.ForeColorSel), k(s.GridColor), k(s.GridColorFixed)});
    // The settings go in before the tables are built, and both before toon, which shows the window
    // modally.
    v.neemInstellingenOver();
    v.MaakTabellen(true);
    v.toon();
}

void GegroepeerdCommando::ZetPerList()
{
    if (venster_) {
        venster_->ZetPerList();
    } else {
        const ProgrammaStaat &s = staat_;
        GegroepeerdZetPerList(staat_.lijst, [&s](TaalTekst k) { return s.L(k); });
    }
}

} // namespace ab
