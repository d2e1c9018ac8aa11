#pragma once

#include "YVODefine.h"

// Picture access that a plug-in decoder offers the display library, which calls
// it from its drawing threads.
class CDecoderInterface
{
public:
    virtual ~CDecoderInterface() = default;

    virtual void LockPicture() = 0;
    virtual void UnlockPicture() = 0;
    virtual bool GetPicture(unsigned char** data, int* length, _DISP_VIDEO_OUTPUT* format) = 0;
    virtual int Width() = 0;
    virtual int Height() = 0;
    virtual void EnableHW(bool on) = 0;
    virtual bool IsEnabledHW() const = 0;
    virtual bool GetImage(int& format, unsigned char** data, int* length, bool copy, QSize* size) = 0;
};
