/*
 * Helpers that place, measure and fill the controls of a window. Positions come in as twips and
 * are turned into pixels before they reach a widget. Two kinds of helper object live on as
 * children of the control they watch: one selects a field's text on focus, the other cuts a
 * label's text again at each change of size or font. The list, frame title and line edit helpers
 * measure once, when called, so they must be called again after a change of text, font or width.
 */
#include "platform/ui_vensterkit.h"

#include "platform/twips.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>

namespace ab {

namespace {

// Watches a control for the focus and selects the text of veld; a child of
// the control, so it goes with it.
class AllesSelecteren : public QObject {
public:
    AllesSelecteren(QWidget *bewaakt, QLineEdit *veld, bool direct) : QObject(bewaakt), veld_(veld), direct_(direct)
    {
        bewaakt->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn) {
            // The timer's lambda takes a copy of the pointer, not this filter, and veld is the
            // timer's context: if the field is destroyed first, the call is dropped.
            QLineEdit *veld = veld_;
            if (direct_) {
                veld->selectAll();
                QTimer::singleShot(0, veld, [veld] {
                    if (veld->hasFocus())
                        veld->selectAll();
                });
            } else {
                QTimer::singleShot(0, veld, [veld] { veld->selectAll(); });
            }
        }
        return false;
    }

private:
    QLineEdit *veld_;
    bool direct_;
};

// Keeps a label's text cut to its width as the label changes size.
class Inkorter : public QObject {
public:
    explicit Inkorter(QLabel *label) : QObject(label), label_(label) { label->installEventFilter(this); }

    void zet(const QString &tekst)
    {
        heel_ = tekst;
        toon();
    }
    const QString &heel() const { return heel_; }

    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Resize || e->type() == QEvent::FontChange)
            toon();
        return false;
    }

private:
    // Whether tekst fits the label: on one line, or, for a label that
    // wraps, in the lines its height holds.
    bool past(const QString &tekst) const
    {
        const QFontMetrics fm(label_->font());
        const QRect binnen = label_->contentsRect().adjusted(label_->margin(), label_->margin(), -label_->margin(),
                                                             -label_->margin());
        const int ruimte = binnen.width() - label_->indent();
        if (!label_->wordWrap())
            return fm.horizontalAdvance(tekst) <= ruimte;
        // The height of 1 << 20 is practically unlimited, so the rectangle returned shows how tall
        // the wrapped text really is. The width is tested as well, since a single word wider than
        // the label cannot be wrapped.
        const QRect nodig = fm.boundingRect(QRect(0, 0, std::max(ruimte, 1), 1 << 20), Qt::TextWordWrap, tekst);
        // A label lower than one line still accepts one line: with 10 pixels inside and a line of
        // 15, the limit is 15.
        return nodig.width() <= ruimte && nodig.height() <= std::max(binnen.height(), fm.height());
    }

    void toon()
    {
        if (past(heel_)) {
            label_->setText(heel_);
            label_->setToolTip(QString());
            return;
        }
        // The longest beginning that fits with an ellipsis after it.
        const QChar puntjes(0x2026);
        // Binary search on the number of characters kept: laag is the longest beginning known to
        // fit, hoog the longest still possible. midden is rounded up, because with laag 3 and hoog
        // 4 rounding down would try 3 again and never end. When no beginning fits, laag stays 0
        // and only the ellipsis is shown.
        qsizetype laag = 0, hoog = heel_.size();
        while (laag < hoog) {
            const qsizetype midden = (laag + hoog + 1) / 2;
            if (past(heel_.left(midden).trimmed() + puntjes))
                laag = midden;
            else
                hoog = midden - 1;
        }
        label_->setText(heel_.left(laag).trimmed() + puntjes);
        label_->setToolTip(heel_);
    }

    QLabel *label_;
    QString heel_;
};

