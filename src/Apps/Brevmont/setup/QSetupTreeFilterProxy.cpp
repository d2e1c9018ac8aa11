#include "QSetupTreeFilterProxy.h"

#include "SetupRowFilter.h"

QSetupTreeFilterProxy::QSetupTreeFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

bool QSetupTreeFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (sourceParent.isValid())
        return true;
    const QModelIndex cell = SetupRowFilter::MatchingCell(this, sourceRow, sourceParent);
    if (!cell.isValid())
        return false;
    emit signalExpandIndex(cell, true);
    return true;
}
