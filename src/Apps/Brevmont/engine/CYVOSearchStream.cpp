/*
 * Turns the frames a device plug-in delivers during playback into pictures and sound on the
 * display. The plug-in's callback copies each accepted record into the queue of its channel's
 * slot; from there a job is posted at once or left to the playback clock, whose ticks post jobs
 * for the queues. Processing finds the decoder by device channel, checks the frame time for
 * ordinary video, decodes, renders and reports the new playback time. The decoder map and the kept
 * last frames share m_mtDecoder, the queue map has its own read/write lock, and the clock is
 * started and stopped under m_mtClock. A channel needs a decoder, and with it a queue, before its
 * frames are accepted.
 */
#include "CYVOSearchStream.h"

#include "CEntityProtocol.h"
#include "CPBManage.h"
#include "CPlaybackQueue.h"
#include "CVistrel.h"
#include "CYVODecoderAdapter.h"
#include "CYVOManage.h"
#include "DecodeOutputSize.h"
#include "DeviceInfo.h"
#include "DispPanel.h"
#include "PlaybackTime.h"
#include "QGlobalConfig.h"
#include "_YVOSTREAMDATA2.h"

#include <QDebug>
#include <QMutexLocker>
#include <QReadLocker>
#include <QWriteLocker>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned kFilterDeinterlace = 1;
constexpr unsigned kFilterRotateCW = 2;
constexpr unsigned kFilterRotateACW = 4;

// Logs the 1st, 2nd, 4th, 8th, ... occurrence only.
bool ShouldLog(std::atomic<quint64>& count)
{
    // The increment returns this caller's own number, so two threads cannot both log the same
    // occurrence. A power of two has a single bit set: 8 & 7 is 0 and logs, 6 & 5 is 4 and does
    // not.
    const quint64 n = ++count;
    return (n & (n - 1)) == 0;
}

std::atomic<quint64> g_decodeFailures{0};
std::atomic<quint64> g_lostChannels{0};

bool IsPlayingState(int state)
{
    // PB_PAUSED is tested as a bit because it can be combined with a playing state, while stopped
    // is compared as a whole value.
    return state != CPBManage::PB_STOPPED && !(state & CPBManage::PB_PAUSED);
}

} // namespace

// A thread count of 0 is raised to 1, so the pool gets at least one worker. The handler is
// registered last, when the members are ready for a callback; frames that arrive before
// initialization are dropped in AddStreamData. Without a session the stream gets no frames from a
// plug-in.
CYVOSearchStream::CYVOSearchStream(CPBManage* manager, CYVOManage* session, long long value, long long protocolId,
                                   unsigned threadCount)
    : CYVOPlayback(manager, session, static_cast<unsigned long>(value))
    , m_nProtocolID(protocolId)
    , m_nThreadCount(std::max(threadCount, 1u))
{
    m_clock.AttachListener(*this);
    if (m_pSession)
        m_pSession->GetSearchAdapter().RegisterHandler(YVO_HANDLER_STREAM,
                                                       reinterpret_cast<void*>(&CYVOSearchStream::OnYVOStream), this);
}

CYVOSearchStream::~CYVOSearchStream()
{
    // The teardown runs here because the base destructor could no longer reach this class's
    // overrides. The clock goes first, so that no tick posts work to queues and workers being
    // taken down.
    StopClock();
    // Waits for a tick in progress; no tick reaches the stream afterwards.
    m_clock.DetachListener(*this);
    Uninitialize();
    Unregister();
    // Function and context have to be the same pair that the constructor registered.
    if (m_pSession)
        m_pSession->GetSearchAdapter().UnregisterHandler(YVO_HANDLER_STREAM,
                                                         reinterpret_cast<void*>(&CYVOSearchStream::OnYVOStream), this);
    qDebug("~CYVOSearchStream(void)");
}

bool CYVOSearchStream::Initialize()
{
    return CYVOPlayback::Initialize();
}

void CYVOSearchStream::Uninitialize()
{
    StopClock();
    CYVOPlayback::Uninitialize();
}

