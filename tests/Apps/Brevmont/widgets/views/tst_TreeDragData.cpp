/*
 * Checks the way of dragged tree items from QJvTreeItemModel, which writes a count and the items'
 * addresses into the mime data, to QJvTreeDragReader, which turns them back into items. The reader
 * may return an address only if it still belongs to an item of the model it is given, so the tests
 * rebuild, shrink or swap the model between writing and reading, or forge the bytes. Further tests
 * sort the items by kind and record type. Each test gets a fresh five-row model from init(), while
 * the records behind the items are members that live through the whole run. The drop tests need a
 * real QDrag, because a drop event knows its source only while one is running.
 */
#include "CConnectionWarningGuard.h"
#include "DeviceGroupInfo.h"
#include "DeviceInfo.h"
#include "FavoriteStruct.h"
#include "Map.h"
#include "QJvTreeDragReader.h"
#include "QJvTreeItemModel.h"
#include "QJvTreeItemProxyModel.h"
#include "eTreeDataType.h"

#include <Basis/Common/DragKey.h>

#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QTreeView>
#include <QtEndian>
#include <QtTest>

#include <cstring>
#include <memory>

using UI::QJvTreeDragReader;
using UI::QJvTreeItemModel;

namespace {

// A drop target as the panels and trees build theirs: it takes the tree drag data of
// drops from the views it accepts.
class CDropTarget : public QWidget
{
public:
    // QApplication offers a drag enter event only to widgets that accept drops.
    CDropTarget() { setAcceptDrops(true); }

    // Views whose drops are taken; an empty list takes drops from any view. The views are not
    // owned.
    QList<const QAbstractItemView*> sources;
    QList<QStandardItem*> items;
    QJvTreeDragReader::DeviceLists devices;
    // Counts delivered drops, so that a drop that was ignored can be told from one that never
    // arrived.
    int drops = 0;

protected:
    // Accepting makes this widget the current drag target, and QApplication passes the drop on to
    // that target.
    void dragEnterEvent(QDragEnterEvent* event) override { event->acceptProposedAction(); }
    void dropEvent(QDropEvent* event) override
    {
        ++drops;
        items = QJvTreeDragReader::DropItems(event, sources);
        devices = QJvTreeDragReader::Devices(items);
    }
};

// Returns an item without a parent; the caller owns it until it is appended to a model. The record
// is stored under the exact pointer type the caller wraps, and the reader has to cope with that
// type.
QStandardItem* NewItem(const QString& text, int kind, const QVariant& record)
{
    auto* item = new QStandardItem(text);
    item->setData(kind, UI::TREE_KIND_ROLE);
    item->setData(record, UI::TREE_RECORD_ROLE);
    return item;
}

QByteArray DragBytes(const QMimeData* data)
{
    return data->data(QLatin1String(DRAG_KEY_TREE_ITEM));
}

// Builds the layout the model writes: the count as four big-endian bytes from QDataStream, then
// each address as raw memory in native byte order, without a length prefix. Two handles on a
// 64-bit build give 4 + 2 * 8 = 20 bytes. The count is passed separately so that it can contradict
// the number of handles.
QByteArray BytesOf(qint32 count, const QList<quintptr>& handles)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << count;
    for (const quintptr handle : handles)
        stream.writeRawData(reinterpret_cast<const char*>(&handle), sizeof(handle));
    return bytes;
}

// Tree drag data that no model wrote.
std::unique_ptr<QMimeData> HandMade(const QByteArray& bytes)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(QLatin1String(DRAG_KEY_TREE_ITEM), bytes);
    return data;
}

quintptr HandleOf(const QStandardItem* item)
{
    return reinterpret_cast<quintptr>(item);
}

} // namespace

class TreeDragDataTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dragDataHoldsCountAndHandlesInIndexOrder();
    void emptyDragHoldsCountZero();
    void modelFlagsAndTypes();
    void countIsAnnouncedOnEveryChange();
    void readerReturnsTheDraggedItems();
    void readerSkipsItemsOfARebuiltModel();
    void readerSkipsRemovedRowsAndKeepsTheRest();
    void readerTakesNothingWrittenByAnotherModel();
    void readerBoundsWhatTheBytesSay_data();
    void readerBoundsWhatTheBytesSay();
    void dropSortsGroupsDevicesAndChannels();
    void dropFromAnotherSourceIsIgnored();
    void dropReadsThroughTheProxy();
    void recordsSkipWrongTypesAndNulls();

