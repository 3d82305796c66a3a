#pragma once
// A combo box whose list is a KeuzeLijst: sorted without regard to case,
// looked up without walking it. Changing the list never changes the text
// in the field.
#include "entry/keuzelijst.h"

#include <QComboBox>
#include <functional>

class QStringListModel;

namespace ab {

class KeuzeVeld : public QComboBox {
    Q_OBJECT

public:
    explicit KeuzeVeld(QWidget *parent = nullptr);
    const KeuzeLijst &lijst() const { return lijst_; }
    // An item equal to tekst (case and spaces counting).
    bool StaatInLijst(const QString &tekst) const { return lijst_.bevat(tekst); }
    // Adds tekst at its sorted place.
    void voegToe(const QString &tekst);
    void zetItems(const QStringList &items);
    void leeg();

private:
    void houdTekst(const std::function<void()> &wijziging);
    KeuzeLijst lijst_;
    QStringListModel *model_;
};

} // namespace ab