void CYVOSearchStream::InitThreadPool()
{
    m_pool.Initialize(int(m_nThreadCount), QThread::NormalPriority, nullptr, nullptr,
                      QStringLiteral("SearchStreamThread"));
}

void CYVOSearchStream::StartClock()
{
    QMutexLocker locker(&m_mtClock);
    // Called for each clock-paced frame, so a running timer is left alone; restarting it each time
    // would keep resetting its interval. Check and start share one lock, so two delivering threads
    // cannot both start it.
    if (!m_clock.IsRunning())
        m_clock.Start(33, 0);
}

void CYVOSearchStream::StopClock()
{
    QMutexLocker locker(&m_mtClock);
    m_clock.Stop();
}

void CYVOSearchStream::ClearBuffer()
{
    // The clock need not be restarted by hand: the next paced frame does that in AddStreamData.
    CYVOPlayback::ClearBuffer();
    StopClock();
}

void CYVOSearchStream::ShowLastQueued()
{
    StopClock();
    {
        // This block ends before PostJobs, which takes the same read lock itself. Nesting the two
        // could deadlock behind a waiting writer if the lock is not recursive.
        QReadLocker locker(&m_mtQueueMap);
        for (const auto& entry : m_mapQueues)
            entry.second->ShowLastOnly();
    }
    PostJobs();
}

void CYVOSearchStream::OnPBManageNotificationHandler(unsigned message, quint64 parameter)
{
    CYVOPlayback::OnPBManageNotificationHandler(message, parameter);
    if (message != CPBManage::MSG_STATE || IsPlayingState(GetManagerState()))
        return;
    QMutexLocker locker(&m_mtClock);
    // Waiting jobs are deleted only if the clock was still running, so that a backlog posted by
    // ticks does not play on after a pause or stop. ShowLastQueued stops the clock before it posts
    // its jobs, so a later pause message does not take those away.
    if (m_clock.IsRunning()) {
        m_clock.Stop();
        m_pool.DeleteAllWorkerFuncParam();
    }
}

QDateTime CYVOSearchStream::GetClockTime()
{
    // Reads the copy that each regular tick publishes, so callers never touch the timer's own time
    // or its lock. The value can lag by a tick.
    QReadLocker locker(&m_mtClockCopy);
    return m_dtClockCopy;
}

void CYVOSearchStream::SetDrawObserver(DrawObserver observer)
{
    // Draw calls the observer under this same mutex. Once this returns to another thread, the
    // previous observer is no longer running and will not be called again.
    QMutexLocker locker(&m_mtObserver);
    m_drawObserver = std::move(observer);
}

// ---- Frames -----------------------------------------------------------------

void CYVOSearchStream::OnYVOStream(quint64 handle, _YVOSTREAMDATA* record, void* context)
{
    // The context is the CYVOSearchStream pointer given at registration and must be cast back to
    // exactly that type.
    if (record && context)
        static_cast<CYVOSearchStream*>(context)->OnYVOStreamCore(handle, record);
}

void CYVOSearchStream::OnYVOStreamCore(quint64, _YVOSTREAMDATA* record)
{
    // Records of other media types are ignored. Audio gets frame type 0, and so does FrameTypeOf's
    // input when a video record has no video part.
    if (record->nMediaType == YVO_MEDIA_AUDIO) {
        AddStreamData(AV_MEDIA_AUDIO, 0, int(record->nChannel), record);
    } else if (record->nMediaType == YVO_MEDIA_VIDEO) {
        const _YVODATAVIDEO* video = record->Video();
        AddStreamData(AV_MEDIA_VIDEO, CPlaybackItem::FrameTypeOf(video ? video->nFrameType : 0),
                      int(record->nChannel), record);
    }
}

