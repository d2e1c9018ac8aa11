#pragma once

#include "DeviceInfo.h"
#include "EventPolicyStruct.h"
#include "_NOTIFY_DEVICE_EVENT.h"

#include <QObject>
#include <QStringList>

class QDeviceEventManager;

// The actions the event manager asks for, in order, as texts naming the action, the device
// and the values: "PTZ <device name> <policy key>", "TRIGGER <device name> <policy key>",
// "POPUP <device name> <screen> <seconds>", "SPOT <spot> <device name> <value> <code> <number>",
// "SOUND <path>", "ERECORD <device name>". Received on the thread that made the log.
class CActionLog : public QObject
{
    Q_OBJECT

public:
    explicit CActionLog(QDeviceEventManager* manager);

    QStringList entries;

private slots:
    void slotDoPTZ(TySpDeviceInfo spDeviceInfo, TySpEventPolicy spEventPolicy);
    void slotDoManualTrigger(TySpDeviceInfo spDeviceInfo, TySpEventPolicy spEventPolicy);
    void slotShowEventPopupWindow(TySpDeviceInfo spDeviceInfo, int nScreenIndex, int nDwellTime);
    void slotViewEventChannel(int eClassifcation, NOTIFY_DEVICE_EVENT NotifyEvent);
    void slotPlaySound(QString sSoundFilePath);
    void slotEmergencyRecord(TySpDeviceInfo spDeviceInfo);
};
