/*
 * Tests a source row's display texts column by column against a proxy's filter expression and
 * returns the first cell that matches.
 */
#include "SetupRowFilter.h"

#include <QRegularExpression>
#include <QSortFilterProxyModel>

namespace SetupRowFilter {

QModelIndex MatchingCell(const QSortFilterProxyModel* proxy, int sourceRow, const QModelIndex& sourceParent)
{
    const QAbstractItemModel* source = proxy->sourceModel();
    if (!source)
        return QModelIndex();
    const QRegularExpression expression = proxy->filterRegularExpression();
    // This counts the root's columns, so a child row with fewer ends the search at its first
    // missing cell.
    const int columns = source->columnCount();
    for (int column = 0; column < columns; ++column) {
        const QModelIndex cell = source->index(sourceRow, column, sourceParent);
        if (!cell.isValid())
            return QModelIndex();
        if (cell.data(Qt::DisplayRole).toString().contains(expression))
            return cell;
    }
    return QModelIndex();
}

} // namespace SetupRowFilter
