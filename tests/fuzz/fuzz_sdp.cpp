/*
 * Parses the input as a session description, then looks up each medium's payload types and control
 * URL again.
 */
#include "CSDP.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CSDP sdp;
    sdp.SetControlAddr("rtsp://127.0.0.1/stream");
    // Passed as a C string, so the text ends at the input's first zero byte.
    sdp.SetSDP(text.c_str());
    for (unsigned long i = 0; i < sdp.GetMediaCount(); ++i) {
        CSDP::_media_t* media = sdp.GetMedia(int(i));
        for (uint16_t payloadType : media->payloadTypes)
            sdp.GetMediaFmt(payloadType);
        sdp.GetMedia(media->controlUrl.c_str());
    }
    return 0;
}
