#include "CRtspReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

// Byte 0: bit 7 reads as while streaming (interleaved frames), else responses one by one as
// during the handshake; the low bits give the size of the chunks the rest arrives in.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const bool streaming = (data[0] & 0x80) != 0;
    const size_t chunk = 1 + size_t(data[0] & 0x7F) * 37;
    CRtspReader reader;
    for (size_t at = 1; at < size; at += chunk) {
        reader.Append(QByteArray(reinterpret_cast<const char*>(data + at), int(std::min(chunk, size - at))));
        if (streaming) {
            reader.TakeStreamData(
                [](int channel, const char* bytes, int length) {
                    if (channel < 0 || channel > 255 || length < 0 || (length > 0 && !bytes))
                        std::abort();
                    volatile char last = length > 0 ? bytes[length - 1] : 0;
                    (void)last;
                },
                [](const CRtspReply&) {}, [] { return false; });
            continue;
        }
        CRtspReader::Response response;
        CRtspReader::Outcome outcome;
        while ((outcome = reader.TakeResponse(&response)) == CRtspReader::Complete) {
            if (response.body.size() > CRtspReader::kMaxBodyBytes)
                std::abort();
            // The fields a client acts on stay within their ranges.
            const CRtspReply::Transport transport = response.reply.GetTransport();
            if (transport.rtpChannel > 255 || transport.rtcpChannel > 255 || response.reply.GetSessionTimeout() < 0
                || response.reply.GetSession().contains('\n') || response.reply.GetCSeq() < -1)
                std::abort();
        }
        // The client drops the connection after a malformed answer.
        if (outcome == CRtspReader::Malformed)
            reader.Clear();
    }
    return 0;
}
