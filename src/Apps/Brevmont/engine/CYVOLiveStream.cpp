/*
 * Carries one channel's frames from the plug-in's callback to the screen, and microphone audio
 * back to the device. OnYVOStream copies an admitted frame into a queue and posts one job for it;
 * OnStreamHandler finds the stream again through a process-wide registry, and the job decodes the
 * oldest copy and draws it into each bound view. Separate locks guard intake, queue, render
 * targets and registry. Two flags, one at intake and one at the worker, hold back video after a
 * gap until a key frame arrives. The destructor must leave the registry before it frees anything.
 */
#include "CYVOLiveStream.h"

#include "Brevmont.h"
#include "CAudioCapture.h"
#include "CEntityProtocol.h"
#include "CThreadPool.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "DecodeOutputSize.h"
#include "DispPanel.h"
#include "LivePanel.h"
#include "QGlobalConfig.h"
#include "_YVOSTREAMDATA2.h"
#include "stVA_EVENT_META.h"

#include <QDateTime>
#include <QMutexLocker>
#include <QWaitCondition>

#include <map>

namespace {

// Streams that decode jobs may reach, by job key, with the number of their
// jobs running now; a stream leaves it before it is destroyed.
struct JobRegistry {
    // Guards the map and the running counts. It is released while a job decodes; the raised count
    // is what keeps the stream alive then.
    QMutex mutex;
    QWaitCondition idle;
    std::map<int, std::pair<CYVOLiveStream*, int>> streams;
};

// Never destroyed: streams of the process-wide session registry go after static destruction begins.
JobRegistry& Jobs()
{
    static JobRegistry* registry = new JobRegistry;
    return *registry;
}

bool IsKeyFrameType(uint32_t type)
{
    // Intake and the worker's check share this test, so they agree on where decoding may resume.
    return type == 1 || type == 4 || type == 5;
}

qint64 ReceiveMs(const _YVOSTREAMDATA& frame)
{
    return frame.tmReceive.Ms();
}

// The render record's media kind for a frame's codec.
uint32_t MediaKindOf(const _YVOSTREAMDATA& frame)
{
    // Video codecs 1 to 4 become kinds 0 to 3 and audio codecs 1 to 5 become 4 to 8, so the two
    // ranges don't overlap. A codec outside its range falls back to 0.
    if (const _YVODATAVIDEO* video = frame.Video())
        return video->nCodec >= 1 && video->nCodec <= 4 ? video->nCodec - 1 : 0;
    if (const _YVODATAAUDIO* audio = frame.Audio())
        return audio->nCodec >= 1 && audio->nCodec <= 5 ? audio->nCodec + 3 : 0;
    return 0;
}

// The chunk size of one microphone packet for the encoder's codec; 0 refuses.
unsigned int ChunkSizeOf(_AV_CODEC_TYPE codec)
{
    switch (codec) {
    case AVCODEC_TYPE_NONE:
    case AVCODEC_TYPE_AAC: return 0;
    case AVCODEC_TYPE_PCM: return 1300;
    case AVCODEC_TYPE_G711U:
    case AVCODEC_TYPE_G711A:
    case AVCODEC_TYPE_G726: return 320;
    default: return 640;
    }
}

} // namespace

CYVOLiveStream::CYVOLiveStream(CYVOManage* session, unsigned long long channel, const QString& deviceGuid,
                               unsigned long long protocolId)
    : CLiveStream(session, channel, deviceGuid), m_nStreamCounter(static_cast<int>(GetNextStreamCounter()))
{
    // Without a session or its configuration neither adapter loads a module here. Otherwise both
    // load the same one, named by the protocol entity.
    QGlobalConfig* config = session ? session->GetGlobalConfig() : nullptr;
    if (config) {
        CEntityProtocol protocol;
        config->GetEntity(ENTITY_TYPE_PROTOCOL, static_cast<qint64>(protocolId), &protocol);
        const QString directory = config->GetDirectory(APP_DIRECTORY_MODULE);
        m_decoderAdapter.LoadBy(directory, protocol.GetFileName(), protocol.GetFileExtName());
        m_encoderAdapter.LoadBy(directory, protocol.GetFileName(), protocol.GetFileExtName());
    }
    JobRegistry& jobs = Jobs();
    QMutexLocker locker(&jobs.mutex);
    // Registered after the adapters are loaded, with no job running yet. From here on, a job with
    // this counter as its key can find the stream.
    jobs.streams[m_nStreamCounter] = {this, 0};
}

