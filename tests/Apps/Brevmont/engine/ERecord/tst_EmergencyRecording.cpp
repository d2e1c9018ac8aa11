/*
 * Feeds clip frames through a mock plug-in into recording sessions, lets the record pool write
 * them, and checks the MP4 files, their names and the reports. Two atomics supply the steady clock
 * and the workstation's time; initTestCase installs them, and a test moves both by adding to
 * g_clock. A test typically records a camera, sets the time, feeds frames and calls
 * WaitUntilWritten before it looks at a file. init gives each case a fresh fixture and folder, and
 * cleanup finalizes the manager before that fixture goes. main runs the tests or, when the
 * environment names a mode, a single child recording.
 */
#include "Brevmont.h"
#include "CActivityLogProbe.h"
#include "CClipFixture.h"
#include "CERecordManager.h"
#include "CERecordRig.h"
#include "CFullDisk.h"
#include "CEngineFixture.h"
#include "CLogCapture.h"
#include "CMp4Probe.h"
#include "CRecordFileName.h"
#include "CServiceClock.h"
#include "CTestFrame.h"
#include "CYVORecManage.h"
#include "CYVORecordStream.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <thread>

namespace {

// The steady clock the record streams read in these tests, and the workstation's time (local,
// in milliseconds) when the steady clock reads kSteadyStart; the workstation's time moves with it.
constexpr qint64 kSteadyStart = 1000000;
std::atomic<qint64> g_clock{kSteadyStart};
std::atomic<qint64> g_wall{0};

constexpr qint64 kMinuteMs = 60000;

// Reads the date and time in the local zone, the one in which the expected file names are written.
qint64 LocalMs(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, Qt::LocalTime).toMSecsSinceEpoch();
}

// The workstation's time is now the given one; answers it.
qint64 WallAt(qint64 ms)
{
    // The installed clock adds the steady time passed since kSteadyStart, so it is taken off here.
    // With g_clock at 1100000, 100000 is subtracted now and added again on reading, which gives
    // exactly ms.
    g_wall = ms - (g_clock - kSteadyStart);
    return ms;
}

// True only when TZ holds exactly this zone name; the clock change row then expects names that
// skip an hour.
bool IsBerlin()
{
    return qgetenv("TZ") == "Europe/Berlin";
}

// Hands the frames to the recording session as its plug-in would.
void Feed(CEngineFixture& fixture, CYVOManage* session, const CClipFixture& clip,
          const QVector<CClipFixture::Frame>& frames, int channel = 0)
{
    for (const CClipFixture::Frame& frame : frames) {
        // The frame object lives for one pass of the loop, so a receiver must not keep a pointer
        // to it once NotifyStream has returned.
        CTestFrame stream(clip, frame, channel);
        fixture.mock.NotifyStream(session->GetLiveAdapter().GetHandle(), stream.Get());
    }
}

// Sorted by name, so results can be compared as lists. A folder that does not exist gives an empty
// list, which the cases without a recording accept.
QStringList Mp4Files(const QString& folder)
{
    return QDir(folder).entryList({"*.mp4"}, QDir::Files, QDir::Name);
}

} // namespace

// Emergency recordings of cameras and recorder channels served by the mock plug-in: frames
// handed over as the plug-in would, files read back by ffprobe and ffmpeg, the period on an
// injected steady clock. The child-process cases run this program again in a child mode.
class tst_EmergencyRecording : public QObject
{
    Q_OBJECT

public:
    // The child mode: records with a file-size limit ("full") or until killed ("kill").
    static int RunChild(const QString& mode, const QString& folder);

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void namesFollowStartAndPlannedEnd_data();
    void namesFollowStartAndPlannedEnd();
    void periodEndsOnTheSteadyClock();
    void periodWithoutPicturesIsAFailure();
    void silentCameraIsReportedAsStalled();
    void recorderChannelsShareOneSession();
    void refusalBeforeThePictureIsAStartFailure();
    void recordingsNeverReplaceEachOther();
    void fileNamesAreSafe_data();
    void fileNamesAreSafe();
    void deviceNameCannotLeaveTheFolder();
    void motionJpegCameraFails();
    void slowWritingDropsToNextKeyFrame();
    void sixteenRecordingsThenFinalize();
    void fullDiskEndsWithPlayableFile();
    void fullDiskBeforeAFragmentLeavesNoFile_data();
    void fullDiskBeforeAFragmentLeavesNoFile();
    void killedRecordingKeepsItsFragments();

private:
    // A camera of the mock plug-in recorded on a new recording session.
    QSharedPointer<CYVORecManage> Record(const TySpDeviceInfo& camera, QSharedPointer<CYVORecordStream>* stream = nullptr);
    QString Folder() const;
    // Runs this program in the child mode; the two words and the file name it printed.
    QList<QByteArray> RunChildProcess(const QString& mode, bool kill);

    QTemporaryDir m_dir;
    CClipFixture m_clip;
    CActivityLogProbe m_log;
    std::unique_ptr<Brevmont> m_window;
    std::unique_ptr<CERecordRig> m_rig;
    std::unique_ptr<CEngineFixture> m_fixture;
    // Raised in init, which Qt Test runs before each test function and each data row, so every one
    // of them records into its own folder.
    int m_case = 0;
};

void tst_EmergencyRecording::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Tests that play the clip repeatedly move each pass on by 4000 ms, so a change of the length
    // given here has to be carried over to them.
    QVERIFY(m_clip.Make(m_dir.path(), "h264", "alaw", 4));
    QVERIFY(m_log.Open());
    m_window = std::make_unique<Brevmont>();
    m_rig = std::make_unique<CERecordRig>(*m_window);
    CYVORecordStream::SetClock([] { return g_clock.load(); });
    // Both clocks read globals and stay installed until cleanupTestCase. Adding 60000 to g_clock
    // also moves the workstation's time on by a minute, with no further call of WallAt.
    CServiceClock::Set([] { return g_wall.load() + (g_clock.load() - kSteadyStart); });
}

