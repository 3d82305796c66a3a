/*
 * Lets the user choose group lines and one page option in a modal dialog, and keeps the answer for
 * the caller to read. The caller fills it with vul, waits in vraag, and afterwards asks aangevinkt
 * and perPagina. The buttons only hide the dialog, which ends exec(); nietPrinten_ carries the
 * difference between OK and the rest.
 */
#include "reports/frmgroepafdrukken.h"

#include "platform/twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace ab {

frmGroepAfdrukken::frmGroepAfdrukken(Teksten L, Berichten &berichten, const bool &programmaSluit, QWidget *eigenaar)
    : QDialog(eigenaar), L_(std::move(L)), berichten_(berichten), programmaSluit_(programmaSluit)
{
    setObjectName(QStringLiteral("frmGroepAfdrukken"));
    setWindowTitle(L_(TaalTekst::TipGegroepeerd) + QStringLiteral(" - ") + L_(TaalTekst::TipAfdrukken));
    setModal(true);

    Frame1 = new QGroupBox(L_(TaalTekst::TeAfdrukkenGroepen), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    List1 = new QListWidget(Frame1);
    List1->setObjectName(QStringLiteral("List1"));
    // An item counts as ticked when it is selected; in this mode a click switches one line without
    // touching the others.
    List1->setSelectionMode(QAbstractItemView::MultiSelection);
    List1->setMinimumSize(naarPixels(3600), naarPixels(2400));
    auto *lijst = new QVBoxLayout(Frame1);
    lijst->addWidget(List1);

    auto knop = [this](const char *naam, TaalTekst tekst) {
        auto *k = new QPushButton(L_(tekst), this);
        k->setObjectName(QLatin1String(naam));
        k->setAutoDefault(false);
        return k;
    };
    cmdAll = knop("cmdAll", TaalTekst::AllesKiezen);
    cmdNothing = knop("cmdNothing", TaalTekst::NietsKiezen);
    chkApart = new QCheckBox(L_(TaalTekst::GroepPerPagina), this);
    chkApart->setObjectName(QStringLiteral("chkApart"));
    cmdOK = knop("cmdOK", TaalTekst::OK);
    // The buttons have auto-default off, so Enter goes to OK.
    cmdOK->setDefault(true);
    cmdCancel = knop("cmdCancel", TaalTekst::Annuleren);

    auto *keuze = new QHBoxLayout;
    keuze->addWidget(cmdAll);
    keuze->addWidget(cmdNothing);
    keuze->addStretch(1);
    auto *onder = new QHBoxLayout;
    onder->addStretch(1);
    onder->addWidget(cmdOK);
    onder->addWidget(cmdCancel);
    auto *geheel = new QVBoxLayout(this);
    geheel->addWidget(Frame1, 1);
    geheel->addLayout(keuze);
    geheel->addWidget(chkApart);
    geheel->addLayout(onder);

    connect(cmdAll, &QPushButton::clicked, this, [this] { cmdAll_Click(); });
    connect(cmdNothing, &QPushButton::clicked, this, [this] { cmdNothing_Click(); });
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmGroepAfdrukken::vul(const QStringList &groepen, const std::vector<bool> &vinkjes, bool perPagina)
{
    List1->clear();
    List1->addItems(groepen);
    // Lines beyond the end of vinkjes stay unselected: three lines with vinkjes {true} select only
    // the first.
    for (int n = 0; n < List1->count(); ++n)
        List1->item(n)->setSelected(size_t(n) < vinkjes.size() && vinkjes[size_t(n)]);
    chkApart->setChecked(perPagina);
}

bool frmGroepAfdrukken::vraag()
{
    // Only OK prints: a dialog that closes any other way prints nothing.
    nietPrinten_ = true;
    exec();
    return !nietPrinten_;
}

// A number outside the list, negative ones included, gives false instead of reaching a null item.
bool frmGroepAfdrukken::aangevinkt(int n) const
{
    const QListWidgetItem *item = n >= 0 && n < List1->count() ? List1->item(n) : nullptr;
    return item && item->isSelected();
}

bool frmGroepAfdrukken::perPagina() const
{
    return chkApart->isChecked();
}

void frmGroepAfdrukken::cmdAll_Click()
{
    List1->selectAll();
}

void frmGroepAfdrukken::cmdNothing_Click()
{
    List1->clearSelection();
}

// With nothing selected the dialog stays open after the message. Otherwise the flag is cleared
// before hide(), so that vraag finds it once exec() returns.
void frmGroepAfdrukken::cmdOK_Click()
{
    if (List1->selectedItems().isEmpty()) {
        berichten_.MsgBox(L_(TaalTekst::KiesGroep), vbInformation, L_(TaalTekst::AfdrukkenFout));
        return;
    }
    nietPrinten_ = false;
    hide();
}

void frmGroepAfdrukken::cmdCancel_Click()
{
    nietPrinten_ = true;
    hide();
}

// Escape has to set nietPrinten_ as Cancel does, so it takes the same path.
void frmGroepAfdrukken::reject()
{
    cmdCancel_Click();
}

void frmGroepAfdrukken::closeEvent(QCloseEvent *e)
{
    // While the program closes, the event is accepted and nietPrinten_ keeps the true that vraag
    // gave it, so vraag still reports no confirmation.
    if (programmaSluit_) {
        e->accept();
        return;
    }
    e->ignore();
    cmdCancel_Click();
}

} // namespace ab
