#include "_stOrlixPacket.h"

#include <QtEndian>

#include <array>

namespace {

const std::array<const char*, 11> kResultTexts = {
    "No error",
    "Invalid password",
    "Server busy",
    "Server maintenance",
    "Duplicated id",
    "Not registered dvr",
    "Not initialized account",
    "Invalid message code",
    "Invalid id",
    "DVR IP information is not ready.",
    "Email address is not match.",
};

void PutField(QByteArray& packet, size_t offset, const QByteArray& text)
{
    const int count = int(std::min<size_t>(size_t(text.size()), _stOrlixPacket::kLookupFieldSize));
    packet.replace(int(offset), count, text.constData(), count);
}

} // namespace

void _stOrlixPacket::Scramble(uint8_t* bytes, size_t count, uint8_t start)
{
    uint8_t key = start;
    for (size_t i = 0; i < count; ++i, --key)
        bytes[i] ^= key;
}

QByteArray _stOrlixPacket::LookupRequest(const QByteArray& id, const QByteArray& password, uint8_t scrambleStart)
{
    QByteArray packet(int(kRequestSize), '\0');
    auto* bytes = reinterpret_cast<uint8_t*>(packet.data());
    qToLittleEndian<uint16_t>(kMagic, bytes);
    bytes[2] = kTypeLookup;
    qToLittleEndian<uint16_t>(uint16_t(kLookupPayloadSize), bytes + 4);
    PutField(packet, kHeadSize, id);
    PutField(packet, kHeadSize + kLookupFieldSize, password);
    Scramble(reinterpret_cast<uint8_t*>(packet.data()) + kHeadSize, kLookupPayloadSize, scrambleStart);
    return packet;
}

_stOrlixPacket::ParseResult _stOrlixPacket::Parse(const uint8_t* bytes, size_t size, uint8_t scrambleStart,
                                                  size_t& used)
{
    if (size >= 2 && qFromLittleEndian<uint16_t>(bytes) != kMagic)
        return Refused;
    if (size < kHeadSize)
        return NeedMore;
    const size_t length = qFromLittleEndian<uint16_t>(bytes + 4);
    if (kHeadSize + length > kMaxReplySize)
        return Refused;
    if (size < kHeadSize + length)
        return NeedMore;
    nType = bytes[2];
    nResult = bytes[3];
    payload = QByteArray(reinterpret_cast<const char*>(bytes + kHeadSize), int(length));
    Scramble(reinterpret_cast<uint8_t*>(payload.data()), length, scrambleStart);
    used = kHeadSize + length;
    return Complete;
}

QString _stOrlixPacket::Address() const
{
    if (nResult != 0 || payload.size() < 4)
        return QString();
    const auto* octets = reinterpret_cast<const uint8_t*>(payload.constData());
    const bool unspecified = octets[0] == 0 && octets[1] == 0 && octets[2] == 0 && octets[3] == 0;
    const bool broadcast = octets[0] == 255 && octets[1] == 255 && octets[2] == 255 && octets[3] == 255;
    const bool multicast = octets[0] >= 224 && octets[0] <= 239;
    if (unspecified || broadcast || multicast)
        return QString();
    return QStringLiteral("%1.%2.%3.%4").arg(octets[0]).arg(octets[1]).arg(octets[2]).arg(octets[3]);
}

void _stOrlixPacket::GetErrorCodeString(QString& text) const
{
    if (nResult < kResultTexts.size())
        text = QString::fromLatin1(kResultTexts[nResult]);
}
