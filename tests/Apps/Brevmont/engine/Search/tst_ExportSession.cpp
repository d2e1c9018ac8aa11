/*
 * Drives a session's export side against a mocked recorder library and checks the calls it sends,
 * the messages a registered handler hears and the clip file it leaves. The usual path is Connect,
 * then OpenExportStream for the channels, then Export, after which the mock's notifications play
 * the recorder's part. Recorded calls are parsed from XML back into parameter objects for
 * comparison. Session, recorder and fixture are rebuilt for each data row, while the temporary
 * folder and the activity log last for the whole run.
 */
#include "CActivityLogProbe.h"
#include "CEngineFixture.h"
#include "CLogCapture.h"
#include "CXmlSerializer.h"
#include "CYVOClipStream.h"
#include "CYVOExportCalcSizeParam.h"
#include "CYVOExportConnParam.h"
#include "CYVOExportInfoParam.h"
#include "CYVOManage.h"
#include "CYVOSearchStreamParam.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The session messages an export executer hears.
struct CHeard
{
    // Finds its CHeard through the context number given to RegisterHandler, so that object must
    // stay alive and in place while the session can send. The lock allows calls from another
    // thread than the one running Take.
    static void Handler(unsigned message, quint64, quint64 value, quint64 context)
    {
        auto* heard = reinterpret_cast<CHeard*>(context);
        QMutexLocker locker(&heard->mutex);
        heard->messages << qMakePair(message, value);
    }
    QList<QPair<unsigned, quint64>> Take()
    {
        QMutexLocker locker(&mutex);
        return std::exchange(messages, {});
    }
    QMutex mutex;
    QList<QPair<unsigned, quint64>> messages;
};

// European summer time ends at this very moment, so the local hour there occurs twice; UTC keeps
// the time unique.
const QDateTime kStart(QDate(2024, 10, 27), QTime(1, 0), Qt::UTC);
// A range of 100 seconds makes seconds and percent the same number: the frame 50 seconds in goes
// with the expected progress value 50.
const QDateTime kEnd = kStart.addSecs(100);

} // namespace

class tst_ExportSession : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void connectAndStreamBookkeeping();
    void failedOpeningsLeaveNoDevice();
    void exportStartForms_data();
    void exportStartForms();
    void clipMessagesAndFile_data();
    void clipMessagesAndFile();
    void failedConnectLeavesNoClip();
    void exportSizes();

private:
    void Connect();

    std::unique_ptr<CEngineFixture> fixture;
    TySpDeviceInfo recorder;
    std::unique_ptr<CYVOManage> session;
    CHeard heard;
    QTemporaryDir dir;
    CActivityLogProbe log;
};

void tst_ExportSession::initTestCase()
{
    QVERIFY(log.Open());
}

void tst_ExportSession::init()
{
    fixture = std::make_unique<CEngineFixture>();
    QVERIFY(fixture->IsReady());
    recorder = fixture->AddRecorder(3);
    recorder->SetAddress("10.0.0.8");
    recorder->SetSearchPort(9100);
    recorder->SetStreamPort(9000);
    session = std::make_unique<CYVOManage>(0, JV_DEVICE_TYPE_ARDOVA_NVR, recorder->GetGuid(),
                                           CEngineFixture::kRecorderModel, fixture->config.get(), false);
    session->RegisterHandler(&CHeard::Handler, reinterpret_cast<quint64>(&heard));
    heard.Take();
    // The clip test later expects these six bytes at the head of the exported .exe, so the file
    // has to exist before an export.
    QFile player(QDir(fixture->config->GetDirectory(APP_DIRECTORY_MODULE)).filePath("Fennick.exe"));
    QVERIFY(player.open(QIODevice::WriteOnly) && player.write("player") == 6);
}

void tst_ExportSession::cleanup()
{
    // The session was built on a raw pointer to the fixture's configuration, so it has to go
    // before the fixture does.
    session.reset();
    recorder.reset();
    fixture.reset();
}

