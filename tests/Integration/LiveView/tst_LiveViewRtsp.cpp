// A live view of a real camera in the started program: GStreamer's RTSP server for the
// pictures and the ONVIF test device for the events, through libZarrow4. Motion marks the
// view, an emergency recording started from the view is written as MP4 and stopped only
// after a Yes, a stream whose server goes away is marked stalled until its pictures come
// back, and a camera that goes silent is drawn disconnected.
#include "Brevmont.h"
#include "CAppRig.h"
#include "CCameraProgram.h"
#include "CameraPeers.h"
#include "CERecordManager.h"
#include "CVistrel.h"
#include "CVistrelSurface.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "OnvifTestDevice.h"
#include "QColorMessageBox.h"
#include "QGlobalConfig.h"
#include "QTextColorButton.h"
#include "RtspTestServer.h"
#include "TabWidget.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

using namespace OnvifFixture;

namespace {

const char* const kUser = CCameraProgram::kUser;
const char* const kPassword = CCameraProgram::kPassword;
constexpr int kTimeoutMs = CCameraProgram::kTimeoutMs;

const TestEvent kMotion{QStringLiteral("tns1:RuleEngine/CellMotionDetector/Motion"), QStringLiteral("IsMotion"),
                        QStringLiteral("true")};

// Clicks the named button of every message box that opens while it lives.
class CBoxAnswer : public QObject
{
public:
    explicit CBoxAnswer(const QString& button)
    {
        connect(&m_timer, &QTimer::timeout, [this, button] {
            auto* box = qobject_cast<QColorMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            for (auto* each : box->findChildren<UI::QTextColorButton*>()) {
                if (each->text() == button && each->isVisibleTo(box)) {
                    QTest::mouseClick(each, Qt::LeftButton);
                    return;
                }
            }
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

QImage Grab(CVistrel* surface)
{
    QWindow* window = surface->GetSurface();
    return window->screen()->grabWindow(window->winId()).toImage();
}

void SaveScreenshot(CVistrel* surface, const QString& name)
{
    const QString folder = qEnvironmentVariable("BREVMONT_BINARY_DIR") + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    Grab(surface).save(folder + QLatin1Char('/') + name);
}

// The mean grey level of a view as the screen shows it.
double Brightness(CVistrel* surface, int view)
{
    QRect rect;
    if (!surface->GetRect(view, rect))
        return -1;
    const QImage image = Grab(surface).copy(rect);
    double sum = 0;
    for (int y = 0; y < image.height(); y += 4) {
        for (int x = 0; x < image.width(); x += 4)
            sum += qGray(image.pixel(x, y));
    }
    return sum / ((image.height() + 3) / 4) / ((image.width() + 3) / 4);
}

} // namespace

class tst_LiveViewRtsp : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void motionMarksTheView();
    void emergencyRecordingFromTheView();
    void stalledStreamIsMarkedUntilItResumes();
    // Last: the camera goes silent.
    void silentCameraIsDrawnDisconnected();

private:
    SELVANTAV2::LivePanel* Live() const;

    CCameraProgram m_program;
    OnvifTestDevice& m_device = m_program.device;
    RtspTestServer& m_server = m_program.server;
    quint16 m_rtspPort = RtspTestServer::RestartablePort();
    Brevmont* m_window = nullptr;
    QGlobalConfig* m_hub = nullptr;
    TySpDeviceInfo m_camera;
};

void tst_LiveViewRtsp::initTestCase()
{
    QVERIFY(m_program.Start(QStringLiteral("door camera"), m_rtspPort));
    m_window = m_program.window;
    m_hub = m_program.hub;
    m_camera = m_program.camera;
    m_hub->m_stPreference.record_path = m_program.rig.Root() + QStringLiteral("/records");
    QVERIFY(QDir().mkpath(m_hub->m_stPreference.record_path));
    emit Live()->signalNeedConnectDevices({}, {m_camera}, 0);
    QCOMPARE(Live()->GetDeviceID(0), m_camera->GetGuid());
}

SELVANTAV2::LivePanel* tst_LiveViewRtsp::Live() const
{
    return m_program.Live();
}

void tst_LiveViewRtsp::motionMarksTheView()
{
    CVistrel* surface = Live()->GetVistrel();
    QCOMPARE(surface->GetEventState(0), 1);
    m_device.pushEvent(kMotion);
    // The panel's own once-a-second marking turns the view to motion.
    QTRY_COMPARE_WITH_TIMEOUT(surface->GetEventState(0), 3, kTimeoutMs);
    // The next pictures draw the mark.
    QTest::qWait(300);
    SaveScreenshot(surface, QStringLiteral("live-view-motion-mark.png"));
}

void tst_LiveViewRtsp::emergencyRecordingFromTheView()
{
    SELVANTAV2::LivePanel* live = Live();
    CVistrel* surface = live->GetVistrel();
    const QString guid = m_camera->GetGuid();
    live->slotEmergencyRecord(0);
    QVERIFY(GetERecordManager()->IsEnableERecord(guid));
    QVERIFY(surface->IsEnableERecord(0));
    const QString file = GetERecordManager()->GetRecordFileName(guid);
    // Pictures reach the file before the stop.
    QTest::qWait(3000);
    {
        CBoxAnswer no(QStringLiteral("No"));
        live->slotEmergencyRecord(0);
    }
    QVERIFY(GetERecordManager()->IsEnableERecord(guid));
    {
        CBoxAnswer yes(QStringLiteral("Yes"));
        live->slotEmergencyRecord(0);
    }
    QVERIFY(!surface->IsEnableERecord(0));
    QTRY_VERIFY_WITH_TIMEOUT(!GetERecordManager()->IsEnableERecord(guid), kTimeoutMs);
    const QDir folder(m_hub->m_stPreference.record_path + QStringLiteral("/EmergencyRecording"));
    const QStringList files = folder.entryList({QStringLiteral("*.mp4")});
    QCOMPARE(files.size(), 1);
    // "<start>To<end><device name>.mp4" with the times as yyyyMMdd_hhmmss.
    const QRegularExpression name(QStringLiteral("^\\d{8}_\\d{6}To\\d{8}_\\d{6}.*door camera.*\\.mp4$"));
    QVERIFY2(name.match(files.first()).hasMatch(), qPrintable(files.first() + " / " + file));
    QProcess probe;
    probe.start(QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                           QStringLiteral("stream=codec_name"), QStringLiteral("-of"),
                                           QStringLiteral("csv=p=0"), folder.filePath(files.first())});
    QVERIFY(probe.waitForFinished(20000));
    QCOMPARE(probe.exitCode(), 0);
    QVERIFY(QString::fromUtf8(probe.readAllStandardOutput()).split('\n').contains(QStringLiteral("h264")));
}

void tst_LiveViewRtsp::stalledStreamIsMarkedUntilItResumes()
{
    CVistrel* surface = Live()->GetVistrel();
    QImage picture;
    QString name;
    QTRY_VERIFY_WITH_TIMEOUT(surface->GetImage(0, picture, name) && !surface->IsStalled(0), kTimeoutMs);
    QTest::qWait(200);
    const double live = Brightness(surface, 0);
    QElapsedTimer clock;
    clock.start();
    m_server.Stop();
    QTRY_VERIFY_WITH_TIMEOUT(surface->IsStalled(0), 4000);
    QVERIFY2(clock.elapsed() <= 4000, qPrintable(QString::number(clock.elapsed())));
    QTest::qWait(200);
    // Dimmed under the mark.
    QVERIFY2(Brightness(surface, 0) < 0.7 * live, qPrintable(QStringLiteral("%1 / %2").arg(Brightness(surface, 0)).arg(live)));
    SaveScreenshot(surface, QStringLiteral("live-view-stalled.png"));

    QVERIFY(m_server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, kPassword, m_rtspPort));
    // The first picture within 3 s of the server's return.
    QTRY_VERIFY_WITH_TIMEOUT(!surface->IsStalled(0), 3000);
    QTest::qWait(200);
    QVERIFY(Brightness(surface, 0) > 0.7 * live);
}

void tst_LiveViewRtsp::silentCameraIsDrawnDisconnected()
{
    CVistrel* surface = Live()->GetVistrel();
    QVERIFY(!surface->IsDrawDisconnect(0));
    CameraPeers::Silence(m_device, m_server);
    QTRY_VERIFY_WITH_TIMEOUT(CAppRig::IsConnectedEverywhere(m_camera, false), 2 * kTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(surface->IsDrawDisconnect(0), kTimeoutMs);
    SaveScreenshot(surface, QStringLiteral("live-view-disconnect.png"));
}

QTEST_MAIN(tst_LiveViewRtsp)
#include "tst_LiveViewRtsp.moc"
