#pragma once

#include "QSetupTreeViewBase.h"
#include "UserGroupStruct.h"

#include <QList>

class QCmnSetupTreeHeaderView;
class QGroupTreeItemDelegate;
class QStandardItem;
class QUserGroupTreeModel;

// The user groups under "GROUP LIST", nested as they nest; the current group is announced,
// and the tree's shape numbers the groups and their parents before a save. GUI thread only.
class QUserGroupTreeView : public QSetupTreeViewBase
{
    Q_OBJECT

public:
    QUserGroupTreeView(QWidget* parent, SvContainer* container);

    void insertItem(TySpUserGroupInfo parent, TySpUserGroupInfo group);
    void updateItem(TySpUserGroupInfo oldGroup, TySpUserGroupInfo group);
    // Removes the current row and its subtree; the GUID of the group now in its place.
    QString removeItem();
    // Removes the descendants of the group's row; the row stays.
    bool removeItem(TySpUserGroupInfo group);
    bool removeChildItem(QStandardItem* item);
    void setCurrentItem(TySpUserGroupInfo group);
    void setCurrentRow(int) {}

    TySpUserGroupInfo getSelectIndexInfo() const;
    TySpUserGroupInfo getSelectIndexInfo(QModelIndex index) const;
    TySpUserGroupInfo getSelectParentIndexInfo(TySpUserGroupInfo&) const;
    // The group and its descendants in tree order.
    QList<TySpUserGroupInfo> getGroupList(TySpUserGroupInfo group) const;
    // Every group in tree order, numbered 1, 2, ... with their parents' numbers and child
    // lists rebuilt; skipFirst leaves the first top-level row and its subtree out.
    QList<TySpUserGroupInfo> getGroupAllList(bool skipFirst) const;
    QList<TySpUserGroupInfo> getRootGroupList() const;
    QList<TySpUserGroupInfo> getGroupChildList(QList<TySpUserGroupInfo>& list, QStandardItem* item) const;
    // The renumbering walk below item, numbers taken from next on.
    QList<TySpUserGroupInfo> getGroupChildList(QList<TySpUserGroupInfo>& list, QStandardItem* item,
                                               int& next) const;
    int getRowCount() const;

    QUserGroupTreeModel* Model() const { return m_pModel; }
    QCmnSetupTreeHeaderView* Header() const { return m_pHeader; }

signals:
    void signalCurrentChanged(QString strGroupId);

public slots:
    void slotExpanded(const QModelIndex&) {}
    void slotCollapsed(const QModelIndex&) {}

protected:
    bool HasRows() const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    QUserGroupTreeModel* m_pModel = nullptr;
    QCmnSetupTreeHeaderView* m_pHeader = nullptr;
    QGroupTreeItemDelegate* m_pDelegate = nullptr;
};
