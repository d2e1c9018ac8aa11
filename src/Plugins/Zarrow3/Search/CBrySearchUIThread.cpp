#include "CBrySearchUIThread.h"

#include "BryEventTypeMaps.h"
#include "CBryFrameRecord.h"
#include "CBryWaitGuard.h"
#include "_BRY_DVR_CONTROL_CMD.h"

#include <QDebug>

namespace {

enum SpeedCode : uint32_t {
    kFastForwardStep = 8,
    kRewindStep = 9,
    kS2FastForward = 94,
    kS2Rewind = 95,
};

} // namespace

CBrySearchUIThread::CBrySearchUIThread(const CBrySearchLimits& limits)
    : m_limits(limits)
    , m_connection(std::make_shared<CBrySearchCmdManager>(limits))
{
}

CBrySearchUIThread::~CBrySearchUIThread()
{
    qDebug("~CBrySearchUIThread()");
    m_connection->Disconnect(false);
}

bool CBrySearchUIThread::Connect(const QString& address, int port, const QByteArray& user,
                                 const QByteArray& password, uint32_t oemCode)
{
    m_connection->SetOemCode(oemCode);
    return m_connection->Connect(address, port, user, password);
}

bool CBrySearchUIThread::Disconnect()
{
    m_connection->Disconnect(false);
    return true;
}

bool CBrySearchUIThread::SetStreamMode(uint32_t mask)
{
    m_connection->SetStreamMode(mask);
    return true;
}

uint32_t CBrySearchUIThread::GetMaskChannel() const
{
    return m_connection->GetMaskChannel();
}

uint32_t CBrySearchUIThread::ChannelMask(const std::list<int>& channels)
{
    uint32_t mask = 0;
    for (const int channel : channels)
        mask |= CBryFrameRecord::ChannelBit(channel);
    return mask;
}

// ---- Playback ------------------------------------------------------------------

bool CBrySearchUIThread::StartPlaybackCmd(const _DATETIME_PARAM& time, int overlapId)
{
    m_connection->StartPlaybackCmd(time, uint32_t(overlapId));
    return true;
}

bool CBrySearchUIThread::PreviewCmd(const _DATETIME_PARAM& time, int overlapId)
{
    m_connection->PreviewCmd(time, uint32_t(overlapId));
    return true;
}

bool CBrySearchUIThread::PlaybackCtrlCmd(uint32_t code)
{
    const bool pause = code == BRY_DVR_CTL_CMD_PB_PAUSE || code == BRY_DVR_CTL_CMD_PB_PAUSE_SELVANTA;
    return PlaybackCtrlPause(code, pause);
}

bool CBrySearchUIThread::PlaybackCtrlPause(uint32_t code, bool wait)
{
    CBryWaitGuard guard(m_waiting);
    const bool sent = m_connection->PlaybackCtrlCmd(code);
    if (!wait)
        return true;
    return sent && guard.Acquired() && m_connection->blockWait(m_limits.pauseWait);
}

bool CBrySearchUIThread::FastForward()
{
    const int speed = int(m_connection->Speed());
    const CBrySearchCapabilities capabilities = m_connection->Capabilities();
    if (capabilities.s2) {
        if (speed >= (capabilities.syncPlayback ? 2 : 3))
            m_connection->S2PlaybackSpeedCtrlCmd(kS2FastForward, uint32_t(speed + 1));
        return true;
    }
    for (int step = 1; step < speed; ++step)
        m_connection->PlaybackCtrlCmd(kFastForwardStep);
    return true;
}

bool CBrySearchUIThread::FastRew()
{
    const int speed = int(m_connection->Speed());
    if (!m_connection->Capabilities().s2) {
        m_connection->PlaybackCtrlCmd(kRewindStep);
        return true;
    }
    static const uint32_t kRewindValues[] = {3, 4, 5, 6, 6};
    const uint32_t value = speed >= 1 && speed <= 5 ? kRewindValues[speed - 1] : uint32_t(speed);
    m_connection->S2PlaybackSpeedCtrlCmd(kS2Rewind, value);
    return true;
}

bool CBrySearchUIThread::GetThumbnail(int channel, const _DATETIME_PARAM& time, uint64_t key, int value)
{
    return m_connection->GetThumbnail(channel, time, key, value);
}

// ---- Record information --------------------------------------------------------

bool CBrySearchUIThread::GetRecStatusDayHourInfo(const _DATETIME_PARAM& time, uint32_t flag, int overlapId)
{
    if (!m_connection->IsLinked())
        return false;
    m_connection->GetRecStatusDayHourInfo(time, flag, uint32_t(overlapId));
    return true;
}

bool CBrySearchUIThread::GetRecStatusHourInfo(const _DATETIME_PARAM& time, int overlapId)
{
    if (!m_connection->IsLinked())
        return false;
    m_connection->GetRecStatusHourInfo(time, uint32_t(overlapId));
    return true;
}

bool CBrySearchUIThread::GetRecStatusMinInfo(const _DATETIME_PARAM& time, int overlapId)
{
    if (!m_connection->IsLinked())
        return false;
    m_connection->GetRecStatusMinInfo(time, uint32_t(overlapId));
    return true;
}

bool CBrySearchUIThread::ReqRecStartEndInfo()
{
    m_connection->reqRecStartEndInfo();
    return true;
}

bool CBrySearchUIThread::ReqRec1MinInfo(const _DATETIME_PARAM& time, uint32_t range)
{
    return m_connection->reqRec1MinInfo(time, range);
}