void CYVOSearchStream::AddStreamData(_AV_MEDIA_TYPE media, int frameType, int channel, _YVOSTREAMDATA* record)
{
    if (!IsInitialized())
        return;
    // From here on this method owns the copy. A refused frame is released below; an accepted one
    // belongs to the queue and is freed through OnQueueItemRemoved.
    _YVOSTREAMDATA2* copy = _YVOSTREAMDATA2::CopyOf(*record);
    const _YVODATAVIDEO* video = copy->Video();
    // False for video with nReserved 0 or frame type 4 or 5. Audio has no video part and so is
    // always marked for display.
    const bool display = !(video && (video->nReserved == 0 || video->nFrameType == 4 || video->nFrameType == 5));
    CPlaybackItem item(media, frameType, copy, display, copy->pMetaData != nullptr,
                       PlaybackTime::FromFrame(copy->tmReceive.time, copy->tmReceive.millitm));
    if (!QueueFrame(channel, item)) {
        item.ReleaseData();
        return;
    }
    // Frames with analytics do not wait for the clock even in paced playback. Only the local item
    // is read here, not the copy, because a worker may already have processed and freed the queued
    // data.
    if (!IsClockPaced() || item.m_bHasAnalytics)
        AddDecoderJob(SlotOf(channel));
    else
        StartClock();
}

bool CYVOSearchStream::QueueFrame(int channel, CPlaybackItem& item)
{
    if (channel < 0) {
        if (ShouldLog(g_lostChannels))
            qDebug("[CYVOSearchStream::AddStreamData] frame of channel %d dropped", channel);
        return false;
    }
    const int slot = SlotOf(channel);
    const QSharedPointer<CPlaybackQueue> queue = QueueOf(slot);
    if (!queue) {
        qDebug("after queue delete");
        return false;
    }
    const int queued = GetQueueSize();
    // The cap counts video only, so audio is still queued when it is reached. A count equal to
    // kHardCapFrames already refuses the frame, and the queue then skips to a key frame because
    // later frames may depend on the lost one.
    if (item.m_eMediaType == AV_MEDIA_VIDEO && queued >= kHardCapFrames) {
        DropOverCap(slot, item);
        queue->DropToKeyFrame();
        return false;
    }
    if (!queue->AddQueue(item))
        return false;
    if (item.m_eMediaType == AV_MEDIA_VIDEO) {
        int high = m_nHighWater;
        // Raises the peak without a lock. A failed exchange reloads high, so the loop ends once
        // another thread has stored a larger peak: with 12 queued and a peak of 10 it tries 13,
        // but if 15 was stored meanwhile, 13 > 15 is false and 15 stays.
        while (queued + 1 > high && !m_nHighWater.compare_exchange_weak(high, queued + 1)) {
        }
    }
    return true;
}

void CYVOSearchStream::DropOverCap(int slot, const CPlaybackItem&)
{
    ++m_nDropped;
    // The exchange returns the former value, so only the first frame over the cap writes the
    // message while the flag stays set; the counter above still takes every one.
    if (!m_bCapLogged.exchange(true))
        qDebug("[CYVOSearchStream::AddStreamData] more than %d frames queued: the device ignores the pause; "
               "video of queue %d dropped up to the next key frame",
               kHardCapFrames, slot);
}

void CYVOSearchStream::OnQueueItemRemoved(CPlaybackItem* item)
{
    if (item)
        item->ReleaseData();
}

bool CYVOSearchStream::IsShown(int displayChannel)
{
    CVistrel* display = m_pDisplayControl ? m_pDisplayControl->GetVistrel() : nullptr;
    // A non-null display implies a non-null control, so the control can be used here without a
    // second test.
    return display && m_pDisplayControl->isVisible() && display->IsShowChannel(displayChannel);
}

