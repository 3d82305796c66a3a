#pragma once
// The rules of the column-mapping dialog, without widgets: which file column
// feeds which target row, the captions and visibility of the rows, the
// options, and what the dialog fills in from the file (dates in the first
// line, recognised column titles) and from the open list when inserting.
//
// Every change made here, by the user or by code, runs its handler's rules,
// as the dialog's controls do.
#include "csv/csvomzetting.h"
#include "model/teksten.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace ab {

class CsvImport;

class CsvKoppelRegels {
public:
    struct Rij {
        QString titel;          // caption
        int keuze = 0;          // 0 the none item, k file column k - 1
        bool zichtbaar = true;
    };
    // Target rows, as in CsvKoppeling.
    enum : int {
        rDatum = 0, rCategorie, rSubcategorie, rOmschrijving, rBedrag, rUitgaven, rExcl, rExclUit, rExtra = 8,
    };

    explicit CsvKoppelRegels(std::function<QString(TaalTekst)> L);

    // First use: the currency to start with and the rows for the initial options.
    void laad(const QString &standaardValuta);
    // Filled for an import that has read its file: caption, items, row
    // captions and options (from the open list when inserting), dates and
    // titles recognised, amount captions.
    void vul(const CsvImport &import);

    // The handlers.
    void zetZakelijk(bool zakelijk);
    void zetApart(bool apart);
    void zetExtra(bool extra);
    void zetTitels(bool titels);
    void zetTitelsGebruiken(bool gebruiken); // only while the titles option is set
    void kies(int rij, int keuze);            // one file column per target
    // The layout: while the dialog is on screen, hidden rows go back to the none item.
    void ZetCSVIndeling();

    // OK: the first required amount row left at the none item, or -1.
    int ontbrekendeBedragRij() const;
    // The mapping as the conversion takes it.
    CsvKoppeling koppeling() const;

    // The none item's text and the items of every row's list.
    QString geenItem() const;
    const QStringList &items() const { return items_; }

    std::array<Rij, csvDoelRijen> rijen;
    bool zakelijk = false, apart = false, extra = false, titels = false, titelsGebruiken = false;
    QString valuta;
    QString venstertitel;
    bool opScherm = false; // the dialog is shown

    void ZoekDatumKolom();
    void HerkenKolomTitels();
    void ZetBedragLabels();

private:
    void zetZichtbaarheid();

    std::function<QString(TaalTekst)> L_;
    QStringList items_;
    std::array<QString, 9> bedragLabels_;
};

} // namespace ab
