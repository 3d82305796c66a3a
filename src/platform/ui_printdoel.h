#pragma once
// The print targets on Qt: the desktop's printers (through Qt's print
// support, which talks to CUPS), PDF files and the preview canvas.
//
// Every target measures text through an image of the printer's resolution,
// in a font without hinting: the preview and the paper then measure a text
// alike, so a text is cut and right-aligned in the preview exactly as it is
// on paper, however the canvas renders it at screen resolution.
#include "platform/printdoel.h"
#include "platform/printers.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <memory>
#include <vector>

class QPrinter;

namespace ab {

// The printers Qt knows.
class QtPrinters : public Printers {
public:
    QStringList Namen() const override;
    QString StandaardNaam() const override;
    std::optional<PaginaMaat> Maat(const QString &naam, bool staand) const override;
};

// One drawing call, in points.
struct TekenOpdracht {
    QString tekst;       // empty for a picture
    double x = 0, y = 0;
    double b = 0, h = 0; // a picture's size
    PrintLetter letter;
    bool transparant = false;
    quint32 kleur = 0;
    QImage beeld;        // the picture, when this draws one
};

class QtTekenDoel : public PrintDoel {
public:
    int meetDpi() const { return meetDpi_; }
    // The font of a print letter; sizes are points of the device drawn on.
    static QFont qFont(const PrintLetter &letter);
    // Draws calls on a painter whose device has pixelsPerPunt pixels a
    // point; the font is set only when it changes.
    class Tekenaar {
    public:
        Tekenaar(QPainter &p, double pixelsPerPunt) : p_(p), f_(pixelsPerPunt) {}
        void teken(const TekenOpdracht &o);

    private:
        QPainter &p_;
        double f_;
        std::optional<PrintLetter> letter_;
        double stijging_ = 0; // the font's ascent, device pixels
    };

protected:
    explicit QtTekenDoel(int meetDpi);
    void zetMeetDpi(int dpi);
    // Draws (or keeps) a call; the targets differ only in this.
    virtual void voerUit(TekenOpdracht opdracht) = 0;

    void tekenTekst(double xPt, double yPt, const QString &tekst) override;
    double tekstBreedtePt(const QString &tekst) override;
    double tekstHoogtePt(const QString &tekst) override;
    void tekenPlaatje(const QString &pad, double xPt, double yPt, double bPt, double hPt) override;

private:
    const QFontMetricsF &meetMaat();

    int meetDpi_ = reserveMeetDpi;
    QImage meetBeeld_;
    PrintLetter meetLetter_;
    std::optional<QFontMetricsF> meetMaat_;
};

// A printer or a PDF file. The pages are kept until EndDoc and only then
// drawn on the printer and sent, so a printout broken off by an error
// (Afbreken) sends nothing and leaves no file.
class QPrinterDoel : public QtTekenDoel {
public:
    // The desktop printer of that device name.
    static std::unique_ptr<QPrinterDoel> printer(const QString &naam);
    // A PDF file of that paper size, drawn on the whole sheet.
    static std::unique_ptr<QPrinterDoel> pdf(const QString &pad, const QPageSize &papier = QPageSize(QPageSize::A4));
    ~QPrinterDoel() override;

    QPrinter &qPrinter() { return *printer_; }

    void setOrientation(int orientatie) override;
    void NewPage() override;
    // Draws the kept pages on the printer; a printer that cannot start or
    // take a page is a PrintFout.
    void EndDoc() override;
    void Afbreken() override;
    bool DocumentOpen() const override { return open_; }

protected:
    explicit QPrinterDoel(std::unique_ptr<QPrinter> printer);
    double paginaBreedtePt() const override;
    double paginaHoogtePt() const override;
    double pixelsPerPunt() const override;
    void voerUit(TekenOpdracht opdracht) override;

private:
    std::unique_ptr<QPrinter> printer_;
    std::vector<std::vector<TekenOpdracht>> paginas_;
    bool open_ = false;
};

// The preview receives each finished page of the canvas.
class PaginaOntvanger {
public:
    virtual ~PaginaOntvanger() = default;
    // May throw PrintFout (the page could not be stored).
    virtual void PaginaKlaar(const QImage &pagina) = 0;
};

// The preview canvas: a white image of the page at the screen's 96 pixels
// per inch, measuring text at the current printer's resolution.
class VoorbeeldCanvas : public QtTekenDoel {
public:
    VoorbeeldCanvas(const PrinterKeuze &printer, PaginaOntvanger &ontvanger);
    ~VoorbeeldCanvas() override;

    static constexpr int schermDpi = 96;
    // The page drawn so far.
    const QImage &Image();
    void Cls();

    void ZetVoorbeeldPagina(bool staand) override;
    void EindeVoorbeeldPagina() override;

protected:
    double paginaBreedtePt() const override { return breedte_; }
    double paginaHoogtePt() const override { return hoogte_; }
    double pixelsPerPunt() const override { return schermDpi / 72.0; }
    void voerUit(TekenOpdracht opdracht) override;

private:
    void zetMaat(double breedte, double hoogte);

    const PrinterKeuze &printer_;
    PaginaOntvanger &ontvanger_;
    double breedte_ = reservePaginaBreedte, hoogte_ = reservePaginaHoogte;
    QImage beeld_;
    QPainter painter_;
    std::optional<Tekenaar> tekenaar_; // while the painter is active
};

// Opens a file of our own with the desktop's program for its type; false
// when that failed.
bool OpenMetStandaardProgramma(const QString &pad);

} // namespace ab
