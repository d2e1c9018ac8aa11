#pragma once

#include <QSortFilterProxyModel>

namespace UI {

// Filter of the side-panel trees: a row stays when it matches the filter or when a row
// anywhere below it does; such a parent is announced with signalExpandIndex (an index of
// the source model) each time the filter keeps it.
class QJvTreeItemProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit QJvTreeItemProxyModel(QObject* parent = nullptr);

signals:
    void signalExpandIndex(const QModelIndex& index, bool expand);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};

} // namespace UI
