#pragma once

#include "QUserEditorDlg.h"

// The editor of one user group: pages Name, Device and Authority. A level chosen on the
// Name page gives the group that level's authorities at once.
class QAddUserGroupDlg : public QUserEditorDlg
{
    Q_OBJECT

public:
    QAddUserGroupDlg(QWidget* parent, Qt::WindowFlags flags, QGlobalConfig* config);

    int LoadConfigData(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       TySpUserGroupInfo group);

public slots:
    void slotChangePermissionLevel(int nPermissionLevel) override;

private:
    TySpUserGroupInfo m_group;
};