private:
    // Runs a real drag of the rows from the source view and, while it runs, drops the
    // drag's data on the target; the drop's source is known only during a drag.
    void DropDuring(QAbstractItemView* source, const QModelIndexList& indexes, CDropTarget* target);
    QModelIndexList Rows(const QList<int>& rows) const;

    // Owns the items; m_items merely points at them and dangles once the model is cleared or
    // reset.
    std::unique_ptr<QJvTreeItemModel> m_model;
    // The items store plain pointers to these records, so the records must outlive the model.
    // Tests alter the items' data but never the records.
    _DEVICE_GROUP_INFO m_group;
    DEVICE_INFO m_recorder;
    DEVICE_INFO m_channel;
    DEVICE_INFO m_camera;
    tagFavoriteStruct m_favorite;
    stMap m_map;
    QStandardItem* m_items[5] = {};
};

void TreeDragDataTest::initTestCase()
{
    CConnectionWarningGuard::Install();
    m_group.device_group_name = QStringLiteral("Lobby");
    m_recorder.SetDeviceName(QStringLiteral("Recorder"));
    m_channel.SetDeviceName(QStringLiteral("Recorder ch 1"));
    m_camera.SetDeviceName(QStringLiteral("Gate camera"));
    m_favorite.favorite_name = QStringLiteral("Night shift");
    m_map.reg_name = QStringLiteral("Ground floor");
}

void TreeDragDataTest::init()
{
    // Rows 0..4: a group, a recorder (device) with one channel, a camera, a favorite, a map.
    m_model = std::make_unique<QJvTreeItemModel>();
    m_items[0] = NewItem(QStringLiteral("Lobby"), UI::TREE_DEVICE_GROUP, QVariant::fromValue<LPDEVICE_GROUP_INFO>(&m_group));
    // The recorder is stored as QObject* and the camera below as LPDEVICE_INFO. Both forms must
    // come out as devices.
    m_items[1] = NewItem(QStringLiteral("Recorder"), UI::TREE_DEVICE, QVariant::fromValue<QObject*>(&m_recorder));
    m_items[2] = NewItem(QStringLiteral("Gate camera"), UI::TREE_DEVICE, QVariant::fromValue<LPDEVICE_INFO>(&m_camera));
    m_items[3] = NewItem(QStringLiteral("Night shift"), UI::TREE_FAVORITE, QVariant::fromValue<PFAVORITE_STRUCT>(&m_favorite));
    m_items[4] = NewItem(QStringLiteral("Ground floor"), UI::TREE_MAP, QVariant::fromValue<PST_MAP>(&m_map));
    for (QStandardItem* item : m_items)
        m_model->appendRow(item);
    // The channel sits below the recorder and not at top level, so Rows() cannot reach it; tests
    // build its index from the recorder's.
    m_items[1]->appendRow(NewItem(QStringLiteral("Recorder ch 1"), UI::TREE_CHANNEL, QVariant::fromValue<QObject*>(&m_channel)));
}

void TreeDragDataTest::cleanup()
{
    // The model goes first, so that warnings raised while it is destroyed are still seen by the
    // check. Some tests have already reset it, which does no harm.
    m_model.reset();
    KIT_VERIFY_NO_CONNECTION_WARNINGS();
}

// Keeps the given order and allows any sequence, since the order of the indexes decides the order
// of the handles.
QModelIndexList TreeDragDataTest::Rows(const QList<int>& rows) const
{
    QModelIndexList indexes;
    for (const int row : rows)
        indexes << m_model->index(row, 0);
    return indexes;
}

