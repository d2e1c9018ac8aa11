#include "HubTestSupport.h"

TySpDeviceInfo MakeDevice(JV_DEVICE_TYPE eType, qint64 nIndex, qint64 nParent)
{
    TySpDeviceInfo spDevice(new DEVICE_INFO());
    spDevice->SetDeviceType(eType);
    spDevice->SetDeviceIndex(nIndex);
    spDevice->SetParentDeviceIndex(nParent);
    spDevice->SetDeviceName(QStringLiteral("device %1").arg(nIndex));
    return spDevice;
}

TySpDeviceGroupInfo MakeGroup(qint64 nIndex, qint64 nParent, const QString& strDevices)
{
    TySpDeviceGroupInfo spGroup(new _DEVICE_GROUP_INFO());
    spGroup->device_group_index = nIndex;
    spGroup->parent_device_group_index = nParent;
    spGroup->device_list = strDevices;
    return spGroup;
}

TySpUserInfo MakeUser(const QString& strId, const QString& strPassword)
{
    TySpUserInfo spUser(new _JV_USER_INFO());
    spUser->id = strId;
    spUser->password = strPassword;
    return spUser;
}

MemoryHub::MemoryHub()
{
    hub.SetYVOManager(&registry);
    TySpUserInfo spAdmin = MakeUser(QStringLiteral("admin"), QStringLiteral("pw"));
    spAdmin->full_access = true;
    hub.CreateUser(spAdmin, false);
}

bool MemoryHub::LogIn(const QString& strId, const QString& strPassword)
{
    return hub.Set_LoginUser(strId, strPassword, false);
}

TySpDeviceInfo MemoryHub::Add(JV_DEVICE_TYPE eType, qint64 nIndex, qint64 nParent)
{
    TySpDeviceInfo spDevice = MakeDevice(eType, nIndex, nParent);
    hub.CreateDevice(spDevice, false, false);
    return spDevice;
}
