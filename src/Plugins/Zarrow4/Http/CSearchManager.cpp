#include "CSearchManager.h"

#include "CCameraHandlerManager.h"
#include "CRTSP.h"
#include "CRTSPManager.h"
#include "CSearchManagerThread.h"
#include "CSearchReply.h"
#include "REC_RANGE_INFO_EX.h"
#include "_YVORECRANGE.h"

#include <QDeadlineTimer>
#include <QHostAddress>
#include <QMutexLocker>
#include <QTcpSocket>
#include <QThread>

#include <memory>

namespace {

constexpr int kIdlePauseMs = 200;
constexpr int kCommandPauseMs = 100;
constexpr int kWaitSliceMs = 100;

QString TokenOf(const QString& user, const QString& password)
{
    if (user.isEmpty() && password.isEmpty())
        return {};
    return QString::fromLatin1((user + ":" + password).toUtf8().toBase64());
}

// The device's event code for an event type of the search interface; 0 for none.
int DeviceEventCode(int type)
{
    switch (type) {
    case 8: return 1;
    case 6: return 2;
    case 7: return 3;
    case 2: return 4;
    case 3: return 5;
    default: return 0;
    }
}

int EventBit(int code)
{
    return code >= 1 && code <= 5 ? 32 << (code - 1) : 0;
}

QDateTime AsUtc(QDateTime time)
{
    time.setTimeSpec(Qt::UTC);
    return time;
}

quint32 FlagValue(char flag)
{
    return flag == '1' ? 1 : 0;
}

// "&year=..&month=..&day=..&hour=..&minute=..&second=.." with the prefix before each name.
QString TimeFields(const QString& prefix, const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return QString("&%1year=%2&%1month=%3&%1day=%4&%1hour=%5&%1minute=%6&%1second=%7")
        .arg(prefix)
        .arg(date.year())
        .arg(date.month())
        .arg(date.day())
        .arg(clock.hour())
        .arg(clock.minute())
        .arg(clock.second());
}

// ORs minutes into half hours: a value begins with the first minute and at
// every minute 0 and 30; at most limit values.
QVector<quint32> HalfHours(const QVector<quint32>& minutes, int firstMinute, int limit)
{
    QVector<quint32> values;
    for (int i = 0; i < minutes.size(); ++i) {
        if (i == 0 || (firstMinute + i) % 30 == 0) {
            if (values.size() == limit)
                break;
            values.append(0);
        }
        values.last() |= minutes[i];
    }
    return values;
}

} // namespace

CSearchManager::CSearchManager(CCameraHandlerManager* owner, unsigned long long source, OwnerKind kind,
                               QObject* parent)
    : QObject(parent)
    , m_owner(owner)
    , m_source(source)
    , m_exportOwner(kind == ExportOwner)
    , m_thread(new CSearchManagerThread(this))
{
}

CSearchManager::~CSearchManager()
{
    {
        QMutexLocker lock(&m_streamMutex);
        m_stream.reset(); // closes it and ends its thread
    }
    StopWorker();
    delete m_thread;
}

// ---------------------------------------------------------------------------
// Connection

bool CSearchManager::Connect(const CYVOSearchConnParam& param, bool reuse)
{
    if (!reuse)
        SetConnectParam(param);
    const CYVOSearchConnParam stored = GetConnectParam();
    return Connect(stored.strAddress, stored.nPort, stored.strUser, stored.strPassword, stored.nAsyncWaitTime);
}

bool CSearchManager::Connect(const QString& address, int port, const QString& user, const QString& password,
                             int waitMs)
{
    QMutexLocker lock(&m_connectMutex);
    StopWorker();
    SetBase64String(user, password);
    // A negative wait would never end.
    m_waitMs = waitMs < 0 ? kDefaultWaitMs : waitMs;

    std::unique_ptr<QTcpSocket> socket(new QTcpSocket);
    const bool validPort = port > 0 && port <= 0xFFFF;
    if (validPort)
        socket->connectToHost(address, quint16(port), QIODevice::ReadWrite, QAbstractSocket::AnyIPProtocol);
    if (!validPort || !socket->waitForConnected(m_waitMs)) {
        qDebug("SearchManager => Failed Connection (%s : %d) ", qPrintable(address), port);
        return false;
    }
    qDebug("SearchManager => Connect Session (%s : %d) ", qPrintable(address), port);
    socket->moveToThread(m_thread);
    m_socket = socket.release();
    m_connected = true;
    m_lost = false;
    m_lastKeepAlive = QDateTime::currentMSecsSinceEpoch();

    _YVONOTIFYMSG message;
    message.nType = YVO_MSG_CONNECTED;
    message.bHasCapability = 1;
    std::fill(std::begin(message.aCapability), std::end(message.aCapability), 1);
    message.nCapability5 = 1;
    if (m_owner)
        m_owner->NotifyMessage(m_source, &message);

    m_stop = false;
    m_thread->start();
    return true;
}

