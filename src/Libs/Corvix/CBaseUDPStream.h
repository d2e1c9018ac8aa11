#pragma once

#include "CBaseRTPStream.h"

#include <vector>

namespace Corvix {

// A stream whose RTP packets come as UDP datagrams on the device's bound RTP sockets, one
// per media (told apart by payload type where both share one). The device's RTSP connection
// closing, or 20 s without media, ends the stream.
class CBaseUDPStream : public CBaseRTPStream
{
public:
    explicit CBaseUDPStream(int timeFormat);
    // The worker ends before the buffer it reads into goes.
    ~CBaseUDPStream() override;

    // The RTP sockets of video and audio (0 when audio has none of its own), the RTSP
    // connection watched for its end, and the payload types of the video and audio media
    // (-1 when none).
    void SetSockets(unsigned int rtpSocket, unsigned int audioRtpSocket, unsigned int rtspSocket, int videoPayloadType,
                    int audioPayloadType);

protected:
    bool DoJob() override;

private:
    std::vector<unsigned char> m_datagram;
    // Reads one datagram of the socket and hands it on by its payload type.
    void Receive(unsigned int socket);

    unsigned int m_rtpSocket = 0;
    unsigned int m_audioRtpSocket = 0;
    unsigned int m_rtspSocket = 0;
    int m_nVideoPayloadType = -1;
    int m_nAudioPayloadType = -1;
};

} // namespace Corvix
