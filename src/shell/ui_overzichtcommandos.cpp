/*
 * Keeps one overview window and one printout for the open list. The window is made at the first
 * menu click; the print connection and the locale may be set before or after that, because each is
 * stored here and also passed to a window that exists. Each click takes over the settings, sets
 * the column widths and builds the table, in that order, before the window is shown.
 */
#include "shell/ui_overzichtcommandos.h"

#include "reports/frmoverzicht.h"
#include "reports/overzicht.h"
#include "reports/overzichtprint.h"

#include <QAction>
#include <QWidget>

namespace ab {

OverzichtCommandos::OverzichtCommandos(ProgrammaStaat &staat, const Grid &Lijst, std::function<QDate()> vandaag,
                                       QAction *MMoverzicht, QWidget *eigenaar)
    : QObject(eigenaar), staat_(staat), Lijst_(Lijst), vandaag_(std::move(vandaag)), eigenaar_(eigenaar)
{
    setObjectName(QStringLiteral("OverzichtCommandos"));
    MMoverzicht->setEnabled(true);
    connect(MMoverzicht, &QAction::triggered, this, &OverzichtCommandos::MMoverzicht_Click);
}

OverzichtCommandos::~OverzichtCommandos() = default;

void OverzichtCommandos::koppelPrinten(std::function<bool()> printerAanwezig,
                                       std::function<void(const QString &, const QString &, int)> toonDialoog,
                                       const std::function<void(PrintBron *)> &zetBron, Berichten &berichten)
{
    printerAanwezig_ = std::move(printerAanwezig);
    toonDialoog_ = std::move(toonDialoog);
    berichten_ = &berichten;
    // A reference to the state object itself, so the text lookup that captures s stays valid after
    // this method returns.
    const ProgrammaStaat &s = staat_;
    OverzichtVenster venster;
    // These functions look venster_ up when called, not now, so the printout can be made before
    // the window exists; until then it gets a null table and no percentages.
    venster.tabel = [this]() -> const OverzichtTabel * { return venster_ ? &venster_->tabel() : nullptr; };
    venster.percentages = [this] { return venster_ && venster_->toontPercentages(); };
    venster.verberg = [this] {
        if (venster_)
            venster_->verbergVoorPrinten();
    };
    venster.toon = [this] {
        if (venster_)
            venster_->toonNaPrinten();
    };
    printout_ = std::make_unique<OverzichtPrintout>([&s](TaalTekst k) { return s.L(k); }, staat_.programmaMap,
                                                    berichten, std::move(venster));
    zetBron(printout_.get());
    if (venster_)
        venster_->koppelPrinten({printerAanwezig_, toonDialoog_, berichten_});
}

void OverzichtCommandos::zetLocale(const RapportLocale &locale)
{
    locale_ = locale;
    if (venster_)
        venster_->zetLocale(locale_);
}

void OverzichtCommandos::MMoverzicht_Click()
{
    if (!venster_) {
        const ProgrammaStaat &s = staat_;
        venster_ = new frmOverzicht(
            staat_.lijst, staat_.opmaak, [&s](TaalTekst k) { return s.L(k); }, locale_, vandaag_, staat_.diagramKleuren,
            Lijst_, eigenaar_);
        // Covers a koppelPrinten that ran before the window was made; the opposite order is
        // handled there.
        if (toonDialoog_)
            venster_->koppelPrinten({printerAanwezig_, toonDialoog_, berichten_});
    }
    venster_->neemInstellingenOver();
    venster_->zetKolomBreedtes();
    venster_->MaakTabel(true);
    // The print dialog hides the window while it is open; when it closes the
    // window comes back, modal again.
    do
        venster_->exec();
    while (venster_->neemTerugNaPrinten());
}

void OverzichtCommandos::ZetPerList()
{
    if (venster_) {
        venster_->ZetPerList();
    } else {
        // Without a window the stored choices are fitted directly, so no window has to be created
        // for it.
        const ProgrammaStaat &s = staat_;
        OverzichtZetPerList(staat_.lijst, [&s](TaalTekst k) { return s.L(k); });
    }
}

} // namespace ab