void tst_EmergencyRecording::init()
{
    // Initialize is called only when the pool has no workers, so a pool that is still running is
    // not set up a second time.
    if (GetERecordManager()->GetRecordPool()->GetWorkerCount() == 0)
        GetERecordManager()->Initialize();
    m_rig->ClearReports();
    m_fixture = std::make_unique<CEngineFixture>();
    QVERIFY(m_fixture->IsReady());
    ++m_case;
    m_fixture->config->m_stPreference.record_path = m_dir.filePath(QString::number(m_case));
    m_fixture->config->m_stPreference.record_period = 5;
    // Has to come before WallAt, which reads it. If a previous case left the clock 60001 ms on,
    // the other order would make the workstation's time 60001 ms too early.
    g_clock = kSteadyStart;
    WallAt(LocalMs(QDate(2024, 1, 1), QTime(0, 0)));
}

void tst_EmergencyRecording::cleanup()
{
    // The sessions were built with a raw pointer to the fixture's config and are fed by its mock,
    // so the recordings end while the fixture still exists.
    GetERecordManager()->Finalize();
    m_fixture.reset();
}

void tst_EmergencyRecording::cleanupTestCase()
{
    // The installed functions are taken out before the window and the rig go, in the reverse order
    // of initTestCase.
    CYVORecordStream::SetClock(nullptr);
    CServiceClock::Set(nullptr);
    m_rig.reset();
    m_window.reset();
}

QString tst_EmergencyRecording::Folder() const
{
    return m_fixture->config->m_stPreference.record_path + "/EmergencyRecording";
}

QSharedPointer<CYVORecManage> tst_EmergencyRecording::Record(const TySpDeviceInfo& camera,
                                                             QSharedPointer<CYVORecordStream>* stream)
{
    return CERecordRig::Start(m_fixture->registry, m_fixture->config.get(), camera, QStringLiteral("127.0.0.1"), 554,
                              80, QString(), QString(), stream);
}

void tst_EmergencyRecording::namesFollowStartAndPlannedEnd_data()
{
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extended");
    // init sets a period of five minutes, so a start at 14:07:09 plans the end for 14:12:09. The
    // minute appended later moves it to 14:13:09.
    QTest::newRow("winter afternoon") << QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))
                                      << "20240305_140709To20240305_141209_Door"
                                      << "20240305_140709To20240305_141309_Door";
    // Five minutes after 01:58 is 03:03 in Berlin, where the clocks go forward at 02:00.
    QTest::newRow("night of the clock change")
        << QDateTime(QDate(2024, 3, 31), QTime(1, 58, 0))
        << (IsBerlin() ? "20240331_015800To20240331_030300_Door" : "20240331_015800To20240331_020300_Door")
        << (IsBerlin() ? "20240331_015800To20240331_030400_Door" : "20240331_015800To20240331_020400_Door");
}

// Records in two parts with an extension between them. The file has the planned end in its name
// while it is written and the extended end once the recording is removed.
void tst_EmergencyRecording::namesFollowStartAndPlannedEnd()
{
    QFETCH(QDateTime, start);
    QFETCH(QString, name);
    QFETCH(QString, extended);
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    camera->SetDeviceName(QStringLiteral("Door"));
    const QSharedPointer<CYVORecManage> session = Record(camera);
    QVERIFY(session);
    // No picture has arrived yet, so no period is running and the remaining time is -1.
    QCOMPARE(session->GetRecordRemainTime(), -1);
    QCOMPARE(GetERecordManager()->GetDeviceName(camera->GetGuid()), QStringLiteral("Door"));

    // The frames are stamped when the live stream began, a day before the recording.
    WallAt(start.toMSecsSinceEpoch());
    // A name taken from the frame stamps would show the previous day and fail the comparison
    // below; it has to come from the workstation's time.
    const QVector<CClipFixture::Frame> frames = m_clip.Frames(start.toMSecsSinceEpoch() - 86400000);
    const QDateTime logStart = QDateTime::currentDateTime();
    Feed(*m_fixture, session.data(), m_clip, frames.mid(0, 40));
    QVERIFY(CERecordRig::WaitUntilWritten());
    QCOMPARE(GetERecordManager()->GetRecordFileName(camera->GetGuid()), name);
    QVERIFY(QFile::exists(Folder() + "/" + name + ".mp4"));
    QVERIFY(m_log.Entries("Door", logStart).contains(QString("8 %1").arg(name)));

    // 100 s of the 300 s are used, which leaves 200000 ms. The appended minute makes the period
    // 360 s and leaves 260000 ms.
    g_clock += 100000;
    QCOMPARE(session->GetRecordRemainTime(), 5 * kMinuteMs - 100000);
    session->AppendRecordPeriod(1);
    QCOMPARE(session->GetRecordPeriod(), 6);
    QCOMPARE(session->GetRecordRemainTime(), 6 * kMinuteMs - 100000);
    Feed(*m_fixture, session.data(), m_clip, frames.mid(40));
    QVERIFY(CERecordRig::WaitUntilWritten());

    GetERecordManager()->Remove(camera->GetGuid());
    QVERIFY(!GetERecordManager()->IsEnableERecord(camera->GetGuid()));
    // Comparing the whole list also shows that the file was renamed and not copied: nothing is
    // left under the first name.
    QCOMPARE(Mp4Files(Folder()), QStringList{extended + ".mp4"});
    const QString file = Folder() + "/" + extended + ".mp4";
    QVERIFY(CMp4Probe::DecodesCleanly(file));
    CMp4Probe probe;
    QVERIFY(probe.Load(file));
    // The frames were fed as the first 40 and the rest, so a count equal to the clip's shows that
    // the pause and the extension lost no picture.
    QCOMPARE(probe.TrackOf("video").readFrames, m_clip.videoUnits.size());
    QVERIFY(probe.PacketsOf("audio").size() > 0);
    QVERIFY(m_rig->Reports().isEmpty());
}

