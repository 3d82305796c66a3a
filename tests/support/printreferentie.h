#pragma once
// Checks on recorded printouts: a recording compared line by line with a
// reference recording kept in tests/data/afdrukken, so that a rework of the
// drawing code shows every call it moved, recoloured or dropped.
#include "platform/printopname.h"
#include "reports/printtekst.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace ab::proef {

// A program folder holding a banner picture (the recording target only
// checks that the file is there).
struct BannerMap {
    QTemporaryDir dir;
    QString pad = dir.path() + u'/';
    BannerMap()
    {
        QFile f(dir.filePath(QStringLiteral("afdruk.gif")));
        if (f.open(QIODevice::WriteOnly))
            f.write("GIF89a");
    }
};

// One call as a line with all that was recorded for it (text with its
// font, background and colour; a picture with its place and size); the
// folder map in a picture's path is written as "<map>/".
inline QString beschrijfOpname(PrintOpname o, const QString &map)
{
    if (!map.isEmpty() && o.tekst.startsWith(map))
        o.tekst = QStringLiteral("<map>/") + o.tekst.mid(map.size());
    return o.regel(true);
}

// The calls of page p, or of every page (p < 0) each line led by its page.
inline QStringList beschrijfOpnamen(const OpnameDoel &doel, const QString &map, int p = -1)
{
    QStringList uit;
    for (const PrintOpname &o : doel.opnamen) {
        if (p < 0)
            uit << QStringLiteral("%1 ").arg(o.pagina) + beschrijfOpname(o, map);
        else if (o.pagina == p)
            uit << beschrijfOpname(o, map);
    }
    return uit;
}

// The recording against tests/data/afdrukken/<naam>.txt, one call a line.
// With AB_OPNAME_SCHRIJVEN set in the environment the file is written instead
// (to take a reviewed change of the drawing as the new reference).
inline void vergelijkMetReferentie(const QString &naam, const QStringList &regels)
{
    const QString pad = QStringLiteral(AB_TEST_DATA "/afdrukken/") + naam + QStringLiteral(".txt");
    if (qEnvironmentVariableIsSet("AB_OPNAME_SCHRIJVEN")) {
        QDir().mkpath(QStringLiteral(AB_TEST_DATA "/afdrukken"));
        QFile f(pad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pad.toStdString();
        f.write(regels.join(u'\n').toUtf8() + '\n');
        return;
    }
    QFile f(pad);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << pad.toStdString();
    QStringList verwacht = QString::fromUtf8(f.readAll()).split(u'\n');
    if (!verwacht.isEmpty() && verwacht.last().isEmpty())
        verwacht.removeLast();
    for (qsizetype i = 0; i < std::min(verwacht.size(), regels.size()); ++i) {
        ASSERT_EQ(regels[i].toStdString(), verwacht[i].toStdString()) << naam.toStdString() << " line " << i + 1;
    }
    EXPECT_EQ(regels.size(), verwacht.size()) << naam.toStdString();
}

// The calls of the page head alone, as the shared routine draws it on an
// empty page of that size and orientation in the body font of grootteTekst.
struct KopVraag {
    QString titel, subtitel;
    bool groen = false, staand = true;
    qint16 grootteSub = 12, grootteTekst = 10;
};
inline QStringList kopAlleen(const KopVraag &v, const QString &map, double breedte = 595, double hoogte = 800)
{
    OpnameDoel d(breedte, hoogte);
    BeginAfdruk(d, v.staand, false, v.grootteTekst);
    const size_t begin = d.opnamen.size();
    DrukKop(d, v.titel, v.subtitel, v.groen, v.grootteSub, map);
    QStringList uit;
    for (size_t i = begin; i < d.opnamen.size(); ++i)
        uit << beschrijfOpname(d.opnamen[i], map);
    return uit;
}

// True when deel stands in geheel as one unbroken run.
inline bool bevatReeks(const QStringList &geheel, const QStringList &deel)
{
    for (qsizetype i = 0; i + deel.size() <= geheel.size(); ++i) {
        if (geheel.mid(i, deel.size()) == deel)
            return true;
    }
    return false;
}

} // namespace ab::proef
