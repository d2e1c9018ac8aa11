// Playback control and the playback streams of the search object.
#include "CYVOSearch.h"

#include "CBryFrameRecord.h"
#include "CBrySearchCmdManager.h"
#include "CBrySearchUIThread.h"
#include "CXmlSerializer.h"
#include "CYVOSearchPlaybackParam.h"
#include "CYVOSearchStreamParam.h"
#include "RECEIVE_BUF.h"
#include "YVODefine.h"
#include "_BRY_DVR_CONTROL_CMD.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr int kVideoBit = 1;
// As -1 has all bits set, it also passes a test for kVideoBit, so OpenStream and IsStreamOpened
// accept it as a video request.
constexpr int kAllDataTypes = -1;
constexpr uint64_t kStreamClosedType = 0xFFFFFFFF;
// One channel for each bit of the 32-bit channel mask.
constexpr int kChannels = 32;

// Compared directly with nPlaybackType of the request, so the numbers are part of the request
// format.
enum PlaybackType {
    kStop = 0,
    kForward = 1,
    kBackward = 2,
    kPreviousStep = 3,
    kNextStep = 4,
    kSeekFirst = 5,
    kSeekLast = 6,
    kSeek = 7,
};

enum StepCode : uint32_t { kStepPrevious = 58, kStepNext = 59 };

// A playback command's time is handed over as date and clock parts: the wall clock as it reads.
QDateTime WallClockParts(const QDateTime& time)
{
    // Relabels without converting: 14:30 in a zone two hours ahead stays 14:30 and does not become
    // 12:30. An invalid time gives a null one, which Stop and PlayStart test for.
    return time.isValid() ? QDateTime(time.date(), time.time(), Qt::UTC) : QDateTime();
}

} // namespace

// Only video changes the channel mask; a request without the video bit still returns 1 but has no
// effect. The worker is not told here: ForwardPlay hands it the mask when play starts.
int CYVOSearch::OpenStream(QString stream)
{
    CYVOSearchStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || param.nStreamDataType == 0 || param.nChannel < 0)
        return 0;
    if (param.nStreamDataType & kVideoBit) {
        {
            // Reading the mask and writing it back must be one step, or two threads opening
            // channels together could lose one of the bits.
            QMutexLocker locker(&m_commandMutex);
            m_connection->SetMaskChannel(m_connection->GetMaskChannel() | CBryFrameRecord::ChannelBit(param.nChannel));
        }
        // Reported after the lock is released: QMutex is not recursive by default, so a listener
        // that called back into a locking method would otherwise block.
        CBryFrameRecord::ReportStream(*this, Source(), YVO_MSG_STREAM_OPENED, param.nChannel, uint32_t(param.nStreamDataType));
    }
    return 1;
}

void CYVOSearch::CloseStream(QString stream)
{
    CYVOSearchStreamParam param;
    // Closing works only for all data types at once; a request naming single types is ignored.
    if (!CXmlSerializer::FromXml(stream, &param) || param.nStreamDataType != kAllDataTypes || param.nChannel < 0)
        return;
    {
        QMutexLocker locker(&m_commandMutex);
        const uint32_t mask = m_connection->GetMaskChannel() & ~CBryFrameRecord::ChannelBit(param.nChannel);
        m_connection->SetMaskChannel(mask);
        // Kept under the same lock as the mask change, so the worker gets the masks in the order
        // they were set.
        m_worker->SetStreamMode(mask);
    }
    CBryFrameRecord::ReportStream(*this, Source(), YVO_MSG_STREAM_CLOSED, param.nChannel, kStreamClosedType);
}

void CYVOSearch::CloseStreamAll(QString stream)
{
    CYVOSearchStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || param.nStreamDataType != kAllDataTypes)
        return;
    uint32_t old = 0;
    {
        QMutexLocker locker(&m_commandMutex);
        // The old mask is saved before clearing, since the loop below reports a close only for
        // channels that were open.
        old = m_connection->GetMaskChannel();
        m_connection->SetMaskChannel(0);
        m_worker->SetStreamMode(0);
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        if (old & CBryFrameRecord::ChannelBit(channel))
            CBryFrameRecord::ReportStream(*this, Source(), YVO_MSG_STREAM_CLOSED, channel, kStreamClosedType);
    }
}

bool CYVOSearch::IsStreamOpened(QString stream)
{
    qDebug("IsStreamOpened = %s", qUtf8Printable(stream));
    CYVOSearchStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || !(param.nStreamDataType & kVideoBit) || param.nChannel < 0)
        return false;
    return (m_connection->GetMaskChannel() & CBryFrameRecord::ChannelBit(param.nChannel)) != 0;
}

