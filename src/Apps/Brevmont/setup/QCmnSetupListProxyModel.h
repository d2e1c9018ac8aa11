#pragma once

#include <QSortFilterProxyModel>

// The filter of the common setup table: a row passes when the standard test on the key
// column or any column's display text matches the typed text.
class QCmnSetupListProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit QCmnSetupListProxyModel(QObject* parent);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
