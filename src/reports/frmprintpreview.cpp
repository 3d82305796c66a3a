#include "reports/frmprintpreview.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>

namespace ab {

namespace {

constexpr int rand = 8;           // pixels around the viewport
constexpr int knopBreedte = 90;
constexpr int knopHoogte = 25;
constexpr int knopAfstand = 9;
constexpr int labelAfstand = 17;
constexpr size_t bewaardeDuimnagels = 4;

// The strip: draws the thumbnails that are in view, hands mouse presses on.
class Strook : public QWidget {
public:
    explicit Strook(frmPrintPreview &venster, QWidget *ouder) : QWidget(ouder), venster_(venster)
    {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent *e) override
    {
        const VoorbeeldStrook &s = venster_.strook();
        const int stap = s.paginaStap();
        const int eerste = std::max(0, e->rect().left() / stap);
        const int laatste = std::min(s.aantalPaginas() - 1, e->rect().right() / stap);
        QPainter p(this);
        for (int n = eerste; n <= laatste; ++n) {
            const QImage &beeld = venster_.duimnagel(n);
            if (!beeld.isNull())
                p.drawImage(n * stap, 0, beeld);
        }
    }
    void mousePressEvent(QMouseEvent *e) override { venster_.pctPreview_MouseDown(e->button()); }

private:
    frmPrintPreview &venster_;
};

} // namespace

frmPrintPreview::frmPrintPreview(const PrinterKeuze &printer, const Taaltabel &taal, Berichten &berichten,
                                 const QString &tempMap, const bool &programmaSluit, QWidget *eigenaar)
    : QDialog(eigenaar), taal_(taal), berichten_(berichten), tempMap_(tempMap), programmaSluit_(programmaSluit)
{
    setObjectName(QStringLiteral("frmPrintPreview"));
    setModal(true);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    Picture2 = std::make_unique<VoorbeeldCanvas>(printer, *this);

    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette wit = Picture1->palette();
    wit.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(wit);
    pctPreview = new Strook(*this, Picture1);
    pctPreview->setObjectName(QStringLiteral("pctPreview"));

    lblDOH = new QLabel(taal_.L(TaalTekst::KlikOpPagina), this);
    lblDOH->setObjectName(QStringLiteral("lblDOH"));
    lblDOH->setTextFormat(Qt::PlainText);
    lblDOH->setAlignment(Qt::AlignCenter);

    auto knop = [this](const char *naam, TaalTekst k) {
        auto *b = new QPushButton(taal_.L(k), this);
        b->setObjectName(QLatin1String(naam));
        b->setAutoDefault(false);
        return b;
    };
    cmdPrev = knop("cmdPrev", TaalTekst::VorigePagina);
    cmdClose = knop("cmdClose", TaalTekst::Sluiten);
    cmdNext = knop("cmdNext", TaalTekst::VolgendePagina);
    connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });

    VoorbereidVoorbeeld(true);
}

frmPrintPreview::~frmPrintPreview()
{
    verwijderBestanden();
}

void frmPrintPreview::verwijderBestanden()
{
    for (int n : geschreven_)
        QFile::remove(paginaPad(n));
    geschreven_.clear();
}

QString frmPrintPreview::paginaPad(int n) const
{
    return tempMap_ + PaginaAfbeeldingNaam(n);
}

void frmPrintPreview::VoorbereidVoorbeeld(bool staand)
{
    // A new printout starts with an empty strip. The viewport shows exactly
    // one thumbnail, so its size follows the orientation of the pages.
    strook_.begin(staand);
    duimnagels_.clear();
    paginas_.wis();
    verwijderBestanden();
    zetStrook();
    Picture1->setGeometry(rand, rand, strook_.viewportBreedte(), strook_.viewportHoogte());

    // The hint label goes under the viewport; under that the close button,
    // centred, with Previous and Next beside it, so the buttons stay under
    // the page in view whichever way the page is turned.
    const int labelTop = strook_.viewportHoogte() + labelAfstand;
    const int labelHoogte = lblDOH->sizeHint().height();
    lblDOH->setGeometry(Picture1->x(), labelTop, Picture1->width(), labelHoogte);
    const int knopTop = labelTop + labelHoogte + labelAfstand;
    const int sluitLinks = Picture1->x() + (Picture1->width() - knopBreedte) / 2;
    cmdClose->setGeometry(sluitLinks, knopTop, knopBreedte, knopHoogte);
    cmdPrev->setGeometry(sluitLinks - knopBreedte - knopAfstand, knopTop, knopBreedte, knopHoogte);
    cmdNext->setGeometry(sluitLinks + knopBreedte + knopAfstand, knopTop, knopBreedte, knopHoogte);

    // The window fits around them exactly and cannot be resized: the
    // viewport has no room to show more than one page. Its frame is the
    // window manager's.
    setFixedSize(Picture1->x() + Picture1->width() + rand, knopTop + knopHoogte + rand);
}

