#pragma once
// What the user may put into a line edit, typed or pasted: only characters a
// test admits, and no more than a typing limit. Text the program writes with
// setText is taken as it stands: the limit never cuts a value the program
// shows, it only stops typing beyond it.
#include <QValidator>
#include <functional>

class QComboBox;
class QLineEdit;

namespace ab {

using TekenToets = std::function<bool(QChar)>;

class InvoerFilter : public QValidator {
    Q_OBJECT

public:
    // limiet: the most characters typing may make (0: no limit);
    // toegestaan: the characters the field takes (empty: all).
    InvoerFilter(QLineEdit *veld, int limiet, TekenToets toegestaan);

    int limiet() const { return limiet_; }
    State validate(QString &invoer, int &positie) const override;

private:
    QLineEdit *veld_;
    int limiet_;
    TekenToets toegestaan_;
    QString vorige_; // the text as it stood before the change being checked
};

// Puts a filter on the field; with a limit, in place of its maximum length.
void begrensInvoer(QLineEdit *veld, int limiet, TekenToets toegestaan = {});
// The same for the text field of an editable combo box.
void begrensInvoer(QComboBox *veld, int limiet, TekenToets toegestaan = {});

} // namespace ab
