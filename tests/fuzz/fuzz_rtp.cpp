/*
 * Runs packets from the input through the RTP receiver under one of several fixed session
 * descriptions. The owner supplies the parsed description and the answers the receiver asks for;
 * finished frames come back through the notify function, which reads their data and audio
 * configuration to the end.
 */
#include "CRTP.h"
#include "CSDP.h"
#include "IRTPOwner.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

// Session descriptions the fuzzer picks from with its first byte (tests/fuzz/make-seeds
// uses the same order).
const char* const kDescriptions[] = {
    "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n"
    "a=fmtp:96 sprop-parameter-sets=Z0LADNoFBn58BEAAAAMAQAAADIPFCqg=,aM4PyA==\r\n",
    "m=video 0 RTP/AVP 26\r\n",
    "m=video 0 RTP/AVP 96\r\na=rtpmap:96 MP4V-ES/90000\r\n",
    "m=audio 0 RTP/AVP 99\r\na=rtpmap:99 mpeg4-generic/16000/1\r\n"
    "a=fmtp:99 mode=AAC-hbr;config=1408;sizelength=13;indexlength=3;indexdeltalength=3\r\n",
    "m=audio 0 RTP/AVP 0\r\n",
    "m=audio 0 RTP/AVP 97\r\na=rtpmap:97 L16/16000/1\r\n",
    "m=audio 0 RTP/AVP 98\r\na=rtpmap:98 G726-32/8000\r\n",
    "m=application 0 RTP/AVP 107\r\na=rtpmap:107 vnd.onvif.metadata/90000\r\n",
    "m=video 0 RTP/AVP 96\r\na=rtpmap:96 H264/90000\r\n",
};
constexpr size_t kDescriptionCount = sizeof(kDescriptions) / sizeof(kDescriptions[0]);

class Owner : public IRTPOwner
{
public:
    explicit Owner(const char* text) : m_sdp(text) {}
    CSDP* GetSDP() override { return &m_sdp; }
    bool IsOpened() override { return true; }
    // The lowest bit of the time decides, so the packets themselves can bring about both answers;
    // a null time gives false.
    bool UpdateReceivedTime(const RTPFrame::Time* time) override { return time && (time->milliseconds & 1); }

private:
    CSDP m_sdp;
};

} // namespace

// Input: a byte choosing the session description and the stream type, then packets,
// each a 16-bit big-endian length and that many bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    // With nine descriptions, a first byte of 0x8A gives 10 % 9 = 1, the payload type 26 video, as
    // playback. Inserting an entry shifts this choice for stored inputs.
    Owner owner(kDescriptions[(data[0] & 0x7F) % kDescriptionCount]);
    // The receiver gets a pointer to the owner, which is therefore declared first and destroyed
    // last.
    CRTP rtp(&owner, data[0] & 0x80 ? RTPFrame::StreamPlayback : RTPFrame::StreamLive);
    unsigned long long checksum = 0;
    rtp.SetNotifyStreamFunction([&checksum](const RTPFrame* frame) {
        for (int i = 0; i < frame->length; ++i)
            checksum += frame->data[i];
        for (int i = 0; i < frame->audio.configLength; ++i)
            checksum += frame->audio.config[i];
    });
    size_t pos = 1;
    // The length is cut to the rest of the input, so pos stays at or below size and the
    // subtraction cannot wrap.
    while (size - pos >= 2) {
        const size_t length = std::min<size_t>(size_t(data[pos]) << 8 | data[pos + 1], size - pos - 2);
        const std::vector<char> packet(data + pos + 2, data + pos + 2 + length);
        pos += 2 + length;
        rtp.OnReceive(packet.data(), unsigned(packet.size()));
    }
    return checksum == 1 ? 1 : 0;
}
