/*
 * Shows device groups as a tree, with subgroups, devices and recorder channels below them, and
 * writes changes of that tree back to the group records. Loading finds the top groups and adds
 * each with its whole branch. Devices dragged in from elsewhere are added as members and stored at
 * once. After a move within the tree, slotReorderItems rebuilds the records from the rows. Since
 * the rows leave out what the logged-in user may not see, those parts must be collected before the
 * rebuild clears the records, and put back before they are stored.
 */
#include "JvGroupTreeView.h"

#include "CYVOManage.h"
#include "CYVOManager.h"
#include "JvGroupTreeItemModel.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QJvStandardItem.h"
#include "QJvTreeDragReader.h"
#include "QJvTreeItemModel.h"
#include "QJvTreeItemProxyModel.h"
#include "SvContainer.h"
#include "TreeIcons.h"

#include <QDebug>
#include <QDropEvent>

#include <algorithm>

namespace UI {

namespace {

// Channels a group may hold before AddMembers warns; exactly 64 gives no warning yet.
constexpr int kPanelChannels = 64;
// Pixels cut off the top and bottom of a group row when a foreign drag is tested: a row 24 pixels
// high takes the drop in its middle 14.
constexpr int kEdgeRows = 5;

// Compares guids, not pointers, so two records of one device count as the same. The entries and
// the device must not be null.
bool Lists(const QList<TySpDeviceInfo>& devices, const TySpDeviceInfo& device)
{
    return std::any_of(devices.begin(), devices.end(),
                       [&device](const TySpDeviceInfo& d) { return d->GetGuid() == device->GetGuid(); });
}

bool ListsGroup(const QList<TySpDeviceGroupInfo>& groups, const TySpDeviceGroupInfo& group)
{
    return std::any_of(groups.begin(), groups.end(), [&group](const TySpDeviceGroupInfo& g) {
        return g->device_group_guid == group->device_group_guid;
    });
}

// The groups reachable through the child lists, at any depth.
QList<TySpDeviceGroupInfo> Descendants(const QList<TySpDeviceGroupInfo>& groups)
{
    // The result also serves as the list of visited groups, so groups that hold each other in a
    // loop still come to an end. For A holding B and B holding C, starting from A gives B and C; A
    // itself is left out unless a loop leads back to it.
    QList<TySpDeviceGroupInfo> found;
    QList<TySpDeviceGroupInfo> pending = groups;
    while (!pending.isEmpty()) {
        const TySpDeviceGroupInfo group = pending.takeLast();
        for (const TySpDeviceGroupInfo& child : group->child_groups) {
            if (child && !ListsGroup(found, child)) {
                found << child;
                pending << child;
            }
        }
    }
    return found;
}

bool AnyChannel(const QList<TySpDeviceInfo>& devices)
{
    return std::any_of(devices.begin(), devices.end(),
                       [](const TySpDeviceInfo& d) { return IsNVRCamera(d->GetDeviceType()); });
}

// The rows below the item, level by level and without the item itself.
QList<QStandardItem*> Rows(QStandardItem* item)
{
    QList<QStandardItem*> rows;
    QList<QStandardItem*> pending{item};
    while (!pending.isEmpty()) {
        QStandardItem* parent = pending.takeFirst();
        for (int row = 0; row < parent->rowCount(); ++row) {
            rows << parent->child(row);
            pending << parent->child(row);
        }
    }
    return rows;
}

} // namespace

JvGroupTreeView::JvGroupTreeView(QWidget* parent, SvContainer* container) : JvDeviceSourceTreeView(parent, container)
{
    init();
    initDeviceActions();
    initModelData(SvContainer::GroupTreeModel, [] { return new JvGroupTreeItemModel; }, tr("Groups"));
}

bool JvGroupTreeView::FillMenu(QJvMenu* menu, QStandardItem*)
{
    AddDeviceActions(menu);
    return true;
}

void JvGroupTreeView::loadModelData()
{
    if (!m_pModel)
        return;
    ClearRows();
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const QList<TySpDeviceGroupInfo> groups = hub->GetAllDeviceGroup(false);
    // A group becomes a root when none of its parents is in the delivered list. With groups 1, 2
    // under 1, and 3 under an undelivered 9, the roots are 1 and 3, so group 3 is shown at the top
    // instead of vanishing.
    QSet<qint64> indexes;
    for (const TySpDeviceGroupInfo& group : groups)
        indexes.insert(group->device_group_index);
    QList<TySpDeviceGroupInfo> roots;
    for (const TySpDeviceGroupInfo& group : groups) {
        const QList<int> parents = hub->GetAllParentIndex(int(group->device_group_index));
        if (std::none_of(parents.begin(), parents.end(), [&indexes](int index) { return indexes.contains(index); }))
            roots << group;
    }
    std::stable_sort(roots.begin(), roots.end(),
                     [](const TySpDeviceGroupInfo& a, const TySpDeviceGroupInfo& b) { return a->sequence < b->sequence; });
    // The count covers the top groups only, not subgroups or devices.
    m_pModel->SetCount(roots.size());
    for (TySpDeviceGroupInfo& root : roots)
        addGroupItem(m_pModel->invisibleRootItem(), root);
}

void JvGroupTreeView::addGroupItem(QStandardItem* parent, TySpDeviceGroupInfo& group)
{
    QSet<QString> path;
    AddGroupRows(parent, group, path);
}

// The path holds the guids from the top group down to the current one and is taken back on return.
// A group may therefore appear under two different parents, but A holding B holding A stops at the
// second A instead of recursing without end.
void JvGroupTreeView::AddGroupRows(QStandardItem* parent, TySpDeviceGroupInfo& group, QSet<QString>& path)
{
    if (path.contains(group->device_group_guid)) {
        qWarning("[JvGroupTreeView::addGroupItem] group %s holds itself; shown once",
                 qUtf8Printable(group->device_group_name));
        return;
    }
    path.insert(group->device_group_guid);
    auto* item = new QJvStandardItem(TreeIcons::Icon(TreeIcons::kGroup), group->device_group_name);
    item->setToolTip(group->device_group_name);
    item->setData(int(Qt::AlignVCenter), Qt::TextAlignmentRole);
    item->setDragEnabled(true);
    item->setDropEnabled(false);
    item->setEditable(false);
    item->SetGroup(group);
    // Subgroups come before devices, the same order that SortChildRows restores after a move.
    for (TySpDeviceGroupInfo child : group->child_groups) {
        if (child)
            AddGroupRows(item, child, path);
    }
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const QString login = hub->Get_LoginUser();
    for (const TySpDeviceInfo& device : group->devices) {
        // Devices the user may not use get no row but stay in the group record; HiddenParts relies
        // on this difference.
        if (device && hub->IsUserDevice(login, device->GetGuid()))
            addItem(item, device, TREE_DEVICE);
    }
    // The group's rows are complete before they join the model, in one insertion.
    parent->appendRow(item);
    path.remove(group->device_group_guid);
}

// A row is enabled only while the device's manager has a connected session; a missing registry or
// session disables it. For a recorder the method calls itself once for each channel, which puts
// the channels below the recorder's row.
void JvGroupTreeView::addItem(QStandardItem* parent, TySpDeviceInfo device, eTreeDataType kind)
{
    QStandardItem* item = NewDeviceItem(parent, device, kind);
    item->setToolTip(device->GetDeviceName(true));
    CYVOManager* registry = QGlobalConfig::GetInstance()->GetYVOManager();
    CYVOManage* session = registry ? registry->Get(device->GetManagerID()) : nullptr;
    item->setEnabled(session && session->IsConnected());
    if (IsNVRDevice(device->GetDeviceType())) {
        for (const TySpDeviceInfo& channel : device->GetChildDevices())
            addItem(item, channel, TREE_CHANNEL);
    }
}

// Sorts dragged rows into groups and devices, with channels counted as devices. Both lists are
// emptied first, and rows of other kinds or without a record are skipped.
void JvGroupTreeView::getMimeDataToInfo(const QList<QStandardItem*>& items, QList<TySpDeviceGroupInfo>& groups,
                                        QList<TySpDeviceInfo>& devices)
{
    groups.clear();
    devices.clear();
    for (QStandardItem* item : items) {
        const int kind = QJvStandardItem::KindOf(item);
        if (kind == TREE_DEVICE || kind == TREE_CHANNEL) {
            if (const TySpDeviceInfo device = QJvStandardItem::DeviceOf(item))
                devices << device;
        } else if (kind == TREE_DEVICE_GROUP) {
            if (const TySpDeviceGroupInfo group = QJvStandardItem::GroupOf(item))
                groups << group;
        }
    }
}

// Decides whether rows of this tree may be dropped at the target. Groups and devices cannot move
// together, and recorder channels cannot move at all, since they belong to their recorder.
bool JvGroupTreeView::AcceptsOwnDrag(const QDropEvent* event, QStandardItem* target) const
{
    QList<TySpDeviceGroupInfo> groups;
    QList<TySpDeviceInfo> devices;
    getMimeDataToInfo(OwnDraggedItems(event), groups, devices);
    if ((!groups.isEmpty() && !devices.isEmpty()) || AnyChannel(devices))
        return false;
    const int targetKind = target ? QJvStandardItem::KindOf(target) : -1;
    const DropIndicatorPosition place = dropIndicatorPosition();
    if (!groups.isEmpty()) {
        // Groups may go to the empty area, where they become top groups, or to another group, but
        // not to a dragged group or one below it. With A holding B and B holding C, dropping A at
        // C is refused, because it would cut the branch off in a loop.
        if (targetKind != TREE_DEVICE_GROUP)
            return targetKind == -1;
        const TySpDeviceGroupInfo targetGroup = QJvStandardItem::GroupOf(target);
        return targetGroup && !ListsGroup(groups, targetGroup) && !ListsGroup(Descendants(groups), targetGroup);
    }
    if (devices.isEmpty())
        return event->isAccepted();
    // A device must end up inside a group, so the empty area is refused. It goes directly onto a
    // group row, or above or below another device that is not itself being dragged.
    if (place == OnViewport || !target || targetKind == TREE_CHANNEL)
        return false;
    if (targetKind == TREE_DEVICE_GROUP)
        return place == OnItem;
    const TySpDeviceInfo targetDevice = QJvStandardItem::DeviceOf(target);
    return place != OnItem && targetDevice && !Lists(devices, targetDevice);
}

bool JvGroupTreeView::AcceptsForeignDrag(const QDropEvent* event, QStandardItem* target) const
{
    if (!target || QJvStandardItem::KindOf(target) != TREE_DEVICE_GROUP)
        return false;
    // The view shows the proxy model, so the source index must be mapped before its rectangle can
    // be asked for.
    const QRect row = visualRect(m_pProxy->mapFromSource(target->index())).adjusted(0, kEdgeRows, 0, -kEdgeRows);
    if (!row.contains(Rounded(event->posF())))
        return false;
    QList<TySpDeviceGroupInfo> groups;
    QList<TySpDeviceInfo> devices;
    getMimeDataToInfo(QJvTreeDragReader::DropItems(event), groups, devices);
    return !AnyChannel(devices);
}

// Takes the device rows of the drag and skips groups and other kinds. The drop ends as a copy, so
// the source keeps its rows.
void JvGroupTreeView::DropForeign(QDropEvent* event, QStandardItem* target)
{
    const TySpDeviceGroupInfo group = QJvStandardItem::GroupOf(target);
    if (!group) {
        event->ignore();
        return;
    }
    qDebug() << "target group name" << target->text();
    QList<TySpDeviceInfo> devices;
    for (QStandardItem* item : QJvTreeDragReader::DropItems(event)) {
        qDebug() << "Drop Item" << item->text();
        const bool device = QJvStandardItem::KindOf(item) == TREE_DEVICE;
        if (const TySpDeviceInfo record = device ? QJvStandardItem::DeviceOf(item) : TySpDeviceInfo())
            devices << record;
    }
    if (devices.isEmpty()) {
        // A drag of another program, or one without devices, adds nothing.
        event->ignore();
        return;
    }
    AddMembers(target, group, devices);
    FinishDrop(event, Qt::CopyAction);
}

// A recorder counts as many channels as it has children, any other device as one.
int JvGroupTreeView::ChannelCount(const TySpDeviceInfo& device)
{
    return IsNVRDevice(device->GetDeviceType()) ? device->GetChildDevices().size() : 1;
}

void JvGroupTreeView::AddMembers(QStandardItem* target, const TySpDeviceGroupInfo& group,
                                 const QList<TySpDeviceInfo>& devices)
{
    for (const TySpDeviceInfo& device : devices) {
        // The member list grows within the loop, so this also skips a device that occurs twice in
        // the same drag.
        if (Lists(group->devices, device))
            continue;
        // The device and its channels learn of the group as well, so membership is recorded on
        // both sides.
        device->AddGroup(group);
        for (const TySpDeviceInfo& channel : device->GetChildDevices())
            channel->AddGroup(group);
        int listed = 0;
        for (const TySpDeviceInfo& member : group->devices)
            listed += ChannelCount(member);
        // Warns only at the step that crosses the limit, and adds the device all the same. With 60
        // channels listed, a recorder of 16 makes 76 and warns; the next device starts from 76 and
        // does not warn again.
        if (listed <= kPanelChannels && listed + ChannelCount(device) > kPanelChannels) {
            QColorMessageBox box(QColorMessageBox::Warning, QString(), tr("Panel MAX.CH Over"),
                                 QColorMessageBox::DoneOnly, this, m_pContainer);
            box.exec();
        }
        group->devices << device;
        // The text list is kept in step with the member list: "3,7" and a device with index 12
        // give "3,7,12", and an empty list gets no leading comma. Both are complete before the
        // update, which is given just the guid.
        if (!group->device_list.isEmpty())
            group->device_list += QLatin1Char(',');
        group->device_list += QString::number(device->GetDeviceIndex());
        if (!QGlobalConfig::GetInstance()->UpdateDeviceGroup(group->device_group_guid))
            qWarning("[JvGroupTreeView::dropEvent] group %s could not be stored", qUtf8Printable(group->device_group_name));
        addItem(target, device, TREE_DEVICE);
    }
}

// Collects what the rows cannot tell: a parent group that has no row, and members the user may not
// use. It must run while the records still hold their old contents.
QMap<QString, JvGroupTreeView::Hidden> JvGroupTreeView::HiddenParts() const
{
    QMap<QString, Hidden> parts;
    QList<TySpDeviceGroupInfo> shown;
    for (QStandardItem* row : Rows(m_pModel->invisibleRootItem())) {
        if (const TySpDeviceGroupInfo group = QJvStandardItem::GroupOf(row))
            shown << group;
    }
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const QString login = hub->Get_LoginUser();
    for (const TySpDeviceGroupInfo& group : shown) {
        Hidden& hidden = parts[group->device_group_guid];
        const TySpDeviceGroupInfo parent = hub->GetDeviceGroup(group->parent_device_group_guid);
        if (parent && !ListsGroup(shown, parent)) {
            hidden.parentGuid = parent->device_group_guid;
            hidden.parentIndex = parent->device_group_index;
        }
        for (const TySpDeviceInfo& member : group->devices) {
            if (member && !hub->IsUserDevice(login, member->GetGuid()))
                hidden.members << member;
        }
    }
    return parts;
}

// Puts back what HiddenParts saved. A group still at the top gets its unseen parent again; one
// that was moved below a visible group is taken out of the unseen parent's child list instead.
// Unseen members follow after the visible ones, and a member already listed is not added twice.
void JvGroupTreeView::Restore(const TySpDeviceGroupInfo& group, const Hidden& hidden)
{
    if (!hidden.parentGuid.isEmpty()) {
        if (group->parent_device_group_guid.isEmpty()) {
            group->parent_device_group_guid = hidden.parentGuid;
            group->parent_device_group_index = hidden.parentIndex;
        } else if (const TySpDeviceGroupInfo parent = QGlobalConfig::GetInstance()->GetDeviceGroup(hidden.parentGuid)) {
            parent->child_groups.removeAll(group);
        }
    }
    for (const TySpDeviceInfo& member : hidden.members) {
        if (!Lists(group->devices, member))
            group->devices << member;
    }
}

void JvGroupTreeView::slotReorderItems()
{
    if (!m_pModel)
        return;
    const QMap<QString, Hidden> hidden = HiddenParts();
    QList<TySpDeviceGroupInfo> groups;
    int sequence = 0;
    QStandardItem* root = m_pModel->invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row)
        getRecursiveDeviceGroupInfo(root->child(row), groups, sequence);
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    // Storing waits until the whole tree has been read, so that parents and children are settled.
    // The text list is made after Restore, otherwise it would lack the unseen members.
    for (const TySpDeviceGroupInfo& group : groups) {
        Restore(group, hidden.value(group->device_group_guid));
        group->device_list = QGlobalConfig::DeviceListToString(group->devices, true);
        if (!hub->UpdateDeviceGroup(group->device_group_guid))
            qWarning("[JvGroupTreeView::slotReorderItems] group %s could not be stored",
                     qUtf8Printable(group->device_group_name));
    }
}

