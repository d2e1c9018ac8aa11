/*
 * Checks replay over RTSP from three sides: the pure functions that build the play parameters,
 * clocks and paths, the RTSP client, and the search manager that owns such a client. A scripted
 * camera sends a recording with known frame times after each PLAY, and the requests it gets are
 * compared byte for byte with the templates below. Since every request raises the CSeq by one, a
 * call that must send nothing is proved by the number of the next request. The expected texts
 * depend on the time zone the process runs in.
 */
#include "CCameraHandlerManager.h"
#include "CRTSP.h"
#include "CReplayRequest.h"
#include "CSearchManager.h"
#include "FakeRtspCamera.h"
#include "FrameCollector.h"
#include "LoopbackHttpServer.h"
#include "RtpCapture.h"
#include "RtspTestClient.h"

#include <QtEndian>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

// The request forms of the ONVIF replay extension, placeholders in order.
const char kOptions[] = "OPTIONS %s/%s RTSP/1.0\r\nCSeq: %u\r\n%sUser-Agent: %s\r\n%sConnection: Keep-Alive\r\n"
                        "Content-Length: 0\r\nRequire: onvif-replay\r\n\r\n";
// The comparison is exact, so even the spelling counts: some templates write "User-Agent", others
// "User-agent". The slot ahead of it holds the session header, which is empty until SETUP has been
// answered.
const char kDescribe[] = "DESCRIBE %s/%s RTSP/1.0\r\nCSeq: %u\r\nAccept: application/sdp\r\n%sUser-agent: %s\r\n\r\n";
// The range is open: it names a start and ends with a dash, so the device plays on from there.
const char kPlay[] = "PLAY %s/%s RTSP/1.0\r\nCSeq: %u\r\n%sUser-agent: %s\r\n%sConnection: Keep-Alive\r\n"
                     "Content-Length: 0\r\nRequire: onvif-replay\r\nRange: clock=%s-\r\nRate-Control: %s\r\n"
                     "Refresh: %d\r\nFrames: %s\r\nScale: %s\r\n\r\n";
// Carries the same headers as kPlay, but Refresh comes last instead of before Frames. The
// arguments must follow that order, which Form takes care of.
const char kPreview[] = "PLAY %s/%s RTSP/1.0\r\nCSeq: %u\r\n%sUser-Agent: %s\r\n%sConnection: Keep-Alive\r\n"
                        "Content-Length: 0\r\nRequire: onvif-replay\r\nRange: clock=%s-\r\nRate-Control: %s\r\n"
                        "Frames: %s\r\nScale: %s\r\nRefresh: %d\r\n\r\n";
// The only template with a closed range: an export has a start and an end.
const char kExport[] = "PLAY %s/%s RTSP/1.0\r\nCSeq: %u\r\n%sUser-agent: %s\r\n%sConnection: Keep-Alive\r\n"
                       "Content-Length: 0\r\nRequire: onvif-replay\r\nRange: clock=%s-%s\r\nRate-Control: %s\r\n"
                       "Refresh: %d\r\nFrames: %s\r\nScale: %s\r\n\r\n";
// Rate-Control is fixed to "no" here, whatever the PLAY before it asked for.
const char kPause[] = "PAUSE %s/%s RTSP/1.0\r\nCSeq: %u\r\n%sUser-agent: %s\r\n%sConnection: Keep-Alive\r\n"
                      "Content-Length: 0\r\nRequire: onvif-replay\r\nRange: clock=%s-\r\nRate-Control: no\r\n\r\n";
const char kSession[] = "Session: 12345678\r\n";
const char kAgent[] = "S2-RTSP-Agent";

// The tests run under TZ=UTC and TZ=Europe/Berlin.
bool InBerlin()
{
    // Any value other than this exact name counts as UTC, so a run under a third zone would
    // compare against wrong texts.
    return qgetenv("TZ") == "Europe/Berlin";
}

