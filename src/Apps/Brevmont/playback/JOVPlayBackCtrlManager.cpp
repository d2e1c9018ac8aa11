/*
 * Keeps the time state of playback: the recorded span, the visible range, the play time and the
 * range preset. One timer polls the session's play time and another asks for the recorded span.
 * Session callbacks copy their data and post it to this object's thread, where the state is
 * updated and signals tell the listeners. Recording kinds lie in maps with slots of a minute, half
 * an hour or a day, and the width of a request decides which is asked for. Export ranges have a
 * minute map of their own, so they do not displace the rows of the view.
 */
#include "JOVPlayBackCtrlManager.h"

#include "CPBManage.h"
#include "CVistrel.h"
#include "CYVOManage.h"
#include "DispPanel.h"
#include "QGlobalConfig.h"
#include "TimelineSeconds.h"
#include "stBookMarkItem.h"

#include <QDebug>
#include <QMetaObject>
#include <QTimerEvent>

#include <algorithm>

namespace {

constexpr int kFollowMs = 500;
constexpr int kSpanMs = 60000;
constexpr quint64 kHour = 3600;
constexpr quint64 kDay = 86400;
constexpr quint64 kMinuteSlot = 60;
constexpr quint64 kHalfHourSlot = 1800;
constexpr int kDayPreset = 3;
// Seconds before the recorded end at which following playback asks for a fresh span.
constexpr quint64 kFollowMargin = 3;

// Value of one channel's vector at the offset; 0 beyond what it holds.
int ValueAt(const std::vector<int>& values, quint64 offset)
{
    return offset < values.size() ? values[size_t(offset)] : 0;
}

// For channel >= 0 that channel's value, for a negative channel the first non-zero one.
template <typename Entry, typename Values>
int LookUp(const std::vector<Entry>& channels, int channel, quint64 offset, Values values)
{
    // The index is not checked here; the callers compare it with the channel count first.
    if (channel >= 0)
        return ValueAt(values(channels[size_t(channel)]), offset);
    for (const Entry& entry : channels) {
        if (const int value = ValueAt(values(entry), offset))
            return value;
    }
    return 0;
}

const std::vector<int>& KindsOf(const COMMONDEFINE::element& entry)
{
    return entry.vecRecType;
}

const std::vector<int>& KindsOfMinutes(const COMMONDEFINE::CH_REC_MINUTE_INFO& entry)
{
    return entry.vecRecType;
}

// The minute rows cover the range and the minute before it, which tells whether a recording
// runs into the range.
bool CoversMinutes(const JOVPlayBackCtrlManager::MinuteMap& rows, quint64 start, quint64 end)
{
    const quint64 from = start >= kMinuteSlot ? start - kMinuteSlot : 0;
    // The last test rounds up to whole slots: rows from 36000 and an end of 39610 need (3610 + 59)
    // / 60 = 61 entries. The subtraction cannot wrap, as the earlier tests put the end after the
    // first second.
    return !rows.vecChannels.empty() && end > start && from >= rows.nFirstSecond && end <= rows.nLastSecond
        && (end - rows.nFirstSecond + kMinuteSlot - 1) / kMinuteSlot <= rows.vecChannels.front().vecRecType.size();
}

} // namespace

JOVPlayBackCtrlManager::JOVPlayBackCtrlManager(QGlobalConfig* config, Database::QConfigDatabase* database,
                                               QObject* parent)
    : QObject(parent)
    , m_pConfig(config)
    , m_pDatabase(database)
{
    qRegisterMetaType<quint64>("quintptr");
    qRegisterMetaType<TySpDeviceInfo>("TySpDeviceInfo");
    m_pPBManage = new CPBManage(PLAYBACK_MANAGE_SEARCH);
    m_pPBManage->SetPBCallbackInterface(this);
    m_nFollowTimer = startTimer(kFollowMs, Qt::PreciseTimer);
    m_nSpanTimer = startTimer(kSpanMs, Qt::CoarseTimer);
    FillDisplayForms();
    const quint64 now = TimelineSeconds::Now();
    initialize(now - kHour, now);
    m_bPlayInView = true;
    // Queued, so a request emitted in the middle of a state change runs once control is back in
    // the event loop.
    connect(this, &JOVPlayBackCtrlManager::requestRecInfo, this, &JOVPlayBackCtrlManager::requestDeviceRecInfo,
            Qt::QueuedConnection);
    m_reconnectTimer.setSingleShot(true);
    m_reconnectTimer.setInterval(kReconnectMs);
    connect(&m_reconnectTimer, &QTimer::timeout, this, &JOVPlayBackCtrlManager::TryReconnect);
}

