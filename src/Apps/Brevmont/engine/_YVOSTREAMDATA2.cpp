/*
 * Makes heap copies of stream frames with a payload buffer of their own, and frees them. CopyOf
 * creates the object with new and Release ends its life.
 */
#include "_YVOSTREAMDATA2.h"

#include "stVA_EVENT_META.h"

_YVOSTREAMDATA2::_YVOSTREAMDATA2()
{
    nChannel = static_cast<uint32_t>(-1);
}

_YVOSTREAMDATA2::~_YVOSTREAMDATA2() = default;

_YVOSTREAMDATA2* _YVOSTREAMDATA2::CopyOf(const _YVOSTREAMDATA& frame)
{
    auto* copy = new _YVOSTREAMDATA2;
    // The fields only; payload and description are copied below.
    frame._YVOSTRUCTUREBASE::CopyTo(copy);
    // Cleared so that the copy does not keep the source frame's buffers.
    copy->pData = nullptr;
    copy->pInfo = nullptr;
    if (frame.nLength > 0 && frame.pData) {
        // The trailing parentheses zero the whole buffer, so the padding after the payload reads
        // as zeros.
        copy->pData = new uint8_t[size_t(frame.nLength) + kPayloadPadding]();
        std::memcpy(copy->pData, frame.pData, size_t(frame.nLength));
    } else {
        copy->nLength = 0;
    }
    if (frame.pInfo) {
        if (frame.nMediaType == YVO_MEDIA_VIDEO)
            copy->pInfo = new _YVODATAVIDEO;
        else if (frame.nMediaType == YVO_MEDIA_AUDIO)
            copy->pInfo = new _YVODATAAUDIO;
        else
            copy->pInfo = frame.pInfo;
        frame.pInfo->CopyTo(copy->pInfo);
    }
    return copy;
}

void _YVOSTREAMDATA2::Release()
{
    delete static_cast<stVA_EVENT_META*>(pMetaData);
    pMetaData = nullptr;
    _YVOSTREAMDATA::Release();
    // The object must come from new, as in CopyOf, and must not be used after this call.
    delete this;
}
