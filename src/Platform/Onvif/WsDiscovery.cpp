/*
 * Builds the WS-Discovery probe message and turns answering datagrams into ParamScanMatch records.
 * The message id given to probe is what ties the two together: matches accepts a datagram only if
 * it relates to one of the ids passed in. Each ProbeMatch then has to pass isVideoTransmitter and
 * fillAddresses before its name, model and key are read. Sending and receiving are left to the
 * caller, and nothing is remembered between calls.
 */
#include "WsDiscovery.h"

#include "CXmlDepthLimit.h"
#include "DomQuery.h"

#include <QDomDocument>
#include <QHostAddress>
#include <QUrl>
#include <QXmlStreamWriter>

namespace OnvifLib {

namespace {
const QString kSoap = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
const QString kAddressing = QStringLiteral("http://schemas.xmlsoap.org/ws/2004/08/addressing");
const QString kDiscovery = QStringLiteral("http://schemas.xmlsoap.org/ws/2005/04/discovery");
const QString kNetwork = QStringLiteral("http://www.onvif.org/ver10/network/wsdl");
// Ends in a slash, so the parts appended to it, such as name/ or type/ptz, start without one.
const QString kScopePrefix = QStringLiteral("onvif://www.onvif.org/");
}  // namespace

QByteArray WsDiscovery::probe(const QString& messageId)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    // Namespaces written before the first start element are declared on Envelope. The dn prefix
    // has to be declared by hand, because it is used only inside the text of Types, where the
    // writer cannot see that it is needed.
    xml.writeNamespace(kSoap, QStringLiteral("s"));
    xml.writeNamespace(kAddressing, QStringLiteral("a"));
    xml.writeNamespace(kDiscovery, QStringLiteral("d"));
    xml.writeNamespace(kNetwork, QStringLiteral("dn"));
    xml.writeStartElement(kSoap, QStringLiteral("Envelope"));
    xml.writeStartElement(kSoap, QStringLiteral("Header"));
    xml.writeTextElement(kAddressing, QStringLiteral("MessageID"), messageId);
    xml.writeTextElement(kAddressing, QStringLiteral("To"),
                         QStringLiteral("urn:schemas-xmlsoap-org:ws:2005:04:discovery"));
    xml.writeTextElement(kAddressing, QStringLiteral("Action"), kDiscovery + QStringLiteral("/Probe"));
    xml.writeEndElement();
    xml.writeStartElement(kSoap, QStringLiteral("Body"));
    xml.writeStartElement(kDiscovery, QStringLiteral("Probe"));
    xml.writeTextElement(kDiscovery, QStringLiteral("Types"), QStringLiteral("dn:NetworkVideoTransmitter"));
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QList<ParamScanMatch> WsDiscovery::matches(const QByteArray& datagram, const QStringList& probeIds)
{
    QList<ParamScanMatch> found;
    QDomDocument doc;
    if (!CXmlDepthLimit::Fault(datagram).isEmpty() || !doc.setContent(datagram, true))
        return found;
    const QDomElement envelope = doc.documentElement();
    const QDomElement header = DomQuery::child(envelope, QStringLiteral("Header"));
    // Drops answers to other probes and datagrams without a RelatesTo that matches, before any
    // device data is read.
    if (!probeIds.contains(DomQuery::text(header, QStringLiteral("RelatesTo"))))
        return found;
    const QDomElement body = DomQuery::child(envelope, QStringLiteral("Body"));
    const QDomElement probeMatches = DomQuery::child(body, QStringLiteral("ProbeMatches"));
    for (const QDomElement& e : DomQuery::children(probeMatches, QStringLiteral("ProbeMatch"))) {
        const QStringList scopes =
            DomQuery::text(e, QStringLiteral("Scopes")).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!isVideoTransmitter(DomQuery::text(e, QStringLiteral("Types")), scopes))
            continue;
        ParamScanMatch match;
        // An entry without a usable IPv4 address is skipped on its own; the other entries of the
        // datagram are still read.
        if (!fillAddresses(DomQuery::text(e, QStringLiteral("XAddrs")), &match))
            continue;
        match.strName = scopeValue(scopes, QStringLiteral("name/"));
        match.strModel = scopeValue(scopes, QStringLiteral("hardware/"));
        match.strKey = DomQuery::text(e, QStringLiteral("EndpointReference/Address"));
        match.bPtz = scopes.contains(kScopePrefix + QStringLiteral("type/ptz"), Qt::CaseInsensitive) ? 1 : 0;
        found.append(match);
    }
    return found;
}

bool WsDiscovery::isVideoTransmitter(const QString& types, const QStringList& scopes)
{
    // The prefix is chosen by the sender, so only the part after the last colon counts:
    // dn:NetworkVideoTransmitter and tds:NetworkVideoTransmitter both match. The scopes are
    // consulted only when no type matches.
    for (const QString& type : types.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (type.section(QLatin1Char(':'), -1) == QLatin1String("NetworkVideoTransmitter"))
            return true;
    }
    return scopes.contains(kScopePrefix + QStringLiteral("type/video_encoder"), Qt::CaseInsensitive) ||
           scopes.contains(kScopePrefix + QStringLiteral("type/NetworkVideoTransmitter"), Qt::CaseInsensitive);
}

QString WsDiscovery::scopeValue(const QStringList& scopes, const QString& prefix)
{
    for (const QString& scope : scopes) {
        // The first matching scope wins. With prefix name/, a scope ending in name/Front%20Door
        // yields "Front Door"; with no matching scope the result is an empty string.
        if (scope.startsWith(kScopePrefix + prefix, Qt::CaseInsensitive))
            return QUrl::fromPercentEncoding(scope.mid(kScopePrefix.size() + prefix.size()).toUtf8());
    }
    return {};
}

bool WsDiscovery::fillAddresses(const QString& xaddrs, ParamScanMatch* match)
{
    QStringList addresses;
    bool firstIsHttps = false;
    for (const QString& text : xaddrs.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QUrl url(text);
        QHostAddress host;
        // setAddress parses literal addresses and does no name lookup, so host names are skipped
        // along with IPv6 addresses.
        if (!url.isValid() || !host.setAddress(url.host()) ||
            host.protocol() != QAbstractSocket::IPv4Protocol)
            continue;
        const bool https = url.scheme() == QLatin1String("https");
        const int port = url.port(https ? 443 : 80);
        // Set only for the first accepted address, so skipped entries ahead of it do not influence
        // bSSL.
        if (addresses.isEmpty())
            firstIsHttps = https;
        // Port 80 is left implicit and other ports are written out, so an https URL without a port
        // becomes host:443.
        addresses << (port == 80 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(port));
    }
    if (addresses.isEmpty())
        return false;
    match->strIPAddress = addresses.value(0);
    // value() gives an empty string when there is no second address; a third and later ones are
    // ignored.
    match->strSecondAddress = addresses.value(1);
    match->bSSL = firstIsHttps ? 1 : 0;
    return true;
}

}  // namespace OnvifLib