// 31 January 2024, 09:15:30 local time, and what a device is asked for.
QDateTime PlayStart()
{
    return QDateTime(QDate(2024, 1, 31), QTime(9, 15, 30), Qt::LocalTime);
}
// In January Berlin is one hour ahead of UTC, so 09:15:30 local time becomes 08:15:30.
const char* StartClock()
{
    return InBerlin() ? "20240131T081530.000Z" : "20240131T091530.000Z";
}
// Names the same moment as StartClock, with the date and the time as separate path parts.
const char* StartPath()
{
    return InBerlin() ? "1/20240131/081530/1/to/recording" : "1/20240131/091530/1/to/recording";
}

// The channel byte stays 0 from the fill. A packet of 1400 bytes gives the length bytes 0x05 0x78,
// as 5 * 256 + 120 = 1400.
QByteArray Interleaved(const QByteArray& packet)
{
    QByteArray frame(4, '\0');
    frame[0] = '$';
    qToBigEndian<quint16>(quint16(packet.size()), frame.data() + 2);
    return frame + packet;
}

// The packet with an ONVIF replay header extension carrying the time.
QByteArray WithOnvifTime(const QByteArray& packet, qint64 unixSeconds)
{
    // The low four bits of the first byte count the contributing sources of 4 bytes each, which
    // follow the fixed 12 bytes. 0x80 gives 12, and 0x82 would give 12 + 8 = 20. The extension
    // belongs right behind them, so the packet must not already have one.
    const int header = 12 + 4 * (uchar(packet[0]) & 0x0F);
    QByteArray extension(16, '\0');
    qToBigEndian<quint16>(0xABAC, extension.data());
    // The length counts 32-bit words without the 4 bytes of the extension's own head: 3 * 4 + 4 =
    // 16, the size of the buffer.
    qToBigEndian<quint16>(3, extension.data() + 2);
    // NTP counts seconds from 1900 and Unix from 1970, which lie 2208988800 seconds apart.
    // 09:15:30 UTC on 31 January 2024 is 1706692530 in Unix time and 3915681330 here, which still
    // fits into 32 bits.
    qToBigEndian<quint32>(quint32(unixSeconds + 2208988800LL), extension.data() + 4);
    qToBigEndian<quint32>(0x80000000u, extension.data() + 8); // half a second
    QByteArray result = packet.left(header) + extension + packet.mid(header);
    // Sets the extension bit. Without it a receiver would read the 16 new bytes as payload.
    result[0] = char(result[0] | 0x10);
    return result;
}

// A recording of the H.264 capture whose frames lie one second apart from first on,
// and the frame times a receiver sees.
struct Recording
{
    // Stamps the packets, frames them into one byte stream and works out the times to expect. All
    // packets of a frame get the same second, because the clock moves on only after the packet
    // with the marker bit.
    explicit Recording(qint64 first)
    {
        const RtpCapture capture = RtpCapture::Load("h264_single");
        sdp = capture.sdp;
        QList<QByteArray> packets;
        qint64 second = first;
        for (const QByteArray& packet : capture.packets) {
            packets << WithOnvifTime(packet, second);
            stream += Interleaved(packets.last());
            if (uchar(packet[1]) & 0x80) // a frame ends at its marker
                ++second;
        }
        // The stamped packets go through a player in playback mode, so the expected times are
        // those a receiver derives, not the ones written above.
        RtpPlayer player(sdp, RTPFrame::StreamPlayback);
        player.Play(packets);
        for (const CapturedFrame& frame : player.frames)
            times << frame.record.frameTime.seconds;
    }

    // The limit itself is included: a frame stamped exactly at the play start belongs to the
    // result. The order of the frames is kept.
    QVector<qint64> TimesUpTo(qint64 last) const
    {
        QVector<qint64> upTo;
        for (qint64 time : times) {
            if (time <= last)
                upTo << time;
        }
        return upTo;
    }

    QByteArray sdp;
    QByteArray stream;
    QVector<qint64> times;
};

