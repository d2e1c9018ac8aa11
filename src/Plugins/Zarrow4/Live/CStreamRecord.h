#pragma once

#include "RTPFrame.h"
#include "YVODefine.h"

// The boundary record of one depacketised frame. Reused for every frame: it points
// into the depacketiser's bytes, so receivers copy what they keep before returning.
class CStreamRecord
{
public:
    CStreamRecord() = default;
    CStreamRecord(const CStreamRecord&) = delete;
    CStreamRecord& operator=(const CStreamRecord&) = delete;

    _YVOSTREAMDATA* Fill(const RTPFrame& frame);

private:
    void FillVideo(const RTPFrame& frame);
    void FillAudio(const RTPFrame& frame);

    _YVOSTREAMDATA m_frame;
    _YVODATAVIDEO m_video;
    _YVODATAAUDIO m_audio;
};
