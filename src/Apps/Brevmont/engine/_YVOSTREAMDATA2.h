#pragma once

#include "YVODefine.h"

// A frame copy that a live stream keeps: it owns its payload (with FFmpeg's
// input padding of zero bytes behind it), its media description and the
// analytics metadata that came with the frame.
struct _YVOSTREAMDATA2 final : _YVOSTREAMDATA
{
    // Zero bytes behind every payload copy (AV_INPUT_BUFFER_PADDING_SIZE).
    static constexpr size_t kPayloadPadding = 64;

    _YVOSTREAMDATA2();
    ~_YVOSTREAMDATA2() override;

    // A new copy of the frame; the copy takes over the frame's metadata object.
    static _YVOSTREAMDATA2* CopyOf(const _YVOSTREAMDATA& frame);
    // Frees what the copy owns and the copy itself.
    void Release();

private:
    _YVOSTREAMDATA2(const _YVOSTREAMDATA2&) = delete;
    _YVOSTREAMDATA2& operator=(const _YVOSTREAMDATA2&) = delete;
};
