#pragma once
// The items of one choice list of the entry pane (subcategories, extra-list
// values, VAT percentages), kept in alphabetical order without regard to
// case. An added item takes its sorted place after the items equal to it
// apart from case. Exact look-ups use a hash; prefix look-ups a binary
// search, so neither walks the list.
#include <QHash>
#include <QString>
#include <QStringList>

namespace ab {

class KeuzeLijst {
public:
    const QStringList &items() const { return items_; }
    int aantal() const { return int(items_.size()); }
    const QString &item(int i) const { return items_[i]; }

    // An item equal to tekst, case and spaces counting.
    bool bevat(const QString &tekst) const { return exact_.contains(tekst); }

    // Where tekst would be added: after every item that sorts before it or
    // equals it apart from case.
    int plaatsVoor(const QString &tekst) const;
    // Adds tekst at its sorted place (also when an equal item exists);
    // returns its index.
    int voegToe(const QString &tekst);
    // Exactly these items, sorted; items equal apart from case keep their order.
    void zetItems(const QStringList &items);
    void leeg();

    // The first item whose first tekst.size() characters equal tekst apart
    // from case; -1 when none does. An item shorter than tekst never matches.
    int eersteMetBegin(const QString &tekst) const;

    // The order of the list: negative when a sorts before b; the order of
    // QString::compare without regard to case.
    static int vergelijk(const QString &a, const QString &b);

private:
    QStringList items_;
    QHash<QString, int> exact_; // text -> number of items holding it
};

} // namespace ab