// Records the client's notifications. The mutex allows them to come from another thread while the
// test counts. The client is handed a plain pointer, so the log is declared before the client and
// outlives it.
class MessageLog : public NOTIFY_CALLBACK
{
public:
    void OnNotifyMsg(int type, int value) override
    {
        QMutexLocker locker(&m_mutex);
        m_messages << qMakePair(type, value);
    }
    int Count(int type) const
    {
        QMutexLocker locker(&m_mutex);
        int count = 0;
        // A message counts only if its value is 0; the same type with another value is passed
        // over.
        for (const auto& message : m_messages)
            count += message.first == type && message.second == 0 ? 1 : 0;
        return count;
    }

private:
    mutable QMutex m_mutex;
    QList<QPair<int, int>> m_messages;
};

// A scripted camera that plays the recording after every PLAY.
struct Camera
{
    explicit Camera(const Recording& recording)
    {
        camera.sdp = recording.sdp;
        camera.stream = recording.stream;
    }

    // The client gets the host and the port separately, but its requests must show them joined, so
    // the expected URL is put together here.
    QByteArray Url() const
    {
        return "rtsp://127.0.0.1:" + QByteArray::number(camera.Port()) + "/stream1";
    }

    // The request of that number on the first connection, once it came.
    QByteArray Request(int cseq)
    {
        // Entry 0 is the empty marker of the connection, so the request with CSeq n stands at
        // index n and the list must be longer than n. After 5 seconds an empty array is returned,
        // and the comparison in the test fails instead of reading past the end.
        const bool came = QTest::qWaitFor([&] { return camera.Requests().size() > cseq; }, 5000);
        return came ? camera.Requests().at(cseq) : QByteArray();
    }

    // Fills one of the PLAY templates for a session that is already set up. The slot behind the
    // agent stays empty. The export template has one argument more and is filled in exportSession
    // itself.
    QByteArray Form(const char* format, unsigned cseq, const char* path, const char* clock, const char* rate,
                    int refresh, const char* frames, const char* scale) const
    {
        // Compares addresses, not text, so the caller has to pass kPreview itself for the refresh
        // value to land in the last slot.
        const bool preview = format == kPreview;
        return preview ? QString::asprintf(format, Url().constData(), path, cseq, kSession, kAgent, "", clock, rate,
                                           frames, scale, refresh).toLatin1()
                       : QString::asprintf(format, Url().constData(), path, cseq, kSession, kAgent, "", clock, rate,
                                           refresh, frames, scale).toLatin1();
    }

    FakeRtspCamera camera;
};

// Asks the search client for the play state whenever it reports a pause.
struct StatusProbe
{
    // Calls back into the manager from inside its own notification. If the manager held a plain
    // lock while notifying, this call would hang.
    static void OnMessage(unsigned long long, _YVONOTIFYMSG* message, void* context)
    {
        auto* self = static_cast<StatusProbe*>(context);
        if (message->nType == YVO_MSG_PLAYBACK_PAUSED)
            self->status = self->manager->GetPBStatus();
    }

    CSearchManager* manager = nullptr;
    // Holds -1 until a pause has been reported, so a status of 0 can be told from no question at
    // all. It is atomic because the notification may come from another thread.
    std::atomic<int> status{-1};
};

YVO_RTSP::_RTSP_CONN_PARAM Param(const Camera& camera)
{
    // Static, so the pointer taken from it stays valid after the function has returned.
    static const QByteArray url = "127.0.0.1/stream1";
    YVO_RTSP::_RTSP_CONN_PARAM param;
    param.url = url.constData();
    param.port = camera.camera.Port();
    return param;
}

} // namespace

class ReplayTest : public QObject
{
    Q_OBJECT

private slots:
    void playParameters_data();
    void playParameters();
    void clockAndPathAreUtc_data();
    void clockAndPathAreUtc();
    void playbackSession();
    void exportSession();
    void searchOwnerGetsFramesAndMessagesUntilDisconnect();
    void streamCallsWithoutStream();
    void liveKindRefusesReplay();
};

