#include "platform/ui_vensterkit.h"

#include "platform/twips.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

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

} // namespace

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
    l->setTextFormat(Qt::PlainText);
    l->setText(tekst);
    return l;
}

void selecteerBijFocus(QLineEdit *veld, bool direct)
{
    new AllesSelecteren(veld, veld, direct);
}

void selecteerBijFocus(QComboBox *keuze)
{
    if (QLineEdit *veld = keuze->lineEdit())
        new AllesSelecteren(keuze, veld, false);
}

} // namespace ab
