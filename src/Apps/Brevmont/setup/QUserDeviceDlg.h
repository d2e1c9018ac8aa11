#pragma once

#include "QUserAssignPage.h"

// The "Device" page of the user and user-group dialogs. A group may be given any
// top-level device, a user only those its group allows (matched by GUID); a recorder is
// given whole, its channels stored with it. When the user's group changes the page lists
// the new group's devices and keeps only the chosen ones it allows.
class QUserDeviceDlg : public QUserAssignPage
{
    Q_OBJECT

public:
    QUserDeviceDlg(QWidget* parent, Qt::WindowFlags flags);

    int SaveToDlgItems() override;
    int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       QList<TySpUserInfo>* users, TySpUserGroupInfo userGroup, TySpUserInfo user) override;
    int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       TySpUserGroupInfo userGroup) override;
    int ChangeUserGroupConfigData(TySpUserGroupInfo userGroup) override;

    bool AddSelectTblItems(TySpDeviceInfo device);
    bool DeleteSelectTblItems(TySpDeviceInfo device);

public slots:
    void slotCheckClicked(int selectRow, bool bCheck) override;

private:
    // The group's devices on the left, and those of chosen that it allows on the right.
    void ListGroupDevices(const QList<TySpDeviceInfo>& chosen);
    // The devices on the right, in their order.
    QList<TySpDeviceInfo> Selected() const;
    void Select(const TySpDeviceInfo& device);

    TySpUserInfo m_user;
    TySpUserGroupInfo m_group;
    QList<TySpDeviceInfo>* m_pDevices = nullptr;
};