// Checks both sides of the limit with a period of one minute: frames at exactly 60000 ms are still
// written, and frames one millisecond later end the recording.
void tst_EmergencyRecording::periodEndsOnTheSteadyClock()
{
    m_fixture->config->m_stPreference.record_period = 1;
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    const QSharedPointer<CYVORecManage> session = Record(camera);
    QVERIFY(session);
    const qint64 start = WallAt(LocalMs(QDate(2024, 7, 1), QTime(9, 30, 0)));
    const QVector<CClipFixture::Frame> frames = m_clip.Frames(start);
    Feed(*m_fixture, session.data(), m_clip, frames.mid(0, 30));
    QVERIFY(CERecordRig::WaitUntilWritten());
    const QString name = GetERecordManager()->GetRecordFileName(camera->GetGuid());
    QVERIFY(name.startsWith("20240701_093000To20240701_093100_"));

    // The camera's clock jumping an hour changes nothing; the period is the workstation's.
    QVector<CClipFixture::Frame> skewed = frames.mid(30, 30);
    for (CClipFixture::Frame& frame : skewed)
        frame.timeMs += 3600 * 1000;
    g_clock += kMinuteMs;
    // Exactly nothing is left, and this too reads as -1, the value given before the first picture.
    // It does not mean that the recording has ended, as the next frames are still taken.
    QCOMPARE(session->GetRecordRemainTime(), -1);
    Feed(*m_fixture, session.data(), m_clip, skewed);
    QVERIFY(CERecordRig::WaitUntilWritten());
    QVERIFY(m_rig->Reports().isEmpty());

    g_clock += 1;
    Feed(*m_fixture, session.data(), m_clip, frames.mid(60));
    // The rig's slot runs in the test's thread, and QTRY_COMPARE processes events until it has.
    // The slot also removes the recording, so the check of IsEnableERecord below needs no further
    // wait.
    QTRY_COMPARE(m_rig->Reports().size(), 1);
    const CERecordRig::Report report = m_rig->Reports().first();
    // Code 6 reports the regular end of the period and carries the file name as its text; the
    // failures in this program are reported with code 1.
    QCOMPARE(report.code, 6);
    QCOMPARE(report.key, camera->GetGuid());
    QCOMPARE(report.text, name);
    QVERIFY(!GetERecordManager()->IsEnableERecord(camera->GetGuid()));
    const QString file = Folder() + "/" + name + ".mp4";
    QVERIFY(CMp4Probe::DecodesCleanly(file));
    CMp4Probe probe;
    QVERIFY(probe.Load(file));
    // Frames 0 to 59 arrived within the period, the last 30 of them with stamps an hour ahead.
    // Those fed after the limit must be missing from the file.
    int written = 0;
    for (const CClipFixture::Frame& frame : frames.mid(0, 60))
        written += frame.video ? 1 : 0;
    QCOMPARE(probe.TrackOf("video").readFrames, written);
}

// Sound alone does not make a recording: when the period passes without a picture, the report is a
// failure and there is no file.
void tst_EmergencyRecording::periodWithoutPicturesIsAFailure()
{
    m_fixture->config->m_stPreference.record_period = 1;
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    const QSharedPointer<CYVORecManage> session = Record(camera);
    QVERIFY(session);
    QVector<CClipFixture::Frame> sound;
    // The fixture's frames mix sound and pictures; only the sound is kept, with its original
    // stamps.
    for (const CClipFixture::Frame& frame : m_clip.Frames(WallAt(LocalMs(QDate(2024, 7, 1), QTime(9, 30, 0))))) {
        if (!frame.video)
            sound.append(frame);
    }
    Feed(*m_fixture, session.data(), m_clip, sound.mid(0, 50));
    QVERIFY(CERecordRig::WaitUntilWritten());
    // The period is one minute, so 60001 ms is the first moment past it. The single sound frame
    // below then arrives after the end.
    g_clock += kMinuteMs + 1;
    Feed(*m_fixture, session.data(), m_clip, sound.mid(50, 1));
    QTRY_COMPARE(m_rig->Reports().size(), 1);
    QCOMPARE(m_rig->Reports().first().code, 1);
    QVERIFY(Mp4Files(Folder()).isEmpty());
}

