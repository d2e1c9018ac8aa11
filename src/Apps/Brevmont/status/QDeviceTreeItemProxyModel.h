#pragma once

#include <QSortFilterProxyModel>

// Shows the device list filtered: every child row, and a top-level row when one of its cells
// matches the filter expression.
class QDeviceTreeItemProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit QDeviceTreeItemProxyModel(QObject* parent);

signals:
    // A top-level row matched at the source index's cell.
    void signalExpandIndex(const QModelIndex& index, bool expand);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;
};
