#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceGroupInfoEx.h"
#include "QSetupTreeViewBase.h"

#include <QList>

class QCmnSetupTreeHeaderView;
class QGroupTreeItemDelegate;
class QGroupTreeItemProxyModel;
class QGroupTreeListModel;
class QStandardItem;

// The device groups of the setup configuration as a one-column tree under "GROUP LIST":
// groups placed under their parents, the selected group, the groups renumbered before a
// save, the current group announced. Optional check boxes and filter. GUI thread only.
class QGroupTreeView : public QSetupTreeViewBase
{
    Q_OBJECT

public:
    QGroupTreeView(QWidget* parent, SvContainer* container, int rowHeight, bool checkBox, bool filter);

    void insertItem(TySpDeviceGroupInfo parent, TySpDeviceGroupInfo group);
    void insertItem(_DEVICE_GROUP_INFO_EX parent, _DEVICE_GROUP_INFO_EX group);
    void updateItem(TySpDeviceGroupInfo oldGroup, TySpDeviceGroupInfo newGroup);
    void updateItem(TySpDeviceGroupInfo group);
    void updateItem(TySpDeviceGroupInfo group, bool checked);
    void updateItem(_DEVICE_GROUP_INFO_EX oldGroup, _DEVICE_GROUP_INFO_EX newGroup);
    bool removeItem(TySpDeviceGroupInfo group);
    bool removeChildItem(QStandardItem* item);
    // Removes the current row and its subtree; the GUID of the group now in its place.
    QString removeItem();

    bool isCheckitem(TySpDeviceGroupInfo group) const;
    bool isExistItem(TySpDeviceGroupInfo group) const;
    TySpDeviceGroupInfo findItem(QString guid) const;
    TySpDeviceGroupInfo findChildItem(QString guid, QStandardItem* below) const;
    TySpDeviceGroupInfo getSelectIndexInfo(QModelIndex index) const;
    TySpDeviceGroupInfo getSelectIndexInfo() const;
    TySpDeviceGroupInfo getSelectIndexInfo(int row) const;
    TySpDeviceGroupInfo getSelectParentIndexInfo(TySpDeviceGroupInfo&) const;
    QList<TySpDeviceGroupInfo> getGroupList(TySpDeviceGroupInfo group) const;
    QList<TySpDeviceGroupInfo> getGroupChildList(QList<TySpDeviceGroupInfo>& list, QStandardItem* item) const;
    // Renumbering walk below item: group indexes from counter on, parents' indexes, child lists.
    QList<TySpDeviceGroupInfo> getGroupChildList(QList<TySpDeviceGroupInfo>& list, QStandardItem* item,
                                                 int& counter) const;
    // Every group in tree order, renumbered 1, 2, ...; skipFirst leaves the first top-level
    // row and its subtree out.
    QList<TySpDeviceGroupInfo> getGroupAllList(bool skipFirst) const;
    QList<TySpDeviceGroupInfo> getRootGroupList() const;
    int getRowCount() const;
    static int GetModelDepth(QAbstractItemModel* model, const QModelIndex& index);

    void setCurrentItem(TySpDeviceGroupInfo group);
    void setExpanded(TySpDeviceGroupInfo group, bool expanded);
    using QTreeView::setExpanded;

    QGroupTreeListModel* ListModel() const { return m_pModel; }
    QGroupTreeItemProxyModel* Proxy() const { return m_pProxy; }
    QCmnSetupTreeHeaderView* Header() const { return m_pHeader; }

signals:
    void signalCurrentChanged(QString strGroupId);

public slots:
    void slotKeyboardSearch(const QString& search);

protected:
    bool HasRows() const override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    void init(QWidget* parent);
    QStandardItem* ItemOf(const QModelIndex& index) const;
    void RemoveBelow(QStandardItem* item);

    QGroupTreeListModel* m_pModel = nullptr;
    QGroupTreeItemProxyModel* m_pProxy = nullptr;
    QCmnSetupTreeHeaderView* m_pHeader = nullptr;
    QGroupTreeItemDelegate* m_pDelegate = nullptr;
    bool m_bCheckBox;
    bool m_bFilter;
};
