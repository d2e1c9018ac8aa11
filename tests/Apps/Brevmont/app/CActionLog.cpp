#include "CActionLog.h"

#include "QDeviceEventManager.h"
#include "QGlobalConfig.h"

CActionLog::CActionLog(QDeviceEventManager* manager)
{
    connect(manager, &QDeviceEventManager::signalDoPTZ, this, &CActionLog::slotDoPTZ, Qt::QueuedConnection);
    connect(manager, &QDeviceEventManager::signalDoManualTrigger, this, &CActionLog::slotDoManualTrigger,
            Qt::QueuedConnection);
    connect(manager, &QDeviceEventManager::signalShowEventPopupWindow, this, &CActionLog::slotShowEventPopupWindow,
            Qt::QueuedConnection);
    connect(manager, &QDeviceEventManager::signalViewEventChannel, this, &CActionLog::slotViewEventChannel,
            Qt::QueuedConnection);
    connect(manager, &QDeviceEventManager::signalPlaySound, this, &CActionLog::slotPlaySound, Qt::QueuedConnection);
    connect(manager, &QDeviceEventManager::signalEmergencyRecord, this, &CActionLog::slotEmergencyRecord,
            Qt::QueuedConnection);
}

void CActionLog::slotDoPTZ(TySpDeviceInfo spDeviceInfo, TySpEventPolicy spEventPolicy)
{
    entries << QStringLiteral("PTZ %1 %2").arg(spDeviceInfo->GetDeviceName(), spEventPolicy->unique_key);
}

void CActionLog::slotDoManualTrigger(TySpDeviceInfo spDeviceInfo, TySpEventPolicy spEventPolicy)
{
    entries << QStringLiteral("TRIGGER %1 %2").arg(spDeviceInfo->GetDeviceName(), spEventPolicy->unique_key);
}

void CActionLog::slotShowEventPopupWindow(TySpDeviceInfo spDeviceInfo, int nScreenIndex, int nDwellTime)
{
    entries << QStringLiteral("POPUP %1 %2 %3").arg(spDeviceInfo->GetDeviceName()).arg(nScreenIndex).arg(nDwellTime);
}

void CActionLog::slotViewEventChannel(int eClassifcation, NOTIFY_DEVICE_EVENT NotifyEvent)
{
    const TySpDeviceInfo spDevice = QGlobalConfig::GetInstance()->GetDevice(NotifyEvent.device_guid);
    entries << QStringLiteral("SPOT %1 %2 %3 %4 %5")
                   .arg(eClassifcation)
                   .arg(spDevice ? spDevice->GetDeviceName() : QStringLiteral("?"))
                   .arg(NotifyEvent.value)
                   .arg(NotifyEvent.event_code)
                   .arg(NotifyEvent.number);
}

void CActionLog::slotPlaySound(QString sSoundFilePath)
{
    entries << QStringLiteral("SOUND %1").arg(sSoundFilePath);
}

void CActionLog::slotEmergencyRecord(TySpDeviceInfo spDeviceInfo)
{
    entries << QStringLiteral("ERECORD %1").arg(spDeviceInfo->GetDeviceName());
}
