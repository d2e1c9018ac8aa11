#pragma once

#include "OnvifRecords.h"

#include <QByteArray>
#include <QList>
#include <QStringList>

namespace OnvifLib {

// WS-Discovery messages: the probe for video transmitters and the reading of its answers.
class WsDiscovery {
public:
    static QByteArray probe(const QString& messageId);
    // Matches of one answer to one of probeIds; devices that are no video transmitters and
    // answers without an IPv4 service address are left out.
    static QList<ParamScanMatch> matches(const QByteArray& datagram, const QStringList& probeIds);

private:
    static bool isVideoTransmitter(const QString& types, const QStringList& scopes);
    static QString scopeValue(const QStringList& scopes, const QString& prefix);
    static bool fillAddresses(const QString& xaddrs, ParamScanMatch* match);
};

}  // namespace OnvifLib
