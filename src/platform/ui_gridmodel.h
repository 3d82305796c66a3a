#pragma once
// The entry grid's model: the cells of GridOpslag as the view asks for them,
// each column's alignment, and the cell colours.
#include "platform/gridopslag.h"

#include <QAbstractTableModel>
#include <QColor>

namespace ab {

class GridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit GridModel(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    const GridOpslag &opslag() const { return opslag_; }

    void zetRijen(int rijen);
    void zetKolommen(int kolommen);
    void zetTekst(int rij, int kolom, const QString &tekst);
    void zetUitlijning(int kolom, int uitlijning);
    void zetBron(RijBron bron);
    void koppel(int vanRij, const qint32 *rekeningen, int aantal);
    void voegRijenIn(int rij, int aantal);
    void verwijderRij(int rij);
    void schuifRekeningenNa(qint32 rekening) { opslag_.schuifRekeningenNa(rekening); }
    // The row count stays: nothing for the view to hear of.
    void maakRuimteKlaar() { opslag_.maakRuimteKlaar(); }
    void vernieuw();
    void zetKleuren(const QColor &cel, const QColor &tekst);

private:
    GridOpslag opslag_;
    QColor celKleur_, tekstKleur_;
};

} // namespace ab
