#pragma once
// The print preview: the pages of a printout as thumbnails in a strip, one in
// view at a time; a click on the page stores it as a page image in the
// program's temporary folder and opens that in the desktop's viewer. The
// pages are kept as their drawing calls and drawn only when they come into
// view, and only the last few page images clicked stay on disk. Created on
// first use and afterwards only hidden.
#include "platform/berichten.h"
#include "platform/ui_printdoel.h"
#include "reports/printvoorbeeld.h"
#include "model/taal.h"

#include <QDialog>
#include <deque>
#include <functional>
#include <map>
#include <memory>

class QLabel;
class QPushButton;

namespace ab {

class frmPrintPreview : public QDialog, public PaginaOntvanger {
    Q_OBJECT

public:
    // printer: the current printer, whose page the canvas takes; tempMap: the
    // folder of the page images, ending in "/"; programmaSluit: true once the
    // program is closing.
    frmPrintPreview(const PrinterKeuze &printer, const Taaltabel &taal, Berichten &berichten, const QString &tempMap,
                    const bool &programmaSluit, QWidget *eigenaar = nullptr);
    ~frmPrintPreview() override;

    // Before a printout draws on the canvas: an empty strip and the viewport,
    // buttons and window laid out for the orientation.
    void VoorbereidVoorbeeld(bool staand);
    // The first page in view, the window shown modally.
    void ToonVoorbeeld();
    void setPrevNextEnabledCaption();

    void cmdNext_Click();
    void cmdPrev_Click();
    void cmdClose_Click();
    void pctPreview_MouseDown(Qt::MouseButton knop);

    // A finished page of the canvas: kept and added to the strip.
    void PaginaKlaar(VoorbeeldPagina pagina) override;

    // The canvas a printout draws its preview pages on (never shown).
    VoorbeeldCanvas &canvas() { return *Picture2; }
    const VoorbeeldStrook &strook() const { return strook_; }
    // The path of page image n.
    QString paginaPad(int n) const;

    // How a page image is opened; tests replace it.
    std::function<bool(const QString &)> openBestand = OpenMetStandaardProgramma;

    // The thumbnail of page n, drawn when it is first shown (kept for a few pages).
    const QImage &duimnagel(int n);
    // The pages of the last preview.
    const VoorbeeldPaginas &paginas() const { return paginas_; }
    // Stores page n as its page image; a PrintFout when it cannot be written.
    void schrijfPagina(int n);

    // The page images kept on disk at most.
    static constexpr size_t bewaardeBestanden = 4;

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void zetStrook();
    void verwijderBestanden();

    const Taaltabel &taal_;
    Berichten &berichten_;
    QString tempMap_;
    const bool &programmaSluit_;
    VoorbeeldStrook strook_;
    std::map<int, QImage> duimnagels_;
    VoorbeeldPaginas paginas_;
    std::deque<int> geschreven_; // the page images on disk, the oldest first

    // --- controls ---
    std::unique_ptr<VoorbeeldCanvas> Picture2; // the canvas, never shown
    QWidget *Picture1 = nullptr;               // the viewport
    QWidget *pctPreview = nullptr;             // the strip inside it
    QLabel *lblDOH = nullptr;
    QPushButton *cmdPrev = nullptr, *cmdClose = nullptr, *cmdNext = nullptr;
};

} // namespace ab