void TreeDragDataTest::DropDuring(QAbstractItemView* source, const QModelIndexList& indexes, CDropTarget* target)
{
    // The drag takes ownership of the mime data, and Qt deletes the drag itself after exec(), so
    // neither is freed here.
    auto* drag = new QDrag(source);
    drag->setMimeData(source->model()->mimeData(indexes));
    // exec() blocks in an event loop of its own, so the events are queued beforehand and fire from
    // inside that loop. The enter event has to come before the drop, because it sets the target
    // that receives the drop. Cancelling at the end lets exec() return.
    QTimer::singleShot(0, target, [drag, target] {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, drag->mimeData(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        QDrag::cancel();
    });
    drag->exec(Qt::CopyAction | Qt::MoveAction);
}

void TreeDragDataTest::dragDataHoldsCountAndHandlesInIndexOrder()
{
    // The selection order of a view, not the row order.
    const std::unique_ptr<QMimeData> data(m_model->mimeData(Rows({3, 0, 2})));
    const QByteArray bytes = DragBytes(data.get());
    // Four bytes of count and three addresses of eight bytes each: 28 bytes on a 64-bit build.
    QCOMPARE(bytes.size(), 4 + 3 * 8);
    QCOMPARE(qFromBigEndian<qint32>(bytes.constData()), 3);
    const QStandardItem* expected[] = {m_items[3], m_items[0], m_items[2]};
    for (int i = 0; i < 3; ++i) {
        quintptr handle = 0;
        // The handles start at offsets 4, 12 and 20, which are not multiples of eight, so they are
        // copied out instead of being read through a pointer.
        std::memcpy(&handle, bytes.constData() + 4 + 8 * i, sizeof(handle));
        QCOMPARE(handle, HandleOf(expected[i]));
    }
    // The standard item data travels along.
    QVERIFY(data->hasFormat(QStringLiteral("application/x-qstandarditemmodeldatalist")));
}

void TreeDragDataTest::emptyDragHoldsCountZero()
{
    const std::unique_ptr<QMimeData> data(m_model->mimeData({}));
    // An empty selection still writes the format, with a count of zero and no handles.
    QCOMPARE(DragBytes(data.get()), QByteArray(4, '\0'));
    QVERIFY(QJvTreeDragReader::Items(data.get(), m_model.get()).isEmpty());
}

void TreeDragDataTest::modelFlagsAndTypes()
{
    QCOMPARE(m_model->mimeTypes().last(), QStringLiteral("QJvTreeItemModel/data"));
    QVERIFY(!(m_model->flags(QModelIndex()) & Qt::ItemIsDragEnabled));
    // The model decides about dragging and dropping for valid indexes, whatever the item's own
    // flags say.
    m_items[2]->setDragEnabled(false);
    m_items[2]->setDropEnabled(false);
    const Qt::ItemFlags flags = m_model->flags(m_model->index(2, 0));
    QVERIFY(flags & Qt::ItemIsDragEnabled);
    QVERIFY(flags & Qt::ItemIsDropEnabled);
}

void TreeDragDataTest::countIsAnnouncedOnEveryChange()
{
    QSignalSpy spy(m_model.get(), &QJvTreeItemModel::signalCountChange);
    // Counting starts at 0 and is not stopped there: the steps give -1, 0 and 1. SetCount(1) then
    // changes nothing but is announced all the same.
    m_model->DecreaseCount();
    m_model->IncreaseCount();
    m_model->IncreaseCount();
    m_model->SetCount(1);
    QCOMPARE(m_model->GetCount(), 1);
    const QList<int> announced{-1, 0, 1, 1};
    QCOMPARE(spy.count(), announced.size());
    for (int i = 0; i < announced.size(); ++i)
        QCOMPARE(spy.at(i).at(0).toInt(), announced.at(i));
}

void TreeDragDataTest::readerReturnsTheDraggedItems()
{
    const QModelIndex channel = m_model->index(0, 0, m_model->index(1, 0));
    const std::unique_ptr<QMimeData> data(m_model->mimeData(Rows({2, 0}) << channel));
    const QList<QStandardItem*> expected{m_items[2], m_items[0], m_items[1]->child(0)};
    QCOMPARE(QJvTreeDragReader::Items(data.get(), m_model.get()), expected);
}

void TreeDragDataTest::readerSkipsItemsOfARebuiltModel()
{
    // A status refresh rebuilds the tree while the drag is on its way.
    const std::unique_ptr<QMimeData> data(m_model->mimeData(Rows({0, 1, 2})));
    // Clearing deletes the items whose addresses are in the drag data. The new items may be
    // allocated at those same addresses, so a match of addresses alone would not be enough; the
    // result must be empty even then.
    m_model->clear();
    for (int i = 0; i < 3; ++i)
        m_model->appendRow(NewItem(QStringLiteral("rebuilt"), UI::TREE_DEVICE, QVariant::fromValue<QObject*>(&m_camera)));
    QVERIFY(QJvTreeDragReader::Items(data.get(), m_model.get()).isEmpty());
}

void TreeDragDataTest::readerSkipsRemovedRowsAndKeepsTheRest()
{
    const std::unique_ptr<QMimeData> data(m_model->mimeData(Rows({1, 2, 3})));
    QStandardItem* camera = m_items[2];
    QStandardItem* favorite = m_items[3];
    // Deletes the recorder together with its channel and moves the rows below up by one. The
    // handles name items rather than rows, so the camera and the favorite are still found.
    m_model->removeRow(1);
    QCOMPARE(QJvTreeDragReader::Items(data.get(), m_model.get()), (QList<QStandardItem*>{camera, favorite}));
}

void TreeDragDataTest::readerTakesNothingWrittenByAnotherModel()
{
    std::unique_ptr<QMimeData> data(m_model->mimeData(Rows({0, 1})));
    QJvTreeItemModel other;
    other.appendRow(new QStandardItem(QStringLiteral("other")));
    // Both models are alive here, but the handles belong to the first one, so the second must
    // yield nothing.
    QVERIFY(QJvTreeDragReader::Items(data.get(), &other).isEmpty());
    // The writing model gone, its handles lead nowhere.
    m_model.reset();
    QVERIFY(QJvTreeDragReader::Items(data.get(), &other).isEmpty());
    // Missing data or a missing model counts as an empty drag.
    QVERIFY(QJvTreeDragReader::Items(nullptr, &other).isEmpty());
    QVERIFY(QJvTreeDragReader::Items(data.get(), nullptr).isEmpty());
}

void TreeDragDataTest::readerBoundsWhatTheBytesSay_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("handles");  // rows; -1 a foreign address
    QTest::addColumn<int>("cut");             // bytes cut from the end
    QTest::addColumn<QList<int>>("expected");

    // Bytes without a trace of a writing model are accepted as long as the addresses belong to
    // live items.
    QTest::newRow("live items, no model record") << 2 << QList<int>{4, 1} << 0 << QList<int>{4, 1};
    QTest::newRow("negative count") << -1 << QList<int>{0, 1} << 0 << QList<int>{};
    // Reading ends with the bytes, however large the count is. A smaller count ends it earlier, as
    // the next row shows.
    QTest::newRow("count beyond the bytes") << 1000000 << QList<int>{2, 3} << 0 << QList<int>{2, 3};
    QTest::newRow("count below the handles") << 1 << QList<int>{2, 3} << 0 << QList<int>{2};
    // Of 4 + 16 = 20 bytes 17 are left, so the second handle has five of its eight bytes and is
    // dropped. In the next row two of the four count bytes remain, and nothing is read.
    QTest::newRow("last handle cut") << 2 << QList<int>{2, 3} << 3 << QList<int>{2};
    QTest::newRow("count cut") << 2 << QList<int>{} << 2 << QList<int>{};
    // An unknown address is skipped without ending the read: the valid handle between the two is
    // still returned.
    QTest::newRow("foreign addresses") << 3 << QList<int>{-1, 0, -1} << 0 << QList<int>{0};
}

