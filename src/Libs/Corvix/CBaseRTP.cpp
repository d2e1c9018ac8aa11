#include "CBaseRTP.h"

#include "CBaseRTPStream.h"
#include "CCodecH264.h"
#include "CCodecJpeg.h"
#include "CCodecMpeg4.h"
#include "CRtspTunnel.h"
#include "CSDP.h"
#include "CSockUtil.h"
#include "VideoEsHeaders.h"

#include <QtDebug>

#include <algorithm>
#include <cstring>

namespace Corvix {

namespace {

constexpr unsigned long kReadStepMs = 200;
constexpr int kReadChunk = 64 * 1024;
constexpr char kRtspScheme[] = "rtsp://";
constexpr int kRtspSchemeLength = 7;
constexpr int kDefaultRtspPort = 554;

QByteArray Text(const char (&field)[32])
{
    return QByteArray(field, int(strnlen(field, sizeof(field))));
}

// The media without its "m=" prefix: "video" or "audio".
QByteArray MediaName(const char* media)
{
    QByteArray name(media ? media : "");
    return name.startsWith("m=") ? name.mid(2) : name;
}

const CSDP::_media_t* FindMedia(const CSDP& sdp, const QByteArray& name)
{
    for (unsigned long i = 0; i < sdp.GetMediaCount(); ++i) {
        const CSDP::_media_t* media = sdp.GetMedia(int(i));
        if (name.compare(media->mediaType, Qt::CaseInsensitive) == 0)
            return media;
    }
    return nullptr;
}

// The NAL unit of a parameter set held behind its start code.
QByteArray WithoutStartCode(const QByteArray& set)
{
    return set.startsWith(QByteArray::fromRawData(kAnnexBStartCode, 4)) ? set.mid(4) : set;
}

} // namespace

CBaseRTP::CBaseRTP(const DEV_CREATE_PARAM* param) : CBaseDev(param) {}

CBaseRTP::~CBaseRTP()
{
    // Streams report to this device until they end: they go before anything else does.
    StopWorker();
    std::lock_guard<std::mutex> lock(m_streamMutex);
    m_stream.reset();
    m_lingering.clear();
}

bool CBaseRTP::CheckReply(const char* reply, int cseq, int* status)
{
    if (!reply)
        return false;
    CRtspReply parsed;
    if (parsed.Read(reply, std::strlen(reply)) == CReplyHead::Refused || parsed.GetHeadLength() == 0)
        return false;
    if (parsed.GetStatus() == 200)
        return cseq < 1 || parsed.GetCSeq() == cseq;
    if (status && parsed.GetStatus() > 0)
        *status = parsed.GetStatus();
    return false;
}

bool CBaseRTP::GetProperty(const char* text, const char* name, char* out, int size, const char* terminator)
{
    if (!text || !name || !out || size < 1 || !terminator)
        return false;
    const char* found = std::strstr(text, name);
    if (!found)
        return false;
    const char* value = found + std::strlen(name);
    const char* end = std::strstr(value, terminator);
    if (!end)
        return false;
    const size_t length = std::min(size_t(end - value), size_t(size - 1));
    std::memcpy(out, value, length);
    out[length] = 0;
    return true;
}

void CBaseRTP::MakeAuth(QString& out)
{
    const CORVIX_DEV_INFO info = GetDeviceInfo();
    const QByteArray pair = Text(info.szUser) + ':' + Text(info.szPassword);
    Base64Encode(pair.constData(), pair.size(), out);
}

void CBaseRTP::MakeCookie(QString& out)
{
    out += QString::fromLatin1(CRtspTunnel::NewCookie());
}

bool CBaseRTP::ParseSetupUri(const CSDP& sdp, const char* media, QString& out) const
{
    const CSDP::_media_t* found = FindMedia(sdp, MediaName(media));
    if (!found || found->controlUrl.empty())
        return false;
    out = QString::fromStdString(found->controlUrl);
    return true;
}

bool CBaseRTP::ParseDescribe(const CSDP& sdp)
{
    if (!ParseSetupUri(sdp, "m=video", m_videoControl))
        return false;
    ParseSetupUri(sdp, "m=audio", m_audioControl);
    return true;
}

bool CBaseRTP::GetSPSPPS(const CSDP& sdp)
{
    const CSDP::_media_t* media = FindMedia(sdp, "video");
    if (!media || media->codec != CSDP::CodecH264 || media->parameterSets[0].isEmpty()
        || media->parameterSets[1].isEmpty())
        return false;
    m_sps = WithoutStartCode(media->parameterSets[0]);
    m_pps = WithoutStartCode(media->parameterSets[1]);
    m_nVideoCodec = CORVIX_VIDEO_H264;
    return true;
}

bool CBaseRTP::TakeVideo(const CSDP& sdp)
{
    const CSDP::_media_t* media = FindMedia(sdp, "video");
    if (!media)
        return false;
    switch (media->codec) {
    case CSDP::CodecJpeg: m_nVideoCodec = CORVIX_VIDEO_JPEG; break;
    case CSDP::CodecMpeg4: m_nVideoCodec = CORVIX_VIDEO_MPEG4; break;
    case CSDP::CodecH264: m_nVideoCodec = CORVIX_VIDEO_H264; break;
    default:
        qWarning("[CBaseRTP::TakeDescription] ERROR - %s offers video of payload type %d (%s) that cannot be "
                 "depacketised",
                 qPrintable(m_address), media->payloadTypes.empty() ? -1 : int(media->payloadTypes.front()),
                 media->encodingName);
        m_bVideoRefused = true;
        return false;
    }
    m_nVideoPayloadType = media->codecPayloadType;
    GetSPSPPS(sdp);
    return true;
}

// The audio format of the frame records; an audio codec the records cannot name is none.
void CBaseRTP::TakeAudio(const CSDP& sdp)
{
    const CSDP::_media_t* media = FindMedia(sdp, "audio");
    if (!media)
        return;
    constexpr int kG711BitRate = 64000;
    constexpr int kDefaultBitRate = 32000;
    constexpr int kDefaultRate = 8000;
    int bitRate = kDefaultBitRate;
    switch (media->codec) {
    case CSDP::CodecPcmu:
        m_nAudioCodec = CORVIX_AUDIO_G711U;
        bitRate = kG711BitRate;
        break;
    case CSDP::CodecPcma:
        m_nAudioCodec = CORVIX_AUDIO_G711A;
        bitRate = kG711BitRate;
        break;
    case CSDP::CodecG726:
        m_nAudioCodec = CORVIX_AUDIO_G726;
        bitRate = media->codecParameter > 0 ? media->codecParameter : kDefaultBitRate;
        break;
    case CSDP::CodecAac:
        m_nAudioCodec = CORVIX_AUDIO_MPEG4;
        bitRate = media->codecParameter > 0 ? media->codecParameter : kDefaultBitRate;
        break;
    default:
        m_nAudioCodec = 0;
        return;
    }
    m_nAudioPayloadType = media->codecPayloadType;
    m_audio.nSampleRate = media->clockRate > 0 ? media->clockRate : kDefaultRate;
    m_audio.nBitRate = bitRate;
    m_audio.nBitsPerSample = 16;
    m_audio.nChannels = 1;
}

bool CBaseRTP::TakeDescription(const CRtspReader::Response& response)
{
    if (!CheckReply(response.head.constData(), 0, nullptr))
        return false;
    const QByteArray base = response.reply.GetContentBase();
    if (!base.startsWith(kRtspScheme)) {
        qWarning("[CBaseRTP::TakeDescription] ERROR - the description of %s has no Content-Base", qPrintable(m_address));
        return false;
    }
    m_contentBase = QString::fromUtf8(base.mid(kRtspSchemeLength));
    CSDP sdp;
    sdp.SetControlAddr(base.constData());
    sdp.SetSDP(response.body.constData());
    ParseDescribe(sdp);
    if (!TakeVideo(sdp))
        return false;
    TakeAudio(sdp);
    return true;
}

void CBaseRTP::SetLink(unsigned int sendSocket, unsigned int receiveSocket, bool tunnelled, unsigned long timeout)
{
    m_sendSocket = sendSocket;
    m_receiveSocket = receiveSocket;
    m_bTunnelled = tunnelled;
    m_replyTimeout = timeout;
}

void CBaseRTP::ResetConversation()
{
    m_request.Reset();
    m_reader.Clear();
    m_videoControl.clear();
    m_audioControl.clear();
    m_contentBase.clear();
    m_session.clear();
    m_nVideoPayloadType = -1;
    m_nAudioPayloadType = -1;
    m_sps.clear();
    m_pps.clear();
    SetLink(0, 0, false, m_replyTimeout);
    SetSessionTimeout(0);
    ResetMedia();
}

QString CBaseRTP::AddressOf(const CORVIX_DEV_INFO& info)
{
    return QString::fromLatin1(info.szAddress, int(strnlen(info.szAddress, sizeof(info.szAddress))));
}

void CBaseRTP::PrepareCredentials(const CORVIX_DEV_INFO& info)
{
    // The host of the request URLs keeps a port other than RTSP's own.
    m_address = AddressOf(info);
    if (info.nPort != 0 && info.nPort != kDefaultRtspPort)
        m_address += QLatin1Char(':') + QString::number(info.nPort);
    m_rtspAuth.SetCredentials(Text(info.szUser), Text(info.szPassword));
    if (m_rtspAuth.GetScheme() == CRtspAuth::SchemeNone)
        m_rtspAuth.UseBasic();
    m_bCredentialsRefused = false;
    m_bVideoRefused = false;
}

QByteArray CBaseRTP::AuthLine(const char* method, const QByteArray& uri)
{
    return m_rtspAuth.Line(method, uri);
}

bool CBaseRTP::SendText(unsigned int sock, const QByteArray& text, bool tunnelled)
{
    QByteArray bytes = tunnelled ? CRtspTunnel::Encode(text) : text;
    if (bytes.isEmpty())
        return false;
    NoteRequest();
    return CSockUtil().SendAll(sock, m_replyTimeout, reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), 0)
        == bytes.size();
}

