#include "OnvifTestNetwork.h"

#include "CDiscoverySettings.h"

#include <QtTest>

using namespace OnvifFixture;

const QString OnvifTestNetwork::kUser = QStringLiteral("admin");
const QString OnvifTestNetwork::kPassword = QStringLiteral("secret");

bool OnvifTestNetwork::start()
{
    if (!m_responder.start())
        return false;
    ScoutraLib::CDiscoverySettings::Values values = ScoutraLib::CDiscoverySettings::Get();
    values.onvifTarget = QHostAddress(QHostAddress::LocalHost);
    values.onvifPort = m_responder.port();
    ScoutraLib::CDiscoverySettings::Set(values);
    return true;
}

OnvifTestDevice& OnvifTestNetwork::device(const QString& user, const QString& password)
{
    m_devices.push_back(std::make_unique<OnvifTestDevice>());
    OnvifTestDevice& device = *m_devices.back();
    device.setCredentials(user, password);
    device.setAuthMode(AuthMode::WsSecurity);
    device.start();
    return device;
}

void OnvifTestNetwork::announce(const QString& endpoint, const QString& name, const QStringList& urls)
{
    AnnouncedDevice camera = WsDiscoveryTestResponder::camera(endpoint, name, urls.value(0));
    camera.xaddrs = urls;
    m_responder.addDevice(camera);
}

bool OnvifTestNetwork::waitForProbes(int count, int timeoutMs)
{
    const int target = m_responder.probeCount() + count;
    return QTest::qWaitFor([&] { return m_responder.probeCount() >= target; }, timeoutMs);
}
