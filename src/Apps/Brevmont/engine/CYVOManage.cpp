#include "CYVOManage.h"

#include "CCallTrace.h"

#include <QMutexLocker>

CYVOManage::CYVOManage(int nID, JV_DEVICE_TYPE eType, const QString& strDeviceGuid, int nModelID,
                       QGlobalConfig* pConfig, bool bSubscribeEvents)
    : m_nID(nID)
    , m_eType(eType)
    , m_strDeviceGuid(strDeviceGuid)
    , m_nModelID(nModelID)
    , m_pConfig(pConfig)
    , m_bSubscribeEvents(bSubscribeEvents)
{
}

CYVOManage::~CYVOManage() = default;

bool CYVOManage::IsConnected() const
{
    QMutexLocker lock(&m_mtState);
    return m_bConnected;
}

bool CYVOManage::Connect(const QString& strAddress, unsigned int nStreamPort, unsigned int nWebPort,
                         const QString& strLoginID, const QString& strPassword, bool bSupportPtz)
{
    Q_UNUSED(strAddress);
    Q_UNUSED(nStreamPort);
    Q_UNUSED(nWebPort);
    Q_UNUSED(strLoginID);
    Q_UNUSED(strPassword);
    Q_UNUSED(bSupportPtz);
    CCallTrace::Record("CYVOManage::Connect");
    QMutexLocker lock(&m_mtState);
    m_bConnected = true;
    return true;
}

void CYVOManage::Disconnect()
{
    CCallTrace::Record("CYVOManage::Disconnect");
    QMutexLocker lock(&m_mtState);
    m_bConnected = false;
}
