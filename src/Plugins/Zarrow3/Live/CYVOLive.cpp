#include "CYVOLive.h"

#include "CBryEventCmdManager.h"
#include "CBryFrameRecord.h"
#include "CBryLiveUIThread.h"
#include "CBryOrlixCmdManager.h"
#include "CXmlSerializer.h"
#include "CYVOLiveConnParam.h"
#include "CYVOLiveStreamParam.h"
#include "RECEIVE_BUF.h"
#include "YVODefine.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr int kVideoBit = 1;
constexpr int kAllDataTypes = -1;
constexpr uint32_t kStreamClosedType = 0xFFFFFFFF;

// Event report fields.
constexpr size_t kEventDateOffset = 36;
constexpr int32_t kEventValue = 2000;
struct EventKind {
    size_t maskOffset;
    uint32_t type;
    int32_t index;
    bool timed;
};
constexpr EventKind kEventTable[] = {{20, 2, -1, true}, {24, 6, 0, false}, {28, 3, -1, false}};


QDateTime ReferenceTime()
{
    return QDateTime(QDate(2000, 1, 1), QTime(0, 0), Qt::LocalTime);
}

_YVOTIMEB Now()
{
    const qint64 milliseconds = QDateTime::currentMSecsSinceEpoch();
    _YVOTIMEB now;
    now.time = milliseconds / 1000;
    now.millitm = uint16_t(milliseconds % 1000);
    return now;
}

} // namespace

CYVOLive::CYVOLive(const CBryLiveLimits& limits)
    : m_limits(limits)
    , m_worker(std::make_unique<CBryLiveUIThread>(limits))
    , m_stream1(m_worker->Stream(0))
    , m_stream2(m_worker->Stream(1))
    , m_event(m_worker->Event())
    , m_orlix(m_worker->Orlix())
    , m_statusTime(ReferenceTime())
{
    for (auto& times : m_eventTimes)
        times.fill(m_statusTime);
    m_stream1->SetOwner(this);
    m_stream2->SetOwner(this);
    m_event->SetOwner(this);
}

CYVOLive::~CYVOLive()
{
    // Once detached, no handler of a connection reaches this object any more.
    m_stream1->SetOwner(nullptr);
    m_stream2->SetOwner(nullptr);
    m_event->SetOwner(nullptr);
    m_stream1.reset();
    m_stream2.reset();
    m_event.reset();
    m_orlix.reset();
    m_worker.reset();
}

unsigned long long CYVOLive::Source() const
{
    return reinterpret_cast<unsigned long long>(static_cast<const CYVOBase*>(this));
}

int CYVOLive::Connect(const QString& connection)
{
    CYVOLiveConnParam param;
    if (!CXmlSerializer::FromXml(connection, &param))
        return 0;
    return m_worker->Connect(param.strAddress, param.nPort, param.strUser.toUtf8(), param.strPassword.toUtf8(),
                             uint32_t(param.nOemCode))
               ? 1
               : 0;
}

void CYVOLive::Disconnect()
{
    m_worker->Disconnect();
}

bool CYVOLive::IsConnected()
{
    return m_worker->IsConnected();
}

int CYVOLive::OpenStream(const QString& stream)
{
    CYVOLiveStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || param.nStreamDataType == 0 || param.nChannel < 0)
        return 0;
    qDebug("[CYVOLive::OpenStream] INFO - OpenStream : dwStreamMask = %x", unsigned(param.nStreamDataType));
    if (!(param.nStreamDataType & kVideoBit))
        return 1;
    QMutexLocker locker(&m_streamMaskMutex);
    const uint32_t current = m_worker->GetMaskChannel();
    const uint32_t mask = current | CBryFrameRecord::ChannelBit(param.nChannel);
    qDebug("[CYVOLive::OpenStream] INFO - GetMaskChannel = %x / Channel = %d / Mask = %x", current, param.nChannel,
           mask);
    m_worker->SetMaskChannel(mask);
    return 1;
}

