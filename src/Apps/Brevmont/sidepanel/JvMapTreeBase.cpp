/*
 * Fills a tree with map groups, nested groups, maps, device groups and devices read through a map
 * hub, and handles presses, double-clicks and drops on its rows. A reload clears the model and
 * walks the hub's lists from the top-level groups down, each level sorted by sequence and freed of
 * deleted records. Rows carry the records they were built from, but opening a map or camera looks
 * the record up in the hub again by its id and sends the result out by signal. The last
 * left-clicked row is kept as a persistent index, which each reload resets.
 */
#include "JvMapTreeBase.h"

#include "ConnectChecked.h"
#include "MapCtrlManager.h"
#include "MapGeometry.h"
#include "QGlobalConfig.h"
#include "QJvMenu.h"
#include "QJvStandardItem.h"
#include "QJvToolBoxHeader.h"
#include "QJvTreeItemModel.h"
#include "TreeIcons.h"
#include "UserInfo.h"

#include <QAction>
#include <QDropEvent>
#include <QMouseEvent>

#include <algorithm>

namespace UI {

namespace {

constexpr quint16 kMapIcon = 19;
constexpr int kLastSequence = 99;

bool InOrderRange(int sequence)
{
    return sequence >= 0 && sequence <= kLastSequence;
}

// Records by sequence 0 to 99, equal ones in list order; the others after them in list order.
template <class Shared> QList<Shared> Ordered(QList<Shared> records)
{
    // The sort must be stable, as records of equal rank rely on it to keep their list order.
    // Sequences 5, 120, 2, -1 come out as 2, 5, 120, -1: 120 and -1 are both out of range and stay
    // as they were. No record may be null, since the comparison reads both.
    std::stable_sort(records.begin(), records.end(), [](const Shared& a, const Shared& b) {
        const bool aIn = InOrderRange(a->sequence), bIn = InOrderRange(b->sequence);
        if (aIn != bIn)
            return aIn;
        // Two records outside the range compare as equal in both directions, which keeps this a
        // valid strict ordering.
        return aIn && a->sequence < b->sequence;
    });
    return records;
}

// The live records of the ids, in the order above.
template <class Shared, class Lookup> QList<Shared> OrderedRecords(const QList<QString>& ids, Lookup lookup)
{
    QList<Shared> records;
    for (const QString& id : ids) {
        const Shared record = lookup(id);
        // An id the hub no longer knows gives a null record and is dropped, so the sort gets live
        // records only.
        if (record && !record->is_deleted)
            records.append(record);
    }
    return Ordered(records);
}

QJvStandardItem* NewRow(QStandardItem* parent, quint16 icon, const QString& name)
{
    auto* item = new QJvStandardItem(TreeIcons::Icon(icon), name);
    item->setToolTip(name);
    item->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
    item->setEditable(false);
    // Dragging and dropping are off for each new row; AddMap() turns dragging back on for maps.
    item->setDropEnabled(false);
    item->setDragEnabled(false);
    parent->appendRow(item);
    return item;
}

} // namespace

JvMapTreeBase::JvMapTreeBase(QWidget* parent, SvContainer* container, MapCtrlManager* manager)
    : JvSideTreeView(parent, container), m_pManager(manager)
{
    // Creates the proxy model and the delegate, which SetModel() needs when a derived constructor
    // calls it.
    init();
    m_pMapOpenAction = NewAction(tr("Map Open"), SLOT(slotActMapOpen()));
    ConnectChecked(QGlobalConfig::GetInstance(), SIGNAL(SignalMapTreeUpdate()), this, SLOT(slotMaptreeUpdate()));
}

void JvMapTreeBase::loadModelData()
{
    if (!m_pModel)
        return;
    ClearRows();
    // The rows are gone, so the remembered row is forgotten before new ones are built.
    m_rememberedIndex = QPersistentModelIndex();
    const QList<TySpMapGroup> ordered = Ordered(m_pManager->GetAllMapGroup(false));
    int topLevel = 0;
    for (const TySpMapGroup& group : ordered) {
        if (!group->parent_map_group_guid.isEmpty())
            continue;
        ++topLevel;
        if (!group->is_deleted)
            AddMapGroup(m_pModel->invisibleRootItem(), group, ordered);
    }
    // The subclass picks the figure: the number of top-level groups gathered here or a count of
    // its own.
    m_pModel->SetCount(LoadedCount(topLevel));
}

// Works by recursion: each call scans the whole ordered list for children of its group, so
// sub-groups come out in sequence order and stand before the group's maps.
void JvMapTreeBase::AddMapGroup(QStandardItem* parent, const TySpMapGroup& group, const QList<TySpMapGroup>& ordered)
{
    QStandardItem* under = parent;
    // The group with the id "root" gets no row; its sub-groups and maps go straight under the
    // parent passed in.
    if (group->map_group_guid != QLatin1String("root")) {
        QJvStandardItem* item = NewRow(parent, TreeIcons::kGroup, group->map_group_name);
        item->SetMapGroup(group);
        under = item;
    }
    for (const TySpMapGroup& child : ordered) {
        // A deleted group ends the walk here, so nothing below it is shown either, even if those
        // records are live.
        if (child->parent_map_group_guid == group->map_group_guid && !child->is_deleted)
            AddMapGroup(under, child, ordered);
    }
    const QList<TySpMap> maps = OrderedRecords<TySpMap>(m_pManager->GetMapGroupToMap(group->map_group_guid),
                                                        [this](const QString& id) { return m_pManager->GetMap(id); });
    for (const TySpMap& map : maps)
        AddMap(under, map);
}

void JvMapTreeBase::AddMap(QStandardItem* parent, const TySpMap& map)
{
    QJvStandardItem* item = NewRow(parent, kMapIcon, map->reg_name);
    item->setDragEnabled(true);
    item->SetMap(map);
    const QList<TySpMapDeviceGroup> groups = OrderedRecords<TySpMapDeviceGroup>(
        m_pManager->GetMapToMapDeviceGroup(map->map_guid),
        [this](const QString& id) { return m_pManager->GetMapDeviceGroup(id); });
    for (const TySpMapDeviceGroup& group : groups) {
        // The group whose id FigureGroupGuid() derives from the map's id is left out, along with
        // its devices.
        if (group->group_guid != MapGeometry::FigureGroupGuid(group->map_guid))
            AddMapDeviceGroup(item, group);
    }
}

void JvMapTreeBase::AddMapDeviceGroup(QStandardItem* parent, const TySpMapDeviceGroup& group)
{
    QJvStandardItem* item = NewRow(parent, TreeIcons::kGroup, group->group_name);
    item->SetMapDeviceGroup(group);
    const QList<TySpMapDevice> devices = OrderedRecords<TySpMapDevice>(
        m_pManager->GetMapDeviceGroupToDevice(group->group_guid),
        [this](const QString& id) { return m_pManager->GetMapDevice(id); });
    for (const TySpMapDevice& device : devices)
        NewRow(item, TreeIcons::kDevice, device->dev_name)->SetMapDevice(device);
}

QStandardItem* JvMapTreeBase::RememberedItem() const
{
    // The index belongs to the source model, not the proxy, so it needs no mapping. It turns
    // invalid by itself when its row is removed.
    return m_rememberedIndex.isValid() && m_pModel ? m_pModel->itemFromIndex(m_rememberedIndex) : nullptr;
}

QStandardItem* JvMapTreeBase::Remember(const QPoint& position)
{
    QStandardItem* item = ItemAt(position);
    // A click beside the rows returns null and leaves the earlier remembered row in place.
    if (item)
        m_rememberedIndex = item->index();
    return item;
}

void JvMapTreeBase::EnableHeaderFor(int kind)
{
    if (!m_pHeader)
        return;
    // A device or channel row leaves the header as it was; a double-click on one, by contrast,
    // disables it.
    if (kind == TREE_MAP || kind == TREE_MAP_GROUP)
        m_pHeader->setEnabled(true);
    else if (kind != TREE_DEVICE && kind != TREE_CHANNEL)
        m_pHeader->setEnabled(false);
}

void JvMapTreeBase::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (QStandardItem* item = Remember(Rounded(event->localPos())))
            Pressed(QJvStandardItem::KindOf(item));
    }
    JvSideTreeView::mousePressEvent(event);
}

