#include "CYVOSearch.h"

#include "CBryExportSizeSession.h"
#include "CBrySearchCmdManager.h"
#include "CBrySearchUIThread.h"
#include "CXmlSerializer.h"
#include "CYVOExportCalcSizeParam.h"
#include "CYVOSearchConnParam.h"
#include "CYVOSearchOverlappedInfoParam.h"
#include "CYVOSearchRecStatusParam.h"
#include "REC_RANGE_INFO_EX.h"
#include "YVODefine.h"
#include "_BRY_DVR_CONTROL_CMD.h"
#include "_YVORECRANGE.h"

#include <QDebug>

namespace {

enum StatusUnit {
    kUnitMonth = 1,
    kUnitDay = 2,
    kUnitHour = 3,
    kUnitMinute = 4,
    kUnitRange = 6,
    kUnit1Min = 7,
    kUnit30Min = 8,
    kUnit1Day = 9,
};

constexpr quint16 kRepeatedHourMark = 0x200;
constexpr uint32_t kMaxSectionId = 30;

// Record-range reply: request id, then two calendar times of 44 bytes.
constexpr size_t kRangeFirstOffset = 4;
constexpr size_t kRangeLastOffset = 48;
// Map replies: request id, then 32 channel blocks of 32-bit values.
constexpr size_t kMapChannels = 32;
constexpr size_t kMinuteValues = 1440;
constexpr size_t kHalfHourValues = 1488;
constexpr size_t kDayValues = 186;

// The wall-clock fields of an instant handed over in a parameter document.
QDateTime WallClockOf(const QDateTime& instant)
{
    return instant.toUTC();
}

QDateTime CalendarTime(const uint8_t* fields)
{
    auto field = [fields](size_t index) { return int(int32_t(Bry::U32(fields, 4 * index))); };
    return QDateTime(QDate(field(5) + 1900, field(4) + 1, field(3)), QTime(field(2), field(1), field(0)), Qt::UTC);
}

std::vector<int> ValuesAt(const uint8_t* block, size_t count)
{
    std::vector<int> values(count);
    for (size_t i = 0; i < count; ++i)
        values[i] = int(int32_t(Bry::U32(block, 4 * i)));
    return values;
}

template <typename Record, typename Fill>
void BuildMap(Record& record, const _BRY_DVR_REC_S2_REQ_SEQ_INFO& entry, size_t blockValues, Fill fill)
{
    record.vecChannels.resize(kMapChannels);
    for (size_t channel = 0; channel < kMapChannels; ++channel)
        fill(record.vecChannels[channel], entry.pData + 4 + 4 * blockValues * channel);
    record.nStart = entry.nReqTime;
    record.nCount = entry.nRange;
}

} // namespace

CYVOSearch::CYVOSearch(const CBrySearchLimits& limits)
    : m_limits(limits)
    , m_worker(std::make_unique<CBrySearchUIThread>(limits))
    , m_connection(m_worker->Connection())
{
    m_connection->SetOwner(this);
}

CYVOSearch::~CYVOSearch()
{
    Disconnect();
    // Once detached, no report of the connection reaches this object any more.
    m_connection->SetOwner(nullptr);
    m_connection.reset();
    m_worker.reset();
    qDebug("~CYVOSearch");
}

unsigned long long CYVOSearch::Source() const
{
    return reinterpret_cast<unsigned long long>(static_cast<const CYVOBase*>(this));
}

void CYVOSearch::Notify(uint32_t type, uint64_t param)
{
    _YVONOTIFYMSG message;
    message.nType = type;
    message.nParam = param;
    NotifyMessage(Source(), &message);
}

int CYVOSearch::Connect(QString connection)
{
    CYVOSearchConnParam param;
    if (!CXmlSerializer::FromXml(connection, &param))
        return 0;
    return m_worker->Connect(param.strAddress, param.nStreamPort, param.strUser.toUtf8(), param.strPassword.toUtf8(),
                             uint32_t(param.nOemCode))
               ? 1
               : 0;
}

void CYVOSearch::Disconnect()
{
    m_connection->SetMaskChannel(0);
    m_worker->SetStreamMode(0);
    m_worker->Disconnect();
}

bool CYVOSearch::IsConnected()
{
    return m_connection->IsReady();
}

void CYVOSearch::OnSearchMessage(_YVONOTIFYMSG& message)
{
    NotifyMessage(Source(), &message);
}

bool CYVOSearch::TakePauseReport()
{
    return !m_pauseReported.exchange(true);
}

// ---- Record status -------------------------------------------------------------