bool CYVOSearchStream::Process(void* data, bool)
{
    auto* record = static_cast<_YVOSTREAMDATA2*>(data);
    if (!record)
        return true;
    const QSharedPointer<CYVODecoderAdapter> adapter = AdapterOfDeviceChannel(int(record->nChannel));
    const bool video = record->nMediaType == YVO_MEDIA_VIDEO;
    if (!adapter) {
        // Adds 1 for video and 0 for audio, so the dropped counter is about pictures only.
        m_nDropped += video;
        return true;
    }
    const QDateTime time = PlaybackTime::FromFrame(record->tmReceive.time, record->tmReceive.millitm);
    const int displayChannel = adapter->GetFirstDisplayChannel();
    // Hidden channels are given up before decoding, which saves the cost of pictures nobody sees.
    if (!IsShown(displayChannel)) {
        m_nDropped += video;
        return true;
    }
    // The one path that returns false: CheckFrameTime has turned down a video frame. Audio skips
    // the check, and the other early exits return true because the record is finished with.
    if (video && !CheckFrameTime(displayChannel, time, true))
        return false;
    Draw(*adapter, *record, displayChannel, time, true);
    return true;
}

bool CYVOSearchStream::newProcess(void* data, bool)
{
    auto* record = static_cast<_YVOSTREAMDATA2*>(data);
    const QSharedPointer<CYVODecoderAdapter> adapter =
        record ? AdapterOfDeviceChannel(int(record->nChannel)) : QSharedPointer<CYVODecoderAdapter>();
    if (!adapter)
        return true;
    const QDateTime time = PlaybackTime::FromFrame(record->tmReceive.time, record->tmReceive.millitm);
    // Packs the time into two decimal numbers: 2024-03-05 14:07:09.250 becomes 20240305 and
    // 140709250. The largest clock value, 235959999, still fits in 32 bits. An invalid time
    // formats as empty text and gives 0, and Draw then leaves the playback time alone.
    const unsigned date = unsigned(time.date().toString(QStringLiteral("yyyyMMdd")).toUInt());
    const unsigned clock = unsigned(time.time().toString(QStringLiteral("hhmmsszzz")).toUInt());
    ProcessEvent(int(record->nChannel), date, clock, false);
    Draw(*adapter, *record, adapter->GetFirstDisplayChannel(), time, date != 0 && clock != 0);
    return true;
}

