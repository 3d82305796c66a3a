#pragma once
// The print options of the grouped list: which groups to print and whether
// each group gets a page of its own. Created on first use and afterwards
// only hidden; its list is filled afresh for every print request. OK with
// nothing ticked is refused with a message; Cancel, Escape and the close
// box print nothing.
#include "platform/berichten.h"
#include "reports/groepering.h"

#include <QDialog>
#include <vector>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QPushButton;

namespace ab {

class frmGroepAfdrukken : public QDialog {
    Q_OBJECT

public:
    // programmaSluit: true once the program is closing (the close box then
    // closes the dialog instead of cancelling).
    frmGroepAfdrukken(Teksten L, Berichten &berichten, const bool &programmaSluit, QWidget *eigenaar = nullptr);

    // The list gets the group lines, item n ticked when vinkjes[n]; the check
    // box starts from perPagina.
    void vul(const QStringList &groepen, const std::vector<bool> &vinkjes, bool perPagina);
    // Shows the dialog modally; true when the user confirmed.
    bool vraag();

    // True until the user confirms with OK.
    bool nietPrinten() const { return nietPrinten_; }
    // Whether item n is ticked.
    bool aangevinkt(int n) const;
    bool perPagina() const;

    void cmdAll_Click();
    void cmdNothing_Click();
    void cmdOK_Click();
    void cmdCancel_Click();

public slots:
    void reject() override; // Escape: as Cancel

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    Teksten L_;
    Berichten &berichten_;
    const bool &programmaSluit_;
    bool nietPrinten_ = true;

    // --- controls ---
    QGroupBox *Frame1 = nullptr;
    QListWidget *List1 = nullptr;
    QCheckBox *chkApart = nullptr;
    QPushButton *cmdAll = nullptr, *cmdNothing = nullptr, *cmdOK = nullptr, *cmdCancel = nullptr;
};

} // namespace ab
