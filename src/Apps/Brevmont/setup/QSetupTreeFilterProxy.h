#pragma once

#include <QSortFilterProxyModel>

// The filter of the setup trees: only top-level rows are tested, on every column's
// display text; rows below a kept row always pass, rows below a dropped one go with it.
class QSetupTreeFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit QSetupTreeFilterProxy(QObject* parent);

signals:
    // The source cell whose text matched; a view that wants matches opened expands it.
    void signalExpandIndex(const QModelIndex& index, bool expand) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
};
