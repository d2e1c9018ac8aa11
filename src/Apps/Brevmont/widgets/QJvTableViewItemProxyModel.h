#pragma once

#include <QSortFilterProxyModel>

namespace UI {

// Filter of the skinned tables: a row stays when it or any row below it matches.
class QJvTableViewItemProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit QJvTableViewItemProxyModel(QObject* parent = nullptr);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace UI