// ---- Commands ------------------------------------------------------------------

int CYVOSearch::DoPlayback(QString playback)
{
    // An unparsable request is the only case that returns 0. Unknown types and failed worker
    // commands still give 1.
    CYVOSearchPlaybackParam param;
    if (!CXmlSerializer::FromXml(playback, &param))
        return 0;
    // Comes before the command itself so that a play request already goes out with the chosen
    // stream.
    ChooseStream(param.nStreamQuality);
    const QDateTime time = WallClockParts(param.dtPlaybackTime);
    switch (param.nPlaybackType) {
    case kStop:
        qDebug("---------- YVO_PLAYBACK_STOP ----------");
        Stop(param.bUseTime, time);
        break;
    case kForward:
        qDebug("---------- YVO_PLAYBACK_FORWARD_PLAY ----------");
        // Resuming only sends the play command. It skips PlayStart, so a pending seek stays
        // pending, and direction, speed and section are unchanged.
        if (param.bIsResume)
            m_worker->PlaybackCtrlCmd(m_connection->Capabilities().playPause ? BRY_DVR_CTL_CMD_PB_PLAY_SELVANTA
                                                                            : BRY_DVR_CTL_CMD_PB_PLAY);
        else
            ForwardPlay(time, param.fSpeed, param.nOverlapID);
        break;
    case kBackward:
        qDebug("---------- YVO_PLAYBACK_BACKWARD_PLAY ----------");
        BackwardPlay(time, param.fSpeed, param.nOverlapID);
        break;
    case kPreviousStep: m_worker->PlaybackCtrlCmd(kStepPrevious); break;
    case kNextStep: m_worker->PlaybackCtrlCmd(kStepNext); break;
    case kSeekFirst:
    case kSeekLast: qDebug("Not Supperted"); break;
    case kSeek: Seek(time, param.bIsStop, param.nOverlapID); break;
    default: break;
    }
    return 1;
}

// Quality 1 takes the second stream and 0 the main one. Other values go by the layout: layout 4
// gives the main stream, 16 the second. Unlike SetStreamType, no change message is sent.
void CYVOSearch::ChooseStream(int quality)
{
    m_streamType = quality;
    UseSubStream(quality == kSecondStream || (quality != kMainStream && !IsSmallLayout(m_viewLayout)));
}

void CYVOSearch::Stop(bool useTime, const QDateTime& time)
{
    // Set before the command goes out, because the reply can arrive on another thread at once.
    m_pauseReported = !useTime;
    if (m_connection->Capabilities().playPause)
        m_worker->PlaybackCtrlPause(BRY_DVR_CTL_CMD_PB_PAUSE_SELVANTA, useTime);
    else
        m_worker->PlaybackCtrlCmd(BRY_DVR_CTL_CMD_PB_PAUSE);
    // Only a pause of forward play without useTime moves the stored position to the given time,
    // where the next play then starts.
    if (useTime || !m_connection->IsForward() || !time.isValid())
        return;
    m_lastFrameMs = time.toMSecsSinceEpoch();
    qDebug() << "lastFrameTime =" << time;
}

// Uses up the pending seek, so it counts for one play only. Example: with the last frame at
// 10:00:05, a play command for 09:00:00 starts at 10:00:05, unless a seek came before it.
_DATETIME_PARAM CYVOSearch::PlayStart(const QDateTime& given, const char* line)
{
    QDateTime start;
    {
        QMutexLocker locker(&m_commandMutex);
        if (m_seekPending) {
            m_seekPending = false;
            start = m_seekTime;
        }
    }
    // Read once into a local, as the I/O threads may change it between the test and the
    // conversion.
    const qint64 last = m_lastFrameMs;
    if (!start.isValid() && last != 0)
        start = QDateTime::fromMSecsSinceEpoch(last, Qt::UTC);
    // Before any seek or frame, the command's own time is the position.
    if (!start.isValid())
        start = given;
    qDebug() << line << start;
    return _DATETIME_PARAM::From(start);
}

void CYVOSearch::ForwardPlay(const QDateTime& time, float speed, int overlapId)
{
    // The position is taken before the new playback starts, whose frames would overwrite
    // m_lastFrameMs.
    const _DATETIME_PARAM start = PlayStart(time, "YVO_PLAYBACK_FORWARD_PLAY Time");
    m_connection->SetForward(true);
    m_connection->SetSpeed(speed);
    {
        QMutexLocker locker(&m_commandMutex);
        m_selectedOverlapId = overlapId;
    }
    m_worker->SetStreamMode(m_connection->GetMaskChannel());
    m_worker->StartPlaybackCmd(start, overlapId);
    m_worker->FastForward();
}

