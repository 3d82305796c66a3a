#pragma once
// A printout read back from the PDF file it was printed to: every word of a
// page with its box, by pdftotext -bbox (poppler-utils). A test that finds no
// words at all should say that the tool is needed.
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>
#include <map>

namespace ab::proef {

// A word's box in points from the page's top-left corner.
struct Woord {
    double xMin, yMin, xMax, yMax;
};

using PdfPagina = std::multimap<QString, Woord>;

// Every word of page p (from 1) of the file pdf; empty when the page or the tool is missing.
inline PdfPagina woorden(const QString &pdf, int p)
{
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(p), QStringLiteral("-l"),
                QString::number(p), pdf, QStringLiteral("-")});
    PdfPagina uit;
    if (!proc.waitForFinished(30000) || proc.exitCode() != 0)
        return uit;
    static const QRegularExpression re(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    auto it = re.globalMatch(QString::fromUtf8(proc.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        uit.insert({m.captured(5), {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                                    m.captured(4).toDouble()}});
    }
    return uit;
}

// The box of the word tekst, which must appear once on the page; a failure
// and a box off the page otherwise.
inline Woord een(const PdfPagina &pagina, const QString &tekst)
{
    EXPECT_EQ(pagina.count(tekst), 1u) << tekst.toStdString();
    const auto it = pagina.find(tekst);
    return it == pagina.end() ? Woord{-1, -1, -1, -1} : it->second;
}

} // namespace ab::proef
