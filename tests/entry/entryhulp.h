#pragma once
// Fixtures for the list-display tests: a list with its grid and running
// totals, and a pane that records what the display asks of it.
#include "columns/kolomhulp.h"
#include "entry/lijstweergave.h"
#include "platform/geheugengrid.h"
#include "columns/rijen.h"
#include "support/vastevergelijker.h"

#include <QStringList>
#include <memory>

namespace ab::proef {

class OpnemendVlak : public WeergaveVlak {
public:
    QStringList oproepen;
    bool veldenGetoond = false;
    void ToonInvulVelden(bool getoond) override
    {
        veldenGetoond = getoond;
        oproepen << (getoond ? "ToonInvulVelden(1)" : "ToonInvulVelden(0)");
    }
    void ToonCijfertjes() override { oproepen << "ToonCijfertjes"; }
    void Lijst_SelChange() override { oproepen << "Lijst_SelChange"; }
    void Form_Resize() override { oproepen << "Form_Resize"; }
};

// A list shown in an in-memory grid of 9000 by 3000 twips.
struct Weergave {
    Taaltabel taal = kolomTaal();
    LijstDocument doc;
    LopendeTotalen totalen;
    GeheugenGrid grid;
    Opmaak opmaak;
    RijOpmaak rijOpmaak;
    OpnemendVlak vlak;
    std::unique_ptr<LijstWeergave> w;

    explicit Weergave(bool zakelijk = false)
    {
        doc = kolomLijst(zakelijk, taal);
        grid.zetGrootte(9000, 3000);
        grid.setRijBron(MaakRijBron(doc, rijOpmaak));
        w = std::make_unique<LijstWeergave>(doc, totalen, grid, opmaak, vlak, std::make_unique<VasteVergelijker>());
    }
    // n entries dated 1 January 2024 + i, alternately income and expenses,
    // amounts i + 1 (excl. VAT i).
    void vul(int n)
    {
        for (int i = 0; i < n; ++i)
            doc.rekeningen.append(rek(dag(2024, 1, 1) + i, i % 2, QStringLiteral("s%1").arg(i), (i + 1) * E, i * E));
    }
    qint32 rijRekening(int rij) const { return doc.sorteer.rijNaarRekening.value(rij, -1); }
};

} // namespace ab::proef
