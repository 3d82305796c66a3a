#include "platform/ui_printdoel.h"

#include <QDesktopServices>
#include <QDir>
#include <QFontMetricsF>
#include <QPrinter>
#include <QPrinterInfo>
#include <QUrl>
#include <algorithm>

namespace ab {

namespace {

// Dots per metre of a resolution in dots per inch.
int dotsPerMeter(int dpi)
{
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
    meetBeeld_ = QImage(1, 1, QImage::Format_RGB32);
    meetBeeld_.setDotsPerMeterX(dotsPerMeter(meetDpi_));
    meetBeeld_.setDotsPerMeterY(dotsPerMeter(meetDpi_));
    meetMaat_.reset();
}

QFont QtTekenDoel::qFont(const PrintLetter &letter)
{
    QFont f(letter.naam);
    f.setPointSizeF(std::max(letter.grootte, 0.5));
    f.setBold(letter.vet);
    f.setItalic(letter.cursief);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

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
        stijging_ = QFontMetricsF(p_.font(), p_.device()).ascent();
    }
    p_.setPen(QColor(int(o.kleur & 255), int(o.kleur >> 8 & 255), int(o.kleur >> 16 & 255)));
    p_.setBackgroundMode(o.transparant ? Qt::TransparentMode : Qt::OpaqueMode);
    p_.setBackground(Qt::white);
    p_.drawText(QPointF(o.x * f_, o.y * f_ + stijging_), o.tekst);
}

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
    return meetMaat().horizontalAdvance(tekst) * 72.0 / meetDpi_;
}

double QtTekenDoel::tekstHoogtePt(const QString &)
{
    return meetMaat().height() * 72.0 / meetDpi_;
}

void QtTekenDoel::tekenPlaatje(const QString &pad, double xPt, double yPt, double bPt, double hPt)
{
    TekenOpdracht o;
    o.beeld = QImage(pad);
    if (o.beeld.isNull())
        throw PrintFout(QStringLiteral("The picture %1 could not be read.").arg(QDir::toNativeSeparators(pad)));
    o.x = xPt;
    o.y = yPt;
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
    auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
    p->setOutputFormat(QPrinter::PdfFormat);
    p->setOutputFileName(pad);
    p->setFullPage(true);
    p->setPageLayout(QPageLayout(papier, QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    return std::unique_ptr<QPrinterDoel>(new QPrinterDoel(std::move(p)));
}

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
    if (paginas_.empty())
        paginas_.emplace_back();
    paginas_.back().push_back(std::move(opdracht));
    open_ = true;
}

void QPrinterDoel::NewPage()
{
    if (paginas_.empty())
        paginas_.emplace_back();
    paginas_.emplace_back();
    open_ = true;
}

void QPrinterDoel::EndDoc()
{
    if (!open_)
        return;
    std::vector<std::vector<TekenOpdracht>> paginas;
    paginas.swap(paginas_);
    open_ = false;

    const QString naam = printer_->outputFileName().isEmpty() ? printer_->printerName()
                                                               : QDir::toNativeSeparators(printer_->outputFileName());
    QPainter p;
    if (!p.begin(printer_.get()))
        throw PrintFout(QStringLiteral("The printout could not be started on %1.").arg(naam));
    Tekenaar tekenaar(p, pixelsPerPunt());
    for (size_t i = 0; i < paginas.size(); ++i) {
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
}

void QPrinterDoel::Afbreken()
{
    paginas_.clear();
    open_ = false;
}

// ---------------------------------------------------------------- preview canvas

VoorbeeldCanvas::VoorbeeldCanvas(const PrinterKeuze &printer, PaginaOntvanger &ontvanger)
    : QtTekenDoel(reserveMeetDpi), printer_(printer), ontvanger_(ontvanger)
{
    zetMaat(reservePaginaBreedte, reservePaginaHoogte);
}

VoorbeeldCanvas::~VoorbeeldCanvas()
{
    if (painter_.isActive())
        painter_.end();
}

void VoorbeeldCanvas::zetMaat(double breedte, double hoogte)
{
    if (painter_.isActive())
        painter_.end();
    breedte_ = breedte;
    hoogte_ = hoogte;
    beeld_ = QImage(std::max(1, qRound(breedte * pixelsPerPunt())), std::max(1, qRound(hoogte * pixelsPerPunt())),
                    QImage::Format_RGB32);
    beeld_.setDotsPerMeterX(dotsPerMeter(schermDpi));
    beeld_.setDotsPerMeterY(dotsPerMeter(schermDpi));
    beeld_.fill(Qt::white);
}

void VoorbeeldCanvas::ZetVoorbeeldPagina(bool staand)
{
    orientatie_ = staand ? vbPRORPortrait : vbPRORLandscape;
    const std::optional<PaginaMaat> maat = printer_.Maat(staand);
    if (maat && maat->breedte > 0 && maat->hoogte > 0) {
        zetMaat(maat->breedte, maat->hoogte);
        zetMeetDpi(maat->dpi);
    } else {
        // No printer to ask: the reserve page.
        zetMaat(staand ? reservePaginaBreedte : reservePaginaHoogte, staand ? reservePaginaHoogte : reservePaginaBreedte);
        zetMeetDpi(reserveMeetDpi);
    }
}

const QImage &VoorbeeldCanvas::Image()
{
    if (painter_.isActive())
        painter_.end();
    return beeld_;
}

void VoorbeeldCanvas::Cls()
{
    if (painter_.isActive())
        painter_.end();
    beeld_.fill(Qt::white);
    setCurrentX(0);
    setCurrentY(0);
}

void VoorbeeldCanvas::EindeVoorbeeldPagina()
{
    ontvanger_.PaginaKlaar(Image());
    Cls();
}

void VoorbeeldCanvas::voerUit(TekenOpdracht opdracht)
{
    if (!painter_.isActive()) {
        painter_.begin(&beeld_);
        tekenaar_.emplace(painter_, pixelsPerPunt());
    }
    tekenaar_->teken(opdracht);
}

// ---------------------------------------------------------------- shell

bool OpenMetStandaardProgramma(const QString &pad)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pad));
}

} // namespace ab
