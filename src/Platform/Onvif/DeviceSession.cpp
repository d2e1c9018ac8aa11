#include "DeviceSession.h"

#include "DomQuery.h"

#include <QDate>
#include <QTime>
#include <QUrl>

namespace OnvifLib {

namespace {
constexpr int kDefaultTimeoutMs = 3000;

QNetworkProxy proxyOf(const _ONVIF_CONNECT_T& connect)
{
    if (connect.strProxyAddress.isEmpty())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    return QNetworkProxy(QNetworkProxy::HttpProxy, connect.strProxyAddress, connect.usProxyPort,
                         connect.strProxyUser, connect.strProxyPassword);
}

QDateTime deviceUtc(const QDomElement& response)
{
    const QDomElement utc = DomQuery::descendant(response, QStringLiteral("UTCDateTime"));
    const QDate date(DomQuery::number(utc, QStringLiteral("Date/Year")),
                     DomQuery::number(utc, QStringLiteral("Date/Month")),
                     DomQuery::number(utc, QStringLiteral("Date/Day")));
    const QTime time(DomQuery::number(utc, QStringLiteral("Time/Hour")),
                     DomQuery::number(utc, QStringLiteral("Time/Minute")),
                     DomQuery::number(utc, QStringLiteral("Time/Second")));
    if (!date.isValid() || !time.isValid())
        return {};
    return QDateTime(date, time, Qt::UTC);
}
}  // namespace

DeviceSession::DeviceSession(const _ONVIF_CONNECT_T& connect, DeviceCache& cache,
                             CancelFlag* cancel)
    : m_connect(connect), m_cache(cache)
{
    m_transport.timeoutMs = connect.nTimeoutMs > 0 ? connect.nTimeoutMs : kDefaultTimeoutMs;
    m_transport.deadline = connect.deadline;
    m_transport.user = connect.strUserID;
    m_transport.password = connect.strPassword;
    m_transport.proxy = proxyOf(connect);
    m_transport.cancel = cancel;
    m_security.user = connect.strUserID;
    m_security.password = connect.strPassword;
}

bool DeviceSession::isHttps() const
{
    return QUrl(m_connect.strUrl).scheme() == QLatin1String("https");
}

QString DeviceSession::printableUrl(const QString& url)
{
    return QUrl(url).toDisplayString(QUrl::RemoveUserInfo);
}

SoapEnvelope::BodyWriter DeviceSession::emptyBody(const QString& ns, const QString& name)
{
    return [ns, name](QXmlStreamWriter& xml) {
        xml.writeNamespace(ns, QStringLiteral("m"));
        xml.writeEmptyElement(ns, name);
    };
}

SoapReply DeviceSession::call(const QString& url, const QString& action,
                              const SoapEnvelope::BodyWriter& body, bool addressing)
{
    return call(url, action, body, addressing, m_transport.timeoutMs);
}

SoapReply DeviceSession::call(const QString& url, const QString& action,
                              const SoapEnvelope::BodyWriter& body, bool addressing, int timeoutMs)
{
    TransportSettings transport = m_transport;
    transport.timeoutMs = timeoutMs;
    qint64 offset = 0;
    const bool clockWasCached = m_cache.clockOffset(deviceUrl(), &offset);
    if (!clockWasCached) {
        const int code = readClock();
        if (code != ONVIF_OK)
            return SoapReply{code, {}, {}};
    }
    SoapReply reply = send(url, action, body, addressing, transport);
    // Refused with a clock read earlier: the device's clock may have moved since.
    if (reply.code == ONVIF_ERR_AUTH && clockWasCached && readClock() == ONVIF_OK)
        reply = send(url, action, body, addressing, transport);
    return reply;
}

SoapReply DeviceSession::send(const QString& url, const QString& action, const SoapEnvelope::BodyWriter& body,
                              bool addressing, const TransportSettings& transport)
{
    m_cache.clockOffset(deviceUrl(), &m_security.clockOffsetMs);
    const QByteArray envelope = SoapEnvelope::build(body, &m_security, addressing ? action : QString(),
                                                    addressing ? url : QString());
    return SoapTransport::post(url, envelope, action, transport);
}

int DeviceSession::readClock()
{
    const QString action = Ns::device + QStringLiteral("/GetSystemDateAndTime");
    const QByteArray envelope =
        SoapEnvelope::build(emptyBody(Ns::device, QStringLiteral("GetSystemDateAndTime")), nullptr);
    const SoapReply reply = SoapTransport::post(deviceUrl(), envelope, action, m_transport);
    if (reply.code == ONVIF_ERR_NETWORK || reply.code == ONVIF_ERR_ARGUMENT ||
        reply.code == ONVIF_ERR_INCOMPATIBLE)
        return reply.code;
    // A device that wants credentials even for its clock is taken to run on ours.
    const QDateTime device = reply.ok() ? deviceUtc(reply.body) : QDateTime();
    m_cache.setClockOffset(deviceUrl(), device.isValid() ? QDateTime::currentDateTimeUtc().msecsTo(device) : 0);
    return ONVIF_OK;
}

int DeviceSession::services(ServiceUrls* urls)
{
    if (m_cache.services(deviceUrl(), urls))
        return ONVIF_OK;
    int code = readCapabilities(urls);
    // Devices that dropped the older request still list their services.
    if (code == ONVIF_ERR_INCOMPATIBLE || code == ONVIF_ERR_FAULT)
        code = readServices(urls);
    if (code == ONVIF_OK)
        m_cache.setServices(deviceUrl(), *urls);
    return code;
}

int DeviceSession::readCapabilities(ServiceUrls* urls)
{
    const SoapReply reply = call(deviceUrl(), Ns::device + QStringLiteral("/GetCapabilities"),
                                 [](QXmlStreamWriter& xml) {
                                     xml.writeNamespace(Ns::device, QStringLiteral("tds"));
                                     xml.writeStartElement(Ns::device, QStringLiteral("GetCapabilities"));
                                     xml.writeTextElement(Ns::device, QStringLiteral("Category"),
                                                          QStringLiteral("All"));
                                     xml.writeEndElement();
                                 });
    if (!reply.ok())
        return reply.code;
    const QDomElement caps = DomQuery::child(reply.body, QStringLiteral("Capabilities"));
    urls->media = DomQuery::text(caps, QStringLiteral("Media/XAddr"));
    urls->events = DomQuery::text(caps, QStringLiteral("Events/XAddr"));
    urls->ptz = DomQuery::text(caps, QStringLiteral("PTZ/XAddr"));
    return urls->media.isEmpty() ? ONVIF_ERR_INCOMPATIBLE : ONVIF_OK;
}

int DeviceSession::readServices(ServiceUrls* urls)
{
    const SoapReply reply = call(deviceUrl(), Ns::device + QStringLiteral("/GetServices"),
                                 [](QXmlStreamWriter& xml) {
                                     xml.writeNamespace(Ns::device, QStringLiteral("tds"));
                                     xml.writeStartElement(Ns::device, QStringLiteral("GetServices"));
                                     xml.writeTextElement(Ns::device, QStringLiteral("IncludeCapability"),
                                                          QStringLiteral("false"));
                                     xml.writeEndElement();
                                 });
    if (!reply.ok())
        return reply.code;
    for (const QDomElement& service : DomQuery::children(reply.body, QStringLiteral("Service"))) {
        const QString ns = DomQuery::text(service, QStringLiteral("Namespace"));
        const QString url = DomQuery::text(service, QStringLiteral("XAddr"));
        if (ns == Ns::media)
            urls->media = url;
        else if (ns == Ns::events)
            urls->events = url;
        else if (ns == Ns::ptz)
            urls->ptz = url;
    }
    return urls->media.isEmpty() ? ONVIF_ERR_INCOMPATIBLE : ONVIF_OK;
}

}  // namespace OnvifLib
