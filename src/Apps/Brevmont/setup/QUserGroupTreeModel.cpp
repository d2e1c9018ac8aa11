#include "QUserGroupTreeModel.h"

#include "SetupMetaTypes.h"
#include "SetupRoles.h"
#include "SetupSkin.h"

QUserGroupTreeModel::QUserGroupTreeModel(QObject* parent, int columns, SvContainer* container)
    : QStandardItemModel(0, columns, parent)
    , m_pContainer(container)
{
    RegisterSetupMetaTypes();
    initialize();
}

bool QUserGroupTreeModel::initialize()
{
    if (!m_pContainer)
        return false;
    m_pSkin = SetupSkin::Of(m_pContainer);
    m_groupIcon = SetupSkin::ExpandIcon(m_pSkin);
    return true;
}

TySpUserGroupInfo QUserGroupTreeModel::RecordOf(const QStandardItem* item)
{
    if (!item)
        return {};
    const QVariant value = item->data(SETUP_ROLE_RECORD);
    return value.userType() == qMetaTypeId<TySpUserGroupInfo>() ? value.value<TySpUserGroupInfo>()
                                                                  : TySpUserGroupInfo();
}

void QUserGroupTreeModel::insertItem(TySpUserGroupInfo parent, TySpUserGroupInfo group)
{
    if (!group)
        return;
    QStandardItem* under = parent && !parent->user_group_guid.isEmpty() ? findItem(parent) : nullptr;
    auto* item = new QStandardItem(group->user_group_name);
    item->setIcon(m_groupIcon);
    item->setData(QVariant::fromValue(group), SETUP_ROLE_RECORD);
    item->setData(int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);
    if (m_bCheckBox)
        item->setData(SETUP_UNCHECKED, SETUP_ROLE_CHECK);
    (under ? under : invisibleRootItem())->appendRow(item);
}

bool QUserGroupTreeModel::UpdateItem(TySpUserGroupInfo oldGroup, TySpUserGroupInfo group)
{
    if (!group)
        return false;
    QStandardItem* item = oldGroup ? findItem(group, oldGroup->user_group_name) : findItemEx(group);
    if (!item)
        return false;
    item->setData(QVariant::fromValue(group), SETUP_ROLE_RECORD);
    item->setText(group->user_group_name);
    return true;
}

bool QUserGroupTreeModel::UpdateItem(TySpUserGroupInfo group)
{
    return UpdateItem(TySpUserGroupInfo(), group);
}

QStandardItem* QUserGroupTreeModel::FindNamed(QStandardItem* below, const QString& guid, const QString& name) const
{
    for (int row = 0; row < below->rowCount(); ++row) {
        QStandardItem* child = below->child(row, 0);
        if (!child)
            continue;
        const TySpUserGroupInfo held = RecordOf(child);
        if (child->text() == name && held && held->user_group_guid == guid)
            return child;
        if (QStandardItem* found = FindNamed(child, guid, name))
            return found;
    }
    return nullptr;
}

QStandardItem* QUserGroupTreeModel::findItem(TySpUserGroupInfo group) const
{
    return group ? findItem(group, group->user_group_name) : nullptr;
}

QStandardItem* QUserGroupTreeModel::findItem(TySpUserGroupInfo group, QString name) const
{
    return group ? FindNamed(invisibleRootItem(), group->user_group_guid, name) : nullptr;
}

QStandardItem* QUserGroupTreeModel::findItemEx(TySpUserGroupInfo group) const
{
    if (!group)
        return nullptr;
    for (int row = rowCount() - 1; row >= 0; --row) {
        QStandardItem* top = item(row, 0);
        const TySpUserGroupInfo held = RecordOf(top);
        if (held && held->user_group_guid == group->user_group_guid)
            return top;
        if (QStandardItem* found = findChildItemEx(top, group))
            return found;
    }
    return nullptr;
}

QStandardItem* QUserGroupTreeModel::findChildItemEx(QStandardItem* item, TySpUserGroupInfo group) const
{
    if (!item || !group)
        return nullptr;
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row, 0);
        const TySpUserGroupInfo held = RecordOf(child);
        if (held && held->user_group_guid == group->user_group_guid)
            return child;
        if (QStandardItem* found = findChildItemEx(child, group))
            return found;
    }
    return nullptr;
}

bool QUserGroupTreeModel::findIitemModel(TySpUserGroupInfo group, QModelIndex& index) const
{
    if (!group)
        return false;
    const QStandardItem* found = findItemEx(group);
    index = found ? found->index() : QModelIndex();
    return true;
}

bool QUserGroupTreeModel::isExistItem(TySpUserGroupInfo group) const
{
    return findItem(group) != nullptr;
}

bool QUserGroupTreeModel::removeItem(const QModelIndex& index)
{
    return index.isValid() && removeRow(index.row(), index.parent());
}

void QUserGroupTreeModel::clear()
{
    removeRows(0, rowCount());
}