// Stops the worker and joins it; the worker releases its socket on the way out.
void CSearchManager::StopWorker()
{
    {
        QMutexLocker lock(&m_queueMutex);
        m_stop = true;
        m_queueChanged.wakeAll();
    }
    m_thread->wait();
    {
        QMutexLocker lock(&m_doneMutex);
        m_done.wakeAll();
    }
    delete m_socket; // only when the worker never ran with it
    m_socket = nullptr;
    m_connected = false;
}

bool CSearchManager::Disconnect()
{
    return AddQueueFromDisconnect();
}

bool CSearchManager::IsConnected() const
{
    return m_connected;
}

void CSearchManager::SetConnectParam(const CYVOSearchConnParam& param)
{
    QMutexLocker lock(&m_paramMutex);
    m_param.strAddress = param.strAddress;
    m_param.nPort = param.nPort;
    m_param.nStreamPort = param.nStreamPort;
    m_param.strUser = param.strUser;
    m_param.strPassword = param.strPassword;
    m_param.bIsAsync = param.bIsAsync;
    m_param.strModelParam = param.strModelParam;
    m_param.nAsyncWaitTime = param.nAsyncWaitTime;
}

CYVOSearchConnParam CSearchManager::GetConnectParam() const
{
    QMutexLocker lock(&m_paramMutex);
    return m_param;
}

void CSearchManager::SetBase64String(const QString& user, const QString& password)
{
    QMutexLocker lock(&m_tokenMutex);
    m_token = TokenOf(user, password);
}

void CSearchManager::DoCheckConnection()
{
    {
        QMutexLocker lock(&m_streamMutex);
        if (m_stream && m_stream->IsOpened() && !m_stream->IsConnected() && !m_stream->IsConnecting())
            m_stream->RetryOpen();
    }
    if (m_lost && !Connect(GetConnectParam(), true))
        m_lost = true; // try again at the next check
}

// ---------------------------------------------------------------------------
// Stream

bool CSearchManager::OpenStream(const YVO_RTSP::_RTSP_CONN_PARAM* param)
{
    QMutexLocker lock(&m_streamMutex);
    if (!m_stream) {
        auto stream = std::make_unique<CRTSPManager>(m_exportOwner ? CRTSP::KindExport : CRTSP::KindPlayback);
        const QDeadlineTimer deadline(kReadTimeoutMs);
        while (!stream->IsInitialized()) {
            if (deadline.hasExpired()) {
                qDebug("[CSearchManager::OpenStream] ERROR - the stream thread did not start");
                return false;
            }
            QThread::msleep(1);
        }
        stream->SetNotifyStreamFunction([this](_YVOSTREAMDATA* frame) { OnNotifyStream(frame); });
        stream->SetNotifyMsgFunction(this);
        m_stream = std::move(stream);
    }
    return m_stream->Open(param);
}

void CSearchManager::CloseStream()
{
    QMutexLocker lock(&m_streamMutex);
    if (m_stream)
        m_stream->Close();
}

// The operation on the open stream; false without one.
template <typename Operation>
bool CSearchManager::WithStream(Operation operation) const
{
    QMutexLocker lock(&m_streamMutex);
    return m_stream && m_stream->IsOpened() && operation(*m_stream);
}

bool CSearchManager::IsConnectedStream() const
{
    return WithStream([](CRTSPManager& stream) { return stream.IsConnected(); });
}

int CSearchManager::GetPBStatus() const
{
    QMutexLocker lock(&m_streamMutex);
    return m_stream ? m_stream->GetPbStatus() : 0;
}