JOVPlayBackCtrlManager::~JOVPlayBackCtrlManager()
{
    qDebug() << "JOVPlayBackCtrlManager delete";
    // The session stops calling back before this object goes.
    if (m_pPBManage)
        m_pPBManage->Disconnect();
    {
        // Pairs with PostFromCallback: once the flag is set under the lock, no further work is
        // queued. What was queued before is dropped when the QObject is destroyed. Disconnect runs
        // without the lock, as a callback may be waiting for it.
        QMutexLocker locker(&m_callbackLock);
        m_bCallbacksDetached = true;
    }
    m_spSession.reset();
    m_spDevice.reset();
    DeleteBookmarkItems();
    delete m_pPBManage;
}

void JOVPlayBackCtrlManager::FillDisplayForms()
{
    const _stDisplayForm1 forms[] = {{60, 300, 600},        {300, 1800, 3600},    {600, 3600, 7200},
                                     {1800, 7200, 14400},   {7200, 43200, 86400}, {21600, 43200, 86400},
                                     {43200, 86400, 172800}, {86400, 432000, 864000}};
    for (const _stDisplayForm1& form : forms)
        m_mapDisplayForms.emplace(form.nTick, form);
}

// May be called from the session's threads. The lock joins the test and the posting into one step,
// so the destructor cannot set the flag between them; work arriving later is discarded.
void JOVPlayBackCtrlManager::PostFromCallback(std::function<void()> work)
{
    QMutexLocker locker(&m_callbackLock);
    if (!m_bCallbacksDetached)
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
}

// ---- Lifetime ---------------------------------------------------------------------

void JOVPlayBackCtrlManager::initialize(quint64 start, quint64 end)
{
    // Gives the span at least one hour and keeps the subtractions from wrapping below zero. For
    // example, 10000 to 12000 is under an hour, so the start moves back to 12000 - 3600 = 8400.
    // View and play time then begin at the end of the span, and the null device at the end tells
    // listeners that none is selected.
    m_nRecEnd = std::max(end, kHour);
    m_nRecStart = start + kHour <= m_nRecEnd ? start : m_nRecEnd - kHour;
    m_nRangeIndex = 0;
    m_nPlayTime = m_nViewEnd = m_nRecEnd;
    m_nViewStart = m_nRecEnd - kHour;
    bookMarkClear();
    emit changeViewRange(m_nViewStart, m_nViewEnd);
    emit changePlayTime(m_nPlayTime);
    emit changeDevice(TySpDeviceInfo());
}

void JOVPlayBackCtrlManager::uninitialize()
{
    bookMarkClear();
    m_bShowThumbnail = false;
    m_bShowChannelRows = false;
}

void JOVPlayBackCtrlManager::resetRecInfo()
{
    const quint64 now = TimelineSeconds::Now();
    m_nRecStart = now - kHour;
    m_nRecEnd = now;
    m_minuteMap.Clear();
    m_exportMinuteMap.Clear();
    // Forgets a pending export request; a non-zero value would hold back the next AskExportRows.
    m_nExportRowsAsked = 0;
    m_halfHourMap.Clear();
    m_dayMap.Clear();
    setViewTime(m_nRecEnd - kHour, m_nRecEnd, false);
    setCurrPlayTime(m_nRecStart);
}

// ---- View -------------------------------------------------------------------------

void JOVPlayBackCtrlManager::setViewTime(quint64 start, quint64 end, bool bcalander)
{
    // For a calendar choice only the start counts, and the view becomes one day from there. With a
    // span of 100000 to 300000, a start of 50000 gives 100000 to 186400. A start of 400000 is
    // clamped to 300000, where a day would begin at the very end, so the last day, 213600 to
    // 300000, is shown. Without the flag start and end are taken as given.
    if (bcalander) {
        start = std::min(std::max(start, m_nRecStart), m_nRecEnd);
        if (start == m_nRecEnd) {
            start = m_nRecEnd - kDay;
            end = m_nRecEnd;
        } else {
            end = start + kDay;
        }
        m_nRangeIndex = kDayPreset;
        qDebug() << "[JOVPlayBackCtrlManager::setViewTime] calendar day" << start;
    }
    if (start == end)
        qDebug() << "view time start == end";
    m_nViewStart = start;
    m_nViewEnd = end;
    // Other callers that need recordings for the new view ask for them themselves, as
    // FollowPlayTime does.
    if (bcalander)
        emit requestRecInfo(start, end - start);
    emit changeViewRange(m_nViewStart, m_nViewEnd);
    emit changeRangeIndex(m_nRangeIndex);
}