void ReplayTest::playParameters_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("speed");
    QTest::addColumn<bool>("jump");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("exportRange");
    QTest::addColumn<QByteArray>("rateControl");
    QTest::addColumn<QByteArray>("frames");
    QTest::addColumn<QByteArray>("scale");
    QTest::addColumn<int>("refresh");

    // Any forward speed above 1 asks for intra frames only; at x1 all frames are wanted.
    QTest::newRow("forward x2") << 1 << 2 << false << false << false << QByteArray("yes") << QByteArray("intra")
                                << QByteArray("2.0") << 0;
    QTest::newRow("forward x1") << 1 << 1 << false << false << false << QByteArray("yes") << QByteArray("all")
                                << QByteArray("1.0") << 0;
    // The scale ends at 4.0, so speed 9 gives the same request as speed 4 would.
    QTest::newRow("forward x9") << 1 << 9 << false << false << false << QByteArray("yes") << QByteArray("intra")
                                << QByteArray("4.0") << 0;
    // Speed 0 is treated as 1, not as a standstill.
    QTest::newRow("forward x0") << 1 << 0 << false << false << false << QByteArray("yes") << QByteArray("all")
                                << QByteArray("1.0") << 0;
    // Backward play takes intra frames even at x1, since the frames between them depend on earlier
    // ones. The direction shows as the sign of the scale.
    QTest::newRow("backward x1") << -1 << 1 << false << false << false << QByteArray("yes") << QByteArray("intra")
                                 << QByteArray("-1.0") << 0;
    // A jump ignores the speed: 3 still gives 0.1. The same parameters serve the single step, and
    // the next row is their backward form.
    QTest::newRow("jump forward") << 1 << 3 << true << false << false << QByteArray("yes") << QByteArray("all")
                                  << QByteArray("0.1") << 0;
    QTest::newRow("step backward") << -1 << 1 << true << false << false << QByteArray("yes") << QByteArray("intra")
                                   << QByteArray("-0.1") << 0;
    // Preview and export both switch rate control off. Only the preview has scale 0 and refresh 1,
    // while the export asks for all frames.
    QTest::newRow("preview") << 1 << 1 << false << true << false << QByteArray("no") << QByteArray("intra")
                             << QByteArray("0") << 1;
    QTest::newRow("export") << 1 << 1 << false << false << true << QByteArray("no") << QByteArray("all")
                            << QByteArray("1.0") << 0;
}

void ReplayTest::playParameters()
{
    QFETCH(int, direction);
    QFETCH(int, speed);
    QFETCH(bool, jump);
    QFETCH(bool, preview);
    QFETCH(bool, exportRange);
    const CReplayRequest::PlayParameters play = CReplayRequest::ForPlay(direction, speed, jump, preview, exportRange);
    QTEST(play.rateControl, "rateControl");
    QTEST(play.frames, "frames");
    QTEST(play.scale, "scale");
    QTEST(play.refresh, "refresh");
}

void ReplayTest::clockAndPathAreUtc_data()
{
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QByteArray>("clock");
    QTest::addColumn<QByteArray>("path");

    QTest::newRow("winter, local") << PlayStart() << QByteArray(StartClock()) << QByteArray(StartPath());
    // Berlin is two hours ahead in summer, so half past midnight on 1 July is 22:30 on 30 June.
    // The date has to change along with the hour, in the clock and in the path.
    QTest::newRow("summer, local") << QDateTime(QDate(2024, 7, 1), QTime(0, 30), Qt::LocalTime)
                                   << QByteArray(InBerlin() ? "20240630T223000.000Z" : "20240701T003000.000Z")
                                   << QByteArray(InBerlin() ? "1/20240630/223000/1/to/recording"
                                                            : "1/20240701/003000/1/to/recording");
    // A time given in UTC has to come out unchanged in both zones.
    QTest::newRow("UTC") << QDateTime(QDate(2016, 5, 2), QTime(12, 19, 54), Qt::UTC)
                         << QByteArray("20160502T121954.000Z") << QByteArray("1/20160502/121954/1/to/recording");
}