// Rebuilds the records from the rows, parents before children. Groups are numbered as they are
// met: A with subgroup B, followed by C, get 1, 2 and 3.
void JvGroupTreeView::getRecursiveDeviceGroupInfo(QStandardItem* item, QList<TySpDeviceGroupInfo>& groups, int& sequence)
{
    if (!item)
        return;
    const int kind = QJvStandardItem::KindOf(item);
    // A device row enters itself into the record of the group above it. The return keeps the walk
    // from going down to a recorder's channels, which are not members of their own.
    if (kind == TREE_DEVICE || kind == TREE_CHANNEL) {
        const TySpDeviceGroupInfo group = QJvStandardItem::GroupOf(item->parent());
        const TySpDeviceInfo device = QJvStandardItem::DeviceOf(item);
        if (group && device && !Lists(group->devices, device))
            group->devices << device;
        return;
    }
    const TySpDeviceGroupInfo group = QJvStandardItem::GroupOf(item);
    if (!group)
        return;
    // The old contents must go before the child rows are visited, because those rows fill the
    // lists again in their present order.
    group->child_groups.clear();
    group->devices.clear();
    group->device_list.clear();
    group->parent_device_group_index = 0;
    group->parent_device_group_guid.clear();
    group->sequence = ++sequence;
    groups << group;
    // A top row has no parent item and keeps the index 0 and the empty guid set above.
    if (const TySpDeviceGroupInfo parent = QJvStandardItem::GroupOf(item->parent())) {
        group->parent_device_group_index = parent->device_group_index;
        group->parent_device_group_guid = parent->device_group_guid;
        parent->child_groups << group;
    }
    for (int row = 0; row < item->rowCount(); ++row)
        getRecursiveDeviceGroupInfo(item->child(row), groups, sequence);
    // Sorted after the walk, so rows do not shift while they are visited by number. Subgroups keep
    // their relative order, so their sequence numbers still fit.
    SortChildRows(item);
}