int CYVOSearch::GetRecordStatus(QString request, QString* reply)
{
    CYVOSearchRecStatusParam param;
    if (!CXmlSerializer::FromXml(request, &param) || param.nStatusUnit == 0)
        return 0;
    const QDateTime time = WallClockOf(param.dtRequestTime);
    switch (param.nStatusUnit) {
    case kUnitMonth: qDebug("YVO_RECORD_STATUS_UNIT_MONTH"); break;
    case kUnitDay: StatusDays(time, param.bRead, param); break;
    case kUnitHour: StatusHours(time, param); break;
    case kUnitMinute: StatusMinutes(time, param); break;
    case kUnitRange: m_worker->ReqRecStartEndInfo(); break;
    case kUnit1Min:
    case kUnit30Min:
    case kUnit1Day: StatusMap(param.nStatusUnit, time, param.nRange); break;
    default: break;
    }
    const QString xml = CXmlSerializer::ToXml(&param);
    if (reply)
        *reply = xml;
    return xml.size();
}

void CYVOSearch::StatusDays(const QDateTime& time, bool read, CYVOSearchRecStatusParam& param)
{
    qDebug("YVO_RECORD_STATUS_UNIT_DAY");
    if (!read)
        m_worker->GetRecStatusDayHourInfo(_DATETIME_PARAM::From(time), 0, -1);
    const auto days = m_records.Days();
    for (int day = 1; day <= CBryRecordBuffers::kDays; ++day)
        param.listStatus.push_back(days[size_t(day)] ? 1 : 0);
    QMutexLocker locker(&m_commandMutex);
    m_hourRequestMs = 0;
}

void CYVOSearch::StatusHours(const QDateTime& time, CYVOSearchRecStatusParam& param)
{
    const qint64 now = m_limits.clock.Now().toMSecsSinceEpoch();
    bool ask = false;
    {
        QMutexLocker locker(&m_commandMutex);
        ask = m_hourRequestMs == 0 || now - m_hourRequestMs > m_limits.hourCache.count()
              || m_selectedOverlapId != param.nOverlapID;
        if (ask) {
            m_hourRequestMs = now;
            m_selectedOverlapId = param.nOverlapID;
        }
    }
    if (ask) {
        qDebug("YVO_RECORD_STATUS_UNIT_HOUR");
        m_worker->GetRecStatusHourInfo(_DATETIME_PARAM::From(time), param.nOverlapID);
        m_worker->GetRecStatusMinInfo(_DATETIME_PARAM::From(time), param.nOverlapID);
    }
    const auto hours = m_records.Hours(param.nChannel);
    for (const bool recorded : hours)
        param.listStatus.push_back(recorded ? 1 : 0);
}

QDateTime CYVOSearch::RepeatedHour(int year) const
{
    return m_connection->Capabilities().dstEnd.RepeatedHour(year);
}

void CYVOSearch::StatusMinutes(const QDateTime& time, CYVOSearchRecStatusParam& param)
{
    const int hour = time.time().hour();
    const auto minutes = m_records.Minutes(param.nChannel, hour);
    const QDateTime repeated = RepeatedHour(time.date().year());
    const bool inRepeatedHour = repeated.isValid() && repeated == QDateTime(time.date(), QTime(hour, 0), Qt::UTC);
    for (const bool recorded : minutes)
        param.listStatus.push_back(!recorded ? 0 : inRepeatedHour ? (1 | kRepeatedHourMark) : 1);
}

void CYVOSearch::StatusMap(int unit, const QDateTime& time, int range)
{
    const _DATETIME_PARAM date = _DATETIME_PARAM::From(time);
    switch (unit) {
    case kUnit1Min: m_worker->ReqRec1MinInfo(date, uint32_t(range)); break;
    case kUnit30Min: m_worker->ReqRec30MinInfo(date, uint32_t(range)); break;
    default: m_worker->ReqRec1DayInfo(date, uint32_t(range)); break;
    }
}

void CYVOSearch::OnRecStatus(const void* data, uint32_t code)
{
    const auto* payload = static_cast<const uint8_t*>(data);
    switch (code) {
    case BRY_DVR_CTL_CMD_CALINFO_GET: qDebug("BRY_DVR_CTL_CMD_CALINFO_GET"); break;
    case BRY_DVR_CTL_CMD_OVERLAPINFO_GET: qDebug("BRY_DVR_CTL_CMD_OVERLAPINFO_GET"); break;
    case BRY_DVR_CTL_CMD_DAYINFO_GET: qDebug("BRY_DVR_CTL_CMD_DAYINFO_GET"); break;
    case BRY_DVR_CTL_CMD_24HOURINFO_GET: qDebug("BRY_DVR_CTL_CMD_24HOURINFO_GET"); break;
    case BRY_DVR_CTL_CMD_S2_REC_RANGE:
        qDebug("BRY_DVR_CTL_CMD_S2_REC_RANGE");
        ReportRange(payload);
        return;
    case BRY_DVR_CTL_CMD_S2_1MIN:
    case BRY_DVR_CTL_CMD_S2_30MIN:
    case BRY_DVR_CTL_CMD_S2_1DAY: ReportMap(data, code); return;
    default: return;
    }
    m_records.Store(code, payload);
    if (code == BRY_DVR_CTL_CMD_24HOURINFO_GET)
        qDebug("RECORD_STATUS_MIN Size = %u", m_records.MinuteHead());
}

