#include "DeviceManagement.h"

#include "DomQuery.h"

namespace OnvifLib {

SoapReply DeviceManagement::call(const QString& operation, const SoapEnvelope::BodyWriter& body)
{
    return m_session.call(m_session.deviceUrl(), Ns::device + QLatin1Char('/') + operation, body);
}

int DeviceManagement::information(DeviceInformation* info)
{
    const SoapReply reply = call(QStringLiteral("GetDeviceInformation"),
                                 DeviceSession::emptyBody(Ns::device, QStringLiteral("GetDeviceInformation")));
    if (!reply.ok())
        return reply.code;
    info->manufacturer = DomQuery::text(reply.body, QStringLiteral("Manufacturer"));
    info->model = DomQuery::text(reply.body, QStringLiteral("Model"));
    info->firmware = DomQuery::text(reply.body, QStringLiteral("FirmwareVersion"));
    return ONVIF_OK;
}

int DeviceManagement::interfaces(QList<NetworkInterfaceInfo>* list)
{
    const SoapReply reply = call(QStringLiteral("GetNetworkInterfaces"),
                                 DeviceSession::emptyBody(Ns::device, QStringLiteral("GetNetworkInterfaces")));
    if (!reply.ok())
        return reply.code;
    for (const QDomElement& e : DomQuery::children(reply.body, QStringLiteral("NetworkInterfaces"))) {
        if (!DomQuery::isTrue(DomQuery::text(e, QStringLiteral("Enabled"))))
            continue;
        NetworkInterfaceInfo iface;
        iface.token = e.attribute(QStringLiteral("token"));
        iface.mac = DomQuery::text(e, QStringLiteral("Info/HwAddress"));
        const QDomElement config = DomQuery::child(DomQuery::child(e, QStringLiteral("IPv4")),
                                                   QStringLiteral("Config"));
        const bool dhcp = DomQuery::isTrue(DomQuery::text(config, QStringLiteral("DHCP")));
        const QDomElement address = DomQuery::child(
            config, dhcp ? QStringLiteral("FromDHCP") : QStringLiteral("Manual"));
        iface.ipv4 = DomQuery::text(address, QStringLiteral("Address"));
        const int prefix = DomQuery::number(address, QStringLiteral("PrefixLength"));
        if (prefix > 0 && prefix <= 32)
            iface.prefixLength = prefix;
        list->append(iface);
    }
    return ONVIF_OK;
}

int DeviceManagement::protocols(NetworkPorts* ports)
{
    const SoapReply reply = call(QStringLiteral("GetNetworkProtocols"),
                                 DeviceSession::emptyBody(Ns::device, QStringLiteral("GetNetworkProtocols")));
    if (!reply.ok())
        return reply.code;
    for (const QDomElement& e : DomQuery::children(reply.body, QStringLiteral("NetworkProtocols"))) {
        const int port = DomQuery::number(e, QStringLiteral("Port"));
        if (!DomQuery::isTrue(DomQuery::text(e, QStringLiteral("Enabled"))) || port <= 0 || port > 65535)
            continue;
        const QString name = DomQuery::text(e, QStringLiteral("Name"));
        quint16* slot = name == QLatin1String("HTTP")    ? &ports->http
                        : name == QLatin1String("HTTPS") ? &ports->https
                        : name == QLatin1String("RTSP")  ? &ports->rtsp
                                                         : nullptr;
        if (slot && *slot == 0)
            *slot = quint16(port);
    }
    return ONVIF_OK;
}

int DeviceManagement::setIPv4(const NetworkInterfaceInfo& iface, const QString& address,
                              bool* rebootNeeded)
{
    const SoapReply reply = call(QStringLiteral("SetNetworkInterfaces"), [&](QXmlStreamWriter& xml) {
        xml.writeNamespace(Ns::device, QStringLiteral("tds"));
        xml.writeNamespace(Ns::schema, QStringLiteral("tt"));
        xml.writeStartElement(Ns::device, QStringLiteral("SetNetworkInterfaces"));
        xml.writeTextElement(Ns::device, QStringLiteral("InterfaceToken"), iface.token);
        xml.writeStartElement(Ns::device, QStringLiteral("NetworkInterface"));
        xml.writeTextElement(Ns::schema, QStringLiteral("Enabled"), QStringLiteral("true"));
        xml.writeStartElement(Ns::schema, QStringLiteral("IPv4"));
        xml.writeTextElement(Ns::schema, QStringLiteral("Enabled"), QStringLiteral("true"));
        xml.writeStartElement(Ns::schema, QStringLiteral("Manual"));
        xml.writeTextElement(Ns::schema, QStringLiteral("Address"), address);
        xml.writeTextElement(Ns::schema, QStringLiteral("PrefixLength"), QString::number(iface.prefixLength));
        xml.writeEndElement();
        xml.writeTextElement(Ns::schema, QStringLiteral("DHCP"), QStringLiteral("false"));
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    });
    if (!reply.ok())
        return reply.code;
    *rebootNeeded = DomQuery::isTrue(DomQuery::text(reply.body, QStringLiteral("RebootNeeded")));
    return ONVIF_OK;
}

int DeviceManagement::reboot()
{
    return call(QStringLiteral("SystemReboot"),
                DeviceSession::emptyBody(Ns::device, QStringLiteral("SystemReboot")))
        .code;
}

int DeviceManagement::factoryDefault(bool hard)
{
    return call(QStringLiteral("SetSystemFactoryDefault"), [hard](QXmlStreamWriter& xml) {
               xml.writeNamespace(Ns::device, QStringLiteral("tds"));
               xml.writeStartElement(Ns::device, QStringLiteral("SetSystemFactoryDefault"));
               xml.writeTextElement(Ns::device, QStringLiteral("FactoryDefault"),
                                    hard ? QStringLiteral("Hard") : QStringLiteral("Soft"));
               xml.writeEndElement();
           })
        .code;
}

}  // namespace OnvifLib
