#pragma once

#include "CBaseUDP.h"

namespace Corvix {

// An IP camera spoken to with RTSP over one TCP connection, its RTP coming as UDP to a port
// pair of the pool. Commands run on the device's worker: open and close the video (a lost
// stream is opened again after a back-off), keep-alive, disconnect.
class CArdovaUDP : public CBaseUDP
{
public:
    static constexpr unsigned long kConnectTimeoutMs = 10000;
    static constexpr unsigned long kTimeoutMs = 2000;

    explicit CArdovaUDP(const DEV_CREATE_PARAM* param);
    ~CArdovaUDP() override;

    bool OpenVideo(int tag, int channel);
    bool CloseVideo(int tag, int channel, bool reconnect);

    bool SendDescribe(unsigned int sendSocket, unsigned int receiveSocket);
    bool SendOption(unsigned int sendSocket, unsigned int receiveSocket);
    bool SendSetupVideo(unsigned int sendSocket, unsigned int receiveSocket, unsigned short rtpPort,
                        unsigned short rtcpPort);
    bool SendSetupAudio(unsigned int sendSocket, unsigned int receiveSocket, unsigned short rtpPort,
                        unsigned short rtcpPort);
    bool SendPlay(unsigned int sendSocket, unsigned int receiveSocket);
    bool SendKA(unsigned int sendSocket, unsigned int receiveSocket);
    using CBaseRTP::SendKA;

    void MakeVideoURL(QString& out) const;
    void MakeAudioURL(QString& out) const;
    // Protocol state back to the start; the RTSP connection closed.
    void Init();

protected:
    bool DoJob() override;
    CORVIX_ERR OpenVideoCommand(int tag, int channel) override;
    void CloseVideoCommand(int tag, int channel, bool reconnect) override;
    void KeepAliveCommand() override;

private:
    bool OpenSession(int tag, int channel);
    void CloseSession();
    QByteArray StreamUrl() const;
    static QByteArray Transport(unsigned short rtpPort, unsigned short rtcpPort);

    QString m_streamName;
    unsigned int m_rtsp = 0;
};

} // namespace Corvix
