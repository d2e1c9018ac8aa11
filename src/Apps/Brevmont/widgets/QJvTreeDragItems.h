#pragma once

#include <QList>
#include <QObject>
#include <QPersistentModelIndex>
#include <QSet>

class QMimeData;
class QStandardItem;
class QStandardItemModel;

namespace UI {

// What a tree model dragged, kept beside its drag data as a child of the QMimeData: the
// dragged indexes as persistent indexes, so that an item removed or rebuilt during the
// drag no longer counts even when a new item takes over its address.
class QJvTreeDragItems : public QObject
{
    Q_OBJECT

public:
    QJvTreeDragItems(const QStandardItemModel* model, const QModelIndexList& indexes, QMimeData* data);

    // The record that model left in data; null when it left none.
    static const QJvTreeDragItems* Of(const QMimeData* data, const QStandardItemModel* model);

    const QStandardItemModel* Model() const { return m_pModel; }
    // The dragged items that are still items of the model.
    QSet<const QStandardItem*> LiveItems() const;

private:
    const QStandardItemModel* m_pModel;
    QList<QPersistentModelIndex> m_indexes;
};

} // namespace UI
