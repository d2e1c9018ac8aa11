#pragma once

#include "QMenuDialog.h"

class QAuthTblView;

// The "Authority" page of the user and user-group dialogs: a row per authority. A group
// may hold any of them; a user only those of its group, and at least one of Live,
// Playback, Status and Map. The record changes on save and, for a group, when its level
// changes; authorities without a row keep their bits.
class QUserAuthorityDlg : public QMenuDialog
{
    Q_OBJECT

public:
    QUserAuthorityDlg(QWidget* parent, Qt::WindowFlags flags);

    int SaveToDlgItems() override;
    int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       QList<TySpUserInfo>* users, TySpUserGroupInfo userGroup, TySpUserInfo user) override;
    int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       TySpUserGroupInfo userGroup) override;
    int ChangeUserGroupConfigData(TySpUserGroupInfo userGroup) override;

    QAuthTblView* View() const { return m_pView; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void CreateTableItems();
    // The nine rows, checked where checked has their bit.
    void InsertAuthority(quint64 checked);
    // Rows of mask's bits enabled, the others disabled; every row unchecked.
    void enableAuthority(quint64 mask);
    // Rows of mask's bits checked, the others unchecked.
    void updateAuthority(quint64 mask);
    // The bits of the enabled, checked rows.
    quint64 GrantedMask() const;

    QAuthTblView* m_pView = nullptr;
    TySpUserGroupInfo m_group;
    TySpUserInfo m_user;
};