// Refits the view to the recorded span and ignores its arguments. The width is kept unless the
// span is shorter: with a span of 1000 to 9000, a view of 8000 to 11600 becomes 5400 to 9000. The
// play time is pulled into the new view only while m_bPlayInView is set.
void JOVPlayBackCtrlManager::modifyViewRange(quint64, quint64)
{
    const quint64 width = m_nViewEnd - m_nViewStart;
    const quint64 end = std::max(std::min(m_nRecEnd, m_nViewEnd), m_nRecStart);
    const quint64 start = end - std::min(width, m_nRecEnd - m_nRecStart);
    const quint64 play = std::min(std::max(m_nPlayTime, start), end);
    m_nViewStart = start;
    m_nViewEnd = end;
    emit changeViewRange(m_nViewStart, m_nViewEnd);
    if (play != m_nPlayTime && m_bPlayInView) {
        m_nPlayTime = play;
        emit changePlayTime(m_nPlayTime);
    }
}

// The delta is unsigned, so a shift to the left is passed as a wrapped negative number and the
// addition wraps back. The view moves by the whole delta or, if either end would leave the
// recorded span, not at all.
void JOVPlayBackCtrlManager::shiftView(quint64&& delta)
{
    const quint64 start = m_nViewStart + delta;
    const quint64 end = m_nViewEnd + delta;
    if (recContain(start) && recContain(end))
        setViewTime(start, end, false);
}

// Steps to the next preset only while the recorded span is longer than the present one. The view
// itself is unchanged; the caller gets the width to apply. At the last preset no signal is sent.
quint64 JOVPlayBackCtrlManager::nextViewRange()
{
    if (m_nRangeIndex <= 2) {
        if (m_nRecEnd - m_nRecStart > m_nRangePresets[m_nRangeIndex])
            ++m_nRangeIndex;
        emit changeRangeIndex(m_nRangeIndex);
    }
    return m_nRangePresets[m_nRangeIndex];
}

quint64 JOVPlayBackCtrlManager::preViewRange()
{
    if (m_nRangeIndex > 0)
        --m_nRangeIndex;
    emit changeRangeIndex(m_nRangeIndex);
    return m_nRangePresets[m_nRangeIndex];
}

// Sets the preset without emitting changeRangeIndex, unlike the two stepping methods.
quint64 JOVPlayBackCtrlManager::viewRange(int index)
{
    m_nRangeIndex = std::min(std::max(index, 0), 3);
    return m_nRangePresets[m_nRangeIndex];
}

bool JOVPlayBackCtrlManager::viewContain(const quint64& t) const
{
    return m_nViewStart <= t && t <= m_nViewEnd;
}

bool JOVPlayBackCtrlManager::recContain(const quint64& t) const
{
    return m_nRecStart <= t && t <= m_nRecEnd;
}

// Returns -1 for a time outside the view or an empty view. With a view of 1000 to 4600 on a width
// of 7200, time 1900 lies at 900 * 7200 / 3600 = 1800.
double JOVPlayBackCtrlManager::timeToPos(const QRectF& rect, const quint64& t) const
{
    if (!viewContain(t) || m_nViewEnd == m_nViewStart)
        return -1;
    return double(t - m_nViewStart) * rect.width() / double(m_nViewEnd - m_nViewStart);
}

quint64 JOVPlayBackCtrlManager::posToTime(const QRectF& rect, const double& x) const
{
    const double width = rect.width();
    if (width <= 0 || m_nViewEnd <= m_nViewStart)
        return m_nViewStart;
    // Points beyond the rectangle count as its edge, and part seconds are cut off: at two pixels
    // per second, x = 1801 is 900.5, giving 900 seconds after the view start.
    const double clamped = std::max(std::min(x, width), 0.0);
    return quint64(clamped / (width / double(m_nViewEnd - m_nViewStart))) + m_nViewStart;
}

QDateTime JOVPlayBackCtrlManager::recStartTime(Qt::TimeSpec timeSpec) const
{
    return TimelineSeconds::ToDateTime(m_nRecStart).toTimeSpec(timeSpec);
}

