#include "shell/ui_overzichtcommandos.h"

#include "reports/frmoverzicht.h"
#include "reports/overzicht.h"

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
        venster_ = new frmOverzicht(staat_.lijst, staat_.opmaak, [&s](Tekst k) { return s.L(k); }, locale_, vandaag_,
                                    staat_.diagramKleuren, Lijst_, eigenaar_);
    }
    venster_->neemInstellingenOver();
    venster_->zetKolomBreedtes();
    venster_->MaakTabel(true);
    venster_->exec();
}

void OverzichtCommandos::ZetPerList()
{
    if (venster_) {
        venster_->ZetPerList();
    } else {
        const ProgrammaStaat &s = staat_;
        OverzichtZetPerList(staat_.lijst, [&s](Tekst k) { return s.L(k); });
    }
}

} // namespace ab