void CSearchManager::SetPlayDateTime(const QDateTime& time)
{
    QMutexLocker lock(&m_streamMutex);
    if (m_stream)
        m_stream->SetPlayDateTime(time);
}

bool CSearchManager::ExportPlay(const QDateTime& from, const QDateTime& to)
{
    return WithStream([&](CRTSPManager& stream) { return stream.ExportPlay(from, to); });
}

bool CSearchManager::ExportStop()
{
    return WithStream([](CRTSPManager& stream) { return stream.ExportStop(); });
}

bool CSearchManager::ForwardPlay(int speed)
{
    return WithStream([&](CRTSPManager& stream) { return stream.ForwardPlay(speed); });
}

bool CSearchManager::BackwardPlay(int speed)
{
    return WithStream([&](CRTSPManager& stream) { return stream.BackwardPlay(speed); });
}

bool CSearchManager::Pause(const QDateTime* time, bool setTime)
{
    return WithStream([&](CRTSPManager& stream) { return stream.Pause(time, setTime); });
}

bool CSearchManager::StepFowardPlay(const QDateTime& at)
{
    return WithStream([&](CRTSPManager& stream) { return stream.StepFowardPlay(at); });
}

bool CSearchManager::StepBackwardPlay(const QDateTime& at)
{
    return WithStream([&](CRTSPManager& stream) { return stream.StepBackwardPlay(at); });
}

bool CSearchManager::TimeJump()
{
    return WithStream([](CRTSPManager& stream) { return stream.TimeJump(); });
}

void CSearchManager::OnNotifyStream(_YVOSTREAMDATA* frame)
{
    if (frame && m_owner)
        m_owner->NotifyStream(m_source, frame);
}

void CSearchManager::OnNotifyMsg(int type, int)
{
    Notify(unsigned(type), 0, 0);
}

// ---------------------------------------------------------------------------
// Queue

void CSearchManager::PushItem(const Item& item)
{
    QMutexLocker lock(&m_queueMutex);
    m_queue.push_back(item);
    m_queueChanged.wakeAll();
}

CSearchManager::Item CSearchManager::PopItem()
{
    QMutexLocker lock(&m_queueMutex);
    if (m_queue.empty())
        return {};
    Item item = m_queue.front();
    m_queue.pop_front();
    return item;
}

CSearchManager::Item CSearchManager::MakeItem(int command, const QDateTime& first, const QDateTime& second,
                                              int value, bool flag)
{
    Item item(new CCommandItem);
    item->command = command;
    item->first = first;
    item->second = second;
    item->value = value;
    item->flag = flag;
    return item;
}

bool CSearchManager::Queue(int command, const QDateTime& first, const QDateTime& second, int value, bool flag)
{
    PushItem(MakeItem(command, first, second, value, flag));
    return true;
}

bool CSearchManager::AddQueueFromGetTimeRange()
{
    return Queue(CCommandItem::TimeRange);
}

bool CSearchManager::AddQueueFromGetRecStatus(int command, const QDateTime& time, int count)
{
    if (command != CCommandItem::MinuteList && command != CCommandItem::HalfHourList
        && command != CCommandItem::DayList)
        return false;
    return Queue(command, time, {}, count);
}

bool CSearchManager::AddQueueFromGetExportSize(int, const QDateTime& from, const QDateTime& to, int, bool audio)
{
    return Queue(CCommandItem::ExportSize, from, to, 0, audio);
}

bool CSearchManager::AddQueueFromThumbnail(const QDateTime& time, unsigned long long, int)
{
    return Queue(CCommandItem::Thumbnail, time);
}

bool CSearchManager::AddQueueFromGetEventList(const QDateTime& from, const QDateTime& to)
{
    return Queue(CCommandItem::EventList, from, to);
}

bool CSearchManager::AddQueueFromDisconnect()
{
    return Queue(CCommandItem::Disconnect);
}

// Queues the item and waits until the worker ran it, the worker stopped or the
// time ran out; an item still queued at the end is taken back.
bool CSearchManager::WaitFor(const Item& item)
{
    const int waitMs = qMax(0, int(m_waitMs)) + kReadTimeoutMs;
    const QDeadlineTimer deadline(waitMs);
    PushItem(item);
    {
        QMutexLocker lock(&m_doneMutex);
        while (!item->done && m_thread->isRunning() && !deadline.hasExpired())
            m_done.wait(&m_doneMutex, qMin<qint64>(200, qMax<qint64>(1, deadline.remainingTime())));
        if (item->done)
            return true;
    }
    QMutexLocker lock(&m_queueMutex);
    auto it = std::find(m_queue.begin(), m_queue.end(), item);
    if (it != m_queue.end())
        m_queue.erase(it);
    qDebug("[CSearchManager::WaitFor] ERROR - request %d got no answer", item->command);
    return false;
}

