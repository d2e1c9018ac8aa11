#pragma once

#include "CBaseRTPStream.h"
#include "CRtspReader.h"

#include <vector>

namespace Corvix {

// A stream whose RTP packets come interleaved on the device's RTSP connection (RFC 2326):
// channel 0 video, 2 audio; RTCP and the replies to keep-alives are skipped, and so are bytes
// that are neither. The connection closing, or 20 s without media, ends the stream.
class CBaseTCPStream : public CBaseRTPStream
{
public:
    static constexpr int kReceiveBufferSize = 1048576;

    explicit CBaseTCPStream(int timeFormat);
    // The worker ends before the buffers it reads into go.
    ~CBaseTCPStream() override;

    // The connection and what was read from it already behind the last reply.
    void SetConnection(unsigned int sock, CRtspReader reader);

protected:
    bool DoJob() override;
    virtual bool OnVideo(const char* data, int length);
    virtual bool OnAudio(const char* data, int length);

private:
    std::vector<unsigned char> m_receive;
    unsigned int m_socket = 0;
    CRtspReader m_reader;
};

} // namespace Corvix