void CYVOLive::CloseStream(const QString& stream)
{
    qDebug("[CYVOLive::CloseStream] INFO - CloseStream =%s", qUtf8Printable(stream));
    CYVOLiveStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || param.nStreamDataType != kAllDataTypes || param.nChannel < 0)
        return;
    uint32_t mask = 0;
    {
        QMutexLocker locker(&m_streamMaskMutex);
        mask = m_worker->GetMaskChannel() & ~CBryFrameRecord::ChannelBit(param.nChannel);
        m_worker->SetMaskChannel(mask);
        m_worker->StartLiveStream(mask);
    }
    NotifyStreamClosed(param.nChannel);
    qDebug("[CYVOLive::CloseStream] INFO - Mask = 0x%08X", mask);
}

void CYVOLive::CloseStreamAll(const QString& stream)
{
    qDebug("[CYVOLive::CloseStreamAll] INFO - CloseStreamAll =%s", qUtf8Printable(stream));
    CYVOLiveStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || param.nStreamDataType != kAllDataTypes)
        return;
    uint32_t old = 0;
    {
        QMutexLocker locker(&m_streamMaskMutex);
        old = m_worker->GetMaskChannel();
        m_worker->StartLiveStream(0);
        m_worker->SetMaskChannel(0);
    }
    for (int channel = 0; channel < kChannels; ++channel) {
        if (old & CBryFrameRecord::ChannelBit(channel))
            NotifyStreamClosed(channel);
    }
}

bool CYVOLive::IsStreamOpened(const QString& stream)
{
    qDebug("[CYVOLive::IsStreamOpened] INFO - IsStreamOpened =%s", qUtf8Printable(stream));
    CYVOLiveStreamParam param;
    if (!CXmlSerializer::FromXml(stream, &param) || !(param.nStreamDataType & kVideoBit) || param.nChannel < 0)
        return false;
    return (m_worker->GetMaskChannel() & CBryFrameRecord::ChannelBit(param.nChannel)) != 0;
}

void CYVOLive::NotifyStreamClosed(int channel)
{
    CBryFrameRecord::ReportStream(*this, Source(), YVO_MSG_STREAM_CLOSED, channel, kStreamClosedType);
}

void CYVOLive::SetViewLayout(bool secondStream)
{
    m_worker->SetSecondStream(secondStream);
}

void CYVOLive::SetStreamType(int type)
{
    if (type == m_worker->GetStreamType())
        return;
    QMutexLocker locker(&m_streamMaskMutex);
    m_worker->SetStreamType(type);
    m_worker->StartLiveStream(m_worker->GetMaskChannel());
}

int CYVOLive::SetEventChannel(uint32_t mask)
{
    m_event->SetEventChannel(mask);
    return 1;
}

int CYVOLive::SetChannel(int channel, bool add, bool secondStream, bool apply)
{
    m_worker->SetChannel(channel, add, secondStream, apply);
    return 1;
}

int CYVOLive::RemoveChannel(int channel)
{
    m_worker->RemoveChannel(channel);
    return 1;
}

int CYVOLive::RemoveAllChannel()
{
    m_worker->RemoveAllChannel();
    return 1;
}

void CYVOLive::OnLiveFrame(const RECEIVE_BUF& frame)
{
    QMutexLocker locker(&m_deliveryMutex);
    switch (frame.header.Type()) {
    case Bry::kTypeVideo: DeliverVideo(frame); break;
    case Bry::kTypeAudio:
    case Bry::kTypeAudio2: DeliverAudio(frame); break;
    default: break;
    }
}