// Follows the stall check through three states: no frame ever received, frames received, and a
// stream closed by the plug-in. The stall is found by asking the manager and sends no report, so
// the recording stays registered.
void tst_EmergencyRecording::silentCameraIsReportedAsStalled()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    QSharedPointer<CYVORecordStream> stream;
    const QSharedPointer<CYVORecManage> session = Record(camera, &stream);
    QVERIFY(session);
    QString key;
    // Exactly kStallMs without a frame is still accepted; the check answers true only from one
    // millisecond more.
    g_clock += CYVORecordStream::kStallMs;
    QVERIFY(!GetERecordManager()->CheckOperationERecord(key));
    QVERIFY(key.isEmpty());
    // A camera that never sent a frame is stalled 30 s after its recording started.
    g_clock += 1;
    QVERIFY(GetERecordManager()->CheckOperationERecord(key));
    QCOMPARE(key, camera->GetGuid());

    // Frames move the time of the last update to the present, so the same check is quiet again.
    Feed(*m_fixture, session.data(), m_clip, m_clip.Frames(WallAt(LocalMs(QDate(2024, 1, 2), QTime(3, 4, 5)))).mid(0, 10));
    QVERIFY(CERecordRig::WaitUntilWritten());
    // Emptied so that the GUID compared at the end can only come from the later call.
    key.clear();
    QVERIFY(!GetERecordManager()->CheckOperationERecord(key));

    // A stream the plug-in closed takes no frames and is reported 30 s later, still registered.
    _YVOMSGSTREAMPARAM closed;
    closed.nChannel = 0;
    // The parameter travels as an integer holding the address of a local variable, which has to
    // exist until the call returns.
    m_fixture->NotifyMessage(session.data(), YVO_MSG_STREAM_CLOSED, reinterpret_cast<uintptr_t>(&closed), 0);
    QVERIFY(!stream->IsStarted());
    const qint64 lastUpdate = stream->GetLastUpdateTime();
    // Moves the clock so that a wrongly accepted frame would show as a later update time. It also
    // counts towards the stall: 10 ms and kStallMs together exceed the limit.
    g_clock += 10;
    Feed(*m_fixture, session.data(), m_clip, m_clip.Frames(WallAt(LocalMs(QDate(2024, 1, 2), QTime(3, 5, 0)))).mid(0, 10));
    QVERIFY(CERecordRig::WaitUntilWritten());
    QCOMPARE(stream->GetLastUpdateTime(), lastUpdate);
    g_clock += CYVORecordStream::kStallMs;
    QVERIFY(GetERecordManager()->CheckOperationERecord(key));
    QCOMPARE(key, camera->GetGuid());
    QVERIFY(GetERecordManager()->IsEnableERecord(camera->GetGuid()));
    QVERIFY(m_rig->Reports().isEmpty());
}

// Two channels of one recorder are registered under their own GUIDs but share a session, which
// must stay connected until the last of them is removed.
void tst_EmergencyRecording::recorderChannelsShareOneSession()
{
    const TySpDeviceInfo recorder = m_fixture->AddRecorder(2);
    recorder->SetDeviceName(QStringLiteral("Yard"));
    const TySpDeviceInfo lobby = recorder->GetChildDevices()[0];
    const TySpDeviceInfo gate = recorder->GetChildDevices()[1];
    lobby->SetDeviceName(QStringLiteral("Lobby"));
    gate->SetDeviceName(QStringLiteral("Gate"));
    const QSharedPointer<CYVORecManage> session = Record(lobby);
    QVERIFY(session);
    // Start looks the session up by the ID of the managing device, which is the same for both
    // channels, so no second one is made.
    QCOMPARE(Record(gate), session);
    QCOMPARE(GetERecordManager()->GetRecordCount(), 2);
    QCOMPARE(GetERecordManager()->Find(recorder->GetManagerID()), session);
    // A key registered already keeps its session.
    QSharedPointer<CYVORecManage> other(new CYVORecManage(recorder->GetManagerID(), recorder->GetDeviceType(),
                                                          recorder->GetGuid(), CEngineFixture::kRecorderModel,
                                                          m_fixture->config.get()));
    // Add answers the number of registered recordings, which stays at 2, and the session given
    // here is not put in place of the first.
    QCOMPARE(GetERecordManager()->Add(lobby->GetGuid(), other), 2);
    QCOMPARE(GetERecordManager()->Find(lobby->GetGuid()), session);
    QCOMPARE(GetERecordManager()->GetDeviceName(lobby->GetGuid()), QStringLiteral("Yard_Lobby"));

    const QVector<CClipFixture::Frame> frames = m_clip.Frames(WallAt(LocalMs(QDate(2024, 5, 6), QTime(7, 8, 9))));
    Feed(*m_fixture, session.data(), m_clip, frames, 0);
    Feed(*m_fixture, session.data(), m_clip, frames, 1);
    QVERIFY(CERecordRig::WaitUntilWritten());
    // The session's own device is the recorder, which has no stream of its own.
    QCOMPARE(session->GetRecordRemainTime(), -1);
    session->AppendRecordPeriod(1);
    // 07:08:09 plus five minutes is 07:13:09. The minute appended to the session did not reach the
    // channel, or the name would end at 07:14:09.
    QVERIFY(GetERecordManager()->GetRecordFileName(gate->GetGuid()).endsWith("20240506_071309_Yard_Gate"));

    // Throws away the calls recorded so far, so that the counts below cover the removals alone.
    m_fixture->mock.TakeCalls();
    GetERecordManager()->Remove(lobby->GetGuid());
    QCOMPARE(session->GetStreamCount(), 1);
    // One channel still records, so the device must not be disconnected yet; removing the second
    // one disconnects it exactly once.
    QVERIFY(m_fixture->mock.TakeCallsOf("YVOLIVE_Disconnect").isEmpty());
    GetERecordManager()->Remove(gate->GetGuid());
    QCOMPARE(session->GetStreamCount(), 0);
    QCOMPARE(m_fixture->mock.TakeCallsOf("YVOLIVE_Disconnect").size(), 1);
    QCOMPARE(GetERecordManager()->GetRecordCount(), 0);

    const QStringList files = Mp4Files(Folder());
    QCOMPARE(files.size(), 2);
    for (const QString& file : files) {
        QVERIFY(file.endsWith("_Yard_Lobby.mp4") || file.endsWith("_Yard_Gate.mp4"));
        QVERIFY(CMp4Probe::DecodesCleanly(Folder() + "/" + file));
    }
}

