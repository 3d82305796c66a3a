#pragma once
// The date pop-up: a month calendar in a small window without title bar.
// It writes every date the user picks into three target boxes (day, month,
// year) of another window, whose own change handling then checks and stores
// it; it knows nothing else of that window. It closes on a double-click in
// the calendar, on Escape, on a click on its close picture and as soon as
// another window becomes active, and deletes itself when closed.
//
// Use: create, zetDatum, plaatsOnder a button, BepaalTextboxes, then toon
// (modeless) or toonModaal (returns when it has closed).
#include <QPointer>
#include <QWidget>
#include <array>

class QCalendarWidget;
class QLabel;
class QLineEdit;

namespace ab {

class frmKalender : public QWidget {
    Q_OBJECT

public:
    explicit frmKalender(QWidget *eigenaar);

    // Presets the calendar (the year limited to 1900..2100, the day to that
    // month); writes nothing into the boxes.
    void zetDatum(int jaar, int maand, int dag);
    // The three target boxes, in the order day, month, year.
    void BepaalTextboxes(QLineEdit *dag, QLineEdit *maand, QLineEdit *jaar);
    // Right edge under the button's right edge, top edge at its bottom edge,
    // moved inside the screen where it would stand out of it.
    void plaatsOnder(QWidget *knop);
    void toon();
    // Shown modal; returns when it has closed (and is gone).
    void toonModaal();

    void Cal_AfterUpdate();
    void Cal_DblClick();

signals:
    void gesloten();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *object, QEvent *e) override;

private:
    QCalendarWidget *Cal = nullptr;
    QLabel *Picture1 = nullptr; // the close picture
    std::array<QPointer<QLineEdit>, 3> vakken_;
    bool voorinstellen_ = false;
    bool actief_ = false;
};

} // namespace ab
