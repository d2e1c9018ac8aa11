#include "CViewPicture.h"

extern "C" {
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace Vistrel {

namespace {
constexpr uint32_t kMaxSide = 8192;

AVPixelFormat PixelFormatOf(_DISP_VIDEO_OUTPUT format)
{
    switch (format) {
    case DISP_VIDEO_I420: case DISP_VIDEO_YV12: return AV_PIX_FMT_YUV420P;
    case DISP_VIDEO_RGB32: return AV_PIX_FMT_BGRA;
    case DISP_VIDEO_RGB24: return AV_PIX_FMT_RGB24;
    case DISP_VIDEO_YUY2: return AV_PIX_FMT_YUYV422;
    case DISP_VIDEO_UYVY: return AV_PIX_FMT_UYVY422;
    case DISP_VIDEO_RGB565: return AV_PIX_FMT_RGB565;
    default: return AV_PIX_FMT_NONE;
    }
}

uint32_t LineBytes(_DISP_VIDEO_OUTPUT format, uint32_t width)
{
    switch (format) {
    case DISP_VIDEO_RGB32: return width * 4;
    case DISP_VIDEO_RGB24: return width * 3;
    case DISP_VIDEO_YUY2: case DISP_VIDEO_UYVY: case DISP_VIDEO_RGB565: return width * 2;
    default: return width;
    }
}

bool IsPlanar(_DISP_VIDEO_OUTPUT format)
{
    return format == DISP_VIDEO_I420 || format == DISP_VIDEO_YV12;
}
} // namespace

CViewPicture::~CViewPicture()
{
    sws_freeContext(m_scaler);
}

bool CViewPicture::IsValid(const _DECODED_PICTURE& picture, _DISP_VIDEO_OUTPUT format)
{
    // Planar chroma lines are half as wide and half as many, rounded down; odd
    // sizes lose their last column and line.
    const uint32_t width = picture.nWidth & ~1u;
    const uint32_t height = picture.nHeight & ~1u;
    if (PixelFormatOf(format) == AV_PIX_FMT_NONE || width < 2 || height < 2 || width > kMaxSide || height > kMaxSide
        || !picture.pPlane0 || picture.nStride0 < LineBytes(format, width))
        return false;
    if (!IsPlanar(format))
        return uint64_t(picture.nStride0) * height <= picture.nBytes;
    return picture.pPlane1 && picture.pPlane2 && picture.nStride12 >= width / 2
        && uint64_t(picture.nStride0) * height + 2 * uint64_t(picture.nStride12) * (height / 2) <= picture.nBytes;
}

bool CViewPicture::Store(const _DECODED_PICTURE& picture, _DISP_VIDEO_OUTPUT format, uint64_t frameTime)
{
    if (!IsValid(picture, format))
        return false;
    const int width = int(picture.nWidth & ~1u);
    const int height = int(picture.nHeight & ~1u);
    const bool yv12 = format == DISP_VIDEO_YV12;
    const uint8_t* const planes[4] = {picture.pPlane0, yv12 ? picture.pPlane2 : picture.pPlane1,
                                      yv12 ? picture.pPlane1 : picture.pPlane2, nullptr};
    const int strides[4] = {int(picture.nStride0), int(picture.nStride12), int(picture.nStride12), 0};

    std::lock_guard<std::mutex> lock(m_mutex);
    m_scaler = sws_getCachedContext(m_scaler, width, height, PixelFormatOf(format), width, height,
                                    AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return false;
    if (m_image.size() != QSize(width, height))
        m_image = QImage(width, height, QImage::Format_RGB32);
    if (m_image.isNull())
        return false;
    uint8_t* const target[4] = {m_image.bits(), nullptr, nullptr, nullptr}; // detaches a shared copy
    const int targetStride[4] = {int(m_image.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler, planes, strides, 0, height, target, targetStride);
    m_frameTime = frameTime;
    return true;
}

void CViewPicture::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_image = QImage();
    m_frameTime = 0;
}

bool CViewPicture::Get(QImage& image, uint64_t* frameTime) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_image.isNull())
        return false;
    image = m_image;
    if (frameTime)
        *frameTime = m_frameTime;
    return true;
}

} // namespace Vistrel
