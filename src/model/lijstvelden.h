#pragma once
// What the readers of list files (the current layout and the old ones) share:
// the checked reading of a date, a report choice and a small category, and
// the gathering of the entries' distinct VAT percentages.
#include "model/binair.h"
#include "model/lijst.h"

#include <QSet>
#include <QStringList>
#include <vector>

namespace ab {

[[noreturn]] void lijstFout(const QString &tekst);

// A date that must be a valid day number.
Datum leesGeldigeDatum(BinLezer &l, const char *wat);
// A report choice: -1 or more.
qint16 leesKeuze(BinLezer &l);
// A byte from 0 to max.
quint8 leesCategorie(BinLezer &l, quint8 max, const char *wat);

// The distinct VAT percentages of a business list's entries, as texts for the
// entry pane's percentage list, in order of first use. Several may each take
// a run of the entries and be taken over in the runs' order.
class PercentageVerzamelaar {
public:
    explicit PercentageVerzamelaar(QChar decimaalTeken) : decimaalTeken(decimaalTeken) {}

    void voegToe(Bedrag incl, Bedrag excl);
    void voegToe(const RekeningVelden &r) { voegToe(r.rekBedrag, r.rekBedragExcl); }
    // What another collector met since it was last taken over (entries that
    // come after this one's), in its order; the other starts afresh.
    void neemOver(PercentageVerzamelaar &ander);

    QStringList teksten;

private:
    QChar decimaalTeken;
    QSet<qint64> gezien;
    std::vector<qint64> nieuw; // the keys of teksten, in the same order
};

} // namespace ab
