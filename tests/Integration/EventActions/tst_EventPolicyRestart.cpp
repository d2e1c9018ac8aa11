// An event policy on a camera registered in Setup acts on the ONVIF test device's motion, and acts
// again after the program is started anew on its stored configuration: each run is this test's own executable
// started as the program, logged in with the built-in account, while this process keeps the
// camera (the ONVIF test device and GStreamer's RTSP server) reporting motion.
#include "Brevmont.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "CProgramRig.h"
#include "EventOutType.h"
#include "MainPanel.h"
#include "QDeviceRegisterGroupDlg.h"
#include "OnvifTestDevice.h"
#include "QGlobalConfig.h"
#include "QuickViewDlg.h"
#include "RtspTestServer.h"
#include "SetupBoxes.h"
#include "SvSetupContainer.h"
#include "QTextColorButton.h"
#include "SvSetupDlg.h"

#include <QApplication>
#include <QProcess>
#include <QtTest>

#include <cstdio>

using namespace OnvifFixture;

namespace {

const char kUser[] = "viewer";
const char kPassword[] = "Re5tart-secret";
const char kCameraName[] = "restart camera";
constexpr int kGenericCameraModel = 6; // the shipped catalogue's generic camera
constexpr int kActTimeoutMs = 60000;
constexpr int kRunTimeoutMs = 150000;

const TestEvent kMotion{QStringLiteral("tns1:RuleEngine/CellMotionDetector/Motion"), QStringLiteral("IsMotion"),
                        QStringLiteral("true")};
const TestEvent kMotionOver{kMotion.topic, kMotion.itemName, QStringLiteral("false")};

// Child side: the run's steps print what they saw; the exit status tells whether the policy acted.

bool PopupShown()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<QuickViewDlg*>(widget) && widget->isVisible())
            return true;
    }
    return false;
}

// The camera registered on the setup window's device page, as a registration dialog hands it over,
// and merged by the window's Close; then a popup policy on its motion.
bool MakeCameraAndPolicy(Brevmont* window)
{
    SELVANTAV2::MainPanel* panel = window->GetMainPanel(0);
    panel->slotSetupDlg();
    SvSetupDlg* setup = panel->GetSetupDlg();
    auto* page = setup ? setup->findChild<QDeviceRegisterGroupDlg*>() : nullptr;
    if (!page || !QTest::qWaitForWindowExposed(setup))
        return false;
    TySpDeviceInfo camera = CEngineFixture::OnvifCameraRecord(
        kGenericCameraModel, QString::fromLatin1(kCameraName), qEnvironmentVariableIntValue("RESTART_RTSP_PORT"),
        qEnvironmentVariableIntValue("RESTART_ONVIF_PORT"), kUser, kPassword);
    // As registration makes it: nothing said yet about its events.
    camera->SetEnableEvent(false);
    page->slotDeviceMenualRegister(camera, 0);
    {
        CBoxAnswerer answerer(QStringLiteral("Yes"));
        QTest::mouseClick(setup->CloseButton(), Qt::LeftButton);
        if (!QTest::qWaitFor([panel] { return !panel->GetSetupDlg(); }, 30000))
            return false;
    }
    QGlobalConfig* hub = QGlobalConfig::GetInstance();
    const QList<TySpDeviceInfo> devices = hub->GetAllDevice(true);
    if (devices.size() != 1)
        return false;
    TySpEventPolicy policy(new tagEventPolicyStruct());
    policy->eventin_type = EVENT_IN_MOTION;
    policy->eventin_devices = devices;
    policy->eventout_type = EVENT_OUT_POPUP;
    policy->eventout_devices = devices;
    policy->eventout_value_map = {{"MONITOR", "0"}, {"DWELL_TIME", "2"}};
    return hub->CreateEventPolicy(policy, true);
}

int RunProgram(const QByteArray& run, int argc, char** argv)
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    Brevmont* window = CBuiltInLogin::StartProgram();
    if (!window) {
        std::printf("FAIL nobody logged in\n");
        return 2;
    }
    if (run == "setup" && !MakeCameraAndPolicy(window)) {
        std::printf("FAIL setup did not make the camera and the policy\n");
        return 3;
    }
    const QList<TySpEventPolicy> policies = QGlobalConfig::GetInstance()->GetAllEventPolicy();
    std::printf("POLICIES %d\n", int(policies.size()));
    const bool acted = QTest::qWaitFor(PopupShown, kActTimeoutMs);
    std::printf(acted ? "ACTED\n" : "FAIL no popup\n");
    std::fflush(stdout);
    window->closeWindowEx();
    Brevmont::DeleteInstance();
    return acted ? 0 : 1;
}

} // namespace

class tst_EventPolicyRestart : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void policyActsAfterEachStart();

private:
    // Runs the program on the rig while the camera reports motion again and again.
    QString Run(const QString& run);

    CProgramRig m_rig;
    OnvifTestDevice m_device;
    RtspTestServer m_server;
};

void tst_EventPolicyRestart::initTestCase()
{
    QVERIFY(m_rig.IsValid());
    QVERIFY(!RtspTestServer::Clip("h264").isEmpty());
    m_device.setCredentials(kUser, kPassword);
    QVERIFY(m_device.start());
    QVERIFY(m_server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, kPassword));
}

QString tst_EventPolicyRestart::Run(const QString& run)
{
    QProcessEnvironment environment = m_rig.Environment();
    environment.insert(QStringLiteral("RESTART_RUN"), run);
    environment.insert(QStringLiteral("RESTART_ONVIF_PORT"), QString::number(m_device.port()));
    environment.insert(QStringLiteral("RESTART_RTSP_PORT"), QString::number(m_server.Port()));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QCoreApplication::applicationFilePath(), QStringList());
    if (!program.waitForStarted())
        return QStringLiteral("not started");
    QElapsedTimer running;
    running.start();
    // Motion starts and ends again: a new event each time, once the camera's hold of the last is over.
    bool motion = false;
    while (!program.waitForFinished(2000) && running.elapsed() < kRunTimeoutMs) {
        motion = !motion;
        m_device.pushEvent(motion ? kMotion : kMotionOver);
    }
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished();
    }
    const QString output = QString::fromLocal8Bit(program.readAllStandardOutput());
    return program.exitStatus() == QProcess::NormalExit && program.exitCode() == 0 ? output
                                                                                      : QStringLiteral("FAILED ") + output;
}

void tst_EventPolicyRestart::policyActsAfterEachStart()
{
    const QString made = Run(QStringLiteral("setup"));
    QVERIFY2(made.contains(QStringLiteral("POLICIES 1\nACTED")), qPrintable(made));
    // Started again on what the first run stored.
    for (int start = 0; start < 2; ++start) {
        const QString restarted = Run(QStringLiteral("stored"));
        QVERIFY2(restarted.contains(QStringLiteral("POLICIES 1\nACTED")), qPrintable(restarted));
    }
}

int main(int argc, char** argv)
{
    const QByteArray run = qgetenv("RESTART_RUN");
    if (!run.isEmpty())
        return RunProgram(run, argc, argv);
    QApplication app(argc, argv);
    tst_EventPolicyRestart test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_EventPolicyRestart.moc"
