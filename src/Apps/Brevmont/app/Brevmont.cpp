#include "Brevmont.h"

#include "CCallTrace.h"
#include "CYVOManager.h"
#include "QGlobalConfig.h"

void Brevmont::ConnectDeviceAll()
{
    CCallTrace::Record("Brevmont::ConnectDeviceAll");
    for (const TySpDeviceInfo& spDevice : QGlobalConfig::GetInstance()->GetAllDevice(false)) {
        const JV_DEVICE_TYPE eType = spDevice->GetDeviceType();
        if (!IsNVRDevice(eType) && !IsCameraDevice(eType))
            continue;
        const QSharedPointer<CYVOManage> spSession = GetYVOManager()->Get(spDevice->GetManagerID());
        if (spSession && !spSession->IsConnected())
            spSession->Connect(spDevice->GetAddress(), spDevice->GetStreamPort(), spDevice->GetWebServerPort(),
                               spDevice->GetLoginID(), spDevice->GetLoginPassword(), spDevice->IsSupportPtz());
    }
}