void JvMapTreeBase::OpenMap(QStandardItem* item)
{
    const TySpMap row = QJvStandardItem::MapOf(item);
    // The row's record may be out of date, so the hub is asked again. If the map is gone, the
    // signal still goes out with a null map, which receivers must expect.
    const TySpMap map = row ? m_pManager->GetMap(row->map_guid) : TySpMap();
    if (m_pHeader)
        m_pHeader->setEnabled(true);
    emit signalMapNDeviceItemConnect(map, TySpMapDevice(), TREE_MAP);
}

void JvMapTreeBase::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint position = Rounded(event->localPos());
    QStandardItem* item = event->button() == Qt::LeftButton ? Remember(position) : nullptr;
    if (!item) {
        JvSideTreeView::mouseDoubleClickEvent(event);
        return;
    }
    const int kind = QJvStandardItem::KindOf(item);
    if (kind == TREE_MAP) {
        OpenMap(item);
    } else if (kind == TREE_DEVICE || kind == TREE_CHANNEL) {
        const TySpMapDevice row = QJvStandardItem::MapDeviceOf(item);
        const TySpMapDevice device = row ? m_pManager->GetMapDevice(row->map_dev_guid) : TySpMapDevice();
        if (m_pHeader)
            m_pHeader->setEnabled(false);
        emit signalMapNDeviceItemConnect(TySpMap(), device, kind);
    } else if (m_pHeader) {
        m_pHeader->setEnabled(kind == TREE_MAP_GROUP);
    }
    // The index is looked up after the signals above, so it fits the rows even if a receiver has
    // reloaded the tree.
    const QModelIndex index = indexAt(position);
    setExpanded(index, !isExpanded(index));
    if (position.x() <= indentation()) {
        QJvTreeView::mouseDoubleClickEvent(event);
        return;
    }
    // Right of the indentation the click is passed on as a press moved left by that width: with an
    // indentation of 20, x 50 becomes 30. It goes directly to QJvTreeView, past this class's own
    // press handler, so the row is not remembered again from the shifted position.
    QMouseEvent shifted(QEvent::MouseButtonPress, QPointF(position.x() - indentation(), position.y()),
                        event->windowPos(), event->screenPos(), event->button(), event->buttons(), event->modifiers());
    QJvTreeView::mousePressEvent(&shifted);
    event->ignore();
}

