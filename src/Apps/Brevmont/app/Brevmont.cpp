#include "Brevmont.h"

#include "CCallTrace.h"
#include "CYVOManager.h"
#include "QGlobalConfig.h"

#include <atomic>

namespace {

std::atomic<Brevmont*> g_pInstance{nullptr};

} // namespace

Brevmont::Brevmont()
{
    m_threadPool.Initialize(m_nThreadCount, QThread::NormalPriority, nullptr, nullptr, QStringLiteral("Decode"));
    g_pInstance = this;
}

Brevmont::~Brevmont()
{
    g_pInstance = nullptr;
    m_threadPool.Release();
}

Brevmont* Brevmont::GetInstance()
{
    return g_pInstance;
}

void Brevmont::ConnectDeviceAll()
{
    CCallTrace::Record("Brevmont::ConnectDeviceAll");
    for (const TySpDeviceInfo& spDevice : QGlobalConfig::GetInstance()->GetAllDevice(false)) {
        const JV_DEVICE_TYPE eType = spDevice->GetDeviceType();
        if (!IsNVRDevice(eType) && !IsCameraDevice(eType))
            continue;
        const QSharedPointer<CYVOManage> spSession = GetYVOManager()->GetSharedPtr(spDevice->GetManagerID());
        if (spSession && !spSession->IsConnected())
            spSession->Connect(spDevice->GetAddress(), spDevice->GetStreamPort(), spDevice->GetWebServerPort(),
                               spDevice->GetLoginID(), spDevice->GetLoginPassword());
    }
}