void frmPrintPreview::zetStrook()
{
    pctPreview->setGeometry(strook_.links(), 0, strook_.breedte(), strook_.hoogte());
    pctPreview->update();
}

void frmPrintPreview::ToonVoorbeeld()
{
    strook_.naarBegin();
    zetStrook();
    setPrevNextEnabledCaption();
    exec();
}

void frmPrintPreview::setPrevNextEnabledCaption()
{
    cmdPrev->setEnabled(strook_.vorigeMag());
    cmdNext->setEnabled(strook_.volgendeMag());
    setWindowTitle(strook_.caption(taal_.L(TaalTekst::Afdrukvoorbeeld), taal_.L(TaalTekst::VoorbeeldPagina),
                                   taal_.L(TaalTekst::VoorbeeldVan)));
}

void frmPrintPreview::cmdNext_Click()
{
    strook_.volgende();
    zetStrook();
    setPrevNextEnabledCaption();
}

void frmPrintPreview::cmdPrev_Click()
{
    strook_.vorige();
    zetStrook();
    setPrevNextEnabledCaption();
}

void frmPrintPreview::cmdClose_Click()
{
    hide();
}

void frmPrintPreview::pctPreview_MouseDown(Qt::MouseButton knop)
{
    if (knop != Qt::LeftButton)
        return;
    // The page image is a file of our own, named by the page index alone,
    // written now for the page in view.
    const int n = strook_.getoondeIndex();
    bool geopend = false;
    try {
        schrijfPagina(n);
        geopend = openBestand(paginaPad(n));
    } catch (const PrintFout &) {
        geopend = false;
    }
    if (!geopend)
        berichten_.MsgBox(taal_.L(TaalTekst::PaginaNietGeopend), vbCritical, taal_.L(TaalTekst::Fout));
}

void frmPrintPreview::schrijfPagina(int n)
{
    const QString pad = paginaPad(n);
    if (n < 0 || n >= paginas_.aantal())
        throw PrintFout(QStringLiteral("The page image %1 could not be written.").arg(QDir::toNativeSeparators(pad)));
    // The file stays while the viewer may show it; the oldest of the files
    // written goes once more than a few are on disk.
    std::erase(geschreven_, n);
    geschreven_.push_back(n);
    while (geschreven_.size() > bewaardeBestanden) {
        QFile::remove(paginaPad(geschreven_.front()));
        geschreven_.pop_front();
    }
    QSaveFile bestand(pad);
    if (!bestand.open(QIODevice::WriteOnly) || !paginas_.beeld(n).save(&bestand, "BMP") || !bestand.commit())
        throw PrintFout(QStringLiteral("The page image %1 could not be written.").arg(QDir::toNativeSeparators(pad)));
}

void frmPrintPreview::PaginaKlaar(VoorbeeldPagina pagina)
{
    const int n = strook_.volgendeIndex();
    paginas_.voegToe(pagina);
    strook_.groei();
    duimnagels_.erase(n);
    zetStrook();
}

const QImage &frmPrintPreview::duimnagel(int n)
{
    auto it = duimnagels_.find(n);
    if (it == duimnagels_.end()) {
        if (duimnagels_.size() >= bewaardeDuimnagels)
            duimnagels_.clear();
        const int stap = strook_.paginaStap();
        QImage beeld;
        if (n >= 0 && n < paginas_.aantal())
            beeld = paginas_.beeld(n).scaled(stap, VoorbeeldStrook::stapSom - stap, Qt::IgnoreAspectRatio,
                                             Qt::SmoothTransformation);
        it = duimnagels_.emplace(n, std::move(beeld)).first;
    }
    return it->second;
}

void frmPrintPreview::closeEvent(QCloseEvent *e)
{
    if (programmaSluit_) {
        e->accept();
        return;
    }
    e->ignore();
    hide();
}

} // namespace ab
