#pragma once

#include "DeviceCache.h"
#include "OnvifRecords.h"
#include "SoapEnvelope.h"
#include "SoapTransport.h"

namespace OnvifLib {

// One conversation with one device on the calling thread: authentication with the device's
// clock, service addresses, and the request/answer cycle every service class uses.
class DeviceSession {
public:
    DeviceSession(const _ONVIF_CONNECT_T& connect, DeviceCache& cache,
                  CancelFlag* cancel = nullptr);

    const QString& deviceUrl() const { return m_connect.strUrl; }
    bool isHttps() const;
    const _ONVIF_CONNECT_T& connect() const { return m_connect; }

    // Sends a request to url; action is the operation's SOAP action. With addressing, the
    // action and the target travel as WS-Addressing headers as subscriptions need.
    SoapReply call(const QString& url, const QString& action, const SoapEnvelope::BodyWriter& body,
                   bool addressing = false);
    // Same with a different time-out for requests that the device may hold (pull requests).
    SoapReply call(const QString& url, const QString& action, const SoapEnvelope::BodyWriter& body,
                   bool addressing, int timeoutMs);
    // Service addresses from the device's capabilities, cached per device.
    int services(ServiceUrls* urls);

    static SoapEnvelope::BodyWriter emptyBody(const QString& ns, const QString& name);
    // The URL without any user information, fit for a log line.
    static QString printableUrl(const QString& url);

private:
    SoapReply send(const QString& url, const QString& action, const SoapEnvelope::BodyWriter& body,
                   bool addressing, const TransportSettings& transport);
    // Reads the device's clock without credentials and remembers its offset to ours.
    int readClock();
    int readCapabilities(ServiceUrls* urls);
    int readServices(ServiceUrls* urls);

    _ONVIF_CONNECT_T m_connect;
    DeviceCache& m_cache;
    TransportSettings m_transport;
    SoapSecurity m_security;
};

}  // namespace OnvifLib
