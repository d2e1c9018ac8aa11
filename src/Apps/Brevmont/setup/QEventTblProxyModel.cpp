/*
 * Filters the rows by searching the pattern in the display texts of their cells, and filters and
 * sorts again when the source data changes.
 */
#include "QEventTblProxyModel.h"

#include <QRegExp>

QEventTblProxyModel::QEventTblProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

bool QEventTblProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return true;
    const QRegExp pattern = filterRegExp();
    for (int column = 0; column < sourceModel()->columnCount(); ++column) {
        const QModelIndex cell = sourceModel()->index(sourceRow, column, sourceParent);
        if (!cell.isValid())
            return false;
        // A match anywhere counts: "Cam" in "Front Cam 2" gives 6. Cells without text, such as
        // selectors, add nothing to search.
        if (pattern.indexIn(cell.data(Qt::DisplayRole).toString()) >= 0)
            return true;
    }
    return false;
}
