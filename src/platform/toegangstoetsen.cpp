/*
 * Finds the access key marked in a caption and shares out different keys over a list of captions.
 * The list is gone through twice: first the existing marks are kept or stripped, then the captions
 * left without a key get a free letter. In that order a newly chosen key cannot take one that a
 * later caption already holds.
 */
#include "platform/toegangstoetsen.h"

#include <QSet>

namespace ab {

namespace {

// The position of the marked character, -1 when there is none.
qsizetype markering(const QString &tekst)
{
    // Stops before the last character, so a single "&" at the end marks nothing.
    for (qsizetype i = 0; i + 1 < tekst.size(); ++i) {
        if (tekst[i] != u'&')
            continue;
        if (tekst[i + 1] != u'&')
            return i + 1;
        ++i; // a literal "&"
    }
    return -1;
}

QString zonderMarkering(const QString &tekst, qsizetype plek)
{
    // The "&" stands just before plek: "&File" has plek 1 and becomes "File".
    return plek < 0 ? tekst : tekst.left(plek - 1) + tekst.mid(plek);
}

} // namespace

QChar toegangstoets(const QString &tekst)
{
    const qsizetype plek = markering(tekst);
    return plek < 0 ? QChar() : tekst[plek].toLower();
}

QStringList metToegangstoetsen(const QStringList &teksten)
{
    QStringList uit = teksten;
    QSet<QChar> bezet;
    QList<qsizetype> zonder;
    for (qsizetype i = 0; i < uit.size(); ++i) {
        const qsizetype plek = markering(uit[i]);
        const QChar toets = plek < 0 ? QChar() : uit[i][plek].toLower();
        // Of two captions with the same key the first keeps it; the other loses its mark and waits
        // for the second pass.
        if (plek >= 0 && !bezet.contains(toets)) {
            bezet.insert(toets);
            continue;
        }
        uit[i] = zonderMarkering(uit[i], plek);
        if (!uit[i].isEmpty())
            zonder << i;
    }
    for (const qsizetype i : zonder) {
        QString &tekst = uit[i];
        qsizetype gekozen = -1;
        // Two rounds: first letters that start a word, then any letter.
        for (int ronde = 0; ronde < 2 && gekozen < 0; ++ronde) {
            bool woordBegin = true;
            // With "s" taken, "Send" finds no free word start in the first round and becomes
            // "S&end" in the second.
            for (qsizetype j = 0; j < tekst.size(); ++j) {
                const QChar c = tekst[j];
                const bool letterlijk = c == u'&'; // the first of "&&"
                if (c.isLetter() && (ronde == 1 || woordBegin) && !bezet.contains(c.toLower())) {
                    gekozen = j;
                    break;
                }
                woordBegin = !c.isLetterOrNumber();
                if (letterlijk)
                    ++j;
            }
        }
        if (gekozen >= 0) {
            bezet.insert(tekst[gekozen].toLower());
            tekst.insert(gekozen, u'&');
        }
    }
    return uit;
}

} // namespace ab