void TreeDragDataTest::readerBoundsWhatTheBytesSay()
{
    QFETCH(int, count);
    QFETCH(QList<int>, handles);
    QFETCH(int, cut);
    QFETCH(QList<int>, expected);

    // An address that is no item of the model, never followed.
    const quintptr foreign = HandleOf(m_items[0]) ^ 0x5a5a000000ull;
    QList<quintptr> addresses;
    // Turns the row numbers of the test data into addresses, with -1 standing for the foreign one.
    for (const int row : handles)
        addresses << (row < 0 ? foreign : HandleOf(m_items[row]));
    QByteArray bytes = BytesOf(count, addresses);
    bytes.chop(cut);

    const std::unique_ptr<QMimeData> data = HandMade(bytes);
    QList<QStandardItem*> items;
    for (const int row : expected)
        items << m_items[row];
    QCOMPARE(QJvTreeDragReader::Items(data.get(), m_model.get()), items);
}

void TreeDragDataTest::dropSortsGroupsDevicesAndChannels()
{
    QTreeView tree;
    tree.setModel(m_model.get());
    CDropTarget target;
    target.sources = {&tree};
    const QModelIndex channel = m_model->index(0, 0, m_model->index(1, 0));
    DropDuring(&tree, Rows({4, 2, 3, 0, 1}) << channel, &target);

    QCOMPARE(target.drops, 1);
    QCOMPARE(target.items.size(), 6);
    QCOMPARE(target.devices.groups, QList<LPDEVICE_GROUP_INFO>{&m_group});
    // Devices keep the order of the drag, camera before recorder, not that of the rows. The map
    // and the favorite appear in none of the three lists.
    QCOMPARE(target.devices.devices, (QList<LPDEVICE_INFO>{&m_camera, &m_recorder}));
    QCOMPARE(target.devices.channels, QList<LPDEVICE_INFO>{&m_channel});
    // The other readers' kinds from the same drop.
    QCOMPARE(QJvTreeDragReader::Records<PST_MAP>(target.items, {UI::TREE_MAP}), QList<PST_MAP>{&m_map});
    QCOMPARE(QJvTreeDragReader::Records<PFAVORITE_STRUCT>(target.items), QList<PFAVORITE_STRUCT>{&m_favorite});
    // Without a list of kinds, the record type alone decides: camera, recorder and channel all
    // hold device records.
    QCOMPARE(QJvTreeDragReader::Records<LPDEVICE_INFO>(target.items).size(), 3);
}

