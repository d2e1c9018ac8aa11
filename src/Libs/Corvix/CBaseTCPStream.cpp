/*
 * Feeds the RTP packets interleaved on the RTSP connection to the base stream. Each DoJob round
 * first hands on the packets m_reader already holds, then waits up to 200 ms for more bytes and
 * appends them for the next round. SetConnection has to come before Start, since the worker uses
 * the socket and reader without a lock.
 */
#include "CBaseTCPStream.h"

#include "CSockUtil.h"

namespace Corvix {

namespace {

constexpr unsigned long kReadStepMs = 200;
constexpr int kVideoChannel = 0;
constexpr int kAudioChannel = 2;

} // namespace

CBaseTCPStream::CBaseTCPStream(int timeFormat) : CBaseRTPStream(timeFormat), m_receive(kReceiveBufferSize) {}

CBaseTCPStream::~CBaseTCPStream()
{
    Close();
}

void CBaseTCPStream::SetConnection(unsigned int sock, CRtspReader reader)
{
    m_socket = sock;
    m_reader = std::move(reader);
}

bool CBaseTCPStream::OnVideo(const char* data, int length)
{
    OnVideoPacket(reinterpret_cast<const unsigned char*>(data), length);
    return true;
}

bool CBaseTCPStream::OnAudio(const char* data, int length)
{
    OnAudioPacket(reinterpret_cast<const unsigned char*>(data), length);
    return true;
}

bool CBaseTCPStream::DoJob()
{
    // Parsing comes before waiting because SetConnection may bring bytes already read, which no
    // socket event would announce.
    m_reader.TakeStreamData(
        [this](int channel, const char* data, int length) {
            if (channel == kVideoChannel)
                OnVideo(data, length);
            else if (channel == kAudioChannel)
                OnAudio(data, length);
        },
        [](const CRtspReply&) {}, [this] { return NeedToExit(); });
    // A requested stop is not a failure, so it does not return false as a lost connection does.
    if (NeedToExit())
        return true;
    const int ready = CSockUtil::WaitReadable(m_socket, kReadStepMs);
    if (ready < 0)
        return false;
    if (ready > 0) {
        const int received = CSockUtil().Recv(m_socket, 0, m_receive.data(), int(m_receive.size()), 0);
        if (received <= 0)
            return false; // the connection closed or failed
        // The array refers to m_receive without copying it, so it is good only until the next Recv
        // overwrites the buffer.
        m_reader.Append(QByteArray::fromRawData(reinterpret_cast<const char*>(m_receive.data()), received));
    }
    return !IsSilent();
}

} // namespace Corvix
