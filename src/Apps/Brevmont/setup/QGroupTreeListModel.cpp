/*
 * Stores device groups as nested standard items and finds them again by GUID. Insert puts the
 * whole record into one item role, and the lookups, checks and updates go through FindGuid, which
 * reads the GUID back from that role. The overloads differ in the record form they take, shared or
 * plain value, and meet in the same helpers. A parent has to be inserted before its children,
 * because a parent that isn't found puts the child at the top level.
 */
#include "QGroupTreeListModel.h"

#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SetupSkin.h"

namespace {

constexpr int kLeft = Qt::AlignLeft | Qt::AlignVCenter;

// Leaves index as it was when there is no item, so a caller must test the answer before using it.
bool IndexOf(const QStandardItem* item, QModelIndex& index)
{
    if (item)
        index = item->index();
    return item != nullptr;
}

} // namespace

QGroupTreeListModel::QGroupTreeListModel(QObject* parent, int columns, SvContainer* container)
    : QStandardItemModel(0, columns, parent)
    , m_pContainer(container)
{
    RegisterSetupMetaTypes();
    initialize();
}

// Without a container the skin stays null and the icon empty; items can still be inserted, just
// with no icon.
bool QGroupTreeListModel::initialize()
{
    if (!m_pContainer)
        return false;
    m_pSkin = SetupSkin::Of(m_pContainer);
    m_expandIcon = SetupSkin::ExpandIcon(m_pSkin);
    return true;
}

// Compares the exact meta type first, so an item in the value form, or one with no record, gives
// null.
TySpDeviceGroupInfo QGroupTreeListModel::RecordOf(const QStandardItem* item)
{
    if (!item)
        return {};
    const QVariant value = item->data(SETUP_ROLE_RECORD);
    return value.userType() == qMetaTypeId<TySpDeviceGroupInfo>() ? value.value<TySpDeviceGroupInfo>()
                                                                    : TySpDeviceGroupInfo();
}

// Tries the value form first, then the shared one; an item with neither gives an empty string. The
// item must not be null, as it is read before any test.
QString QGroupTreeListModel::GuidOf(const QStandardItem* item)
{
    const QVariant value = item->data(SETUP_ROLE_RECORD);
    if (value.userType() == qMetaTypeId<_DEVICE_GROUP_INFO_EX>())
        return value.value<_DEVICE_GROUP_INFO_EX>().strGroupId;
    const TySpDeviceGroupInfo group = RecordOf(item);
    return group ? group->device_group_guid : QString();
}

// Walks in preorder: with A holding B, followed by C, the order is A, B, C, and the first match
// wins if a GUID occurs twice. An empty GUID is turned away up front because items without a
// record also report an empty one and would match. The item passed as below is not compared
// itself.
QStandardItem* QGroupTreeListModel::FindGuid(const QString& guid, QStandardItem* below)
{
    if (!below || guid.isEmpty())
        return nullptr;
    for (int row = 0; row < below->rowCount(); ++row) {
        QStandardItem* child = below->child(row, 0);
        if (!child)
            continue;
        if (GuidOf(child) == guid)
            return child;
        if (QStandardItem* found = FindGuid(guid, child))
            return found;
    }
    return nullptr;
}

void QGroupTreeListModel::Insert(QStandardItem* parent, const QString& name, const QVariant& record)
{
    auto* item = new QStandardItem(name);
    // The check role is set just for items made while the flag is on, so setCheckBox has to come
    // before the inserts.
    if (m_bCheckBox)
        item->setData(SETUP_UNCHECKED, SETUP_ROLE_CHECK);
    item->setIcon(m_expandIcon);
    item->setData(kLeft, Qt::TextAlignmentRole);
    item->setData(record, SETUP_ROLE_RECORD);
    (parent ? parent : invisibleRootItem())->appendRow(item);
}

// There is no test for duplicates: inserting a group twice makes two items, and later lookups
// reach the first in tree order.
void QGroupTreeListModel::insertItem(TySpDeviceGroupInfo parent, TySpDeviceGroupInfo group)
{
    if (group)
        Insert(findItem(parent), group->device_group_name, QVariant::fromValue(group));
}

