/*
 * Builds device data in two forms: flat records with fixed-size text fields, and heap-allocated
 * descriptions with streams. Both derive the model text from the device name, so a test can
 * predict it.
 */
#include "SetupTestRecords.h"

#include <Scoutra/QDeviceInfo.h>

#include <cstring>

namespace SetupTestRecords {

namespace {

template <size_t N>
void Put(char (&field)[N], const QString& text)
{
    // Copies at most N - 1 bytes and always terminates; longer text is cut by bytes, not
    // characters.
    qstrncpy(field, text.toUtf8().constData(), N);
}

} // namespace

_DEVICE_INFO_T Record(const Found& found)
{
    _DEVICE_INFO_T record;
    // Fields not set below then read as zero or empty text.
    std::memset(&record, 0, sizeof(record));
    Put(record.szMacAddress, found.mac);
    Put(record.szIPAddress, found.ip);
    Put(record.szDeviceName, found.name);
    Put(record.szModel, QStringLiteral("PX-%1").arg(found.name));
    Put(record.szMAC, found.identity);
    Put(record.szFirmware, found.firmware);
    record.bFound = 1;
    record.ucStatus = 1;
    // An empty MAC is what marks the record as ONVIF.
    record.bOnvif = found.mac.isEmpty() ? 1 : 0;
    record.bRegistered = found.registered ? 1 : 0;
    return record;
}

QDeviceInfo* Description(const QString& mac, const QString& name, int deviceKind, int streams)
{
    auto* device = new QDeviceInfo(nullptr);
    device->m_strMAC = mac;
    device->m_strDeviceName = name;
    device->m_strModel = QStringLiteral("PX-%1").arg(name);
    // The last two hex digits become the final octet: 1F gives 31, and text that is not hex gives
    // 0.
    device->m_strAddress = QStringLiteral("192.0.2.%1").arg(mac.right(2).toInt(nullptr, 16));
    device->m_nDeviceKind = deviceKind;
    for (int index = 0; index < streams; ++index) {
        _STREAMINFO stream;
        stream.strResolution = index == 0 ? QStringLiteral("1920 * 1080") : QStringLiteral("640 * 360");
        stream.strCodec = QStringLiteral("H264");
        stream.ucFrameRate = 30;
        // Halves with each stream: 4096, 2048, 1024.
        stream.nBitrate = 4096 >> index;
        stream.ucStreamIndex = static_cast<uint8_t>(index);
        device->setStreamInfo(static_cast<unsigned short>(index), stream);
    }
    return device;
}

} // namespace SetupTestRecords
