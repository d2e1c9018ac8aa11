// The device sessions of QGlobalConfig and the changes that a closed setup window applies.
#include "QGlobalConfig.h"

#include "Brevmont.h"
#include "CYVOManager.h"
#include "QDeviceEventManager.h"
#include "QReconnectManager.h"

#include <QWriteLocker>

void QGlobalConfig::AssignSession(const TySpDeviceInfo& spDevice, bool bEvents)
{
    const JV_DEVICE_TYPE eType = spDevice->GetDeviceType();
    if (IsNVRCamera(eType)) {
        if (const TySpDeviceInfo spRecorder = GetDevice(spDevice->GetParentGuid()))
            spDevice->SetManagerID(spRecorder->GetManagerID());
        return;
    }
    if (!IsNVRDevice(eType) && !IsCameraDevice(eType))
        return;
    const QSharedPointer<CYVOManage> spSession =
        m_pYVOManager ? m_pYVOManager->GetSharedPtr(spDevice->GetManagerID()) : QSharedPointer<CYVOManage>();
    if (spSession && spSession->GetDeviceGuid() == spDevice->GetGuid())
        return;
    StartDeviceSession(spDevice, bEvents);
}

void QGlobalConfig::AddAllDeviceToYVOManager()
{
    for (const TySpDeviceInfo& spDevice : GetAllDevice(true))
        AssignSession(spDevice, false);
}

void QGlobalConfig::AddDeviceStatusAll()
{
    for (TySpDeviceInfo& spDevice : GetAllDevice(false))
        QDeviceEventManager::GetInstance()->AddDeviceStatus(spDevice);
}

void QGlobalConfig::ConnectDevices()
{
    for (TySpDeviceInfo& spDevice : GetAllDevice(false)) {
        QDeviceEventManager::GetInstance()->AddDeviceStatus(spDevice);
        AssignSession(spDevice, true);
    }
    Brevmont::ConnectDeviceAll();
}

void QGlobalConfig::DisconnectDevices()
{
    QDeviceEventManager::GetInstance()->RemoveDeviceStatusAll();
    QReconnectManager* pReconnect = QReconnectManager::GetInstance();
    pReconnect->Enable(false);
    pReconnect->ClearDevices();
    if (m_pYVOManager) {
        for (const QSharedPointer<CYVOManage>& spSession : m_pYVOManager->GetAll()) {
            spSession->Disconnect();
            const TySpDeviceInfo spDevice = GetDevice(spSession->GetDeviceGuid());
            if (!spDevice)
                continue;
            spDevice->SetManagerID(-1);
            for (const TySpDeviceInfo& spChannel : qAsConst(spDevice->GetChildDevices()))
                spChannel->SetManagerID(-1);
        }
        m_pYVOManager->DeleteAll();
    }
    pReconnect->Enable(true);
}

void QGlobalConfig::ChangeConfig(int nValue)
{
    if (nValue <= 0) {
        AnnounceLoginStatus(IsLogined());
        AddDeviceStatusAll();
        Brevmont::ConnectDeviceAll();
    } else {
        Set_LoginUser(QString(), QString(), true);
        emit signalChangeUserConfig(nValue);
    }
    emit SignalMapTreeUpdate();
}

void QGlobalConfig::ReloadConfigData()
{
    ReleaseRecordLinks();
    {
        QWriteLocker lock(&m_lckConfig);
        m_mapUsers.clear();
        m_mapUserGroups.clear();
        m_mapDeviceGroups.clear();
        m_mapDevices.clear();
        m_mapEventPolicies.clear();
        m_mapMapDeviceGroupToDevice.clear();
        m_mapMapGroupToMap.clear();
        m_mapMapToMapDeviceGroup.clear();
        m_mapMapDevices.clear();
        m_mapMapDeviceGroups.clear();
        m_mapMaps.clear();
        m_mapMapGroups.clear();
    }
    m_bLoadComplete = true;
    initLoadDevices();
    initLoadDeviceGroups();
    initLoadUserGroups();
    initLoadUsers();
    initLoadEventPolicy();
    initLoadMaps();
}
