#include "CBryStatusItems.h"

#include "PACKET_HEADER.h"
#include "ts_S2_ipcam_status.h"

namespace {

enum StatusKind : int {
    kConnected = 0x1,
    kExtendedFlag = 0x10,
    kExtendedValue = 0x20,
    kRecording = 0x10000,
    kRecordFrameRate = 0x80000,
    kRecordBitRate = 0x100000,
    kLiveFrameRate = 0x200000,
    kLiveBitRate = 0x400000,
    kVideoCodec = 0x800000,
    kResolution = 0x1000000,
    kFirstText = 0x4000000,
    kFirmware = 0x8000000,
};

constexpr size_t kConnectedOffset = 0;
constexpr size_t kChannelOffset = 4;
constexpr size_t kTextOffset = 8;
constexpr size_t kTextSize = 52;
constexpr size_t kFrameRateOffset = 60;
constexpr size_t kBitRateOffset = 64;
constexpr size_t kResolutionOffset = 68;
constexpr size_t kResolutionSize = 12;
constexpr size_t kCodecOffset = 80;
constexpr size_t kRecordingOffset = 84;
constexpr size_t kExtendedFlagOffset = 91;
constexpr size_t kExtendedValueOffset = 92;

// A text field up to its first zero byte or its end.
QString Text(const uint8_t* field, size_t size)
{
    const auto* text = reinterpret_cast<const char*>(field);
    return QString::fromLatin1(text, int(qstrnlen(text, uint(size))));
}

QString CodecName(uint32_t codec)
{
    switch (codec) {
    case 1: return QStringLiteral("MJPEG");
    case 2: return QStringLiteral("MPEG4");
    case 3: return QStringLiteral("H264");
    default: return QStringLiteral("Unknown");
    }
}

} // namespace

void CBryStatusItems::Append(const ts_S2_ipcam_status& status, std::vector<CYVOChannelStatus>& items)
{
    size_t entrySize = 0;
    uint32_t number = 0;
    const uint8_t* entries = status.Entries(entrySize, number);
    const bool extended = status.format == ts_S2_ipcam_status::kFormatExtended;
    for (uint32_t i = 0; entries && i < number; ++i)
        AppendEntry(entries + i * entrySize, extended, status.firmware, items);
}

void CBryStatusItems::AppendEntry(const uint8_t* entry, bool extended, const QString& firmware,
                                  std::vector<CYVOChannelStatus>& items)
{
    const uint32_t connected = Bry::U32(entry, kConnectedOffset);
    const int channel = int(Bry::U32(entry, kChannelOffset)) - 1;
    auto add = [&](int kind, const QString& value) {
        CYVOChannelStatus item;
        item.nChannel = channel;
        item.nStatusType = kind;
        item.strValue = value;
        items.push_back(item);
    };
    auto number = [&](size_t offset) {
        return connected ? QString::number(Bry::U32(entry, offset)) : QStringLiteral("0");
    };
    const QString unknown = QStringLiteral("Unknown");
    add(kConnected, QString::number(connected));
    add(kRecording, number(kRecordingOffset));
    add(kRecordFrameRate, number(kFrameRateOffset));
    add(kRecordBitRate, number(kBitRateOffset));
    add(kLiveFrameRate, number(kFrameRateOffset));
    add(kLiveBitRate, number(kBitRateOffset));
    add(kVideoCodec, connected ? CodecName(Bry::U32(entry, kCodecOffset)) : unknown);
    add(kResolution, connected ? Text(entry + kResolutionOffset, kResolutionSize) : unknown);
    if (connected)
        add(kFirstText, Text(entry + kTextOffset, kTextSize));
    add(kFirmware, firmware);
    if (!extended)
        return;
    add(kExtendedFlag, connected && entry[kExtendedFlagOffset] ? QStringLiteral("1") : QStringLiteral("0"));
    add(kExtendedValue, number(kExtendedValueOffset));
}
