/*
 * Opens the filter dialog and switches the date format of the program. A click on a format goes
 * from the check marks and the pane's date label to the stored format, then to the date boxes and
 * the grid, and ends with the two status panels. The filter dialog is made when something first
 * asks for it; arranging the date boxes does so too, so it can exist before the filter was ever
 * opened.
 */
#include "shell/ui_filtercommandos.h"

#include "entry/ui_invulpaneel.h"
#include "shell/frmfilter.h"
#include "shell/ui_datumvelden.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace ab {

FilterCommandos::FilterCommandos(ProgrammaStaat &staat, Grid &Lijst, Vernieuwing toon,
                                 Berichten &berichten, InvulPaneel &paneel, QAction *MMfilter,
                                 const std::array<QAction *, 3> &MMdateFormat, std::array<QLabel *, 2> panelen,
                                 QWidget *eigenaar)
    : QObject(eigenaar), staat_(staat), Lijst_(Lijst), toon_(std::move(toon)), berichten_(berichten), paneel_(paneel),
      MMdateFormat_(MMdateFormat), panelen_(panelen), eigenaar_(eigenaar)
{
    MMfilter->setEnabled(true);
    connect(MMfilter, &QAction::triggered, this, [this] { MMfilter_Click(); });
    for (int i = 0; i < 3; ++i) {
        MMdateFormat_[size_t(i)]->setEnabled(true);
        connect(MMdateFormat_[size_t(i)], &QAction::triggered, this, [this, i] { MMdateFormat_Click(i); });
    }
}

frmFilter &FilterCommandos::filterVenster()
{
    if (!filter_) {
        // The callbacks hold the pane's address and read it when they run, so the dialog gets the
        // lists of that moment. The pane has to outlive their use.
        InvulPaneel *paneel = &paneel_;
        auto waarden = [paneel] {
            FilterWaarden w;
            w.subcategorieen = paneel->keuzeItems(-1);
            w.percentages = paneel->percentageItems();
            for (size_t k = 0; k < 3; ++k)
                w.extraLijsten[k] = paneel->keuzeItems(int(k));
            return w;
        };
        filter_ = new frmFilter(staat_, berichten_, waarden, eigenaar_);
        filter_->vandaag = [paneel] { return paneel->klok().date(); };
    }
    return *filter_;
}

void FilterCommandos::MMfilter_Click()
{
    // The dialog stores the criteria; after OK the grid shows what passes.
    toonWijziging(toon_, filterVenster().ShowForm());
}

void FilterCommandos::MMdateFormat_Click(int index)
{
    if (index < 0 || index > 2)
        return;
    // A click toggles a checkable item, so choosing the current format again would clear its mark;
    // the loop puts it back. setChecked does not emit triggered, so this handler is not entered
    // again.
    for (int k = 0; k < 3; ++k)
        MMdateFormat_[size_t(k)]->setChecked(k == index);
    static constexpr TaalTekst tekst[3] = {TaalTekst::DagMaandJaar, TaalTekst::MaandDagJaar, TaalTekst::JaarMaandDag};
    paneel_.zetDatumLabel(staat_.lijst.kolommen.kolomTitel[kDatum] + QStringLiteral(" (") + staat_.L(tekst[index])
                          + u')');

    // Choosing the current format skips the rearranging, but the label and the panels are still
    // written.
    if (index != staat_.opmaak.datumFormaat) {
        // Stored first, because ZetAlleDatumVelden reads the format from here.
        staat_.opmaak.datumFormaat = index;
        ZetAlleDatumVelden();
        // The grid's date cells are produced in the current format: shown anew.
        if (Lijst_.Rows() >= 2 && staat_.lijst.kolommen.kolomPositie[kDatum] >= 0)
            Lijst_.Vernieuw();
    }

    const QDate vandaag = paneel_.klok().date();
    panelen_[0]->setText(FormatDatum(uitQDate(vandaag), staat_.opmaak));
    panelen_[1]->setText(staat_.L(TaalTekst::DatumnotatieGewijzigd));
}

void FilterCommandos::ZetAlleDatumVelden()
{
    // A reference, so a format outside 0..2 is set to 0 in the stored settings by the first set
    // arranged.
    int &formaat = staat_.opmaak.datumFormaat;
    const std::array<QWidget *, 3> vakken = paneel_.datumVakken();
    ZetDatumVelden(vakken[0], vakken[1], vakken[2], formaat);
    frmFilter &f = filterVenster();
    for (int k = 0; k < 2; ++k) {
        const std::array<QWidget *, 3> set = f.datumVakken(k);
        ZetDatumVelden(set[0], set[1], set[2], formaat);
    }
    for (const auto &bron : andereSets_) {
        for (const DatumSet &set : bron())
            ZetDatumVelden(set[0], set[1], set[2], formaat);
    }
}

void FilterCommandos::voegDatumSetsToe(std::function<QVector<DatumSet>()> bron)
{
    // The new sets are not arranged here, but at the next ZetAlleDatumVelden.
    andereSets_.push_back(std::move(bron));
}

} // namespace ab