void ReplayTest::clockAndPathAreUtc()
{
    QFETCH(QDateTime, time);
    // Milliseconds since the epoch carry no zone, so whichever zone the QDateTime had, the result
    // has to be written in UTC.
    QTEST(CReplayRequest::Clock(time.toMSecsSinceEpoch()), "clock");
    QTEST(CReplayRequest::Path(time.toMSecsSinceEpoch()), "path");
}

// Walks one client through the playback states on a single connection. The order matters: each
// request is looked up by its number, and each call builds on the play start and the state that
// the previous one left.
void ReplayTest::playbackSession()
{
    const qint64 start = PlayStart().toSecsSinceEpoch();
    // The recording begins 3 seconds before the play start, so a jump to that start has to stop
    // partway through.
    const Recording recording(start - 3);
    Camera camera(recording);
    FrameCollector frames;
    MessageLog messages;
    auto client = OpenTestClient(frames, camera.camera.Port(), YVO_RTSP::TransportTcp, nullptr, nullptr,
                                 CRTSP::KindPlayback, &messages);
    QTRY_VERIFY(client->IsConnected());

    // Start: paused at the play start (the time the client was made).
    const QByteArray options = camera.Request(1);
    // The client puts its own creation time into the path, which the test cannot know beforehand.
    // It is read from the first request and reused: 20240131 and 081530 would give the clock
    // 20240131T081530.000Z.
    const QRegularExpressionMatch path =
        QRegularExpression("^OPTIONS \\S+/stream1/(1/(\\d{8})/(\\d{6})/1/to/recording) ").match(options);
    QVERIFY2(path.hasMatch(), options.constData());
    const QByteArray nowPath = path.captured(1).toLatin1();
    const QByteArray nowClock = (path.captured(2) + 'T' + path.captured(3) + ".000Z").toLatin1();
    QCOMPARE(options, QString::asprintf(kOptions, camera.Url().constData(), nowPath.constData(), 1u, "", kAgent, "")
                          .toLatin1());
    QCOMPARE(camera.Request(2),
             QString::asprintf(kDescribe, camera.Url().constData(), nowPath.constData(), 2u, "", kAgent).toLatin1());
    // Only the beginning is checked, as SETUP goes to the URL of the media and not to the replay
    // path.
    QVERIFY(camera.Request(3).startsWith("SETUP rtsp://127.0.0.1:"));
    QCOMPARE(camera.Request(4),
             camera.Form(kPlay, 4, nowPath.constData(), nowClock.constData(), "yes", 0, "all", "0.1"));
    QCOMPARE(client->GetPbStatus(), int(CRTSP::StateTimeJump));
    QCOMPARE(messages.Count(YVO_MSG_PLAYBACK_PAUSED), 1);
    // The client starts at the current time, which lies after the recording of January 2024. No
    // frame is beyond the start, so all of them are shown.
    QTRY_COMPARE(frames.VideoFrameTimes(), recording.times);

    // A jump to the play start shows the frames up to it only.
    frames.Clear();
    // Setting the time sends nothing by itself: the next request, number 5, is the PLAY of the
    // jump.
    client->SetPlayDateTime(PlayStart());
    QVERIFY(client->TimeJump());
    QCOMPARE(client->GetPbStatus(), int(CRTSP::StateTimeJump));
    // No wait is needed, as the pause is reported before TimeJump returns.
    QCOMPARE(messages.Count(YVO_MSG_PLAYBACK_PAUSED), 2);
    QCOMPARE(camera.Request(5), camera.Form(kPlay, 5, StartPath(), StartClock(), "yes", 0, "all", "0.1"));
    const QVector<qint64> upToStart = recording.TimesUpTo(start);
    // Makes sure that the limit lies inside the recording. With none or all of the frames below
    // it, the comparison would prove nothing.
    QVERIFY(!upToStart.isEmpty() && upToStart.size() < recording.times.size());
    QTRY_COMPARE(frames.VideoFrameTimes(), upToStart);
    // The camera sends the later frames too. The pause gives them time to arrive, and the list
    // must still end at the play start.
    QTest::qWait(100);
    QCOMPARE(frames.VideoFrameTimes(), upToStart);

    // Playing moves on: every frame arrives with the time the device gave it.
    frames.Clear();
    QVERIFY(client->ForwardPlay(2));
    QCOMPARE(client->GetPbStatus(), int(CRTSP::StateForward));
    QCOMPARE(camera.Request(6), camera.Form(kPlay, 6, StartPath(), StartClock(), "yes", 0, "intra", "2.0"));
    QTRY_COMPARE(frames.VideoFrameTimes(), recording.times);

    // Pause asks for the current start, then moves the start; a second pause sends nothing.
    const QDateTime later(QDate(2024, 1, 31), QTime(9, 16, 0), Qt::LocalTime);
    // Request 7 still names the old start, while request 8 below already uses the new one.
    QVERIFY(client->Pause(&later, true));
    QCOMPARE(client->GetPbStatus(), int(CRTSP::StatePaused));
    QCOMPARE(camera.Request(7), QString::asprintf(kPause, camera.Url().constData(), StartPath(), 7u, kSession, kAgent,
                                                  "", StartClock())
                                    .toLatin1());
    // Returns true although the client is paused already. That nothing was sent shows in the step
    // below, which gets number 8.
    QVERIFY(client->Pause(nullptr, false));

    const char* laterPath = InBerlin() ? "1/20240131/081600/1/to/recording" : "1/20240131/091600/1/to/recording";
    const char* laterClock = InBerlin() ? "20240131T081600.000Z" : "20240131T091600.000Z";
    // The time handed in is PlayStart, yet the request names the later start set by the pause: the
    // step goes out from the stored start.
    QVERIFY(client->StepBackwardPlay(PlayStart()));
    QCOMPARE(client->GetPbStatus(), int(CRTSP::StateStepBackward));
    QCOMPARE(camera.Request(8), camera.Form(kPlay, 8, laterPath, laterClock, "yes", 0, "intra", "-0.1"));

    // The answer to a preview tells the owner to clear what it shows.
    QVERIFY(client->PreviewPlay());
    QCOMPARE(camera.Request(9), camera.Form(kPreview, 9, laterPath, laterClock, "no", 1, "intra", "0"));
    // Waits this time, because the message follows from the camera's answer. The count of 3 also
    // shows that the step backward reported no pause.
    QTRY_COMPARE(messages.Count(YVO_MSG_PLAYBACK_PAUSED), 3);

    QVERIFY(client->BackwardPlay(1));
    QCOMPARE(client->GetPbStatus(), int(CRTSP::StateBackward));
    QCOMPARE(camera.Request(10), camera.Form(kPlay, 10, laterPath, laterClock, "yes", 0, "intra", "-1.0"));

    // Export calls are refused without a request: the next one carries the next CSeq.
    QVERIFY(!client->ExportPlay(PlayStart(), later));
    QVERIFY(!client->ExportStop());
    // Takes number 11 right after the 10 of the backward play, which proves that the two refused
    // export calls sent nothing.
    QVERIFY(client->StepFowardPlay(later));
    QCOMPARE(client->GetPbStatus(), int(CRTSP::StateStepForward));
    QCOMPARE(camera.Request(11), camera.Form(kPlay, 11, laterPath, laterClock, "yes", 0, "all", "0.1"));
}

