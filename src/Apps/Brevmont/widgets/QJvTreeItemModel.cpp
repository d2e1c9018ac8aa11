#include "QJvTreeItemModel.h"

#include "QJvTreeDragItems.h"

#include <Basis/Common/DragKey.h>

#include <QDataStream>
#include <QMimeData>

namespace UI {

static_assert(sizeof(QStandardItem*) == 8, "the drag data carries 8-byte item handles");

QJvTreeItemModel::QJvTreeItemModel(QObject* parent) : QStandardItemModel(parent) {}

QStringList QJvTreeItemModel::mimeTypes() const
{
    return QStandardItemModel::mimeTypes() << QLatin1String(DRAG_KEY_TREE_ITEM);
}

QMimeData* QJvTreeItemModel::mimeData(const QModelIndexList& indexes) const
{
    QMimeData* data = QStandardItemModel::mimeData(indexes);
    if (!data)
        data = new QMimeData;

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(indexes.size());
    for (const QModelIndex& index : indexes) {
        const QStandardItem* item = itemFromIndex(index);
        stream.writeRawData(reinterpret_cast<const char*>(&item), sizeof(item));
    }
    data->setData(QLatin1String(DRAG_KEY_TREE_ITEM), bytes);
    new QJvTreeDragItems(this, indexes, data);
    return data;
}

Qt::ItemFlags QJvTreeItemModel::flags(const QModelIndex& index) const
{
    const Qt::ItemFlags standard = QStandardItemModel::flags(index);
    return index.isValid() ? standard | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled : standard;
}

void QJvTreeItemModel::SetCount(int nCount)
{
    m_nCount = nCount;
    emit signalCountChange(m_nCount);
}

void QJvTreeItemModel::IncreaseCount()
{
    SetCount(m_nCount + 1);
}

void QJvTreeItemModel::DecreaseCount()
{
    SetCount(m_nCount - 1);
}

} // namespace UI
