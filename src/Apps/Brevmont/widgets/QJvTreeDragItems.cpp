#include "QJvTreeDragItems.h"

#include <QMimeData>
#include <QStandardItemModel>

namespace UI {

QJvTreeDragItems::QJvTreeDragItems(const QStandardItemModel* model, const QModelIndexList& indexes, QMimeData* data)
    : QObject(data), m_pModel(model)
{
    for (const QModelIndex& index : indexes)
        m_indexes << QPersistentModelIndex(index);
}

const QJvTreeDragItems* QJvTreeDragItems::Of(const QMimeData* data, const QStandardItemModel* model)
{
    const QList<QJvTreeDragItems*> records = data->findChildren<QJvTreeDragItems*>(QString(), Qt::FindDirectChildrenOnly);
    for (const QJvTreeDragItems* record : records) {
        if (record->m_pModel == model)
            return record;
    }
    return nullptr;
}

QSet<const QStandardItem*> QJvTreeDragItems::LiveItems() const
{
    // A persistent index turns invalid when its row goes, and with the whole model.
    QSet<const QStandardItem*> items;
    for (const QPersistentModelIndex& index : m_indexes) {
        if (index.isValid() && index.model() == m_pModel)
            items.insert(m_pModel->itemFromIndex(index));
    }
    return items;
}

} // namespace UI
