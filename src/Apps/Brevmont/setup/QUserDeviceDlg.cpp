#include "QUserDeviceDlg.h"

#include "QCmnSetupTblView.h"
#include "SetupNameFields.h"
#include "UserEditorMode.h"

#include <algorithm>

namespace {

// The top-level devices of a map, by device index.
QList<TySpDeviceInfo> TopLevelByIndex(const QMap<QString, TySpDeviceInfo>& devices)
{
    QList<TySpDeviceInfo> list;
    for (const TySpDeviceInfo& device : devices) {
        if (device && device->GetParentGuid().isEmpty())
            list << device;
    }
    std::stable_sort(list.begin(), list.end(), [](const TySpDeviceInfo& a, const TySpDeviceInfo& b) {
        return a->GetDeviceIndex() < b->GetDeviceIndex();
    });
    return list;
}

} // namespace

QUserDeviceDlg::QUserDeviceDlg(QWidget* parent, Qt::WindowFlags flags)
    : QUserAssignPage(parent, flags, tr("Selected device list"),
                      tr("Please select the device you want to add to the User"), "QUserDeviceDlg",
                      SetupNameFields::kFieldLook)
{
    CreateTables();
}

void QUserDeviceDlg::Select(const TySpDeviceInfo& device)
{
    AddSelectTblItems(device);
    m_pSourceTable->updateItem(device, true);
}

void QUserDeviceDlg::ListGroupDevices(const QList<TySpDeviceInfo>& chosen)
{
    m_pSourceTable->clear();
    m_pSelectTable->clear();
    FillTables([&] {
        for (const TySpDeviceInfo& device : TopLevelByIndex(m_group->allowed_devices))
            m_pSourceTable->insertItem(-1, device);
        for (const TySpDeviceInfo& device : chosen) {
            if (const TySpDeviceInfo allowed = m_group->allowed_devices.value(device->GetGuid()))
                Select(allowed);
        }
    });
}

int QUserDeviceDlg::LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>*,
                                   QList<TySpFavoriteInfo>*, QList<TySpUserGroupInfo>*, QList<TySpUserInfo>*,
                                   TySpUserGroupInfo userGroup, TySpUserInfo user)
{
    m_nMode = mode;
    if (!user)
        return -1;
    m_user = user;
    if (!userGroup)
        return -2;
    m_group = userGroup;
    m_pDevices = devices;
    if (m_pSourceTable)
        ListGroupDevices(mode == UserEditorMode::ModifyUser ? TopLevelByIndex(user->allowed_devices)
                                                            : QList<TySpDeviceInfo>());
    return 0;
}

int QUserDeviceDlg::LoadToDlgItems(int mode, QList<TySpDeviceInfo>* devices, QList<TySpDeviceGroupInfo>*,
                                   QList<TySpFavoriteInfo>*, QList<TySpUserGroupInfo>*, TySpUserGroupInfo userGroup)
{
    m_nMode = mode;
    if (!userGroup)
        return -1;
    m_group = userGroup;
    m_pDevices = devices;
    if (!m_pSourceTable)
        return 0;
    FillTables([&] {
        for (const TySpDeviceInfo& device : devices ? *devices : QList<TySpDeviceInfo>()) {
            if (device && device->GetParentGuid().isEmpty())
                m_pSourceTable->insertItem(-1, device);
        }
        if (mode == UserEditorMode::ModifyGroup) {
            for (const TySpDeviceInfo& device : TopLevelByIndex(userGroup->allowed_devices))
                Select(device);
        }
    });
    return 0;
}

int QUserDeviceDlg::ChangeUserGroupConfigData(TySpUserGroupInfo userGroup)
{
    if (!UserEditorMode::IsUser(m_nMode) || !userGroup || !m_pSourceTable)
        return 0;
    const QList<TySpDeviceInfo> chosen = Selected();
    m_group = userGroup;
    ListGroupDevices(chosen);
    return 0;
}

QList<TySpDeviceInfo> QUserDeviceDlg::Selected() const
{
    QList<TySpDeviceInfo> devices;
    for (int row = 0; m_pSelectTable && row < m_pSelectTable->getRowCount(); ++row) {
        if (const TySpDeviceInfo device = m_pSelectTable->getSelectIndexInfoEx(row))
            devices << device;
    }
    return devices;
}

int QUserDeviceDlg::SaveToDlgItems()
{
    QMap<QString, TySpDeviceInfo>* target = nullptr;
    if (UserEditorMode::IsUser(m_nMode))
        target = m_user ? &m_user->allowed_devices : nullptr;
    else if (UserEditorMode::IsGroup(m_nMode))
        target = m_group ? &m_group->allowed_devices : nullptr;
    else
        return -4;
    if (!target)
        return -1;
    target->clear();
    for (const TySpDeviceInfo& device : Selected()) {
        target->insert(device->GetGuid(), device);
        for (const TySpDeviceInfo& channel : device->GetChildDevices()) {
            if (channel)
                target->insert(channel->GetGuid(), channel);
        }
    }
    return 0;
}

bool QUserDeviceDlg::AddSelectTblItems(TySpDeviceInfo device)
{
    return AddSelected(device);
}

bool QUserDeviceDlg::DeleteSelectTblItems(TySpDeviceInfo device)
{
    return RemoveSelected(device);
}

void QUserDeviceDlg::slotCheckClicked(int selectRow, bool bCheck)
{
    if (m_pSourceTable)
        OnChecked(m_pSourceTable->getSelectIndexInfoEx(selectRow), bCheck);
}
