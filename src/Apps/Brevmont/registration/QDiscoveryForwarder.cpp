#include "QDiscoveryForwarder.h"

#include <cstring>

namespace {

// A record's text field: up to its first zero byte, never past its width.
template <size_t N>
QString FieldText(const char (&field)[N])
{
    return QString::fromUtf8(field, int(strnlen(field, N)));
}

} // namespace

QDiscoveryForwarder::QDiscoveryForwarder(QObject* parent) : QObject(parent)
{
    RegisterDiscoveryMetaTypes();
}

void QDiscoveryForwarder::onDeviceInfo(unsigned char /*status*/, QDeviceInfo* /*description*/)
{
}

void QDiscoveryForwarder::onDiscovery(_DEVICE_INFO_T* device)
{
    if (!device)
        return;
    const DEVICE_INFO_T copy = *device;
    emit signalDiscovery(copy);
}

QString QDiscoveryForwarder::DeviceKey(const DEVICE_INFO_T& device)
{
    const QString mac = FieldText(device.szMacAddress);
    if (!mac.isEmpty())
        return mac.toUpper();
    const QString identity = FieldText(device.szMAC);
    if (!identity.isEmpty())
        return identity;
    return FieldText(device.szIPAddress);
}
