/*
 * Presents a grid whose row 0 is the heading on a Qt table view whose model rows start below it,
 * so grid row r is view row r - 1. The contents live in model_, the selection in sel_ and the
 * asked column widths, in twips, in gevraagd_. A change in the number of rows or columns runs with
 * bezig_ set, then houdBinnen fits the selection to the new size and shows it again. The widths on
 * screen come from pasBreedtesAan, which weighs the asked widths against the measured needs;
 * painting starts it again when wider text comes into view.
 */
#include "platform/ui_grid.h"

#include "platform/twips.h"
#include "platform/ui_vensterkit.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <algorithm>

namespace ab {

// ---------------------------------------------------------------- heading

void GridKop::initStyleOptionForIndex(QStyleOptionHeader *optie, int kolom) const
{
    QHeaderView::initStyleOptionForIndex(optie, kolom);
    // A text too wide for its label area would be clipped on the side away
    // from its alignment ("nount incl. VAT"): shorten it at its end first.
    const QRect oud = optie->rect;
    // The style derives the label area from the rectangle, so the option gets the whole section
    // for the measurement and its own rectangle back afterwards.
    optie->rect = QRect(0, 0, sectionSize(kolom), height());
    const int ruimte = style()->subElementRect(QStyle::SE_HeaderLabel, optie, this).width();
    optie->rect = oud;
    if (optie->fontMetrics.horizontalAdvance(optie->text) > ruimte)
        optie->text = optie->fontMetrics.elidedText(optie->text, Qt::ElideRight, std::max(ruimte, 0));
}

int GridKop::nodigeBreedte(int kolom) const
{
    QStyleOptionHeader optie;
    initStyleOption(&optie);
    // The base class is called by name, because the version above would shorten the text and the
    // measured need would then depend on the present width.
    QHeaderView::initStyleOptionForIndex(&optie, kolom);
    // The room the label area leaves beside the text in a section of any width.
    const int proef = 1000;
    // The height is still 0 before the first layout; the size hint stands in for it. With a label
    // area of 992 in the 1000 pixels, the margin is 8, so a text of 50 needs 50 + 8 + 2 = 60.
    optie.rect = QRect(0, 0, proef, height() > 0 ? height() : sizeHint().height());
    const int rand = proef - style()->subElementRect(QStyle::SE_HeaderLabel, &optie, this).width();
    return optie.fontMetrics.horizontalAdvance(optie.text) + std::max(rand, 0) + 2;
}

// Gives the heading as it appears on screen, after any shortening.
QString GridKop::getoondeTekst(int kolom) const
{
    QStyleOptionHeader optie;
    initStyleOption(&optie);
    initStyleOptionForIndex(&optie, kolom);
    return optie.text;
}

// ---------------------------------------------------------------- view

UiGrid::UiGrid(QWidget *parent) : QTableView(parent), model_(new GridModel(this))
{
    // nodigeBreedte casts the heading to GridKop without a check, so no other kind of heading may
    // be set here.
    setHorizontalHeader(new GridKop(this));
    setModel(model_);
    // The column widths are laid out for Arial at 8 points.
    setFont(arialLetter(8));
    horizontalHeader()->setFont(font());
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(std::max(16, fontMetrics().height() + 2));
    horizontalHeader()->setStretchLastSection(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    // Lets a column be set to width 0, which a minimum would prevent.
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(naarPixels(GridOpslag::standaardBreedte));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setTabKeyNavigation(false);
    // Without tracking, moves arrive only while a button is down, and so would the MouseMove
    // signal.
    setMouseTracking(true);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int kolom, int, int nieuw) { naSectieVersleept(kolom, nieuw); });
    // setModel gives the view a new selection model, so this connection has to come after it and
    // would be lost if the model were replaced later.
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &huidig) { naGebruikerKeuze(huidig); });
}

int UiGrid::Rows() const { return model_->opslag().rijen(); }

void UiGrid::setRows(int rijen)
{
    // The view may move its current cell while rows come and go; the flag keeps naGebruikerKeuze
    // from taking that for a choice by the user.
    bezig_ = true;
    model_->zetRijen(rijen);
    bezig_ = false;
    houdBinnen();
}