bool CBaseRTP::ReadReply(unsigned int sock, unsigned long timeout, CRtspReader& reader, CRtspReader::Response* out)
{
    std::vector<unsigned char> chunk(kReadChunk);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    for (;;) {
        switch (reader.TakeResponse(out)) {
        case CRtspReader::Complete: return true;
        case CRtspReader::Malformed:
            qWarning("[CBaseRTP::ReadReply] ERROR - a reply from %s is beyond the bounds", qPrintable(m_address));
            return false;
        case CRtspReader::Incomplete: break;
        }
        if (NeedToExit() || std::chrono::steady_clock::now() >= deadline)
            return false;
        const int ready = CSockUtil::WaitReadable(sock, kReadStepMs);
        if (ready < 0)
            return false;
        if (ready == 0)
            continue;
        const int received = CSockUtil().Recv(sock, 0, chunk.data(), int(chunk.size()), 0);
        if (received <= 0)
            return false;
        reader.Append(QByteArray(reinterpret_cast<const char*>(chunk.data()), received));
    }
}

bool CBaseRTP::TakeChallenge(const CRtspReader::Response& reply, bool hadAuth)
{
    for (const QByteArray& challenge : reply.reply.GetChallenges()) {
        if (challenge.trimmed().left(6).toLower() == "digest" && m_rtspAuth.OnChallenge(challenge))
            return true;
    }
    return !hadAuth && !reply.reply.GetChallenges().isEmpty();
}

