#pragma once

#include "CBaseRTP.h"

#include <atomic>
#include <mutex>

namespace Corvix {

class CArdovaNVRTCP_CH;

// A recorder: each opened channel (0 to 31) is a channel device with its own worker, which
// streams and reconnects by itself. The recorder forwards closing, frame-rate steps and
// changes of the device record to them, answers whether every channel is closed, and steers
// PTZ through the recorder's HTTP control page, one connection per action and its stop.
class CArdovaNVRTCP : public CBaseRTP
{
public:
    static constexpr int kChannels = 32;
    static constexpr unsigned long kConnectTimeoutMs = 10000;
    static constexpr unsigned long kPtzTimeoutMs = 2000;
    static constexpr int kChannelStopSeconds = 5;

    explicit CArdovaNVRTCP(const DEV_CREATE_PARAM* param);
    ~CArdovaNVRTCP() override;

    // The all-closed query (50001) is answered at once; everything else as every device does.
    CORVIX_ERR Command(_CORVIX_CMD_DATA* cmd) override;
    void ShutdownSockets() override;

    bool OpenVideo(int tag, int channel);
    // False when the channel is not open.
    bool CloseVideo(int tag, int channel, bool reconnect);
    bool CloseAllVideo();
    // Hands the record to every open channel and takes it for the recorder's own requests.
    bool ModifyDev(const CORVIX_DEV_INFO* info);
    bool IsAllClosed() const;
    bool SetFpsInfo(int channel, int step);

    bool OpenPTZ(int channel);
    // Sends the stop of the last action on its connection, then forgets the PTZ state.
    bool ClosePTZ(CORVIX_ERR& result);
    bool ControlPTZ(int code, int a1, int a2, int a3, int a4, int a5, CORVIX_ERR& result);
    bool SendPTZMove(int code, int channel, int direction, int panSpeed, int tiltSpeed, CORVIX_ERR& result);
    bool SendPTZControl(int code, int channel, int value, int zoomSpeed, CORVIX_ERR& result);
    // Sends the request and reads the recorder's reply: 2xx 0, refused 2, anything else 1.
    bool SendPTZ(const QByteArray& request, CORVIX_ERR& result);

protected:
    bool DoJob() override;

private:
    static bool IsChannel(uint64_t channel) { return channel < uint64_t(kChannels); }
    static bool Give(CArdovaNVRTCP_CH* device, int code, unsigned long a1, unsigned long a2, unsigned long a3);
    // Waits for the channel device's workers, then frees it; one still working goes to the reaper.
    void ReleaseChannel(int channel);
    void RunPtz(_CORVIX_CMD_DATA* cmd);
    void ClosePtzConnection();
    QByteArray PtzRequest(const QByteArray& query) const;

    std::atomic<CArdovaNVRTCP_CH*> m_channels[kChannels];
    int m_tags[kChannels];
    std::mutex m_channelMutex; // held while a channel device is freed or its sockets are ended
    QString m_ptzUserAgent;
    QString m_ptzAuth;
    int m_nPtzChannel = -1;
    unsigned int m_ptzSocket = 0;
    int m_nLastPtzCommand = 0;
    CRtspReader m_ptzReader;
};

} // namespace Corvix
