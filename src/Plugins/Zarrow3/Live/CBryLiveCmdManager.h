#pragma once

#include "CBryCameraConfig.h"
#include "CBryCapabilities.h"
#include "CBryCmdManager.h"
#include "CBryLogBook.h"
#include "CBryOwnerGate.h"
#include "CBryWait.h"
#include "IBryLiveOwner.h"
#include "_DATETIME_PARAM.h"
#include "ts_S2_ipcam_status.h"

#include <atomic>

struct _YVOPTZPANTILT;
struct _YVOPTZPRESET;
struct _YVOPTZTOUR;
struct _YVONOTIFYMSG;

// One live session with a recorder ("stream1" or "stream2"): logs in, asks for
// the capability text, selects channels, hands every video and audio packet to
// the owner, and carries the live requests (PTZ, microphone, two-way audio,
// camera status and configuration, logs). Reports messages 1 and 2.
class CBryLiveCmdManager : public CBryCmdManager
{
public:
    enum LogKind { kSystemLog = 0, kEventLog = 1 };

    struct LogQuery {
        uint32_t firstSelector = 0;
        uint32_t secondSelector = 0;   // event log only
        _DATETIME_PARAM start;
        _DATETIME_PARAM end;
        uint32_t pageSize = CBryLogBook::kNoPageSize;
    };

    CBryLiveCmdManager(const char* name, uint32_t connectionClass);
    ~CBryLiveCmdManager() override;

    void SetOwner(IBryLiveOwner* owner) { m_owner.Attach(owner); }
    void SetOemCode(uint32_t oemCode);

    // False, changing nothing, for port 0 or an empty address. Connected: reports
    // message 1 again. Connecting: nothing more.
    bool Connect(const QString& address, int port, const QByteArray& user, const QByteArray& password);
    void Disconnect(bool notify);

    // Requests; false when not sent (not connected, or as said).
    bool StartLiveStream(uint32_t mask);
    // Refused only before the first Connect.
    bool GetCameraStatus();
    bool GetCameraConfig(int channel);
    bool GetLogCount(LogKind kind, const LogQuery& query);
    // needsWait is false when the rows of the count reply are the page.
    bool GetLogPage(LogKind kind, const LogQuery& query, uint32_t firstRow, bool& needsWait);
    bool PTZPanTilt(const _YVOPTZPANTILT& action);
    bool PTZPreset(const _YVOPTZPRESET& action);
    bool PTZSetPreset(const _YVOPTZPRESET& action);
    bool PTZTour(const _YVOPTZTOUR& action);
    // Sends the first 160 bytes of data; false for fewer.
    bool SetMicData(const char* data, int length);
    // False also when the state asked for is the current one.
    bool EnableAudioTwoWay(bool on);
    bool PollingMsg(CBryWait::Duration limit) { return m_wait.PollingMsg(limit); }

    void SetMaskChannel(uint32_t mask) { m_startMask = mask; }
    uint32_t GetMaskChannel() const { return m_startMask; }
    uint32_t ConnectionClass() const { return m_connectionClass; }
    CBryCapabilities Capabilities() const;
    ts_S2_ipcam_status StatusInfo() const;
    CBryCameraConfig CameraConfig() const;
    uint32_t LogTotal(LogKind kind) const;
    QString FormatLog(LogKind kind, int firstRow, int pageSize) const;

private:
    struct LoginExtras {
        bool present = false;
        uint8_t flags[4] = {1, 1, 1, 1};
        uint8_t flag5 = 1;
        uint64_t masks[3] = {~0ull, ~0ull, ~0ull};
    };

    bool OnLoginReply(const PACKET_HEADER& reply, bool accepted) override;
    CBryStep DispatchPacket(const uint8_t* packet, size_t available) override;
    void AfterReceived() override;
    void OnError(const char* where, const asio::error_code& error) override;
    void AfterError() override;

    CBryStep ReceiveFrame(const uint8_t* packet, size_t available, uint32_t type);
    CBryStep ReceiveStatus(const uint8_t* packet, size_t available, bool extended);
    CBryStep ReceiveInfo(const uint8_t* packet, size_t available);
    CBryStep ReceiveConfig(const uint8_t* packet, size_t available);
    CBryStep ReceiveLog(LogKind kind, const uint8_t* packet, size_t available);

    // Sends when connected; false otherwise.
    bool Send(std::vector<uint8_t> request);
    void ClearSessionResults();
    void ReportConnected();
    void ReportDisconnected();
    static uint32_t LogCode(LogKind kind);

    CBryOwnerGate<IBryLiveOwner> m_owner;
    const uint32_t m_connectionClass;
    uint32_t m_oemCode = 0;
    Target m_target;
    bool m_reporting = false;
    bool m_reportConnected = false;   // message 1 due after this read
    bool m_reportDisconnected = false;
    int m_failure = 0;               // the reason message 2 carries after an error
    bool m_loginRefused = false;     // the recorder refused the last login
    LoginExtras m_extras;
    std::atomic<uint32_t> m_startMask{0};
    std::atomic<bool> m_twoWayAudio{false};
    CBryWait m_wait;

    // Reply results, read by the live object on its own thread.
    mutable std::mutex m_resultMutex;
    CBryCapabilities m_capabilities;
    ts_S2_ipcam_status m_status;
    CBryCameraConfig m_config;
    CBryLogBook m_logs[2];
};
