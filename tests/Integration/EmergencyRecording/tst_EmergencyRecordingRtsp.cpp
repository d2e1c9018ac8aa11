/*
 * Records a camera served by local test servers through the emergency recorder, then checks the
 * finished MP4, its name, the reports and the activity log. One program window and one report
 * collector serve the whole run, while init() builds new servers, a camera rig and a record folder
 * for each test. The stream clock is sped up, so planned lengths are checked in stream time and
 * file lengths in real time. Successful recordings start through Record(); the refused login
 * starts directly on the rig, because no first frame ever comes.
 */
#include "Brevmont.h"
#include "CActivityLogProbe.h"
#include "CERecordManager.h"
#include "CERecordRig.h"
#include "CLiveCameraRig.h"
#include "CMp4Probe.h"
#include "CYVORecManage.h"
#include "CYVORecordStream.h"
#include "LiveTestTimeouts.h"
#include "OnvifTestDevice.h"
#include "RtspTestServer.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QtTest>

#include <chrono>
#include <memory>

using namespace OnvifFixture;

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "Qz7-rec-secret";

// The record streams' clock runs this many times faster than the workstation's: a minute
// of recording takes three seconds.
constexpr qint64 kClockScale = 20;
// A minute of stream time; divided by kClockScale it gives the real length, 60000 / 20 = 3000 ms.
constexpr qint64 kMinuteMs = 60000;

// Built on the steady clock, so a change of the system time cannot shorten or stretch a recording.
// Only differences between two readings mean anything: 3000 ms of real time advance it by 60000.
qint64 ScaledClock()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count() * kClockScale;
}

// The planned length of a recording from the start and end in its file name; -1 when the
// name is not "<start>To<end>_<name text>".
qint64 PlannedSeconds(const QString& name, const QString& nameText)
{
    // The third group takes everything after the end time, underscore included, so callers pass
    // the name text with its leading "_".
    static const QRegularExpression pattern(QStringLiteral("^(\\d{8}_\\d{6})To(\\d{8}_\\d{6})(.*)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch() || match.captured(3) != nameText)
        return -1;
    const QString format = QStringLiteral("yyyyMMdd_hhmmss");
    // A start at 12:00:00 and an end at 12:01:00 give 60. Digits that match the pattern but form
    // no valid time give 0, not -1, since secsTo() returns 0 for an invalid operand.
    return QDateTime::fromString(match.captured(1), format).secsTo(QDateTime::fromString(match.captured(2), format));
}

} // namespace

class tst_EmergencyRecordingRtsp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void recordsForItsPeriod();
    void extendedInItsLastSeconds();
    void removedMidway();
    void refusedLoginIsAStartFailure();

private:
    // Starts recording a camera of the RTSP server and waits for its first frame, from
    // which on the recording runs; the session, null when it did not start.
    QSharedPointer<CYVORecManage> Record(TySpDeviceInfo& camera, QElapsedTimer& running);
    QString Folder() const;
    // Checks a finished file: H.264 from a key frame, AAC 8000 Hz mono with the tone, about
    // as long as the recording ran.
    void CheckFile(const QString& file, qint64 ranMs);

    // Declared first and therefore destroyed last, after the objects that record into it.
    QTemporaryDir m_dir;
    CActivityLogProbe m_log;
    std::unique_ptr<Brevmont> m_window;
    std::unique_ptr<CERecordRig> m_records;
    std::unique_ptr<OnvifTestDevice> m_device;
    std::unique_ptr<RtspTestServer> m_server;
    std::unique_ptr<CLiveCameraRig> m_rig;
    // Numbers the record folders, so a test that lists *.mp4 files sees only its own.
    int m_case = 0;
};

void tst_EmergencyRecordingRtsp::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(!RtspTestServer::Clip("h264").isEmpty());
    QVERIFY(m_log.Open());
    m_window = std::make_unique<Brevmont>();
    m_records = std::make_unique<CERecordRig>(*m_window);
    CYVORecordStream::SetClock(&ScaledClock);
}

void tst_EmergencyRecordingRtsp::init()
{
    // cleanup() finalizes the manager after each test, so the workers are started again here, but
    // only if none are running.
    if (GetERecordManager()->GetRecordPool()->GetWorkerCount() == 0)
        GetERecordManager()->Initialize();
    // The collector outlives the single test, and the tests count reports from zero.
    m_records->ClearReports();
    m_device = std::make_unique<OnvifTestDevice>();
    m_device->setCredentials(kUser, kPassword);
    QVERIFY(m_device->start());
    m_server = std::make_unique<RtspTestServer>();
    QVERIFY(m_server->Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, kPassword));
    m_rig = std::make_unique<CLiveCameraRig>();
    m_rig->config->m_stPreference.record_path = m_dir.filePath(QString::number(++m_case));
    // One minute is the base of the planned lengths checked below: 60 s alone, 120 s with one
    // minute appended, 180 s with two.
    m_rig->config->m_stPreference.record_period = 1;
}

