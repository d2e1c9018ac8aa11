/*
 * Parses the input as a device description and aborts when the result breaks a limit or the stream
 * table disagrees with itself.
 */
#include "Scoutra/QDeviceInfo.h"

#include <cstdint>
#include <cstdlib>

// A device description text of any content: parsed without hanging, the stream table bounded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QDeviceInfo description(nullptr);
    description.readDeviceInfo(QByteArray(reinterpret_cast<const char*>(data), int(size)));
    if (description.m_mapStreamInfo.size() > QDeviceInfo::kMaxStreams)
        abort();
    if (description.m_nDeviceKind == 1 && description.m_nTotalChannel > 32)
        abort();
    _STREAMINFO stream;
    for (auto it = description.m_mapStreamInfo.constBegin(); it != description.m_mapStreamInfo.constEnd(); ++it) {
        // Every key in the table must be found by the lookup, and the stream returned must carry
        // that same index.
        if (!description.getStreamInfo(it.key(), stream) || stream.ucStreamIndex != it.key())
            abort();
    }
    description.getParamValueToNumber(QStringLiteral("total_ch"), 0);
    return 0;
}
