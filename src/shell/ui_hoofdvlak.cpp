#include "shell/ui_hoofdvlak.h"

#include "columns/kolommen.h"
#include "columns/rijen.h"
#include "entry/ui_cijfertjes.h"
#include "entry/ui_invulpaneel.h"
#include "platform/twips.h"
#include "platform/ui_grid.h"
#include "shell/programmastaat.h"

#include <QImageReader>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>

namespace ab {

namespace {

// The entry pane: the scheme's background colour, with its gradient picture
// tiled over it when the scheme has one.
class RekenPaneel : public QWidget {
public:
    RekenPaneel(const QPixmap &gradient, const bool &aan, QWidget *ouder)
        : QWidget(ouder), gradient_(gradient), aan_(aan)
    {
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter g(this);
        g.fillRect(rect(), palette().window());
        if (aan_ && !gradient_.isNull() && gradient_.height() > 0) {
            const int h = gradient_.height();
            const int n = height() / h + 1;
            for (int i = 0; i <= n; ++i)
                g.drawPixmap(QRect(0, i * h, width(), h), gradient_);
        }
        g.setPen(palette().color(QPalette::Mid));
        g.drawLine(0, 0, 0, height());
    }

private:
    const QPixmap &gradient_;
    const bool &aan_;
};

} // namespace

HoofdVlak::HoofdVlak(ProgrammaStaat &staat, Berichten &berichten, std::function<void()> vensterIndeling,
                     QWidget *ouder)
    : QWidget(ouder), staat_(staat), vensterIndeling_(std::move(vensterIndeling))
{
    setObjectName(QStringLiteral("vlak"));

    auto *grid = new UiGrid(this);
    grid->setObjectName(QStringLiteral("Lijst"));
    Lijst = grid;
    LijstVenster = grid;

    pctReken = new RekenPaneel(imgGradient, gradientAan, this);
    pctReken->setObjectName(QStringLiteral("pctReken"));

    // The entry pane's fields over the pane, and the grid's rows produced
    // from the open list as they are shown.
    invulPaneel = new InvulPaneel(staat_, *grid, berichten, vensterIndeling_, pctReken);
    auto *paneelVlak = new QVBoxLayout(pctReken);
    paneelVlak->setContentsMargins(0, 0, 0, 0);
    paneelVlak->addWidget(invulPaneel);
    pctCijfertjes = invulPaneel->cijfertjesVlak();
    cmdNieuw = invulPaneel->nieuwKnop();
    grid->setRijBron([this](int rij, qint32 rekening, int kolom) {
        const RijOpmaak opmaak{staat_.opmaak, staat_.nummeringItem == 1};
        return RijCelTekst(staat_.lijst, opmaak, rij, rekening, kolom);
    });
    connect(grid, &UiGrid::SelChange, this, [this] { invulPaneel->Lijst_SelChange(); });
    connect(grid, &UiGrid::MouseMove, this, [this] { invulPaneel->Lijst_MouseMove(); });

    cmdHidePane = new QToolButton(this);
    cmdHidePane->setObjectName(QStringLiteral("cmdHidePane"));
    cmdHidePane->setFixedSize(naarPixels(375), naarPixels(375));
    cmdHidePane->setIconSize(QSize(naarPixels(375) - 4, naarPixels(375) - 4));
    cmdHidePane->setAutoRaise(false);
    cmdHidePane->setFocusPolicy(Qt::TabFocus);
    connect(cmdHidePane, &QToolButton::clicked, this, [this] { cmdHidePane_Click(); });
}

int HoofdVlak::cijfertjesTop(int P, int C, int B)
{
    double t = P - 240 - C;
    if (B + 120 > t)
        t = B + 120;
    if (P - 240 < t)
        t = P - 240;
    return int(std::lround(t));
}

void HoofdVlak::legIn()
{
    // The status bar keeps to the bottom by its own layout; the pane docks at the right.
    const int breedte = width();
    const int hoogte = std::max(0, height());
    const int pane = std::min(breedte, int(std::lround(pctRekenBreedte / double(twipsPerPixel))));
    pctReken->setGeometry(breedte - pane, 0, pane, hoogte);

    // Widths the user dragged go into the column model first.
    LeesKolomBreedtes();
    // The grid fills the rest (never a negative size).
    LijstVenster->setGeometry(0, 0, std::max(0, pctReken->x()), hoogte);
    // Every shown column keeps its share of the new width.
    SchaalKolomBreedtes(staat_.lijst.kolommen, *Lijst);

    // Panel 2 of the status bar stretches by its layout; the pane repaints its background.
    pctReken->update();

    // The totals panel near the bottom of the pane.
    if (pctCijfertjes && cmdNieuw) {
        const int top = cijfertjesTop(naarTwips(pctReken->height()), naarTwips(pctCijfertjes->height()),
                                      naarTwips(cmdNieuw->y() + cmdNieuw->height()));
        pctCijfertjes->move(pctCijfertjes->x(), int(std::lround(top / double(twipsPerPixel))));
    }

    // The pane button at the pane's lower left corner, or left of the collapsed strip.
    const int knop = cmdHidePane->width();
    const int links = pctReken->width() > knop ? pctReken->x() : pctReken->x() - knop;
    cmdHidePane->move(links, pctReken->y() + pctReken->height() - cmdHidePane->height());
    cmdHidePane->raise();
}

void HoofdVlak::cmdHidePane_Click()
{
    if (pctRekenBreedte == paneBreedteOpen) {
        pctRekenBreedte = paneBreedteDicht;
        zetHidePanePlaatje(QStringLiteral("left.gif"), true);
    } else {
        pctRekenBreedte = paneBreedteOpen;
        zetHidePanePlaatje(QStringLiteral("right.gif"), false);
    }
    vensterIndeling_();
}

void HoofdVlak::zetHidePanePlaatje(const QString &bestand, bool naarLinks)
{
    QPixmap plaatje;
    const QImage beeld = QImageReader(staat_.programmaMap + bestand).read();
    if (!beeld.isNull()) {
        plaatje = QPixmap::fromImage(beeld);
        plaatje.setMask(plaatje.createMaskFromColor(Qt::white)); // white is the mask colour
    }
    if (plaatje.isNull()) {
        // A missing picture: the platform's own arrow serves.
        cmdHidePane->setIcon(QIcon());
        cmdHidePane->setArrowType(naarLinks ? Qt::LeftArrow : Qt::RightArrow);
    } else {
        cmdHidePane->setArrowType(Qt::NoArrow);
        cmdHidePane->setIcon(QIcon(plaatje));
    }
}

void HoofdVlak::LeesKolomBreedtes()
{
    if (Lijst)
        ab::LeesKolomBreedtes(staat_.lijst.kolommen, *Lijst);
}

void HoofdVlak::zetGradient(const QPixmap &plaatje)
{
    imgGradient = plaatje;
    gradientAan = !plaatje.isNull();
}

} // namespace ab