void tst_EmergencyRecordingRtsp::cleanup()
{
    // Recording ends first, while the rig and the servers that its streams use still exist.
    GetERecordManager()->Finalize();
    m_rig.reset();
    m_server.reset();
    m_device.reset();
}

void tst_EmergencyRecordingRtsp::cleanupTestCase()
{
    CYVORecordStream::SetClock(nullptr);
    // Built on the window, so it is released before it.
    m_records.reset();
    m_window.reset();
}

QString tst_EmergencyRecordingRtsp::Folder() const
{
    return m_rig->config->m_stPreference.record_path + "/EmergencyRecording";
}

QSharedPointer<CYVORecManage> tst_EmergencyRecordingRtsp::Record(TySpDeviceInfo& camera, QElapsedTimer& running)
{
    camera = m_rig->AddCamera(m_server->Port());
    const QSharedPointer<CYVORecManage> session =
        CERecordRig::Start(m_rig->registry, m_rig->config.get(), camera,
                           QStringLiteral("127.0.0.1:%1").arg(m_device->port()), 554, m_server->Port(), kUser, kPassword);
    QElapsedTimer waiting;
    waiting.start();
    // A remaining time of -1 means that no frame has started the period yet. qWait() keeps the
    // event loop turning meanwhile; a null session skips the loop.
    while (session && session->GetRecordRemainTime() == -1 && waiting.elapsed() < kConnectTimeoutMs)
        QTest::qWait(10);
    running.start();
    // Asked again because the loop also ends on the timeout.
    return session && session->GetRecordRemainTime() != -1 ? session : QSharedPointer<CYVORecManage>();
}

// A failed check returns from this function only: the test is marked as failed, but its caller
// runs on.
void tst_EmergencyRecordingRtsp::CheckFile(const QString& file, qint64 ranMs)
{
    CMp4Probe probe;
    QVERIFY(probe.Load(file));
    QCOMPARE(probe.TrackOf("video").codec, QStringLiteral("h264"));
    QCOMPARE(probe.TrackOf("video").width, 320);
    const CMp4Probe::Track sound = probe.TrackOf("audio");
    QCOMPARE(sound.codec, QStringLiteral("aac"));
    QCOMPARE(sound.sampleRate, 8000);
    QCOMPARE(sound.channels, 1);
    const QVector<CMp4Probe::Packet> video = probe.PacketsOf("video");
    QVERIFY(video.size() > 10);
    QVERIFY(video.first().key);
    QCOMPARE(video.first().pts, 0);
    const double length = video.last().ptsTime;
    // The timestamps must follow real time, not the stream clock: a one-minute recording runs for
    // about 3 s, and a file of 60 s would fail here.
    QVERIFY2(qAbs(length * 1000 - ranMs) < 1000, qPrintable(QString("%1 s of %2 ms").arg(length).arg(ranMs)));
    QVERIFY(CMp4Probe::DecodesCleanly(file));
    QVERIFY(qAbs(CMp4Probe::PeakFrequency(CMp4Probe::AudioSamples(file, 8000), 8000) - 1000) <= 20);
}

void tst_EmergencyRecordingRtsp::recordsForItsPeriod()
{
    const QDateTime logStart = QDateTime::currentDateTime();
    TySpDeviceInfo camera;
    QElapsedTimer running;
    QVERIFY(Record(camera, running));
    // Read while the recording runs, to be compared with the name that the report and the log give
    // afterwards.
    const QString started = GetERecordManager()->GetRecordFileName(camera->GetGuid());
    QTRY_COMPARE_WITH_TIMEOUT(m_records->Reports().size(), 1, kConnectTimeoutMs);
    const qint64 ranMs = running.elapsed();
    const CERecordRig::Report report = m_records->Reports().first();
    QCOMPARE(report.code, 6);
    QCOMPARE(report.text, started);
    QCOMPARE(PlannedSeconds(report.text, "_" + camera->GetDeviceName(true)), 60);
    QVERIFY(!GetERecordManager()->IsEnableERecord(camera->GetGuid()));
    QVERIFY(ranMs >= kMinuteMs / kClockScale);
    CheckFile(Folder() + "/" + report.text + ".mp4", ranMs);
    QVERIFY(m_log.Entries(camera->GetDeviceName(true), logStart).contains("8 " + started));
}

