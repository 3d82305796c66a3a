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
    // The faces a font name is drawn in, the first one installed.
    static QStringList families(const QString &naam);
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
    // A PDF file of that paper size, drawn on the whole sheet; the file is
    // written at EndDoc and replaces one of that name only when complete.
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
    void zetPdfOpZijnPlaats();

    std::unique_ptr<QPrinter> printer_;
    QString pdfPad_; // a PDF file's place; empty for a printer
    std::vector<std::vector<TekenOpdracht>> paginas_;
    bool open_ = false;
};

// A finished page of the preview canvas: its drawing calls and its size in
// points, drawn into an image only when the page is shown.
struct VoorbeeldPagina {
    std::vector<TekenOpdracht> opdrachten;
    double breedte = reservePaginaBreedte;
    double hoogte = reservePaginaHoogte;
};

// The preview receives each finished page of the canvas.
class PaginaOntvanger {
public:
    virtual ~PaginaOntvanger() = default;
    // May throw PrintFout (the page could not be kept).
    virtual void PaginaKlaar(VoorbeeldPagina pagina) = 0;
};

// The pages of a preview, each kept as its drawing calls packed and
// compressed (a few hundred bytes for a page of rows), so a long printout
// costs memory in proportion to its text, never a picture per page. The
// fonts and pictures the pages use are kept once.
class VoorbeeldPaginas {
public:
    void wis();
    int aantal() const { return int(paginas_.size()); }
    void voegToe(const VoorbeeldPagina &pagina);
    // Page n as it was handed on; n must lie within 0 .. aantal() - 1.
    VoorbeeldPagina pagina(int n) const;
    // Page n drawn at the screen's 96 pixels per inch.
    QImage beeld(int n) const;
    // The bytes the packed pages take.
    qint64 opslag() const { return opslag_; }

private:
    struct Ingepakt {
        QByteArray data;
        double breedte = 0, hoogte = 0;
    };
    quint16 letterIndex(const PrintLetter &letter);
    quint32 beeldIndex(const QImage &beeld);

    std::vector<Ingepakt> paginas_;
    std::vector<PrintLetter> letters_;
    std::vector<QImage> beelden_;
    qint64 opslag_ = 0;
};

// A page of calls drawn on a white image at the screen's 96 pixels per inch.
QImage TekenVoorbeeldPagina(const VoorbeeldPagina &pagina);

// The preview canvas: the page being drawn, kept as its drawing calls,
// measuring text at the current printer's resolution. Its size is the
// current printer's drawable page, at the screen's 96 pixels per inch.
class VoorbeeldCanvas : public QtTekenDoel {
public:
    VoorbeeldCanvas(const PrinterKeuze &printer, PaginaOntvanger &ontvanger);
    ~VoorbeeldCanvas() override;

    static constexpr int schermDpi = 96;
    // The page drawn so far, as an image.
    QImage Image() const;
    void Cls();

    void ZetVoorbeeldPagina(bool staand) override;
    void EindeVoorbeeldPagina() override;

protected:
    double paginaBreedtePt() const override { return pagina_.breedte; }
    double paginaHoogtePt() const override { return pagina_.hoogte; }
    double pixelsPerPunt() const override { return schermDpi / 72.0; }
    void voerUit(TekenOpdracht opdracht) override;

private:
    const PrinterKeuze &printer_;
    PaginaOntvanger &ontvanger_;
    VoorbeeldPagina pagina_;
};

// Opens a file of our own with the desktop's program for its type; false
// when that failed.
bool OpenMetStandaardProgramma(const QString &pad);

} // namespace ab