void CYVOSearchStream::Draw(CYVODecoderAdapter& adapter, _YVOSTREAMDATA2& record, int displayChannel,
                            const QDateTime& time, bool moveTime)
{
    // With hardware decoding the adapter handles the whole record. Nothing below runs, so no last
    // frame is kept, the playback time is not moved here and the observer is not called.
    if (adapter.IsEnabledHW()) {
        adapter.Process(&record);
        return;
    }
    CVistrel* display = m_pDisplayControl ? m_pDisplayControl->GetVistrel() : nullptr;
    const _YVODATAVIDEO* video = record.Video();
    _YVODECODEDATA decoded;
    decoded.nFormat = 4;
    QSize own;
    QSize output;
    if (video) {
        own = QSize(int(video->nWidth), int(video->nHeight));
        QRect rect;
        if (display && display->GetRect(displayChannel, rect))
            output = DecodeOutputSize(own, rect.size());
        // A target size is passed on only if the display knows the channel's rectangle and the
        // computed size differs from the frame's own; otherwise the size fields keep their
        // defaults.
        if (output.isValid() && output != own) {
            decoded.picture.nWidth = uint32_t(output.width());
            decoded.picture.nHeight = uint32_t(output.height());
        }
    }
    // A failed decode is tried once more with the same record. Only the second failure counts, as
    // a dropped picture if the record is video.
    if (!adapter.Decode(&record, &decoded) && !adapter.Decode(&record, &decoded)) {
        if (ShouldLog(g_decodeFailures))
            qDebug("Decode fail (ERROR)");
        m_nDropped += video != nullptr;
        return;
    }
    _MEDIA_INFO_T info{};
    info.nChannel = displayChannel;
    info.nFrameTime = uint64_t(record.tmReceive.time);
    info.pMetaData = record.pMetaData;
    if (const _YVODATAAUDIO* audio = record.Audio()) {
        // Codecs 1 to 5 map to kinds 4 to 8, so codec 2 gives 5; other values give 0. Audio
        // returns below without touching the playback time or the last frame.
        info.nMediaKind = audio->nCodec >= 1 && audio->nCodec <= 5 ? audio->nCodec + 3 : 0;
        info.picture = decoded.picture;
        info.nAudio1 = audio->nParam;
        info.nAudio2 = audio->nClockRate;
        info.nAudioBits = 16;
        if (display)
            display->MediaRender(&info, false);
        return;
    }
    // Such a record has been through the decoder but shows nothing, and it counts neither as drawn
    // nor as dropped.
    if (!video || video->nReserved == 0)
        return;
    if (moveTime && record.tmReceive.time != 0) {
        WithManager([&time](CPBManage& manager) { manager.SetPlaybackTimeCore(time, true); });
    }
    // Codecs 1 to 4 map to 0 to 3, so codec 3 gives 2. Values outside that range give 0, the same
    // as codec 1.
    info.nMediaKind = video->nCodec >= 1 && video->nCodec <= 4 ? video->nCodec - 1 : 0;
    info.picture = decoded.picture;
    info.pFormat = &decoded.nFormat;
    // A quarter turn swaps the sides: a 1920x1080 frame is reported as 1080x1920. The output size
    // below is taken from the decoder as it is.
    const bool turned = adapter.GetVideoFilter() & (kFilterRotateCW | kFilterRotateACW);
    info.nPictureWidth = turned ? video->nHeight : video->nWidth;
    info.nPictureHeight = turned ? video->nWidth : video->nHeight;
    info.nOutWidth = decoded.picture.nWidth;
    info.nOutHeight = decoded.picture.nHeight;
    {
        QMutexLocker locker(&m_mtDecoder);
        // The buffer is allocated once per decoder and overwritten by each later picture.
        // RefreshVideo and RedrawLastFrame read it under the same mutex.
        if (!adapter.m_pLastFrame) {
            adapter.m_pLastFrame = new unsigned char[sizeof(_MEDIA_INFO_T)];
            adapter.m_nLastFrameSize = sizeof(_MEDIA_INFO_T);
        }
        std::memcpy(adapter.m_pLastFrame, &info, sizeof(_MEDIA_INFO_T));
        // The kept copy must not point into this call's stack.
        reinterpret_cast<_MEDIA_INFO_T*>(adapter.m_pLastFrame)->pFormat = nullptr;
        // The format is kept apart by value, so that RedrawLastFrame can point pFormat at a
        // variable of its own.
        adapter.m_nLastFrameValue = int(decoded.nFormat);
    }
    if (display)
        display->MediaRender(&info, false);
    ++m_nDrawn;
    QMutexLocker locker(&m_mtObserver);
    if (m_drawObserver)
        m_drawObserver(displayChannel, time);
}

// ---- Clock ------------------------------------------------------------------

void CYVOSearchStream::AlignClock(CMMTimer& clock)
{
    // Takes no lock for the timer's time; the keyed Update holds clock.m_mtTime around this call.
    // With the clock at 10:00:00, an earliest frame at 10:00:01 leaves it alone and one at
    // 10:00:02 moves it, forwards or backwards alike.
    const QDateTime earliest = GetQueueMinTime();
    if (!clock.m_dtTime.isValid()) {
        clock.m_dtTime = earliest;
        return;
    }
    // A clock 2 s or more off the earliest queued frame is set to it.
    if (!PlaybackTime::IsNoTime(earliest) && std::abs(clock.m_dtTime.secsTo(earliest)) > 1)
        clock.m_dtTime = earliest;
}

void CYVOSearchStream::PostJobs()
{
    QReadLocker locker(&m_mtQueueMap);
    // The map's keys are already slots, so SlotOf has to return a slot unchanged for the job to
    // reach the right queue.
    for (const auto& entry : m_mapQueues)
        AddDecoderJob(SlotOf(entry.first));
}

void CYVOSearchStream::Update(CMMTimer& clock)
{
    // The first tick of an unset clock only gives it a time; publishing that time and posting jobs
    // begin with a later tick.
    if (!clock.m_dtTime.isValid()) {
        AlignClock(clock);
        return;
    }
    AlignClock(clock);
    {
        QWriteLocker locker(&m_mtClockCopy);
        m_dtClockCopy = clock.m_dtTime;
    }
    PostJobs();
}

