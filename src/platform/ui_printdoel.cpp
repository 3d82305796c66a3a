/*
 * Draws printouts on a printer, into a PDF file or as preview images. The drawing calls do not
 * paint: they make a TekenOpdracht with places and sizes in points, which voerUit adds to the
 * current page. QPrinterDoel keeps its pages until EndDoc and paints them there; VoorbeeldCanvas
 * hands a page to its receiver at EindeVoorbeeldPagina, and VoorbeeldPaginas can keep such pages
 * packed and turn them into images later. Both ways paint through the same Tekenaar, which scales
 * points to the pixels of the device.
 */
#include "platform/ui_printdoel.h"

#include <QDataStream>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <algorithm>
#include <cstdio>

namespace ab {

namespace {

// Dots per metre of a resolution in dots per inch.
int dotsPerMeter(int dpi)
{
    // An inch is 0.0254 metre, so 96 dots per inch become 3780 per metre.
    return qRound(dpi / 0.0254);
}

QPageLayout::Orientation qOrientatie(int orientatie)
{
    return orientatie == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

} // namespace

// ---------------------------------------------------------------- printers

QStringList QtPrinters::Namen() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString QtPrinters::StandaardNaam() const
{
    return QPrinterInfo::defaultPrinterName();
}

// The printable area in points and the resolution at which texts are to be measured. Without a
// value the printer is unknown or reports no area, and the caller has to choose a page size
// itself.
std::optional<PaginaMaat> QtPrinters::Maat(const QString &naam, bool staand) const
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(naam);
    if (info.isNull())
        return std::nullopt;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setPageOrientation(staand ? QPageLayout::Portrait : QPageLayout::Landscape);
    const QRectF vlak = printer.pageLayout().paintRect(QPageLayout::Point);
    if (vlak.width() <= 0 || vlak.height() <= 0)
        return std::nullopt;
    return PaginaMaat{vlak.width(), vlak.height(), printer.resolution()};
}

// ---------------------------------------------------------------- drawing

QtTekenDoel::QtTekenDoel(int meetDpi)
{
    zetMeetDpi(meetDpi);
}

void QtTekenDoel::zetMeetDpi(int dpi)
{
    meetDpi_ = dpi > 0 ? dpi : reserveMeetDpi;
    // Nothing is drawn on this image: it gives the font metrics a device with the wanted
    // resolution.
    meetBeeld_ = QImage(1, 1, QImage::Format_RGB32);
    meetBeeld_.setDotsPerMeterX(dotsPerMeter(meetDpi_));
    meetBeeld_.setDotsPerMeterY(dotsPerMeter(meetDpi_));
    // Metrics take the resolution of their device when they are made, so the old ones no longer
    // fit; meetMaat makes new ones when next asked.
    meetMaat_.reset();
}

QStringList QtTekenDoel::families(const QString &naam)
{
    // The printouts are laid out for Arial: where it is not installed, a
    // face with its metrics takes its place, so texts fit as designed.
    if (naam.compare(QLatin1String("Arial"), Qt::CaseInsensitive) == 0)
        return {naam, QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    return {naam};
}

QFont QtTekenDoel::qFont(const PrintLetter &letter)
{
    QFont f;
    f.setFamilies(families(letter.naam));
    // Qt takes only point sizes above 0, so a size of 0 or less becomes half a point.
    f.setPointSizeF(std::max(letter.grootte, 0.5));
    f.setBold(letter.vet);
    f.setItalic(letter.cursief);
    // Hinting fits letters to the pixel grid, which could make a text's width differ between
    // resolutions.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A call with a picture is a picture call, and its text fields are ignored. Places are multiplied
// by f_, pixels per point: at 600 dots per inch that is 8.33, so x = 72 lands on pixel 600.
void QtTekenDoel::Tekenaar::teken(const TekenOpdracht &o)
{
    if (!o.beeld.isNull()) {
        p_.setRenderHint(QPainter::SmoothPixmapTransform);
        p_.drawImage(QRectF(o.x * f_, o.y * f_, o.b * f_, o.h * f_), o.beeld);
        return;
    }
    if (letter_ != o.letter) {
        letter_ = o.letter;
        p_.setFont(qFont(o.letter));
        // drawText puts the baseline at the given y, while a call holds the top of the text; the
        // ascent makes up the difference. It is kept with the font, as both change together.
        stijging_ = QFontMetricsF(p_.font(), p_.device()).ascent();
    }
    // Red is in the lowest byte, then green, then blue: 0xFF8000 gives red 0, green 128, blue 255.
    p_.setPen(QColor(int(o.kleur & 255), int(o.kleur >> 8 & 255), int(o.kleur >> 16 & 255)));
    p_.setBackgroundMode(o.transparant ? Qt::TransparentMode : Qt::OpaqueMode);
    p_.setBackground(Qt::white);
    p_.drawText(QPointF(o.x * f_, o.y * f_ + stijging_), o.tekst);
}

// Font, colour and background mode are taken as they are now, since painting may come much later.
// An empty text adds no call, and so does not start a document on a printer.
void QtTekenDoel::tekenTekst(double xPt, double yPt, const QString &tekst)
{
    if (tekst.isEmpty())
        return;
    TekenOpdracht o;
    o.tekst = tekst;
    o.x = xPt;
    o.y = yPt;
    o.letter = letter();
    o.transparant = FontTransparent();
    o.kleur = ForeColor();
    voerUit(std::move(o));
}

const QFontMetricsF &QtTekenDoel::meetMaat()
{
    // Printouts measure many texts in one font: the metrics are kept until
    // the font or the resolution changes.
    if (!meetMaat_ || meetLetter_ != letter()) {
        meetLetter_ = letter();
        meetMaat_.emplace(qFont(meetLetter_), &meetBeeld_);
    }
    return *meetMaat_;
}

double QtTekenDoel::tekstBreedtePt(const QString &tekst)
{
    // Pixels back to points: 1200 pixels at 600 dots per inch are 144 points.
    return meetMaat().horizontalAdvance(tekst) * 72.0 / meetDpi_;
}

// The height of one line in the current font; the text itself plays no part.
double QtTekenDoel::tekstHoogtePt(const QString &)
{
    return meetMaat().height() * 72.0 / meetDpi_;
}

void QtTekenDoel::tekenPlaatje(const QString &pad, double xPt, double yPt, double bPt, double hPt)
{
    TekenOpdracht o;
    o.beeld = QImage(pad);
    // Thrown before anything is added, so the page stays as it was. A null picture would otherwise
    // be taken for a text call later.
    if (o.beeld.isNull())
        throw PrintFout(QStringLiteral("The picture %1 could not be read.").arg(QDir::toNativeSeparators(pad)));
    o.x = xPt;
    o.y = yPt;
    // A negative width or height stands for the picture's own size at the screen's resolution.
    // Each is decided by itself, so giving just one of them does not keep the proportions.
    o.b = bPt < 0 ? o.beeld.width() * 72.0 / VoorbeeldCanvas::schermDpi : bPt;
    o.h = hPt < 0 ? o.beeld.height() * 72.0 / VoorbeeldCanvas::schermDpi : hPt;
    voerUit(std::move(o));
}

// ---------------------------------------------------------------- printer and PDF

QPrinterDoel::QPrinterDoel(std::unique_ptr<QPrinter> printer)
    : QtTekenDoel(printer->resolution()), printer_(std::move(printer))
{
}

QPrinterDoel::~QPrinterDoel() = default;

std::unique_ptr<QPrinterDoel> QPrinterDoel::printer(const QString &naam)
{
    auto p = std::make_unique<QPrinter>(QPrinterInfo::printerInfo(naam), QPrinter::HighResolution);
    return std::unique_ptr<QPrinterDoel>(new QPrinterDoel(std::move(p)));
}

std::unique_ptr<QPrinterDoel> QPrinterDoel::pdf(const QString &pad, const QPageSize &papier)
{
    // The document is written beside the file and takes its place only
    // when it is complete, so a failed printout leaves an older file whole.
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(pad + QStringLiteral(".part"));
    // Full page and no margins make the paint area the whole sheet, with the origin at the corner
    // of the paper.
    p->setFullPage(true);
    p->setPageLayout(QPageLayout(papier, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    std::unique_ptr<QPrinterDoel> doel(new QPrinterDoel(std::move(p)));
    // A path here is what marks the target as a PDF: EndDoc then puts the finished file in its
    // place.
    doel->pdfPad_ = pad;
    return doel;
}

// Calls are kept without an orientation and painted at EndDoc, so the one set last before it holds
// for the whole document.
void QPrinterDoel::setOrientation(int orientatie)
{
    PrintDoel::setOrientation(orientatie);
    printer_->setPageOrientation(qOrientatie(orientatie));
}

double QPrinterDoel::paginaBreedtePt() const
{
    return printer_->pageLayout().paintRect(QPageLayout::Point).width();
}

double QPrinterDoel::paginaHoogtePt() const
{
    return printer_->pageLayout().paintRect(QPageLayout::Point).height();
}

double QPrinterDoel::pixelsPerPunt() const
{
    return printer_->resolution() / 72.0;
}

void QPrinterDoel::voerUit(TekenOpdracht opdracht)
{
    // The first call starts the first page by itself; NewPage is not needed for it.
    if (paginas_.empty())
        paginas_.emplace_back();
    paginas_.back().push_back(std::move(opdracht));
    open_ = true;
}

// On an empty document this makes two pages, a blank first one and the new one. A page started but
// left empty is printed too.
void QPrinterDoel::NewPage()
{
    if (paginas_.empty())
        paginas_.emplace_back();
    paginas_.emplace_back();
    open_ = true;
}

void QPrinterDoel::EndDoc()
{
    // With nothing drawn and no page started there is no document, so a second EndDoc in a row
    // does nothing.
    if (!open_)
        return;
    std::vector<std::vector<TekenOpdracht>> paginas;
    // The pages leave the target before painting starts: if a step below throws, the next document
    // starts empty and does not repeat them.
    paginas.swap(paginas_);
    open_ = false;

    const QString naam = pdfPad_.isEmpty() ? printer_->printerName() : QDir::toNativeSeparators(pdfPad_);
    QPainter p;
    if (!p.begin(printer_.get()))
        throw PrintFout(QStringLiteral("The printout could not be started on %1.").arg(naam));
    Tekenaar tekenaar(p, pixelsPerPunt());
    for (size_t i = 0; i < paginas.size(); ++i) {
        // begin has already opened the first page, so newPage is due from the second one on.
        if (i > 0 && !printer_->newPage()) {
            printer_->abort();
            p.end();
            throw PrintFout(QStringLiteral("The printout on %1 could not go on to a new page.").arg(naam));
        }
        for (const TekenOpdracht &o : paginas[i])
            tekenaar.teken(o);
        paginas[i] = {}; // a drawn page is not needed again
    }
    if (!p.end())
        throw PrintFout(QStringLiteral("The printout could not be finished on %1.").arg(naam));
    // The painter has ended by now, so the document is written out before its end is checked.
    if (!pdfPad_.isEmpty())
        zetPdfOpZijnPlaats();
}

void QPrinterDoel::zetPdfOpZijnPlaats()
{
    // The PDF writer does not report a failed write: a complete document
    // ends in its end-of-file marker.
    const QString deel = printer_->outputFileName();
    QFile f(deel);
    bool compleet = false;
    // The marker is followed by a line end, hence the trim; a file of 16 bytes or less counts as
    // incomplete.
    if (f.open(QIODevice::ReadOnly) && f.size() > 16) {
        f.seek(f.size() - 16);
        compleet = f.read(16).trimmed().endsWith("%%EOF");
    }
    f.close();
    // The rename is tried only for a complete document. QFile::rename would refuse a target that
    // exists. On failure the partial file is removed and the caller gets an error.
    if (!compleet || std::rename(QFile::encodeName(deel).constData(), QFile::encodeName(pdfPad_).constData()) != 0) {
        QFile::remove(deel);
        throw PrintFout(QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(pdfPad_)));
    }
}

// Nothing has reached the printer or the file before EndDoc, so dropping the pages is enough; an
// EndDoc after this does nothing.
void QPrinterDoel::Afbreken()
{
    paginas_.clear();
    open_ = false;
}

// ---------------------------------------------------------------- preview pages

namespace {

// The kind stands first in a packed call and tells pagina which fields follow.
enum : quint8 { soortTekst = 0, soortPlaatje = 1 };

} // namespace

// Packed pages refer to fonts and pictures by index, so the three lists are emptied together.
void VoorbeeldPaginas::wis()
{
    paginas_.clear();
    letters_.clear();
    beelden_.clear();
    opslag_ = 0;
}

quint16 VoorbeeldPaginas::letterIndex(const PrintLetter &letter)
{
    // A printout uses a handful of fonts, the last one most often.
    for (size_t i = letters_.size(); i-- > 0;) {
        if (letters_[i] == letter)
            return quint16(i);
    }
    // The list stops at 65535 fonts, so the last index, 65534, fits in 16 bits. Fonts are only
    // added at the end, which keeps the indexes in earlier pages valid.
    if (letters_.size() >= 0xFFFF)
        throw PrintFout(QStringLiteral("The preview has too many fonts."));
    letters_.push_back(letter);
    return quint16(letters_.size() - 1);
}

quint32 VoorbeeldPaginas::beeldIndex(const QImage &beeld)
{
    for (size_t i = 0; i < beelden_.size(); ++i) {
        // The key quickly finds copies of one loaded picture. The same file loaded again has
        // another key, and the comparison of pixels still stores it once.
        if (beelden_[i].cacheKey() == beeld.cacheKey() || beelden_[i] == beeld)
            return quint32(i);
    }
    beelden_.push_back(beeld);
    return quint32(beelden_.size() - 1);
}

// Writes the calls one after another and packs them. The order and types of the fields must match
// what pagina reads, as the data carries no description of itself.
void VoorbeeldPaginas::voegToe(const VoorbeeldPagina &pagina)
{
    QByteArray data;
    {
        QDataStream uit(&data, QIODevice::WriteOnly);
        uit.setFloatingPointPrecision(QDataStream::DoublePrecision);
        uit << quint32(pagina.opdrachten.size());
        for (const TekenOpdracht &o : pagina.opdrachten) {
            if (!o.beeld.isNull()) {
                uit << soortPlaatje << o.x << o.y << o.b << o.h << beeldIndex(o.beeld);
            } else {
                uit << soortTekst << o.x << o.y << letterIndex(o.letter) << quint8(o.transparant) << o.kleur
                    << o.tekst;
            }
        }
    }
    Ingepakt p;
    // Level 1 is zlib's fastest, which favours quick page building over the smallest size.
    p.data = qCompress(data, 1);
    p.breedte = pagina.breedte;
    p.hoogte = pagina.hoogte;
    opslag_ += p.data.size();
    paginas_.push_back(std::move(p));
}

VoorbeeldPagina VoorbeeldPaginas::pagina(int n) const
{
    VoorbeeldPagina uit;
    // A page number out of range gives a page without calls.
    if (n < 0 || n >= aantal())
        return uit;
    const Ingepakt &p = paginas_[size_t(n)];
    uit.breedte = p.breedte;
    uit.hoogte = p.hoogte;
    const QByteArray data = qUncompress(p.data);
    QDataStream in(data);
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    quint32 aantalOpdrachten = 0;
    in >> aantalOpdrachten;
    // Every call takes more than one byte: the count cannot outrun the data.
    uit.opdrachten.reserve(std::min<size_t>(aantalOpdrachten, size_t(data.size())));
    for (quint32 i = 0; i < aantalOpdrachten && in.status() == QDataStream::Ok; ++i) {
        TekenOpdracht o;
        quint8 soort = 0;
        in >> soort >> o.x >> o.y;
        if (soort == soortPlaatje) {
            quint32 b = 0;
            in >> o.b >> o.h >> b;
            // An index outside the list leaves the picture null, as the one below leaves the font
            // at its default.
            if (b < beelden_.size())
                o.beeld = beelden_[b];
        } else {
            quint16 l = 0;
            quint8 transparant = 0;
            in >> l >> transparant >> o.kleur >> o.tekst;
            if (l < letters_.size())
                o.letter = letters_[l];
            o.transparant = transparant != 0;
        }
        // A call cut off halfway is dropped; the calls read before it are kept.
        if (in.status() == QDataStream::Ok)
            uit.opdrachten.push_back(std::move(o));
    }
    return uit;
}

QImage VoorbeeldPaginas::beeld(int n) const
{
    return TekenVoorbeeldPagina(pagina(n));
}

QImage TekenVoorbeeldPagina(const VoorbeeldPagina &pagina)
{
    const double f = VoorbeeldCanvas::schermDpi / 72.0;
    // At least one pixel each way, since a painter cannot work on an empty image.
    QImage beeld(std::max(1, qRound(pagina.breedte * f)), std::max(1, qRound(pagina.hoogte * f)),
                 QImage::Format_RGB32);
    // Fonts are sized in points, so the image needs the resolution that f was worked out from;
    // otherwise letters and places would scale differently.
    beeld.setDotsPerMeterX(dotsPerMeter(VoorbeeldCanvas::schermDpi));
    beeld.setDotsPerMeterY(dotsPerMeter(VoorbeeldCanvas::schermDpi));
    beeld.fill(Qt::white);
    if (!pagina.opdrachten.empty()) {
        // In its own block, so that painting has ended before the image is returned.
        QPainter p(&beeld);
        QtTekenDoel::Tekenaar tekenaar(p, f);
        for (const TekenOpdracht &o : pagina.opdrachten)
            tekenaar.teken(o);
    }
    return beeld;
}

// ---------------------------------------------------------------- preview canvas

VoorbeeldCanvas::VoorbeeldCanvas(const PrinterKeuze &printer, PaginaOntvanger &ontvanger)
    : QtTekenDoel(reserveMeetDpi), printer_(printer), ontvanger_(ontvanger)
{
}

VoorbeeldCanvas::~VoorbeeldCanvas() = default;

// Starts an empty page of the printer's size. Texts are measured at the printer's resolution, not
// the screen's, so that their widths match the printout.
void VoorbeeldCanvas::ZetVoorbeeldPagina(bool staand)
{
    orientatie_ = staand ? vbPRORPortrait : vbPRORLandscape;
    pagina_.opdrachten.clear();
    const std::optional<PaginaMaat> maat = printer_.Maat(staand);
    if (maat && maat->breedte > 0 && maat->hoogte > 0) {
        pagina_.breedte = maat->breedte;
        pagina_.hoogte = maat->hoogte;
        zetMeetDpi(maat->dpi);
    } else {
        // No printer to ask: the reserve page.
        pagina_.breedte = staand ? reservePaginaBreedte : reservePaginaHoogte;
        // Width and height change places for a lying page.
        pagina_.hoogte = staand ? reservePaginaHoogte : reservePaginaBreedte;
        zetMeetDpi(reserveMeetDpi);
    }
}

// Paints the calls so far on a new image at every call; the page itself does not change.
QImage VoorbeeldCanvas::Image() const
{
    return TekenVoorbeeldPagina(pagina_);
}

void VoorbeeldCanvas::Cls()
{
    pagina_.opdrachten.clear();
    setCurrentX(0);
    setCurrentY(0);
}

// The page size stays on the canvas for the next page, while the calls move out without being
// copied.
void VoorbeeldCanvas::EindeVoorbeeldPagina()
{
    VoorbeeldPagina klaar;
    klaar.breedte = pagina_.breedte;
    klaar.hoogte = pagina_.hoogte;
    klaar.opdrachten.swap(pagina_.opdrachten);
    // Cleared before the page is handed over, so the canvas is ready for a next page even if the
    // receiver throws.
    Cls();
    ontvanger_.PaginaKlaar(std::move(klaar));
}

void VoorbeeldCanvas::voerUit(TekenOpdracht opdracht)
{
    pagina_.opdrachten.push_back(std::move(opdracht));
}

// ---------------------------------------------------------------- shell

bool OpenMetStandaardProgramma(const QString &pad)
{
    // fromLocalFile escapes characters such as # and % that have a meaning in a URL. The result is
    // false when the desktop could not open the file.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pad));
}

} // namespace ab
