/*
 * Runs the search and playback connection: it sends requests and takes the recorder's stream apart
 * packet by packet. DispatchPacket routes by packet type and ReceiveControl by control code; the
 * handlers return a step that says whether the packet was consumed. Handlers put their reports in
 * a queue, and RunLater runs them once the receive is over and the session lock is free. A caller
 * that needs an answer arms a wait, sends, and then blocks in PollingMsg or blockWait until a
 * queued report wakes it. Playback frames skip the queue and go straight to the owner.
 */
#include "CBrySearchCmdManager.h"

#include "CBryFrameRecord.h"
#include "RECEIVE_BUF.h"
#include "YVODefine.h"
#include "_BRY_DVR_CONTROL_CMD.h"

#include <QDateTime>
#include <QDebug>

#include <cmath>

namespace {

// Control replies.
constexpr size_t kPauseSequenceOffset = 24;
constexpr size_t kCalendarFlagOffset = 28;
constexpr size_t kTextLengthOffset = Bry::kOffsetParam2;
constexpr size_t kRequestIdOffset = Bry::kHeaderSize;
constexpr uint32_t kCapabilityRequest = 2;
constexpr uint32_t kStreamModeField = 2;
constexpr uint32_t kRecordStatusDay = 2;
constexpr uint32_t kRecordStatusHours = 3;

// Whole sizes of the replies of the record requests.
constexpr size_t kCalendarSize = 204;
// These sizes include the packet header; what follows it must fill the matching array of
// CBryRecordBuffers, for example 128 bytes for the overlap reply.
constexpr size_t kOverlapSize = 204;
constexpr size_t kDaySize = 3152;
constexpr size_t kHours24Size = 92240;
constexpr size_t kExportSizeSize = 84;
constexpr size_t kRangeSize = 168;
constexpr size_t kMinuteMapSize = 368720;
constexpr size_t kHalfHourMapSize = 190544;
// Must cover the header and the 4 + 4 * 32 * 186 = 23812 payload bytes that the log loop in
// ReceiveMap reads.
constexpr size_t kDayMapSize = 23888;
constexpr size_t kDayMapChannels = 32;
constexpr size_t kDayMapValues = 186;

enum SearchCode : uint32_t {
    kCodePlaybackStart = 14,
    kCodePlaybackMain = 83,
    kCodePlaybackSecond = 84,
    kCodePreviewMain = 85,
    kCodePreviewSecond = 86,
};

// The DVR controls that are answered by a pause reply.
bool IsPause(uint32_t code)
{
    return code == BRY_DVR_CTL_CMD_PB_PAUSE || code == BRY_DVR_CTL_CMD_PB_PAUSE_SELVANTA;
}

// Gives 0 for fields that form no valid date or time and for times before 1970, so the unsigned
// result cannot wrap.
uint64_t UtcSecondsOf(const _DATETIME_PARAM& time)
{
    const QDate day(int(time.year), int(time.month), int(time.day));
    const QTime clock(int(time.hour), int(time.minute), int(time.second));
    if (!day.isValid() || !clock.isValid())
        return 0;
    return uint64_t(std::max<qint64>(QDateTime(day, clock, Qt::UTC).toSecsSinceEpoch(), 0));
}

// Names the connection whose report is running on this thread. Being thread-local, it does not
// stop other threads from waiting on the same connection.
thread_local const CBrySearchCmdManager* t_reporting = nullptr;

// Marks the calling I/O thread as reporting for the connection.
class ReportingScope
{
public:
    // The previous value is kept and put back, so a report of one connection that runs inside a
    // report of another leaves the outer mark intact.
    explicit ReportingScope(const CBrySearchCmdManager* connection) : m_previous(t_reporting)
    {
        t_reporting = connection;
    }
    ~ReportingScope() { t_reporting = m_previous; }
    ReportingScope(const ReportingScope&) = delete;
    ReportingScope& operator=(const ReportingScope&) = delete;

private:
    const CBrySearchCmdManager* m_previous;
};

} // namespace

// The stores are indexed by their kind, so their order in the initializer must follow the values
// of CBrySearchStore::Kind.
CBrySearchCmdManager::CBrySearchCmdManager(const CBrySearchLimits& limits)
    : CBryCmdManager("search", SocketOptions{})
    , m_limits(limits)
    , m_requests(limits.requestLimit, limits.maxPendingRequests)
    , m_stores{CBrySearchStore(CBrySearchStore::kEvents), CBrySearchStore(CBrySearchStore::kVA),
               CBrySearchStore(CBrySearchStore::kPos)}
{
}

CBrySearchCmdManager::~CBrySearchCmdManager()
{
    qDebug("~CBrySearchCmdManager()");
}

void CBrySearchCmdManager::SetOemCode(uint32_t oemCode)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_oemCode = oemCode;
}

bool CBrySearchCmdManager::IsReady() const
{
    // A link alone is not enough: s2 becomes true only when the capability text has arrived, which
    // is some time after the login.
    return IsLinked() && Capabilities().s2;
}

CBrySearchCapabilities CBrySearchCmdManager::Capabilities() const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    return m_capabilities;
}

CBryCmdManager::Target CBrySearchCmdManager::LastTarget() const
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_target;
}

CBrySearchStore CBrySearchCmdManager::Store(CBrySearchStore::Kind kind) const
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    // The caller gets a copy and can read its rows while the receiving thread goes on filling the
    // store.
    return m_stores[kind];
}