// The device refuses the session before any picture: every recording of it never began and
// each is reported once with its name and the reason; one that is writing its file is not.
void tst_EmergencyRecording::refusalBeforeThePictureIsAStartFailure()
{
    const TySpDeviceInfo recorder = m_fixture->AddRecorder(3);
    recorder->SetDeviceName(QStringLiteral("Yard"));
    const QList<TySpDeviceInfo>& channels = recorder->GetChildDevices();
    const QSharedPointer<CYVORecManage> session = Record(channels[0]);
    QVERIFY(session);
    QCOMPARE(Record(channels[1]), session);
    QCOMPARE(Record(channels[2]), session);
    // Only the third channel gets pictures and has a file to write when the refusal comes.
    Feed(*m_fixture, session.data(), m_clip, m_clip.Frames(WallAt(LocalMs(QDate(2024, 5, 6), QTime(7, 8, 9)))).mid(0, 10), 2);
    QVERIFY(CERecordRig::WaitUntilWritten());

    // The message is sent twice to show that a recording which already failed is not reported
    // again.
    for (int round = 0; round < 2; ++round)
        m_fixture->NotifyMessage(session.data(), YVO_MSG_DISCONNECTED, 0, YVO_FAILURE_LOGIN_REFUSED);
    QTRY_COMPARE(m_rig->Reports().size(), 2);
    // QTRY_COMPARE stops as soon as the count is 2, so a surplus report gets another 100 ms to
    // arrive before the count is checked again.
    QTest::qWait(100);
    QCOMPARE(m_rig->Reports().size(), 2);
    // The order of the two reports is left open, so they are compared as a set of key and text.
    QSet<QString> texts;
    for (const CERecordRig::Report& report : m_rig->Reports()) {
        QCOMPARE(report.code, int(CYVORecordStream::REPORT_START_FAILED));
        texts << report.key + QLatin1Char(' ') + report.text;
    }
    const auto expected = [&channels](int index) {
        return channels[index]->GetGuid() + QStringLiteral(" Yard_%1 (Login refused)").arg(channels[index]->GetDeviceName(true));
    };
    QCOMPARE(texts, (QSet<QString>{expected(0), expected(1)}));
}

// Recordings of one channel started in the same second, and one started minutes later, each
// keep a file of their own: a name in use gets a number, at the start and at the final rename.
void tst_EmergencyRecording::recordingsNeverReplaceEachOther()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    camera->SetDeviceName(QStringLiteral("Door"));
    const qint64 streamBegan = LocalMs(QDate(2024, 9, 1), QTime(8, 0, 0));
    const qint64 first = LocalMs(QDate(2024, 9, 1), QTime(10, 0, 0));
    // Start and whether the recording is extended by a minute (renamed at its end).
    const QList<QPair<qint64, bool>> recordings{
        {first, false}, {first, false}, {first, true}, {first, true}, {first + 3 * kMinuteMs, true}};
    for (const auto& [start, extended] : recordings) {
        g_clock = kSteadyStart;
        WallAt(start);
        const QSharedPointer<CYVORecManage> session = Record(camera);
        QVERIFY(session);
        Feed(*m_fixture, session.data(), m_clip, m_clip.Frames(streamBegan));
        QVERIFY(CERecordRig::WaitUntilWritten());
        if (extended)
            session->AppendRecordPeriod(1);
        GetERecordManager()->Remove(camera->GetGuid());
    }
    const QString day = QStringLiteral("20240901_100000To20240901_");
    // The first two both end at 10:05:00, so the second is numbered. The third and fourth are
    // renamed to 10:06:00 at their end, where the fourth finds the name taken. The last starts at
    // 10:03:00 and ends six minutes later. Numbered names come first because a space sorts before
    // a dot.
    const QStringList expected{day + "100500_Door (2).mp4", day + "100500_Door.mp4", day + "100600_Door (2).mp4",
                               day + "100600_Door.mp4", "20240901_100300To20240901_100900_Door.mp4"};
    QCOMPARE(Mp4Files(Folder()).join(" | "), expected.join(" | "));
    for (const QString& file : expected) {
        CMp4Probe probe;
        QVERIFY(probe.Load(Folder() + "/" + file));
        QCOMPARE(probe.TrackOf("video").readFrames, m_clip.videoUnits.size());
    }
}

void tst_EmergencyRecording::fileNamesAreSafe_data()
{
    QTest::addColumn<QString>("device");
    QTest::addColumn<QString>("safe");
    // Each pair of dots and each slash becomes one underscore: two pairs and two slashes give the
    // four in front of x, and the last slash gives the one before Door. A single dot is kept, as
    // the row with the camera name shows.
    QTest::newRow("path") << "../../x/Door" << "____x_Door";
    QTest::newRow("reserved characters") << "a\\b:c*?\"<>|d" << "a_b_c______d";
    QTest::newRow("control characters") << "tab\tnew\nline\x7f" << "tab_new_line_";
    QTest::newRow("dots") << "Door..Side.cam" << "Door_Side.cam";
    QTest::newRow("plain") << QString::fromUtf8("Tür Ost") << QString::fromUtf8("Tür Ost");
}

void tst_EmergencyRecording::fileNamesAreSafe()
{
    QFETCH(QString, device);
    QFETCH(QString, safe);
    QCOMPARE(CRecordFileName::SafeDeviceName(device), safe);
    // Names of many multi-byte characters are cut whole to fit 255 bytes with ".mp4".
    const QDateTime start(QDate(2024, 3, 5), QTime(14, 7, 9));
    // 80 characters of four bytes make 320 bytes, more than a file name can hold, so Compose has
    // to shorten the text.
    const QString text = "_" + safe + QString::fromUtf8("é") + QString::fromUtf8("😀").repeated(80);
    const QString name = CRecordFileName::Compose(start, start.addSecs(300), text);
    QVERIFY(name.toUtf8().size() + 4 <= 255);
    // A character of four bytes that does not fit may leave up to three bytes unused. A much
    // shorter name would mean that more was cut than needed.
    QVERIFY(name.toUtf8().size() + 4 > 250);
    QVERIFY(name.startsWith("20240305_140709To20240305_141209_" + safe));
    // Half a character at the cut would come back from UTF-8 as a replacement character and make
    // the two differ.
    QCOMPARE(QString::fromUtf8(name.toUtf8()), name);
}