int UiGrid::Cols() const { return model_->opslag().kolommen(); }

void UiGrid::setCols(int kolommen)
{
    bezig_ = true;
    model_->zetKolommen(kolommen);
    bezig_ = false;
    const size_t n = size_t(Cols());
    // New columns start at the standard width, without an example or a measured width. The three
    // lists must have their new length before the widths are laid out.
    gevraagd_.resize(n, GridOpslag::standaardBreedte);
    voorbeeld_.resize(n);
    gezien_.resize(n, 0);
    pasBreedtesAan();
    houdBinnen();
}

QString UiGrid::TextMatrix(int rij, int kolom) const { return model_->opslag().tekst(rij, kolom); }
void UiGrid::setTextMatrix(int rij, int kolom, const QString &tekst) { model_->zetTekst(rij, kolom, tekst); }

// This is the width asked for, which can differ from the one on screen. An unknown column gives 0.
int UiGrid::ColWidth(int kolom) const
{
    return (kolom >= 0 && size_t(kolom) < gevraagd_.size()) ? gevraagd_[size_t(kolom)] : 0;
}

// Rounds to the nearest pixel: 100 twips is 6.67 pixels, so 7, and is kept as 105. A negative
// width becomes 0.
void UiGrid::setColWidth(int kolom, int twips)
{
    if (kolom < 0 || size_t(kolom) >= gevraagd_.size())
        return;
    // Kept to whole pixels, as the grid shows it.
    gevraagd_[size_t(kolom)] = naarTwips(qRound(std::max(twips, 0) / double(twipsPerPixel)));
    pasBreedtesAan();
}

void UiGrid::setColVoorbeeld(int kolom, const QString &tekst)
{
    if (kolom < 0 || size_t(kolom) >= voorbeeld_.size())
        return;
    voorbeeld_[size_t(kolom)] = tekst;
    // Forgets the widest text seen, so that the column is measured afresh against its new example.
    gezien_[size_t(kolom)] = 0;
    pasBreedtesAan();
}

// A column without an example holds free text and needs only its heading's width; one with an
// example needs the widest of the example, the texts seen so far and the heading.
int UiGrid::nodigeBreedte(int kolom) const
{
    if (kolom < 0 || size_t(kolom) >= voorbeeld_.size())
        return 0;
    // A cell keeps a margin on each side of its text and a grid line.
    const int marge = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    int nodig = 0;
    if (!voorbeeld_[size_t(kolom)].isEmpty())
        nodig = std::max(fontMetrics().horizontalAdvance(voorbeeld_[size_t(kolom)]) + marge, gezien_[size_t(kolom)]);
    // The heading, with the room its label leaves around the text.
    const QString kop = model_->opslag().tekst(0, kolom);
    if (!kop.isEmpty()) {
        auto *k = static_cast<const GridKop *>(horizontalHeader());
        nodig = std::max(nodig, k->nodigeBreedte(kolom));
    }
    return nodig;
}

void UiGrid::pasBreedtesAan()
{
    // The two counts can differ while columns are being changed, so only columns known to both are
    // laid out.
    const int n = std::min(Cols(), int(gevraagd_.size()));
    std::vector<int> gevraagd(static_cast<size_t>(n)), nodig(static_cast<size_t>(n));
    for (int k = 0; k < n; ++k) {
        gevraagd[size_t(k)] = qRound(gevraagd_[size_t(k)] / double(twipsPerPixel));
        nodig[size_t(k)] = nodigeBreedte(k);
    }
    const std::vector<int> breedte = verdeelBreedtes(gevraagd, nodig);
    // resizeSection emits sectionResized. Without the flag naSectieVersleept would store the
    // laid-out width as if the user had asked for it.
    breedtesZetten_ = true;
    for (int k = 0; k < n; ++k) {
        if (horizontalHeader()->sectionSize(k) != breedte[size_t(k)])
            horizontalHeader()->resizeSection(k, breedte[size_t(k)]);
    }
    breedtesZetten_ = false;
}

