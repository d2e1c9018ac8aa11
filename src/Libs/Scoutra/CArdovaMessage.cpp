#include "CArdovaMessage.h"

#include "FixedText.h"

#include <QtEndian>

#include <cstring>

namespace ScoutraLib {

namespace {
constexpr size_t kCustomerModelSpan = 32;   // bytes 448 to 479 of a reply

const char* At(const _ARDOVA_DISCOVERY_MSGEX& message, size_t offset)
{
    return reinterpret_cast<const char*>(&message) + offset;
}
}  // namespace

_ARDOVA_DISCOVERY_MSGEX CArdovaMessage::Request(Command command, const QString& mac, const QString& address)
{
    _ARDOVA_DISCOVERY_MSGEX message;
    std::memset(&message, 0, sizeof(message));
    message.nCommand = qToLittleEndian(uint32_t(command));
    CopyFixedText(message.szMacAddress, mac.toLatin1());
    CopyFixedText(message.szIPAddress, address.toLatin1());
    return message;
}

_ARDOVA_DISCOVERY_MSGEX CArdovaMessage::SearchRequest(unsigned int clientCode)
{
    _ARDOVA_DISCOVERY_MSGEX message = Request(Search, QString(), QString());
    message.ucMajorCode = uint8_t(clientCode >> 24);
    message.ucMinorCode = uint8_t(clientCode & 0xFF);
    return message;
}

_ARDOVA_DISCOVERY_MSGEX CArdovaMessage::AssignIpRequest(const QString& mac, const QString& address,
                                                        const QString& newAddress, const QString& mask,
                                                        const QString& gateway)
{
    _ARDOVA_DISCOVERY_MSGEX message = Request(AssignIp, mac, address);
    CopyFixedText(message.szNewIPAddress, newAddress.toLatin1());
    CopyFixedText(message.szSubnetMask, mask.toLatin1());
    CopyFixedText(message.szGateway, gateway.toLatin1());
    return message;
}

QByteArray CArdovaMessage::Wire(const _ARDOVA_DISCOVERY_MSGEX& message, int size)
{
    return QByteArray(At(message, 0), qBound(0, size, kMessageSize));
}

bool CArdovaMessage::FromDatagram(const QByteArray& datagram, _ARDOVA_DISCOVERY_MSGEX* reply)
{
    if (datagram.size() < kRequestSize)
        return false;
    std::memset(reply, 0, sizeof(*reply));
    std::memcpy(reply, datagram.constData(), size_t(qMin(datagram.size(), kMessageSize)));
    return true;
}

QByteArray CArdovaMessage::Mac(const _ARDOVA_DISCOVERY_MSGEX& reply)
{
    return FixedText(reply.szMacAddress);
}

QByteArray CArdovaMessage::ZeroConfAddress(const _ARDOVA_DISCOVERY_MSGEX& reply)
{
    return FixedText(reply.szZeroConfAddress);
}

QByteArray CArdovaMessage::Model(const _ARDOVA_DISCOVERY_MSGEX& reply)
{
    const QByteArray customer =
        FixedText(At(reply, offsetof(_ARDOVA_DISCOVERY_MSGEX, szCustomerModel)), kCustomerModelSpan);
    return customer.isEmpty() ? FixedText(reply.szModel) : customer;
}

uint16_t CArdovaMessage::Port(const QByteArray& text)
{
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    return ok ? uint16_t(quint64(number) & 0xFFFF) : 0;
}

void CArdovaMessage::FillDeviceRecord(const _ARDOVA_DISCOVERY_MSGEX& reply, _DEVICE_INFO_T* device)
{
    device->bSSL = FixedText(reply.szSSL) == "0" ? 1 : 0;
    CopyFixedText(device->szModel, Model(reply));
    CopyFixedText(device->szIPAddress, FixedText(reply.szIPAddress));
    CopyFixedText(device->szZeroConfAddress, ZeroConfAddress(reply));
    CopyFixedText(device->szMacAddress, Mac(reply));
    CopyFixedText(device->szDeviceName, FixedText(reply.szDeviceName));
    CopyFixedText(device->szFirmware, FixedText(reply.szFirmware));
    CopyFixedText(device->szSubnetMask, FixedText(reply.szSubnetMask));
    CopyFixedText(device->szGateway, FixedText(reply.szGateway));
    device->usHttpPort = Port(FixedText(reply.szHttpPort));
    device->usStreamPort = Port(FixedText(reply.szStreamPort));
    device->usHttpsPort = Port(FixedText(reply.szHttpsPort));
    device->bFound = 1;
    device->bOnvif = 0;
}

bool CArdovaMessage::SameDevice(const _ARDOVA_DISCOVERY_MSGEX& a, const _ARDOVA_DISCOVERY_MSGEX& b)
{
    return FixedText(a.szIPAddress) == FixedText(b.szIPAddress) && Mac(a) == Mac(b) &&
           FixedText(a.szFirmware) == FixedText(b.szFirmware) && FixedText(a.szHttpPort) == FixedText(b.szHttpPort) &&
           FixedText(a.szStreamPort) == FixedText(b.szStreamPort);
}

}  // namespace ScoutraLib
