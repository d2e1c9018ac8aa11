/*
 * Assembles the user editor from five pages and loads them for adding or modifying a user. The
 * constructor fixes the page order, LoadConfigData remembers the group list, hides pages where
 * needed and passes the same data to the pages, and slotChangeGroup later passes on a newly chosen
 * group.
 */
#include "QAddUserDlg.h"

#include "QGlobalConfig.h"
#include "QUserAuthorityDlg.h"
#include "QUserDeviceDlg.h"
#include "QUserDeviceGroupDlg.h"
#include "QUserFavoriteDlg.h"
#include "QUserNameDlg.h"
#include "UserEditorMode.h"

namespace {

// Indexes follow the AddEditorPage order: hiding 1 to 4 leaves only page 0, Name. A page added or
// moved there needs a change here.
constexpr int kFirstHiddenPage = 1;
constexpr int kPageCount = 5;

} // namespace

QAddUserDlg::QAddUserDlg(QWidget* parent, Qt::WindowFlags flags, QGlobalConfig* config)
    : QUserEditorDlg(parent, flags, config, tr("Add User"))
{
    if (!HasFrame())
        return;
    AddEditorPage<QUserNameDlg>(tr("Name"));
    AddEditorPage<QUserDeviceDlg>(tr("Device"));
    AddEditorPage<QUserDeviceGroupDlg>(tr("Device Group"));
    AddEditorPage<QUserFavoriteDlg>(tr("Favorite"));
    AddEditorPage<QUserAuthorityDlg>(tr("Authority"));
    FinishPages();
}

int QAddUserDlg::LoadConfigData(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                                QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                                QList<TySpUserInfo>* users, TySpUserGroupInfo group, TySpUserInfo user)
{
    // Keeps the pointer, not a copy, so the list must live as long as slotChangeGroup can be
    // called.
    m_pUserGroups = userGroups;
    m_group = group;
    m_user = user;
    if (mode == UserEditorMode::ModifyUser) {
        SetTitle(tr("Modify User"));
        if (user && m_pConfig && m_pConfig->IsBuiltInAccount(*user)) {
            for (int index = kFirstHiddenPage; index < kPageCount; ++index)
                HidePage(index);
        }
    }
    return LoadPages([&](QMenuDialog* page) {
        page->LoadToDlgItems(mode, devices, groups, favorites, userGroups, users, group, user);
    });
}

// A guid not in the list, or no list at all, leaves the current group and the pages unchanged.
void QAddUserDlg::slotChangeGroup(QString sGroupGuid)
{
    for (const TySpUserGroupInfo& group : m_pUserGroups ? *m_pUserGroups : QList<TySpUserGroupInfo>()) {
        if (group && group->user_group_guid == sGroupGuid) {
            m_group = group;
            ChangeUserGroupConfigData(group);
            return;
        }
    }
}