void CYVOSearchStream::Update(CMMTimer& clock, int key)
{
    {
        QMutexLocker locker(&clock.m_mtTime);
        AlignClock(clock);
    }
    const QSharedPointer<CPlaybackQueue> queue = QueueOf(key);
    if (!queue)
        return;
    // Hands over the frames that are due, reading the clock afresh each round because it may move
    // on meanwhile. With fronts at 0, 33 and 66 ms and the clock at 40 ms, the first two are
    // dispatched and the third ends the loop. It relies on DispatchDisp taking the front item off.
    // The shared pointer keeps the queue alive if it leaves the map meanwhile.
    for (;;) {
        const QDateTime front = queue->GetFrontTime();
        QDateTime now;
        {
            QMutexLocker locker(&clock.m_mtTime);
            now = clock.m_dtTime;
        }
        if (PlaybackTime::IsNoTime(front) || front > now)
            return;
        qDebug() << "[CYVOSearchStream::Update]" << now << front;
        queue->DispatchDisp();
    }
}

// ---- Decoders -----------------------------------------------------------------

QSharedPointer<CYVODecoderAdapter> CYVOSearchStream::CreateDecoder()
{
    // Never returns null: without a session or configuration the caller gets an adapter for which
    // no decoder module was loaded here.
    QSharedPointer<CYVODecoderAdapter> adapter(new CYVODecoderAdapter);
    QGlobalConfig* config = m_pSession ? m_pSession->GetGlobalConfig() : nullptr;
    if (config) {
        CEntityProtocol protocol;
        config->GetEntity(ENTITY_TYPE_PROTOCOL, static_cast<qint64>(m_nProtocolID), &protocol);
        adapter->LoadBy(config->GetDirectory(APP_DIRECTORY_MODULE), protocol.GetFileName(), protocol.GetFileExtName());
    }
    return adapter;
}

int CYVOSearchStream::GetNextDecodeID()
{
    // Finds the lowest free id, so 0, 1 and 3 in use give 2. The id is not reserved, so the caller
    // has to hold m_mtDecoder until it has stored the decoder. AddDecoder does, which means this
    // mutex must be recursive.
    QMutexLocker locker(&m_mtDecoder);
    int id = 0;
    while (m_mapDecoders.count(id))
        ++id;
    return id;
}

int CYVOSearchStream::AddDecoder(int displayChannel, QSharedPointer<DEVICE_INFO>& device)
{
    if (!device)
        return -1;
    // Held over AddQueue too, which takes the queue map's lock. Code that needs both locks has to
    // take them in this order, or two threads can deadlock.
    QMutexLocker locker(&m_mtDecoder);
    const int id = GetNextDecodeID();
    const QSharedPointer<CYVODecoderAdapter> adapter = CreateDecoder();
    adapter->SetDeviceChannel(device->GetDeviceChannel());
    const unsigned mask = device->GetVideoFilter();
    adapter->SetVideoFilter(mask);
    adapter->EnableDeinterlaceFilter(mask & kFilterDeinterlace);
    adapter->EnableRotationCW90Filter(mask & kFilterRotateCW);
    adapter->EnableRotationACW90Filter(mask & kFilterRotateACW);
    adapter->AddDisplayChannel(displayChannel);
    m_mapDecoders[id] = adapter;
    if (m_pDisplayControl && m_pDisplayControl->GetVistrel())
        m_pDisplayControl->GetVistrel()->SetPBDecoder(displayChannel, adapter->GetDecoderInterface());
    AddQueue(device->GetDeviceChannel());
    return id;
}

void CYVOSearchStream::UpdateDecoder(int id, int displayChannel)
{
    QMutexLocker locker(&m_mtDecoder);
    const auto found = m_mapDecoders.find(id);
    if (found == m_mapDecoders.end())
        return;
    found->second->ClearDisplayChannels();
    found->second->AddDisplayChannel(displayChannel);
}

