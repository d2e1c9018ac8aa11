#include "QJvTreeDragReader.h"

#include "QJvTreeDragItems.h"

#include <Basis/Common/DragKey.h>

#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>
#include <QSet>
#include <QStandardItemModel>

#include <algorithm>

namespace UI {

namespace {

using Handle = quintptr;
static_assert(sizeof(Handle) == 8, "the drag data carries 8-byte item handles");

QList<Handle> ReadHandles(const QByteArray& bytes)
{
    QDataStream stream(bytes);
    qint32 count = 0;
    stream >> count;
    if (stream.status() != QDataStream::Ok || count < 0)
        return {};
    const qint64 held = (bytes.size() - qint64(sizeof(qint32))) / qint64(sizeof(Handle));
    QList<Handle> handles;
    for (qint64 i = 0, n = std::min<qint64>(count, held); i < n; ++i) {
        Handle handle = 0;
        stream.readRawData(reinterpret_cast<char*>(&handle), sizeof(handle));
        handles << handle;
    }
    return handles;
}

QSet<Handle> AddressesOf(const QSet<const QStandardItem*>& items)
{
    QSet<Handle> addresses;
    for (const QStandardItem* item : items)
        addresses.insert(reinterpret_cast<Handle>(item));
    return addresses;
}

QSet<const QStandardItem*> AllItems(const QStandardItemModel* model)
{
    QSet<const QStandardItem*> items;
    QList<const QStandardItem*> pending{model->invisibleRootItem()};
    while (!pending.isEmpty()) {
        const QStandardItem* parent = pending.takeLast();
        for (int row = 0; row < parent->rowCount(); ++row) {
            for (int column = 0; column < parent->columnCount(); ++column) {
                if (const QStandardItem* child = parent->child(row, column)) {
                    items.insert(child);
                    pending << child;
                }
            }
        }
    }
    return items;
}

// The items that may stand behind the handles: what source itself dragged and still holds,
// or, for data that no model of this process wrote, every item of source.
QSet<Handle> LiveHandles(const QMimeData* data, const QStandardItemModel* source)
{
    if (const QJvTreeDragItems* record = QJvTreeDragItems::Of(data, source))
        return AddressesOf(record->LiveItems());
    if (data->findChild<QJvTreeDragItems*>(QString(), Qt::FindDirectChildrenOnly))
        return {};
    return AddressesOf(AllItems(source));
}

} // namespace

QList<QStandardItem*> QJvTreeDragReader::Items(const QMimeData* data, const QStandardItemModel* source)
{
    if (!data || !source || !data->hasFormat(QLatin1String(DRAG_KEY_TREE_ITEM)))
        return {};
    const QList<Handle> handles = ReadHandles(data->data(QLatin1String(DRAG_KEY_TREE_ITEM)));
    if (handles.isEmpty())
        return {};
    const QSet<Handle> live = LiveHandles(data, source);
    QList<QStandardItem*> items;
    for (const Handle handle : handles) {
        if (live.contains(handle))
            items << reinterpret_cast<QStandardItem*>(handle);
    }
    return items;
}

QList<QStandardItem*> QJvTreeDragReader::DropItems(const QDropEvent* event, const QList<const QAbstractItemView*>& views)
{
    return event ? DropItems(event->mimeData(), event->source(), views) : QList<QStandardItem*>();
}

QList<QStandardItem*> QJvTreeDragReader::DropItems(const QMimeData* data, const QObject* source,
                                                   const QList<const QAbstractItemView*>& views)
{
    const auto* view = qobject_cast<const QAbstractItemView*>(source);
    if (!view || (!views.isEmpty() && !views.contains(view)))
        return {};
    return Items(data, ItemModel(view->model()));
}

const QStandardItemModel* QJvTreeDragReader::ItemModel(const QAbstractItemModel* model)
{
    while (const auto* proxy = qobject_cast<const QAbstractProxyModel*>(model))
        model = proxy->sourceModel();
    return qobject_cast<const QStandardItemModel*>(model);
}

QJvTreeDragReader::DeviceLists QJvTreeDragReader::Devices(const QList<QStandardItem*>& items)
{
    DeviceLists lists;
    lists.groups = Records<LPDEVICE_GROUP_INFO>(items, {TREE_DEVICE_GROUP});
    lists.devices = Records<LPDEVICE_INFO>(items, {TREE_DEVICE});
    lists.channels = Records<LPDEVICE_INFO>(items, {TREE_CHANNEL});
    return lists;
}

bool QJvTreeDragReader::IsKindOf(const QStandardItem* item, std::initializer_list<int> kinds)
{
    const QVariant kind = item->data(TREE_KIND_ROLE);
    return kind.isValid() && std::find(kinds.begin(), kinds.end(), kind.toInt()) != kinds.end();
}

} // namespace UI
