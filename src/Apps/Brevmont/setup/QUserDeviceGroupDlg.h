#pragma once

#include "QUserAssignPage.h"

class QGroupTreeView;
class QStandardItem;

// The "Device Group" page of the user dialog: any device group may be given. The right
// tree shows exactly the groups checked on the left, each under its nearest checked
// ancestor; checks do not spread to parents or children.
class QUserDeviceGroupDlg : public QUserAssignPage
{
    Q_OBJECT

public:
    QUserDeviceGroupDlg(QWidget* parent, Qt::WindowFlags flags);

    int SaveToDlgItems() override;
    int LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>* groups,
                       QList<TySpFavoriteInfo>* favorites, QList<TySpUserGroupInfo>* userGroups,
                       QList<TySpUserInfo>* users, TySpUserGroupInfo userGroup, TySpUserInfo user) override;

    QGroupTreeView* SourceTree() const { return m_pSourceTree; }
    QGroupTreeView* SelectTree() const { return m_pSelectTree; }

public slots:
    void slotCheckClicked(QModelIndex index, bool checked);

private:
    void CreateTrees();
    // The group of the list with that GUID, the last one when several have it.
    TySpDeviceGroupInfo ListedGroup(const QString& guid) const;
    void ListGroups();
    // Builds the right tree again from the checks on the left.
    void ShowChecked();
    void ShowCheckedBelow(QStandardItem* item, const TySpDeviceGroupInfo& checkedAncestor);

    QGroupTreeView* m_pSourceTree = nullptr;
    QGroupTreeView* m_pSelectTree = nullptr;
    TySpUserGroupInfo m_group;
    TySpUserInfo m_user;
    QList<TySpDeviceGroupInfo>* m_pGroups = nullptr;
};