Inkorter *inkorterVan(const QLabel *label)
{
    return label->findChild<Inkorter *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

QFont arialLetter(qreal punten, bool vet)
{
    QFont f(QStringLiteral("Liberation Sans"));
    // The families are tried in this order; the style hint steers the choice when neither is
    // installed.
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(punten);
    f.setBold(vet);
    return f;
}

void zetOntwerpLettertype()
{
    QApplication::setFont(arialLetter(8));
}

QMargins vensterRand(const QWidget &venster)
{
    // geometry() leaves the frame out and frameGeometry() includes it, so each difference is one
    // border: an inside starting at 108 in a frame starting at 100 gives 8.
    const QRect binnen = venster.geometry(), buiten = venster.frameGeometry();
    const QMargins rand(binnen.left() - buiten.left(), binnen.top() - buiten.top(), buiten.right() - binnen.right(),
                        buiten.bottom() - binnen.bottom());
    if (!rand.isNull())
        return rand;
    const int kader = venster.style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, &venster);
    return {kader, venster.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &venster) + kader, kader, kader};
}

QRect twipsVlak(int links, int boven, int breedte, int hoogte)
{
    return {naarPixels(links), naarPixels(boven), naarPixels(breedte), naarPixels(hoogte)};
}

void plaatsTwips(QWidget *w, int links, int boven, int breedte, int hoogte)
{
    w->setGeometry(twipsVlak(links, boven, breedte, hoogte));
}

void zetTopTwips(QWidget *w, int boven)
{
    w->move(w->x(), naarPixels(boven));
}

QLabel *platLabel(QWidget *ouder, const QString &tekst)
{
    auto *l = new QLabel(ouder);
    // The format is set before the text, so that markup in tekst is never interpreted.
    l->setTextFormat(Qt::PlainText);
    l->setText(tekst);
    return l;
}

void zetIngekort(QLabel *label, const QString &tekst)
{
    Inkorter *k = inkorterVan(label);
    // The first call gives the label its Inkorter, which the label then owns; later calls only
    // hand it a new text.
    if (!k) {
        label->setTextFormat(Qt::PlainText);
        k = new Inkorter(label);
    }
    k->zet(tekst);
}

QString heleTekst(const QLabel *label)
{
    const Inkorter *k = inkorterVan(label);
    return k ? k->heel() : label->text();
}

// Takes the shortage from the columns with room, each share worked out on what is still to be
// taken and the room still left. Asked {100, 50, 80} with needs {60, 70, 50}: 20 is short and 70
// is over. The first gives (20 * 40 + 69) / 70 = 12 and becomes 88, the second becomes 70, the
// third gives the remaining 8 and becomes 72; the total stays 230.
std::vector<int> verdeelBreedtes(const std::vector<int> &gevraagd, const std::vector<int> &nodig)
{
    // When the lists differ in length, the result has the length of the shorter one.
    const size_t n = std::min(gevraagd.size(), nodig.size());
    std::vector<int> breedte(gevraagd.begin(), gevraagd.begin() + qsizetype(n));
    qint64 tekort = 0, over = 0;
    for (size_t i = 0; i < n; ++i) {
        if (breedte[i] < nodig[i])
            tekort += nodig[i] - breedte[i];
        else
            over += breedte[i] - nodig[i];
    }
    if (tekort == 0)
        return breedte;
    // No more is taken than there is to spare. When the shortage exceeds that, each share equals
    // the column's whole room and the column ends at exactly its need.
    qint64 nogTeNemen = std::min(tekort, over), ruimteOver = over;
    for (size_t i = 0; i < n; ++i) {
        if (breedte[i] < nodig[i]) {
            breedte[i] = nodig[i];
        } else if (ruimteOver > 0) {
            // Rounded up, so that the last column with room gives the rest.
            const qint64 ruimte = breedte[i] - nodig[i];
            const qint64 deel = (nogTeNemen * ruimte + ruimteOver - 1) / ruimteOver;
            breedte[i] -= int(deel);
            nogTeNemen -= deel;
            ruimteOver -= ruimte;
        }
    }
    return breedte;
}