CYVOLiveStream::~CYVOLiveStream()
{
    // Comes first so that no worker still uses the queue or the decoder while they are torn down.
    // A stream must not be destroyed from inside its own job: the wait would never end, because
    // that job's count could not drop.
    DetachJobs();
    {
        QMutexLocker locker(&m_mtRender);
        ClearBuffer();
        m_mapRenderTargets.clear();
    }
    ClearBuffer();
    delete m_pCapture;
    m_pCapture = nullptr;
    m_decoderAdapter.Unload();
    m_encoderAdapter.Unload();
    qDebug("~CYVOLiveStream : %d", m_nStreamCounter);
}

void CYVOLiveStream::DetachJobs()
{
    // No job reaches the stream after this; a running one finishes first.
    JobRegistry& jobs = Jobs();
    QMutexLocker locker(&jobs.mutex);
    // The entry is looked up again after each wait, because waiting releases the mutex and the map
    // may have changed meanwhile.
    for (auto found = jobs.streams.find(m_nStreamCounter);
         found != jobs.streams.end() && found->second.second > 0; found = jobs.streams.find(m_nStreamCounter))
        jobs.idle.wait(&jobs.mutex);
    jobs.streams.erase(m_nStreamCounter);
}

CThreadPool* CYVOLiveStream::DecodePool()
{
    Brevmont* window = Brevmont::GetExisting();
    // Null when there is no main window. Intake then refuses frames, and DropQueued skips the
    // removal of jobs.
    return window ? window->GetThreadPool() : nullptr;
}

void CYVOLiveStream::ReleasePanel(SELVANTAV2::DispPanel* panel)
{
    // Holding the registry lock keeps the listed streams alive during the loop, since a destructor
    // has to take the same lock in DetachJobs before it goes on.
    JobRegistry& jobs = Jobs();
    QMutexLocker locker(&jobs.mutex);
    for (const auto& entry : jobs.streams)
        entry.second.first->RemovePanel(panel);
}

int CYVOLiveStream::WorkerIndex(CThreadPool* pool) const
{
    const int count = pool ? pool->GetWorkerCount() : 0;
    // Ties the stream to one worker, so its frames are decoded in order and never in parallel.
    // With 4 workers, counter 10 gives worker 2. Posting and deleting jobs must compute the same
    // index.
    return count > 0 ? m_nStreamCounter % count : 0;
}

void* CYVOLiveStream::JobKey() const
{
    // The number itself travels in the pointer, widened through intptr_t, and is never
    // dereferenced. OnStreamHandler reverses the cast.
    return reinterpret_cast<void*>(static_cast<intptr_t>(m_nStreamCounter));
}

void CYVOLiveStream::Stop()
{
    // The lock lets a frame that is just being taken in finish first. Frames already queued stay
    // there: their jobs see the cleared flag and return without touching them.
    QMutexLocker locker(&m_mtState);
    m_bStarted = false;
    if (m_bCapturing) {
        StopAudioCapture();
        if (m_pSession)
            m_pSession->GetLiveAdapter().EnableAudioTwoWay(false);
    }
}

void CYVOLiveStream::Reset()
{
    // The render lock is taken before the queue lock that ClearBuffer needs, as in the destructor.
    // Code that holds both must keep this order to avoid a deadlock.
    QMutexLocker locker(&m_mtRender);
    if (!m_mapRenderTargets.empty())
        ClearBuffer();
    m_mapRenderTargets.clear();
}