// Differs from ForwardPlay in not passing the channel mask to the worker. With the direction set
// to backward, a later Stop also leaves the stored position alone.
void CYVOSearch::BackwardPlay(const QDateTime& time, float speed, int overlapId)
{
    const _DATETIME_PARAM start = PlayStart(time, "YVO_PLAYBACK_BACKWARD_PLAY Time");
    {
        QMutexLocker locker(&m_commandMutex);
        m_selectedOverlapId = overlapId;
    }
    // The rewind request carries the new speed.
    m_connection->SetForward(false);
    m_connection->SetSpeed(speed);
    m_worker->StartPlaybackCmd(start, overlapId);
    m_worker->FastRew();
}

// Without isStop the time is only noted and PlayStart uses it at the next play. With isStop a
// preview is requested at once as well, and the seek still stays pending for that play.
void CYVOSearch::Seek(const QDateTime& time, bool isStop, int overlapId)
{
    qDebug("YVO_PLAYBACK_SEEK");
    {
        QMutexLocker locker(&m_commandMutex);
        m_seekTime = time;
        m_seekPending = true;
        if (isStop)
            m_selectedOverlapId = overlapId;
    }
    if (!isStop)
        return;
    qDebug() << "seek time" << time;
    m_worker->PreviewCmd(_DATETIME_PARAM::From(time), overlapId);
}

// ---- Stream choice -------------------------------------------------------------

bool CYVOSearch::UseSubStream(bool second)
{
    m_connection->SetSubStream(second);
    return m_subStream.exchange(second);
}

void CYVOSearch::SetStreamType(int type)
{
    if (!m_connection->Capabilities().dualRecording || m_streamType == type)
        return;
    m_streamType = type;
    // Here any type other than main and auto means the second stream. Going from auto with layout
    // 16 to type 1 keeps the second stream, so no message is sent.
    const bool second = type == kAutoStream ? !IsSmallLayout(m_viewLayout) : type != kMainStream;
    if (UseSubStream(second) != second)
        Notify(YVO_MSG_STREAM_CHANGED);
}

void CYVOSearch::SetViewLayout(int layout)
{
    if (!m_connection->Capabilities().dualRecording)
        return;
    // With a fixed stream the layout is only remembered, for a later switch to auto.
    if (m_streamType != kAutoStream) {
        m_viewLayout = layout;
        return;
    }
    if (m_viewLayout.exchange(layout) == layout)
        return;
    // Only crossing the limit of 4 matters: going from 1 to 4 changes nothing, from 4 to 9 selects
    // the second stream and notifies.
    const bool second = !IsSmallLayout(layout);
    if (UseSubStream(second) != second)
        Notify(YVO_MSG_STREAM_CHANGED);
}

// ---- Frames --------------------------------------------------------------------

void CYVOSearch::OnPlaybackStream(const RECEIVE_BUF& frame)
{
    switch (frame.header.Type()) {
    case Bry::kTypeVideo: DeliverVideo(frame, false); break;
    case Bry::kTypeSearchPicture: DeliverVideo(frame, true); break;
    case Bry::kTypeAudio:
    case Bry::kTypeAudio2: DeliverAudio(frame); break;
    default: break;
    }
}

void CYVOSearch::DeliverVideo(const RECEIVE_BUF& frame, bool picture)
{
    _YVODATAVIDEO video;
    _YVOSTREAMDATA data;
    CBryFrameRecord::RecordedVideo(frame, !picture, "CYVOSearch::DeliverVideo", video, data);
    // Thumbnails must not move the playback position, and a time of 0 is skipped because 0 means
    // no frame yet. Seconds become milliseconds: 50 is stored as 50000.
    if (!picture && data.tmReceive.time != 0)
        m_lastFrameMs = data.tmReceive.time * 1000;
    data.nMediaType = picture ? YVO_MEDIA_THUMBNAIL : YVO_MEDIA_VIDEO;
    data.nSyncPlay = picture ? 0 : m_syncPlayback.load();
    NotifyStream(Source(), &data);
}

// Audio leaves m_lastFrameMs alone, so the position follows video frames only.
void CYVOSearch::DeliverAudio(const RECEIVE_BUF& frame)
{
    _YVODATAAUDIO audio;
    _YVOSTREAMDATA data;
    CBryFrameRecord::RecordedAudio(frame, audio, data);
    NotifyStream(Source(), &data);
}