void CYVOSearch::ReportRange(const uint8_t* payload)
{
    const QDateTime now = m_limits.clock.Now();
    _YVORECRANGE range;
    range.dtCurrent = QDateTime(now.date(), now.time(), Qt::UTC);
    range.dtFirst = CalendarTime(payload + kRangeFirstOffset);
    range.dtLast = CalendarTime(payload + kRangeLastOffset);
    Notify(YVO_MSG_RECORD_RANGE, reinterpret_cast<uint64_t>(&range));
}

void CYVOSearch::ReportMap(const void* data, uint32_t code)
{
    const auto& entry = *static_cast<const _BRY_DVR_REC_S2_REQ_SEQ_INFO*>(data);
    if (code == BRY_DVR_CTL_CMD_S2_1MIN) {
        COMMONDEFINE::REC_RANGE_1MIN_INFO_EX record;
        BuildMap(record, entry, 2 * kMinuteValues, [](COMMONDEFINE::CH_REC_MINUTE_INFO& channel, const uint8_t* block) {
            channel.vecRecType = ValuesAt(block, kMinuteValues);
            channel.vecRecFlag = ValuesAt(block + 4 * kMinuteValues, kMinuteValues);
        });
        Notify(YVO_MSG_RECORD_1MIN, reinterpret_cast<uint64_t>(&record));
        return;
    }
    const bool halfHours = code == BRY_DVR_CTL_CMD_S2_30MIN;
    const size_t values = halfHours ? kHalfHourValues : kDayValues;
    auto fill = [values](COMMONDEFINE::element& channel, const uint8_t* block) {
        channel.vecRecType = ValuesAt(block, values);
    };
    if (halfHours) {
        COMMONDEFINE::REC_RANGE_30MIN_INFO_EX record;
        BuildMap(record, entry, values, fill);
        Notify(YVO_MSG_RECORD_30MIN, reinterpret_cast<uint64_t>(&record));
    } else {
        COMMONDEFINE::REC_RANGE_1DAY_INFO_EX record;
        BuildMap(record, entry, values, fill);
        Notify(YVO_MSG_RECORD_1DAY, reinterpret_cast<uint64_t>(&record));
    }
}

// ---- Overlapped sections -------------------------------------------------------

int CYVOSearch::GetOverlappedInfo(QString request, QString* reply)
{
    CYVOSearchOverlappedInfoParam param;
    if (!CXmlSerializer::FromXml(request, &param))
        return 0;
    const QDateTime time = WallClockOf(param.dtPlaybackTime);
    if (!param.bDst) {
        m_records.ClearOverlap();
        _DATETIME_PARAM day = _DATETIME_PARAM::From(time);
        day.hour = day.minute = day.second = 0;
        if (!m_worker->GetOverlapResult(day, true))
            return 0;
        for (const int id : m_records.OverlapIds())
            param.listOverlappedIDs.push_back(quint8(id));
    } else {
        const QDateTime repeated = RepeatedHour(time.date().year());
        if (repeated.isValid() && repeated == QDateTime(time.date(), QTime(time.time().hour(), 0), Qt::UTC))
            param.listOverlappedIDs.insert(param.listOverlappedIDs.end(), {1, 2});
    }
    const QString xml = CXmlSerializer::ToXml(&param);
    if (reply)
        *reply = xml;
    return xml.size();
}

int CYVOSearch::SelectOverlappedSection(QString section)
{
    CYVOSearchOverlappedInfoParam param;
    if (!CXmlSerializer::FromXml(section, &param))
        return 0;
    const uint32_t id = param.listOverlappedIDs.empty() ? 0 : param.listOverlappedIDs.front();
    if (id > kMaxSectionId)
        return 0;
    m_connection->SetOverlapSection(id == 1);
    qDebug("Select OverlapID : %u", id);
    return 1;
}

int CYVOSearch::QueryEventCount(QString)
{
    return 0;
}

int CYVOSearch::QueryEvents(QString, QString*)
{
    return 0;
}

long long CYVOSearch::CalcExportDataSize(QString request)
{
    CYVOExportCalcSizeParam param;
    if (!IsConnected() || !CXmlSerializer::FromXml(request, &param))
        return 0;
    m_records.ClearOverlap();
    CBryCmdManager::Target target = m_connection->LastTarget();
    target.login.connectionClass = param.bStream1 ? CBryRequest::kClassMainStream : CBryRequest::kClassOther;
    int64_t size = -1;
    CBryExportSizeSession session(m_limits.sizeReadWait);
    const CBryExportSizeSession::Result result = session.GetSyncSessionCalcExportDataSize(
        target, _DATETIME_PARAM::WallClockOf(param.dtStartTime), _DATETIME_PARAM::WallClockOf(param.dtEndTime),
        CBrySearchUIThread::ChannelMask(param.listChannels), size);
    m_exportSize = result == CBryExportSizeSession::Size ? size : -1;
    Notify(YVO_MSG_EXPORT_SIZE, reinterpret_cast<uint64_t>(&m_exportSize));
    // The size comes as message 73 only.
    return 0;
}