bool CYVOLiveStream::AddRenderChannel(SELVANTAV2::DispPanel* panel, int view)
{
    SELVANTAV2::DispPanel::SetReleaseHandler(&CYVOLiveStream::ReleasePanel);
    if (CLiveStream::AddRenderChannel(panel, view) && panel && panel->GetVistrel())
        panel->GetVistrel()->SetDecoder(view, m_decoderAdapter.GetDecoderInterface());
    return true;
}

bool CYVOLiveStream::IsOwnFrame(unsigned long long source, const _YVOSTREAMDATA* frame) const
{
    // The order matters: frame and session are checked for null before they are used. A frame of
    // another channel or another plug-in object is refused.
    return frame && m_bStarted && m_pSession && source == m_pSession->GetLiveAdapter().GetHandle()
           && frame->nChannel == m_nChannel;
}

bool CYVOLiveStream::OnYVOStream(unsigned long long source, _YVOSTREAMDATA* frame)
{
    QMutexLocker state(&m_mtState);
    if (!IsOwnFrame(source, frame))
        return false;
    // With nothing visible, no copy is made, for audio either. Later video frames may depend on
    // the ones lost here, so both the worker's flag and the intake's flag are set to wait for a
    // key frame.
    if (!HasVisibleRenderTarget()) {
        m_bWaitKeyFrame = true;
        ++m_nDroppedFrames;
        QMutexLocker queue(&m_mtQueue);
        m_bSkipToKeyFrame = true;
        return false;
    }
    CThreadPool* pool = DecodePool();
    if (!pool)
        return false;
    QMutexLocker queue(&m_mtQueue);
    if (!AdmitFrame(*frame, pool)) {
        ++m_nDroppedFrames;
        return false;
    }
    // Copy and job are added under one queue lock, so DropQueued can't run between them and leave
    // a job without its frame. The queue owns the copy until a job takes it or it is dropped.
    m_listFrames.push_back(_YVOSTREAMDATA2::CopyOf(*frame));
    pool->AddWorkerFuncParam(WorkerIndex(pool), &CYVOLiveStream::OnStreamHandler, this, JobKey());
    return true;
}

bool CYVOLiveStream::IsBehind(const _YVOSTREAMDATA& arriving) const
{
    // Measures from the oldest frame still queued, not from the one being decoded. If that one was
    // received at 1000 ms, a frame of 1400 ms is still in time and one of 1401 ms is behind. The
    // count limit holds whatever the time stamps say.
    return static_cast<int>(m_listFrames.size()) >= kMaxQueuedFrames
           || (!m_listFrames.empty() && ReceiveMs(arriving) - ReceiveMs(*m_listFrames.front()) > kMaxQueuedSpanMs);
}

bool CYVOLiveStream::AdmitFrame(const _YVOSTREAMDATA& frame, CThreadPool* pool)
{
    const bool behind = IsBehind(frame);
    const _YVODATAVIDEO* video = frame.Video();
    // Frames without video need no key frame: they are refused only while the queue is behind, and
    // they leave the skip flag as it is.
    if (!video)
        return !behind;
    if (IsKeyFrameType(video->nFrameType)) {
        // Decoding starts afresh here; what is still queued from before would be shown too late.
        if (behind)
            DropQueued(pool);
        // Has to follow DropQueued, which sets this flag; the other way round, the frames after
        // this key frame would be refused.
        m_bSkipToKeyFrame = false;
        return true;
    }
    // Logs only when skipping begins, not for each frame skipped.
    if (behind && !m_bSkipToKeyFrame)
        qDebug("[CYVOLiveStream::OnYVOStream] INFO - decoding fell behind on channel %llu, skipping to the next key "
               "frame",
               m_nChannel);
    // Once set, the flag survives even if the queue drains in the meantime, because the frames in
    // between are missing. Only a key frame clears it.
    m_bSkipToKeyFrame = m_bSkipToKeyFrame || behind;
    return !m_bSkipToKeyFrame;
}

