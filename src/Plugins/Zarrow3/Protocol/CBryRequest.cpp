#include "CBryRequest.h"

#include "PACKET_HEADER.h"
#include "_BRY_DVR_CONTROL_CMD.h"

#include <QDebug>

#include <algorithm>

namespace {

constexpr size_t kUserOffset = 16;
constexpr size_t kUserSize = 8;
constexpr size_t kPasswordOffset = 24;
constexpr size_t kPasswordSize = 12;
constexpr size_t kClassOffset = 40;
constexpr size_t kFlag44Offset = 44;
constexpr size_t kUserAgainOffset = 48;
constexpr size_t kUserAgainSize = 16;
constexpr size_t kOemOffset = 64;

// Copies the first min(size, width) bytes of text to the offset.
void PutText(CBryRequest::Buffer& packet, size_t offset, const QByteArray& text, size_t width)
{
    const size_t count = std::min(size_t(text.size()), width);
    std::copy_n(text.constData(), count, packet.begin() + ptrdiff_t(offset));
}

void LogCut(const char* what, int length, size_t width)
{
    if (size_t(length) > width)
        qDebug("[CBryRequest::LoginRequest] INFO - %s of %d bytes sent as its first %zu bytes", what, length, width);
}

} // namespace

CBryRequest::Buffer CBryRequest::Header(uint32_t type, size_t size)
{
    Buffer packet(size, 0);
    std::copy_n(Bry::kMagic, Bry::kMagicSize, packet.begin());
    Bry::PutU32(packet.data(), Bry::kOffsetType, type);
    return packet;
}

CBryRequest::Buffer CBryRequest::LoginRequest(const Login& login)
{
    Buffer packet = Header(Bry::kTypeLogin);
    Bry::PutU32(packet.data(), Bry::kOffsetCode, 1);
    LogCut("user id", login.user.size(), kUserSize);
    LogCut("user id", login.user.size(), kUserAgainSize);
    LogCut("password", login.password.size(), kPasswordSize);
    PutText(packet, kUserOffset, login.user, kUserSize);
    PutText(packet, kPasswordOffset, login.password, kPasswordSize);
    Bry::PutU32(packet.data(), kClassOffset, login.connectionClass);
    Bry::PutU32(packet.data(), kFlag44Offset, login.flag44);
    PutText(packet, kUserAgainOffset, login.user, kUserAgainSize);
    packet[kOemOffset] = 'O';
    packet[kOemOffset + 1] = 'E';
    packet[kOemOffset + 2] = 'M';
    packet[kOemOffset + 5] = uint8_t(login.oemCode >> 24);
    packet[kOemOffset + 6] = uint8_t(login.oemCode);
    return packet;
}

CBryRequest::Buffer CBryRequest::Control(uint32_t code, std::initializer_list<uint32_t> params)
{
    Buffer packet = Header(Bry::kTypeDvrControl);
    Bry::PutU32(packet.data(), Bry::kOffsetCode, code);
    size_t index = 0;
    for (const uint32_t param : params) {
        if (index == _BRY_DVR_CONTROL_CMD::kParamCount)
            break;
        Bry::PutU32(packet.data(), _BRY_DVR_CONTROL_CMD::ParamOffset(index++), param);
    }
    return packet;
}

CBryRequest::Buffer CBryRequest::Ptz(uint32_t ptzCode, uint32_t channel, uint32_t param, uint32_t speed)
{
    Buffer packet = Header(Bry::kTypePtz);
    Bry::PutU32(packet.data(), 16, ptzCode);
    Bry::PutU32(packet.data(), 20, channel);
    Bry::PutU32(packet.data(), 24, param);
    Bry::PutU32(packet.data(), 28, speed);
    return packet;
}

CBryRequest::Buffer CBryRequest::MicAudio(const char* data, const QDateTime& now)
{
    static constexpr uint8_t kPrefix[4] = {0x00, 0x01, 0x50, 0x00};
    Buffer packet = Header(Bry::kTypeAudio, kMicPacketSize);
    const qint64 localSeconds = now.toSecsSinceEpoch() + now.offsetFromUtc();
    Bry::PutU32(packet.data(), Bry::kOffsetCode, uint32_t(sizeof(kPrefix) + kMicAudioSize));
    Bry::PutU32(packet.data(), 20, uint32_t(localSeconds));
    Bry::PutU32(packet.data(), 24, uint32_t(now.time().msec()));
    std::copy_n(kPrefix, sizeof(kPrefix), packet.begin() + Bry::kHeaderSize);
    std::copy_n(data, kMicAudioSize, packet.begin() + Bry::kHeaderSize + sizeof(kPrefix));
    return packet;
}
