#pragma once
// A main window that records every call the list code makes into it.
#include "model/hoofdvenster.h"
#include "model/lijst.h"

#include <QList>
#include <QMap>
#include <QStringList>

namespace ab {

class OpnemendVenster : public HoofdvensterDiensten {
public:
    explicit OpnemendVenster(LijstDocument *doc = nullptr) : doc(doc) {}

    QStringList oproepen;                  // every call, in order
    QStringList statusTeksten;
    QList<QPair<QString, QString>> recent;
    QMap<int, QStringList> keuzeLijsten;   // -1 subcategories, 0..2 extra lists
    QStringList percentages;
    int slot = 1;
    LijstDocument *doc;

    void ToonLijst(bool nieuw) override { oproepen << QStringLiteral("ToonLijst(%1)").arg(nieuw ? "true" : "false"); }
    void zetInvulVeldenGoed() override { oproepen << "zetInvulVeldenGoed"; }
    void TekstOpCategorieButtons() override { oproepen << "TekstOpCategorieButtons"; }
    void zetCaption() override { oproepen << "zetCaption"; }
    void VoegToeAanRecent(const QString &pad, const QString &beschrijving) override
    {
        oproepen << "VoegToeAanRecent";
        recent.append({pad, beschrijving});
    }
    void zetStatusTekst(const QString &tekst) override
    {
        oproepen << "zetStatusTekst";
        statusTeksten << tekst;
    }
    void imgLocker_Click(int stand) override { oproepen << QStringLiteral("imgLocker_Click(%1)").arg(stand); }
    void cmdNieuw_Click() override
    {
        oproepen << "cmdNieuw_Click";
        if (doc)
            doc->rekeningen.append(Rekening{});
    }
    void Form_Resize() override { oproepen << "Form_Resize"; }
    void leegKeuzeLijsten() override
    {
        oproepen << "leegKeuzeLijsten";
        keuzeLijsten.clear();
    }
    void leegPercentage() override
    {
        oproepen << "leegPercentage";
        percentages.clear();
    }
    void zetBedragVeld(bool zakelijk) override { oproepen << QStringLiteral("zetBedragVeld(%1)").arg(zakelijk ? "true" : "false"); }
    int slotStand() const override { return slot; }
    void zetKeuzeLijst(int lijst, const QStringList &items) override
    {
        oproepen << QStringLiteral("zetKeuzeLijst(%1)").arg(lijst);
        keuzeLijsten[lijst] = items;
    }
    void voegKeuzesToe(int lijst, const QStringList &items) override
    {
        oproepen << QStringLiteral("voegKeuzesToe(%1)").arg(lijst);
        for (const QString &t : items)
            if (!keuzeLijsten[lijst].contains(t))
                keuzeLijsten[lijst] << t;
    }
    void VoegPercentageToe(const QString &tekst) override
    {
        if (!percentages.contains(tekst + "%"))
            percentages << tekst + "%";
    }
    void LeesKolomBreedtes() override { oproepen << "LeesKolomBreedtes"; }
    void zetSorteerMenu() override { oproepen << "zetSorteerMenu"; }
    void focusOpLijst() override { oproepen << "focusOpLijst"; }
    void overzichtZetPerList() override { oproepen << "overzichtZetPerList"; }
    void gegroepeerdZetPerList() override { oproepen << "gegroepeerdZetPerList"; }
    void VoegRegelmatigeBetalingenIn() override { oproepen << "VoegRegelmatigeBetalingenIn"; }
};

// A language table whose text k is "L<k>", so tests can see which text was used.
inline Taaltabel proefTaal()
{
    Taaltabel t;
    for (int k = 0; k < Taaltabel::aantal; ++k)
        t.taalTeksten[size_t(k)] = QStringLiteral("L%1").arg(k);
    return t;
}

} // namespace ab
