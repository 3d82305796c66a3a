#pragma once
// The printers of the desktop and a PDF file beside them, and which of them
// is current: the default printer until a printout picks another, then the
// one printed to last. Without any printer the PDF file is current, so
// printing and the preview work on a machine that has none.
#include <QString>
#include <QStringList>
#include <optional>

namespace ab {

// A printer's drawable page in points for one orientation, and the
// resolution text is measured at for it (dots per inch).
struct PaginaMaat {
    double breedte = 0;
    double hoogte = 0;
    int dpi = 0;
};

// Measuring resolution when no printer says otherwise: that of PDF output.
inline constexpr int reserveMeetDpi = 1200;

class Printers {
public:
    virtual ~Printers() = default;
    // Device names in a stable order.
    virtual QStringList Namen() const = 0;
    // The desktop's default printer; empty when there is none.
    virtual QString StandaardNaam() const = 0;
    // The drawable page of that printer; none when it cannot be asked.
    virtual std::optional<PaginaMaat> Maat(const QString &naam, bool staand) const = 0;
};

// The entry of the PDF file target in the printer list. Printer queue names
// have no blanks, so no printer goes by this name.
inline QString PdfBestandNaam()
{
    return QStringLiteral("PDF file");
}

// The page of the PDF file target: the whole A4 sheet (points), text
// measured at the resolution of PDF output.
inline constexpr PaginaMaat pdfPaginaMaat{595, 842, reserveMeetDpi};

class PrinterKeuze {
public:
    explicit PrinterKeuze(const Printers &printers) : printers_(printers) {}

    const Printers &printers() const { return printers_; }
    // The printers' device names in their order, then the PDF file.
    QStringList Namen() const;
    static bool IsPdf(const QString &naam) { return naam == PdfBestandNaam(); }
    // The current printer: the one chosen last while it still exists, else
    // the default printer, else the first printer, else the PDF file.
    QString Huidige() const;
    void Kies(const QString &naam) { gekozen_ = naam; }
    // The current printer's page; none when the printer cannot be asked.
    std::optional<PaginaMaat> Maat(bool staand) const;

private:
    const Printers &printers_;
    QString gekozen_;
};

} // namespace ab
