/*
 * Presents a finished OverzichtTabel to a table view, with table row 0 as the header and model row
 * r read from table row r + 1.
 */
#include "reports/overzichtmodel.h"

namespace ab {

OverzichtModel::OverzichtModel(QObject *parent) : QAbstractTableModel(parent) {}

void OverzichtModel::zetTabel(OverzichtTabel tabel)
{
    // The table may change only between these two calls, so that views drop their old indexes.
    beginResetModel();
    tabel_ = std::move(tabel);
    endResetModel();
    emit headerDataChanged(Qt::Horizontal, 0, 2);
}

int OverzichtModel::rowCount(const QModelIndex &parent) const
{
    // Three groups make six table rows and five model rows; an empty table gives 0, not -1.
    return parent.isValid() ? 0 : std::max(0, tabel_.Rows() - 1);
}

int OverzichtModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 3;
}

QVariant OverzichtModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return tabel_.TextMatrix(index.row() + 1, index.column());
    if (role == Qt::TextAlignmentRole)
        return index.column() == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignTop);
    return {};
}

QVariant OverzichtModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers get no text from here.
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return tabel_.TextMatrix(0, section);
    if (role == Qt::TextAlignmentRole)
        return section == 0 ? int(Qt::AlignLeft | Qt::AlignVCenter) : int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

} // namespace ab