// Measures only the rows in view, which keeps the cost independent of the size of the grid. The
// widest need found is kept when its row scrolls away, so columns do not shrink and grow during
// scrolling.
bool UiGrid::meetZichtbareRijen()
{
    const int n = std::min(Cols(), int(voorbeeld_.size()));
    const int eerste = rowAt(0);
    if (eerste < 0 || n == 0)
        return false;
    int laatste = rowAt(viewport()->height() - 1);
    // No row at the bottom edge means that the rows end above it, so the last one is the limit.
    if (laatste < 0)
        laatste = model_->rowCount() - 1;
    const int marge = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    const QFontMetrics fm = fontMetrics();
    bool gegroeid = false;
    for (int k = 0; k < n; ++k) {
        const size_t i = size_t(k);
        if (voorbeeld_[i].isEmpty())
            continue; // free text: cut where it is narrow
        for (int r = eerste; r <= laatste; ++r) {
            const QString tekst = model_->opslag().tekst(r + 1, k);
            const int nodig = fm.horizontalAdvance(tekst) + marge;
            if (nodig > gezien_[i]) {
                gezien_[i] = nodig;
                // Only a text that does not fit the present section asks for a new layout; a
                // smaller growth is just remembered.
                gegroeid = gegroeid || nodig > horizontalHeader()->sectionSize(k);
            }
        }
    }
    return gegroeid;
}

void UiGrid::naSectieVersleept(int kolom, int nieuw)
{
    if (breedtesZetten_ || kolom < 0 || size_t(kolom) >= gevraagd_.size())
        return;
    // The user dragged the column's edge: that is the width asked for now.
    gevraagd_[size_t(kolom)] = naarTwips(nieuw);
    // A column dragged narrower than its need goes through the layout again; a wider one stays as
    // dragged.
    if (nieuw < nodigeBreedte(kolom))
        pasBreedtesAan();
}

// The new need is stored before the layout, so the repaint that follows a resize does not count
// the same text as growth again.
void UiGrid::paintEvent(QPaintEvent *event)
{
    // A wider amount or date in view than the column was made for widens it
    // before it is drawn cut.
    if (meetZichtbareRijen())
        pasBreedtesAan();
    QTableView::paintEvent(event);
}

int UiGrid::ColAlignment(int kolom) const { return model_->opslag().uitlijning(kolom); }
void UiGrid::setColAlignment(int kolom, int uitlijning) { model_->zetUitlijning(kolom, uitlijning); }

// This setter and the three after it change sel_ first and touch the view only when sel_ answers
// true. They emit no SelChange; that signal is for choices by the user.
void UiGrid::setRow(int rij)
{
    if (sel_.zetRow(rij, Rows()))
        toonSelectie();
}

void UiGrid::setCol(int kolom)
{
    if (sel_.zetCol(kolom, Cols()))
        toonSelectie();
}

void UiGrid::setRowSel(int rij)
{
    if (sel_.zetRowSel(rij, Rows()))
        toonSelectie();
}

void UiGrid::setColSel(int kolom)
{
    if (sel_.zetColSel(kolom, Cols()))
        toonSelectie();
}

int UiGrid::TopRow() const
{
    const int r = rowAt(0);
    // With no row at the top the answer is 1, the first row below the heading.
    return r < 0 ? 1 : r + 1;
}

void UiGrid::setTopRow(int rij)
{
    if (rij < 1 || rij >= Rows())
        return;
    // Rows just added are not yet in the scroll bar's range, and a value beyond the range would be
    // cut off. The layout brings the range up to date first.
    doItemsLayout();
    // The scroll bar counts whole rows because the view scrolls per item; per pixel this value
    // would mean something else.
    verticalScrollBar()->setValue(rij - 1);
}

bool UiGrid::RowIsVisible(int rij) const
{
    if (rij < 0 || rij >= Rows())
        return false;
    if (rij == 0)
        return true;
    const int y = rowViewportPosition(rij - 1);
    // A row partly in view counts as visible: one of 20 pixels at y = -5 still shows 15.
    return y + rowHeight(rij - 1) > 0 && y < viewport()->height();
}