// ---- Connection ----------------------------------------------------------------

bool CBrySearchCmdManager::Connect(const QString& address, int port, const QByteArray& user,
                                   const QByteArray& password)
{
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // A second call during or after a connect keeps the running connection and returns true, even
    // when it names another address.
    if (m_state == kConnecting || m_state == kConnected)
        return true;
    if (!IsUsable(address, port)) {
        qDebug("[CBrySearchCmdManager::Connect] ERROR - no address or port to connect to");
        return false;
    }
    m_target.host = HostOf(address);
    m_target.port = uint16_t(port);
    m_target.login.user = user;
    m_target.login.password = password;
    m_target.login.connectionClass = kConnectionClass;
    // The code is copied at this point, so SetOemCode has to come before Connect to take effect
    // for it.
    m_target.login.oemCode = m_oemCode;
    // Set before the attempt begins, so that kConnecting cannot overwrite an outcome that comes in
    // quickly. The true returned below means started, not connected.
    SetLink(kConnecting);
    qDebug("[CBrySearchCmdManager::Connect] INFO - connect request : %s", qUtf8Printable(address));
    BeginConnect(m_target);
    return true;
}

void CBrySearchCmdManager::Disconnect(bool notify)
{
    {
        // Lock order: m_stateMutex is taken first, then m_sessionMutex inside ResetSession or
        // m_laterMutex. Taking m_stateMutex while holding one of the other two could deadlock with
        // this.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        CloseSocket();
        SetLink(kDisconnected);
        ClearLoggedIn();
        m_timeOffset = 0;
        ResetSession();
        std::lock_guard<std::mutex> laterLock(m_laterMutex);
        // Reports still queued belong to the closed session and are dropped. A batch that RunLater
        // has already swapped out is not reached by this.
        m_later.clear();
    }
    // The waits fail after the locks are released, so that a woken caller can use the connection
    // without running into them. The owner's message below goes out unlocked for the same reason.
    m_done.Fail();
    m_pause.Fail();
    if (!notify)
        return;
    _YVONOTIFYMSG message;
    message.nType = YVO_MSG_DISCONNECTED;
    m_owner.With([&message](IBrySearchOwner& owner) { owner.OnSearchMessage(message); });
}

void CBrySearchCmdManager::ResetSession()
{
    m_mask = 0;
    m_speed = 1.0f;
    SetForward(true);
    m_pausePending = false;
    m_firstSection = false;
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    // Dual recording outlives the reset, so playback and preview codes follow the last known value
    // until the next capability text sets it anew.
    const bool dual = m_capabilities.dualRecording;
    m_capabilities = CBrySearchCapabilities();
    m_capabilities.dualRecording = dual;
    m_requests.ClearAll();
    for (CBrySearchStore& store : m_stores)
        store.Reset();
    // With 0 here, the next SetStreamMode with a nonzero mask is sent even if it repeats the mask
    // of the old session.
    m_lastStreamMask = 0;
    m_pauseSequence = 0;
}

bool CBrySearchCmdManager::OnLoginReply(const PACKET_HEADER& reply, bool accepted)
{
    if (!accepted) {
        qDebug("[CBrySearchCmdManager::OnLoginReply] ERROR - the recorder refused the login (%u)",
               reply.U32(Bry::kOffsetCode));
        return false;
    }
    SetLink(kConnected);
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        // Requests of an earlier link will not be answered on this one; left marked, they would
        // block their kinds until they expire.
        m_requests.ClearAll();
        // Parse leaves the end of daylight saving time alone when the text lacks the S2 interface,
        // so a value from an earlier login has to go here.
        m_capabilities.dstEnd = CBryDstEnd();
    }
    m_firstSection = false;
    // The owner hears nothing of the connection yet; the connected message comes from ReceiveInfo
    // when the text has been read.
    async_request_command(CBrySearchRequest::Words(BRY_DVR_CTL_CMD_INFO, {kCapabilityRequest}));
    return true;
}

// Handles a broken link. Unlike Disconnect it keeps the capabilities and the queued reports, and
// it adds its own reports for AfterError to run.
void CBrySearchCmdManager::OnError(const char* where, const asio::error_code& error)
{
    qDebug("error remain data: %zu error %s (%s)", m_receive.Size(), error.message().c_str(), where);
    SetLink(kDisconnected);
    ClearLoggedIn();
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        for (CBrySearchStore& store : m_stores)
            store.Abandon();
        m_lastStreamMask = 0;
    }
    m_pausePending = false;
    // Queued ahead of the failing waits, so the owner has been offered the disconnect message
    // before a blocked caller returns.
    LaterMessage(YVO_MSG_DISCONNECTED);
    Later([this] {
        m_done.Fail();
        m_pause.Fail();
    });
}

void CBrySearchCmdManager::AfterReceived()
{
    // The handlers have returned by now and hold no session lock, so a report may call functions
    // that take it.
    RunLater();
}

void CBrySearchCmdManager::AfterError()
{
    RunLater();
}

// ---- Reports -------------------------------------------------------------------

void CBrySearchCmdManager::Later(std::function<void()> report)
{
    // The queue has its own lock because handlers call this while they hold m_sessionMutex.
    // Nothing here takes m_sessionMutex under m_laterMutex.
    std::lock_guard<std::mutex> lock(m_laterMutex);
    m_later.push_back(std::move(report));
}

