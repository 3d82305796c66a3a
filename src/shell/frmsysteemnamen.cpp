/*
 * Lets the user edit the words a list uses, in a modal dialog of two columns: seven words without
 * a capital on the left and the capitalised forms of the first three on the right. The constructor
 * builds and places the controls once, and the texts are read again from doc_ at each ShowForm.
 * The fields pass between dialog and document as one NaamVelden, in which index i belongs to
 * Text1[i] both when filling and when applying. The dialog keeps references to the document and
 * the language table, so both must outlive it.
 */
#include "shell/frmsysteemnamen.h"

#include "model/ansi.h"
#include "platform/twips.h"
#include "platform/ui_invoer.h"
#include "platform/ui_vensterkit.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace ab {

namespace {

constexpr int rijHoogte = 360; // twips
constexpr int veldHoogte = 315;
constexpr int labelBreedte = 1935;
constexpr int veldBreedte = 2040;

} // namespace

frmSysteemNamen::frmSysteemNamen(LijstDocument &doc, const Taaltabel &taal, QWidget *eigenaar)
    : QDialog(eigenaar), doc_(doc), taal_(taal)
{
    setObjectName(QStringLiteral("frmSysteemNamen"));
    setWindowTitle(taal_.L(TaalTekst::NamenTitel));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    lblUitleg = platLabel(this, taal_.L(TaalTekst::NamenUitleg));

    lblUitleg->setObjectName(QStringLiteral("lblUitleg"));
    lblUitleg->setWordWrap(true);
    plaatsTwips(lblUitleg, 120, 120, 6495, 615);

    FrameNamen = new QGroupBox(taal_.L(TaalTekst::Woorden), this);

    FrameNamen->setObjectName(QStringLiteral("FrameNamen"));
    // Eight rows of 360, the column headings and seven words, with 300 above and 60 below: 3240
    // twips.
    const int frameHoogte = 300 + 8 * rijHoogte + 60;
    plaatsTwips(FrameNamen, 120, 840, 6495, frameHoogte);
    // The columns start at 2175 and 4335. The right one ends at 6375, which leaves the same 120
    // twips to the frame's edge as on the left.
    const int links = 120, kolom1 = links + labelBreedte + 120, kolom2 = kolom1 + veldBreedte + 120;
    lblZonder = platLabel(FrameNamen, taal_.L(TaalTekst::ZonderHoofdletter));
    lblZonder->setObjectName(QStringLiteral("lblZonder"));
    plaatsTwips(lblZonder, kolom1, 300, veldBreedte, veldHoogte);
    lblMet = platLabel(FrameNamen, taal_.L(TaalTekst::MetHoofdletter));
    lblMet->setObjectName(QStringLiteral("lblMet"));
    plaatsTwips(lblMet, kolom2, 300, veldBreedte, veldHoogte);

    // Row labels show the default words, whatever the list's words are.
    const std::array<std::pair<QLabel **, TaalTekst>, 7> rijen = {{{&lblInkomsten, TaalTekst::Inkomsten},
                                                               {&lblUitgaven, TaalTekst::Uitgaven},
                                                               {&lblBTW, TaalTekst::Btw},
                                                               {&lblInclusief, TaalTekst::Inclusief},
                                                               {&lblExclusief, TaalTekst::Exclusief},
                                                               {&lblIncl, TaalTekst::Incl},
                                                               {&lblExcl, TaalTekst::Excl}}};
    // Row r lies one row below the headings: r = 0 starts at 660 and r = 6 at 2820. The label is
    // stored in its member through the pointer in the table.
    for (size_t r = 0; r < rijen.size(); ++r) {
        const int boven = 300 + int(r + 1) * rijHoogte;
        *rijen[r].first = platLabel(FrameNamen, taal_.L(rijen[r].second) + u':');
        plaatsTwips(*rijen[r].first, links, boven + 30, labelBreedte, veldHoogte);
        Text1[r] = new QLineEdit(FrameNamen);
        plaatsTwips(Text1[r], kolom1, boven, veldBreedte, veldHoogte);
        // Only the first three rows have a capitalised form. Its index is r + 7, so the VAT row (r
        // = 2) holds Text1[2] and Text1[9].
        if (r < 3) {
            Text1[r + 7] = new QLineEdit(FrameNamen);
            plaatsTwips(Text1[r + 7], kolom2, boven, veldBreedte, veldHoogte);
        }
    }
    for (int i = 0; i < aantalNaamVelden; ++i) {
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        // Typing stops at the limit; a longer stored word is still shown whole.
        begrensInvoer(Text1[size_t(i)], naamVeldMax, ansiBaar);
        selecteerBijFocus(Text1[size_t(i)]);
    }
    // Tab order: down the left column, then the right one.
    for (int i = 1; i < aantalNaamVelden; ++i)
        setTabOrder(Text1[size_t(i - 1)], Text1[size_t(i)]);

    const int knopTop = 840 + frameHoogte + 120;
    cmdOK = new QPushButton(taal_.L(TaalTekst::OK), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    plaatsTwips(cmdOK, 6615 - 2 * 1455 - 120, knopTop, 1455, 375);
    cmdCancel = new QPushButton(taal_.L(TaalTekst::Annuleren), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Keeps Cancel from becoming the default button when it gets the focus; Enter stays with OK.
    cmdCancel->setAutoDefault(false);
    plaatsTwips(cmdCancel, 6615 - 1455, knopTop, 1455, 375);
    setTabOrder(Text1.back(), cmdOK);
    setTabOrder(cmdOK, cmdCancel);
    setFixedSize(naarPixels(6735), naarPixels(knopTop + 375 + 120));

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
}

void frmSysteemNamen::vulVelden()
{
    const NaamVelden velden = NaamVeldenVan(doc_.systeemNamen);
    for (int i = 0; i < aantalNaamVelden; ++i) {
        Text1[size_t(i)]->setText(velden[size_t(i)]);
    }
}

void frmSysteemNamen::ShowForm()
{
    vulVelden();
    // The dialog is not visible yet. Qt remembers the focus widget and gives it the focus once
    // exec has shown the window.
    Text1[0]->setFocus();
    // The result is not needed, because cmdOK_Click has applied the words before exec returns.
    exec();
}

void frmSysteemNamen::cmdOK_Click()
{
    // All fields are collected first, so the words are applied in a single call and not one by
    // one.
    NaamVelden velden;
    for (int i = 0; i < aantalNaamVelden; ++i)
        velden[size_t(i)] = Text1[size_t(i)]->text();
    PasSysteemNamenToe(doc_, taal_, velden);
    QDialog::accept();
}

void frmSysteemNamen::cmdCancel_Click()
{
    QDialog::reject();
}

} // namespace ab