bool CYVOLiveStream::OnStreamHandler(void* context, void* key, int worker)
{
    if (!context)
        return false;
    const int counter = static_cast<int>(reinterpret_cast<intptr_t>(key));
    JobRegistry& jobs = Jobs();
    CYVOLiveStream* stream = nullptr;
    {
        QMutexLocker locker(&jobs.mutex);
        const auto found = jobs.streams.find(counter);
        // The context may point to a stream that is already gone, so it is only compared as an
        // address until the registry confirms it.
        if (found == jobs.streams.end() || found->second.first != context)
            return false;
        stream = found->second.first;
        // Raised before the lock is released, which makes DetachJobs wait for this job from now
        // on.
        ++found->second.second;
    }
    const bool worked = stream->OnStreamHandlerCore(worker);
    QMutexLocker locker(&jobs.mutex);
    // The entry still exists, since DetachJobs can't erase it while the count is above zero. The
    // last job to finish wakes the waiting destructor.
    if (--jobs.streams[counter].second == 0)
        jobs.idle.wakeAll();
    return worked;
}

bool CYVOLiveStream::OnStreamHandlerCore(int)
{
    if (!m_bStarted)
        return false;
    _YVOSTREAMDATA2* copy = nullptr;
    {
        QMutexLocker locker(&m_mtQueue);
        // Possible when the queue was cleared after the pool had already handed out this job.
        if (m_listFrames.empty())
            return false;
        copy = m_listFrames.front();
        m_listFrames.pop_front();
    }
    // Only video is checked for visibility, key frames and age. On failure the check has already
    // released the copy, so it must not be touched again.
    if (copy->nMediaType == YVO_MEDIA_VIDEO && !PassesVideoChecks(copy))
        return true;
    // On the hardware path the adapter gets the whole frame through Process, and RenderToViews
    // isn't called.
    if (m_decoderAdapter.IsEnabledHW()) {
        if (m_decoderAdapter.Process(copy) && copy->nMediaType == YVO_MEDIA_VIDEO)
            ++m_nDecodedFrames;
    } else {
        DecodeAndRender(copy);
    }
    copy->Release();
    return true;
}

bool CYVOLiveStream::PassesVideoChecks(_YVOSTREAMDATA2* copy)
{
    if (!HasVisibleRenderTarget()) {
        m_bWaitKeyFrame = true;
        Drop(copy);
        // Clears the rest of the queue too, and thereby makes intake wait for a key frame as well.
        ClearBuffer();
        return false;
    }
    if (m_bWaitKeyFrame) {
        const _YVODATAVIDEO* video = copy->Video();
        if (!video || !IsKeyFrameType(video->nFrameType)) {
            Drop(copy);
            return false;
        }
        m_bWaitKeyFrame = false;
    }
    // Compares in seconds. With the clock at 100, a frame stamped 97 is dropped and one stamped 98
    // is still decoded.
    if (copy->tmReceive.time < QDateTime::currentSecsSinceEpoch() - 2) {
        qDebug("Packet timeout(%d)\n", static_cast<int>(copy->nChannel));
        Drop(copy);
        ClearBuffer();
        m_bWaitKeyFrame = true;
        return false;
    }
    return true;
}

QSize CYVOLiveStream::OutputSize(const _YVOSTREAMDATA2& copy, _YVODECODEDATA& picture)
{
    // The largest width and the largest height that any bound view needs.
    int needWidth = 0;
    int needHeight = 0;
    {
        QMutexLocker locker(&m_mtRender);
        for (const auto& target : m_mapRenderTargets) {
            CVistrel* display = target.first ? target.first->GetVistrel() : nullptr;
            for (int view : target.second) {
                if (!m_bStarted || !display)
                    break;
                // These corners make an empty rectangle of width and height 0, so a view whose
                // rectangle stays unset adds nothing to the maximum.
                QRect rect(QPoint(0, 0), QPoint(-1, -1));
                display->GetRect(view, rect);
                // Width and height are maximised separately: views of 640x360 and 400x480 together
                // need 640x480.
                needWidth = std::max(needWidth, rect.width());
                needHeight = std::max(needHeight, rect.height());
            }
        }
    }
    const _YVODATAVIDEO* video = copy.Video();
    if (!video || video->nWidth == 0 || video->nHeight == 0)
        return QSize();
    const QSize own(static_cast<int>(video->nWidth), static_cast<int>(video->nHeight));
    // The picture covers every view.
    const QSize output = DecodeOutputSize(own, QSize(needWidth, needHeight));
    // The picture's size is filled in only when it differs from the stream's own; otherwise its
    // fields keep their initial values.
    if (output != own) {
        picture.picture.nWidth = static_cast<uint32_t>(output.width());
        picture.picture.nHeight = static_cast<uint32_t>(output.height());
    }
    return output;
}