void CBrySearchCmdManager::LaterRecStatus(uint32_t code, const uint8_t* data, size_t size)
{
    // The bytes are copied because the packet lies in the receive buffer, which can be reused
    // before the report runs. The pointer handed to OnRecStatus is good for the length of that
    // call.
    auto copy = std::make_shared<std::vector<uint8_t>>(data, data + size);
    Later([this, code, copy] { m_owner.With([&](IBrySearchOwner& owner) { owner.OnRecStatus(copy->data(), code); }); });
}

void CBrySearchCmdManager::LaterMessage(uint32_t type, uint64_t param)
{
    Later([this, type, param] {
        _YVONOTIFYMSG message;
        message.nType = type;
        message.nParam = param;
        m_owner.With([&message](IBrySearchOwner& owner) { owner.OnSearchMessage(message); });
    });
}

void CBrySearchCmdManager::RunLater()
{
    std::vector<std::function<void()>> reports;
    {
        std::lock_guard<std::mutex> lock(m_laterMutex);
        // The swap lets the reports run without the lock, in the order they were queued. A report
        // that queues another one does not deadlock; the new one waits for the next RunLater.
        reports.swap(m_later);
    }
    ReportingScope scope(this);
    for (const auto& report : reports)
        report();
}

// A wait is ended by a report, and reports run on this thread one after another. Waiting inside
// one would hold up the very report that should end the wait, so it is refused at once.
bool CBrySearchCmdManager::Waitable(const char* operation) const
{
    if (t_reporting != this)
        return true;
    qDebug("[CBrySearchCmdManager::%s] ERROR - a wait inside a report of the connection cannot be answered",
           operation);
    return false;
}

// Waits for the answer to an overlap request or a search. A false result also covers a call from
// inside a report, where no waiting takes place.
bool CBrySearchCmdManager::PollingMsg(CBryWait::Duration limit)
{
    return Waitable("PollingMsg") && m_done.PollingMsg(limit);
}

bool CBrySearchCmdManager::blockWait(CBryWait::Duration limit)
{
    return Waitable("blockWait") && m_pause.blockWait(limit);
}

// ---- Requests ------------------------------------------------------------------

bool CBrySearchCmdManager::Send(Buffer request)
{
    if (!IsLinked())
        return false;
    async_request_command(std::move(request));
    return true;
}

// Sends a channel mask only when it differs from the last one. A false result means either no link
// or an unchanged mask: 3 followed by 3 sends one request.
bool CBrySearchCmdManager::SetStreamMode(uint32_t mask)
{
    if (!IsLinked())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        qDebug("Last Channel = %u, Current Channel = %u", m_lastStreamMask, mask);
        if (mask == m_lastStreamMask)
            return false;
        // Stored under the same lock as the comparison, so two callers with the same mask cannot
        // both send it.
        m_lastStreamMask = mask;
    }
    return Send(CBrySearchRequest::Words(BRY_DVR_CTL_CMD_CHANNEL_CHANGE, {mask, kStreamModeField}));
}

bool CBrySearchCmdManager::StartPlaybackCmd(const _DATETIME_PARAM& time, uint32_t overlapId)
{
    // Code 14 without dual recording; with it, 83 for the main stream or 84 for the second one.
    // PreviewCmd chooses in the same way between its own code, 85 and 86.
    const uint32_t code = !Capabilities().dualRecording ? kCodePlaybackStart
                          : m_subStream                   ? kCodePlaybackSecond
                                                          : kCodePlaybackMain;
    return Send(CBrySearchRequest::Playback(code, overlapId, m_mask, time, m_firstSection));
}

bool CBrySearchCmdManager::PreviewCmd(const _DATETIME_PARAM& time, uint32_t overlapId)
{
    const uint32_t code = !Capabilities().dualRecording ? uint32_t(BRY_DVR_CTL_CMD_PB_PREVIEW)
                          : m_subStream                   ? kCodePreviewSecond
                                                          : kCodePreviewMain;
    return Send(CBrySearchRequest::Playback(code, overlapId, m_mask, time, m_firstSection));
}

// Sends a playback control whose third word is the pause sequence for the sequenced pause and 0
// for other codes.
bool CBrySearchCmdManager::PlaybackCtrlCmd(uint32_t code)
{
    if (!IsLinked())
        return false;
    uint32_t sequence = 0;
    if (code == BRY_DVR_CTL_CMD_PB_PAUSE_SELVANTA) {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        sequence = ++m_pauseSequence;
        // From here ReceiveVideo holds back search pictures until a reply carries this sequence
        // number.
        m_pausePending = true;
    }
    // Armed before the send, because the reply can arrive before the caller gets to blockWait.
    if (IsPause(code))
        m_pause.Arm();
    return Send(CBrySearchRequest::Words(code, {0, m_mask, sequence}));
}

// The value takes the place of the sequence word, and no wait is armed, so blockWait does not
// belong after this call.
bool CBrySearchCmdManager::S2PlaybackSpeedCtrlCmd(uint32_t code, uint32_t value)
{
    return Send(CBrySearchRequest::Words(code, {0, m_mask, value}));
}