unsigned long long CSearchManager::GetExportSize(const QDateTime& from, const QDateTime& to, int, bool audio)
{
    if (!WaitFor(MakeItem(CCommandItem::ExportSize, from, to, 0, audio)))
        return 0;
    QMutexLocker lock(&m_resultMutex);
    return m_exportSize;
}

int CSearchManager::GetEventList(const QDateTime& from, const QDateTime& to, const QList<int>& types)
{
    {
        QMutexLocker lock(&m_resultMutex);
        m_eventTypes = types;
    }
    if (!WaitFor(MakeItem(CCommandItem::EventList, from, to)))
        return 0;
    QMutexLocker lock(&m_resultMutex);
    return m_events.size();
}

QString CSearchManager::GetEventList(unsigned long long first, unsigned long long last) const
{
    QMutexLocker lock(&m_resultMutex);
    const unsigned long long count = static_cast<unsigned long long>(m_events.size());
    QStringList entries;
    for (unsigned long long i = first; i <= last && i < count; ++i) {
        const _EVENT_RECORD_DATA& event = m_events.at(int(i));
        entries << QString("%1|%2%3").arg(1).arg(EventBit(event.type)).arg(
            event.time.toString("|yyyy-MM-dd|hh:mm:ss"));
    }
    return entries.join(',');
}

// ---------------------------------------------------------------------------
// Worker

void CSearchManager::Pause(int ms, bool untilQueued)
{
    const QDeadlineTimer deadline(ms);
    QMutexLocker lock(&m_queueMutex);
    while (!m_stop && !deadline.hasExpired() && !(untilQueued && !m_queue.empty()))
        m_queueChanged.wait(&m_queueMutex, qMax<qint64>(1, deadline.remainingTime()));
}

void CSearchManager::run()
{
    while (!m_stop) {
        Item item = PopItem();
        if (!item) {
            KeepAlive();
            Pause(kIdlePauseMs, true);
            continue;
        }
        RunCommand(*item);
        {
            QMutexLocker lock(&m_doneMutex);
            item->done = true;
            m_done.wakeAll();
        }
        Pause(kCommandPauseMs, false);
    }
    DropSocket();
    qDebug("CSearchManager  :: thread exit ...");
}

void CSearchManager::RunCommand(CCommandItem& item)
{
    switch (item.command) {
    case CCommandItem::TimeRange:
        GetTimeRange();
        break;
    case CCommandItem::MinuteList:
        GetMinuteList(item.first, item.value);
        break;
    case CCommandItem::HalfHourList:
        Get30MinuteList(item.first, item.value);
        break;
    case CCommandItem::DayList:
        Get1DayList(item.first, item.value);
        break;
    case CCommandItem::ExportSize:
        CalcExportSize(item.first, item.second, item.flag);
        break;
    case CCommandItem::Thumbnail:
        GetThumbnailData(item.first);
        break;
    case CCommandItem::EventList: {
        {
            QMutexLocker lock(&m_resultMutex);
            m_events.clear();
        }
        GetEventRecList(item.first, item.second);
        break;
    }
    case CCommandItem::Disconnect:
        DropSocket();
        CloseStream();
        break;
    default:
        break;
    }
}

void CSearchManager::DropSocket()
{
    if (m_socket) {
        m_socket->disconnectFromHost();
        delete m_socket;
        m_socket = nullptr;
    }
    m_connected = false;
    m_lost = false;
}

// Whether the socket is usable; a socket the device closed counts as lost.
bool CSearchManager::SocketOpen()
{
    const bool open = m_socket && (m_socket->state() == QAbstractSocket::ConnectedState
                                   || m_socket->state() == QAbstractSocket::ConnectingState);
    m_connected = open;
    m_lost = m_socket && !open;
    return open;
}

