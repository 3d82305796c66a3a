/*
 * Works on two arrays that the caller owns: slot s of one holds a path and slot s of the other its
 * description, so each move touches both. Adding shifts the slots down and leaves repeats and
 * vanished files to the clean-up.
 */
#include "shell/recentbestanden.h"

namespace ab {

bool RecenteBestanden::zelfdePad(const QString &a, const QString &b)
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    return a.compare(b, Qt::CaseInsensitive) == 0;
#else
    return a == b;
#endif
}

void RecenteBestanden::ruimOp()
{
    int vrij = 0; // the next slot to keep a path in
    for (int s = 0; s < aantalRecent; ++s) {
        const QString &pad = paden[size_t(s)];
        bool weg = pad.isEmpty() || !bestaat(pad);
        // Only the slots already kept are compared, so the highest of two equal paths survives.
        for (int t = 0; t < vrij && !weg; ++t)
            weg = zelfdePad(paden[size_t(t)], pad);
        if (weg)
            continue;
        if (vrij != s) {
            paden[size_t(vrij)] = paden[size_t(s)];
            namen[size_t(vrij)] = namen[size_t(s)];
        }
        ++vrij;
    }
    for (int s = vrij; s < aantalRecent; ++s) {
        paden[size_t(s)].clear();
        namen[size_t(s)].clear();
    }
}

void RecenteBestanden::voegToe(const QString &pad, const QString &beschrijving)
{
    const QString reservePad = paden[aantalRecent - 1];
    const QString reserveNaam = namen[aantalRecent - 1];
    for (int k = aantalRecent - 1; k > 0; --k) {
        paden[size_t(k)] = paden[size_t(k - 1)];
        namen[size_t(k)] = namen[size_t(k - 1)];
    }
    paden[0] = pad;
    namen[0] = beschrijving;
    ruimOp();
    // There is room at the end: if the slots were A B C D, adding C leaves C A B, and D returns.
    if (paden[aantalRecent - 1].isEmpty()) {
        paden[aantalRecent - 1] = reservePad;
        namen[aantalRecent - 1] = reserveNaam;
        ruimOp();
    }
}

} // namespace ab