void CBrySearchCmdManager::SetSpeed(float speed)
{
    // An infinite or undefined speed becomes 0; others are limited to a million either way and cut
    // toward zero, so 2.9 counts as 2. Without the S2 interface that 2 is stored as 1, while
    // values below 0 or above 4 leave m_speed as it was.
    const float whole = std::isfinite(speed) ? std::trunc(std::max(-1e6f, std::min(speed, 1e6f))) : 0.0f;
    if (Capabilities().s2) {
        m_speed = whole;
        return;
    }
    // Without the S2 interface: 0 and 1 are normal play, 2 to 4 one step less.
    if (whole >= 0 && whole <= 1)
        m_speed = 0.0f;
    else if (whole >= 2 && whole <= 4)
        m_speed = whole - 1;
}

bool CBrySearchCmdManager::GetThumbnail(int channel, const _DATETIME_PARAM& time, uint64_t key, int value)
{
    if (!Capabilities().s2)
        return false;
    async_request_command(CBrySearchRequest::Thumbnail(channel, time, key, value));
    return true;
}

// ---- Record information --------------------------------------------------------

bool CBrySearchCmdManager::SendRecord(CBryRecordRequests::Kind kind, Buffer request)
{
    if (!IsLinked())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        // Test and mark share one lock, so two threads cannot both find the kind free.
        if (m_requests.Outstanding(kind))
            return false;
        m_requests.Set(kind);
    }
    async_request_command(std::move(request));
    return true;
}

bool CBrySearchCmdManager::GetRecStatusDayHourInfo(const _DATETIME_PARAM& time, uint32_t flag, uint32_t overlapId)
{
    return SendRecord(CBryRecordRequests::kCalendar,
                      CBrySearchRequest::Words(BRY_DVR_CTL_CMD_CALINFO_GET,
                                               {overlapId, overlapId, BRY_PACKED_TIME(time), flag}));
}

bool CBrySearchCmdManager::GetRecStatusHourInfo(const _DATETIME_PARAM& time, uint32_t overlapId)
{
    return SendRecord(CBryRecordRequests::kDay, CBrySearchRequest::Words(BRY_DVR_CTL_CMD_DAYINFO_GET,
                                                                         {overlapId, overlapId, BRY_PACKED_TIME(time)}));
}

bool CBrySearchCmdManager::GetRecStatusMinInfo(const _DATETIME_PARAM& time, uint32_t overlapId)
{
    return SendRecord(CBryRecordRequests::kHours24,
                      CBrySearchRequest::Words(BRY_DVR_CTL_CMD_24HOURINFO_GET,
                                               {overlapId, overlapId, BRY_PACKED_TIME(time)}));
}

// Does the work of SendRecord itself, because the wait has to be armed between the link check and
// the test for an outstanding request.
bool CBrySearchCmdManager::GetOverlapResult(const _DATETIME_PARAM& time)
{
    if (!IsLinked())
        return false;
    // Armed also when a request is outstanding: its reply ends the caller's wait.
    m_done.Arm();
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        if (m_requests.Outstanding(CBryRecordRequests::kOverlap))
            return false;
        m_requests.Set(CBryRecordRequests::kOverlap);
    }
    async_request_command(CBrySearchRequest::Words(BRY_DVR_CTL_CMD_OVERLAPINFO_GET, {0, 0, BRY_PACKED_TIME(time), 0}));
    return true;
}

bool CBrySearchCmdManager::reqRecStartEndInfo()
{
    if (!IsLinked())
        return false;
    uint32_t id = 0;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        if (m_requests.Outstanding(CBryRecordRequests::kRange))
            return false;
        m_requests.Set(CBryRecordRequests::kRange);
        // The id is drawn and recorded as the latest before the request leaves, so ReceiveRange
        // can recognise even a very quick reply.
        id = m_requests.NextId();
        m_requests.SetLatest(BRY_DVR_CTL_CMD_S2_REC_RANGE, id);
    }
    async_request_command(CBrySearchRequest::Words(BRY_DVR_CTL_CMD_S2_REC_RANGE, {id}));
    return true;
}

// Sends a map request: a fresh id followed by the given words. The time and range stay behind in a
// pending entry, which ReceiveMap hands to the owner together with the reply.
bool CBrySearchCmdManager::SendMap(uint32_t code, std::initializer_list<uint32_t> words, uint64_t requestTime,
                                   uint32_t range)
{
    if (!IsLinked())
        return false;
    _BRY_DVR_REC_S2_REQ_SEQ_INFO entry;
    entry.nReqTime = requestTime;
    entry.nRange = range;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        entry.nReqID = m_requests.NextId();
        // Entered before the send; a reply that found no entry would be dropped as matching no
        // request.
        m_requests.AddPending(code, entry);
    }
    std::vector<uint32_t> all{entry.nReqID};
    all.insert(all.end(), words);
    // The word list is built at run time and cannot become an initializer list, so the words go
    // into an empty request one by one. A 1-minute request has seven: id, year, month, day, hour,
    // minute and range.
    Buffer request = CBrySearchRequest::Words(code, {});
    for (size_t i = 0; i < all.size(); ++i)
        Bry::PutU32(request.data(), Bry::kOffsetParam1 + 4 * i, all[i]);
    async_request_command(std::move(request));
    return true;
}

bool CBrySearchCmdManager::reqRec1MinInfo(const _DATETIME_PARAM& time, uint32_t range)
{
    _DATETIME_PARAM minute = time;
    // The entry holds the start of the minute, so a request for 10:15:42 is remembered as
    // 10:15:00.
    minute.second = 0;
    return SendMap(BRY_DVR_CTL_CMD_S2_1MIN, {time.year, time.month, time.day, time.hour, time.minute, range},
                   UtcSecondsOf(minute), range);
}

