#include "QSetupTreeFilterProxy.h"

#include "SetupRowFilter.h"

#include <QRegularExpression>

QSetupTreeFilterProxy::QSetupTreeFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
    // Held as a regular expression from the start: each row's test then shares one compiled
    // pattern instead of building a new one.
    setFilterRegularExpression(QRegularExpression());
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