void kortItemsIn(QListWidget *lijst)
{
    lijst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lijst->setTextElideMode(Qt::ElideRight);
    // The room of an item: the list less its frame and a vertical scroll bar.
    const int ruimte = lijst->width() - 2 * lijst->frameWidth()
                       - lijst->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lijst);
    const QFontMetrics fm(lijst->font());
    // The margin on both sides of an item's text, counted as Qt's common style does: the focus
    // frame's margin plus one pixel.
    const int marge = 2 * (lijst->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lijst) + 1);
    for (int i = 0; i < lijst->count(); ++i) {
        QListWidgetItem *item = lijst->item(i);
        const bool past = fm.horizontalAdvance(item->text()) + marge <= ruimte;
        item->setToolTip(past ? QString() : item->text());
        // An invalid QSize returns the item to its natural size, which also undoes the cut of an
        // earlier call once the text fits.
        item->setSizeHint(past ? QSize() : QSize(std::max(ruimte, 1), fm.height() + 2));
    }
}

void zetIngekorteTitel(QGroupBox *frame, const QString &titel)
{
    // The title stands inside the frame's border, with a little room on both sides.
    const int ruimte = frame->width() - 4 * frame->fontMetrics().averageCharWidth();
    const QFontMetrics fm(frame->font());
    const bool past = fm.horizontalAdvance(titel) <= ruimte;
    // A very narrow frame makes ruimte negative, hence the lower bound of 0.
    frame->setTitle(past ? titel : fm.elidedText(titel, Qt::ElideRight, std::max(ruimte, 0)));
    frame->setToolTip(past ? QString() : titel);
}

void maakBreedGenoeg(QLineEdit *veld, const QString &voorbeeld)
{
    // A pixel or two beyond the text itself, for the cursor at its end.
    constexpr int cursorRuimte = 2;
    // The room a line edit gives its text: its frame and its inner margins.
    QStyleOptionFrame optie;
    optie.initFrom(veld);
    optie.lineWidth = veld->hasFrame() ? veld->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &optie, veld) : 0;
    const QMargins m = veld->textMargins();
    const int tekst = veld->fontMetrics().horizontalAdvance(voorbeeld) + m.left() + m.right();
    // The style's own answer and the sum below are both worked out and the larger wins, so a style
    // that reports too little still leaves room. A text of 100 with a frame of 2 needs at least
    // 100 + 4 + 4, and 110 with the cursor.
    const QSize nodig = veld->style()->sizeFromContents(QStyle::CT_LineEdit, &optie, QSize(tekst, veld->height()), veld);
    // QLineEdit keeps 2 pixels on each side of its text besides the frame.
    const int breedte = std::max(nodig.width(), tekst + 2 * optie.lineWidth + 4) + cursorRuimte;
    if (veld->width() < breedte)
        veld->resize(breedte, veld->height());
}

void selecteerBijFocus(QLineEdit *veld, bool direct)
{
    new AllesSelecteren(veld, veld, direct);
}

void selecteerBijFocus(QComboBox *keuze)
{
    // A combo box that is not editable has no line edit, and nothing is installed. The filter
    // watches the combo box but selects in its line edit.
    if (QLineEdit *veld = keuze->lineEdit())
        new AllesSelecteren(keuze, veld, false);
}

QPixmap knopPlaatjeMetTekst(const QImage &beeld, int hoogte, const QString &tekst, int tekstBoven,
                            const QColor &vulling, const QColor &achter)
{
    const int breedte = naarPixels(1335);
    QPixmap doek(breedte, hoogte);
    doek.fill(achter);
    QPainter p(&doek);
    if (!beeld.isNull())
        p.drawImage((breedte - beeld.width()) / 2, 3, beeld);
    const QFont letter = arialLetter(8.25, true);
    p.setFont(letter);
    const QFontMetrics maat(letter);
    const int x = (breedte - maat.horizontalAdvance(tekst)) / 2;
    // drawText places the baseline at y, so the ascent is added to the wanted top: a top of 40
    // with an ascent of 11 gives 51.
    const int y = tekstBoven + maat.ascent();
    p.setPen(Qt::black);
    // The outline is the text drawn in black at the nine positions up to one pixel away; the
    // coloured text must come last, or the black would cover it.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            p.drawText(x + dx, y + dy, tekst);
    p.setPen(vulling);
    p.drawText(x, y, tekst);
    return doek;
}

} // namespace ab
