#pragma once
// What a change of the open list leaves for the main window to show. The
// list code changes the document and returns what changed; the main window's
// refresh routine (Form1::toon) brings everything it shows up to date, each
// part in one fixed order, whatever combination of parts is asked for, and
// then shows the message that goes with the change.
#include "model/tekst.h"
#include "platform/berichten.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace ab {

// The items of a choice list as a change hands them on: texts as shown, or
// the entries' own texts (an import of a million distinct values hands these
// on without making a string of each; the entry pane makes its strings when
// it takes them).
class KeuzeItems {
public:
    KeuzeItems() = default;
    KeuzeItems(const QStringList &items) : items_(items) {} // implicit: a list of strings is a list of items
    KeuzeItems(QStringList &&items) : items_(std::move(items)) {}
    explicit KeuzeItems(QList<Tekst> teksten) : teksten_(std::move(teksten)), alsTeksten_(true) {}
    KeuzeItems(const KeuzeItems &) = default;
    KeuzeItems(KeuzeItems &&) noexcept = default;
    KeuzeItems &operator=(const KeuzeItems &) = default;
    KeuzeItems &operator=(KeuzeItems &&) noexcept = default;
    // Texts that only these items hold are let go of at once (a list of a
    // million of them would otherwise change its blocks' counts a million
    // times).
    ~KeuzeItems()
    {
        if (teksten_.isDetached())
            Tekst::laatAllesLos(teksten_.data(), teksten_.size());
    }

    qsizetype size() const { return alsTeksten_ ? teksten_.size() : items_.size(); }
    bool isEmpty() const { return size() == 0; }
    // The items as strings.
    QStringList lijst() const
    {
        if (!alsTeksten_)
            return items_;
        QStringList uit;
        uit.reserve(teksten_.size());
        for (const Tekst &t : teksten_)
            uit << t.tekst();
        return uit;
    }

    // The same items in the same order (whichever form either keeps).
    friend bool operator==(const KeuzeItems &a, const KeuzeItems &b)
    {
        if (!a.alsTeksten_ && !b.alsTeksten_)
            return a.items_ == b.items_;
        if (a.size() != b.size())
            return false;
        if (a.alsTeksten_ && b.alsTeksten_)
            return a.teksten_ == b.teksten_;
        const QList<Tekst> &t = a.alsTeksten_ ? a.teksten_ : b.teksten_;
        const QStringList &s = a.alsTeksten_ ? b.items_ : a.items_;
        for (qsizetype i = 0; i < t.size(); ++i)
            if (!(t[i] == QStringView(s[i])))
                return false;
        return true;
    }

private:
    QStringList items_;
    QList<Tekst> teksten_;
    bool alsTeksten_ = false;
};

struct Wijziging {
    // Another list is open (a new one, or one read from a file): the grid is
    // built from scratch with the newest end selected, and the entry pane
    // takes the list's kind and the lock state.
    bool andereLijst = false;
    // With andereLijst, for a new list: the entry pane makes its first blank
    // entry as its New button does (the category chosen in the pane, dated
    // now, the subcategory field focused), and the window lays itself out.
    bool eersteRekening = false;
    // The grid rebuilt from the document, the selected entry kept where it
    // still has a row (sort, filter, columns or entries changed).
    bool rijen = false;
    // The row map gained rows for new entries: the grid takes them, bound to
    // their entries, and the row of the last one made is selected.
    struct NieuweRijen {
        int vanRij = 1;        // the first new row
        int aantal = 0;
        bool bovenaan = false; // inserted before the rows shown (descending order), else after them
        bool operator==(const NieuweRijen &) const = default;
    };
    std::optional<NieuweRijen> nieuweRijen;
    // Rows were added to the grid: the entry pane follows the selected row
    // and the totals panel is redrawn.
    bool rijenToegevoegd = false;
    // A grid row brought into view (0: the top of the grid).
    std::optional<int> rijInBeeld;
    // The entry pane's fields follow the columns (which exist, their order, their titles).
    bool invulVelden = false;
    // The category buttons show the list's words.
    bool categorieKnoppen = false;
    // The window's caption: description and file name.
    bool titel = false;
    // The open list's path and description head the recent files.
    bool recent = false;
    // The sort menu follows the document's sort state.
    bool sorteerMenu = false;
    // The report windows take their choices for the open list.
    bool rapportKeuzes = false;
    // The text of the status bar's second panel.
    std::optional<QString> status;

    // The entry pane's choice lists; index 0 is the subcategories, 1 to 3 the
    // extra lists. All emptied first, then each given list gets exactly its
    // items, then the added items go in at their sorted places.
    bool keuzeLijstenLeeg = false;
    std::array<std::optional<KeuzeItems>, 4> keuzeLijst;
    std::array<QStringList, 4> keuzeLijstErbij;
    // Last, the items of these not yet in their list (exact comparison) are
    // added; none removed.
    std::array<KeuzeItems, 4> keuzeLijstAanvullen;
    // The VAT percentages offered: the list replaced by these, then these added.
    std::optional<QStringList> percentages;
    QStringList percentagesErbij;

    // A message about the change, shown once the window shows the change
    // (an opened list before the notice about it, new rows before the
    // message naming them).
    struct Bericht {
        QString tekst;
        int knoppen = vbOKOnly; // buttons and icon, as for MsgBox
        QString titel;
        bool operator==(const Bericht &) const = default;
    };
    std::optional<Bericht> bericht;

    // Last, in this order: the grid takes the keyboard focus, and the due
    // recurring payments are inserted.
    bool focusOpLijst = false;
    bool regelmatig = false;

    bool operator==(const Wijziging &) const = default;
    // Nothing to show.
    bool leeg() const { return *this == Wijziging{}; }
};

} // namespace ab