void tst_EmergencyRecordingRtsp::extendedInItsLastSeconds()
{
    TySpDeviceInfo camera;
    QElapsedTimer running;
    const QSharedPointer<CYVORecManage> session = Record(camera, running);
    QVERIFY(session);
    const QString started = GetERecordManager()->GetRecordFileName(camera->GetGuid());
    // As the event manager does: one more minute once at most five seconds are left.
    QTRY_VERIFY_WITH_TIMEOUT(session->GetRecordRemainTime() <= 5000, kConnectTimeoutMs);
    // Five seconds of stream time pass in 250 ms of real time, so the extension has to follow the
    // wait at once.
    session->AppendRecordPeriod(1);
    QTRY_COMPARE_WITH_TIMEOUT(m_records->Reports().size(), 1, kConnectTimeoutMs);
    const qint64 ranMs = running.elapsed();
    const CERecordRig::Report report = m_records->Reports().first();
    QCOMPARE(report.code, 6);
    // The first 15 characters are the start, yyyyMMdd_hhmmss. An extension moves only the end in
    // the name.
    QCOMPARE(report.text.left(15), started.left(15));
    QCOMPARE(PlannedSeconds(report.text, "_" + camera->GetDeviceName(true)), 120);
    // Two minutes take 6000 ms of real time; 300 ms are allowed off, which makes 5700 the least.
    QVERIFY(ranMs >= 2 * kMinuteMs / kClockScale - 300);
    // Exactly one file, under the extended name: none may remain under the name it started with.
    QCOMPARE(QDir(Folder()).entryList({"*.mp4"}), QStringList{report.text + ".mp4"});
    CheckFile(Folder() + "/" + report.text + ".mp4", ranMs);
}

void tst_EmergencyRecordingRtsp::removedMidway()
{
    TySpDeviceInfo camera;
    QElapsedTimer running;
    const QSharedPointer<CYVORecManage> session = Record(camera, running);
    QVERIFY(session);
    // Three planned minutes last 9000 ms of real time, so the removal after 1500 ms falls well
    // before the end.
    session->AppendRecordPeriod(2);
    QTest::qWait(1500);
    GetERecordManager()->Remove(camera->GetGuid());
    const qint64 ranMs = running.elapsed();
    QVERIFY(!GetERecordManager()->IsEnableERecord(camera->GetGuid()));
    // Listed without waiting: the file must be complete when Remove() returns.
    const QStringList files = QDir(Folder()).entryList({"*.mp4"});
    QCOMPARE(files.size(), 1);
    // Named for its planned end, although it ended before.
    QCOMPARE(PlannedSeconds(files.first().chopped(4), "_" + camera->GetDeviceName(true)), 180);
    CheckFile(Folder() + "/" + files.first(), ranMs);
    // A recording ended by Remove() sends no report, unlike one that reaches its end.
    QVERIFY(m_records->Reports().isEmpty());
}

// The device refuses the login before the first picture: the start failed, once, naming the
// device and the reason, and no file is left.
void tst_EmergencyRecordingRtsp::refusedLoginIsAStartFailure()
{
    const TySpDeviceInfo camera = m_rig->AddCamera(m_server->Port());
    const QSharedPointer<CYVORecManage> session =
        CERecordRig::Start(m_rig->registry, m_rig->config.get(), camera,
                           QStringLiteral("127.0.0.1:%1").arg(m_device->port()), 554, m_server->Port(), kUser,
                           QStringLiteral("wrong"));
    // The session exists even though the login will fail; the failure arrives later, as a report.
    QVERIFY(session);
    QTRY_COMPARE_WITH_TIMEOUT(m_records->Reports().size(), 1, kConnectTimeoutMs);
    const CERecordRig::Report report = m_records->Reports().first();
    QCOMPARE(report.code, int(CYVORecordStream::REPORT_START_FAILED));
    QCOMPARE(report.text, camera->GetDeviceName(true) + QStringLiteral(" (Login refused)"));
    // Leaves time for a repeated report to show up before the count is checked again.
    QTest::qWait(1000);
    QCOMPARE(m_records->Reports().size(), 1);
    QVERIFY(QDir(Folder()).entryList({"*.mp4"}).isEmpty());
}

QTEST_MAIN(tst_EmergencyRecordingRtsp)
#include "tst_EmergencyRecordingRtsp.moc"
