#pragma once
// A printable view for tests: a few pages, each with one line of text, drawn
// the way every printout must use the print target. And a fixed set of
// printers with their pages.
#include "platform/printers.h"
#include "reports/printbron.h"

#include <QStringList>
#include <map>
#include <vector>

namespace ab {

class ProefPrintout : public PrintBron {
public:
    struct Oproep {
        QString titel, subtitel;
        bool groeneTitel, staand, voorbeeld;
        qint16 grootteSub, grootteTekst, regel;
    };
    int bladen = 3;
    bool stoptNaBlad1 = false;       // as after an error: returns without ending the document
    std::vector<Oproep> oproepen;
    QStringList venster;             // "verberg" and "toon", in order

    void PrintLijst(PrintDoel &doel, const QString &titel, const QString &subtitel, bool groeneTitel, bool staand,
                    bool voorbeeld, qint16 grootteSub, qint16 grootteTekst, qint16 regel) override
    {
        oproepen.push_back({titel, subtitel, groeneTitel, staand, voorbeeld, grootteSub, grootteTekst, regel});
        doel.setScaleMode(vbPoints);
        ZetPagina(doel, staand, voorbeeld);
        for (int b = 1; b <= bladen; ++b) {
            doel.setFontSize(grootteTekst);
            doel.setCurrentX(21);
            doel.setCurrentY(21);
            doel.Print(QStringLiteral("Page%1").arg(b));
            if (stoptNaBlad1)
                return;
            EindePagina(doel, b == bladen, voorbeeld);
        }
    }
    void verbergVenster() override { venster << QStringLiteral("verberg"); }
    void toonVensterWeer() override { venster << QStringLiteral("toon"); }
};

class VastePrinters : public Printers {
public:
    QStringList namen;
    QString standaard;
    std::map<QString, PaginaMaat> maten; // portrait; landscape swaps the sides

    QStringList Namen() const override { return namen; }
    QString StandaardNaam() const override { return standaard; }
    std::optional<PaginaMaat> Maat(const QString &naam, bool staand) const override
    {
        const auto it = maten.find(naam);
        if (it == maten.end() || !namen.contains(naam))
            return std::nullopt;
        PaginaMaat m = it->second;
        if (!staand)
            std::swap(m.breedte, m.hoogte);
        return m;
    }
};

} // namespace ab
