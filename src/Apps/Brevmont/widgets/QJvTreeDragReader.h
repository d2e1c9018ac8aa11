#pragma once

#include "eTreeDataType.h"

#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"

#include <QList>
#include <QStandardItem>
#include <QVariant>

#include <initializer_list>

class QAbstractItemModel;
class QAbstractItemView;
class QDropEvent;
class QMimeData;
class QObject;
class QStandardItemModel;

namespace UI {

// The one reader of the tree drag data "QJvTreeItemModel/data". A handle is only an
// address, so an item is taken only while it is a live item of the source model: what a
// model dragged counts only while its rows still stand, a handle of another process or of
// a rebuilt tree is skipped, never followed.
class QJvTreeDragReader
{
public:
    // Devices of a drop onto a live or playback view, by kind.
    struct DeviceLists
    {
        QList<LPDEVICE_GROUP_INFO> groups;
        QList<LPDEVICE_INFO> devices;
        QList<LPDEVICE_INFO> channels;
    };

    // The dragged items of data that are live items of source, in drag order; empty when
    // data carries no tree drag data. A negative count reads as 0, and no more handles are
    // read than the bytes hold.
    static QList<QStandardItem*> Items(const QMimeData* data, const QStandardItemModel* source);

    // The items of a drop whose source is an item view of this process, one of views when
    // views is not empty; the item model behind the view's proxies is the source model.
    static QList<QStandardItem*> DropItems(const QDropEvent* event, const QList<const QAbstractItemView*>& views = {});
    static QList<QStandardItem*> DropItems(const QMimeData* data, const QObject* source,
                                           const QList<const QAbstractItemView*>& views = {});

    // The standard item model behind a chain of proxies; null when there is none.
    static const QStandardItemModel* ItemModel(const QAbstractItemModel* model);

    // The records (role 258) of the items whose kind (role 257) is one of kinds, every
    // item when kinds is empty; an item whose record is not a T or is null is skipped.
    template <class T>
    static QList<T> Records(const QList<QStandardItem*>& items, std::initializer_list<int> kinds = {})
    {
        QList<T> records;
        for (const QStandardItem* item : items) {
            if (kinds.size() && !IsKindOf(item, kinds))
                continue;
            const QVariant record = item->data(TREE_RECORD_ROLE);
            if (!record.canConvert<T>())
                continue;
            if (const T value = record.value<T>())
                records << value;
        }
        return records;
    }

    // Groups (kind 0), devices (1) and recorder channels (2); other kinds skipped.
    static DeviceLists Devices(const QList<QStandardItem*>& items);

private:
    static bool IsKindOf(const QStandardItem* item, std::initializer_list<int> kinds);
};

} // namespace UI
