#pragma once

#include "_ARDOVA_DISCOVERY_MSGEX.h"

#include "Scoutra/ScoutraRecords.h"

#include <QByteArray>
#include <QString>

namespace ScoutraLib {

// Builds the broadcast search's requests and reads its replies.
class CArdovaMessage {
public:
    static constexpr int kRequestSize = 480;   // search and maintenance requests; the least reply
    static constexpr int kMessageSize = int(sizeof(_ARDOVA_DISCOVERY_MSGEX));

    enum Command : uint32_t {
        Search = 1000,
        AssignIp = 1004,
        Reboot = 1006,
        Reset = 1010,
        FactoryDefault = 1012,
    };

    // A request of that command to the device with that MAC and address; every other byte zero.
    static _ARDOVA_DISCOVERY_MSGEX Request(Command command, const QString& mac, const QString& address);
    static _ARDOVA_DISCOVERY_MSGEX SearchRequest(unsigned int clientCode);
    static _ARDOVA_DISCOVERY_MSGEX AssignIpRequest(const QString& mac, const QString& address, const QString& newAddress,
                                                   const QString& mask, const QString& gateway);
    // The first size bytes of a message, as they go on the wire.
    static QByteArray Wire(const _ARDOVA_DISCOVERY_MSGEX& message, int size);

    // A datagram of at least kRequestSize bytes as a reply; the bytes it lacks count as zero.
    static bool FromDatagram(const QByteArray& datagram, _ARDOVA_DISCOVERY_MSGEX* reply);
    // The device record a reply describes, with every field the reply carries filled.
    static void FillDeviceRecord(const _ARDOVA_DISCOVERY_MSGEX& reply, _DEVICE_INFO_T* device);
    // Address, MAC, firmware and both ports alike: the same device, unchanged.
    static bool SameDevice(const _ARDOVA_DISCOVERY_MSGEX& a, const _ARDOVA_DISCOVERY_MSGEX& b);
    static QByteArray Mac(const _ARDOVA_DISCOVERY_MSGEX& reply);
    static QByteArray ZeroConfAddress(const _ARDOVA_DISCOVERY_MSGEX& reply);

private:
    static QByteArray Model(const _ARDOVA_DISCOVERY_MSGEX& reply);
    static uint16_t Port(const QByteArray& text);
};

}  // namespace ScoutraLib
