#pragma once

#include "OnvifTestDevice.h"
#include "WsDiscoveryTestResponder.h"

#include <QStringList>

#include <memory>
#include <vector>

// Loopback ONVIF devices and the WS-Discovery responder that announces them; the discovery
// library's ONVIF probes are pointed at the responder. Lives on the test's thread.
class OnvifTestNetwork {
public:
    static const QString kUser;
    static const QString kPassword;

    // Starts the responder and points the library's probes at it (for fronts made afterwards).
    bool start();
    // A started device with WS-Security credentials, owned by the network.
    OnvifFixture::OnvifTestDevice& device(const QString& user = kUser, const QString& password = kPassword);
    // Announces a camera whose service addresses are the given URLs, first one first.
    void announce(const QString& endpoint, const QString& name, const QStringList& urls);
    void clearAnnouncements() { m_responder.clearDevices(); }
    // Waits until the responder has answered count more probes.
    bool waitForProbes(int count, int timeoutMs);

private:
    OnvifFixture::WsDiscoveryTestResponder m_responder;
    std::vector<std::unique_ptr<OnvifFixture::OnvifTestDevice>> m_devices;
};