void CYVOLiveStream::DecodeAndRender(_YVOSTREAMDATA2* copy)
{
    _YVODECODEDATA picture;
    picture.nFormat = 4;
    picture.nFormat2 = 0;
    const QSize output = OutputSize(*copy, picture);
    // Counts a failed decode as dropped but doesn't release the copy, because OnStreamHandlerCore
    // does that on both paths.
    if (!m_decoderAdapter.Decode(copy, &picture)) {
        ++m_nDroppedFrames;
        return;
    }
    if (copy->nMediaType == YVO_MEDIA_VIDEO)
        ++m_nDecodedFrames;

    // The record points into the local picture and at the copy's metadata. Both outlive the
    // drawing, since the copy is released only after this method returns.
    _MEDIA_INFO_T record = RenderRecord(*copy, picture, output);
    RenderToViews(record);
}

_MEDIA_INFO_T CYVOLiveStream::RenderRecord(const _YVOSTREAMDATA2& copy, _YVODECODEDATA& picture, const QSize& output)
{
    _MEDIA_INFO_T record{};
    record.nChannel = static_cast<int32_t>(copy.nChannel);
    record.nMediaKind = MediaKindOf(copy);
    record.picture = picture.picture;
    if (const _YVODATAVIDEO* video = copy.Video()) {
        record.nOutWidth = static_cast<uint32_t>(output.width());
        record.nOutHeight = static_cast<uint32_t>(output.height());
        record.pFormat = &picture.nFormat;
        record.nPictureWidth = video->nWidth;
        record.nPictureHeight = video->nHeight;
    } else if (const _YVODATAAUDIO* audio = copy.Audio()) {
        record.nAudio1 = audio->nParam;
        record.nAudio2 = audio->nClockRate;
        record.nAudioBits = 16;
    }
    record.nFrameTime = static_cast<uint64_t>(copy.tmFrame.time);
    record.pMetaData = copy.pMetaData;
    return record;
}

void CYVOLiveStream::RenderToViews(_MEDIA_INFO_T& record)
{
    QSharedPointer<DEVICE_INFO> device = GetDeviceEntity();
    // Held while drawing, so Reset waits until the picture has gone to the views.
    QMutexLocker locker(&m_mtRender);
    for (const auto& target : m_mapRenderTargets) {
        SELVANTAV2::DispPanel* panel = target.first;
        CVistrel* display = panel ? panel->GetVistrel() : nullptr;
        auto* livePanel = qobject_cast<SELVANTAV2::LivePanel*>(panel);
        const std::list<int> views = target.second;
        for (int view : views) {
            if (!m_bStarted)
                break;
            // The instant playback check applies only to a live panel; for other panels the cast
            // gives null and the view is drawn.
            if (!display || (livePanel && livePanel->CheckInstPlayChannel(view, device)))
                continue;
            // One record serves all views, so the stream's channel in it is replaced by the view's
            // index before each draw.
            record.nChannel = view;
            display->MediaRender(&record, false);
        }
    }
}

void CYVOLiveStream::ClearBuffer()
{
    QMutexLocker locker(&m_mtQueue);
    DropQueued(DecodePool());
}

void CYVOLiveStream::DropQueued(CThreadPool* pool)
{
    // Frames that follow the dropped ones may refer to them, so intake has to wait for a key
    // frame.
    m_bSkipToKeyFrame = true;
    // Several streams can share this worker. The key limits the removal to this stream's jobs.
    if (pool)
        pool->DeleteWorkerFuncParam(WorkerIndex(pool), &CYVOLiveStream::OnStreamHandler, JobKey());
    for (_YVOSTREAMDATA2* copy : m_listFrames)
        Drop(copy);
    m_listFrames.clear();
}

