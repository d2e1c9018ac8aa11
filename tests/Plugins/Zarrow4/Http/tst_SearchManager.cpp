#include "CCameraHandlerManager.h"
#include "CSearchManager.h"
#include "CSearchReply.h"
#include "LoopbackHttpServer.h"
#include "REC_RANGE_INFO_EX.h"
#include "_YVORECRANGE.h"

#include <QElapsedTimer>
#include <QUrlQuery>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

using Request = LoopbackHttpServer::Request;
using Answer = LoopbackHttpServer::Answer;
using Values = QVector<quint32>;

constexpr unsigned long long kSource = 0x5eed;
// Longest wait for a change of the connection state; generous for a loaded machine.
constexpr int kConnectTimeoutMs = 20000;

QUrlQuery QueryOf(const Request& request)
{
    const QByteArray line = request.Line();
    const int start = line.indexOf('?') + 1;
    return QUrlQuery(QString::fromLatin1(line.mid(start, line.lastIndexOf(' ') - start)));
}

QByteArray Flags(int count, const std::function<bool(int)>& set)
{
    QByteArrayList flags;
    for (int i = 0; i < count; ++i)
        flags << (set(i) ? "1" : "0");
    return flags.join(',');
}

// Days with recordings on the scripted device: the 1st of every month, the
// 20th and 28th of February, and every flag beyond a month's last day.
bool RecordedDay(const QDate& date)
{
    return date.day() == 1 || (date.month() == 2 && (date.day() == 20 || date.day() == 28));
}

// Minutes with recordings: 10:15, 10:45, 11:00 and 11:05.
bool RecordedMinute(int hour, int minute)
{
    return (hour == 10 && (minute == 15 || minute == 45)) || (hour == 11 && (minute == 0 || minute == 5));
}

// The scripted device: answers every method of "/playback/search.php".
Answer Device(const Request& request)
{
    const QUrlQuery query = QueryOf(request);
    const QString method = query.queryItemValue("method");
    const int year = query.queryItemValue("year").toInt();
    const int month = query.queryItemValue("month").toInt();
    if (method == "get_month") {
        const QDate first(year, month, 1);
        return LoopbackHttpServer::Reply(
            200, "res=0&year=" + QByteArray::number(year) + "&month=" + QByteArray::number(month) + "&day_list="
                     + Flags(31, [&](int i) { return i >= first.daysInMonth() || RecordedDay(first.addDays(i)); }));
    }
    if (method == "get_hour") {
        const int hour = query.queryItemValue("hour").toInt();
        // Hour 12 is answered for another hour, with every minute set.
        const int answered = hour == 12 ? 13 : hour;
        return LoopbackHttpServer::Reply(
            200, "res=0&year=" + QByteArray::number(year) + "&month=" + QByteArray::number(month) + "&day="
                     + query.queryItemValue("day").toLatin1() + "&hour=" + QByteArray::number(answered)
                     + "&minute=0&minute_list="
                     + Flags(60, [&](int m) { return hour == 12 || RecordedMinute(hour, m); }));
    }
    if (method == "gotofirst")
        return LoopbackHttpServer::Reply(200, "res=0&year=2018&month=3&day=1&hour=0&minute=5&time_index=1");
    if (method == "gotolast")
        return LoopbackHttpServer::Reply(200, "res=0&year=2018&month=10&day=28&hour=23&minute=59&time_index=9");
    return LoopbackHttpServer::Reply(200, "res=0");
}

struct Frame {
    unsigned origin = 0, media = 0, channel = 0, codec = 0, width = 0, height = 0, frameType = 0;
    QByteArray data;
    qint64 received = 0;
};

// What the owner's callbacks received.
struct Recorder {
    mutable QMutex mutex;
    QList<unsigned> types;
    QList<QPair<unsigned, Values>> maps;
    QList<QPair<quint64, quint64>> mapStarts;
    QList<QList<QDateTime>> ranges;
    QList<Frame> frames;
    bool foreignSource = false;

    template <typename T>
    T Get(T Recorder::*member) const
    {
        QMutexLocker lock(&mutex);
        return this->*member;
    }