QDateTime JOVPlayBackCtrlManager::recEndTime(Qt::TimeSpec timeSpec) const
{
    return TimelineSeconds::ToDateTime(m_nRecEnd).toTimeSpec(timeSpec);
}

// ---- Recorded span ----------------------------------------------------------------

void JOVPlayBackCtrlManager::OnRecStartEndInfoCallback(CYVOManage*, const QDateTime& first, const QDateTime& last)
{
    qDebug() << "updateRecStartEndInfo" << first << last;
    const quint64 firstSecond = TimelineSeconds::FromDateTime(first);
    const quint64 lastSecond = TimelineSeconds::FromDateTime(last);
    // A zero at either end is no usable span, so the present one is kept.
    if (firstSecond == 0 || lastSecond == 0)
        return;
    PostFromCallback([this, firstSecond, lastSecond] { StoreRecSpan(firstSecond, lastSecond); });
}

void JOVPlayBackCtrlManager::StoreRecSpan(quint64 first, quint64 last)
{
    m_nRecStart = first;
    m_nRecEnd = last;
    // The view must be refitted first, since the request and the play time below are taken from
    // it.
    modifyViewRange();
    qDebug() << "updateRecStartEndInfo view time" << m_nViewStart << m_nViewEnd;
    // Later spans stop here. Only the first one requests recordings and puts the play time in the
    // middle of the view, so the regular updates do not make playback jump.
    if (m_bFirstSpanHandled)
        return;
    emit requestRecInfo(m_nViewStart, m_nViewEnd - m_nViewStart);
    m_bFirstSpanHandled = true;
    setCurrPlayTime(m_nViewStart + (m_nViewEnd - m_nViewStart) / 2);
}

// ---- Recording maps ---------------------------------------------------------------

bool JOVPlayBackCtrlManager::requestDeviceRecInfo(quint64 time, quint64 range)
{
    // Takes the finest map whose limit still holds the range; beyond both limits the day map is
    // asked.
    if (range <= kMinuteMapMaxRange)
        return requestDevice1MinRecInfo(time, range);
    if (range <= kHalfHourMapMaxRange)
        return requestDevice30MinRecInfo(time, range);
    return requestDevice1DayRecInfo(time, range);
}

bool JOVPlayBackCtrlManager::requestDevice1MinRecInfo(quint64 time, quint64 range)
{
    if (range > kMinuteMapMaxRange || !m_pPBManage)
        return false;
    // Whole hours plus two, for the remainder and for a start inside an hour: 5400 seconds from
    // 10:50 to 12:20 touch three clock hours, and 5400 / 3600 + 2 = 3.
    return m_pPBManage->UpdateRangeRec1Min(TimelineSeconds::ToDateTime(time), int(range / kHour + 2));
}

bool JOVPlayBackCtrlManager::requestDevice30MinRecInfo(quint64 time, quint64 range)
{
    if (range > kHalfHourMapMaxRange || !m_pPBManage)
        return false;
    qDebug() << "request date = " << "start :" << time << "end" << time + (range / kHour) * kHour + kHour;
    return m_pPBManage->UpdateRangeRec30Min(TimelineSeconds::ToDateTime(time), int(range / kHour + 2));
}

bool JOVPlayBackCtrlManager::requestDevice1DayRecInfo(quint64 time, quint64 range)
{
    if (range > kDayMapMaxRange || !m_pPBManage)
        return false;
    qDebug() << "requestDevice1DayRecInfo";
    // The same rounding in days: a range of one day asks for three.
    return m_pPBManage->UpdateRangeRec1Day(TimelineSeconds::ToDateTime(time), int(range / kDay + 2));
}

void JOVPlayBackCtrlManager::OnDeviceRec1MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1MIN_INFO_EX* info)
{
    if (!info)
        return;
    // The answer is copied because the work runs after the callback has returned, when the pointer
    // may no longer be valid.
    PostFromCallback([this, answer = *info] {
        // The answer to the rows asked for an export range leaves the view's rows alone.
        if (m_nExportRowsAsked != 0 && answer.nStart == m_nExportRowsAsked) {
            m_exportMinuteMap.Store(answer, kHour, kMinuteSlot);
            // Must be cleared before asking again, as AskExportRows returns at once while a
            // request is pending.
            m_nExportRowsAsked = 0;
            // The range may have moved while the answer was awaited.
            AskExportRows(m_nExportStart, m_nExportEnd);
            return;
        }
        m_minuteMap.Store(answer, kHour, kMinuteSlot);
        qDebug() << "update 1Min date = " << "start :" << m_minuteMap.nFirstSecond << "end" << m_minuteMap.nLastSecond;
        // Needs the rows just stored to decide about the awaited time.
        ShowNoVideoWhereUnrecorded();
        emit updateRecInfo(m_minuteMap.nFirstSecond, m_minuteMap.nLastSecond);
    });
}

