/*
 * Holds the media entries of one session description and hands them out by position, by RTP
 * payload type or by control URL. The entries belong to this object, and callers get plain
 * pointers to them, so such a pointer lives no longer than its entry. The entry is writable and
 * mixes description values with stream state such as ports, channels and the time of the last
 * packet.
 */
#pragma once

#include <QByteArray>

#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

// The media descriptions of a session description (RFC 4566) as the RTSP client
// and the RTP depacketiser need them.
class CSDP
{
public:
    enum MediaKind { KindNone = -1, KindVideo = 0, KindAudio = 1, KindMetadata = 2 };
    // The numbers are grouped by kind: video codecs lie below 100, audio codecs from 100 to 104,
    // and metadata is 200. CodecJpeg is 0, so a test for "no codec" has to compare with CodecNone,
    // not with zero.
    enum Codec {
        CodecNone = -1,
        CodecJpeg = 0,
        CodecMpeg4 = 1,
        CodecH264 = 2,
        CodecH265 = 3,
        CodecLinearPcm = 100,
        CodecPcmu = 101,
        CodecPcma = 102,
        CodecG726 = 103,
        CodecAac = 104,
        CodecMetadata = 200,
    };

    struct _media_t
    {
        int channelBase = 0;
        // The fixed arrays include the terminating zero, so this one holds at most 11 characters
        // of text and protocol at most 19.
        char mediaType[12] = {};
        char protocol[20] = {};
        int port = 0;
        int portCount = 1;
        std::vector<uint16_t> payloadTypes;
        char connectionAddress[256] = {};
        int ttl = 0;
        int addressCount = 0;
        std::string controlUrl;
        uint32_t ssrc = 0;
        uint16_t serverPort = 0;
        uint16_t firstSequence = 0;
        int rtpChannel = 0;
        int rtcpChannel = 0;
        char encodingName[32] = {};
        int kind = KindNone;
        int codec = CodecNone;
        // The payload type whose mapping gave the codec; -1 when none did.
        int codecPayloadType = -1;
        int codecParameter = 0;
        int clockRate = 0;
        int width = 0;
        int height = 0;
        // H.264/H.265: the parameter sets, each behind 00 00 00 01; AAC: AudioSpecificConfig.
        QByteArray decoderConfig;
        QByteArray parameterSets[3];
        bool decodingOrderNumbers = false;
        char aacMode[35] = {};
        int aacSizeLength = 0;
        int aacIndexLength = 0;
        int aacIndexDeltaLength = 0;
        int aacObjectType = 0;
        int aacSampleRate = 0;
        int aacChannels = 0;
        time_t lastPacketTime = 0;
    };

    CSDP();
    explicit CSDP(const char* text);
    ~CSDP();

    // A copy would need its own entries and lookup maps rebuilt to point at them, so copying is
    // ruled out.
    CSDP(const CSDP&) = delete;
    CSDP& operator=(const CSDP&) = delete;

    void SetSDP(const char* text);
    void Clear();
    // The Content-Base of the DESCRIBE response; relative control URLs resolve against it.
    void SetControlAddr(const char* url);

    unsigned long GetMediaCount() const { return static_cast<unsigned long>(m_media.size()); }
    _media_t* GetMedia(int index) const;
    _media_t* GetMediaFmt(int payloadType) const;
    _media_t* GetMedia(const char* controlUrl) const;

    const std::string& GetSessionControl() const { return m_session.control; }
    const char* GetSessionAddress() const { return m_session.address; }

private:
    struct Session
    {
        std::string control;
        // Fits a dotted IPv4 address of up to 15 characters and its terminating zero.
        char address[16] = {};
        uint8_t ttl = 1;
        uint32_t addressCount = 1;
    };

    void HandleMLine(const std::string& text, _media_t* media);
    void HandleALine(const std::string& text, _media_t* media);
    void HandleCLine(const std::string& text, _media_t* media);
    void HandleControl(const std::string& value, _media_t* media);
    void HandleRtpmap(const std::string& value, _media_t* media);
    void HandleFmtp(const std::string& value, _media_t* media);

    Session m_session;
    // Each entry is allocated on its own, so its address stays the same when the vector grows. The
    // plain pointers in the two maps below own nothing and must be dropped together with the
    // entries they point to.
    std::vector<std::unique_ptr<_media_t>> m_media;
    std::map<int, _media_t*> m_payloadMap;
    std::map<std::string, _media_t*> m_controlMap;
    std::string m_baseUrl;
};