bool CBaseRTP::Transact(const char* method, const QByteArray& uri, const QByteArray& headers, bool withAuth,
                        CRtspReader::Response* reply)
{
    CRtspReader::Response response;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int cseq = int(m_request.NextCSeq());
        const QByteArray request = m_request.Build(method, uri, headers, withAuth ? &m_rtspAuth : nullptr);
        if (!SendText(m_sendSocket, request, m_bTunnelled)
            || !ReadReply(m_receiveSocket, m_replyTimeout, m_reader, &response))
            return false;
        int status = 0;
        if (CheckReply(response.head.constData(), cseq, &status)) {
            if (reply)
                *reply = response;
            return true;
        }
        if (status != 401 || attempt > 0 || !TakeChallenge(response, withAuth)) {
            m_bCredentialsRefused = status == 401;
            return false;
        }
        withAuth = true;
    }
    return false;
}

bool CBaseRTP::GetSession(const CRtspReader::Response& reply)
{
    const QByteArray session = reply.reply.GetSession();
    if (session.isEmpty())
        return false;
    m_session = session;
    SetSessionTimeout(reply.reply.GetSessionTimeout());
    return true;
}

bool CBaseRTP::SendKA()
{
    return m_session.isEmpty() || m_nDevState != 1 || CBaseDev::SendKA();
}

std::unique_ptr<CRTPCodec> CBaseRTP::MakeCodec() const
{
    switch (m_nVideoCodec) {
    case CORVIX_VIDEO_H264: {
        auto codec = std::make_unique<CCodecH264>();
        codec->SetParameterSets(m_sps, m_pps);
        return codec;
    }
    case CORVIX_VIDEO_JPEG: return std::make_unique<CCodecJpeg>();
    case CORVIX_VIDEO_MPEG4: return std::make_unique<CCodecMpeg4>();
    default: return nullptr;
    }
}

