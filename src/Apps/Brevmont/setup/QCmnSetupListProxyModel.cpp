/*
 * Runs the cheaper standard test first and looks through the row's cells only when that fails.
 */
#include "QCmnSetupListProxyModel.h"

#include "SetupRowFilter.h"

QCmnSetupListProxyModel::QCmnSetupListProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    // A row renamed in the source is tested again.
    setDynamicSortFilter(true);
}

bool QCmnSetupListProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return true;
    return SetupRowFilter::MatchingCell(this, sourceRow, sourceParent).isValid();
}