int CYVOSearchStream::FindDecoder(int displayChannel)
{
    QMutexLocker locker(&m_mtDecoder);
    for (const auto& entry : m_mapDecoders) {
        if (entry.second->HaveAssigned(displayChannel))
            return entry.first;
    }
    // Real ids start at 0, so GetDecoderAdapter turns this -1 into a null pointer. The lookups by
    // display channel below chain the two calls and test only the pointer.
    return -1;
}

void CYVOSearchStream::RemoveDecoder(int displayChannel)
{
    qDebug() << "remove search decoder ID:" << displayChannel;
    QMutexLocker locker(&m_mtDecoder);
    const int id = FindDecoder(displayChannel);
    if (id < 0)
        return;
    // Read before the erase, which may destroy the adapter. The argument of this method is a
    // display channel, not a decoder id.
    const int deviceChannel = m_mapDecoders[id]->GetDeviceChannel();
    m_mapDecoders.erase(id);
    // The queue goes only when no remaining decoder's channel shares its slot.
    const int slot = SlotOf(deviceChannel);
    const bool shared = std::any_of(m_mapDecoders.begin(), m_mapDecoders.end(), [&](const auto& entry) {
        return SlotOf(entry.second->GetDeviceChannel()) == slot;
    });
    if (!shared)
        RemoveQueue(slot);
}

void CYVOSearchStream::ClearDecoders()
{
    {
        QMutexLocker locker(&m_mtDecoder);
        CVistrel* display = m_pDisplayControl ? m_pDisplayControl->GetVistrel() : nullptr;
        for (const auto& entry : m_mapDecoders) {
            // The display lets go of the decoder interface before the map is cleared, since
            // clearing may destroy the adapter behind it.
            if (display)
                display->SetPBDecoder(entry.second->GetFirstDisplayChannel(), nullptr);
        }
        m_mapDecoders.clear();
    }
    // Runs after m_mtDecoder is released, because workers need that mutex in
    // AdapterOfDeviceChannel to finish a frame.
    ClearQueues();
}

QSharedPointer<CYVODecoderAdapter> CYVOSearchStream::GetDecoderAdapter(int id)
{
    QMutexLocker locker(&m_mtDecoder);
    const auto found = m_mapDecoders.find(id);
    return found == m_mapDecoders.end() ? QSharedPointer<CYVODecoderAdapter>() : found->second;
}

QSharedPointer<CYVODecoderAdapter> CYVOSearchStream::AdapterOfDeviceChannel(int deviceChannel)
{
    // Returning a shared pointer lets a worker go on decoding after the lock is gone, even if
    // RemoveDecoder erases the entry meanwhile. If several decoders have the same device channel,
    // just one of them gets the frame.
    QMutexLocker locker(&m_mtDecoder);
    for (const auto& entry : m_mapDecoders) {
        if (entry.second->GetDeviceChannel() == deviceChannel)
            return entry.second;
    }
    return QSharedPointer<CYVODecoderAdapter>();
}

QSharedPointer<CYVODecoderAdapter> CYVOSearchStream::GetDecoderAdapterByDevCh(int deviceChannel)
{
    return AdapterOfDeviceChannel(deviceChannel);
}

void CYVOSearchStream::SwapDecoderAdapterDispchByDevCh(int deviceChannel, int displayChannel)
{
    QMutexLocker locker(&m_mtDecoder);
    // Does not stop at the first match: every decoder of the device channel is moved to the one
    // display channel.
    for (const auto& entry : m_mapDecoders) {
        if (entry.second->GetDeviceChannel() == deviceChannel) {
            entry.second->ClearDisplayChannels();
            entry.second->AddDisplayChannel(displayChannel);
        }
    }
}

int CYVOSearchStream::SetVideoFilter(int displayChannel, unsigned mask, const char* option)
{
    const QSharedPointer<CYVODecoderAdapter> adapter = GetDecoderAdapter(FindDecoder(displayChannel));
    if (adapter) {
        adapter->SetVideoFilterOption(option);
        adapter->SetVideoFilter(mask);
    }
    return 0;
}