void TreeDragDataTest::dropFromAnotherSourceIsIgnored()
{
    QTreeView accepted;
    accepted.setModel(m_model.get());
    QTreeView other;
    other.setModel(m_model.get());
    CDropTarget target;
    target.sources = {&accepted};
    // Both views show the same model, so the drop can be turned down only because of the view it
    // came from. The drop count shows that it did arrive.
    DropDuring(&other, Rows({0, 1, 2}), &target);
    QCOMPARE(target.drops, 1);
    QVERIFY(target.items.isEmpty());

    // Outside a drag there is no source at all.
    const std::unique_ptr<QMimeData> data(m_model->mimeData(Rows({0, 1, 2})));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    // No view list is given here, and still nothing is returned, because a drop without a source
    // is not taken.
    QVERIFY(QJvTreeDragReader::DropItems(&drop).isEmpty());
}

void TreeDragDataTest::dropReadsThroughTheProxy()
{
    // Side-panel trees show the shared model through their filter.
    UI::QJvTreeItemProxyModel proxy;
    proxy.setSourceModel(m_model.get());
    proxy.sort(0);  // ascending: Gate camera, Ground floor, Lobby, Night shift, Recorder
    QTreeView tree;
    tree.setModel(&proxy);
    CDropTarget target;
    // The proxy's row 4 is the recorder and its row 0 the camera, so the reader must return the
    // source model's items 1 and 2. The target's view list is left empty, so any view is accepted.
    DropDuring(&tree, {proxy.index(4, 0), proxy.index(0, 0)}, &target);
    QCOMPARE(target.items, (QList<QStandardItem*>{m_items[1], m_items[2]}));
}

void TreeDragDataTest::recordsSkipWrongTypesAndNulls()
{
    // The kind still says device, but the record is now a favorite; kind and record type must both
    // fit. The next two lines cover a null pointer of a fitting type and no record at all. The
    // untouched channel shows that one bad item does not stop the others.
    m_items[1]->setData(QVariant::fromValue<PFAVORITE_STRUCT>(&m_favorite), UI::TREE_RECORD_ROLE);
    m_items[2]->setData(QVariant::fromValue<QObject*>(nullptr), UI::TREE_RECORD_ROLE);
    m_items[0]->setData(QVariant(), UI::TREE_RECORD_ROLE);
    const QList<QStandardItem*> items{m_items[0], m_items[1], m_items[2], m_items[1]->child(0)};
    const QJvTreeDragReader::DeviceLists lists = QJvTreeDragReader::Devices(items);
    QVERIFY(lists.groups.isEmpty());
    QVERIFY(lists.devices.isEmpty());
    QCOMPARE(lists.channels, QList<LPDEVICE_INFO>{&m_channel});
}

// Supplies main() with a QApplication, which the views and the drag need.
QTEST_MAIN(TreeDragDataTest)
#include "tst_TreeDragData.moc"