void CSearchManager::Notify(unsigned int type, unsigned long long param, int value)
{
    if (m_owner)
        m_owner->NotifyMessage(m_source, YVO_MESSAGE_TYPE(type), param, value);
}

// The shared map record of the message with the camera as its one channel; the value is the number of values.
void CSearchManager::NotifyMap(unsigned int type, const QVector<quint32>& values, const QDateTime& start, int count)
{
    const std::vector<int> kinds(values.begin(), values.end());
    const quint64 seconds = quint64(std::max<qint64>(AsUtc(start).toSecsSinceEpoch(), 0));
    auto send = [&](auto& record) {
        record.nStart = seconds;
        record.nCount = quint64(std::max(count, 0));
        Notify(type, reinterpret_cast<quintptr>(&record), values.size());
    };
    if (type == YVO_MSG_RECORD_1MIN) {
        COMMONDEFINE::REC_RANGE_1MIN_INFO_EX record;
        record.vecChannels.push_back({kinds, std::vector<int>(kinds.size(), 0)});
        send(record);
    } else if (type == YVO_MSG_RECORD_30MIN) {
        COMMONDEFINE::REC_RANGE_30MIN_INFO_EX record;
        record.vecChannels.push_back({kinds});
        send(record);
    } else {
        COMMONDEFINE::REC_RANGE_1DAY_INFO_EX record;
        record.vecChannels.push_back({kinds});
        send(record);
    }
}

QByteArray CSearchManager::GetRequest(const QString& query) const
{
    QString token;
    {
        QMutexLocker lock(&m_tokenMutex);
        token = m_token;
    }
    const QString host = m_socket ? m_socket->peerAddress().toString() : QString();
    QString request = QString("GET /playback/search.php?%1 HTTP/1.1\r\n"
                              "Accept: text/html, application/xhtml+xml, */*\r\n"
                              "User-Agent: Jov V2.0\r\n"
                              "Host: %2\r\n")
                          .arg(query, host);
    if (!token.isEmpty())
        request += QString("Authorization: Basic %1\r\n").arg(token);
    request += "Connection: Keep-Alive\r\n\r\n";
    return request.toUtf8();
}

// Sends one request and reads its body; false without a connection, when
// nothing was written, on a read failure or a status other than 200.
bool CSearchManager::Exchange(const QString& query, QByteArray& body)
{
    if (!SocketOpen())
        return false;
    const QByteArray request = GetRequest(query);
    QByteArray response;
    if (m_socket->write(request) < 1 || !m_socket->waitForBytesWritten(kReadTimeoutMs) || RecvData(response) != 0) {
        SocketOpen(); // notes a connection the device closed meanwhile
        return false;
    }
    body = CSearchReply::Body(response);
    return true;
}

// 0 for a complete 200 response; -1 on time-out, a closed or overlong read, or
// another status (which also queues a disconnect).
int CSearchManager::RecvData(QByteArray& response)
{
    response.clear();
    for (;;) {
        const QDeadlineTimer deadline(kReadTimeoutMs);
        while (m_socket->bytesAvailable() == 0) {
            if (m_stop || deadline.hasExpired())
                return -1;
            if (!m_socket->waitForReadyRead(kWaitSliceMs)
                && m_socket->state() != QAbstractSocket::ConnectedState)
                return -1;
        }
        const qint64 room = CSearchReply::kMaxResponse - response.size();
        const QByteArray bytes = m_socket->read(room);
        if (bytes.isEmpty())
            return -1;
        response += bytes;
        switch (CSearchReply::Check(response)) {
        case CSearchReply::Incomplete:
            continue;
        case CSearchReply::Complete:
            return 0;
        default:
            AddQueueFromDisconnect();
            return -1;
        }
    }
}

// ---------------------------------------------------------------------------
// Calendars

int CSearchManager::GetDayList(CORVIX_PARAM_CALENDAR& calendar, const QDate& month)
{
    QByteArray body;
    if (!Exchange(QString("method=get_month&year=%1&month=%2").arg(month.year()).arg(month.month()), body))
        return -1;
    calendar = CORVIX_PARAM_CALENDAR();
    CSearchReply::ReadCalendar(body, calendar);
    if (calendar.year != month.year() || calendar.month != month.month()) {
        calendar = CORVIX_PARAM_CALENDAR();
        calendar.year = static_cast<uint16_t>(month.year());
        calendar.month = static_cast<uint8_t>(month.month());
        calendar.day = static_cast<uint8_t>(month.day());
    }
    return 0;
}

