/*
 * Reads RTP packets in place and builds new ones. SetRTP clears the object, decodes the fixed
 * header and then moves past CSRC list and extension to the payload, checking each length before
 * it reads further. Nothing is copied, so the payload and extension pointers are valid only as
 * long as the caller's buffer. CreateRTPPacket is independent of any object and returns a buffer
 * of its own.
 */
#include "RTPPacket.h"

#include <algorithm>

namespace {

constexpr int kFixedHeader = 12;
constexpr int kExtensionHeader = 4;
constexpr uint32_t kNtpToUnixSeconds = 2208988800u;
constexpr int kMaxInterleavedLength = 0xFFFF;

uint16_t ReadBE16(const unsigned char* p)
{
    return static_cast<uint16_t>(p[0] << 8 | p[1]);
}

uint32_t ReadBE32(const unsigned char* p)
{
    // Each byte is widened to unsigned first; as an int, a top byte of 0x80 or more would be
    // shifted into the sign bit.
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
}

void WriteBE16(char* p, uint32_t value)
{
    p[0] = char(value >> 8);
    p[1] = char(value);
}

void WriteBE32(char* p, uint32_t value)
{
    WriteBE16(p, value >> 16);
    // WriteBE16 keeps only the low 16 bits, so the full value can be passed.
    WriteBE16(p + 2, value);
}

} // namespace

void RTPPacket::Reset()
{
    *this = RTPPacket();
}

bool RTPPacket::SetRTP(const unsigned char* data, int length)
{
    Reset();
    if (!data || length < kFixedHeader)
        return false;
    m_version = data[0] >> 6;
    const bool padded = data[0] & 0x20;
    m_extension = (data[0] >> 4) & 1;
    m_csrcCount = data[0] & 0x0F;
    m_marker = data[1] >> 7;
    m_payloadType = data[1] & 0x7F;
    m_sequence = ReadBE16(data + 2);
    m_timestamp = ReadBE32(data + 4);
    m_ssrc = ReadBE32(data + 8);
    // Each CSRC entry takes four bytes: two entries give 12 + 8 = 20.
    m_headerLength = kFixedHeader + 4 * m_csrcCount;
    if (m_version != 2 || m_headerLength > length)
        return false;

    int payloadStart = m_headerLength;
    if (m_extension) {
        if (length - m_headerLength < kExtensionHeader)
            return false;
        m_extensionProfile = ReadBE16(data + m_headerLength);
        m_extensionLength = static_cast<uint16_t>(ReadBE16(data + m_headerLength + 2) * 4);
        payloadStart = m_headerLength + kExtensionHeader + m_extensionLength;
        if (payloadStart > length)
            return false;
        m_extensionData = data + m_headerLength + kExtensionHeader;
        if (m_extensionProfile == kOnvifExtensionProfile && m_extensionLength >= 8) {
            m_hasExtensionTime = true;
            // NTP counts from 1900, Unix time from 1970. The unsigned subtraction wraps, so it
            // also holds after the NTP seconds roll over to 0 in 2036.
            m_extensionSeconds = ReadBE32(m_extensionData) - kNtpToUnixSeconds;
            // The fraction is in units of 1/2^32 second: 0x80000000 gives 500. The product needs
            // 64 bits.
            m_extensionMilliseconds = uint32_t(uint64_t(ReadBE32(m_extensionData + 4)) * 1000 / 0xFFFFFFFFu);
        }
    }
    if (padded) {
        // The last byte counts the padding including itself, so 0 is invalid. Padding may fill all
        // that is left, which gives an empty payload.
        m_padding = data[length - 1];
        if (m_padding == 0 || m_padding > length - payloadStart)
            return false;
    }
    m_payload = data + payloadStart;
    m_payloadLength = length - payloadStart - m_padding;
    return true;
}

QByteArray RTPPacket::CreateRTPPacket(const _PACKEINFO_T* info)
{
    // The interleaved length field has 16 bits and covers the RTP header too, so the data may have
    // at most 65535 - 12 = 65523 bytes. The limit applies without the prefix as well.
    if (!info || (info->length > 0 && !info->data) || info->length > uint32_t(kMaxInterleavedLength - kFixedHeader))
        return QByteArray();
    const int prefix = info->interleaved ? 4 : 0;
    QByteArray packet(prefix + kFixedHeader + int(info->length), 0);
    char* p = packet.data();
    if (prefix) {
        p[0] = '$';
        p[1] = char(info->channel);
        // The length leaves out the four prefix bytes: 100 bytes of data give 112 here and 116 in
        // the whole buffer.
        WriteBE16(p + 2, info->length + kFixedHeader);
        p += prefix;
    }
    p[0] = char(0x80 | (info->extension ? 0x10 : 0));
    p[1] = char((info->marker ? 0x80 : 0) | (info->payloadType & 0x7F));
    WriteBE16(p + 2, info->sequence);
    WriteBE32(p + 4, info->timestamp);
    WriteBE32(p + 8, info->ssrc);
    if (info->length)
        std::copy_n(static_cast<const char*>(info->data), info->length, p + kFixedHeader);
    return packet;
}