void tst_EmergencyRecording::deviceNameCannotLeaveTheFolder()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    camera->SetDeviceName(QStringLiteral("../../x/Door"));
    const QSharedPointer<CYVORecManage> session = Record(camera);
    QVERIFY(session);
    Feed(*m_fixture, session.data(), m_clip, m_clip.Frames(WallAt(LocalMs(QDate(2024, 2, 3), QTime(4, 5, 6)))).mid(0, 20));
    QVERIFY(CERecordRig::WaitUntilWritten());
    GetERecordManager()->Remove(camera->GetGuid());
    // Five underscores stand before x: one separates the end time from the device name, and four
    // replace the dots and slashes.
    QCOMPARE(Mp4Files(Folder()), QStringList{"20240203_040506To20240203_041006_____x_Door.mp4"});
    // Lists files and folders alike, so whatever else the name had created under the record path
    // would show up.
    QCOMPARE(QDir(m_fixture->config->m_stPreference.record_path).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{"EmergencyRecording"});
}

void tst_EmergencyRecording::motionJpegCameraFails()
{
    // Made in a folder of its own, which keeps its files apart from those of m_clip.
    CClipFixture jpeg;
    QVERIFY(QDir().mkpath(m_dir.filePath("jpeg")));
    QVERIFY(jpeg.Make(m_dir.filePath("jpeg"), "mjpeg", "", 1));
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    const QSharedPointer<CYVORecManage> session = Record(camera);
    QVERIFY(session);
    CLogCapture log;
    Feed(*m_fixture, session.data(), jpeg, jpeg.Frames(WallAt(LocalMs(QDate(2024, 2, 3), QTime(4, 5, 6)))));
    // The first failure ends the recording, and the slot removes it. The whole clip is fed, yet
    // one report and one log line are expected, not one for each frame.
    QTRY_COMPARE(m_rig->Reports().size(), 1);
    QCOMPARE(m_rig->Reports().first().code, 1);
    QVERIFY(m_rig->Reports().first().text.startsWith("20240203_040506To"));
    QVERIFY(!GetERecordManager()->IsEnableERecord(camera->GetGuid()));
    QVERIFY(Mp4Files(Folder()).isEmpty());
    QCOMPARE(log.Matching("Motion JPEG video cannot be written").size(), 1);
}

// Blocks the record pool so that frames pile up in the queue, then checks that feeding never
// waits, that the surplus is dropped, and that recording resumes in a file that decodes without
// errors.
void tst_EmergencyRecording::slowWritingDropsToNextKeyFrame()
{
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    const QSharedPointer<CYVORecManage> session = Record(camera);
    QVERIFY(session);
    // Every worker of the record pool held up, and let go also when a check fails: cleanup
    // waits for the workers. The workers may still touch the semaphore after they are let go.
    CThreadPool* pool = GetERecordManager()->GetRecordPool();
    // Static, so that it outlives the test function for workers that are just returning from
    // acquire.
    static QSemaphore release;
    int held = pool->GetWorkerCount();
    const auto letGo = [&held] {
        release.release(held);
        // Set to zero because the scope guard calls this again after the explicit call; the second
        // release then adds nothing.
        held = 0;
    };
    const auto letGoOnFailure = qScopeGuard(letGo);
    for (int worker = 0; worker < held; ++worker) {
        // One job for each worker waits on the semaphore, so frame jobs queued behind it cannot
        // run until letGo.
        pool->AddWorkerFuncParam(
            worker, [](void* semaphore, void*, int) { static_cast<QSemaphore*>(semaphore)->acquire(); return true; },
            &release, nullptr);
    }
    const qint64 start = WallAt(LocalMs(QDate(2024, 4, 5), QTime(6, 7, 8)));
    CLogCapture log;
    QElapsedTimer feeding;
    feeding.start();
    for (int loop = 0; loop < 12; ++loop)
        Feed(*m_fixture, session.data(), m_clip, m_clip.Frames(start + loop * 4000));
    // Twelve passes are fed while no worker can write. The time limit shows that the caller of
    // NotifyStream is not held up by a full queue.
    QVERIFY(feeding.elapsed() < 5000);
    // Many frames are dropped, but the message comes once for the whole gap.
    QCOMPARE(log.Matching("frames are dropped up to the next key frame").size(), 1);
    letGo();
    QVERIFY(CERecordRig::WaitUntilWritten());
    // Taken again from a key frame once there is room.
    Feed(*m_fixture, session.data(), m_clip, m_clip.Frames(start + 60000));
    QVERIFY(CERecordRig::WaitUntilWritten());
    const QString file = Folder() + "/" + GetERecordManager()->GetRecordFileName(camera->GetGuid()) + ".mp4";
    GetERecordManager()->Remove(camera->GetGuid());
    QVERIFY(CMp4Probe::DecodesCleanly(file));
    CMp4Probe probe;
    QVERIFY(probe.Load(file));
    // A span of n frame intervals holds n + 1 frames, because the frames at both ends count; hence
    // the added one.
    const int queued = int(CYVORecordStream::kMaxQueuedSpanMs * CClipFixture::kFramesPerSecond / 1000) + 1;
    // The last pass starts with a key frame, so all its pictures follow the queued ones; nothing
    // of the dropped stretch may be counted.
    QCOMPARE(probe.TrackOf("video").readFrames, queued + m_clip.videoUnits.size());
}