void JOVPlayBackCtrlManager::OnDeviceRec30MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_30MIN_INFO_EX* info)
{
    if (!info)
        return;
    PostFromCallback([this, answer = *info] {
        m_halfHourMap.Store(answer, kHour, kHalfHourSlot);
        qDebug() << "update 30Min date = " << "start :" << m_halfHourMap.nFirstSecond << "end"
                 << m_halfHourMap.nLastSecond;
        emit updateRecInfo(m_halfHourMap.nFirstSecond, m_halfHourMap.nLastSecond);
    });
}

void JOVPlayBackCtrlManager::OnDeviceRec1DayInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1DAY_INFO_EX* info)
{
    if (!info)
        return;
    PostFromCallback([this, answer = *info] {
        m_dayMap.Store(answer, kDay, kDay);
        qDebug() << "update 1Day date = " << "start :" << m_dayMap.nFirstSecond << "end" << m_dayMap.nLastSecond;
        emit updateRecInfo(m_dayMap.nFirstSecond, m_dayMap.nLastSecond);
    });
}

// Gives 0 both for a time without a recording and for one outside the loaded rows or channels. The
// flag is written only for a single channel inside the rows, so the caller must set its starting
// value.
int JOVPlayBackCtrlManager::getDevice1MinRecInfo(const int& channel, const quint64& t, bool* flag) const
{
    quint64 offset = 0;
    const auto& channels = m_minuteMap.vecChannels;
    if (!m_minuteMap.Offset(t, kMinuteSlot, offset) || channel >= int(channels.size()) || channels.empty()
        || offset >= channels.front().vecRecType.size())
        return 0;
    if (channel >= 0 && flag)
        *flag = ValueAt(channels[size_t(channel)].vecRecFlag, offset) != 0;
    return LookUp(channels, channel, offset, KindsOfMinutes);
}

bool JOVPlayBackCtrlManager::minuteRowsCover(quint64 start, quint64 end) const
{
    return CoversMinutes(m_minuteMap, start, end) || CoversMinutes(m_exportMinuteMap, start, end);
}

CRecordedExtent JOVPlayBackCtrlManager::recordedExtent(int channel, quint64 start, quint64 end) const
{
    // The view's rows are preferred and the export rows are the fallback. If neither covers the
    // range, or the channel is unknown, the extent is built without a slot lookup.
    const MinuteMap& rows = CoversMinutes(m_minuteMap, start, end) ? m_minuteMap : m_exportMinuteMap;
    if (!CoversMinutes(rows, start, end) || channel < 0 || channel >= int(rows.vecChannels.size()))
        return CRecordedExtent::FromSlots(start, end, kMinuteSlot, nullptr);
    const std::vector<int>& kinds = rows.vecChannels[size_t(channel)].vecRecType;
    // Slots are minutes counted from time zero. An empty optional means the slot is not loaded,
    // which differs from false, loaded but unrecorded. Rows and kinds are captured by reference,
    // so the lambda must not outlive this call.
    return CRecordedExtent::FromSlots(start, end, kMinuteSlot, [&rows, &kinds](quint64 slot) -> std::optional<bool> {
        const quint64 t = slot * kMinuteSlot;
        quint64 offset = 0;
        if (t < rows.nFirstSecond || t >= rows.nLastSecond || !rows.Offset(t, kMinuteSlot, offset)
            || offset >= kinds.size())
            return std::nullopt;
        return kinds[size_t(offset)] != 0;
    });
}

void JOVPlayBackCtrlManager::AskExportRows(quint64 start, quint64 end)
{
    // One request at a time: its answer asks again for the range of that moment.
    if (m_nExportRowsAsked != 0 || !m_pPBManage || end <= start || minuteRowsCover(start, end))
        return;
    // From the minute before, which tells whether a recording runs into the range.
    const quint64 minute = start / kMinuteSlot;
    // Rounds down to the minute and steps one back: a start of 36030 is minute 600, so rows are
    // asked from 599 * 60 = 35940.
    const quint64 from = (minute > 0 ? minute - 1 : 0) * kMinuteSlot;
    // Remembered only if the request was accepted. The callback compares this start with the
    // answer's to tell export rows from view rows.
    if (m_pPBManage->UpdateRangeRec1Min(TimelineSeconds::ToDateTime(from), int((end - from) / kHour + 2)))
        m_nExportRowsAsked = from;
}

