#pragma once

#include <QSortFilterProxyModel>

// The filter of the event policy table: a row stays when the pattern occurs in the
// display text of one of its cells; sorting by display text.
class QEventTblProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit QEventTblProxyModel(QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
