#include "entry/ui_keuzeveld.h"

#include <QLineEdit>
#include <QSignalBlocker>
#include <QStringListModel>

namespace ab {

KeuzeVeld::KeuzeVeld(QWidget *parent) : QComboBox(parent), model_(new QStringListModel(this))
{
    setEditable(true);
    setModel(model_);
    setCompleter(nullptr);  // completion is the pane's own
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(16);
}

void KeuzeVeld::houdTekst(const std::function<void()> &wijziging)
{
    // The combo box moves its text to a first item or after a reset; the
    // field keeps its text and no handler hears of it.
    const QSignalBlocker stil(this);
    QLineEdit *veld = lineEdit();
    const QString tekst = veld->text();
    const int begin = veld->selectionStart();
    const int lengte = int(veld->selectedText().size());
    const int cursor = veld->cursorPosition();
    {
        const QSignalBlocker stilVeld(veld);
        wijziging();
        if (veld->text() != tekst)
            veld->setText(tekst);
        if (begin >= 0)
            veld->setSelection(begin, lengte);
        else
            veld->setCursorPosition(cursor);
    }
}

void KeuzeVeld::voegToe(const QString &tekst)
{
    houdTekst([&] {
        const int i = lijst_.voegToe(tekst);
        model_->insertRows(i, 1);
        model_->setData(model_->index(i), tekst);
    });
}

void KeuzeVeld::zetItems(const QStringList &items)
{
    houdTekst([&] {
        lijst_.zetItems(items);
        model_->setStringList(lijst_.items());
    });
}

void KeuzeVeld::leeg()
{
    houdTekst([&] {
        lijst_.leeg();
        model_->setStringList({});
    });
}

} // namespace ab