void tst_ExportSession::Connect()
{
    session->SetExportStreamType(true);
    // A failed QVERIFY leaves only this helper; the calling test runs on, though it is already
    // marked as failed.
    QVERIFY(session->ConnectExportSession());
    QVERIFY(session->IsExportInitialized());
}

void tst_ExportSession::connectAndStreamBookkeeping()
{
    Connect();
    CYVOExportConnParam connection;
    QVERIFY(CXmlSerializer::FromXml(fixture->mock.TakeCallsOf("YVOEXPORT_Connect").value(0), &connection));
    QCOMPARE(connection.strAddress, QString("10.0.0.8"));
    QCOMPARE(connection.nPort, 9100);
    QCOMPARE(connection.nSearchPort, 9100);
    QCOMPARE(connection.nStreamPort, 9000);
    QVERIFY(connection.bStream1);

    const QString a = recorder->GetChildDevices()[1]->GetGuid();
    const QString b = recorder->GetChildDevices()[2]->GetGuid();
    // Flags of the same device add up in one entry: 1 and then 2 give 3 for a, while b gets its
    // own entry.
    session->OpenExportStream(a, kStart, 1);
    session->OpenExportStream(a, kStart, 2);
    session->OpenExportStream(b, kStart, 4);
    auto devices = session->GetClipDevices();
    QCOMPARE(devices.size(), size_t(2));
    QCOMPARE(devices[0].nFlags, 3u);
    CYVOSearchStreamParam opened;
    // The third opening, for b, asked for flag 4 and is sent as 12; the close-all below turns 7
    // into 15. Both times 8 is added.
    QVERIFY(CXmlSerializer::FromXml(fixture->mock.TakeCallsOf("YVOEXPORT_OpenStream").value(2), &opened));
    QCOMPARE(opened.nChannel, 2);
    QCOMPARE(opened.nStreamDataType, 12);

    session->CloseExportStream(a, 1);
    QCOMPARE(session->GetClipDevices()[0].nFlags, 2u);
    session->CloseExportStreamAll(7);
    QVERIFY(session->GetClipDevices().empty());
    const QStringList calls = fixture->mock.TakeCalls();
    CYVOSearchStreamParam all;
    QVERIFY(CXmlSerializer::FromXml(CMockControl::ArgumentsOf(calls, "YVOEXPORT_CloseStreamAll").value(0), &all));
    QCOMPARE(all.nStreamDataType, 15);
    // One close comes from the single CloseExportStream; the other two match the two devices still
    // open when everything was closed.
    QCOMPARE(CMockControl::ArgumentsOf(calls, "YVOEXPORT_CloseStream").size(), 3);

    QVERIFY(!session->PauseExport());
    QVERIFY(!session->ResumeExport());
    session->DisconnectExportSession();
    QVERIFY(!session->IsExportInitialized());
    // Message 4 is the disconnect and carries the session's address. Nothing else was heard since
    // init, so connecting and opening or closing streams send no message.
    QCOMPARE(heard.Take(), (QList<QPair<unsigned, quint64>>{{4u, quint64(quintptr(session.get()))}}));
}

void tst_ExportSession::failedOpeningsLeaveNoDevice()
{
    Connect();
    const QString a = recorder->GetChildDevices()[0]->GetGuid();
    CLogCapture log;
    // The mock has no channel-list opening.
    session->OpenExportStreamEx({a, a}, kStart, 3);
    fixture->mock.SetResult("YVOEXPORT_OpenStream", 0);
    session->OpenExportStream(a, kStart, 3);
    session->OpenExportStream("no such device", kStart, 3);
    QVERIFY(session->GetClipDevices().empty());
    // One line for each refused call, with a different cause each time: no channel-list opening, a
    // zero result from the library, an unknown device id.
    QCOMPARE(log.Matching("Can't open stream").size(), 3);
}

