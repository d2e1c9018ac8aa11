#pragma once

#include "CBryLiveCmdManager.h"
#include "CBryLiveLimits.h"

#include <QString>

#include <atomic>
#include <memory>
#include <mutex>

class CBryEventCmdManager;
class CBryOrlixCmdManager;

// The live side of one recorder: two stream connections, the event connection
// and the relay lookup. Decides which stream connection carries which channels
// and which one takes control requests, and waits for answers on the caller's
// thread. At most one waiting call runs at a time; another answers false at once.
class CBryLiveUIThread
{
public:
    enum StreamType : int { kStreamFirst = 0, kStreamSecond = 1, kStreamEach = 2 };

    explicit CBryLiveUIThread(const CBryLiveLimits& limits);
    ~CBryLiveUIThread();
    CBryLiveUIThread(const CBryLiveUIThread&) = delete;
    CBryLiveUIThread& operator=(const CBryLiveUIThread&) = delete;

    const std::shared_ptr<CBryLiveCmdManager>& Stream(int index) const { return m_streams[index]; }
    const std::shared_ptr<CBryEventCmdManager>& Event() const { return m_event; }
    const std::shared_ptr<CBryOrlixCmdManager>& Orlix() const { return m_orlix; }

    // False for port 0 or an empty address; otherwise all three connections start.
    bool Connect(const QString& address, int port, const QByteArray& user, const QByteArray& password,
                 uint32_t oemCode);
    void Disconnect();
    bool IsConnected() const;

    void SetStreamType(int type);
    int GetStreamType() const { return m_streamType; }
    void SetSecondStream(bool second);
    bool IsSecondStream() const { return m_secondStream; }
    void SetMaskChannel(uint32_t mask);
    uint32_t GetMaskChannel() const;
    // Each stream connection selects its share of the mask.
    void StartLiveStream(uint32_t mask);
    void SetChannel(int channel, bool add, bool secondStream, bool apply);
    void RemoveChannel(int channel);
    void RemoveAllChannel();
    // The share of a stream connection's start mask that it selects after login.
    uint32_t LoginSelection(const CBryLiveCmdManager& connection) const;

    // The stream connection that takes control requests and answers queries.
    std::shared_ptr<CBryLiveCmdManager> GetLiveCmdManager() const;

    bool GetCameraStatus();
    ts_S2_ipcam_status GetStatusInfo() const;
    // Waits for the answer; the fisheye flag, false also when none came.
    bool GetCameraConfig(int channel, bool& fisheye, QString& lensModel);
    // Waits for the count reply; false when refused or unanswered.
    bool GetLogCount(CBryLiveCmdManager::LogKind kind, const CBryLiveCmdManager::LogQuery& query, uint32_t& count);
    // Waits for the page; the connection holding its rows, null when refused or unanswered.
    std::shared_ptr<CBryLiveCmdManager> GetLogPage(CBryLiveCmdManager::LogKind kind,
                                                   const CBryLiveCmdManager::LogQuery& query, uint32_t firstRow);

    // Looks the recorder's address up when the settings changed or no address is
    // known; false when no address is known afterwards. Changed settings end the
    // connections first.
    bool SetSupportOrlix(bool enable, const QString& server, const QString& id, const QString& password);
    QString GetOrlixAddress() const;

private:
    // The share of mask for stream connection index (0 first, 1 second).
    uint32_t Share(int index, uint32_t mask) const;
    int IndexOf(const CBryLiveCmdManager& connection) const;

    const CBryLiveLimits m_limits;
    std::shared_ptr<CBryLiveCmdManager> m_streams[2];
    std::shared_ptr<CBryEventCmdManager> m_event;
    std::shared_ptr<CBryOrlixCmdManager> m_orlix;

    std::atomic<int> m_streamType{kStreamEach};
    std::atomic<bool> m_secondStream{false};
    std::atomic<uint32_t> m_channelMasks[2] = {{0}, {0}};
    std::mutex m_channelMutex;
    std::atomic<bool> m_waiting{false};

    mutable std::mutex m_orlixMutex;
    QString m_orlixServer;
    QString m_orlixId;
    QString m_orlixPassword;
    QString m_orlixAddress;
};