void QGroupTreeListModel::insertItem(_DEVICE_GROUP_INFO_EX parent, _DEVICE_GROUP_INFO_EX group)
{
    Insert(findItem(parent), group.strGroupName, QVariant::fromValue(group));
}

QStandardItem* QGroupTreeListModel::findItemEx(QString guid)
{
    return FindGuid(guid, invisibleRootItem());
}

QStandardItem* QGroupTreeListModel::findChildItemEx(QString guid, QStandardItem* below)
{
    return FindGuid(guid, below);
}

TySpDeviceGroupInfo QGroupTreeListModel::findItem(QString guid)
{
    return RecordOf(findItemEx(guid));
}

TySpDeviceGroupInfo QGroupTreeListModel::findChildItem(QString guid, QStandardItem* below)
{
    return RecordOf(FindGuid(guid, below));
}

// A renamed group keeps its item: every form is found by the GUID alone.
QStandardItem* QGroupTreeListModel::findItem(TySpDeviceGroupInfo group)
{
    return group ? findItemEx(group->device_group_guid) : nullptr;
}

QStandardItem* QGroupTreeListModel::findItem(TySpDeviceGroupInfo group, QString)
{
    return findItem(group);
}

QStandardItem* QGroupTreeListModel::findItem(_DEVICE_GROUP_INFO_EX group)
{
    return findItemEx(group.strGroupId);
}

QStandardItem* QGroupTreeListModel::findItem(_DEVICE_GROUP_INFO_EX group, QString)
{
    return findItem(group);
}

bool QGroupTreeListModel::findIitemModel(TySpDeviceGroupInfo group, QModelIndex& index)
{
    return IndexOf(findItem(group), index);
}

bool QGroupTreeListModel::findIitemModel(_DEVICE_GROUP_INFO_EX group, QModelIndex& index)
{
    return IndexOf(findItem(group), index);
}

bool QGroupTreeListModel::isExistItem(TySpDeviceGroupInfo group)
{
    return findItem(group) != nullptr;
}

bool QGroupTreeListModel::isCheckItem(TySpDeviceGroupInfo group)
{
    const QStandardItem* item = findItem(group);
    return item && item->data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED;
}

// The old record just has to be non-null; the item is looked up by the new record's GUID.
bool QGroupTreeListModel::UpdateItem(TySpDeviceGroupInfo oldGroup, TySpDeviceGroupInfo newGroup)
{
    return oldGroup && UpdateItem(newGroup);
}

bool QGroupTreeListModel::UpdateItem(_DEVICE_GROUP_INFO_EX, _DEVICE_GROUP_INFO_EX newGroup)
{
    QStandardItem* item = findItem(newGroup);
    if (!item)
        return false;
    // The record is replaced along with the text, since lookups read the role and not the caption.
    item->setData(QVariant::fromValue(newGroup), SETUP_ROLE_RECORD);
    item->setText(newGroup.strGroupName);
    return true;
}

// A null group finds no item, so the function returns before the record is dereferenced.
bool QGroupTreeListModel::UpdateItem(TySpDeviceGroupInfo group)
{
    QStandardItem* item = findItem(group);
    if (!item)
        return false;
    item->setData(QVariant::fromValue(group), SETUP_ROLE_RECORD);
    item->setText(group->device_group_name);
    return true;
}

bool QGroupTreeListModel::UpdateItem(TySpDeviceGroupInfo group, bool checked)
{
    QStandardItem* item = findItem(group);
    if (!item)
        return false;
    item->setData(checked ? SETUP_CHECKED : SETUP_UNCHECKED, SETUP_ROLE_CHECK);
    return true;
}

// Takes an index of this model; one from a proxy has to be mapped to the source first, since its
// row numbers may differ.
void QGroupTreeListModel::removeItem(const QModelIndex& index)
{
    if (index.isValid())
        removeRow(index.row(), index.parent());
}

// Hides QStandardItemModel::clear, which would also drop the header items and set the column count
// to zero. Removing the rows keeps the columns the model was built with.
void QGroupTreeListModel::clear()
{
    if (rowCount() > 0)
        removeRows(0, rowCount());
}