int CSearchManager::GetMinuteList(CORVIX_PARAM_CALENDAR& calendar, const QDateTime& hour)
{
    const QDate date = hour.date();
    const int h = hour.time().hour();
    QByteArray body;
    const QString query = QString("method=get_hour&year=%1&month=%2&day=%3&hour=%4&minute=0")
                              .arg(date.year())
                              .arg(date.month())
                              .arg(date.day())
                              .arg(h);
    if (!Exchange(query, body))
        return -1;
    calendar = CORVIX_PARAM_CALENDAR();
    CSearchReply::ReadCalendar(body, calendar);
    if (calendar.year != date.year() || calendar.month != date.month() || calendar.day != date.day()
        || calendar.hour != h) {
        calendar = CORVIX_PARAM_CALENDAR();
        calendar.year = static_cast<uint16_t>(date.year());
        calendar.month = static_cast<uint8_t>(date.month());
        calendar.day = static_cast<uint8_t>(date.day());
        calendar.hour = static_cast<uint8_t>(h);
    }
    return 0;
}

// One value per day from the start day, each month read once with its own
// number of days; message 59 carries what was gathered.
int CSearchManager::Get1DayList(const QDateTime& start, int days)
{
    if (days > kMaxDays)
        return -2;
    const QDateTime from = AsUtc(start);
    const QDateTime end = from.addDays(days);
    if (!from.isValid() || !end.isValid())
        return 253;
    QVector<quint32> values;
    QDate walk = from.date();
    while (walk <= end.date() && values.size() < days) {
        CORVIX_PARAM_CALENDAR calendar;
        if (GetDayList(calendar, walk) != 0)
            break;
        for (int day = walk.day(); day <= walk.daysInMonth() && values.size() < days; ++day)
            values.append(FlagValue(calendar.dayFlags[day - 1]));
        walk = QDate(walk.year(), walk.month(), 1).addMonths(1);
    }
    NotifyMap(YVO_MSG_RECORD_1DAY, values, start, days);
    return 0;
}

// One value per minute from the start minute, hour by hour; answers 0, or -2
// for more than maxHours, 253 for an invalid span, 252 for an invalid hour.
int CSearchManager::CollectMinutes(const QDateTime& start, int hours, int maxHours, QVector<quint32>& minutes)
{
    if (hours > maxHours)
        return -2;
    const QDateTime from = AsUtc(start);
    const QDateTime end = from.addSecs(qint64(hours) * 3600);
    if (!from.isValid() || !end.isValid())
        return 253;
    const int wanted = hours * CORVIX_PARAM_CALENDAR::kMinutes;
    int firstMinute = from.time().minute();
    for (QDateTime walk = from; walk <= end && minutes.size() < wanted; walk = walk.addSecs(3600)) {
        if (!walk.isValid())
            return 252;
        CORVIX_PARAM_CALENDAR calendar;
        if (GetMinuteList(calendar, walk) != 0)
            break;
        for (int minute = firstMinute; minute < CORVIX_PARAM_CALENDAR::kMinutes && minutes.size() < wanted;
             ++minute)
            minutes.append(FlagValue(calendar.minuteFlags[minute]));
        firstMinute = 0;
    }
    return 0;
}

int CSearchManager::Get30MinuteList(const QDateTime& start, int hours)
{
    return SendMinuteMap(start, hours, true);
}

int CSearchManager::GetMinuteList(const QDateTime& start, int hours)
{
    return SendMinuteMap(start, hours, false);
}

// Message 57 with one value per minute, or 58 with one per half hour.
int CSearchManager::SendMinuteMap(const QDateTime& start, int hours, bool halfHours)
{
    QVector<quint32> minutes;
    const int result = CollectMinutes(start, hours, halfHours ? kMaxHalfHourHours : kMaxMinuteHours, minutes);
    if (result != 0)
        return result;
    if (halfHours)
        NotifyMap(YVO_MSG_RECORD_30MIN, HalfHours(minutes, start.time().minute(), hours * 2), start, hours);
    else
        NotifyMap(YVO_MSG_RECORD_1MIN, minutes, start, hours);
    return 0;
}

