#pragma once
// The columns dialog: shown and hidden columns, their order, separate income
// and expense columns, titles, new and deleted extra columns. The rules live
// in KolomBewerker; this window shows its state and forwards the user's
// actions. Created on first use and kept; ShowForm fills it from the open
// list and shows it modally. OK and closing the window are the same: there
// is no Cancel, every action has changed the list already.
#include "columns/kolombewerker.h"
#include "platform/berichten.h"

#include <QDialog>
#include <QIcon>
#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;

namespace ab {

class frmKolommen : public QDialog {
    Q_OBJECT

public:
    // programmaMap: where the arrow pictures are; programmaSluit: true while
    // the program is closing, when closing the window only closes it.
    frmKolommen(LijstDocument &doc, const Taaltabel &taal, Berichten &berichten,
                KolomBewerker::SjabloonWisser wisInSjablonen, QString programmaMap, const bool &programmaSluit,
                QWidget *eigenaar = nullptr);

    // Fills the dialog from the open list and shows it modally; returns when
    // OK (or closing) has hidden it.
    void ShowForm();
    KolomBewerker &bewerker() { return bewerker_; }

    void ListZichtbaar_Click();
    void ListVerborgen_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdMoveIt_Click();
    void txtTitel_Change();
    void chkApart_Click();
    void cmdNieuweKolom_Click(int index);
    void cmdDelete_Click();
    void cmdOK_Click();

public slots:
    // Escape and the close box act as OK, unless the program is closing.
    void reject() override;

protected:
    bool eventFilter(QObject *object, QEvent *e) override;

private:
    // --- controls ---
    QGroupBox *FrameZichtbaar = nullptr, *FrameVerborgen = nullptr;
    QListWidget *ListZichtbaar = nullptr, *ListVerborgen = nullptr;
    QToolButton *cmdMoveIt = nullptr, *cmdUp = nullptr, *cmdDown = nullptr;
    QCheckBox *chkApart = nullptr;
    QGroupBox *Frame1 = nullptr;
    QLabel *lblInhoud = nullptr, *lblInhoud2 = nullptr, *lblTitel = nullptr;
    QLineEdit *txtTitel = nullptr;
    QPushButton *cmdDelete = nullptr;
    QGroupBox *FrameAddColumns = nullptr;
    std::array<QPushButton *, 3> cmdNieuweKolom{};
    QPushButton *cmdOK = nullptr;

    // Brings every control in line with the editor; focusOpLijst: the active
    // list takes the keyboard focus.
    void toon(bool focusOpLijst = false);
    void lijstKlik(bool zichtbaar);
    void meld(KolomBewerker::Melding melding, int soort = 0);
    QIcon plaatje(const char *naam) const;

    LijstDocument &doc_;
    const Taaltabel &taal_;
    Berichten &berichten_;
    KolomBewerker bewerker_;
    QString programmaMap_;
    const bool &programmaSluit_;
    bool bezig_ = false;
    int getoondeVersie_ = -1;
};

} // namespace ab
