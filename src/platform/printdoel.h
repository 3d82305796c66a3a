#pragma once
// The print target: what every printout draws on, be it the printer, the
// preview canvas, a PDF file or a recording target in the tests. Positions
// and sizes are in the target's scale unit (points once a printout has set
// ScaleMode 2), measured from the top-left corner of the drawable area.
#include <QString>
#include <QtGlobal>
#include <stdexcept>

namespace ab {

// A failure while drawing, printing or storing a page; tekst() is what the
// user is shown.
class PrintFout : public std::runtime_error {
public:
    explicit PrintFout(const QString &tekst) : std::runtime_error(tekst.toStdString()), tekst_(tekst) {}
    const QString &tekst() const { return tekst_; }

private:
    QString tekst_;
};

// Scale units: twips, points and the target's own pixels.
enum : int { vbTwips = 1, vbPoints = 2, vbPixels = 3 };
// Orientation values.
enum : int { vbPRORPortrait = 1, vbPRORLandscape = 2 };
// Text background: the modes of the platform's background call.
enum : int { achtergrondTransparant = 1, achtergrondDekkend = 2 };

// The page a preview lays out on when no printer can be asked (points).
inline constexpr double reservePaginaBreedte = 595;
inline constexpr double reservePaginaHoogte = 842;

// The colour value of red, green and blue (0..255 each), as ForeColor holds it.
inline constexpr quint32 RGB(int r, int g, int b)
{
    return quint32(r & 255) | quint32(g & 255) << 8 | quint32(b & 255) << 16;
}

struct PrintLetter {
    QString naam = QStringLiteral("Arial");
    double grootte = 10; // points
    bool vet = false;
    bool cursief = false;
    bool operator==(const PrintLetter &) const = default;
};

class PrintDoel {
public:
    virtual ~PrintDoel() = default;

    // --- unit and extent ---
    int ScaleMode() const { return scaleMode_; }
    void setScaleMode(int modus); // 1 twips, 2 points, 3 pixels; others are ignored
    double ScaleWidth() const { return naarEenheid(paginaBreedtePt()); }
    double ScaleHeight() const { return naarEenheid(paginaHoogtePt()); }

    // --- text ---
    double CurrentX() const { return naarEenheid(xPt_); }
    double CurrentY() const { return naarEenheid(yPt_); }
    void setCurrentX(double x) { xPt_ = naarPunten(x); }
    void setCurrentY(double y) { yPt_ = naarPunten(y); }
    // Draws tekst with its top-left corner at (CurrentX, CurrentY); then the
    // position moves to the start of the next line.
    void Print(const QString &tekst);
    double TextWidth(const QString &tekst) { return naarEenheid(tekstBreedtePt(tekst)); }
    double TextHeight(const QString &tekst) { return naarEenheid(tekstHoogtePt(tekst)); }

    const PrintLetter &letter() const { return letter_; }
    QString FontName() const { return letter_.naam; }
    double FontSize() const { return letter_.grootte; }
    bool FontBold() const { return letter_.vet; }
    bool FontItalic() const { return letter_.cursief; }
    void setFontName(const QString &naam) { letter_.naam = naam; }
    void setFontSize(double punten) { letter_.grootte = punten; }
    void setFontBold(bool aan) { letter_.vet = aan; }
    void setFontItalic(bool aan) { letter_.cursief = aan; }
    // A transparent text background leaves what lies under the text; an
    // opaque one paints the text's box white first.
    bool FontTransparent() const { return transparant_; }
    void setFontTransparent(bool aan) { transparant_ = aan; }
    void SetBkMode(int modus) { transparant_ = modus == achtergrondTransparant; }
    quint32 ForeColor() const { return voorKleur_; }
    void setForeColor(quint32 kleur) { voorKleur_ = kleur; }

    // --- pictures ---
    // Draws the picture file at (x, y); a negative width or height takes the
    // picture's own size (its pixels at the screen's 96 per inch). A picture
    // that cannot be read is a PrintFout.
    void PaintPicture(const QString &pad, double x, double y, double breedte = -1, double hoogte = -1);

    // --- pages of the printer ---
    int Orientation() const { return orientatie_; }
    virtual void setOrientation(int orientatie) { orientatie_ = orientatie; }
    virtual void NewPage() {}
    virtual void EndDoc() {}
    // Throws the unfinished document away (nothing is sent).
    virtual void Afbreken() {}
    // True while a document has been started and neither ended nor thrown away.
    virtual bool DocumentOpen() const { return false; }

    // --- pages of the preview canvas ---
    // Sizes the canvas to the current printer's drawable page (or the
    // reserve page) for this orientation.
    virtual void ZetVoorbeeldPagina(bool /*staand*/) {}
    // Hands the finished page on to the preview and clears the canvas.
    virtual void EindeVoorbeeldPagina() {}

protected:
    virtual double paginaBreedtePt() const = 0;
    virtual double paginaHoogtePt() const = 0;
    virtual double pixelsPerPunt() const = 0;
    virtual void tekenTekst(double xPt, double yPt, const QString &tekst) = 0;
    virtual double tekstBreedtePt(const QString &tekst) = 0;
    virtual double tekstHoogtePt(const QString &tekst) = 0;
    // bPt or hPt below 0: the picture's own size.
    virtual void tekenPlaatje(const QString &pad, double xPt, double yPt, double bPt, double hPt) = 0;

    int orientatie_ = vbPRORPortrait;

private:
    double eenhedenPerPunt() const;
    double naarEenheid(double punten) const { return punten * eenhedenPerPunt(); }
    double naarPunten(double waarde) const { return waarde / eenhedenPerPunt(); }

    int scaleMode_ = vbTwips;
    double xPt_ = 0, yPt_ = 0;
    PrintLetter letter_;
    bool transparant_ = true; // as a printer starts
    quint32 voorKleur_ = 0;
};

// Page set-up before a printout draws: the printer gets the orientation, the
// preview canvas the size of the current printer's page.
void ZetPagina(PrintDoel &doel, bool staand, bool voorbeeld);
// Page end: the printer starts a new page, or after the last page sends the
// document; in a preview every page, the last included, is stored and shown.
void EindePagina(PrintDoel &doel, bool laatste, bool voorbeeld);

} // namespace ab
