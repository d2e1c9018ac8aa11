#pragma once

#include <QByteArray>

#include <cstdint>

// One RTP packet (RFC 3550) read in place: the fields point into the caller's buffer.
class RTPPacket
{
public:
    // Profile of the ONVIF replay header extension, which carries an NTP time.
    static constexpr uint16_t kOnvifExtensionProfile = 0xABAC;

    // Input of the packet writer.
    struct _PACKEINFO_T
    {
        uint8_t interleaved = 0;
        uint8_t channel = 0;
        uint8_t extension = 0;
        uint8_t marker = 0;
        uint8_t payloadType = 0;
        const void* data = nullptr;
        uint32_t length = 0;
        uint16_t sequence = 0;
        uint32_t timestamp = 0;
        uint32_t ssrc = 0;
    };

    RTPPacket() = default;
    virtual ~RTPPacket() = default;

    // Reads a packet. False when it is not a well-formed RTP version 2 packet: too
    // short for its CSRC list, header extension or padding. The fields are then
    // not to be used.
    bool SetRTP(const unsigned char* data, int length);

    // An RTP packet with a 12-byte header, behind the 4-byte interleaved prefix
    // ('$', channel, length) when asked; empty when the data does not fit one frame.
    static QByteArray CreateRTPPacket(const _PACKEINFO_T* info);

    uint8_t GetVersion() const { return m_version; }
    bool HasExtension() const { return m_extension != 0; }
    uint8_t GetCsrcCount() const { return m_csrcCount; }
    bool GetMarker() const { return m_marker != 0; }
    uint8_t GetPayloadType() const { return m_payloadType; }
    uint16_t GetSequence() const { return m_sequence; }
    uint32_t GetTimestamp() const { return m_timestamp; }
    uint32_t GetSsrc() const { return m_ssrc; }
    const unsigned char* GetPayload() const { return m_payload; }
    int GetPayloadLength() const { return m_payloadLength; }
    int GetHeaderLength() const { return m_headerLength; }
    int GetPadding() const { return m_padding; }
    uint16_t GetExtensionProfile() const { return m_extensionProfile; }
    uint16_t GetExtensionLength() const { return m_extensionLength; }
    const unsigned char* GetExtensionData() const { return m_extensionData; }
    // True when the header extension carries an ONVIF replay NTP time.
    bool HasExtensionTime() const { return m_hasExtensionTime; }
    uint32_t GetExtensionSeconds() const { return m_extensionSeconds; }
    uint32_t GetExtensionMilliseconds() const { return m_extensionMilliseconds; }

private:
    void Reset();

    uint8_t m_extension = 0;
    uint8_t m_csrcCount = 0;
    uint8_t m_marker = 0;
    uint8_t m_payloadType = 0;
    uint16_t m_sequence = 0;
    uint32_t m_timestamp = 0;
    uint32_t m_ssrc = 0;
    int m_payloadLength = 0;
    const unsigned char* m_payload = nullptr;
    uint8_t m_version = 0;
    int m_headerLength = 0;
    int m_padding = 0;
    uint16_t m_extensionProfile = 0;
    uint16_t m_extensionLength = 0;
    const unsigned char* m_extensionData = nullptr;
    bool m_hasExtensionTime = false;
    uint32_t m_extensionSeconds = 0;
    uint32_t m_extensionMilliseconds = 0;
};
