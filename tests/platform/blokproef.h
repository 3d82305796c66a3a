#pragma once
// What the tests of both arrays of blocks share: values to fill them with,
// the check of every way to read them against a plain array, and the tests
// of what both do alike (copies, many empty values, random operations, large
// room). Each check takes the array's own check of its values (verwacht),
// which adds what its layout keeps.
#include <QString>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace ab::blokproef {

inline QString w(int i) { return QString::number(i); }

inline std::vector<QString> model(int n)
{
    std::vector<QString> m;
    for (int i = 0; i < n; ++i)
        m.push_back(w(i));
    return m;
}

template <typename V>
V gevuld(int n)
{
    V v;
    for (int i = 0; i < n; ++i)
        v.append(w(i));
    return v;
}

// The values read every way the array offers: by index, stretch by
// stretch, through the iterator, and stretches from every third place.
template <typename V>
void verwachtWaarden(const V &v, const std::vector<QString> &m)
{
    ASSERT_EQ(v.size(), qsizetype(m.size()));
    EXPECT_EQ(v.isEmpty(), m.empty());
    EXPECT_GE(v.capacity(), v.size());
    for (size_t i = 0; i < m.size(); ++i)
        ASSERT_EQ(v[qsizetype(i)], m[i]) << "at " << i;
    std::vector<QString> gelopen;
    v.voorStukken(0, v.size(), [&](const QString *p, qsizetype n) {
        ASSERT_GT(n, 0);
        gelopen.insert(gelopen.end(), p, p + n);
    });
    EXPECT_EQ(gelopen, m);
    EXPECT_EQ(std::vector<QString>(v.begin(), v.end()), m);
    for (qsizetype i = 0; i < v.size(); i += 3) {
        qsizetype n = v.size() - i;
        const QString *p = v.stuk(i, n);
        ASSERT_GT(n, 0);
        for (qsizetype k = 0; k < n; ++k)
            ASSERT_EQ(p[k], m[size_t(i + k)]) << "stretch from " << i;
    }
}

// Grows v by erbij values unmade, makes them in place through the stretches
// ("n0", "n1", ...) and adds the same to m.
template <typename V>
void groeiEnMaak(V &v, std::vector<QString> &m, qsizetype erbij)
{
    const qsizetype was = v.size();
    v.groeiOngevuld(erbij);
    ASSERT_EQ(v.size(), was + erbij);
    qsizetype k = 0;
    v.voorStukken(was, v.size(), [&](QString *p, qsizetype n) {
        for (qsizetype i = 0; i < n; ++i)
            new (p + i) QString(QStringLiteral("n%1").arg(k++));
    });
    for (qsizetype i = 0; i < erbij; ++i)
        m.push_back(QStringLiteral("n%1").arg(i));
}

// A copy is of its own (turned rings copied in order); a move takes all;
// assignment from a list, a copy.
template <typename V, typename Verwacht>
void kopieenEnVerhuizingen(int n, int weg, Verwacht verwacht)
{
    V v = gevuld<V>(n);
    v.remove(weg);
    std::vector<QString> m = model(n);
    m.erase(m.begin() + weg);
    V kopie = v;
    kopie[0] = QStringLiteral("k");
    verwacht(v, m);
    EXPECT_FALSE(kopie == v);
    V verhuisd = std::move(kopie);
    EXPECT_TRUE(kopie.isEmpty());
    verhuisd[0] = v[0];
    EXPECT_TRUE(verhuisd == v);
    verwacht(verhuisd, m);
    verhuisd = V{QStringLiteral("p"), QStringLiteral("q")};
    verwacht(verhuisd, {QStringLiteral("p"), QStringLiteral("q")});
    verhuisd = v;
    verwacht(verhuisd, m);
}

// A few empty values are inserted one at a time, many by building anew, at
// the end appended.
template <typename V, typename Verwacht>
void veelLegeWaarden(Verwacht verwacht)
{
    V v = gevuld<V>(1000);
    std::vector<QString> m = model(1000);
    v.remove(5);
    m.erase(m.begin() + 5);
    v.insertLeeg(1, 3);
    m.insert(m.begin() + 1, 3, QString());
    verwacht(v, m);
    v.insertLeeg(700, 800);
    m.insert(m.begin() + 700, 800, QString());
    verwacht(v, m);
    v.insertLeeg(v.size(), 5);
    m.insert(m.end(), 5, QString());
    verwacht(v, m);
    v.insertLeeg(3, 0);
    verwacht(v, m);
}

// Every operation mixed, against a plain array, with a fixed seed.
template <typename V, typename Verwacht>
void willekeurigeBewerkingen(unsigned zaad, Verwacht verwacht)
{
    std::mt19937 kans(zaad);
    V v;
    std::vector<QString> m;
    for (int stap = 0; stap < 20000; ++stap) {
        const int soort = int(kans() % 16);
        if (soort < 3 || m.empty()) {
            v.append(w(stap));
            m.push_back(w(stap));
        } else if (soort < 6) {
            const size_t i = kans() % (m.size() + 1);
            v.insert(qsizetype(i), w(stap));
            m.insert(m.begin() + qsizetype(i), w(stap));
        } else if (soort == 6) { // row 1, as a due payment at the top
            v.insert(qsizetype(std::min<size_t>(1, m.size())), w(stap));
            m.insert(m.begin() + qsizetype(std::min<size_t>(1, m.size())), w(stap));
        } else if (soort < 10) {
            const size_t i = kans() % m.size();
            v.remove(qsizetype(i));
            m.erase(m.begin() + qsizetype(i));
        } else if (soort == 10) {
            const size_t n = m.size() > 40 ? kans() % m.size() : kans() % (m.size() + 9);
            v.resize(qsizetype(n));
            m.resize(n);
        } else if (soort == 11) {
            const size_t i = kans() % (m.size() + 1);
            const size_t aantal = kans() % 12;
            v.insertLeeg(qsizetype(i), qsizetype(aantal));
            m.insert(m.begin() + qsizetype(i), aantal, QString());
        } else if (soort == 12) {
            const qsizetype was = v.size();
            const qsizetype erbij = qsizetype(kans() % 20);
            v.groeiOngevuld(erbij);
            v.voorStukken(was, v.size(), [&](QString *p, qsizetype n) {
                for (qsizetype i = 0; i < n; ++i)
                    new (p + i) QString(w(-stap));
            });
            m.insert(m.end(), size_t(erbij), w(-stap));
        } else {
            const size_t i = kans() % m.size();
            v[qsizetype(i)] = w(-stap);
            m[i] = w(-stap);
        }
        if (stap % 50 == 0 || m.size() < 10)
            verwacht(v, m);
    }
    verwacht(v, m);
}

// More than the size from which room is taken straight from the system.
template <typename V>
void groteRuimte()
{
    V v;
    const qsizetype n = 700000;
    v.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        v.append(i);
    EXPECT_TRUE(v.isPlat());
    v.remove(5);
    v.remove(n - 2);
    EXPECT_EQ(v.size(), n - 2);
    EXPECT_EQ(v[4], 4);
    EXPECT_EQ(v[5], 6);
    EXPECT_EQ(v[n - 3], n - 2);
    qint64 som = 0;
    v.voorStukken(0, v.size(), [&](const qint64 *p, qsizetype m) {
        for (qsizetype i = 0; i < m; ++i)
            som += p[i];
    });
    EXPECT_EQ(som, n * (n - 1) / 2 - 5 - (n - 1));
}

} // namespace ab::blokproef
