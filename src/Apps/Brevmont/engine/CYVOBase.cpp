#include "CYVOBase.h"

CYVOBase::CYVOBase(int managerId, JV_DEVICE_TYPE type, const QString& guid)
    : m_nManagerID(managerId), m_eDeviceType(type), m_strDeviceGuid(guid)
{
}

CYVOBase::~CYVOBase() = default;

bool CYVOBase::Connect(const QString&, int, int, const QString&, const QString&, LiveProtocol, bool)
{
    return true;
}

void CYVOBase::Disconnect() {}

bool CYVOBase::Reconnect()
{
    return false;
}

bool CYVOBase::IsConnected()
{
    return m_bConnected;
}

void CYVOBase::DisconnectStreamAll() {}

bool CYVOBase::DoPTZ(const char*)
{
    return false;
}

bool CYVOBase::DoManualTrigger(int, int)
{
    return false;
}

void CYVOBase::ClearStreamAll() {}
void CYVOBase::UpdateStatus() {}
void CYVOBase::SetStreamType(YVO_LIVE_STREAM_TYPE) {}
void CYVOBase::SetEventChannel(QSharedPointer<DEVICE_INFO>) {}

bool CYVOBase::IsSupportOrlix()
{
    return false;
}

void CYVOBase::SetSupportOrlix(bool, QString, QString, QString) {}
