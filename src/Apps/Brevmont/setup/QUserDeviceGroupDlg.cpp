#include "QUserDeviceGroupDlg.h"

#include "QColorLineEdit.h"
#include "QGroupTreeListModel.h"
#include "QGroupTreeView.h"
#include "SetupRoles.h"
#include "SvSetupContainer.h"
#include "UserEditorMode.h"

#include <QHeaderView>

namespace {

constexpr quint32 kSearchLook = 5;
constexpr int kRowHeight = 34;
constexpr int kTreeHeight = 306;

} // namespace

QUserDeviceGroupDlg::QUserDeviceGroupDlg(QWidget* parent, Qt::WindowFlags flags)
    : QUserAssignPage(parent, flags, tr("Selected device group list"),
                      tr("Please select the device group you want to add to the User"), "QUserDeviceGroupDlg",
                      kSearchLook)
{
    if (!HasFrame())
        return;
    CreateTrees();
    LayOut(m_pSourceTree, m_pSelectTree);
}

void QUserDeviceGroupDlg::CreateTrees()
{
    SvContainer* container = m_pSetupContainer->mainContainer;
    m_pSourceTree = new QGroupTreeView(this, container, kRowHeight, true, true);
    m_pSelectTree = new QGroupTreeView(this, container, kRowHeight, false, false);
    for (QGroupTreeView* tree : {m_pSourceTree, m_pSelectTree}) {
        tree->setFixedHeight(kTreeHeight);
        tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tree->header()->hide();
    }
    connect(SearchField(), &QLineEdit::textChanged, m_pSourceTree, &QGroupTreeView::slotKeyboardSearch);
}

TySpDeviceGroupInfo QUserDeviceGroupDlg::ListedGroup(const QString& guid) const
{
    TySpDeviceGroupInfo found;
    for (const TySpDeviceGroupInfo& group : *m_pGroups) {
        if (group && group->device_group_guid == guid)
            found = group;
    }
    return found;
}

void QUserDeviceGroupDlg::ListGroups()
{
    for (const TySpDeviceGroupInfo& group : *m_pGroups) {
        if (group && group->parent_device_group_guid.isEmpty())
            m_pSourceTree->insertItem(TySpDeviceGroupInfo(), group);
    }
    for (const TySpDeviceGroupInfo& group : *m_pGroups) {
        if (group && !group->parent_device_group_guid.isEmpty())
            m_pSourceTree->insertItem(ListedGroup(group->parent_device_group_guid), group);
    }
}

int QUserDeviceGroupDlg::LoadToDlgItems(int mode, QList<TySpDeviceInfo>*, QList<TySpDeviceGroupInfo>* groups,
                                        QList<TySpFavoriteInfo>*, QList<TySpUserGroupInfo>*, QList<TySpUserInfo>*,
                                        TySpUserGroupInfo userGroup, TySpUserInfo user)
{
    m_nMode = mode;
    if (!groups)
        return -1;
    m_pGroups = groups;
    if (!userGroup)
        return -2;
    m_group = userGroup;
    if (!user)
        return -2;
    m_user = user;
    if (!m_pSourceTree)
        return 0;
    ListGroups();
    if (mode == UserEditorMode::ModifyUser) {
        for (const TySpDeviceGroupInfo& given : user->allowed_device_groups) {
            if (given)
                m_pSourceTree->updateItem(m_pSourceTree->findItem(given->device_group_guid), true);
        }
    }
    ShowChecked();
    return 0;
}

void QUserDeviceGroupDlg::slotCheckClicked(QModelIndex index, bool)
{
    if (m_pSourceTree->getSelectIndexInfo(index))
        ShowChecked();
}

void QUserDeviceGroupDlg::ShowChecked()
{
    m_pSelectTree->ListModel()->clear();
    ShowCheckedBelow(m_pSourceTree->ListModel()->invisibleRootItem(), TySpDeviceGroupInfo());
    m_pSelectTree->expandAll();
}

void QUserDeviceGroupDlg::ShowCheckedBelow(QStandardItem* item, const TySpDeviceGroupInfo& checkedAncestor)
{
    for (int row = 0; row < item->rowCount(); ++row) {
        QStandardItem* child = item->child(row, 0);
        const TySpDeviceGroupInfo group = QGroupTreeListModel::RecordOf(child);
        if (!group)
            continue;
        const bool checked = child->data(SETUP_ROLE_CHECK).toInt() == SETUP_CHECKED;
        if (checked)
            m_pSelectTree->insertItem(checkedAncestor, group);
        ShowCheckedBelow(child, checked ? group : checkedAncestor);
    }
}

int QUserDeviceGroupDlg::SaveToDlgItems()
{
    if (!UserEditorMode::IsUser(m_nMode))
        return -4;
    if (!m_user || !m_pGroups)
        return -1;
    m_user->allowed_device_groups.clear();
    for (const TySpDeviceGroupInfo& group : *m_pGroups) {
        if (group && m_pSelectTree && m_pSelectTree->isExistItem(group))
            m_user->allowed_device_groups.insert(group->device_group_guid, group);
    }
    return 0;
}
