#pragma once
// The overview's table for a table view: the heading row as the header, the
// group rows, the empty row and the total row as data rows. Column 0 is
// aligned left and centred vertically, the amounts and percentages right.
#include "reports/overzicht.h"

#include <QAbstractTableModel>

namespace ab {

class OverzichtModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit OverzichtModel(QObject *parent = nullptr);

    // Shows a new build.
    void zetTabel(OverzichtTabel tabel);
    const OverzichtTabel &tabel() const { return tabel_; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    OverzichtTabel tabel_;
};

} // namespace ab