bool CBrySearchUIThread::ReqRec30MinInfo(const _DATETIME_PARAM& time, uint32_t range)
{
    return m_connection->reqRec30MinInfo(time, range);
}

bool CBrySearchUIThread::ReqRec1DayInfo(const _DATETIME_PARAM& time, uint32_t range)
{
    return m_connection->reqRec1DayInfo(time, range);
}

bool CBrySearchUIThread::GetOverlapResult(const _DATETIME_PARAM& time, bool wait)
{
    if (!wait) {
        m_connection->GetOverlapResult(time);
        return true;
    }
    CBryWaitGuard guard(m_waiting);
    if (!guard.Acquired() || !m_connection->IsLinked())
        return false;
    // An earlier request still outstanding: its reply ends this wait.
    m_connection->GetOverlapResult(time);
    return m_connection->PollingMsg(m_limits.overlapWait);
}

// ---- Searches ------------------------------------------------------------------

uint32_t CBrySearchUIThread::EventMask(const std::vector<int>& types)
{
    uint32_t mask = 0;
    for (const int type : types)
        mask |= Ardova2BryEventType(unsigned(type));
    return mask;
}

std::vector<uint32_t> CBrySearchUIThread::VATypes(const std::vector<int>& types)
{
    std::vector<uint32_t> codes;
    for (const int type : types)
        codes.push_back(Ardova2BryVAEventType(unsigned(type)));
    return codes;
}

bool CBrySearchUIThread::WaitTotal(CBrySearchStore::Kind kind, int& count)
{
    if (!m_connection->PollingMsg(m_limits.searchWait))
        return false;
    count = int(m_connection->Store(kind).Total());
    return true;
}

bool CBrySearchUIThread::GetEventCount(const std::list<int>& channels, const std::vector<int>& types,
                                       const QDateTime& start, const QDateTime& end, int& count, int overlapId)
{
    CBryWaitGuard guard(m_waiting);
    if (!guard.Acquired())
        return false;
    qDebug() << "[CBrySearchUIThread::GetEventCount] INFO -" << start << end;
    return m_connection->GetEventCount(ChannelMask(channels), EventMask(types), _DATETIME_PARAM::WallClockOf(start), _DATETIME_PARAM::WallClockOf(end),
                                       uint32_t(overlapId))
           && WaitTotal(CBrySearchStore::kEvents, count);
}

bool CBrySearchUIThread::GetEvents(const std::list<int>& channels, const std::vector<int>& types, int first,
                                   int last, const QDateTime& start, const QDateTime& end, int overlapId)
{
    CBryWaitGuard guard(m_waiting);
    if (!guard.Acquired())
        return false;
    bool needsWait = false;
    if (!m_connection->GetEventData(ChannelMask(channels), EventMask(types), uint32_t(first), uint32_t(last),
                                    _DATETIME_PARAM::WallClockOf(start), _DATETIME_PARAM::WallClockOf(end), uint32_t(overlapId), needsWait))
        return false;
    return !needsWait || m_connection->PollingMsg(m_limits.searchWait);
}

bool CBrySearchUIThread::GetVAEventCount(const std::list<int>& channels, const std::vector<int>& types,
                                         const QDateTime& start, const QDateTime& end, int& count, int overlapId)
{
    CBryWaitGuard guard(m_waiting);
    if (!guard.Acquired())
        return false;
    return m_connection->GetVAEventCount(ChannelMask(channels), VATypes(types), _DATETIME_PARAM::WallClockOf(start), _DATETIME_PARAM::WallClockOf(end),
                                         uint32_t(overlapId))
           && WaitTotal(CBrySearchStore::kVA, count);
}

bool CBrySearchUIThread::GetVAEvents(const std::list<int>& channels, const std::vector<int>& types, int first,
                                     int last, const QDateTime& start, const QDateTime& end, int overlapId)
{
    CBryWaitGuard guard(m_waiting);
    if (!guard.Acquired())
        return false;
    bool needsWait = false;
    if (!m_connection->GetVAEventData(ChannelMask(channels), VATypes(types), uint32_t(first), uint32_t(last),
                                      _DATETIME_PARAM::WallClockOf(start), _DATETIME_PARAM::WallClockOf(end), uint32_t(overlapId), needsWait))
        return false;
    return !needsWait || m_connection->PollingMsg(m_limits.searchWait);
}

bool CBrySearchUIThread::GetPosEventCount(const std::list<int>& channels, const QDateTime& start,
                                          const QDateTime& end, int overlapId, const QString& filter, int pageSize,
                                          int& count)
{
    CBryWaitGuard guard(m_waiting);
    if (!guard.Acquired())
        return false;
    return m_connection->GetPosEventCount(ChannelMask(channels), _DATETIME_PARAM::WallClockOf(start), _DATETIME_PARAM::WallClockOf(end),
                                          uint32_t(overlapId), filter, uint32_t(pageSize))
           && WaitTotal(CBrySearchStore::kPos, count);
}

bool CBrySearchUIThread::GetPosEvents(const std::list<int>& channels, int first, const QDateTime& start,
                                      const QDateTime& end, int overlapId, const QString& filter, int pageSize)
{
    CBryWaitGuard guard(m_waiting);
    if (!guard.Acquired())
        return false;
    bool needsWait = false;
    if (!m_connection->GetPosEventData(ChannelMask(channels), uint32_t(first), _DATETIME_PARAM::WallClockOf(start), _DATETIME_PARAM::WallClockOf(end),
                                       uint32_t(overlapId), filter, uint32_t(pageSize), needsWait))
        return false;
    return !needsWait || m_connection->PollingMsg(m_limits.searchWait);
}
