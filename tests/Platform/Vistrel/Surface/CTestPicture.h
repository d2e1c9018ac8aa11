#pragma once

#include "YVODefine.h"

#include <QColor>

#include <cstdint>
#include <vector>

// A solid I420 picture and the render record that hands it to a view, as the
// engine fills it after a decode.
class CTestPicture
{
public:
    CTestPicture(int width, int height, uint8_t y, uint8_t u = 128, uint8_t v = 128);

    _MEDIA_INFO_T RenderRecord(int view, uint64_t frameTime = 0);
    // The colour of a limited-range luma value with neutral chroma.
    static int GreyOf(uint8_t y);

private:
    std::vector<uint8_t> m_bytes;
    uint32_t m_format = DISP_VIDEO_I420;
    int m_width;
    int m_height;
};