bool CBrySearchCmdManager::reqRec30MinInfo(const _DATETIME_PARAM& time, uint32_t range)
{
    _DATETIME_PARAM hour = time;
    // The request carries no minutes, and the remembered time is cut to match: 10:45 becomes
    // 10:00.
    hour.minute = hour.second = 0;
    return SendMap(BRY_DVR_CTL_CMD_S2_30MIN, {time.year, time.month, time.day, time.hour, range},
                   UtcSecondsOf(hour), range);
}

bool CBrySearchCmdManager::reqRec1DayInfo(const _DATETIME_PARAM& time, uint32_t range)
{
    qDebug("reqRec1DayInfo : %u.%u.%urange : %u", time.year, time.month, time.day, range);
    _DATETIME_PARAM day = time;
    // The remembered time is midnight of the requested day, read as UTC.
    day.hour = day.minute = day.second = 0;
    return SendMap(BRY_DVR_CTL_CMD_S2_1DAY, {time.year, time.month, time.day, range}, UtcSecondsOf(day), range);
}

// ---- Searches ------------------------------------------------------------------

bool CBrySearchCmdManager::GetEventCount(uint32_t mask, uint32_t eventMask, const _DATETIME_PARAM& start,
                                         const _DATETIME_PARAM& end, uint32_t overlapId)
{
    if (!IsLinked())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        // The store is prepared before the request goes out, so the reply cannot meet the state of
        // an earlier search.
        m_stores[CBrySearchStore::kEvents].StartCount(kAllBits);
    }
    // Arming comes before sending here and in the other searches; armed afterwards, the wait could
    // miss a quick reply.
    m_done.Arm();
    return Send(CBrySearchRequest::EventSearch(overlapId, mask, eventMask, start, end, 0, kAllBits));
}

// Fetches a page of events. When the store can supply it, the result is true with needsWait false
// and nothing is sent. Otherwise a request goes out, and after a true result the caller waits in
// PollingMsg before reading the store.
bool CBrySearchCmdManager::GetEventData(uint32_t mask, uint32_t eventMask, uint32_t firstRow, uint32_t lastRow,
                                        const _DATETIME_PARAM& start, const _DATETIME_PARAM& end, uint32_t overlapId,
                                        bool& needsWait)
{
    needsWait = false;
    if (!IsLinked())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        if (m_stores[CBrySearchStore::kEvents].TakeFirstPage(firstRow, kAllBits))
            return true;
    }
    // Set only once a request is needed; a caller that waited after a stored page would have no
    // reply to end the wait.
    needsWait = true;
    m_done.Arm();
    return Send(CBrySearchRequest::EventSearch(overlapId, mask, eventMask, start, end, firstRow, lastRow));
}

// Works like GetEventCount, with a list of types instead of an event mask and with a store of its
// own, so the two searches do not overwrite each other's rows.
bool CBrySearchCmdManager::GetVAEventCount(uint32_t mask, const std::vector<uint32_t>& types,
                                           const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                                           uint32_t overlapId)
{
    if (!IsLinked())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        m_stores[CBrySearchStore::kVA].StartCount(kAllBits);
    }
    m_done.Arm();
    return Send(CBrySearchRequest::VASearch(overlapId, mask, types, start, end, 0, kAllBits));
}

bool CBrySearchCmdManager::GetVAEventData(uint32_t mask, const std::vector<uint32_t>& types, uint32_t firstRow,
                                          uint32_t lastRow, const _DATETIME_PARAM& start,
                                          const _DATETIME_PARAM& end, uint32_t overlapId, bool& needsWait)
{
    needsWait = false;
    if (!IsLinked())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        if (m_stores[CBrySearchStore::kVA].TakeFirstPage(firstRow, kAllBits))
            return true;
    }
    needsWait = true;
    m_done.Arm();
    return Send(CBrySearchRequest::VASearch(overlapId, mask, types, start, end, firstRow, lastRow));
}

bool CBrySearchCmdManager::GetPosEventCount(uint32_t mask, const _DATETIME_PARAM& start, const _DATETIME_PARAM& end,
                                            uint32_t overlapId, const QString& filter, uint32_t pageSize)
{
    if (!IsLinked())
        return false;
    uint32_t sent = 0;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        CBrySearchStore& store = m_stores[CBrySearchStore::kPos];
        store.StartCount(pageSize);
        // The size is read back from the store instead of taken from the argument, so the request
        // and the store agree on the length of a page.
        sent = store.PageSize();
    }
    m_done.Arm();
    return Send(CBrySearchRequest::PosSearch(overlapId, mask, start, end, CBrySearchRequest::ParsePosFilter(filter), 1,
                                             0, sent));
}

bool CBrySearchCmdManager::GetPosEventData(uint32_t mask, uint32_t firstRow, const _DATETIME_PARAM& start,
                                           const _DATETIME_PARAM& end, uint32_t overlapId, const QString& filter,
                                           uint32_t pageSize, bool& needsWait)
{
    needsWait = false;
    if (!IsLinked())
        return false;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        // The page size takes part in this test, whereas the event and VA searches pass kAllBits.
        if (m_stores[CBrySearchStore::kPos].TakeFirstPage(firstRow, pageSize))
            return true;
    }
    needsWait = true;
    m_done.Arm();
    return Send(CBrySearchRequest::PosSearch(overlapId, mask, start, end, CBrySearchRequest::ParsePosFilter(filter),
                                             777, firstRow, pageSize));
}

