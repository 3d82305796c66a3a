/*
 * Builds the period group box and keeps its preset choice and six date boxes in step. A preset,
 * picked by the user or set through zetListIndex, goes through Periode_Click, which writes the
 * boxes and signals once; an edit of a box goes through txtDag_Change, which drops the preset. Two
 * flags tell these paths apart: bezig_ silences changes made by code, periodeBezig_ keeps the
 * preset selected.
 */
#include "reports/ui_periodekiezer.h"
#include "platform/ui_vensterkit.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

namespace ab {

PeriodeKiezer::PeriodeKiezer(const Teksten &L, std::function<QDate()> vandaag, Qt::DayOfWeek eersteDag,
                             QWidget *parent)
    : QGroupBox(parent), vandaag_(std::move(vandaag)), eersteDag_(eersteDag)
{
    setObjectName(QStringLiteral("Frame1"));
    setTitle(L(TaalTekst::Periode));
    Periode = new QComboBox(this);
    Periode->setObjectName(QStringLiteral("Periode"));
    // An item's position is its preset code, so the seven texts must follow AlleDatums in that
    // order.
    for (int k = 0; k <= 6; ++k)
        Periode->addItem(L(plus(TaalTekst::AlleDatums, k)));

    auto vak = [this](const char *naam, int index, int lengte) {
        auto *v = new QLineEdit(this);
        v->setObjectName(QLatin1String(naam) + QString::number(index));
        v->setMaxLength(lengte);
        v->setAlignment(Qt::AlignRight);
        // One digit wider than the text allowed, plus 12 pixels: a year box measures five zeros.
        v->setFixedWidth(v->fontMetrics().horizontalAdvance(QString(lengte + 1, u'0')) + 12);
        selecteerBijFocus(v);
        connect(v, &QLineEdit::textChanged, this, [this, index] { txtDag_Change(index); });
        return v;
    };
    auto *rij = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
        txtDag[size_t(i)] = vak("txtDag", i, 2);
        txtMaand[size_t(i)] = vak("txtMaand", i, 2);
        txtJaar[size_t(i)] = vak("txtJaar", i, 4);
        sets_[size_t(i)] = new QHBoxLayout;
        sets_[size_t(i)]->setSpacing(2);
        if (i == 1) {
            lblTot = platLabel(this, QStringLiteral("-"));
            rij->addWidget(lblTot);
        }
        rij->addLayout(sets_[size_t(i)]);
    }
    rij->addStretch(1);
    auto *kolom = new QVBoxLayout(this);
    kolom->addWidget(Periode);
    kolom->addLayout(rij);
    zetDatumVolgorde(0);

    connect(Periode, &QComboBox::activated, this, [this] { Periode_Click(); });
    // Before any list chose a period, the boxes hold the open range.
    zetListIndex(0);
}

void PeriodeKiezer::focusOpKeuze()
{
    Periode->setFocus();
}

int PeriodeKiezer::ListIndex() const
{
    return Periode->currentIndex();
}

void PeriodeKiezer::zetListIndex(int index)
{
    {
        // An index outside the items, such as 7, selects nothing, as -1 does.
        const QSignalBlocker stil(Periode);
        Periode->setCurrentIndex(index >= 0 && index < Periode->count() ? index : -1);
    }
    Periode_Click();
}

PeriodeVakken PeriodeKiezer::vakken() const
{
    PeriodeVakken v;
    for (size_t i = 0; i < 2; ++i) {
        v.dag[i] = txtDag[i]->text();
        v.maand[i] = txtMaand[i]->text();
        v.jaar[i] = txtJaar[i]->text();
    }
    return v;
}

void PeriodeKiezer::zetDatumVolgorde(int datumFormaat)
{
    QWidget *vorige = Periode;
    for (size_t i = 0; i < 2; ++i) {
        std::array<QLineEdit *, 3> volgorde{txtDag[i], txtMaand[i], txtJaar[i]};
        if (datumFormaat == 1)
            volgorde = {txtMaand[i], txtDag[i], txtJaar[i]};
        else if (datumFormaat == 2)
            volgorde = {txtJaar[i], txtMaand[i], txtDag[i]};
        // All three leave the row first, so that adding them back gives the new order from left to
        // right.
        for (QLineEdit *v : volgorde)
            sets_[i]->removeWidget(v);
        for (QLineEdit *v : volgorde) {
            sets_[i]->addWidget(v);
            // vorige runs on from the first set into the second, so Tab goes from the preset
            // through all six boxes.
            setTabOrder(vorige, v);
            vorige = v;
        }
    }
}

void PeriodeKiezer::Periode_Click()
{
    bezig_ = true;
    periodeBezig_ = true;
    if (const auto p = PeriodePreset(Periode->currentIndex(), vandaag_(), eersteDag_)) {
        const PeriodeVakken v = VakkenVan(*p);
        for (size_t i = 0; i < 2; ++i) {
            txtDag[i]->setText(v.dag[i]);
            txtMaand[i]->setText(v.maand[i]);
            txtJaar[i]->setText(v.jaar[i]);
        }
    }
    // bezig_ ends before the call, or txtDag_Change would return without a signal; periodeBezig_
    // ends after it, or the preset just applied would be deselected. Six setText calls thus give
    // one gewijzigd, which also comes when no preset is selected and the boxes stay.
    bezig_ = false;
    txtDag_Change(0);
    periodeBezig_ = false;
}

void PeriodeKiezer::txtDag_Change(int)
{
    if (bezig_)
        return;
    if (!periodeBezig_) {
        const QSignalBlocker stil(Periode);
        Periode->setCurrentIndex(-1);
    }
    emit gewijzigd();
}

} // namespace ab
