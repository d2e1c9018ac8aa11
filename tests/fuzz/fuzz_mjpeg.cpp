#include "CDecodeMjpeg.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

// Input: first packets of frames, each a length byte and that many bytes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CDecodeMjpeg helper;
    size_t pos = 0;
    while (pos < size) {
        const size_t length = std::min<size_t>(data[pos] * 2u, size - pos - 1);
        // A copy of exactly the packet, so that any read past it is caught.
        const std::vector<uint8_t> packet(data + pos + 1, data + pos + 1 + length);
        pos += 1 + length;
        const unsigned char* header = helper.SetJpegHeaderData(packet.data(), int(packet.size()));
        if (!header)
            continue;
        unsigned sum = 0;
        for (int i = 0; i < helper.FindJpegHeaderSize(); ++i)
            sum += header[i];
        if (helper.FindRtpjpegHeaderSize() > int(packet.size()) || sum == 0)
            std::abort();
    }
    return 0;
}
