#pragma once
// A free-standing entry pane for window tests: the program state with a
// list, an in-memory grid showing it, scripted message boxes, and a pane
// standing in for pctReken (4575 by 9435 twips).
#include "columns/kolomhulp.h"
#include "columns/rijen.h"
#include "entry/ui_cijfertjes.h"
#include "entry/ui_invulpaneel.h"
#include "platform/geheugengrid.h"
#include "platform/twips.h"
#include "support/gescripte_berichten.h"
#include "support/paneelvelden.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

namespace ab::proef {

struct Paneel {
    PaneelStaat staat;
    GeheugenGrid grid;
    GescripteBerichten berichten;
    QWidget vlak;
    InvulPaneel *p = nullptr;
    PaneelVelden v; // the pane's controls, found by name

    explicit Paneel(bool zakelijk, int hoogteTwips = 9435)
    {
        staat.taal = kolomTaal();
        staat.lijst = kolomLijst(zakelijk, staat.taal);
        staat.opmaak = Opmaak{};
        grid.zetGrootte(9000, 6000);
        grid.setRijBron([this](int rij, qint32 rekening, int kolom) {
            const RijOpmaak o{staat.opmaak, false};
            return RijCelTekst(staat.lijst, o, rij, rekening, kolom);
        });
        vlak.resize(naarPixels(4575), naarPixels(hoogteTwips));
        p = new InvulPaneel(staat, grid, berichten, {}, &vlak);
        p->resize(vlak.size());
        p->klok = [] { return QDateTime(QDate(2025, 8, 7), QTime(14, 30)); };
        p->zetBedragVeld(zakelijk);
        p->zetInvulVeldenGoed();
        v = PaneelVelden(p);
        vlak.show();
    }
    LijstDocument &doc() { return staat.lijst; }
    RekeningVelden &rek(qint32 e) { return staat.lijst.rekeningen[e]; }
    quint8 categorie(qint32 e) const { return staat.lijst.rekeningen.categorie(e); }
    Bedrag t(int slot) const { return staat.totalen.totalen[size_t(slot)]; }
    // Selects grid row r as the user does.
    void kies(int r)
    {
        grid.setRow(r);
        p->Lijst_SelChange();
    }
    qint32 gekozen() { return p->getHuidigeRekening(); }
    // The grid's text of the selected row in the column of code c.
    QString cel(int c) { return grid.TextMatrix(grid.RowSel(), gridKolom(doc().kolommen, c)); }
    // Types text over the field's whole text, one key at a time.
    static void typ(QLineEdit *veld, const QString &tekst)
    {
        veld->setFocus();
        veld->selectAll();
        if (tekst.isEmpty())
            QTest::keyClick(veld, Qt::Key_Delete);
        else
            QTest::keyClicks(veld, tekst);
    }
    static void typ(QComboBox *veld, const QString &tekst) { typ(veld->lineEdit(), tekst); }
    static bool rood(QWidget *veld) { return veld->palette().color(QPalette::Base) == QColor(255, 0, 0); }
};

} // namespace ab::proef
