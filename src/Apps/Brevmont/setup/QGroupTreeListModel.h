#pragma once

#include "DeviceGroupInfo.h"
#include "DeviceGroupInfoEx.h"

#include <QIcon>
#include <QModelIndex>
#include <QStandardItemModel>

class SvContainer;
namespace GUI_SKIN {
class CSkinEntry;
}

// The device groups as a one-column tree, one item per group nested as the groups nest.
// An item holds its group's shared record (or, in the value form, the group's id and
// name) and is found by the group's GUID alone; a tree holds one form only. GUI thread only.
class QGroupTreeListModel : public QStandardItemModel
{
    Q_OBJECT

public:
    QGroupTreeListModel(QObject* parent, int columns, SvContainer* container);

    bool initialize();
    void setCheckBox(bool on) { m_bCheckBox = on; }
    bool checkBox() const { return m_bCheckBox; }

    void insertItem(TySpDeviceGroupInfo parent, TySpDeviceGroupInfo group);
    void insertItem(_DEVICE_GROUP_INFO_EX parent, _DEVICE_GROUP_INFO_EX group);

    QStandardItem* findItemEx(QString guid);
    QStandardItem* findChildItemEx(QString guid, QStandardItem* below);
    TySpDeviceGroupInfo findItem(QString guid);
    TySpDeviceGroupInfo findChildItem(QString guid, QStandardItem* below);
    QStandardItem* findItem(TySpDeviceGroupInfo group);
    QStandardItem* findItem(TySpDeviceGroupInfo group, QString text);
    QStandardItem* findItem(_DEVICE_GROUP_INFO_EX group);
    QStandardItem* findItem(_DEVICE_GROUP_INFO_EX group, QString text);
    bool findIitemModel(TySpDeviceGroupInfo group, QModelIndex& index);
    bool findIitemModel(_DEVICE_GROUP_INFO_EX group, QModelIndex& index);
    bool isExistItem(TySpDeviceGroupInfo group);
    bool isCheckItem(TySpDeviceGroupInfo group);

    bool UpdateItem(TySpDeviceGroupInfo oldGroup, TySpDeviceGroupInfo newGroup);
    bool UpdateItem(_DEVICE_GROUP_INFO_EX oldGroup, _DEVICE_GROUP_INFO_EX newGroup);
    bool UpdateItem(TySpDeviceGroupInfo group);
    bool UpdateItem(TySpDeviceGroupInfo group, bool checked);

    void removeItem(const QModelIndex& index);
    void clear();

    // The shared record of an item; null for none or the value form.
    static TySpDeviceGroupInfo RecordOf(const QStandardItem* item);

private:
    // The first item at or below the children of below whose group has the GUID, depth first.
    static QStandardItem* FindGuid(const QString& guid, QStandardItem* below);
    static QString GuidOf(const QStandardItem* item);
    void Insert(QStandardItem* parent, const QString& name, const QVariant& record);

    SvContainer* m_pContainer;
    GUI_SKIN::CSkinEntry* m_pSkin = nullptr;
    QIcon m_expandIcon;
    bool m_bCheckBox = false;
};