void tst_ExportSession::exportStartForms_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("method");
    // Format 1 is sent as method 1 and format 4 as method 2. Format 0 makes Export return false,
    // and its method 0 means that no start call is expected.
    QTest::newRow("clip sink") << 1 << true << 1;
    QTest::newRow("plug-in file") << 4 << true << 2;
    QTest::newRow("no way to export") << 0 << false << 0;
}

void tst_ExportSession::exportStartForms()
{
    QFETCH(int, format);
    QFETCH(bool, result);
    QFETCH(int, method);
    QVERIFY(!session->Export(0, kStart, kEnd, true));
    Connect();
    session->OpenExportStream(recorder->GetChildDevices()[0]->GetGuid(), kStart, 3);
    session->SetExportFormat(format);
    session->SetExportFilePath(dir.filePath("clip.bin"));
    session->SetExportPassword("secret");
    fixture->mock.TakeCalls();
    QCOMPARE(session->Export(5, kStart, kEnd, true), result);
    const QStringList starts = fixture->mock.TakeCallsOf("YVOEXPORT_Start");
    QCOMPARE(starts.size(), method ? 1 : 0);
    if (!method)
        return;
    CYVOExportInfoParam sent;
    QVERIFY(CXmlSerializer::FromXml(starts[0], &sent));
    QCOMPARE(sent.nMethod, method);
    QCOMPARE(sent.nOverlappedID, 5);
    QCOMPARE(sent.nOverlapID, -1);
    // Path and password were set in every row but are sent only with method 2; with method 1 both
    // fields are empty.
    QCOMPARE(sent.strPassword, method == 2 ? QString("secret") : QString());
    QCOMPARE(sent.strFilePath, method == 2 ? dir.filePath("clip.bin") : QString());
}

void tst_ExportSession::clipMessagesAndFile_data()
{
    QTest::addColumn<unsigned long long>("announced");
    QTest::addColumn<bool>("wholeRange");
    QTest::addColumn<QString>("failure");
    // The payload sent is 5 bytes long. Announcing 4096 or 0 still finishes and the exact 5 still
    // fails, so the outcome follows from the time covered and not from the size.
    QTest::newRow("more announced than came") << 4096ull << false << QString();
    QTest::newRow("nothing announced") << 0ull << false << QString();
    QTest::newRow("a range the frames do not reach")
        << 5ull << true << QStringLiteral("The recording starts at 01:00:50, after 01:00:00.");
}