// Ends sixteen recordings with Finalize while their frames still arrive from sixteen threads. It
// must return within ten seconds and leave each file complete and renamed.
void tst_EmergencyRecording::sixteenRecordingsThenFinalize()
{
    std::vector<QSharedPointer<CYVORecManage>> sessions;
    for (int i = 0; i < 16; ++i) {
        sessions.push_back(Record(m_fixture->AddCamera()));
        QVERIFY(sessions.back());
    }
    QCOMPARE(GetERecordManager()->GetRecordCount(), 16);
    // Where the clocks go back this night, 02:30 occurs twice. The expected prefix is therefore
    // worked out from milliseconds and not written as text.
    const qint64 start = WallAt(LocalMs(QDate(2024, 10, 27), QTime(2, 30, 0)));
    std::atomic<bool> stop{false};
    std::vector<std::thread> feeders;
    // Stopped and joined also when a check fails.
    const auto stopFeeders = [&stop, &feeders] {
        stop = true;
        for (std::thread& feeder : feeders)
            feeder.join();
        feeders.clear();
    };
    // Declared after the threads and the flag, so it runs before they are destroyed; destroying a
    // thread that was not joined would end the program.
    const auto stopFeedersOnFailure = qScopeGuard(stopFeeders);
    for (const QSharedPointer<CYVORecManage>& session : sessions) {
        // The session is captured by value, so each thread holds its own reference; the loop
        // variable is gone before the thread ends.
        feeders.emplace_back([&, session] {
            for (int loop = 0; !stop; ++loop) {
                for (const CClipFixture::Frame& frame : m_clip.Frames(start + loop * 4000)) {
                    if (stop)
                        break;
                    CTestFrame stream(m_clip, frame);
                    m_fixture->mock.NotifyStream(session->GetLiveAdapter().GetHandle(), stream.Get());
                    // Spreads the pictures out, so that the sixteen threads do not fill the queues
                    // at once.
                    if (frame.video)
                        std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            }
        });
    }
    // Every recording has its file once its first key frame is written; a loaded machine may take a while.
    QTRY_COMPARE_WITH_TIMEOUT(Mp4Files(Folder()).size(), 16, 30000);
    QTest::qWait(500);
    for (const QSharedPointer<CYVORecManage>& session : sessions)
        session->AppendRecordPeriod(1);
    QElapsedTimer finalize;
    finalize.start();
    GetERecordManager()->Finalize();
    // Read before the feeders are joined, so their remaining time does not count against Finalize.
    const qint64 elapsed = finalize.elapsed();
    stopFeeders();
    QVERIFY2(elapsed < 10000, qPrintable(QString::number(elapsed)));
    QCOMPARE(GetERecordManager()->GetRecordCount(), 0);
    const QStringList files = Mp4Files(Folder());
    QCOMPARE(files.size(), 16);
    // Renamed to the extended end: 2:30 plus six minutes, whatever the zone.
    const QString prefix = QDateTime::fromMSecsSinceEpoch(start).toString("yyyyMMdd_hhmmss") + "To"
                           + QDateTime::fromMSecsSinceEpoch(start + 6 * kMinuteMs).toString("yyyyMMdd_hhmmss");
    for (const QString& file : files) {
        QVERIFY2(file.startsWith(prefix), qPrintable(file));
        QVERIFY2(CMp4Probe::DecodesCleanly(Folder() + "/" + file), qPrintable(file));
    }
}

// Passes the mode and the record folder through the environment, which main reads, and waits for
// one line on standard output. An empty list or a single entry means that the child did not start
// or printed no full line, and the callers fail on the count of three.
QList<QByteArray> tst_EmergencyRecording::RunChildProcess(const QString& mode, bool kill)
{
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("BREVMONT_EREC_CHILD", mode);
    environment.insert("BREVMONT_EREC_DIR", m_fixture->config->m_stPreference.record_path);
    child.setProcessEnvironment(environment);
    // Error output goes straight through to the test's own, so that the line read below comes from
    // standard output alone.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!child.waitForStarted(10000))
        return {};
    // A child that hangs before its line fails the case instead of holding it up.
    const QDeadlineTimer deadline(120000);
    // Waits in steps of 200 ms so that the deadline and the end of the child are both noticed.
    while (child.state() == QProcess::Running && !child.canReadLine() && !deadline.hasExpired())
        child.waitForReadyRead(200);
    const QByteArray line = child.readLine().trimmed();
    // In kill mode the child is ended as soon as its line is in, without a chance to close its
    // file.
    if (kill || line.isEmpty())
        child.kill();
    child.waitForFinished(60000);
    // Splits at the first two spaces only, as a file name may contain more of them: "code 1 a b"
    // gives "code", "1" and "a b".
    const int first = line.indexOf(' ');
    const int second = line.indexOf(' ', first + 1);
    if (first < 0 || second < 0)
        return {line};
    return {line.left(first), line.mid(first + 1, second - first - 1), line.mid(second + 1)};
}

// The child records under a file size limit until a write fails. Its report must be a failure, and
// the file must still play.
void tst_EmergencyRecording::fullDiskEndsWithPlayableFile()
{
    const QList<QByteArray> words = RunChildProcess("full", false);
    QCOMPARE(words.size(), 3);
    QCOMPARE(words[0], QByteArray("code"));
    QCOMPARE(words[1], QByteArray("1"));
    const QString file = Folder() + "/" + QString::fromUtf8(words[2]) + ".mp4";
    QVERIFY(QFile::exists(file));
    // The same limit that RunChild sets, so the file cannot have been written past it.
    QVERIFY(QFileInfo(file).size() <= 256 * 1024);
    CMp4Probe probe;
    QVERIFY(probe.Load(file));
    QCOMPARE(probe.TrackOf("video").codec, QStringLiteral("h264"));
    // At least one full pass of the clip must have been kept.
    QVERIFY(CMp4Probe::DecodableVideoFrames(file) >= m_clip.videoUnits.size());
    // Cut back to its last complete fragment: nothing in it is broken.
    QVERIFY(CMp4Probe::DecodesCleanly(file));
}

void tst_EmergencyRecording::fullDiskBeforeAFragmentLeavesNoFile_data()
{
    QTest::addColumn<qint64>("room");
    QTest::newRow("no room at all") << qint64(0);
    QTest::newRow("room for the header") << qint64(4096);
}

// A disk full before the first fragment is whole: the recording fails and leaves no file
// that looks like one.
void tst_EmergencyRecording::fullDiskBeforeAFragmentLeavesNoFile()
{
    QFETCH(qint64, room);
    const TySpDeviceInfo camera = m_fixture->AddCamera();
    const QSharedPointer<CYVORecManage> session = Record(camera);
    QVERIFY(session);
    // Put in place after the recording is registered and before the first frame, so that it covers
    // the writing of the file.
    CFullDisk full(Folder(), room);
    Feed(*m_fixture, session.data(), m_clip, m_clip.Frames(WallAt(LocalMs(QDate(2024, 7, 1), QTime(9, 30, 0)))));
    QTRY_COMPARE(m_rig->Reports().size(), 1);
    QCOMPARE(m_rig->Reports().first().code, 1);
    // Shows that writes were really refused; without this the failure could have another cause and
    // the case would prove nothing.
    QVERIFY(CFullDisk::Refused() > 0);
    // Lists all files and not just *.mp4, so a leftover under another name is found too.
    const QStringList left = QDir(Folder()).entryList(QDir::Files);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1String(", "))));
}

