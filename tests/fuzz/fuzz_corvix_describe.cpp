#include "CArdovaTCP.h"
#include "CRtspReader.h"

#include <cstdint>
#include <cstring>

using namespace Corvix;

namespace {

CArdovaTCP& Device()
{
    static DEV_CREATE_PARAM param = [] {
        DEV_CREATE_PARAM p{};
        std::strcpy(p.info.szDevId, "fuzz");
        std::strcpy(p.info.szAddress, "10.0.0.5");
        return p;
    }();
    static CArdovaTCP device(&param);
    return device;
}

} // namespace

// Input: what a camera answers to DESCRIBE, possibly several replies; each complete one goes
// through the device's description handling.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CRtspReader reader;
    reader.Append(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    CRtspReader::Response response;
    int described = 0;
    for (int replies = 0; replies < 4 && reader.TakeResponse(&response) == CRtspReader::Complete; ++replies)
        described += Device().TakeDescription(response) ? 1 : 0;
    return described > 4 ? 1 : 0;
}
