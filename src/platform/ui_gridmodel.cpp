/*
 * Serves a store of grid cells to a Qt view. Grid row 0 is the heading and reaches the view
 * through headerData; grid row r, from 1 up, is model row r - 1, so grid rows are shifted by one
 * before an index is built. Changes go into opslag_ and are then made known: a new number of rows
 * or columns between a begin and an end call, other changes by a signal afterwards, on which the
 * view asks again through data and headerData.
 */
#include "platform/ui_gridmodel.h"

namespace ab {

namespace {

// Starts from left and top, and each listed value sets what differs from that; an unlisted value
// gives left, centred vertically.
int qtUitlijning(int u)
{
    Qt::Alignment h = Qt::AlignLeft;
    Qt::Alignment v = Qt::AlignTop;
    switch (u) {
    case uitlijnLinksBoven: break;
    case uitlijnLinksMidden: v = Qt::AlignVCenter; break;
    case uitlijnLinksOnder: v = Qt::AlignBottom; break;
    case uitlijnMiddenBoven: h = Qt::AlignHCenter; break;
    case uitlijnMiddenMidden: h = Qt::AlignHCenter; v = Qt::AlignVCenter; break;
    case uitlijnMiddenOnder: h = Qt::AlignHCenter; v = Qt::AlignBottom; break;
    case uitlijnRechtsBoven: h = Qt::AlignRight; break;
    case uitlijnRechtsMidden: h = Qt::AlignRight; v = Qt::AlignVCenter; break;
    case uitlijnRechtsOnder: h = Qt::AlignRight; v = Qt::AlignBottom; break;
    default: v = Qt::AlignVCenter; break;
    }
    return int(h | v);
}

} // namespace

int GridModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent counts 0. The heading is left out: 5 grid rows are
    // 4 model rows.
    return parent.isValid() ? 0 : opslag_.rijen() - 1;
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : opslag_.kolommen();
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    switch (role) {
    case Qt::DisplayRole: return opslag_.tekst(index.row() + 1, index.column());
    case Qt::TextAlignmentRole: return qtUitlijning(opslag_.uitlijning(index.column()));
    // An invalid colour gives an empty answer, which leaves the choice to the view's own palette.
    case Qt::BackgroundRole: return celKleur_.isValid() ? QVariant(celKleur_) : QVariant();
    case Qt::ForegroundRole: return tekstKleur_.isValid() ? QVariant(tekstKleur_) : QVariant();
    default: return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= opslag_.kolommen())
        return {};
    switch (role) {
    case Qt::DisplayRole: return opslag_.tekst(0, section);
    // The heading takes the horizontal alignment of its column but is centred vertically, whatever
    // the column asks.
    case Qt::TextAlignmentRole: return int((Qt::Alignment(qtUitlijning(opslag_.uitlijning(section))) & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    default: return {};
    }
}

void GridModel::zetRijen(int rijen)
{
    // The heading row stays, so rowCount does not fall below 0.
    rijen = std::max(rijen, 1);
    const int oud = opslag_.rijen();
    if (rijen > oud) {
        // From 3 grid rows to 5, model rows 2 and 3 are new; from 5 back to 3 the same two go.
        beginInsertRows({}, oud - 1, rijen - 2);
        opslag_.zetRijen(rijen);
        endInsertRows();
    } else if (rijen < oud) {
        beginRemoveRows({}, rijen - 1, oud - 2);
        opslag_.zetRijen(rijen);
        endRemoveRows();
    }
}

void GridModel::zetKolommen(int kolommen)
{
    kolommen = std::max(kolommen, 0);
    const int oud = opslag_.kolommen();
    if (kolommen > oud) {
        beginInsertColumns({}, oud, kolommen - 1);
        opslag_.zetKolommen(kolommen);
        endInsertColumns();
    } else if (kolommen < oud) {
        beginRemoveColumns({}, kolommen, oud - 1);
        opslag_.zetKolommen(kolommen);
        endRemoveColumns();
    }
}

void GridModel::zetTekst(int rij, int kolom, const QString &tekst)
{
    if (!opslag_.bestaat(rij, kolom))
        return;
    opslag_.zetTekst(rij, kolom, tekst);
    // The heading is no model row, so no index can name it and it has its own signal.
    if (rij == 0)
        emit headerDataChanged(Qt::Horizontal, kolom, kolom);
    else
        emit dataChanged(index(rij - 1, kolom), index(rij - 1, kolom), {Qt::DisplayRole});
}

void GridModel::zetUitlijning(int kolom, int uitlijning)
{
    if (kolom < 0 || kolom >= opslag_.kolommen())
        return;
    opslag_.zetUitlijning(kolom, uitlijning);
    emit headerDataChanged(Qt::Horizontal, kolom, kolom);
    if (rowCount() > 0)
        emit dataChanged(index(0, kolom), index(rowCount() - 1, kolom), {Qt::TextAlignmentRole});
}

void GridModel::zetBron(RijBron bron)
{
    opslag_.zetBron(std::move(bron));
    vernieuw();
}

// Rows outside the grid are skipped, but the numbers keep their places: with vanRij 0 and 3
// numbers, rows 1 and 2 take the second and third.
void GridModel::koppel(int vanRij, const qint32 *rekeningen, int aantal)
{
    const int van = std::max(vanRij, 1);
    const int tot = std::min(vanRij + aantal, opslag_.rijen()) - 1; // last row bound
    if (tot < van)
        return;
    for (int r = van; r <= tot; ++r)
        opslag_.koppel(r, rekeningen[r - vanRij]);
    if (opslag_.kolommen() > 0)
        emit dataChanged(index(van - 1, 0), index(tot - 1, opslag_.kolommen() - 1), {Qt::DisplayRole});
}

void GridModel::voegRijenIn(int rij, int aantal)
{
    // A rij equal to the row count is allowed and adds the rows at the end.
    if (rij < 1 || rij > opslag_.rijen() || aantal < 1)
        return;
    beginInsertRows({}, rij - 1, rij + aantal - 2);
    opslag_.voegRijenIn(rij, aantal);
    endInsertRows();
}

void GridModel::verwijderRij(int rij)
{
    if (rij < 1 || rij >= opslag_.rijen())
        return;
    beginRemoveRows({}, rij - 1, rij - 1);
    opslag_.verwijderRij(rij);
    endRemoveRows();
}

void GridModel::vernieuw()
{
    // Without columns there is no last section or cell for the signals to name.
    if (opslag_.kolommen() == 0)
        return;
    emit headerDataChanged(Qt::Horizontal, 0, opslag_.kolommen() - 1);
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, opslag_.kolommen() - 1));
}

void GridModel::zetKleuren(const QColor &cel, const QColor &tekst)
{
    celKleur_ = cel;
    tekstKleur_ = tekst;
    vernieuw();
}

} // namespace ab