// The child is killed while it records, and the file it leaves is read as it is.
void tst_EmergencyRecording::killedRecordingKeepsItsFragments()
{
    const QList<QByteArray> words = RunChildProcess("kill", true);
    QCOMPARE(words.size(), 3);
    QCOMPARE(words[0], QByteArray("written"));
    const int fed = words[1].toInt();
    const QString file = Folder() + "/" + QString::fromUtf8(words[2]) + ".mp4";
    QVERIFY(QFile::exists(file));
    // Everything up to the last key frame is in finished fragments; the open one is lost.
    const int decodable = CMp4Probe::DecodableVideoFrames(file);
    // Up to ten pictures may be missing, those of the open fragment. With 300 fed, 290 to 300 are
    // accepted; more than were fed would be an error as well.
    QVERIFY2(decodable >= fed - 10 && decodable <= fed, qPrintable(QString("%1 of %2").arg(decodable).arg(fed)));
}

// Records until the parent has what it needs: one printed line with a word, a number and the file
// name. The return values 2 to 5 tell where the child stopped otherwise: no clip, no session, not
// killed in time, or no report in 100 passes.
int tst_EmergencyRecording::RunChild(const QString& mode, const QString& folder)
{
    CClipFixture clip;
    if (!QDir().mkpath(folder) || !clip.Make(folder, "h264", "alaw", 4))
        return 2;
    CEngineFixture fixture;
    fixture.config->m_stPreference.record_path = folder;
    fixture.config->m_stPreference.record_period = 5;
    Brevmont window;
    CERecordRig rig(window);
    const TySpDeviceInfo camera = fixture.AddCamera();
    const QSharedPointer<CYVORecManage> session = CERecordRig::Start(
        fixture.registry, fixture.config.get(), camera, QStringLiteral("127.0.0.1"), 554, 80, QString(), QString());
    if (!session)
        return 3;
    if (mode == "full") {
        const rlim_t limit = 256 * 1024;
        const rlimit size{limit, limit};
        // By default this signal ends the process when a file outgrows the limit. Ignored, it
        // leaves the write to fail with an error, which the recording can then handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit holds for every file the process writes, so it is set after the clip has been
        // made.
        setrlimit(RLIMIT_FSIZE, &size);
    }
    // initTestCase does not run in the child, so the test clocks are not installed here. WallAt
    // only supplies the frame stamps, and the parent learns the file name from the printed line.
    const qint64 start = WallAt(LocalMs(QDate(2024, 6, 7), QTime(8, 9, 10)));
    int videoFrames = 0;
    for (int loop = 0; loop < 100; ++loop) {
        const QVector<CClipFixture::Frame> frames = clip.Frames(start + loop * 4000);
        Feed(fixture, session.data(), clip, frames);
        videoFrames += clip.videoUnits.size();
        // Waiting after each pass keeps the queue short, so no frames are dropped and the printed
        // count matches what was handed over.
        CERecordRig::WaitUntilWritten();
        // No event loop runs here, so a report queued for the rig arrives only through this call.
        QCoreApplication::processEvents();
        // Three passes have been fed by now, so the count printed is three times the clip's
        // pictures.
        if (mode == "kill" && loop == 2) {
            printf("written %d %s\n", videoFrames,
                   qUtf8Printable(GetERecordManager()->GetRecordFileName(camera->GetGuid())));
            // Output to a pipe is buffered; unflushed, the line would stay in the child while it
            // sleeps and be lost when it is killed.
            fflush(stdout);
            QThread::sleep(60);
            return 4;
        }
        if (!rig.Reports().isEmpty()) {
            const CERecordRig::Report report = rig.Reports().first();
            printf("code %d %s\n", report.code, qUtf8Printable(report.text));
            fflush(stdout);
            return 0;
        }
    }
    return 5;
}

int main(int argc, char* argv[])
{
    // Created before the mode is looked at, because the child builds a Brevmont window too.
    QApplication application(argc, argv);
    const QString mode = qEnvironmentVariable("BREVMONT_EREC_CHILD");
    // The parent starts this same program without arguments, so the variable alone tells a child
    // from a test run.
    if (!mode.isEmpty())
        return tst_EmergencyRecording::RunChild(mode, qEnvironmentVariable("BREVMONT_EREC_DIR"));
    tst_EmergencyRecording test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EmergencyRecording.moc"