// ---- Receive loop --------------------------------------------------------------

CBryStep CBrySearchCmdManager::DispatchPacket(const uint8_t* packet, size_t available)
{
    switch (Bry::U32(packet, Bry::kOffsetType)) {
    case Bry::kTypeVideo: return ReceiveVideo(packet, available, false);
    case Bry::kTypeSearchPicture: return ReceiveVideo(packet, available, true);
    case Bry::kTypeAudio:
    case Bry::kTypeSearchFrame:
    case Bry::kTypeAudio2: return ReceiveAudio(packet, available);
    case Bry::kTypeDvrControl: return ReceiveControl(packet, available);
    default: return CBryStep::Done(Bry::kHeaderSize);
    }
}

// Hands a frame to the owner during the receive itself. The callers hold no session lock here, and
// the scope makes a wait started by the owner fail at once instead of stalling the stream.
void CBrySearchCmdManager::Deliver(const RECEIVE_BUF& frame)
{
    ReportingScope scope(this);
    m_owner.With([&frame](IBrySearchOwner& owner) { owner.OnPlaybackStream(frame); });
}

CBryStep CBrySearchCmdManager::ReceiveVideo(const uint8_t* packet, size_t available, bool picture)
{
    const uint32_t length = Bry::U32(packet, Bry::kOffsetCode);
    // Checked before the completeness test, since a corrupt length would otherwise leave the
    // connection collecting bytes for a packet that never ends.
    if (length > Bry::kMaxFramePayload) {
        qDebug("[CBrySearchCmdManager::ReceiveVideo] ERROR - frame of %u bytes refused", length);
        return CBryStep::Error();
    }
    const CBryStep step = CBryStep::Packet(Bry::kHeaderSize + length, available);
    // An incomplete packet is left alone and looked at again when more bytes have come. A packet
    // without payload is consumed but not delivered.
    if (step.kind != CBryStep::Consumed || length == 0)
        return step;
    const QDateTime wall = CBryFrameRecord::WallClock(packet);
    // Keeps the distance between the recorder's wall clock and UTC for ReceiveAudio: wall-clock
    // seconds of 1000032400 against UTC seconds of 1000000000 give 32400. This comes before the
    // channel test, so video of an unselected channel updates it too.
    if (!picture && wall.isValid())
        m_timeOffset = wall.toSecsSinceEpoch() - int64_t(Bry::U32(packet, CBryFrameRecord::kVideoUtcOffset));
    const uint32_t bit = CBryFrameRecord::ChannelBit(int(Bry::U32(packet, CBryFrameRecord::kVideoChannelOffset)));
    // Frames of unselected channels are dropped, and search pictures also while a sequenced pause
    // is unanswered, as they may stem from before it.
    if (!(m_mask & bit) || (picture && m_pausePending))
        return step;
    RECEIVE_BUF frame;
    frame.Fill(packet, true);
    Deliver(frame);
    return step;
}

CBryStep CBrySearchCmdManager::ReceiveAudio(const uint8_t* packet, size_t available)
{
    const uint32_t length = Bry::U32(packet, Bry::kOffsetCode);
    if (length > Bry::kMaxFramePayload) {
        qDebug("[CBrySearchCmdManager::ReceiveAudio] ERROR - frame of %u bytes refused", length);
        return CBryStep::Error();
    }
    const CBryStep step = CBryStep::Packet(Bry::kHeaderSize + length, available);
    // A payload shorter than the audio prefix has no complete channel and time fields, so it is
    // consumed without being read.
    if (step.kind != CBryStep::Consumed || length < CBryFrameRecord::kAudioPrefixSize)
        return step;
    const uint32_t bit = CBryFrameRecord::ChannelBit(int(Bry::U32(packet, CBryFrameRecord::kAudioChannelOffset)));
    if (!(m_mask & bit))
        return step;
    RECEIVE_BUF frame;
    frame.Fill(packet, false);
    constexpr size_t kTime = CBryFrameRecord::kAudioSecondsOffset;
    // Moves the packet's time onto the wall clock with the offset learned from video. The sum is
    // formed in 64 bits because the offset may be negative.
    const uint32_t time = uint32_t(int64_t(frame.header.U32(kTime)) + m_timeOffset);
    Bry::PutU32(frame.header.bytes, kTime, time);
    // The audio bytes repeat the packet from kOffsetCode onward, so the same field lies that much
    // nearer to their start. Both copies are changed to keep them equal.
    Bry::PutU32(frame.audio, kTime - Bry::kOffsetCode, time);
    Deliver(frame);
    return step;
}