void JOVPlayBackCtrlManager::ShowNoVideoWhereUnrecorded()
{
    const quint64 t = m_nNoVideoTime;
    quint64 offset = 0;
    // Decided once the minute map of the time is there.
    if (t == 0 || !m_spSession || !m_minuteMap.Offset(t, kMinuteSlot, offset))
        return;
    // Cleared before the display is looked up, so one decision is made per awaited time even if
    // there is no display to clear.
    m_nNoVideoTime = 0;
    SELVANTAV2::DispPanel* panel = m_pPBManage ? m_pPBManage->GetDisplayControl() : nullptr;
    CVistrel* display = panel ? panel->GetVistrel() : nullptr;
    if (!display || !m_pConfig)
        return;
    // A view whose channel recorded nothing then would keep a picture of another time.
    for (const _PLAYBACKDEVICEINFO& view : m_spSession->GetPresetPlaybackViews()) {
        const TySpDeviceInfo device = m_pConfig->GetDevice(view.strGuid);
        if (device && getDevice1MinRecInfo(device->GetDeviceChannel(), t, nullptr) == 0)
            display->ClearVideo(view.nDisplayChannel);
    }
}

// Tells only whether something was recorded, while the minute and day lookups return the kind. A
// negative channel asks about all channels together.
bool JOVPlayBackCtrlManager::getDevice30MinRecInfo(const int& channel, const quint64& t) const
{
    quint64 offset = 0;
    if (!m_halfHourMap.Offset(t, kHalfHourSlot, offset) || channel >= int(m_halfHourMap.vecChannels.size()))
        return false;
    return LookUp(m_halfHourMap.vecChannels, channel, offset, KindsOf) != 0;
}

int JOVPlayBackCtrlManager::getDevice1DayRecInfo(const int& channel, const quint64& t) const
{
    quint64 offset = 0;
    if (!m_dayMap.Offset(t, kDay, offset) || channel >= int(m_dayMap.vecChannels.size()))
        return 0;
    return LookUp(m_dayMap.vecChannels, channel, offset, KindsOf);
}

// ---- Timers -------------------------------------------------------------------------

void JOVPlayBackCtrlManager::timerEvent(QTimerEvent* event)
{
    if (!m_pPBManage)
        return;
    if (event->timerId() == m_nFollowTimer)
        FollowPlayTime();
    else if (event->timerId() == m_nSpanTimer)
        m_pPBManage->UpdateRecRange();
}

// Takes over the session's play time and, when it runs off the right edge, scrolls the view after
// it. An unchanged time, as in a pause, ends the call early.
void JOVPlayBackCtrlManager::FollowPlayTime()
{
    const quint64 t = TimelineSeconds::FromDateTime(m_pPBManage->GetPlayTime());
    if (t == m_nPlayTime)
        return;
    m_nPlayTime = t;
    if (m_bPlayInView) {
        // Near the end the span may have grown, so it is asked for without waiting for the slower
        // timer: with an end of 10000, from 9997 on.
        if (t + kFollowMargin >= m_nRecEnd)
            m_pPBManage->UpdateRecRange();
        // A held play handle keeps the view under the pointer: its release seeks to what it points at.
        if (t >= m_nViewEnd && !m_bPlayHandleDragged) {
            // Keeps the width and puts the play time one second before the right edge: a view of
            // 1000 to 4600 reached at 4600 becomes 1001 to 4601. If that leaves the recorded span
            // the view stays, but its recordings are still requested again.
            const quint64 end = t + 1;
            const quint64 start = end - (m_nViewEnd - m_nViewStart);
            if (recContain(start) && recContain(end))
                setViewTime(start, end, false);
            requestDeviceRecInfo(m_nViewStart, m_nViewEnd - m_nViewStart);
        }
    }
    // The new time is stored even during a drag; only the signal is held back, so listeners do not
    // pull the handle from the pointer.
    if (!m_bPlayHandleDragged)
        emit changePlayTime(m_nPlayTime);
}