unsigned CYVOSearchStream::GetVideoFilter(int displayChannel)
{
    const QSharedPointer<CYVODecoderAdapter> adapter = GetDecoderAdapter(FindDecoder(displayChannel));
    return adapter ? adapter->GetVideoFilter() : 0;
}

void CYVOSearchStream::SetFisheyeControl(int displayChannel, _FISHEYE_CONTROL* control)
{
    const QSharedPointer<CYVODecoderAdapter> adapter = GetDecoderAdapter(FindDecoder(displayChannel));
    if (!adapter || !control)
        return;
    // The display's and the plug-in's control structures are separate types, so they are copied
    // field by field; a field added to both has to be added here as well.
    _YVO_FISHEYE_CONTROL copy;
    copy.fPan = control->fPan;
    copy.fTilt = control->fTilt;
    copy.fZoom = control->fZoom;
    copy.nView = control->nView;
    copy.nMode = control->nMode;
    copy.bFlag = control->bFlag;
    adapter->SetFisheyeControl(&copy);
}

void CYVOSearchStream::RefreshVideo(int displayChannel)
{
    CVistrel* display = m_pDisplayControl ? m_pDisplayControl->GetVistrel() : nullptr;
    if (!display)
        return;
    const QSharedPointer<CYVODecoderAdapter> adapter = GetDecoderAdapter(FindDecoder(displayChannel));
    bool drawn = false;
    {
        QMutexLocker locker(&m_mtDecoder);
        // True only with a non-null adapter, which is why the adapter can be used below without
        // another test.
        drawn = adapter && adapter->m_pLastFrame;
    }
    if (!drawn) {
        display->ClearVideo(displayChannel);
        return;
    }
    // The last picture lives in the decoder: it is redrawn on the worker that decodes into it.
    m_pool.AddWorkerFuncParam(SlotOf(adapter->GetDeviceChannel()), &CYVOSearchStream::RefreshWorker, this,
                              reinterpret_cast<void*>(static_cast<intptr_t>(displayChannel)));
}

bool CYVOSearchStream::RefreshWorker(void* stream, void* displayChannel, int)
{
    // The pool passes only void pointers, so RefreshVideo packs the channel number into the
    // pointer itself. It is converted back here and must never be dereferenced.
    if (stream)
        static_cast<CYVOSearchStream*>(stream)->RedrawLastFrame(
            static_cast<int>(reinterpret_cast<intptr_t>(displayChannel)));
    return true;
}

void CYVOSearchStream::RedrawLastFrame(int displayChannel)
{
    CVistrel* display = m_pDisplayControl ? m_pDisplayControl->GetVistrel() : nullptr;
    // Looked up again on the worker, because the decoder may have been removed or moved to another
    // channel since the job was posted.
    const QSharedPointer<CYVODecoderAdapter> adapter = GetDecoderAdapter(FindDecoder(displayChannel));
    if (!display || !adapter)
        return;
    _MEDIA_INFO_T info{};
    uint32_t format = 0;
    {
        QMutexLocker locker(&m_mtDecoder);
        if (adapter->m_pLastFrame)
            std::memcpy(&info, adapter->m_pLastFrame, sizeof(info));
        format = uint32_t(adapter->m_nLastFrameValue);
    }
    // The structure starts zeroed, so a decoder without a kept frame has width 0 and ends up here
    // as well.
    if (info.nPictureWidth < 1 || info.nPictureHeight < 1) {
        display->ClearVideo(displayChannel);
        return;
    }
    // The kept frame carries the channel it was first drawn on, which may have changed since.
    info.nChannel = displayChannel;
    info.pFormat = &format;
    display->MediaRender(&info, false);
}

void CYVOSearchStream::AddQueue(int key)
{
    QWriteLocker locker(&m_mtQueueMap);
    const int slot = SlotOf(key);
    // Search and insert share one write lock, so channels with the same slot end up with a single
    // queue, and an existing one keeps its frames.
    if (m_mapQueues.find(slot) == m_mapQueues.end())
        StoreQueue(slot, true);
}
