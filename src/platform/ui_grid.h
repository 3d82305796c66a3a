#pragma once
// The entry grid on a QTableView: row 0 of the grid is the view's heading,
// data rows 1 .. Rows() - 1 are the model's rows 0 .. Rows() - 2. Cells of
// rows bound to an entry are produced by the row source when shown, so a
// million rows cost a few bytes each.
//
// SelChange is emitted when the user changes the selection (mouse or keys);
// the program calls its own handler after changing the grid itself.
#include "platform/grid.h"
#include "platform/ui_gridmodel.h"

#include <QColor>
#include <QHeaderView>
#include <QTableView>
#include <vector>

namespace ab {

// The heading row: a heading wider than its column is cut at its end with an
// ellipsis, whatever the column's alignment.
class GridKop : public QHeaderView {
    Q_OBJECT

public:
    explicit GridKop(QWidget *parent = nullptr) : QHeaderView(Qt::Horizontal, parent) {}
    // The text drawn in the heading of a column.
    QString getoondeTekst(int kolom) const;
    // The width a section needs to show its heading whole, in pixels.
    int nodigeBreedte(int kolom) const;

protected:
    void initStyleOptionForIndex(QStyleOptionHeader *optie, int kolom) const override;
};

// The nine colours of the grid (a colour scheme sets them).
struct GridKleuren {
    QColor BackColor, BackColorBkg, BackColorFixed, BackColorSel;
    QColor ForeColor, ForeColorFixed, ForeColorSel, GridColor, GridColorFixed;
};

class UiGrid : public QTableView, public Grid {
    Q_OBJECT

public:
    explicit UiGrid(QWidget *parent = nullptr);

    int Rows() const override;
    void setRows(int rijen) override;
    int Cols() const override;
    void setCols(int kolommen) override;
    QString TextMatrix(int rij, int kolom) const override;
    void setTextMatrix(int rij, int kolom, const QString &tekst) override;
    int ColWidth(int kolom) const override;
    void setColWidth(int kolom, int twips) override;
    int ColAlignment(int kolom) const override;
    void setColAlignment(int kolom, int uitlijning) override;
    void setColVoorbeeld(int kolom, const QString &tekst) override;
    // The width a column needs for its sample, the widest text it has shown
    // and its heading, in pixels.
    int nodigeBreedte(int kolom) const;

    int Row() const override { return sel_.row; }
    void setRow(int rij) override;
    int Col() const override { return sel_.col; }
    void setCol(int kolom) override;
    int RowSel() const override { return sel_.rowSel; }
    void setRowSel(int rij) override;
    int ColSel() const override { return sel_.colSel; }
    void setColSel(int kolom) override;

    int TopRow() const override;
    void setTopRow(int rij) override;
    bool RowIsVisible(int rij) const override;
    int RowHeight(int rij) const override;
    int Width() const override;
    int Height() const override;
    int ScrollbalkBreedte() const override;
    int HighLight() const override { return highLight_; }
    void setHighLight(int stand) override;
    void SetFocus() override;
    bool HeeftFocus() const override;

    void setRijBron(RijBron bron) override;
    void ZetRijRekening(int rij, qint32 rekening) override;
    void ZetRijenRekeningen(int vanRij, const qint32 *rekeningen, int aantal) override;
    qint32 RijRekening(int rij) const override;
    void VoegRijenIn(int rij, int aantal) override;
    void VerwijderRij(int rij) override;
    void VerwijderRekeningRij(int rij, qint32 rekening) override;
    void Vernieuw() override;
    void MaakRijRuimteKlaar() override;

    void zetKleuren(const GridKleuren &kleuren);
    GridModel *gridModel() const { return model_; }

signals:
    void SelChange();
    void Click();
    void DblClick();
    void MouseMove();
    void GotFocus();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    void toonSelectie();
    void houdBinnen();
    void naGebruikerKeuze(const QModelIndex &huidig);
    void zetPalet();
    // Shows the columns at the widths asked for, widened where their
    // content needs more; the room comes from the columns that have more
    // than they need, and the grid scrolls sideways when that is not enough.
    void pasBreedtesAan();
    // Widens the columns that have samples for texts of the rows in view
    // that are wider still; true when one grew.
    bool meetZichtbareRijen();
    void naSectieVersleept(int kolom, int nieuw);

    GridModel *model_;
    GridSelectie sel_;
    int highLight_ = 1;
    bool bezig_ = false; // the program itself changes the selection
    GridKleuren kleuren_;
    // Per column: the width asked for (twips), the sample ("" for free
    // text), the widest text shown in it (pixels).
    std::vector<int> gevraagd_;
    std::vector<QString> voorbeeld_;
    std::vector<int> gezien_;
    bool breedtesZetten_ = false; // the grid itself resizes its columns
};

} // namespace ab
