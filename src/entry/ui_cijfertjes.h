#pragma once
// The totals panel pctCijfertjes (a sunken box of text lines in the entry
// pane) and its magnifier pop-up frmCijfertjes, which shows the whole panel
// when the pane cuts it off.
#include "entry/cijfertjes.h"
#include "model/waarden.h"

#include <QFrame>
#include <QPixmap>
#include <QWidget>

namespace ab {

class CijfertjesPaneel : public QFrame {
    Q_OBJECT

public:
    explicit CijfertjesPaneel(QWidget *parent = nullptr);

    // The lines to show; the panel takes the height they need.
    void zetRegels(const QVector<CijferRegel> &regels, const Opmaak &opmaak);
    const QVector<CijferRegel> &regels() const { return regels_; }
    // The text of the value of line i as drawn ("" for lines without one).
    QString waardeTekst(int i) const;
    // Height in pixels of all lines with their margins and the border.
    int benodigdeHoogte() const;
    // Where line i's label and value are drawn, in the panel's coordinates
    // (an empty rectangle where the line has none).
    QRect labelVlak(int i) const;
    QRect waardeVlak(int i) const;
    // The whole panel as a picture, also the part the pane cuts off.
    QPixmap beeld() const;
    // The part of the panel the pane leaves in view, in the panel's own
    // coordinates; shorter than the panel when the pane cuts it off.
    QRect zichtbaarDeel() const;
    // True when lines of the panel are out of view.
    bool isAfgekapt() const { return zichtbaarDeel().height() < height(); }

    // The pointer shown while the panel does not fit: a magnifying glass.
    static QCursor vergrootglas();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // A line's place inside the border: its top, label and value.
    struct Plek {
        int boven = 0;
        QRect label, waarde;
    };
    // The places of all lines in a width of breedte pixels, then one more
    // whose top is where the lines end.
    QVector<Plek> indeling(int breedte) const;
    void teken(QPainter &p, const QRect &binnen) const;
    int regelHoogte() const;

    QVector<CijferRegel> regels_;
    QStringList waarden_;
};

class frmCijfertjes : public QWidget {
    Q_OBJECT

public:
    frmCijfertjes();
    // Shows the panel's picture at its own size, with a dialog border.
    void toon(const QPixmap &beeld, const QColor &achter);

    void Form_Deactivate() { hide(); }
    void Form_KeyDown() { hide(); }
    void Form_MouseDown() { hide(); }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap beeld_;
    bool geplaatst_ = false;
};

} // namespace ab
