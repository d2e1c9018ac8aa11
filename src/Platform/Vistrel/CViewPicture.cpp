#include "CViewPicture.h"

#include "CPicture.h"
#include "CStageTimes.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace Vistrel {

namespace {
constexpr uint32_t kMaxSide = CPicture::kMaxSide;

void FreeFrame(void* frame)
{
    auto* owned = static_cast<AVFrame*>(frame);
    av_frame_free(&owned);
}

// An RGB32 image over an FFmpeg frame, which it frees when its last copy goes.
QImage NewImage(int width, int height)
{
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return QImage();
    frame->format = AV_PIX_FMT_BGRA;
    frame->width = width;
    frame->height = height;
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        return QImage();
    }
    return QImage(frame->data[0], width, height, frame->linesize[0], QImage::Format_RGB32, FreeFrame, frame);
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
    if (CPicture::PixelFormatOf(format) == AV_PIX_FMT_NONE || width < 2 || height < 2 || width > kMaxSide
        || height > kMaxSide || !picture.pPlane0 || picture.nStride0 < width * uint32_t(CPicture::BytesPerPixel(format)))
        return false;
    if (!CPicture::IsPlanar(format))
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

    const CStageTimes::Scope stage(CStageTimes::Convert);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_scaler = sws_getCachedContext(m_scaler, width, height, AVPixelFormat(CPicture::PixelFormatOf(format)), width,
                                    height, AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
    if (!m_scaler)
        return false;
    // A picture still held by a reader is left to it; the new one gets memory of its own.
    if (m_image.size() != QSize(width, height) || !m_image.isDetached())
        m_image = NewImage(width, height);
    if (m_image.isNull())
        return false;
    uint8_t* const target[4] = {m_image.bits(), nullptr, nullptr, nullptr};
    const int targetStride[4] = {int(m_image.bytesPerLine()), 0, 0, 0};
    sws_scale(m_scaler, planes, strides, 0, height, target, targetStride);
    m_frameTime = frameTime;
    ++m_sequence;
    return true;
}

void CViewPicture::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_image = QImage();
    m_frameTime = 0;
}

bool CViewPicture::Get(QImage& image, uint64_t* frameTime, uint64_t* sequence) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_image.isNull())
        return false;
    image = m_image;
    if (frameTime)
        *frameTime = m_frameTime;
    if (sequence)
        *sequence = m_sequence;
    return true;
}

} // namespace Vistrel
