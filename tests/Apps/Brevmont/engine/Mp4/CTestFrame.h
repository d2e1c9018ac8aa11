#pragma once

#include "CClipFixture.h"
#include "YVODefine.h"

// A clip frame as a camera plug-in hands it over (the payload stays the fixture's).
class CTestFrame
{
public:
    CTestFrame(const CClipFixture& clip, const CClipFixture::Frame& frame, int channel = 0);
    CTestFrame(const CTestFrame&) = delete;
    CTestFrame& operator=(const CTestFrame&) = delete;

    _YVOSTREAMDATA* Get() { return &m_frame; }

private:
    _YVOSTREAMDATA m_frame;
    _YVODATAVIDEO m_video;
    _YVODATAAUDIO m_audio;
};
