#pragma once

#include "DeviceSession.h"

#include <QList>

namespace OnvifLib {

struct DeviceInformation {
    QString manufacturer;
    QString model;
    QString firmware;
};

struct NetworkInterfaceInfo {
    QString token;
    QString mac;
    QString ipv4;
    int prefixLength = 24;
};

struct NetworkPorts {
    quint16 http = 0;
    quint16 https = 0;
    quint16 rtsp = 0;
};

// Requests of the device management service.
class DeviceManagement {
public:
    explicit DeviceManagement(DeviceSession& session) : m_session(session) {}

    int information(DeviceInformation* info);
    int interfaces(QList<NetworkInterfaceInfo>* list);
    int protocols(NetworkPorts* ports);
    // Gives the interface a fixed IPv4 address; rebootNeeded tells whether it takes effect later.
    int setIPv4(const NetworkInterfaceInfo& iface, const QString& address, bool* rebootNeeded);
    int reboot();
    // Hard returns to factory settings, soft keeps the network settings.
    int factoryDefault(bool hard);

private:
    SoapReply call(const QString& operation, const SoapEnvelope::BodyWriter& body);

    DeviceSession& m_session;
};

}  // namespace OnvifLib
