/*
 * Copies codec configuration bytes into a buffer from FFmpeg's allocator, padded with zeros; with
 * no bytes, data and size stay as they were.
 */
#include "CExtradata.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
}

bool CExtradata::Assign(uint8_t*& data, int& size, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return true;
    data = static_cast<uint8_t*>(av_mallocz(size_t(bytes.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
    if (!data)
        return false;
    memcpy(data, bytes.constData(), size_t(bytes.size()));
    size = bytes.size();
    return true;
}
