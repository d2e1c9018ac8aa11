#include "QJvTableViewItemProxyModel.h"

#include "ItemViewSupport.h"

namespace UI {

QJvTableViewItemProxyModel::QJvTableViewItemProxyModel(QObject* parent) : QSortFilterProxyModel(parent)
{
    setDynamicSortFilter(true);
}

bool QJvTableViewItemProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (QSortFilterProxyModel::filterAcceptsRow(sourceRow, sourceParent))
        return true;
    return AnyChildRowAccepted(sourceModel(), sourceModel()->index(sourceRow, 0, sourceParent),
                               [this](int row, const QModelIndex& parent) { return filterAcceptsRow(row, parent); });
}

} // namespace UI