// Follows an export from opening to the loss of its connection. The handshake ends at SETUP, so
// request 4 is the PLAY of the export itself.
void ReplayTest::exportSession()
{
    const QDateTime to(QDate(2024, 1, 31), QTime(10, 0, 0), Qt::LocalTime);
    const Recording recording(PlayStart().toSecsSinceEpoch());
    Camera camera(recording);
    CCameraHandlerManager owner;
    FrameCollector collector;
    owner.RegisterMessageHandler(&FrameCollector::OnMessage, &collector);
    owner.RegisterStreamHandler(&FrameCollector::OnFrame, &collector);
    CSearchManager manager(&owner, 7, CSearchManager::ExportOwner);

    const YVO_RTSP::_RTSP_CONN_PARAM param = Param(camera);
    QVERIFY(manager.OpenStream(&param));
    QTRY_VERIFY(manager.IsConnectedStream());
    QCOMPARE(manager.GetPBStatus(), int(CRTSP::StateExportStopped));
    // An export stream refuses the playback calls, just as a playback stream refuses ExportPlay
    // and ExportStop.
    QVERIFY(!manager.ForwardPlay(1));
    QVERIFY(!manager.TimeJump());
    QVERIFY(!manager.Pause(nullptr, false));

    // Nothing is played before ExportPlay asks for the range.
    QVERIFY(camera.Request(3).startsWith("SETUP "));
    QVERIFY(manager.ExportPlay(PlayStart(), to));
    QCOMPARE(manager.GetPBStatus(), int(CRTSP::StateExportPlaying));
    const QByteArray play = camera.Request(4);
    // The end of the range is converted like the start: 10:00 local time is 09:00 UTC in Berlin.
    QCOMPARE(play, QString::asprintf(kExport, camera.Url().constData(), StartPath(), 4u, kSession, kAgent, "",
                                     StartClock(), InBerlin() ? "20240131T090000.000Z" : "20240131T100000.000Z", "no",
                                     0, "all", "1.0")
                       .toLatin1());
    QTRY_COMPARE(collector.VideoFrameTimes(), recording.times);

    QVERIFY(manager.ExportStop());
    QCOMPARE(manager.GetPBStatus(), int(CRTSP::StateExportStopped));
    // The PAUSE names the start of the export range, not the position reached.
    QCOMPARE(camera.Request(5), QString::asprintf(kPause, camera.Url().constData(), StartPath(), 5u, kSession, kAgent,
                                                  "", StartClock())
                                    .toLatin1());

    // A lost export connection is an export error for the owner.
    QCOMPARE(collector.MessageCount(YVO_MSG_EXPORT_STOPPED), 0);
    camera.camera.DropConnections();
    QTRY_COMPARE(collector.MessageCount(YVO_MSG_EXPORT_STOPPED), 1);
}

