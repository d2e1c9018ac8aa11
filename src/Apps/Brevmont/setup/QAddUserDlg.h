#pragma once

#include "QUserEditorDlg.h"

// The editor of one user: pages Name, Device, Device Group, Favorite and Authority. The
// built-in account is edited on its Name page alone. A group chosen on the Name page
// becomes the current group of every page.
class QAddUserDlg : public QUserEditorDlg
{
    Q_OBJECT

public:
    QAddUserDlg(QWidget* parent, Qt::WindowFlags flags, QGlobalConfig* config);

    int LoadConfigData(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       QList<TySpUserInfo>* users, TySpUserGroupInfo group, TySpUserInfo user);
    TySpUserGroupInfo CurrentGroup() const { return m_group; }

public slots:
    void slotChangeGroup(QString sGroupGuid) override;

private:
    QList<TySpUserGroupInfo>* m_pUserGroups = nullptr;
    TySpUserGroupInfo m_group;
    TySpUserInfo m_user;
};
