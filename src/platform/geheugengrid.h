/*
 * Answers the Grid calls from plain members, so that code written for a grid can run without
 * widgets. Cell texts, column settings and row bindings go straight to opslag_, the current cell
 * and selection live in sel_, and the remaining state is simple values. The calls that can shrink
 * the grid also run houdBinnen; a new call that shrinks opslag_ must do so too, or sel_ and
 * topRow_ may point past the end.
 */
#pragma once
// A grid without a window: the contents, a selection, a top row and a size.
// Rows are RijHoogte twips high; the visible rows are those that fit below
// the heading row in Height().
#include "platform/grid.h"
#include "platform/gridopslag.h"

#include <QHash>

namespace ab {

class GeheugenGrid : public Grid {
public:
    static constexpr int rijHoogte = 240; // twips

    int Rows() const override { return opslag_.rijen(); }
    void setRows(int rijen) override;
    int Cols() const override { return opslag_.kolommen(); }
    void setCols(int kolommen) override;
    QString TextMatrix(int rij, int kolom) const override { return opslag_.tekst(rij, kolom); }
    void setTextMatrix(int rij, int kolom, const QString &tekst) override { opslag_.zetTekst(rij, kolom, tekst); }
    int ColWidth(int kolom) const override { return opslag_.breedte(kolom); }
    void setColWidth(int kolom, int twips) override { opslag_.zetBreedte(kolom, twips); }
    int ColAlignment(int kolom) const override { return opslag_.uitlijning(kolom); }
    void setColAlignment(int kolom, int uitlijning) override { opslag_.zetUitlijning(kolom, uitlijning); }
    // Kept as given: a grid without a face measures nothing.
    void setColVoorbeeld(int kolom, const QString &tekst) override
    {
        if (kolom >= 0 && kolom < Cols())
            voorbeelden_.insert(kolom, tekst);
    }
    // Gives an empty text for a column without a sample, so a caller cannot tell that from a
    // sample set to empty text.
    QString ColVoorbeeld(int kolom) const { return voorbeelden_.value(kolom); }

    int Row() const override { return sel_.row; }
    void setRow(int rij) override;
    int Col() const override { return sel_.col; }
    void setCol(int kolom) override;
    int RowSel() const override { return sel_.rowSel; }
    void setRowSel(int rij) override;
    int ColSel() const override { return sel_.colSel; }
    void setColSel(int kolom) override;

    int TopRow() const override { return topRow_; }
    void setTopRow(int rij) override;
    bool RowIsVisible(int rij) const override;
    int RowHeight(int) const override { return rijHoogte; }

    int Width() const override { return breedte_; }
    int Height() const override { return hoogte_; }
    // Sizes are in twips and are not checked; RowIsVisible reads the height on its next call, so
    // nothing needs to be recalculated here.
    void zetGrootte(int breedteTwips, int hoogteTwips) { breedte_ = breedteTwips; hoogte_ = hoogteTwips; }
    int ScrollbalkBreedte() const override { return scrollbalk_; }
    void zetScrollbalkBreedte(int pixels) { scrollbalk_ = pixels; }

    int HighLight() const override { return highLight_; }
    void setHighLight(int stand) override { highLight_ = stand; }
    void SetFocus() override { focus_ = true; }
    bool HeeftFocus() const override { return focus_; }
    void verliesFocus() { focus_ = false; }

    void setRijBron(RijBron bron) override { opslag_.zetBron(std::move(bron)); }
    void ZetRijRekening(int rij, qint32 rekening) override { opslag_.koppel(rij, rekening); }
    void ZetRijenRekeningen(int vanRij, const qint32 *rekeningen, int aantal) override;
    qint32 RijRekening(int rij) const override { return opslag_.rekening(rij); }
    // Needs no houdBinnen, since inserting only makes the grid larger. The selection and top row
    // keep their numbers, so after an insert above them they point at other contents.
    void VoegRijenIn(int rij, int aantal) override { opslag_.voegRijenIn(rij, aantal); }
    void VerwijderRij(int rij) override;
    void VerwijderRekeningRij(int rij, qint32 rekening) override;
    // Nothing to do: produced texts are not kept, and TextMatrix asks the row source again at each
    // read.
    void Vernieuw() override {}
    void MaakRijRuimteKlaar() override { opslag_.maakRuimteKlaar(); }

private:
    void houdBinnen();

    GridOpslag opslag_;
    GridSelectie sel_;
    int topRow_ = 1;
    // In twips; the starting height shows 11 data rows below the heading.
    int breedte_ = 9000, hoogte_ = 3000;
    // In pixels, unlike the sizes above.
    int scrollbalk_ = 17;
    int highLight_ = 1;
    bool focus_ = false;
    QHash<int, QString> voorbeelden_;
};

} // namespace ab
