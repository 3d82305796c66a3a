#pragma once
// The intro screen shown at start-up until the user switches it off: a
// welcome line, buttons for the help and version documents, a start button
// and a check box "do not show again".
#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace ab {

class Berichten;
class Schil;
struct ProgrammaStaat;

class frmIntro : public QDialog {
    Q_OBJECT

public:
    frmIntro(ProgrammaStaat &staat, Berichten &berichten, Schil &schil, QWidget *eigenaar = nullptr);

    // Caption, background picture, the buttons' pictures and the captions.
    void Form_Load();
    void Form_Activate();
    // However the screen closes: the check box decides whether it comes again.
    void Form_Unload();
    void cmdBegin_Click();
    void cmdHelp_Click();
    void cmdVersie_Click();

    // The picture of a button: tekst in the drawing font, white on green,
    // exactly as large as the text.
    QPixmap tekstPlaatje(const QString &tekst) const;

    void done(int r) override;

protected:
    bool event(QEvent *e) override;
    void paintEvent(QPaintEvent *e) override;

private:
    QLabel *lbl1 = nullptr, *lbl2 = nullptr, *lbl3 = nullptr, *lbl4 = nullptr;
    QPushButton *cmdHelp = nullptr, *cmdVersie = nullptr, *cmdBegin = nullptr;
    QCheckBox *Check1 = nullptr;

    ProgrammaStaat &staat_;
    Berichten &berichten_;
    Schil &schil_;
    QPixmap achtergrond_;
    bool ontladen_ = false;
};

} // namespace ab
