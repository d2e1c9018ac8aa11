/*
 * Fills one I420 buffer with a constant luma and chroma and describes it in a render record. The
 * record only points into the object, so the object must outlive its use.
 */
#include "CTestPicture.h"

#include <algorithm>
#include <cstring>

CTestPicture::CTestPicture(int width, int height, uint8_t y, uint8_t u, uint8_t v)
    : m_bytes(size_t(width) * size_t(height) * 3 / 2), m_width(width), m_height(height)
{
    const size_t luma = size_t(width) * size_t(height);
    std::memset(m_bytes.data(), y, luma);
    std::memset(m_bytes.data() + luma, u, luma / 4);
    std::memset(m_bytes.data() + luma + luma / 4, v, luma / 4);
}

_MEDIA_INFO_T CTestPicture::RenderRecord(int view, uint64_t frameTime)
{
    _MEDIA_INFO_T info{};
    const size_t luma = size_t(m_width) * size_t(m_height);
    info.nChannel = view;
    info.nMediaKind = AVCODEC_TYPE_H264;
    // The planes follow one another in m_bytes: luma, then two chroma planes of a quarter of its
    // size. For 8x4 they start at 0, 32 and 40.
    info.picture.pPlane0 = m_bytes.data();
    info.picture.pPlane1 = m_bytes.data() + luma;
    info.picture.pPlane2 = m_bytes.data() + luma + luma / 4;
    info.picture.nStride0 = uint32_t(m_width);
    info.picture.nStride12 = uint32_t(m_width / 2);
    info.picture.nWidth = uint32_t(m_width);
    info.picture.nHeight = uint32_t(m_height);
    info.picture.nBytes = uint32_t(m_bytes.size());
    info.nOutWidth = uint32_t(m_width);
    info.nOutHeight = uint32_t(m_height);
    info.pFormat = &m_format;
    info.nPictureWidth = uint32_t(m_width);
    info.nPictureHeight = uint32_t(m_height);
    info.nFrameTime = frameTime;
    return info;
}

int CTestPicture::GreyOf(uint8_t y)
{
    // 16 gives 0, 126 gives 128 and 235 gives 255; the clamp catches values outside 16 to 235.
    return std::clamp((int(y) - 16) * 255 / 219, 0, 255);
}
