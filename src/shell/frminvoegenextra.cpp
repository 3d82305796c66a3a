/*
 * Asks where one extra column of an inserted list goes: to a new column, to one of three existing
 * ones, or nowhere. toon lays out the kept dialog afresh for each question and waits in exec,
 * while the click handlers report the choice to the InvoegenExtra behind keuze_. That pointer is
 * set only during toon.
 */
#include "shell/frminvoegenextra.h"

#include "platform/twips.h"
#include "platform/ui_vensterkit.h"

#include <QLabel>
#include <QPushButton>

namespace ab {

namespace {

// Sizes in twips: 120 margin + 4455 button + 120 margin = 4695.
constexpr int breedte = 4695;
constexpr int knopBreedte = 4455;
constexpr int knopHoogte = 375;

} // namespace

frmInvoegenExtra::frmInvoegenExtra(const Taaltabel &taal, QWidget *eigenaar) : QDialog(eigenaar), taal_(taal)
{
    setObjectName(QStringLiteral("frmInvoegenExtra"));
    setWindowTitle(taal_.L(TaalTekst::ExtraKolom));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lblUitleg = platLabel(this); // carries a title from the inserted file
    lblUitleg->setObjectName(QStringLiteral("lblUitleg"));
    lblUitleg->setWordWrap(true);
    plaatsTwips(lblUitleg, 120, 120, knopBreedte, 735);
    cmdNieuweKolom = new QPushButton(taal_.L(TaalTekst::ExtraKolomToevoegen), this);
    cmdNieuweKolom->setObjectName(QStringLiteral("cmdNieuweKolom"));
    plaatsTwips(cmdNieuweKolom, 120, 960, knopBreedte, knopHoogte);
    cmdNegeren = new QPushButton(taal_.L(TaalTekst::ExtraKolomNegeren), this);
    cmdNegeren->setObjectName(QStringLiteral("cmdNegeren"));
    plaatsTwips(cmdNegeren, 120, 1440, knopBreedte, knopHoogte);
    // These three get no caption or place here, since both depend on the question. k is captured
    // by value, so each button keeps its own index.
    for (int k = 0; k < 3; ++k) {
        auto *knop = new QPushButton(this);
        knop->setObjectName(QStringLiteral("cmdBestaandeKolom%1").arg(k));
        cmdBestaandeKolom[size_t(k)] = knop;
        connect(knop, &QPushButton::clicked, this, [this, k] { cmdBestaandeKolom_Click(k); });
    }
    connect(cmdNieuweKolom, &QPushButton::clicked, this, [this] { cmdNieuweKolom_Click(); });
    connect(cmdNegeren, &QPushButton::clicked, this, [this] { cmdNegeren_Click(); });
}

// keuze is only borrowed and must live until this returns.
void frmInvoegenExtra::toon(InvoegenExtra &keuze)
{
    keuze_ = &keuze;
    lblUitleg->setText(keuze.uitleg());
    cmdNieuweKolom->setEnabled(keuze.nieuweKolomMogelijk());
    for (int k = 0; k < 3; ++k) {
        QPushButton *knop = cmdBestaandeKolom[size_t(k)];
        // A button's "&" is shown as it is, not taken as an access key.
        knop->setText(QString(keuze.bestaandeKolomTekst(k)).replace(u'&', QStringLiteral("&&")));
        // A negative top means this column is not offered. Visibility is set both ways because an
        // earlier question may have hidden the button.
        const int top = keuze.bestaandeKolomTop(k);
        knop->setVisible(top >= 0);
        if (top >= 0)
            plaatsTwips(knop, 120, top, knopBreedte, knopHoogte);
    }
    // The height differs per question, so the fixed size is set again each time.
    setFixedSize(naarPixels(breedte), naarPixels(keuze.hoogte()));
    exec();
    // The dialog outlives the question, so the pointer must not linger.
    keuze_ = nullptr;
}

// A disabled button cannot take the focus, so Ignore gets it when no new column is possible.
// Setting it at each showing also undoes the focus left by the previous question.
void frmInvoegenExtra::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (cmdNieuweKolom->isEnabled())
        cmdNieuweKolom->setFocus();
    else
        cmdNegeren->setFocus();
}

// index is 0 to 2, as bound in the constructor. With no question open the click merely closes the
// dialog.
void frmInvoegenExtra::cmdBestaandeKolom_Click(int index)
{
    if (keuze_)
        keuze_->kiesBestaandeKolom(index);
    accept();
}

void frmInvoegenExtra::cmdNieuweKolom_Click()
{
    if (keuze_)
        keuze_->kiesNieuweKolom();
    accept();
}

// Reports the refusal explicitly, whereas Escape or the close box ends exec without calling
// keuze_.
void frmInvoegenExtra::cmdNegeren_Click()
{
    if (keuze_)
        keuze_->negeer();
    accept();
}

} // namespace ab
