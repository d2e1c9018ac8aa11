#pragma once

#include "CBryLiveLimits.h"
#include "CCameraHandlerManager.h"
#include "CYVOLiveCamera.h"
#include "IBryEventOwner.h"
#include "IBryLiveOwner.h"

#include <QDateTime>
#include <QMutex>

#include <array>
#include <memory>

class CBryLiveUIThread;
class CBryLiveCmdManager;
class CBryEventCmdManager;
class CBryOrlixCmdManager;

// The live object of the recorder plug-in: connection and stream requests become
// calls on the live worker, received packets become frame records and event
// reports become event messages for the engine's callbacks; channel status,
// logs, camera configuration, PTZ, relay lookup and two-way audio go through the
// worker to the stream connection it routes requests to.
class CYVOLive : public CYVOLiveCamera, public CCameraHandlerManager, private IBryLiveOwner, private IBryEventOwner
{
public:
    explicit CYVOLive(const CBryLiveLimits& limits = CBryLiveLimits());
    ~CYVOLive() override;

    int Connect(const QString& connection) override;
    void Disconnect() override;
    bool IsConnected() override;
    int OpenStream(const QString& stream) override;
    void CloseStream(const QString& stream) override;
    void CloseStreamAll(const QString& stream) override;
    bool IsStreamOpened(const QString& stream) override;
    int ToggleRelay(const QString& relay) override;
    int GetChannelStatus(const QString& request, QString* reply) override;
    int ToggleManualRecording(const QString& recording) override;
    const char32_t* GetStreamName(unsigned long long index) override;

    void SetViewLayout(bool secondStream);
    void SetStreamType(int type);
    int SetEventChannel(uint32_t mask);
    int SetChannel(int channel, bool add, bool secondStream, bool apply);
    int RemoveChannel(int channel);
    int RemoveAllChannel();

    int GetEventLogCount(int secondSelector, int firstSelector, const QDateTime& from, const QDateTime& to,
                         int pageSize);
    bool GetEventLog(int secondSelector, int firstSelector, int firstRow, const QDateTime& from, const QDateTime& to,
                     int pageSize, QString& out);
    int GetSystemLogCount(int firstSelector, const QDateTime& from, const QDateTime& to, int pageSize);
    bool GetSystemLog(int firstSelector, int firstRow, const QDateTime& from, const QDateTime& to, int pageSize,
                      QString& out);
    bool GetCameraConfig(int channel, bool& fisheye, QString& lensModel, bool& flag);

    int IsSupportOrlix();
    int SetSupportOrlix(int enable, const QString& server, const QString& id, const QString& password);
    bool GetOrlixAddress(QString& out);
    int SetMicData(const char* data, int length);
    int EnableAudioTwoWay(int on);

    // Clears every event flag (a stream connection failed).
    void resetEventFlag();

protected:
    int OnPTZPanTilt(_YVOPTZPANTILT* action) override;
    int OnPTZPreset(_YVOPTZPRESET* action) override;
    int OnPTZPresetSet(_YVOPTZPRESET* action) override;
    int OnPTZTour(_YVOPTZTOUR* action) override;
    int OnPTZAux(_YVOPTZAUX* action) override;
    int OnManualTrigger(_YVOTRIGGERBASE* trigger) override;

private:
    static constexpr int kEventKinds = 3;
    static constexpr int kChannels = 32;

    void OnLiveFrame(const RECEIVE_BUF& frame) override;
    void OnLiveMessage(_YVONOTIFYMSG& message) override;
    void OnLiveFailed() override;
    uint32_t LoginSelection(const CBryLiveCmdManager& connection) override;
    void OnEventReport(const uint8_t* report) override;

    unsigned long long Source() const;
    void DeliverVideo(const RECEIVE_BUF& frame);
    void DeliverAudio(const RECEIVE_BUF& frame);
    void NotifyStreamClosed(int channel);
    int LogCount(int kind, int firstSelector, int secondSelector, const QDateTime& from, const QDateTime& to,
                 int pageSize);
    bool LogPage(int kind, int firstSelector, int secondSelector, int firstRow, const QDateTime& from,
                 const QDateTime& to, int pageSize, QString& out);

    const CBryLiveLimits m_limits;
    std::unique_ptr<CBryLiveUIThread> m_worker;
    std::shared_ptr<CBryLiveCmdManager> m_stream1;
    std::shared_ptr<CBryLiveCmdManager> m_stream2;
    std::shared_ptr<CBryEventCmdManager> m_event;
    std::shared_ptr<CBryOrlixCmdManager> m_orlix;

    QMutex m_statusMutex;
    QDateTime m_statusTime;
    QMutex m_deliveryMutex;
    std::array<std::array<QDateTime, kChannels>, kEventKinds> m_eventTimes;
    std::array<std::array<uint32_t, kChannels>, kEventKinds> m_eventFlags{};
    QMutex m_streamMaskMutex;
    char32_t m_streamName[32] = {};
};
