#include "platform/ui_invoer.h"

#include <QComboBox>
#include <QLineEdit>
#include <algorithm>

namespace ab {

InvoerFilter::InvoerFilter(QLineEdit *veld, int limiet, TekenToets toegestaan)
    : QValidator(veld), veld_(veld), limiet_(limiet), toegestaan_(std::move(toegestaan)), vorige_(veld->text())
{
    // Every change that stood, typed or written, is the base of the next check.
    connect(veld, &QLineEdit::textChanged, this, [this](const QString &tekst) { vorige_ = tekst; });
}

QValidator::State InvoerFilter::validate(QString &invoer, int &positie) const
{
    // A text the program wrote leaves the field unmodified: it stands as given.
    if (!veld_->isModified())
        return Acceptable;
    bool aangepast = false;
    if (toegestaan_) {
        qsizetype uit = 0;
        int nieuwePositie = positie;
        for (qsizetype i = 0; i < invoer.size(); ++i) {
            if (toegestaan_(invoer[i])) {
                invoer[uit++] = invoer[i];
            } else if (i < positie) {
                --nieuwePositie;
            }
        }
        if (uit < invoer.size()) {
            invoer.truncate(uit);
            positie = nieuwePositie;
            aangepast = true;
        }
    }
    if (limiet_ > 0) {
        // Typing never lengthens the text beyond the limit, nor beyond a
        // longer text the program wrote; what is inserted loses its end.
        const int ruimte = std::max(limiet_, int(vorige_.size()));
        const int teveel = int(invoer.size()) - ruimte;
        if (teveel > 0) {
            if (positie < teveel)
                return Invalid;
            invoer.remove(positie - teveel, teveel);
            positie -= teveel;
            aangepast = true;
        }
    }
    // Nothing of the change is left: refused, so the field stays as it was.
    if (aangepast && invoer == vorige_)
        return Invalid;
    return Acceptable;
}

void begrensInvoer(QLineEdit *veld, int limiet, TekenToets toegestaan)
{
    if (limiet > 0)
        veld->setMaxLength(32767); // the filter's limit takes its place
    veld->setValidator(new InvoerFilter(veld, limiet, std::move(toegestaan)));
}

void begrensInvoer(QComboBox *veld, int limiet, TekenToets toegestaan)
{
    if (veld->lineEdit())
        begrensInvoer(veld->lineEdit(), limiet, std::move(toegestaan));
}

} // namespace ab