void ReplayTest::searchOwnerGetsFramesAndMessagesUntilDisconnect()
{
    const Recording recording(PlayStart().toSecsSinceEpoch());
    Camera camera(recording);
    // Answers each request with status 200 and an empty body, which is enough for the manager to
    // count as connected.
    LoopbackHttpServer device([](const LoopbackHttpServer::Request&) { return LoopbackHttpServer::Reply(200, ""); });
    CCameraHandlerManager owner;
    FrameCollector collector;
    owner.RegisterMessageHandler(&FrameCollector::OnMessage, &collector);
    owner.RegisterStreamHandler(&FrameCollector::OnFrame, &collector);
    // Without a third argument the manager opens a playback stream, which starts in the time jump
    // state.
    CSearchManager manager(&owner, 7);
    StatusProbe probe;
    // Has to be set before the registration, since the handler uses the pointer as soon as a pause
    // is reported.
    probe.manager = &manager;
    owner.RegisterMessageHandler(&StatusProbe::OnMessage, &probe);
    QVERIFY(manager.Connect("127.0.0.1", device.Start(), "", "", 2000));

    const YVO_RTSP::_RTSP_CONN_PARAM param = Param(camera);
    QVERIFY(manager.OpenStream(&param));
    QTRY_VERIFY(manager.IsConnectedStream());
    QCOMPARE(manager.GetPBStatus(), int(CRTSP::StateTimeJump));
    QCOMPARE(collector.MessageCount(YVO_MSG_PLAYBACK_PAUSED), 1);
    QTRY_COMPARE(collector.VideoFrameTimes(), recording.times);
    QVERIFY(!manager.ExportPlay(PlayStart(), PlayStart()));
    QVERIFY(manager.GotoFirst() && manager.GotoLast());

    // The owner may ask for the state while a jump reports the pause.
    QVERIFY(manager.ForwardPlay(1));
    QVERIFY(manager.TimeJump());
    // During the report the state is still the forward play from before; the jump shows only once
    // TimeJump has returned.
    QCOMPARE(probe.status.load(), int(CRTSP::StateForward));
    QCOMPARE(manager.GetPBStatus(), int(CRTSP::StateTimeJump));

    // Disconnecting the search connection closes the stream too.
    QVERIFY(manager.Disconnect());
    QTRY_VERIFY(!manager.IsConnectedStream());
    // Without a stream the state is 0, and play calls are refused instead of reaching a closed
    // client.
    QCOMPARE(manager.GetPBStatus(), 0);
    QVERIFY(!manager.ForwardPlay(1));
    QTRY_VERIFY(!manager.IsConnected());
}