void CYVOLiveStream::Drop(_YVOSTREAMDATA2* copy)
{
    ++m_nDroppedFrames;
    copy->Release();
}

int CYVOLiveStream::GetQueueSize()
{
    QMutexLocker locker(&m_mtQueue);
    return static_cast<int>(m_listFrames.size());
}

void CYVOLiveStream::SetFishEyeFilter(unsigned int code, const QString& option)
{
    m_decoderAdapter.SetVideoFilter(code);
    // The named array keeps the UTF-8 bytes alive while the adapter reads the pointer.
    const QByteArray text = option.toUtf8();
    m_decoderAdapter.SetVideoFilterOption(text.constData());
}

int CYVOLiveStream::GetFishEyeFilter()
{
    return static_cast<int>(m_decoderAdapter.GetVideoFilter());
}

QString CYVOLiveStream::GetRecordFileName()
{
    return QString();
}

QString CYVOLiveStream::GetDeviceName()
{
    return QString();
}

bool CYVOLiveStream::CheckOperationERecord()
{
    return false;
}

void CYVOLiveStream::RecordStop() {}

void CYVOLiveStream::GetAudioInfo(_AV_CODEC_TYPE& codec, int& bits, int& sampleRate)
{
    // Asking for the format also ends a running capture.
    StopAudioCapture();
    codec = m_eAudioCodec;
    bits = m_nAudioBits;
    sampleRate = m_nAudioSampleRate;
}

bool CYVOLiveStream::StartAudioCapture()
{
    const unsigned int chunkSize = ChunkSizeOf(m_eAudioCodec);
    // Codecs without a chunk size are refused here, before the previous capture object is
    // replaced.
    if (chunkSize == 0)
        return false;
    delete m_pCapture;
    m_pCapture = new CAudioCapture;
    if (!m_pCapture->Init(static_cast<unsigned int>(m_nAudioSampleRate), static_cast<unsigned int>(m_nAudioBits), 1,
                         chunkSize, this, nullptr))
        return false;
    // The encoder opens before capturing starts, because GetCaptureAudio refuses blocks while it
    // is closed.
    m_encoderAdapter.OpenAudio(m_eAudioCodec, m_nAudioSampleRate, m_nAudioBits);
    m_pCapture->Start();
    m_bCapturing = true;
    SetMicMarks(true);
    return true;
}

void CYVOLiveStream::StopAudioCapture()
{
    // The capture ends before the encoder that its callback uses. Without a capture object, the
    // encoder is still closed and the microphone marks are cleared.
    if (m_pCapture) {
        m_pCapture->Stop();
        m_pCapture->Destroy();
        delete m_pCapture;
        m_pCapture = nullptr;
    }
    m_encoderAdapter.CloseAudio();
    m_bCapturing = false;
    SetMicMarks(false);
}

void CYVOLiveStream::SetMicMarks(bool on)
{
    QMutexLocker locker(&m_mtRender);
    for (const auto& target : m_mapRenderTargets) {
        CVistrel* display = target.first ? target.first->GetVistrel() : nullptr;
        for (int view : target.second) {
            if (display)
                display->SetEnableMic(view, on);
        }
    }
}

bool CYVOLiveStream::GetCaptureAudio(char* data, unsigned long length, void*)
{
    // Receives the blocks of the capture, which was given this object in Init. Each block is
    // encoded first, and only the encoded bytes go to the session; without a session the result is
    // false.
    if (!m_encoderAdapter.IsOpenedAudio())
        return false;
    char* out = nullptr;
    unsigned int outLength = 0;
    if (!m_encoderAdapter.EncodeAudio(data, static_cast<unsigned int>(length), out, outLength))
        return false;
    return m_pSession && m_pSession->SetMicData(out, static_cast<int>(outLength));
}