    // One channel's values of a map message, with the record's start and count.
    void Map(unsigned type, const std::vector<int>& values, quint64 start, quint64 count)
    {
        maps << qMakePair(type, Values(values.begin(), values.end()));
        mapStarts << qMakePair(start, count);
    }

    static void OnMessage(unsigned long long source, _YVONOTIFYMSG* message, void* context)
    {
        auto* self = static_cast<Recorder*>(context);
        QMutexLocker lock(&self->mutex);
        self->foreignSource |= source != kSource;
        self->types << message->nType;
        if (message->nType == YVO_MSG_RECORD_1MIN) {
            const auto* record = reinterpret_cast<const COMMONDEFINE::REC_RANGE_1MIN_INFO_EX*>(message->nParam);
            self->Map(message->nType, record->vecChannels.at(0).vecRecType, record->nStart, record->nCount);
        } else if (message->nType == YVO_MSG_RECORD_30MIN) {
            const auto* record = reinterpret_cast<const COMMONDEFINE::REC_RANGE_30MIN_INFO_EX*>(message->nParam);
            self->Map(message->nType, record->vecChannels.at(0).vecRecType, record->nStart, record->nCount);
        } else if (message->nType == YVO_MSG_RECORD_1DAY) {
            const auto* record = reinterpret_cast<const COMMONDEFINE::REC_RANGE_1DAY_INFO_EX*>(message->nParam);
            self->Map(message->nType, record->vecChannels.at(0).vecRecType, record->nStart, record->nCount);
        } else if (message->nType == YVO_MSG_RECORD_RANGE) {
            const auto* range = reinterpret_cast<const _YVORECRANGE*>(message->nParam);
            self->ranges << QList<QDateTime>{range->dtCurrent, range->dtFirst, range->dtLast};
        }
    }

    static void OnStream(unsigned long long, _YVOSTREAMDATA* data, void* context)
    {
        auto* self = static_cast<Recorder*>(context);
        Frame frame;
        frame.origin = data->nOrigin;
        frame.media = data->nMediaType;
        frame.channel = data->nChannel;
        frame.data = QByteArray(reinterpret_cast<const char*>(data->pData), data->nLength);
        frame.received = data->tmReceive.time;
        if (auto* video = dynamic_cast<_YVODATAVIDEO*>(data->pInfo)) {
            frame.codec = video->nCodec;
            frame.width = video->nWidth;
            frame.height = video->nHeight;
            frame.frameType = video->nFrameType;
        }
        QMutexLocker lock(&self->mutex);
        self->frames << frame;
    }
};

// A search manager connected to a scripted device.
struct Session {
    explicit Session(const LoopbackHttpServer::Handler& handler = Device, const QString& user = "admin",
                     const QString& password = "1234", int waitMs = 2000)
        : server(handler)
    {
        owner.RegisterMessageHandler(&Recorder::OnMessage, &recorder);
        owner.RegisterStreamHandler(&Recorder::OnStream, &recorder);
        param.strAddress = "127.0.0.1";
        param.nPort = server.Start();
        param.strUser = user;
        param.strPassword = password;
        param.nAsyncWaitTime = waitMs;
        manager.reset(new CSearchManager(&owner, kSource));
        connected = manager->Connect(param, false);
    }

    // Runs behind everything queued before: the time range arrives last.
    bool Drain()
    {
        const int before = recorder.Get(&Recorder::ranges).size();
        manager->AddQueueFromGetTimeRange();
        return QTest::qWaitFor([&] { return recorder.Get(&Recorder::ranges).size() > before; }, 5000);
    }

    QList<QByteArray> Methods() const
    {
        QList<QByteArray> methods;
        for (const Request& request : server.Requests())
            methods << QueryOf(request).queryItemValue("method").toLatin1();
        return methods;
    }

    LoopbackHttpServer server;
    CYVOSearchConnParam param;
    Recorder recorder;
    CCameraHandlerManager owner;
    std::unique_ptr<CSearchManager> manager; // stopped before the owner goes
    bool connected = false;
};

QDateTime Utc(const QString& text)
{
    QDateTime time = QDateTime::fromString(text, "yyyy-MM-dd hh:mm:ss");
    time.setTimeSpec(Qt::UTC);
    return time;
}