bool CBaseRTP::StartStream(std::unique_ptr<CBaseRTPStream> stream)
{
    std::lock_guard<std::mutex> lock(m_streamMutex);
    m_stream = std::move(stream);
    return m_stream->Start();
}

bool CBaseRTP::CloseStream(const std::function<void()>& release)
{
    ReapLingering();
    if (!m_stream)
        return true;
    const bool ended = m_stream->Close();
    std::lock_guard<std::mutex> lock(m_streamMutex);
    if (ended) {
        m_stream.reset();
        return true;
    }
    qWarning("[CBaseRTP::CloseStream] ERROR - the stream of %s has not ended: kept until it has",
             qPrintable(m_address));
    m_lingering.push_back({std::move(m_stream), release});
    return false;
}

void CBaseRTP::ReapLingering()
{
    std::vector<Lingering> ended;
    {
        std::lock_guard<std::mutex> lock(m_streamMutex);
        for (auto it = m_lingering.begin(); it != m_lingering.end();) {
            if (it->stream->IsRunning()) {
                ++it;
                continue;
            }
            ended.push_back(std::move(*it));
            it = m_lingering.erase(it);
        }
    }
    for (Lingering& entry : ended) {
        entry.stream.reset();
        if (entry.release)
            entry.release();
    }
}

void CBaseRTP::ReleaseLingering()
{
    std::vector<Lingering> kept;
    {
        std::lock_guard<std::mutex> lock(m_streamMutex);
        kept.swap(m_lingering);
    }
    for (Lingering& entry : kept) {
        entry.stream.reset();
        if (entry.release)
            entry.release();
    }
}

bool CBaseRTP::WorkersEnded() const
{
    if (!CBaseDev::WorkersEnded())
        return false;
    std::lock_guard<std::mutex> lock(m_streamMutex);
    if (m_stream && m_stream->IsRunning())
        return false;
    return std::none_of(m_lingering.begin(), m_lingering.end(),
                        [](const Lingering& entry) { return entry.stream->IsRunning(); });
}

void CBaseRTP::ScheduleReopen(int tag, int channel)
{
    m_reopen.pending = true;
    m_reopen.tag = tag;
    m_reopen.channel = channel;
    m_reopen.due = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_nReopenDelayMs);
    m_nReopenDelayMs = std::min(m_nReopenDelayMs * 2, kLastReopenMs);
}

_CORVIX_CMD_DATA* CBaseRTP::NextCommand()
{
    for (;;) {
        _CORVIX_CMD_DATA* cmd =
            WaitCommand(m_reopen.pending ? m_reopen.due : std::chrono::steady_clock::time_point::max());
        if (cmd || !m_reopen.pending || NeedToExit())
            return cmd;
        if (std::chrono::steady_clock::now() >= m_reopen.due) {
            m_reopen.pending = false;
            SendCmdToQ(CORVIX_CMD_OPEN_VIDEO, static_cast<unsigned long>(m_reopen.tag),
                       static_cast<unsigned long>(m_reopen.channel), 0);
        }
    }
}

bool CBaseRTP::DoCameraJob()
{
    _CORVIX_CMD_DATA* cmd = NextCommand();
    if (!cmd)
        return true;
    bool keepRunning = true;
    switch (cmd->nCmd) {
    case CORVIX_CMD_DISCONNECT:
        CancelReopen();
        CloseVideoCommand(m_nTag, m_nChannel, false);
        keepRunning = false;
        break;
    case CORVIX_CMD_KEEP_ALIVE:
        KeepAliveCommand();
        break;
    case CORVIX_CMD_OPEN_VIDEO:
        CancelReopen();
        OnCommand(cmd, OpenVideoCommand(int(cmd->nArg1), int(cmd->nArg2)));
        break;
    case CORVIX_CMD_CLOSE_VIDEO:
        CancelReopen();
        CloseVideoCommand(int(cmd->nArg1), int(cmd->nArg2), cmd->nArg3 != 0);
        OnCommand(cmd, CORVIX_OK);
        break;
    default:
        OnCommand(cmd, OtherCommand(*cmd));
        break;
    }
    ReleaseCommand(cmd);
    return keepRunning;
}

} // namespace Corvix
