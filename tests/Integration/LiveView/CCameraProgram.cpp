/*
 * Brings the whole program up with one connected camera and takes it down again. Start() goes
 * strictly in order: environment, both test servers, program window, camera record, connection; it
 * returns at the first failure, and the destructor copes with whatever was reached.
 */
#include "CCameraProgram.h"

#include "Brevmont.h"
#include "CAppRig.h"
#include "CBuiltInLogin.h"
#include "CEngineFixture.h"
#include "QGlobalConfig.h"

#include <QCoreApplication>
#include <QTest>

namespace {
constexpr int kGenericCameraModel = 6;
} // namespace

const char CCameraProgram::kUser[] = "viewer";
const char CCameraProgram::kPassword[] = "L1ve-secret";

CCameraProgram::~CCameraProgram()
{
    // The window is null when Start() gave up before the program ran.
    if (window)
        window->closeWindowEx();
    Brevmont::DeleteInstance();
}

bool CCameraProgram::Start(const QString& cameraName, quint16 rtspPort)
{
    if (!rig.IsValid())
        return false;
    // This and the application names come before StartProgram(), so the program starts with them.
    rig.ApplyToThisProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    device.setCredentials(kUser, kPassword);
    if (!device.start()
        || !server.Start(RtspTestServer::Clip("h264"), RtspTestServer::Digest, kUser, kPassword, rtspPort))
        return false;
    window = CBuiltInLogin::StartProgram();
    if (!window)
        return false;
    hub = QGlobalConfig::GetInstance();
    // The record takes the ports from the running servers, so both must have started.
    camera = CEngineFixture::OnvifCameraRecord(kGenericCameraModel, cameraName, server.Port(), device.port(), kUser,
                                               kPassword);
    if (!hub->CreateDevice(camera, true, true))
        return false;
    Brevmont::ConnectDeviceAll();
    // Each wait has its own limit of 30 s, so together they may take 60 s; a missing live panel
    // also gives false.
    return QTest::qWaitFor([this] { return device.subscriptionCount() >= 1; }, kTimeoutMs)
           && QTest::qWaitFor([this] { return CAppRig::IsConnectedEverywhere(camera, true); }, kTimeoutMs) && Live();
}

SELVANTAV2::LivePanel* CCameraProgram::Live() const
{
    return CAppRig::FirstLivePanel(window);
}
