#pragma once
// A print target that draws nothing and records every call, so a printout
// can be checked without a printer or a window. Text is measured by a fixed
// rule: each character is breedtePerTeken x the font size wide, and a line
// is hoogtePerPunt x the font size high.
#include "platform/printdoel.h"

#include <QStringList>
#include <vector>

namespace ab {

struct PrintOpname {
    QString wat;      // Print, PaintPicture, Orientation, NewPage, EndDoc, Afbreken,
                      // ZetVoorbeeldPagina, EindeVoorbeeldPagina
    QString tekst;    // the text printed, the picture's path, the orientation
    double x = 0, y = 0; // points
    double b = 0, h = 0; // points; a picture's size (-1: its own)
    PrintLetter letter;
    bool transparant = false;
    quint32 kleur = 0;
    int pagina = 0;   // counted from 0; every new page adds 1

    // One readable line: "Print 21,21 Arial 28 B: Title"; metKleur adds a
    // text's background and colour: "Print 21,21 Arial 28 B transparent 008000: Title".
    QString regel(bool metKleur = false) const;
};

class OpnameDoel : public PrintDoel {
public:
    // The drawable page in points, portrait; landscape swaps the two.
    explicit OpnameDoel(double breedte = reservePaginaBreedte, double hoogte = reservePaginaHoogte)
        : breedte_(breedte), hoogte_(hoogte) {}

    std::vector<PrintOpname> opnamen;
    double breedtePerTeken = 0.5;
    double hoogtePerPunt = 1.25;

    // The calls without their details ("Print", "NewPage", ...), in order.
    QStringList oproepen() const;
    // One readable line per call: "Print 21,21 Arial 28 B: Title".
    QStringList regels() const;
    // The texts printed on page p, in order.
    QStringList teksten(int pagina) const;

    void setOrientation(int orientatie) override;
    void NewPage() override;
    void EndDoc() override;
    void Afbreken() override;
    bool DocumentOpen() const override { return open_; }
    void ZetVoorbeeldPagina(bool staand) override;
    void EindeVoorbeeldPagina() override;

protected:
    double paginaBreedtePt() const override;
    double paginaHoogtePt() const override;
    double pixelsPerPunt() const override { return 96.0 / 72.0; }
    void tekenTekst(double xPt, double yPt, const QString &tekst) override;
    double tekstBreedtePt(const QString &tekst) override;
    double tekstHoogtePt(const QString &tekst) override;
    // A missing file is a PrintFout, as with a real target.
    void tekenPlaatje(const QString &pad, double xPt, double yPt, double bPt, double hPt) override;

private:
    void neemOp(const QString &wat, const QString &tekst = {}, double x = 0, double y = 0, double b = 0, double h = 0);

    double breedte_, hoogte_;
    int pagina_ = 0;
    bool open_ = false;
};

} // namespace ab
