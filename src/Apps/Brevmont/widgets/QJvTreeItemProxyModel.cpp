#include "QJvTreeItemProxyModel.h"

#include "ItemViewSupport.h"

namespace UI {

QJvTreeItemProxyModel::QJvTreeItemProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

bool QJvTreeItemProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return true;
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);
    const bool childKept = AnyChildRowAccepted(sourceModel(), index, [this](int row, const QModelIndex& parent) {
        return filterAcceptsRow(row, parent);
    });
    if (childKept)
        emit const_cast<QJvTreeItemProxyModel*>(this)->signalExpandIndex(index, true);
    return childKept;
}

} // namespace UI