int UiGrid::RowHeight(int rij) const
{
    if (rij == 0) {
        // A heading that is not shown yet may have no real height, so its size hint is used.
        const int h = horizontalHeader()->isVisible() ? horizontalHeader()->height() : horizontalHeader()->sizeHint().height();
        return naarTwips(h);
    }
    // All rows share one fixed height, so the row number makes no difference here and is not
    // checked.
    return naarTwips(verticalHeader()->defaultSectionSize());
}

int UiGrid::Width() const { return naarTwips(width()); }
int UiGrid::Height() const { return naarTwips(height()); }
// In pixels, unlike Width and Height, which answer in twips.
int UiGrid::ScrollbalkBreedte() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }

void UiGrid::setHighLight(int stand)
{
    highLight_ = stand;
    zetPalet();
}

void UiGrid::SetFocus() { setFocus(Qt::OtherFocusReason); }
bool UiGrid::HeeftFocus() const { return hasFocus(); }

void UiGrid::setRijBron(RijBron bron) { model_->zetBron(std::move(bron)); }

void UiGrid::ZetRijRekening(int rij, qint32 rekening) { model_->koppel(rij, &rekening, 1); }

void UiGrid::ZetRijenRekeningen(int vanRij, const qint32 *rekeningen, int aantal)
{
    model_->koppel(vanRij, rekeningen, aantal);
}

qint32 UiGrid::RijRekening(int rij) const { return model_->opslag().rekening(rij); }

void UiGrid::VoegRijenIn(int rij, int aantal)
{
    bezig_ = true;
    model_->voegRijenIn(rij, aantal);
    bezig_ = false;
    houdBinnen();
}

void UiGrid::VerwijderRij(int rij)
{
    bezig_ = true;
    model_->verwijderRij(rij);
    bezig_ = false;
    houdBinnen();
}

void UiGrid::VerwijderRekeningRij(int rij, qint32 rekening)
{
    bezig_ = true;
    // The row goes first, so that the shift works on the rows that remain.
    model_->verwijderRij(rij);
    // The rows keep their texts: they are produced from the entries when shown.
    model_->schuifRekeningenNa(rekening);
    bezig_ = false;
    houdBinnen();
}

void UiGrid::Vernieuw() { model_->vernieuw(); }

void UiGrid::MaakRijRuimteKlaar() { model_->maakRuimteKlaar(); }

void UiGrid::houdBinnen()
{
    // The selection is shown again even if it did not change, because the model's change may have
    // moved the one in the view.
    sel_.houdBinnen(Rows(), Cols());
    toonSelectie();
}

// The view shows our selection: rows Row..RowSel, columns Col..ColSel, the
// current cell at (Row, Col). The heading row is never shown selected.
void UiGrid::toonSelectie()
{
    // The flag is simply cleared at the end, not put back to its earlier value, so code that needs
    // it set must not call this halfway.
    bezig_ = true;
    QItemSelectionModel *sel = selectionModel();
    // RowSel may lie above Row and ColSel left of Col, so both ranges are sorted first.
    const int r1 = std::min(sel_.row, sel_.rowSel), r2 = std::max(sel_.row, sel_.rowSel);
    const int c1 = std::min(sel_.col, sel_.colSel), c2 = std::max(sel_.col, sel_.colSel);
    if (r2 >= 1 && Cols() > 0) {
        // The heading is cut from the range: Row 0 to RowSel 3 selects view rows 0 to 2.
        const QModelIndex links = model_->index(std::max(r1, 1) - 1, c1);
        const QModelIndex rechts = model_->index(r2 - 1, c2);
        sel->select(QItemSelection(links, rechts), QItemSelectionModel::ClearAndSelect);
        // NoUpdate moves the current cell without disturbing the range just selected. With Row on
        // the heading there is no current cell.
        if (sel_.row >= 1)
            sel->setCurrentIndex(model_->index(sel_.row - 1, sel_.col), QItemSelectionModel::NoUpdate);
        else
            sel->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    } else {
        sel->clearSelection();
        sel->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
    }
    bezig_ = false;
}

