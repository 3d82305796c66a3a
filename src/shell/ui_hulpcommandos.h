#pragma once
// The Help menu of the main window and the intro screen at start-up: the help
// and version documents, the two web pages, the about box and the hidden item
// it reveals.
#include "shell/hulpdocumenten.h"

#include <QObject>
#include <functional>
#include <memory>

class QAction;

namespace ab {

class Form1;
class frmIntro;
class InvulPaneel;
class Schil;

// The Help menu's items.
struct HulpMenu {
    QAction *MMhelp = nullptr, *MMversie = nullptr, *MMinfo = nullptr, *MMegg = nullptr;
    QAction *MMwebsite = nullptr, *MMwebsite2 = nullptr;
};

class HulpCommandos : public QObject {
    Q_OBJECT

public:
    // Wires the Help menu items of venster; the menu captions are set by the
    // window. The hidden item shows its picture in paneel.
    HulpCommandos(Form1 &venster, const HulpMenu &menu, InvulPaneel &paneel);
    ~HulpCommandos() override;

    void MMhelp_Click();
    void MMversie_Click();
    void MMinfo_Click();
    void MMegg_Click();
    void MMwebsite_Click();
    void MMwebsite2_Click();
    // Shows a web item only when it has an address to open: the home page,
    // and the address of the language file's text. Called once the
    // language texts are in.
    void zetWebItems();
    // Builds the intro screen, shows it modally and destroys it.
    void toonIntro();

    // The desktop opener; tests give one that records what it is asked.
    void zetSchil(Schil *schil) { schil_ = schil; }
    Schil &schil();
    // How the intro screen is shown; by default modally. Tests replace it.
    void zetIntroTonen(std::function<void(frmIntro &)> tonen) { introTonen_ = std::move(tonen); }

private:
    Form1 &venster_;
    HulpMenu menu_;
    InvulPaneel &paneel_;
    std::unique_ptr<Schil> eigenSchil_;
    Schil *schil_ = nullptr;
    InfoTeller teller_;
    std::function<void(frmIntro &)> introTonen_;
};

} // namespace ab
