/*
 * Assembles the user group editor from three pages and loads them with the group being edited.
 * LoadConfigData must set m_group before a changed permission level can be passed on to the pages.
 */
#include "QAddUserGroupDlg.h"

#include "QUserAuthorityDlg.h"
#include "QUserDeviceDlg.h"
#include "QUserGroupNameDlg.h"
#include "UserEditorMode.h"

QAddUserGroupDlg::QAddUserGroupDlg(QWidget* parent, Qt::WindowFlags flags, QGlobalConfig* config)
    : QUserEditorDlg(parent, flags, config, tr("Add User Group"))
{
    if (!HasFrame())
        return;
    AddEditorPage<QUserGroupNameDlg>(tr("Name"));
    AddEditorPage<QUserDeviceDlg>(tr("Device"));
    AddEditorPage<QUserAuthorityDlg>(tr("Authority"));
    FinishPages();
}

int QAddUserGroupDlg::LoadConfigData(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                                     QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                                     TySpUserGroupInfo group)
{
    m_group = group;
    if (mode == UserEditorMode::ModifyGroup)
        SetTitle(tr("Modify User Group"));
    return LoadPages(
        [&](QMenuDialog* page) { page->LoadToDlgItems(mode, devices, groups, favorites, userGroups, group); });
}

// An unchanged level stops here, which also ends the round if a page reports the same level back
// while it is being updated. The new level is stored first, so the pages receive the group with
// it.
void QAddUserGroupDlg::slotChangePermissionLevel(int nPermissionLevel)
{
    if (!m_group || nPermissionLevel == m_group->permission_level)
        return;
    m_group->permission_level = nPermissionLevel;
    ChangeUserGroupConfigData(m_group);
}
