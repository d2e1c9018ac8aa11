/*
 * Cuts the input into packets and hands them to a new stream with one of three codecs, attached to
 * a device that lives on across inputs. The device carries a capture callback that adds up the
 * record bytes, so frames built from damaged packets are read in full.
 */
#include "CArdovaUDP.h"
#include "CBaseRTPStream.h"
#include "CCodecH264.h"
#include "CCodecJpeg.h"
#include "CCodecMpeg4.h"
#include "CRtspReader.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

using namespace Corvix;

namespace {

unsigned long long g_checksum = 0;

bool Sum(CORVIX_CAP_DATA* record, void*)
{
    // A length beyond pData makes this loop read out of bounds, which a sanitizer reports.
    for (int i = 0; i < record->nLength; ++i)
        g_checksum += record->pData[i];
    return true;
}

// A camera with G.711 audio, never started, that takes the streams' frame records.
CArdovaUDP& Owner()
{
    static DEV_CREATE_PARAM param = [] {
        DEV_CREATE_PARAM p{};
        std::strcpy(p.info.szDevId, "fuzz");
        p.capture = Sum;
        return p;
    }();
    static CArdovaUDP device(&param);
    static const bool described = [] {
        CRtspReader reader;
        // Content-Length must match the body: 22 bytes of video line, 21 of audio line and 5 of
        // padding make 48.
        reader.Append("RTSP/1.0 200 OK\r\nCSeq: 1\r\nContent-Base: rtsp://h/s/\r\nContent-Length: 48\r\n\r\n"
                      "m=video 0 RTP/AVP 26\r\nm=audio 0 RTP/AVP 0\r\nx=pad");
        CRtspReader::Response response;
        return reader.TakeResponse(&response) == CRtspReader::Complete && device.TakeDescription(response);
    }();
    (void)described;
    return device;
}

class FedStream : public CBaseRTPStream
{
public:
    FedStream() : CBaseRTPStream(2) {}

protected:
    bool DoJob() override { return true; }
};

std::unique_ptr<CRTPCodec> Codec(uint8_t choice)
{
    switch (choice % 3) {
    case 0: return std::make_unique<CCodecH264>();
    case 1: return std::make_unique<CCodecJpeg>();
    default: return std::make_unique<CCodecMpeg4>();
    }
}

} // namespace

// Input: a byte choosing the codec (low bits) and whether every second packet is audio
// (0x80), then packets, each a 16-bit big-endian length and that many bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    FedStream stream;
    stream.Attach(&Owner(), 1, 0, Codec(data[0] & 0x7F));
    const bool audio = data[0] & 0x80;
    size_t pos = 1;
    for (int index = 0; size - pos >= 2; ++index) {
        // The length is cut to what is left, so pos never passes size and size - pos cannot wrap.
        // Bytes 01 10 ask for 272.
        const size_t length = std::min<size_t>(size_t(data[pos]) << 8 | data[pos + 1], size - pos - 2);
        // The copy has exactly the packet's size, so a read past it is caught.
        const std::vector<unsigned char> packet(data + pos + 2, data + pos + 2 + length);
        pos += 2 + length;
        if (audio && index % 2)
            stream.OnAudioPacket(packet.data(), int(packet.size()));
        else
            stream.OnVideoPacket(packet.data(), int(packet.size()));
    }
    return g_checksum == 1 ? 1 : 0;
}