void UiGrid::naGebruikerKeuze(const QModelIndex &huidig)
{
    if (bezig_ || !huidig.isValid())
        return;
    // A choice by the user takes one whole row: Row and RowSel are equal and the columns run from
    // 0 to the last. sel_ is filled before the signal, so a listener reads the new selection.
    sel_.row = sel_.rowSel = huidig.row() + 1;
    sel_.col = 0;
    sel_.colSel = std::max(Cols() - 1, 0);
    emit SelChange();
}

// In this and the following handlers the base class goes first, so a listener finds the view with
// the event already handled.
void UiGrid::mouseMoveEvent(QMouseEvent *event)
{
    QTableView::mouseMoveEvent(event);
    emit MouseMove();
}

void UiGrid::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    emit Click();
}

void UiGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableView::mouseDoubleClickEvent(event);
    emit DblClick();
}

void UiGrid::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    emit GotFocus();
}

// An invalid colour means not given and leaves its rule out of the style sheet. With no grid or
// heading colours the sheet is empty, which also removes the rules of an earlier call.
void UiGrid::zetKleuren(const GridKleuren &kleuren)
{
    kleuren_ = kleuren;
    model_->zetKleuren(kleuren.BackColor, kleuren.ForeColor);
    QString blad;
    if (kleuren.GridColor.isValid())
        blad += QStringLiteral("QTableView { gridline-color: %1; }").arg(kleuren.GridColor.name());
    if (kleuren.BackColorFixed.isValid() || kleuren.ForeColorFixed.isValid() || kleuren.GridColorFixed.isValid()) {
        blad += QStringLiteral("QHeaderView::section {");
        if (kleuren.BackColorFixed.isValid())
            blad += QStringLiteral(" background-color: %1;").arg(kleuren.BackColorFixed.name());
        if (kleuren.ForeColorFixed.isValid())
            blad += QStringLiteral(" color: %1;").arg(kleuren.ForeColorFixed.name());
        // The frame is removed before the right and bottom lines are drawn, so that neighbouring
        // headings share one line.
        if (kleuren.GridColorFixed.isValid())
            blad += QStringLiteral(" border: 0px; border-right: 1px solid %1; border-bottom: 1px solid %1;")
                        .arg(kleuren.GridColorFixed.name());
        blad += QStringLiteral(" }");
    }
    // The palette after the style sheet: a new style sheet puts back the
    // palette the widget had when the previous one was applied.
    setStyleSheet(blad);
    zetPalet();
}

// Sets each role anew, from the given colour or else the style's standard palette. That way a
// colour no longer given does not linger from the previous palette, and setHighLight can call this
// alone.
void UiGrid::zetPalet()
{
    QPalette p = palette();
    const QPalette standaard = style()->standardPalette();
    p.setColor(QPalette::Base, kleuren_.BackColorBkg.isValid() ? kleuren_.BackColorBkg : standaard.color(QPalette::Base));
    p.setColor(QPalette::Text, kleuren_.ForeColor.isValid() ? kleuren_.ForeColor : standaard.color(QPalette::Text));
    if (highLight_ == 0) {
        // Never shown: selected cells look like the others.
        p.setColor(QPalette::Highlight, kleuren_.BackColor.isValid() ? kleuren_.BackColor : standaard.color(QPalette::Base));
        // Reads the Text colour back from p, so that one must already be set.
        p.setColor(QPalette::HighlightedText, p.color(QPalette::Text));
    } else {
        p.setColor(QPalette::Highlight, kleuren_.BackColorSel.isValid() ? kleuren_.BackColorSel : standaard.color(QPalette::Highlight));
        p.setColor(QPalette::HighlightedText,
                   kleuren_.ForeColorSel.isValid() ? kleuren_.ForeColorSel : standaard.color(QPalette::HighlightedText));
    }
    setPalette(p);
    viewport()->setPalette(p); // the area beyond the cells, also under a style sheet
}

} // namespace ab