CBryStep CBrySearchCmdManager::ReceiveControl(const uint8_t* packet, size_t available)
{
    const uint32_t code = Bry::U32(packet, Bry::kOffsetCode);
    switch (code) {
    case BRY_DVR_CTL_CMD_PB_PAUSE: return ReceivePause(packet, false);
    case BRY_DVR_CTL_CMD_PB_PAUSE_SELVANTA: return ReceivePause(packet, true);
    case BRY_DVR_CTL_CMD_CALINFO_GET:
        // A nonzero flag marks a reply that is only a header. Waiting for 204 bytes would swallow
        // the packets behind it.
        if (Bry::U32(packet, kCalendarFlagOffset) != 0)
            return CBryStep::Done(Bry::kHeaderSize);
        return ReceiveRecord(packet, available, code, kCalendarSize);
    case BRY_DVR_CTL_CMD_OVERLAPINFO_GET: return ReceiveRecord(packet, available, code, kOverlapSize);
    case BRY_DVR_CTL_CMD_DAYINFO_GET: return ReceiveRecord(packet, available, code, kDaySize);
    case BRY_DVR_CTL_CMD_24HOURINFO_GET: return ReceiveRecord(packet, available, code, kHours24Size);
    // Only takes the reply off the stream; CBryExportSizeSession reads the size on a connection of
    // its own.
    case BRY_DVR_CTL_CMD_EXPORT_SIZE: return CBryStep::Packet(kExportSizeSize, available);
    case BRY_DVR_CTL_CMD_PB_EVENT_SEARCH_COUNT: {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        const CBryStep step = m_stores[CBrySearchStore::kEvents].ReceiveTotal(packet, available);
        // The wake is queued, so it runs after this lock is released and the woken caller finds
        // the total in the store.
        if (step.kind == CBryStep::Consumed)
            Later([this] { m_done.Wake(); });
        return step;
    }
    case BRY_DVR_CTL_CMD_PB_EVENT_SEARCH_DATA: return ReceiveSearch(CBrySearchStore::kEvents, packet, available);
    case BRY_DVR_CTL_CMD_PB_VA_EVENT_SEARCH_DATA: return ReceiveSearch(CBrySearchStore::kVA, packet, available);
    case BRY_DVR_CTL_CMD_POS_SEARCH: return ReceiveSearch(CBrySearchStore::kPos, packet, available);
    case BRY_DVR_CTL_CMD_INFO: return ReceiveInfo(packet, available);
    case BRY_DVR_CTL_CMD_S2_REC_RANGE: return ReceiveRange(packet, available);
    case BRY_DVR_CTL_CMD_S2_1MIN:
    case BRY_DVR_CTL_CMD_S2_30MIN:
    case BRY_DVR_CTL_CMD_S2_1DAY: return ReceiveMap(packet, available, code);
    default: return CBryStep::Done(Bry::kHeaderSize);
    }
}

CBryStep CBrySearchCmdManager::ReceivePause(const uint8_t* packet, bool sequenced)
{
    if (sequenced) {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        // A reply to an older pause changes nothing: with pauses 4 and 5 sent, reply 4 keeps the
        // pictures held back and reply 5 lets them through.
        if (Bry::U32(packet, kPauseSequenceOffset) == m_pauseSequence)
            m_pausePending = false;
    }
    // The owner decides whether the pause is to be announced. Its message goes before the wake, so
    // a caller returning from blockWait finds the owner already informed.
    Later([this] {
        bool report = false;
        m_owner.With([&report](IBrySearchOwner& owner) { report = owner.TakePauseReport(); });
        if (report) {
            _YVONOTIFYMSG message;
            message.nType = YVO_MSG_PLAYBACK_PAUSED;
            m_owner.With([&message](IBrySearchOwner& owner) { owner.OnSearchMessage(message); });
        }
        m_pause.Wake();
    });
    return CBryStep::Done(Bry::kHeaderSize);
}

CBryStep CBrySearchCmdManager::ReceiveInfo(const uint8_t* packet, size_t available)
{
    // A reply without text withdraws the three text offers and sends no message; the other
    // capabilities stay as they were.
    if (Bry::U32(packet, Bry::kOffsetParam1) == 0) {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        m_capabilities.ClearTextOffers();
        return CBryStep::Done(Bry::kHeaderSize);
    }
    const uint32_t length = Bry::U32(packet, kTextLengthOffset);
    if (length > Bry::kMaxTextLength) {
        qDebug("[CBrySearchCmdManager::ReceiveInfo] ERROR - capability text of %u bytes refused", length);
        return CBryStep::Error();
    }
    const CBryStep step = CBryStep::Packet(Bry::kHeaderSize + length, available);
    if (step.kind != CBryStep::Consumed)
        return step;
    const auto* text = reinterpret_cast<const char*>(packet + Bry::kHeaderSize);
    CBrySearchCapabilities capabilities;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        // The text may be padded with zero bytes or fill the whole length without a terminator;
        // qstrnlen stops at whichever end comes first.
        m_capabilities.Parse(QString::fromLatin1(text, int(qstrnlen(text, length))));
        capabilities = m_capabilities;
    }
    // Queued ahead of the message below, so the owner knows about synchronous playback by the time
    // it hears of the connection.
    Later([this, sync = capabilities.syncPlayback] {
        m_owner.With([sync](IBrySearchOwner& owner) { owner.SetSyncPlayback(sync); });
    });
    // A recorder without the S2 interface is reported as disconnected, although this function
    // leaves the link open.
    LaterMessage(capabilities.s2 ? YVO_MSG_CONNECTED : YVO_MSG_DISCONNECTED);
    return step;
}

