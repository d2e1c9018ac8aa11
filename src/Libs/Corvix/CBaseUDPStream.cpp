/*
 * Receives RTP datagrams on one or two sockets and hands them to the base stream by payload type.
 * Each DoJob round checks the RTSP connection, waits up to 200 ms, and reads at most one datagram
 * per ready socket. SetSockets has to come before Start, as the worker reads these values without
 * a lock.
 */
#include "CBaseUDPStream.h"

#include "CSockUtil.h"

namespace Corvix {

namespace {

constexpr unsigned long kReadStepMs = 200;
// Larger than any UDP payload can be, so a datagram is not cut off.
constexpr int kLargestDatagram = 65536;
constexpr int kFixedHeader = 12;

} // namespace

CBaseUDPStream::CBaseUDPStream(int timeFormat) : CBaseRTPStream(timeFormat), m_datagram(kLargestDatagram) {}

CBaseUDPStream::~CBaseUDPStream()
{
    Close();
}

void CBaseUDPStream::SetSockets(unsigned int rtpSocket, unsigned int audioRtpSocket, unsigned int rtspSocket,
                                int videoPayloadType, int audioPayloadType)
{
    m_rtpSocket = rtpSocket;
    m_audioRtpSocket = audioRtpSocket;
    m_rtspSocket = rtspSocket;
    m_nVideoPayloadType = videoPayloadType;
    m_nAudioPayloadType = audioPayloadType;
}

bool CBaseUDPStream::DoJob()
{
    if (CSockUtil::PeerClosed(m_rtspSocket))
        return false;
    const int ready = CSockUtil::WaitEitherReadable(m_rtpSocket, m_audioRtpSocket, kReadStepMs);
    if (ready < 0)
        return false;
    // Bit 1 stands for the video socket and bit 2 for the audio socket; both may be set in one
    // round.
    if ((ready & 1) && !NeedToExit())
        Receive(m_rtpSocket);
    if ((ready & 2) && !NeedToExit())
        Receive(m_audioRtpSocket);
    return !IsSilent();
}

void CBaseUDPStream::Receive(unsigned int socket)
{
    const int received = CSockUtil().Recv(socket, 0, m_datagram.data(), int(m_datagram.size()), 0);
    // A failed read or a runt is skipped without ending the stream, and the second byte is known
    // to exist below.
    if (received < kFixedHeader)
        return;
    // The top bit is the RTP marker and is masked off: 0xE0 becomes 96.
    const int payloadType = m_datagram[1] & 0x7F;
    if (payloadType == m_nVideoPayloadType)
        OnVideoPacket(m_datagram.data(), received);
    else if (payloadType == m_nAudioPayloadType)
        OnAudioPacket(m_datagram.data(), received);
}

} // namespace Corvix
