#include "platform/vergelijker.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <numeric>
#include <random>

using namespace ab;

namespace {

// The classes the collator's own comparison gives: the texts sorted with
// it, a new class wherever it calls two neighbours unequal.
std::vector<qint32> klassenVolgensVergelijk(const CollatorVergelijker &c, const QVector<QString> &teksten)
{
    std::vector<qint32> volgorde(size_t(teksten.size()));
    std::iota(volgorde.begin(), volgorde.end(), 0);
    std::stable_sort(volgorde.begin(), volgorde.end(),
                     [&](qint32 a, qint32 b) { return c.Vergelijk(teksten[a], teksten[b]) < 0; });
    std::vector<qint32> klasse(volgorde.size());
    qint32 k = 0;
    for (size_t p = 0; p < volgorde.size(); ++p) {
        if (p > 0 && c.Vergelijk(teksten[volgorde[p - 1]], teksten[volgorde[p]]) != 0)
            ++k;
        klasse[size_t(volgorde[p])] = k;
    }
    return klasse;
}

std::vector<qint32> klassen(const CollatorVergelijker &c, const QVector<QString> &teksten)
{
    return c.Klassen(qint32(teksten.size()), [&](qint32 i, QString &buf) { buf = teksten[i]; });
}

// Texts that test the collation: every character a list file can hold
// alone and after a letter, case, accents, ligatures, punctuation, digits,
// blanks, control characters the collation ignores, the empty text, long
// texts that differ only far on, and a text whose key is longer than most.
QVector<QString> lastigeTeksten()
{
    QVector<QString> t = {"", "", "\x01", "\x01\x02", "a\x01", "a", "A", "á", "Á", "à", "ä", "å", "æ", "Æ", "ae", "AE",
                          "ß", "ss", "SS", "œ", "oe", "ø", "o", "ö", "ñ", "n", "ç", "c", "co-op", "coop", "co op",
                          "coöp", "Co-op", "'s-Hertogenbosch", "s-Hertogenbosch", "IJ", "ij", "Ĳ", "1", "10", "2",
                          "½", "¹", "€", "$", "-", "--", " ", "  ", "\t", "a b", "a  b", "ab", "Ab", "aB", "AB"};
    for (char16_t ch = 0x20; ch <= 0xFF; ++ch) {
        t.append(QString(QChar(ch)));
        t.append(QStringLiteral("b") + QChar(ch));
    }
    for (const char16_t ch : {u'€', u'‚', u'ƒ', u'„', u'…', u'†', u'‡', u'ˆ', u'‰', u'Š', u'‹', u'Œ', u'Ž', u'‘', u'’',
                              u'“', u'”', u'•', u'–', u'—', u'˜', u'™', u'š', u'›', u'œ', u'ž', u'Ÿ'})
        t.append(QStringLiteral("x") + QChar(ch) + QStringLiteral("y"));
    const QString lang = QStringLiteral("SEPA overboeking naar Vereniging van Eigenaren ref ");
    for (const char *eind : {"1", "2", "10", "a", "A", "é", "", " "})
        t.append(lang + eind);
    t.append(QString(5000, u'é') + QStringLiteral("z"));
    t.append(QString(5000, u'é'));
    return t;
}

} // namespace

TEST(CollatorVergelijkerKlassen, ZoalsDeVergelijkingInElkeTaal)
{
    const QVector<QString> teksten = lastigeTeksten();
    for (const QLocale &taal : {QLocale(QLocale::Dutch, QLocale::Netherlands), QLocale(QLocale::English, QLocale::UnitedStates),
                                QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::Swedish, QLocale::Sweden),
                                QLocale(QLocale::Danish, QLocale::Denmark), QLocale(QLocale::Spanish, QLocale::Spain),
                                QLocale::c()}) {
        const CollatorVergelijker c(taal);
        EXPECT_EQ(klassen(c, teksten), klassenVolgensVergelijk(c, teksten)) << qPrintable(taal.name());
    }
}

// Many texts: several pieces of keys, the sort by pieces and merges, and
// long runs of texts that begin alike (ordered by all threads, part by part).
TEST(CollatorVergelijkerKlassen, VeelTekstenDieGelijkBeginnen)
{
    std::mt19937 gen(3);
    const QStringList begin = {"SEPA overboeking ", "PIN betaling Albert ", "Incasso ", "", "sepa overboeking "};
    const QStringList woord = {"huur", "Huur", "zorg", "zörg", "ref", "Ref-", "12", "1", "", " ", "ß", "ss"};
    QVector<QString> teksten;
    for (int i = 0; i < 60000; ++i) {
        QString t = begin[int(gen() % 2 ? 0 : gen() % unsigned(begin.size()))];
        for (int w = int(gen() % 5); w > 0; --w)
            t += woord[int(gen() % unsigned(woord.size()))] + (gen() % 3 ? QStringLiteral(" ") : QString());
        if (gen() % 2)
            t += QString::number(gen() % 100000);
        teksten.append(t);
    }
    const CollatorVergelijker c(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_EQ(klassen(c, teksten), klassenVolgensVergelijk(c, teksten));
}

TEST(CollatorVergelijkerKlassen, GeenTeksten)
{
    const CollatorVergelijker c(QLocale(QLocale::Dutch, QLocale::Netherlands));
    EXPECT_TRUE(klassen(c, {}).empty());
    EXPECT_EQ(klassen(c, {"b", "a", "b"}), (std::vector<qint32>{1, 0, 1}));
}
