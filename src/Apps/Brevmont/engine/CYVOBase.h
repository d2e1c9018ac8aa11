#pragma once

#include "CYVOExportAdapter.h"
#include "CYVOLiveAdapter.h"
#include "CYVOSearchAdapter.h"
#include "CYVOSetupAdapter.h"
#include "DeviceType.h"

#include <QSharedPointer>
#include <QString>

#include <atomic>

class DEVICE_INFO;

// The live protocol a session was last connected with; stored only.
enum LiveProtocol : int { LIVE_PROTOCOL_DEFAULT = -1 };

// The plug-in's live stream choice (first, second or automatic).
enum YVO_LIVE_STREAM_TYPE : int { YVO_LIVE_STREAM_FIRST = 0, YVO_LIVE_STREAM_SECOND = 1, YVO_LIVE_STREAM_AUTO = 2 };

// Connection parameters and plug-in adapters of one device session; the
// working session is CYVOManage.
class CYVOBase
{
public:
    CYVOBase(int managerId, JV_DEVICE_TYPE type, const QString& guid);
    virtual ~CYVOBase();

    CYVOBase(const CYVOBase&) = delete;
    CYVOBase& operator=(const CYVOBase&) = delete;

    virtual bool Connect(const QString& address, int port, int webPort, const QString& user,
                         const QString& password, LiveProtocol protocol = LIVE_PROTOCOL_DEFAULT, bool flag = false);
    virtual void Disconnect();
    virtual bool Reconnect();
    virtual bool IsConnected();
    virtual void DisconnectStreamAll();
    virtual bool DoPTZ(const char* xml);
    virtual bool DoManualTrigger(int output, int channel);
    virtual void ClearStreamAll();
    virtual void UpdateStatus();
    virtual void SetStreamType(YVO_LIVE_STREAM_TYPE type);
    virtual void SetEventChannel(QSharedPointer<DEVICE_INFO> device);
    virtual bool IsSupportOrlix();
    virtual void SetSupportOrlix(bool enable, QString server, QString id, QString password);

    int GetID() const { return m_nManagerID; }
    void SetID(int managerId) { m_nManagerID = managerId; }
    JV_DEVICE_TYPE GetDeviceType() const { return m_eDeviceType; }
    QString GetDeviceGuid() const { return m_strDeviceGuid; }
    CYVOLiveAdapter& GetLiveAdapter() { return m_liveAdapter; }

protected:
    std::atomic<int> m_nManagerID;
    QString m_strAddress;
    int m_nPort = 0;
    int m_nWebPort = 0;
    QString m_strUser;
    QString m_strPassword;
    std::atomic<bool> m_bConnected{false};
    LiveProtocol m_eLiveProtocol = LIVE_PROTOCOL_DEFAULT;
    bool m_bConnectFlag = false;
    JV_DEVICE_TYPE m_eDeviceType;
    QString m_strDeviceGuid;
    CYVOLiveAdapter m_liveAdapter;
    CYVOSearchAdapter m_searchAdapter;
    CYVOExportAdapter m_exportAdapter;
    CYVOSetupAdapter m_setupAdapter;
};