// Takes a record reply of fixed size, passes its payload to the owner and ends the request it
// answers. An incomplete reply changes no state, so it can be examined again.
CBryStep CBrySearchCmdManager::ReceiveRecord(const uint8_t* packet, size_t available, uint32_t code, size_t size)
{
    const CBryStep step = CBryStep::Packet(size, available);
    if (step.kind != CBryStep::Consumed)
        return step;
    // Queued before the messages and the wake below: whoever reacts to those can rely on the owner
    // having been handed the data first.
    LaterRecStatus(code, packet + Bry::kHeaderSize, size - Bry::kHeaderSize);
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    switch (code) {
    case BRY_DVR_CTL_CMD_CALINFO_GET:
        LaterMessage(YVO_MSG_RECORD_INFO, kRecordStatusDay);
        m_requests.Clear(CBryRecordRequests::kCalendar);
        break;
    case BRY_DVR_CTL_CMD_24HOURINFO_GET:
        LaterMessage(YVO_MSG_RECORD_INFO, kRecordStatusHours);
        m_requests.Clear(CBryRecordRequests::kDay);
        m_requests.Clear(CBryRecordRequests::kHours24);
        break;
    case BRY_DVR_CTL_CMD_OVERLAPINFO_GET:
        // Ends the wait armed by GetOverlapResult, also for a caller whose own request was held
        // back because one was under way.
        Later([this] { m_done.Wake(); });
        m_requests.Clear(CBryRecordRequests::kOverlap);
        break;
    default: break;
    }
    return step;
}

CBryStep CBrySearchCmdManager::ReceiveRange(const uint8_t* packet, size_t available)
{
    const CBryStep step = CBryStep::Packet(kRangeSize, available);
    if (step.kind != CBryStep::Consumed)
        return step;
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    const uint32_t id = Bry::U32(packet, kRequestIdOffset);
    // A reply to an older request is consumed but does not clear the mark, since the latest
    // request is still waiting for its answer.
    if (id != m_requests.Latest(BRY_DVR_CTL_CMD_S2_REC_RANGE)) {
        qDebug("[CBrySearchCmdManager::ReceiveRange] INFO - reply %u to an older request dropped", id);
        return step;
    }
    m_requests.Clear(CBryRecordRequests::kRange);
    LaterRecStatus(BRY_DVR_CTL_CMD_S2_REC_RANGE, packet + Bry::kHeaderSize, kRangeSize - Bry::kHeaderSize);
    return step;
}

CBryStep CBrySearchCmdManager::ReceiveMap(const uint8_t* packet, size_t available, uint32_t code)
{
    const size_t size = code == BRY_DVR_CTL_CMD_S2_1MIN    ? kMinuteMapSize
                        : code == BRY_DVR_CTL_CMD_S2_30MIN ? kHalfHourMapSize
                                                           : kDayMapSize;
    // Nothing is taken from the pending list until the whole map is there, which for the 1-minute
    // map means 368720 bytes. Taking the entry earlier would leave the complete reply without a
    // match.
    const CBryStep step = CBryStep::Packet(size, available);
    if (step.kind != CBryStep::Consumed)
        return step;
    const uint32_t id = Bry::U32(packet, kRequestIdOffset);
    _BRY_DVR_REC_S2_REQ_SEQ_INFO entry;
    CBryRecordRequests::Match match = CBryRecordRequests::Match::None;
    {
        std::lock_guard<std::mutex> lock(m_sessionMutex);
        // This removes the entry even when the reply turns out to be stale, so a repeated reply
        // with the same id matches nothing.
        match = m_requests.TakePending(code, id, entry);
    }
    if (match != CBryRecordRequests::Match::Latest) {
        qDebug("[CBrySearchCmdManager::ReceiveMap] INFO - reply %u to code %u %s", id, code,
               match == CBryRecordRequests::Match::None ? "matches no request" : "answers an older request");
        return step;
    }
    const uint8_t* payload = packet + Bry::kHeaderSize;
    if (code == BRY_DVR_CTL_CMD_S2_1DAY) {
        qDebug("recv calendar data");
        for (size_t channel = 0; channel < kDayMapChannels; ++channel) {
            QString line = QStringLiteral("channel : %1---").arg(channel);
            // The values lie channel after channel behind the 4-byte id: channel 1 begins at 4 + 4
            // * 186 = 748.
            for (size_t value = 0; value < kDayMapValues; ++value)
                line += QString::number(Bry::U32(payload, 4 + 4 * (channel * kDayMapValues + value))) + ", ";
            qDebug("%s", qUtf8Printable(line));
        }
    }
    // Copied for the same reason as in LaterRecStatus. The copy begins with the request id, as the
    // payload does.
    auto copy = std::make_shared<std::vector<uint8_t>>(payload, packet + size);
    Later([this, code, entry, copy]() mutable {
        // The pointer is set when the report runs and refers to the shared copy, which dies with
        // the report; an owner that wants the map longer has to copy it. Changing the captured
        // entry is what needs the mutable lambda.
        entry.pData = copy->data();
        m_owner.With([&](IBrySearchOwner& owner) { owner.OnRecStatus(&entry, code); });
    });
    return step;
}

// Lets the store of the given kind take the packet under the session lock. The wake is queued only
// for a consumed packet, so a partly received page does not release the waiting caller.
CBryStep CBrySearchCmdManager::ReceiveSearch(CBrySearchStore::Kind kind, const uint8_t* packet, size_t available)
{
    std::lock_guard<std::mutex> lock(m_sessionMutex);
    const CBryStep step = m_stores[kind].Receive(packet, available);
    if (step.kind == CBryStep::Consumed)
        Later([this] { m_done.Wake(); });
    return step;
}