// Calls the stream functions of a manager that has never opened anything. They must return false
// or 0 or do nothing, and DoCheckConnection must not connect on its own.
void ReplayTest::streamCallsWithoutStream()
{
    CCameraHandlerManager owner;
    CSearchManager manager(&owner, 7);
    QVERIFY(!manager.IsConnectedStream());
    QCOMPARE(manager.GetPBStatus(), 0);
    manager.SetPlayDateTime(PlayStart());
    manager.CloseStream();
    QVERIFY(!manager.ForwardPlay(1));
    QVERIFY(!manager.BackwardPlay(1));
    QVERIFY(!manager.Pause(nullptr, false));
    QVERIFY(!manager.StepFowardPlay(PlayStart()));
    QVERIFY(!manager.StepBackwardPlay(PlayStart()));
    QVERIFY(!manager.TimeJump());
    QVERIFY(!manager.ExportPlay(PlayStart(), PlayStart()));
    QVERIFY(!manager.ExportStop());
    manager.DoCheckConnection();
    QVERIFY(!manager.IsConnected());
}

void ReplayTest::liveKindRefusesReplay()
{
    const Recording recording(PlayStart().toSecsSinceEpoch());
    Camera camera(recording);
    FrameCollector frames;
    // Opened without a kind, the client is a live one. It is connected and has a camera that would
    // answer, so the refusals below come from the kind alone.
    auto client = OpenTestClient(frames, camera.camera.Port(), YVO_RTSP::TransportTcp, nullptr, nullptr);
    QTRY_VERIFY(client->IsConnected());
    const QDateTime at = PlayStart();
    QVERIFY(!client->ForwardPlay(1));
    QVERIFY(!client->PreviewPlay());
    QVERIFY(!client->BackwardPlay(1));
    QVERIFY(!client->Pause(&at, true));
    QVERIFY(!client->StepFowardPlay(at));
    QVERIFY(!client->StepBackwardPlay(at));
    QVERIFY(!client->TimeJump());
    QVERIFY(!client->ExportPlay(at, at));
    QVERIFY(!client->ExportStop());
    QCOMPARE(client->GetPbStatus(), 0);
    // A wrongly sent request would need a moment to arrive. The 5 entries are the empty marker
    // plus OPTIONS, DESCRIBE, SETUP and PLAY.
    QTest::qWait(100);
    QCOMPARE(camera.camera.Requests().size(), 5); // the live handshake only
    QVERIFY(camera.camera.Requests().last().startsWith("PLAY"));
}

QTEST_GUILESS_MAIN(ReplayTest)
#include "tst_Replay.moc"
