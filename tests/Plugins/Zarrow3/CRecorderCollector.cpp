#include "CRecorderCollector.h"

#include "_YVORECRANGE.h"

QVector<CRecorderCollector::Frame> CRecorderCollector::Frames() const
{
    QMutexLocker locker(&m_mutex);
    return m_frames;
}

QVector<CRecorderCollector::Frame> CRecorderCollector::Frames(uint32_t media, uint32_t channel) const
{
    QVector<Frame> found;
    for (const Frame& frame : Frames()) {
        if (frame.media == media && frame.channel == channel)
            found.append(frame);
    }
    return found;
}

QVector<CRecorderCollector::Message> CRecorderCollector::Messages() const
{
    QMutexLocker locker(&m_mutex);
    return m_messages;
}

QVector<CRecorderCollector::Message> CRecorderCollector::Messages(uint32_t type) const
{
    QVector<Message> found;
    for (const Message& message : Messages()) {
        if (message.type == type)
            found.append(message);
    }
    return found;
}

void CRecorderCollector::Clear()
{
    QMutexLocker locker(&m_mutex);
    m_frames.clear();
    m_messages.clear();
}

void CRecorderCollector::OnFrame(unsigned long long, _YVOSTREAMDATA* frame, void* context)
{
    Frame copy;
    copy.origin = frame->nOrigin;
    copy.media = frame->nMediaType;
    copy.channel = frame->nChannel;
    if (frame->pData && frame->nLength > 0)
        copy.payload = QByteArray(reinterpret_cast<const char*>(frame->pData), frame->nLength);
    if (const _YVODATAVIDEO* video = frame->Video()) {
        copy.codec = video->nCodec;
        copy.width = video->nWidth;
        copy.height = video->nHeight;
        copy.frameType = video->nFrameType;
        copy.property1 = video->nProperty1;
        copy.property2 = video->bProperty2;
    } else if (const _YVODATAAUDIO* audio = frame->Audio()) {
        copy.codec = audio->nCodec;
        copy.audioParam = audio->nParam;
        copy.sampleRate = audio->nSampleRate;
    }
    copy.time = frame->tmFrame.time;
    copy.milliseconds = frame->tmFrame.millitm;
    copy.receiveTime = frame->tmReceive.time;
    copy.receiveMilliseconds = frame->tmReceive.millitm;
    copy.syncPlay = frame->nSyncPlay;
    auto* collector = static_cast<CRecorderCollector*>(context);
    QMutexLocker locker(&collector->m_mutex);
    collector->m_frames.append(copy);
}

void CRecorderCollector::OnMessage(unsigned long long, _YVONOTIFYMSG* message, void* context)
{
    Message copy;
    copy.type = message->nType;
    copy.value = message->nValue;
    copy.hasExtras = message->bHasCapability;
    std::copy_n(message->aCapability, 4, copy.flags);
    copy.flags[4] = message->nCapability5;
    copy.masks[0] = message->nChannelMask1;
    copy.masks[1] = message->nChannelMask2;
    copy.masks[2] = message->nChannelMask3;
    copy.param = message->nParam;
    if ((message->nType == YVO_MSG_STREAM_CLOSED || message->nType == YVO_MSG_STREAM_OPENED) && message->nParam) {
        const auto* stream = reinterpret_cast<const _YVOMSGSTREAMPARAM*>(message->nParam);
        copy.channel = stream->nChannel;
        copy.streamType = stream->nStreamType;
    }
    if (message->nType == YVO_MSG_EVENT && message->nParam) {
        const auto* event = reinterpret_cast<const _YVOEVENTDATA*>(message->nParam);
        copy.channel = uint32_t(event->nChannel);
        copy.eventType = event->nEventType;
        copy.eventValue = event->nEventValue;
        copy.eventIndex = event->nEventIndex;
        copy.eventTime = event->nEventTime;
    }
    if (message->nType == YVO_MSG_EXPORT_SIZE && message->nParam)
        copy.exportSize = *reinterpret_cast<const int64_t*>(message->nParam);
    if (message->nType == YVO_MSG_RECORD_RANGE && message->nParam) {
        const auto* range = reinterpret_cast<const _YVORECRANGE*>(message->nParam);
        copy.rangeCurrent = range->dtCurrent;
        copy.rangeFirst = range->dtFirst;
        copy.rangeLast = range->dtLast;
    }
    if (message->nType == YVO_MSG_RECORD_1MIN && message->nParam)
        copy.minuteMap = std::make_shared<COMMONDEFINE::REC_RANGE_1MIN_INFO_EX>(
            *reinterpret_cast<const COMMONDEFINE::REC_RANGE_1MIN_INFO_EX*>(message->nParam));
    if (message->nType == YVO_MSG_RECORD_30MIN && message->nParam)
        copy.halfHourMap = std::make_shared<COMMONDEFINE::REC_RANGE_30MIN_INFO_EX>(
            *reinterpret_cast<const COMMONDEFINE::REC_RANGE_30MIN_INFO_EX*>(message->nParam));
    if (message->nType == YVO_MSG_RECORD_1DAY && message->nParam)
        copy.dayMap = std::make_shared<COMMONDEFINE::REC_RANGE_1DAY_INFO_EX>(
            *reinterpret_cast<const COMMONDEFINE::REC_RANGE_1DAY_INFO_EX*>(message->nParam));
    auto* collector = static_cast<CRecorderCollector*>(context);
    QMutexLocker locker(&collector->m_mutex);
    collector->m_messages.append(copy);
}