Answer Body(const QByteArray& body)
{
    return LoopbackHttpServer::Reply(200, body);
}

} // namespace

class SearchManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void responseFraming_data()
    {
        QTest::addColumn<QByteArray>("response");
        QTest::addColumn<int>("result");
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n";
        QTest::newRow("header cut") << QByteArray("HTTP/1.1 200 OK\r\nContent-Le") << 1;
        QTest::newRow("60 of 100 body bytes") << head + QByteArray(60, 'x') << 1;
        QTest::newRow("all body bytes") << head + QByteArray(100, 'x') << 0;
        QTest::newRow("lower-case length") << QByteArray("HTTP/1.1 200 OK\r\ncontent-length: 2\r\n\r\nab") << 0;
        QTest::newRow("no length") << QByteArray("HTTP/1.1 200 OK\r\n\r\nres=0") << 0;
        QTest::newRow("not found") << QByteArray("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n") << -1;
        QTest::newRow("length beyond the buffer")
            << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 99999999999\r\n\r\n") << -1;
        QTest::newRow("negative length") << QByteArray("HTTP/1.1 200 OK\r\nContent-Length: -4\r\n\r\n") << -1;
    }

    void responseFraming()
    {
        QFETCH(QByteArray, response);
        QTEST(CSearchReply::Check(response), "result");
    }

    void calendarReply()
    {
        CORVIX_PARAM_CALENDAR calendar;
        calendar.dayFlags[2] = '1';
        QVERIFY(!CSearchReply::ReadCalendar("", calendar));
        QVERIFY(CSearchReply::ReadCalendar("res=0&year=2018&month=3&&=&day_list=1,0,,1&minute_list=" + Flags(70, [](int) {
                                               return true;
                                           }),
                                           calendar));
        QCOMPARE(int(calendar.year), 2018);
        QCOMPARE(int(calendar.month), 3);
        QCOMPARE(QByteArray(calendar.dayFlags, 5), QByteArray("1011\0", 5));
        QCOMPARE(QByteArray(calendar.minuteFlags, 60), QByteArray(60, '1'));
        QCOMPARE(QByteArray(calendar.hourFlags, 24), QByteArray(24, '\0'));
    }

    void requestsCarryAuthorisationOnlyWithCredentials_data()
    {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("credentials") << "admin" << "1234" << "Basic " + QByteArray("admin:1234").toBase64();
        QTest::newRow("none") << "" << "" << QByteArray();
    }

    void requestsCarryAuthorisationOnlyWithCredentials()
    {
        QFETCH(QString, user);
        QFETCH(QString, password);
        Session session(Device, user, password);
        QVERIFY(session.connected);
        QVERIFY(session.manager->IsConnected());
        QVERIFY(session.Drain());

        const QList<Request> requests = session.server.Requests();
        QCOMPARE(requests.size(), 2);
        QCOMPARE(requests[0].Line(), QByteArray("GET /playback/search.php?method=gotofirst HTTP/1.1"));
        QCOMPARE(requests[1].Line(), QByteArray("GET /playback/search.php?method=gotolast HTTP/1.1"));
        QCOMPARE(requests[0].Header("Host"), QByteArray("127.0.0.1"));
        QCOMPARE(requests[0].Header("User-Agent"), QByteArray("Jov V2.0"));
        QCOMPARE(requests[0].Header("Connection"), QByteArray("Keep-Alive"));
        QTEST(requests[0].Header("Authorization"), "authorization");
        QCOMPARE(requests[0].head.contains("Authorization"), !user.isEmpty());
    }

    void timeRange()
    {
        Session session;
        QVERIFY(session.Drain());
        const QList<QDateTime> range = session.recorder.Get(&Recorder::ranges).value(0);
        QCOMPARE(range.size(), 3);
        QCOMPARE(range[1], Utc("2018-03-01 00:05:00"));
        QCOMPARE(range[2], Utc("2018-10-28 23:59:00"));
        QCOMPARE(range[1].timeSpec(), Qt::UTC);
        QVERIFY(qAbs(range[0].secsTo(QDateTime::currentDateTime().toUTC())) <= 24 * 3600 + 60);
        QCOMPARE(session.recorder.Get(&Recorder::types).value(0), unsigned(YVO_MSG_CONNECTED));
        QVERIFY(!session.recorder.Get(&Recorder::foreignSource));
    }

    void dayMap_data()
    {
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("days");
        QTest::addColumn<bool>("answered");
        QTest::newRow("across February") << Utc("2018-02-20 10:00:00") << 15 << true;
        QTest::newRow("leap February") << Utc("2020-02-20 00:00:00") << 15 << true;
        QTest::newRow("longest span") << Utc("2018-01-01 00:00:00") << 186 << true;
        QTest::newRow("too long") << Utc("2018-01-01 00:00:00") << 187 << false;
    }

    void dayMap()
    {
        QFETCH(QDateTime, start);
        QFETCH(int, days);
        QFETCH(bool, answered);
        Session session;
        QVERIFY(session.manager->AddQueueFromGetRecStatus(3, start, days));
        QVERIFY(session.Drain());

        const auto maps = session.recorder.Get(&Recorder::maps);
        if (!answered) {
            QVERIFY(maps.isEmpty());
            QVERIFY(!session.Methods().contains("get_month"));
            return;
        }
        Values expected;
        for (int i = 0; i < days; ++i)
            expected << (RecordedDay(start.date().addDays(i)) ? 1 : 0);
        QCOMPARE(maps.size(), 1);
        QCOMPARE(maps[0].first, unsigned(YVO_MSG_RECORD_1DAY));
        QCOMPARE(maps[0].second, expected);
        const auto starts = session.recorder.Get(&Recorder::mapStarts);
        QCOMPARE(starts.value(0), qMakePair(quint64(start.toSecsSinceEpoch()), quint64(days)));
    }

    void minuteMaps_data()
    {
        QTest::addColumn<int>("command");
        QTest::addColumn<QDateTime>("start");
        QTest::addColumn<int>("hours");
        QTest::addColumn<Values>("expected");

        Values minutes(60, 0);
        for (int i : {5, 35, 50, 55})
            minutes[i] = 1;
        QTest::newRow("minutes from 10:10") << 1 << Utc("2018-03-01 10:10:00") << 1 << minutes;
        QTest::newRow("half hours from 10:10") << 2 << Utc("2018-03-01 10:10:00") << 1 << Values{1, 1};
        QTest::newRow("half hours from 10:00") << 2 << Utc("2018-03-01 10:00:00") << 2 << Values{1, 1, 1, 0};
        QTest::newRow("reply for another hour") << 1 << Utc("2018-03-01 12:00:00") << 1 << Values(60, 0);
        QTest::newRow("too many minutes") << 1 << Utc("2018-03-01 10:00:00") << 25 << Values();
        QTest::newRow("too many half hours") << 2 << Utc("2018-03-01 10:00:00") << 745 << Values();
    }

    void minuteMaps()
    {
        QFETCH(int, command);
        QFETCH(QDateTime, start);
        QFETCH(int, hours);
        QFETCH(Values, expected);
        Session session;
        QVERIFY(session.manager->AddQueueFromGetRecStatus(command, start, hours));
        QVERIFY(session.Drain());

        const auto maps = session.recorder.Get(&Recorder::maps);
        if (expected.isEmpty()) {
            QVERIFY(maps.isEmpty());
            return;
        }
        QCOMPARE(maps.size(), 1);
        QCOMPARE(maps[0].first, unsigned(command == 1 ? YVO_MSG_RECORD_1MIN : YVO_MSG_RECORD_30MIN));
        QCOMPARE(maps[0].second, expected);
        const auto starts = session.recorder.Get(&Recorder::mapStarts);
        QCOMPARE(starts.value(0), qMakePair(quint64(start.toSecsSinceEpoch()), quint64(hours)));
    }

    void eventList()
    {
        Session session([](const Request& request) {
            if (QueryOf(request).queryItemValue("method") != "get_event")
                return Device(request);
            return Body("res=0&event_list=1|2018-03-01|12:00:00|7,1|2018-03-01|12:00:01|8,"
                        "4|2018-03-01|00:00:00|9,2|2018-03-01|06:00:00|1,bad,4|2018-13-01|01:00:00|1");
        });
        const QDateTime from = Utc("2018-03-01 00:00:00");
        const QDateTime to = Utc("2018-03-01 12:00:00");

        QCOMPARE(session.manager->GetEventList(from, to, {8, 2, 99}), 2);
        QCOMPARE(session.server.Requests().value(0).Line(),
                 QByteArray("GET /playback/search.php?method=get_event&event_type=0&start_date=2018-03-01"
                            "&end_date=2018-03-01 HTTP/1.1"));
        QCOMPARE(session.manager->GetEventList(0, 10), QString("1|32|2018-03-01|12:00:00,1|256|2018-03-01|00:00:00"));
        QCOMPARE(session.manager->GetEventList(1, 1), QString("1|256|2018-03-01|00:00:00"));
        QCOMPARE(session.manager->GetEventList(2, 5), QString());
        QCOMPARE(session.manager->GetEventList(from, to, {6, 7}), 1);
        QCOMPARE(session.manager->GetEventList(0, 10), QString("1|64|2018-03-01|06:00:00"));
    }

    void exportSize_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<qulonglong>("size");
        QTest::newRow("size") << QByteArray("res=0&clipcopy_size=123456789012") << qulonglong(123456789012ULL);
        QTest::newRow("size as the first key") << QByteArray("clipcopy_size=5&res=0") << qulonglong(5);
        QTest::newRow("no recordings") << QByteArray("res=0&clipcopy_size=-1") << qulonglong(0);
        QTest::newRow("not a number") << QByteArray("res=0&clipcopy_size=lots") << qulonglong(0);
        QTest::newRow("missing") << QByteArray("res=0") << qulonglong(0);
    }

    void exportSize()
    {
        QFETCH(QByteArray, body);
        Session session([body](const Request&) { return Body(body); });
        const unsigned long long size = session.manager->GetExportSize(Utc("2018-03-01 01:02:03"),
                                                                        Utc("2018-03-02 04:05:06"), 0, true);
        QTEST(qulonglong(size), "size");
        QCOMPARE(session.server.Requests().value(0).Line(),
                 QByteArray("GET /playback/search.php?method=get_clipcopy&audio=1&start_year=2018&start_month=3"
                            "&start_day=1&start_hour=1&start_minute=2&start_second=3&end_year=2018&end_month=3"
                            "&end_day=2&end_hour=4&end_minute=5&end_second=6 HTTP/1.1"));
    }

    void thumbnail_data()
    {
        QTest::addColumn<QByteArray>("length");
        QTest::addColumn<bool>("delivered");
        QTest::newRow("whole picture") << QByteArray("9") << true;
        QTest::newRow("longer than received") << QByteArray("10") << false;
        QTest::newRow("negative") << QByteArray("-5") << false;
        QTest::newRow("huge") << QByteArray("99999999999") << false;
    }

    void thumbnail()
    {
        QFETCH(QByteArray, length);
        QFETCH(bool, delivered);
        const QByteArray picture("\xff\xd8&a=b\0\xff\xd9", 9);
        Session session([&](const Request& request) {
            if (QueryOf(request).queryItemValue("method") != "thumbnail")
                return Device(request);
            return Body("res=0&year=2018&month=3&day=1&hour=10&minute=20&second=5&stream_len=" + length
                        + "&stream=" + picture);
        });
        QVERIFY(session.manager->AddQueueFromThumbnail(Utc("2018-03-01 10:20:05"), 0, 0));
        QVERIFY(session.Drain());

        QCOMPARE(session.server.Requests().value(0).Line(),
                 QByteArray("GET /playback/search.php?method=thumbnail&year=2018&month=3&day=1&hour=10&minute=20"
                            "&second=5 HTTP/1.1"));
        const QList<Frame> frames = session.recorder.Get(&Recorder::frames);
        if (!delivered) {
            QVERIFY(frames.isEmpty());
            return;
        }
        QCOMPARE(frames.size(), 1);
        const Frame& frame = frames[0];
        QCOMPARE(frame.data, picture);
        QCOMPARE(frame.origin, unsigned(YVO_STREAM_RECORDED));
        QCOMPARE(frame.media, unsigned(YVO_MEDIA_THUMBNAIL));
        QCOMPARE(frame.channel, 0u);
        QCOMPARE(frame.received, Utc("2018-03-01 10:20:00").toSecsSinceEpoch());
        QCOMPARE(frame.codec, unsigned(YVO_VIDEO_H264));
        QCOMPARE(frame.width, 1920u);
        QCOMPARE(frame.height, 1080u);
        QCOMPARE(frame.frameType, 1u);
    }

    void bodyInPieces()
    {
        Session session([](const Request&) {
            const QByteArray response =
                LoopbackHttpServer::Response(200, "res=0&clipcopy_size=77" + QByteArray(200, '&'));
            Answer answer;
            answer.parts << response.left(60) << response.mid(60);
            answer.delayMs = 50;
            return answer;
        });
        QCOMPARE(session.manager->GetExportSize(Utc("2018-03-01 00:00:00"), Utc("2018-03-01 01:00:00"), 0, false),
                 77ull);
    }

    void otherStatusDisconnects()
    {
        Session session([](const Request&) { return LoopbackHttpServer::Reply(401, "denied"); });
        QCOMPARE(session.manager->GetExportSize(Utc("2018-03-01 00:00:00"), Utc("2018-03-01 01:00:00"), 0, false),
                 0ull);
        QTRY_VERIFY_WITH_TIMEOUT(!session.manager->IsConnected(), kConnectTimeoutMs);
        session.manager->AddQueueFromGetTimeRange();
        QTest::qWait(300);
        QCOMPARE(session.server.Requests().size(), 1);
    }

    void waitingCallerTimesOut_data()
    {
        QTest::addColumn<bool>("connect");
        QTest::newRow("silent device") << true;
        QTest::newRow("no connection") << false;
    }

    // A blocking request gives up after the wait time plus the read time-out,
    // and the manager goes away promptly while its worker still waits for bytes.
    void waitingCallerTimesOut()
    {
        QFETCH(bool, connect);
        QElapsedTimer timer;
        {
            Session session([](const Request&) { return LoopbackHttpServer::Silence(); }, "", "", 200);
            if (!connect)
                session.manager->Disconnect();
            QTRY_COMPARE_WITH_TIMEOUT(session.manager->IsConnected(), connect, kConnectTimeoutMs);
            timer.start();
            QCOMPARE(session.manager->GetEventList(Utc("2018-03-01 00:00:00"), Utc("2018-03-01 01:00:00"), {8}), 0);
            QVERIFY(timer.elapsed() < 200 + CSearchManager::kReadTimeoutMs + 1000);
            timer.restart();
            session.manager.reset();
            QVERIFY(timer.elapsed() < 1000);
        }
    }

    // The check reconnects a connection the device closed, not one closed by Disconnect.
    void checkReconnectsWhatTheDeviceClosed()
    {
        std::atomic<int> answers{0};
        Session session([&answers](const Request& request) {
            Answer answer = Device(request);
            answer.close = ++answers == 1;
            return answer;
        });
        QVERIFY(session.connected);
        session.manager->AddQueueFromGetTimeRange();
        QTRY_VERIFY_WITH_TIMEOUT(!session.manager->IsConnected(), 5000);
        session.manager->DoCheckConnection();
        QVERIFY(session.manager->IsConnected());
        QVERIFY(session.Drain());

        session.manager->Disconnect();
        QTRY_VERIFY(!session.manager->IsConnected());
        session.manager->DoCheckConnection();
        QVERIFY(!session.manager->IsConnected());
    }

    void connectFailsWithoutDevice()
    {
        const quint16 port = LoopbackHttpServer::UnusedPort();
        QVERIFY(port != 0);
        Recorder recorder;
        CCameraHandlerManager owner;
        owner.RegisterMessageHandler(&Recorder::OnMessage, &recorder);
        CSearchManager manager(&owner, kSource);
        QVERIFY(!manager.Connect("127.0.0.1", port, "admin", "1234", 1000));
        QVERIFY(!manager.IsConnected());
        QVERIFY(recorder.Get(&Recorder::types).isEmpty());
        QCOMPARE(manager.GetExportSize(Utc("2018-03-01 00:00:00"), Utc("2018-03-01 01:00:00"), 0, false), 0ull);
    }
};

QTEST_MAIN(SearchManagerTest)
#include "tst_SearchManager.moc"