// Puts subgroups before devices, each in their present order, and drops the later rows of a
// repeated device. Rows X, group G, Y, X become G, X, Y.
void JvGroupTreeView::SortChildRows(QStandardItem* item)
{
    QList<QStandardItem*> present;
    QList<QStandardItem*> groups;
    QList<QStandardItem*> devices;
    QSet<QString> listed;
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row);
        present << child;
        if (QJvStandardItem::KindOf(child) == TREE_DEVICE_GROUP) {
            groups << child;
            continue;
        }
        const TySpDeviceInfo device = QJvStandardItem::DeviceOf(child);
        if (!device || !listed.contains(device->GetGuid()))
            devices << child;
        if (device)
            listed.insert(device->GetGuid());
    }
    const QList<QStandardItem*> ordered = groups + devices;
    // Rows already in order are left untouched, which spares the model needless removals and
    // insertions.
    if (ordered == present)
        return;
    QMap<QStandardItem*, QList<QStandardItem*>> taken;
    // Taken from the last row upwards, so the numbers of the rows still to be taken do not change.
    // takeRow hands over ownership, so each taken row must be appended again or deleted.
    for (int row = item->rowCount() - 1; row >= 0; --row) {
        QStandardItem* child = item->child(row);
        taken.insert(child, item->takeRow(row));
    }
    for (QStandardItem* child : ordered)
        item->appendRow(taken.take(child));
    // What was not appended again is the repeated devices; nothing else owns them now, and
    // deleting an item also deletes its child rows.
    for (const QList<QStandardItem*>& dropped : qAsConst(taken))
        qDeleteAll(dropped);
}

} // namespace UI
