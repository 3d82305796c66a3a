/*
 * Adds keyboard access in two ways: by rewriting the texts of menu actions, and by event filters
 * on the application object. The menu work goes from the bar's titles down through the submenus,
 * and each menu hooked on the way renews its own items when it is about to show. The filters see a
 * key press before the widget it is meant for, and returning true keeps the key from that widget.
 * Each filter is a child of the application and carries a fixed object name, by which a second
 * install is recognised.
 */
#include "platform/ui_toetsenbord.h"

#include "platform/toegangstoetsen.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QVariant>

namespace ab {

namespace {

// Keys for the visible items of one level; hidden items keep their texts.
void zetNiveau(const QList<QAction *> &acties)
{
    QList<QAction *> getoond;
    QStringList teksten;
    for (QAction *a : acties) {
        if (a->isVisible() && !a->isSeparator()) {
            getoond << a;
            teksten << a->text();
        }
    }
    // The whole level goes in at once, and nieuw[i] must belong to getoond[i]: one text back for
    // each text given, in the same order.
    const QStringList nieuw = metToegangstoetsen(teksten);
    for (qsizetype i = 0; i < getoond.size(); ++i) {
        if (nieuw[i] != teksten[i])
            getoond[i]->setText(nieuw[i]);
    }
}

void zetMenu(QMenu *menu, const QList<QMenu *> &vrij)
{
    // A menu in vrij is skipped only for its own items; the walk below still enters its submenus.
    if (!vrij.contains(menu))
        zetNiveau(menu->actions());
    // The property marks a menu that is already connected, so a repeated call adds no second
    // handler. The handler keeps its own copy of vrij, because it runs long after the caller's
    // list may be gone.
    static const char bewaakt[] = "ab_toegangstoetsen";
    if (!menu->property(bewaakt).toBool()) {
        menu->setProperty(bewaakt, true);
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, vrij] {
            if (!vrij.contains(menu))
                zetNiveau(menu->actions());
        });
    }
    for (QAction *a : menu->actions()) {
        if (QMenu *sub = a->menu())
            zetMenu(sub, vrij);
    }
}

} // namespace

void zetMenuToetsen(QMenu *menu)
{
    if (menu)
        zetNiveau(menu->actions());
}

namespace {

class EnterOpKnoppen : public QObject {
public:
    explicit EnterOpKnoppen(QObject *ouder) : QObject(ouder) { setObjectName(naam()); }
    static QString naam() { return QStringLiteral("ab_EnterOpKnoppen"); }

protected:
    bool eventFilter(QObject *doel, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *toets = static_cast<QKeyEvent *>(e);
        if (toets->key() != Qt::Key_Return && toets->key() != Qt::Key_Enter)
            return false;
        // Enter on the numeric keypad carries KeypadModifier, so that one is masked out; with
        // Shift, Ctrl or Alt the key passes on.
        if ((toets->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        QAbstractButton *knop = qobject_cast<QPushButton *>(doel);
        if (!knop)
            knop = qobject_cast<QToolButton *>(doel);
        if (!knop || !knop->isEnabled() || !knop->hasFocus())
            return false;
        // Held down, the key clicks once, as Space does.
        if (!toets->isAutoRepeat())
            knop->click();
        // Repeats are swallowed too, so a held key does not travel on to the dialog's default
        // button.
        return true;
    }
};

// Alt with a key that reaches a widget: no access key or shortcut took it
// (those are matched before the key is delivered), so it would only type.
class AltTyptNiets : public QObject {
public:
    explicit AltTyptNiets(QObject *ouder) : QObject(ouder) { setObjectName(naam()); }
    static QString naam() { return QStringLiteral("ab_AltTyptNiets"); }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *toets = static_cast<QKeyEvent *>(e);
        const Qt::KeyboardModifiers m = toets->modifiers();
        if (!(m & Qt::AltModifier) || (m & (Qt::ControlModifier | Qt::MetaModifier)))
            return false;
        const QString tekst = toets->text();
        // Alt+X carries the text "x" and is stopped; Alt+Left carries no text and passes.
        return !tekst.isEmpty() && tekst.at(0).isPrint();
    }
};

} // namespace

void zetToegangstoetsen(QMenuBar *balk, const QList<QMenu *> &vrij)
{
    zetNiveau(balk->actions());
    for (QAction *a : balk->actions()) {
        if (QMenu *menu = a->menu())
            zetMenu(menu, vrij);
    }
}

void F10OpentMenu(QMainWindow *venster)
{
    auto *f10 = new QAction(venster);
    f10->setObjectName(QStringLiteral("F10OpentMenu"));
    f10->setShortcut(QKeySequence(Qt::Key_F10));
    f10->setShortcutContext(Qt::WindowShortcut);
    // The action stands in no menu, so it must be added to the window for its shortcut to work.
    venster->addAction(f10);
    QObject::connect(f10, &QAction::triggered, venster, [venster] {
        QMenuBar *balk = venster->menuBar();
        for (QAction *a : balk->actions()) {
            if (a->menu() && a->isVisible() && a->isEnabled()) {
                balk->setActiveAction(a);
                return;
            }
        }
    });
}

void altTyptNiets(QCoreApplication *programma)
{
    // The lookup goes by name among direct children, so the filter must keep both its name and its
    // parent.
    if (programma->findChild<QObject *>(AltTyptNiets::naam(), Qt::FindDirectChildrenOnly))
        return;
    programma->installEventFilter(new AltTyptNiets(programma));
}

void knoppenOpEnter(QCoreApplication *programma)
{
    if (programma->findChild<QObject *>(EnterOpKnoppen::naam(), Qt::FindDirectChildrenOnly))
        return;
    programma->installEventFilter(new EnterOpKnoppen(programma));
}

} // namespace ab