void CYVOLive::DeliverVideo(const RECEIVE_BUF& frame)
{
    const PACKET_HEADER& header = frame.header;
    _YVODATAVIDEO video;
    CBryFrameRecord::VideoInfo(header, true, video);

    _YVOSTREAMDATA data;
    data.nOrigin = YVO_STREAM_LIVE;
    data.nMediaType = YVO_MEDIA_VIDEO;
    data.nChannel = header.U32(CBryFrameRecord::kVideoChannelOffset);
    data.pData = const_cast<uint8_t*>(frame.pData);
    data.nLength = int32_t(header.U32(Bry::kOffsetCode));
    data.pInfo = &video;
    data.tmReceive = Now();
    const QDateTime time = CBryFrameRecord::WallClock(header.bytes);
    data.tmFrame.time = time.isValid() ? time.toSecsSinceEpoch() : 0;
    data.tmFrame.millitm = CBryFrameRecord::Milliseconds(header.U32(CBryFrameRecord::kVideoMicrosecondsOffset));
    NotifyStream(Source(), &data);
}

void CYVOLive::DeliverAudio(const RECEIVE_BUF& frame)
{
    const PACKET_HEADER& header = frame.header;
    _YVODATAAUDIO audio;
    CBryFrameRecord::AudioInfo(header, audio);
    audio.nParam = header.Type() == Bry::kTypeAudio2 ? CBryFrameRecord::kAudioRate : 0;

    _YVOSTREAMDATA data;
    data.nOrigin = YVO_STREAM_LIVE;
    data.nMediaType = YVO_MEDIA_AUDIO;
    data.nChannel = header.U32(CBryFrameRecord::kAudioChannelOffset);
    data.pData = const_cast<uint8_t*>(frame.pData) + CBryFrameRecord::kAudioPrefixSize;
    data.nLength = int32_t(header.U32(Bry::kOffsetCode) - CBryFrameRecord::kAudioPrefixSize);
    data.pInfo = &audio;
    data.tmReceive = Now();
    data.tmFrame.time = header.U32(CBryFrameRecord::kAudioSecondsOffset);
    data.tmFrame.millitm = CBryFrameRecord::Milliseconds(header.U32(CBryFrameRecord::kAudioMicrosecondsOffset));
    NotifyStream(Source(), &data);
}

void CYVOLive::OnLiveMessage(_YVONOTIFYMSG& message)
{
    NotifyMessage(Source(), &message);
}

void CYVOLive::OnLiveFailed()
{
    resetEventFlag();
}

uint32_t CYVOLive::LoginSelection(const CBryLiveCmdManager& connection)
{
    return m_worker->LoginSelection(connection);
}

void CYVOLive::resetEventFlag()
{
    QMutexLocker locker(&m_deliveryMutex);
    for (auto& flags : m_eventFlags)
        flags.fill(0);
}

void CYVOLive::OnEventReport(const uint8_t* report)
{
    QMutexLocker locker(&m_deliveryMutex);
    const QDateTime now = m_limits.clock.Now();
    const uint8_t* date = report + kEventDateOffset;
    const QDateTime reportTime(QDate(2000 + int8_t(date[0]), date[1], date[2]), QTime(date[3], date[4], date[5]),
                               Qt::LocalTime);
    for (int channel = 0; channel < kChannels; ++channel) {
        for (int kind = 0; kind < kEventKinds; ++kind) {
            uint32_t& flag = m_eventFlags[size_t(kind)][size_t(channel)];
            if (!(Bry::U32(report, kEventTable[kind].maskOffset) & CBryFrameRecord::ChannelBit(channel))) {
                flag = 0;
                continue;
            }
            if (flag != 0)
                continue;
            flag = 1;
            QDateTime& last = m_eventTimes[size_t(kind)][size_t(channel)];
            if (last.secsTo(now) < m_limits.eventSpacingSeconds)
                continue;
            last = now;
            _YVOEVENTDATA event;
            event.nEventType = kEventTable[kind].type;
            event.nEventValue = kEventValue;
            event.nEventIndex = kEventTable[kind].index;
            event.nChannel = channel;
            if (kEventTable[kind].timed && reportTime.isValid())
                event.nEventTime = uint64_t(std::max<qint64>(reportTime.toSecsSinceEpoch(), 0));
            _YVONOTIFYMSG message;
            message.nType = YVO_MSG_EVENT;
            message.nParam = reinterpret_cast<uint64_t>(&event);
            NotifyMessage(Source(), &message);
        }
    }
}