// The recorder's end of the stream finishes the export when what came holds what the recording
// owes the range, whatever size was announced; a short export fails with its reason and leaves
// no file.
void tst_ExportSession::clipMessagesAndFile()
{
    QFETCH(unsigned long long, announced);
    QFETCH(bool, wholeRange);
    QFETCH(QString, failure);
    const bool finished = failure.isEmpty();
    // The announced size makes the name unique per row, so a clip from an earlier row in the
    // shared folder can't upset the check that no file exists.
    const QString path = dir.filePath(QStringLiteral("clip %1.exe").arg(announced));
    Connect();
    session->OpenExportStream(recorder->GetChildDevices()[0]->GetGuid(), kStart, 3);
    session->SetExportFormat(1);
    session->SetExportFilePath(path);
    // The recording of the channel holds the one frame of the range, or all of the range.
    const QDateTime frameTime = kStart.addSecs(50);
    // Narrows the recording of channel 0 to the single instant of the frame. Without this the
    // whole range counts as recorded, and a first frame 50 seconds late is a gap.
    if (!wholeRange)
        session->SetExportRecorded({{0, CRecordedExtent{true, frameTime, frameTime}}});
    const unsigned long long handle = session->GetExportAdapter().GetHandle();
    unsigned long long size = announced;
    fixture->mock.NotifyMessage(handle, 73, quintptr(&size), 0);
    QVERIFY(session->Export(-1, kStart, kEnd, false));
    const QDateTime started = QDateTime::currentDateTime();

    QByteArray payload("frame");
    _YVODATAVIDEO video;
    video.nCodec = YVO_VIDEO_H264;
    video.nFrameType = 1;
    _YVOSTREAMDATA frame;
    frame.nMediaType = YVO_MEDIA_VIDEO;
    frame.pData = reinterpret_cast<uint8_t*>(payload.data());
    frame.nLength = payload.size();
    frame.pInfo = &video;
    frame.tmReceive.time = frameTime.toSecsSinceEpoch();
    fixture->mock.NotifyStream(handle, &frame);
    // The same frame on the live handle must not count: the expected list holds progress 50 just
    // once.
    fixture->mock.NotifyStream(session->GetLiveAdapter().GetHandle(), &frame);
    frame.pData = nullptr;
    fixture->mock.NotifyMessage(handle, 72, 60, 0);
    fixture->mock.NotifyMessage(handle, 71, 1, 0);
    QTRY_VERIFY(heard.messages.size() >= 4);
    if (finished)
        QTRY_VERIFY(!session->IsExportInitialized());
    QList<QPair<unsigned, quint64>> messages = heard.Take();
    // A finished session then disconnects itself.
    QCOMPARE(messages.size(), finished ? 5 : 4);
    if (finished)
        QCOMPARE(messages.takeLast().first, 4u);
    // The size itself is passed on.
    QCOMPARE(messages[0].second, quint64(announced));
    messages[0].second = 0;
    // Success ends with message 3 and value 1, failure with message 5 and value 0.
    const QPair<unsigned, quint64> end = finished ? qMakePair(3u, quint64(1)) : qMakePair(5u, quint64(0));
    const QList<QPair<unsigned, quint64>> expected{{7u, 0u}, {6u, 50u}, {6u, 60u}, end};
    QCOMPARE(messages, expected);
    QVERIFY(!QFile::exists(path + ".part"));
    if (!finished) {
        QCOMPARE(session->ExportFailure(), failure);
        QVERIFY(!QFile::exists(path));
        return;
    }
    QVERIFY(log.Entries(recorder->GetDeviceName(true), started).contains("5"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("player"));
}

void tst_ExportSession::failedConnectLeavesNoClip()
{
    fixture->mock.SetResult("YVOEXPORT_Connect", 0);
    QVERIFY(!session->ConnectExportSession());
    QVERIFY(!session->IsExportInitialized());
    QVERIFY(!session->Export(0, kStart, kEnd, false));
    fixture->mock.NotifyMessage(session->GetExportAdapter().GetHandle(), 72, 10, 0);
    QCOMPARE(heard.Take().size(), 1);
}

void tst_ExportSession::exportSizes()
{
    // Two different results show which library function answered: the size comes from the export
    // side, the estimate from the search side. No connection is made first.
    fixture->mock.SetResult("YVOEXPORT_CalcDataSize", 1000);
    fixture->mock.SetResult("YVOSEARCH_CalcExportDataSize", 2000);
    std::list<int> channels{0, 2};
    QCOMPARE(session->GetExportSize(&channels, kStart, kEnd, -1, false, 3), 1000ull);
    QCOMPARE(session->GetExportEstimate(&channels, kStart, kEnd, 4, true, 3, true), 2000ull);
    const QStringList calls = fixture->mock.TakeCalls();
    CYVOExportCalcSizeParam exported, estimated;
    QVERIFY(CXmlSerializer::FromXml(CMockControl::ArgumentsOf(calls, "YVOEXPORT_CalcDataSize").value(0), &exported));
    QVERIFY(CXmlSerializer::FromXml(CMockControl::ArgumentsOf(calls, "YVOSEARCH_CalcExportDataSize").value(0),
                                    &estimated));
    QCOMPARE(exported.listChannels, channels);
    QCOMPARE(exported.nOverlapID, -1);
    QCOMPARE(estimated.nOverlapID, 4);
    QVERIFY(estimated.bStream1);
}

QTEST_MAIN(tst_ExportSession)
#include "tst_ExportSession.moc"
