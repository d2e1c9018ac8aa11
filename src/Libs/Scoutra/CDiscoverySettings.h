#pragma once

#include "Scoutra/ScoutraExport.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkAddressEntry>
#include <QString>

#include <optional>

namespace ScoutraLib {

// Where the searches send and listen, and the address whose search steps are written to the
// debug output. The protocol's own values unless changed; one set for the whole process,
// exported so that a program may point its searches elsewhere.
class SCOUTRA_EXPORT CDiscoverySettings {
public:
    struct Values {
        quint16 devicePort = 20000;                       // broadcast requests go to this port
        quint16 replyPort = 20001;                        // devices answer to this port
        QHostAddress searchTarget{QHostAddress::Broadcast};
        // The host addresses with their network entries; unset: every IPv4 address of the host.
        std::optional<QList<QNetworkAddressEntry>> interfaces;
        // Where ONVIF probes go; unset: the ONVIF client's own choice.
        std::optional<QHostAddress> onvifTarget;
        quint16 onvifPort = 0;
        QString debugAddress;
        // How long the own search's description request waits for a device's answer.
        quint64 descriptionWaitMs = 10000;
    };

    static Values Get();
    static void Set(const Values& values);
};

}  // namespace ScoutraLib
