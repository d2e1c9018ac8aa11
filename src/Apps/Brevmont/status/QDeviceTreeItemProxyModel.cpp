/*
 * Filters the device list by its top-level rows, lets child rows follow their parent, and reports
 * each top-level match by signal so that the row can be expanded.
 */
#include "QDeviceTreeItemProxyModel.h"

#include <QRegularExpression>

QDeviceTreeItemProxyModel::QDeviceTreeItemProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

bool QDeviceTreeItemProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return true;
    const QAbstractItemModel* source = sourceModel();
    const QRegularExpression expression = filterRegularExpression();
    for (int column = 0; column < source->columnCount(); ++column) {
        const QModelIndex cell = source->index(sourceRow, column, sourceParent);
        if (!cell.isValid())
            return false;
        // The search ends at the first matching column. An empty pattern matches any text, so
        // without a filter each top-level row passes at column 0.
        if (expression.match(cell.data(Qt::DisplayRole).toString()).hasMatch()) {
            emit const_cast<QDeviceTreeItemProxyModel*>(this)->signalExpandIndex(cell, true);
            return true;
        }
    }
    return false;
}

bool QDeviceTreeItemProxyModel::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    return QSortFilterProxyModel::lessThan(left, right);
}