// ---------------------------------------------------------------------------
// First and last recording

bool CSearchManager::GotoFL(CORVIX_PARAM_FL& record, int direction)
{
    QByteArray body;
    if (!Exchange(QString("method=%1").arg(direction < 0 ? "gotofirst" : "gotolast"), body))
        return false;
    CSearchReply::ReadFirstLast(body, record);
    return true;
}

bool CSearchManager::GetDateTimeRange(QDateTime* two)
{
    CORVIX_PARAM_FL first;
    CORVIX_PARAM_FL last;
    if (!GotoFL(first, -1) || !GotoFL(last, 1))
        return false;
    two[0] = QDateTime(QDate(first.year, first.month, first.day), QTime(first.hour, first.minute));
    two[1] = QDateTime(QDate(last.year, last.month, last.day), QTime(last.hour, last.minute));
    return true;
}

int CSearchManager::GetTimeRange()
{
    QDateTime range[2];
    if (!GetDateTimeRange(range))
        return -1;
    _YVORECRANGE record;
    record.dtCurrent = AsUtc(QDateTime::currentDateTime());
    record.dtFirst = AsUtc(range[0]);
    record.dtLast = AsUtc(range[1]);
    Notify(YVO_MSG_RECORD_RANGE, reinterpret_cast<quintptr>(&record), 0);
    return 0;
}

void CSearchManager::KeepAlive()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (now - m_lastKeepAlive < kKeepAliveMs)
        return;
    m_lastKeepAlive = now;
    QDateTime scratch[2];
    GetDateTimeRange(scratch);
}

// ---------------------------------------------------------------------------
// Thumbnails, clip size and events

int CSearchManager::GetThumbnailData(const QDateTime& time)
{
    const QString query = "method=thumbnail" + TimeFields("", time);
    QByteArray body;
    CSearchReply::Thumbnail thumbnail;
    if (!Exchange(query, body) || !CSearchReply::ReadThumbnail(body, thumbnail)) {
        qDebug("[CSearchManager::GetThumbnailData] ERROR - no thumbnail");
        return -1;
    }
    _YVODATAVIDEO video;
    video.nCodec = YVO_VIDEO_H264;
    video.nWidth = 1920;
    video.nHeight = 1080;
    video.nReserved = 1;
    video.nFrameType = 1;
    _YVOSTREAMDATA frame;
    frame.nOrigin = YVO_STREAM_RECORDED;
    frame.nMediaType = YVO_MEDIA_THUMBNAIL;
    frame.nChannel = 0;
    frame.pData = reinterpret_cast<uint8_t*>(thumbnail.data.data());
    frame.nLength = thumbnail.data.size();
    frame.pInfo = &video;
    frame.tmReceive.time = thumbnail.time.isValid() ? thumbnail.time.toSecsSinceEpoch() : 0;
    if (m_owner)
        m_owner->NotifyStream(m_source, &frame);
    return 0;
}

int CSearchManager::CalcExportSize(const QDateTime& from, const QDateTime& to, bool audio)
{
    const QString query = QString("method=get_clipcopy&audio=%1").arg(audio ? 1 : 0)
                          + TimeFields("start_", from) + TimeFields("end_", to);
    QByteArray body;
    unsigned long long size = 0;
    const bool ok = Exchange(query, body) && CSearchReply::ReadClipSize(body, size);
    QMutexLocker lock(&m_resultMutex);
    m_exportSize = ok ? size : 0;
    return ok ? 0 : -1;
}

int CSearchManager::GetEventRecList(const QDateTime& from, const QDateTime& to)
{
    QList<int> codes;
    {
        QMutexLocker lock(&m_resultMutex);
        for (int type : qAsConst(m_eventTypes)) {
            const int code = DeviceEventCode(type);
            if (code != 0)
                codes.append(code);
        }
    }
    const QString query = QString("method=get_event&event_type=0&start_date=%1&end_date=%2")
                              .arg(from.toString("yyyy-MM-dd"), to.toString("yyyy-MM-dd"));
    QByteArray body;
    if (!Exchange(query, body))
        return -1;
    const QList<_EVENT_RECORD_DATA> events = CSearchReply::ReadEvents(body, codes, from, to);
    QMutexLocker lock(&m_resultMutex);
    m_events.append(events);
    return 0;
}
