#pragma once

#include "CCameraHandlerManager.h"
#include "CYVOLiveCamera.h"

#include <QDateTime>
#include <QStringList>

#include <atomic>
#include <memory>

class CLiveManager;

// The live object of the camera plug-in: channel 0 with two RTSP streams, of which
// one reaches the engine, events from the camera's ONVIF event stream, reachability
// and status texts from the device checker, pan, tilt and zoom through its ONVIF PTZ service.
// Presets, tours and triggers are not performed here.
class CYVOLive : public CYVOLiveCamera, public CCameraHandlerManager
{
public:
    static constexpr int kStreamVideo = 1;
    static constexpr int kStreamEvents = 4;
    static constexpr int kStatusHoldSeconds = 10;

    // The periods are those of the device checker and of the channel status answers.
    explicit CYVOLive(int checkPeriodMs = 5000, int statusHoldSeconds = kStatusHoldSeconds);
    ~CYVOLive() override;

    int Connect(const QString& connection) override;
    void Disconnect() override;
    bool IsConnected() override;
    int OpenStream(const QString& stream) override;
    void CloseStream(const QString& stream) override;
    void CloseStreamAll(const QString& stream) override;
    bool IsStreamOpened(const QString& stream) override;
    int ToggleRelay(const QString&) override { return 0; }
    int GetChannelStatus(const QString& request, QString* reply) override;
    int ToggleManualRecording(const QString&) override { return 0; }
    const char32_t* GetStreamName(unsigned long long) override { return nullptr; }

    void SetViewLayout(bool many);
    void SetStreamType(int type);
    // Whether the next Connect subscribes to the camera's ONVIF events (it does unless told).
    void SetEventsWanted(bool wanted);
    int GetStreamMask() const { return m_streamMask; }

protected:
    int OnPTZPanTilt(_YVOPTZPANTILT* action) override;
    int OnPTZPreset(_YVOPTZPRESET*) override { return 0; }
    int OnPTZPresetSet(_YVOPTZPRESET*) override { return 0; }
    int OnPTZTour(_YVOPTZTOUR*) override { return 0; }
    int OnPTZAux(_YVOPTZAUX*) override { return 0; }
    int OnManualTrigger(_YVOTRIGGERBASE* trigger) override;

private:
    void CloseStreams(bool video);
    void NotifyStreamMessage(YVO_MESSAGE_TYPE type, int channel, int dataType);

    std::unique_ptr<CLiveManager> m_liveManager;
    std::atomic<int> m_streamMask{kStreamEvents};
    int m_channelCount = 1;
    int m_effectiveType = 1;
    int m_statusHoldSeconds;
    QDateTime m_lastStatusTime;
    // The last status answer, given again while the request and the values are the same.
    QString m_lastStatusRequest;
    QStringList m_lastStatusValues;
    QString m_lastStatusReply;
    bool m_viewLayoutMany = true;
    bool m_automatic = true;
    int m_webPort = 0;
    QByteArray m_user;
    QByteArray m_password;
};
