/*
 * Asks a device for its media profiles and for the stream address of a single profile. profiles
 * maps each element of the answer through readProfile, which doesn't fill in the stream address;
 * the caller gets that by passing a profile's token to streamUri. Both return the session's code
 * on failure and leave their output as it was.
 */
#include "MediaService.h"

#include "DomQuery.h"

#include <algorithm>

namespace OnvifLib {

namespace {
uint8_t toByte(int value)
{
    // Clamping keeps large values large: 300 becomes 255, where a plain cast would give 44.
    // Negative values become 0.
    return uint8_t(std::clamp(value, 0, 255));
}
}  // namespace

int MediaService::profiles(QList<_ONVIF_STREAMINFO>* list)
{
    const SoapReply reply = m_session.call(m_url, Ns::media + QStringLiteral("/GetProfiles"),
                                           DeviceSession::emptyBody(Ns::media, QStringLiteral("GetProfiles")));
    if (!reply.ok())
        return reply.code;
    // Appends in the device's order without clearing, so the caller passes an empty list.
    for (const QDomElement& e : DomQuery::children(reply.body, QStringLiteral("Profiles")))
        list->append(readProfile(e));
    return ONVIF_OK;
}

_ONVIF_STREAMINFO MediaService::readProfile(const QDomElement& profile)
{
    _ONVIF_STREAMINFO info;
    info.strProfileToken = profile.attribute(QStringLiteral("token"));
    const QDomElement encoder = DomQuery::child(profile, QStringLiteral("VideoEncoderConfiguration"));
    info.strCodec = DomQuery::text(encoder, QStringLiteral("Encoding"));
    info.nWidth = DomQuery::number(encoder, QStringLiteral("Resolution/Width"));
    info.nHeight = DomQuery::number(encoder, QStringLiteral("Resolution/Height"));
    info.ucFrameRate = toByte(DomQuery::number(encoder, QStringLiteral("RateControl/FrameRateLimit")));
    info.nBitrate = DomQuery::number(encoder, QStringLiteral("RateControl/BitrateLimit"));
    // The interval sits below an element named after the codec. Which one is read depends on
    // whether the H264 element exists, not on the Encoding text.
    const QString govPath = DomQuery::child(encoder, QStringLiteral("H264")).isNull()
                                ? QStringLiteral("MPEG4/GovLength")
                                : QStringLiteral("H264/GovLength");
    info.ucGop = toByte(DomQuery::number(encoder, govPath));
    info.bPtz = DomQuery::child(profile, QStringLiteral("PTZConfiguration")).isNull() ? 0 : 1;
    return info;
}

int MediaService::streamUri(const QString& profileToken, QString* uri)
{
    const SoapReply reply = m_session.call(
        m_url, Ns::media + QStringLiteral("/GetStreamUri"), [&](QXmlStreamWriter& xml) {
            // Namespaces written before the first start element are declared on that element, so
            // both must stay ahead of GetStreamUri for its children to use the prefixes.
            xml.writeNamespace(Ns::media, QStringLiteral("trt"));
            xml.writeNamespace(Ns::schema, QStringLiteral("tt"));
            xml.writeStartElement(Ns::media, QStringLiteral("GetStreamUri"));
            xml.writeStartElement(Ns::media, QStringLiteral("StreamSetup"));
            xml.writeTextElement(Ns::schema, QStringLiteral("Stream"), QStringLiteral("RTP-Unicast"));
            xml.writeStartElement(Ns::schema, QStringLiteral("Transport"));
            xml.writeTextElement(Ns::schema, QStringLiteral("Protocol"), QStringLiteral("RTSP"));
            xml.writeEndElement();
            xml.writeEndElement();
            // The two end calls above close Transport and StreamSetup. The token must be their
            // sibling, and the schema wants it after StreamSetup.
            xml.writeTextElement(Ns::media, QStringLiteral("ProfileToken"), profileToken);
            xml.writeEndElement();
        });
    if (!reply.ok())
        return reply.code;
    *uri = DomQuery::text(reply.body, QStringLiteral("MediaUri/Uri"));
    return ONVIF_OK;
}

}  // namespace OnvifLib
