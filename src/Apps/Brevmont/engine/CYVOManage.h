#pragma once

#include "DeviceType.h"

#include <QMutex>
#include <QString>

class QGlobalConfig;

// The session of one device with the device engine; the channels of a recorder share
// their recorder's session.
class CYVOManage
{
public:
    CYVOManage(int nID, JV_DEVICE_TYPE eType, const QString& strDeviceGuid, int nModelID, QGlobalConfig* pConfig,
               bool bSubscribeEvents);
    virtual ~CYVOManage();
    CYVOManage(const CYVOManage&) = delete;
    CYVOManage& operator=(const CYVOManage&) = delete;

    int GetID() const { return m_nID; }
    JV_DEVICE_TYPE GetDeviceType() const { return m_eType; }
    QString GetDeviceGuid() const { return m_strDeviceGuid; }
    int GetModelID() const { return m_nModelID; }
    QGlobalConfig* GetGlobalConfig() const { return m_pConfig; }
    bool IsSubscribeEvents() const { return m_bSubscribeEvents; }

    bool IsConnected() const;
    bool Connect(const QString& strAddress, unsigned int nStreamPort, unsigned int nWebPort, const QString& strLoginID,
                 const QString& strPassword, bool bSupportPtz);
    void Disconnect();

private:
    const int m_nID;
    const JV_DEVICE_TYPE m_eType;
    const QString m_strDeviceGuid;
    const int m_nModelID;
    QGlobalConfig* const m_pConfig;
    const bool m_bSubscribeEvents;

    mutable QMutex m_mtState;
    bool m_bConnected = false;
};
