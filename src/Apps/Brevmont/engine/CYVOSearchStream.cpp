#include "CYVOSearchStream.h"

#include "CYVOManage.h"
#include "DeviceInfo.h"
#include "YVODefine.h"

#include <QMutexLocker>

#include <algorithm>
#include <utility>

CYVOSearchStream::CYVOSearchStream(CPBManage* manager, CYVOManage* session, long long sessionId,
                                   long long protocolId, unsigned workerCount)
    : m_pManager(manager)
    , m_pSession(session)
    , m_nSessionID(sessionId)
    , m_nProtocolID(protocolId)
    , m_nWorkerCount(workerCount)
{
}

CYVOSearchStream::~CYVOSearchStream()
{
    Uninitialize();
}

bool CYVOSearchStream::Initialize()
{
    QMutexLocker locker(&m_mutex);
    if (m_bInitialized)
        return true;
    m_bInitialized = true;
    locker.unlock();
    if (m_pSession)
        m_pSession->GetSearchAdapter().RegisterHandler(YVO_HANDLER_STREAM,
                                                       reinterpret_cast<void*>(&CYVOSearchStream::OnStream), this);
    return true;
}

void CYVOSearchStream::Uninitialize()
{
    {
        QMutexLocker locker(&m_mutex);
        if (!m_bInitialized)
            return;
        m_bInitialized = false;
    }
    if (m_pSession)
        m_pSession->GetSearchAdapter().UnregisterHandler(YVO_HANDLER_STREAM,
                                                         reinterpret_cast<void*>(&CYVOSearchStream::OnStream), this);
    ClearBuffer();
}

bool CYVOSearchStream::IsInitialized()
{
    QMutexLocker locker(&m_mutex);
    return m_bInitialized;
}

int CYVOSearchStream::AddDecoder(int displayChannel, QSharedPointer<DEVICE_INFO>& device)
{
    QMutexLocker locker(&m_mutex);
    m_decoders.push_back(Decoder{displayChannel, device, 0, QString()});
    return int(m_decoders.size()) - 1;
}

void CYVOSearchStream::UpdateDecoder(int index, int displayChannel)
{
    QMutexLocker locker(&m_mutex);
    if (index >= 0 && index < int(m_decoders.size()))
        m_decoders[size_t(index)].displayChannel = displayChannel;
}

int CYVOSearchStream::FindDecoder(int displayChannel)
{
    QMutexLocker locker(&m_mutex);
    const auto found = std::find_if(m_decoders.begin(), m_decoders.end(),
                                    [&](const Decoder& decoder) { return decoder.displayChannel == displayChannel; });
    return found == m_decoders.end() ? -1 : int(found - m_decoders.begin());
}

void CYVOSearchStream::RemoveDecoder(int displayChannel)
{
    QMutexLocker locker(&m_mutex);
    m_decoders.erase(std::remove_if(m_decoders.begin(), m_decoders.end(),
                                    [&](const Decoder& decoder) { return decoder.displayChannel == displayChannel; }),
                     m_decoders.end());
}

void CYVOSearchStream::SwapDecoderAdapterDispchByDevCh(int displayChannel1, int displayChannel2)
{
    QMutexLocker locker(&m_mutex);
    Decoder* first = FindEntry(displayChannel1);
    Decoder* second = FindEntry(displayChannel2);
    if (first && second)
        std::swap(first->displayChannel, second->displayChannel);
}

std::vector<int> CYVOSearchStream::GetDisplayChannels()
{
    QMutexLocker locker(&m_mutex);
    std::vector<int> channels;
    for (const Decoder& decoder : m_decoders)
        channels.push_back(decoder.displayChannel);
    return channels;
}

CYVOSearchStream::Decoder* CYVOSearchStream::FindEntry(int displayChannel)
{
    for (Decoder& decoder : m_decoders) {
        if (decoder.displayChannel == displayChannel)
            return &decoder;
    }
    return nullptr;
}

void CYVOSearchStream::ClearBuffer()
{
    QMutexLocker locker(&m_mutex);
    m_frames.clear();
}

void CYVOSearchStream::AddDecoderJob(int)
{
    {
        // Frames of channels that no display channel shows are dropped with the rest.
        QMutexLocker locker(&m_mutex);
        m_frames.clear();
        if (!std::exchange(m_bPausedBySelf, false))
            return;
    }
    if (m_pSession)
        m_pSession->ForwardPlay();
}

std::vector<CYVOSearchStream::QueuedFrame> CYVOSearchStream::GetQueuedFrames()
{
    QMutexLocker locker(&m_mutex);
    return std::vector<QueuedFrame>(m_frames.begin(), m_frames.end());
}

int CYVOSearchStream::GetQueueSize()
{
    QMutexLocker locker(&m_mutex);
    return int(m_frames.size());
}

void CYVOSearchStream::SetVideoFilter(int displayChannel, int mask, const char* option)
{
    QMutexLocker locker(&m_mutex);
    if (Decoder* decoder = FindEntry(displayChannel)) {
        decoder->filterMask = mask;
        decoder->filterOption = QString::fromUtf8(option ? option : "");
    }
}

int CYVOSearchStream::GetVideoFilter(int displayChannel)
{
    QMutexLocker locker(&m_mutex);
    const Decoder* decoder = FindEntry(displayChannel);
    return decoder ? decoder->filterMask : 0;
}

void CYVOSearchStream::OnStream(unsigned long long source, _YVOSTREAMDATA* frame, void* context)
{
    if (frame && context)
        static_cast<CYVOSearchStream*>(context)->OnStreamCore(source, *frame);
}

void CYVOSearchStream::OnStreamCore(unsigned long long, const _YVOSTREAMDATA& frame)
{
    // Thumbnails go to the session's owner, not to the playback.
    if (frame.nMediaType == 32)
        return;
    const int length = frame.pData && frame.nLength > 0 ? frame.nLength : 0;
    {
        QMutexLocker locker(&m_mutex);
        if (!m_bInitialized)
            return;
        if (int(m_frames.size()) >= kMaxQueuedFrames)
            m_frames.pop_front();
        m_frames.push_back(QueuedFrame{int(frame.nChannel), QByteArray(reinterpret_cast<const char*>(frame.pData), length),
                                       frame.tmReceive.time * 1000 + frame.tmReceive.millitm});
        if (int(m_frames.size()) < kMaxQueuedFrames || m_bPausedBySelf)
            return;
        m_bPausedBySelf = true;
    }
    // The next forward play of the session is then sent as a resume.
    if (m_pSession && m_pSession->Pause(false))
        m_pSession->SetResumeFlag(true);
}