bool JvMapTreeBase::FillMenu(QJvMenu* menu, QStandardItem* item)
{
    // Returning false for other kinds keeps the context menu from opening.
    if (QJvStandardItem::KindOf(item) != TREE_MAP)
        return false;
    menu->addAction(m_pMapOpenAction);
    return true;
}

void JvMapTreeBase::slotActMapOpen()
{
    QStandardItem* item = CurrentItem();
    // The action works on the current row, not the remembered one, and the kind is checked again
    // because the current row may have changed since the menu was filled.
    if (QJvStandardItem::KindOf(item) == TREE_MAP)
        OpenMap(item);
}

void JvMapTreeBase::slotMaptreeUpdate()
{
    loadModelData();
}

void JvMapTreeBase::dragMoveEvent(QDragMoveEvent* event)
{
    // The base class runs first because it may accept the event; ignoring it afterwards has the
    // last word.
    QJvTreeView::dragMoveEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->ignore();
}

void JvMapTreeBase::dropEvent(QDropEvent* event)
{
    // A drag from another program has no source widget and is refused here. Drags from this tree
    // need no further check, while those from another widget need a level-0 user and a row under
    // the pointer.
    bool allowed = DropsAllowed() && event->source();
    if (allowed && event->source() != this) {
        QGlobalConfig* hub = QGlobalConfig::GetInstance();
        const TySpUserInfo user = hub->GetUser(hub->Get_LoginUser());
        allowed = user && user->permission_level == 0 && ItemAt(Rounded(event->posF()));
    }
    // Calls QJvTreeView directly, so the row moving and the reorder signal of
    // JvSideTreeView::dropEvent() do not take part.
    if (allowed)
        QJvTreeView::dropEvent(event);
    else
        event->ignore();
}

} // namespace UI
