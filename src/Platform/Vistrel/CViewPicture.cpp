/*
 * Converts decoded pictures to RGB32 images and queues them for drawing. Store checks the
 * picture's measures, converts it in up to three parts and appends it to m_waiting; Draw moves the
 * oldest waiting picture to m_drawn, while Get only looks at the newest. Images that are done with
 * go to m_listAside, from which Store takes its next target. m_mutex guards these lists and is not
 * held during the conversion; m_storeMutex lets one Store at a time use the scalers and is taken
 * first.
 */
#include "CViewPicture.h"

#include "CPicture.h"
#include "CStageTimes.h"

extern "C" {
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <utility>

namespace Vistrel {

namespace {
constexpr uint32_t kMaxSide = CPicture::kMaxSide;
// FFmpeg's general converter writes whole groups of pixels, past the last column of a part.
constexpr int kSpareColumns = 16;

void FreeFrame(void* frame)
{
    // av_frame_free clears the pointer it is given, so it gets a local one.
    auto* owned = static_cast<AVFrame*>(frame);
    av_frame_free(&owned);
}

// An RGB32 image over an FFmpeg frame, which it frees when its last copy goes; its lines
// have spare columns beyond the image's.
QImage NewImage(int width, int height)
{
    AVFrame* frame = av_frame_alloc();
    if (!frame)
        return QImage();
    // BGRA bytes are the memory layout of QImage's RGB32 on a little-endian machine.
    frame->format = AV_PIX_FMT_BGRA;
    frame->width = width + kSpareColumns;
    frame->height = height;
    if (av_frame_get_buffer(frame, 0) < 0) {
        av_frame_free(&frame);
        return QImage();
    }
    // The line length comes from the frame, since spare columns and alignment make it longer than
    // width * 4. From here on the image's cleanup call owns the frame.
    return QImage(frame->data[0], width, height, frame->linesize[0], QImage::Format_RGB32, FreeFrame, frame);
}
} // namespace

CViewPicture::~CViewPicture()
{
    for (SwsContext* scaler : m_scalers)
        sws_freeContext(scaler);
}

bool CViewPicture::ConvertPart(SwsContext*& scaler, const Source& source, const QRect& part, QImage& image)
{
    if (part.isEmpty())
        return true;
    // The context is kept while size and format stay the same and is rebuilt when they change.
    // Source and target sizes are equal, so nothing is scaled.
    scaler = sws_getCachedContext(scaler, part.width(), part.height(), AVPixelFormat(source.format), part.width(),
                                  part.height(), AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
    if (!scaler)
        return false;
    // Parts start on even columns and lines, where planar chroma starts too.
    const uint8_t* planes[4] = {source.planes[0] + size_t(part.y()) * size_t(source.strides[0])
                                    + size_t(part.x()) * size_t(source.bytesPerPixel),
                                nullptr, nullptr, nullptr};
    if (source.planar) {
        // Chroma has half the columns and lines: a part at column 1920 starts at chroma column
        // 960.
        for (int i = 1; i < 3; ++i)
            planes[i] = source.planes[i] + size_t(part.y() / 2) * size_t(source.strides[i]) + size_t(part.x() / 2);
    }
    // bits() would copy the pixels if the image were shared; a reused image comes from FreeImage,
    // which hands out unshared ones.
    uint8_t* const target[4] = {image.bits() + size_t(part.y()) * size_t(image.bytesPerLine()) + size_t(part.x()) * 4,
                                nullptr, nullptr, nullptr};
    const int targetStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    return sws_scale(scaler, planes, source.strides, 0, part.height(), target, targetStride) > 0;
}

QSize CViewPicture::UsableSize(const _DECODED_PICTURE& picture, _DISP_VIDEO_OUTPUT format)
{
    const uint32_t width = picture.nWidth;
    const uint32_t height = picture.nHeight;
    if (CPicture::PixelFormatOf(format) == AV_PIX_FMT_NONE || width < 2 || height < 2 || width > kMaxSide
        || height > kMaxSide || !picture.pPlane0 || picture.nStride0 < width * uint32_t(CPicture::BytesPerPixel(format)))
        return QSize();
    // Widened to 64 bits, so that a large stride times the height cannot wrap and pass the check.
    if (!CPicture::IsPlanar(format))
        return uint64_t(picture.nStride0) * height <= picture.nBytes ? QSize(int(width), int(height)) : QSize();
    if (!picture.pPlane1 || !picture.pPlane2)
        return QSize();
    // Chroma lines of an odd size rounded up, as FFmpeg lays them out, keep the size whole;
    // rounded down, the last column and line are left out.
    const auto holds = [&](uint32_t chromaWidth, uint32_t lumaLines, uint32_t chromaLines) {
        return picture.nStride12 >= chromaWidth
            && uint64_t(picture.nStride0) * lumaLines + 2 * uint64_t(picture.nStride12) * chromaLines <= picture.nBytes;
    };
    // A 5 by 5 picture with strides 5 and 3 needs 5 * 5 + 2 * 3 * 3 = 43 bytes. With a chroma
    // stride of 2 it is taken as 4 by 4, needing 5 * 4 + 2 * 2 * 2 = 28.
    if (holds((width + 1) / 2, height, (height + 1) / 2))
        return QSize(int(width), int(height));
    const uint32_t evenWidth = width & ~1u;
    const uint32_t evenHeight = height & ~1u;
    return evenWidth >= 2 && evenHeight >= 2 && holds(evenWidth / 2, evenHeight, evenHeight / 2)
        ? QSize(int(evenWidth), int(evenHeight)) : QSize();
}

bool CViewPicture::Store(const _DECODED_PICTURE& picture, _DISP_VIDEO_OUTPUT format, uint64_t frameTime)
{
    const QSize size = UsableSize(picture, format);
    if (size.isEmpty())
        return false;
    const int width = size.width();
    const int height = size.height();
    const bool yv12 = format == DISP_VIDEO_YV12;
    // YV12 keeps V ahead of U, so the two are swapped into the U, V order that FFmpeg's planar
    // format expects.
    const uint8_t* const planes[4] = {picture.pPlane0, yv12 ? picture.pPlane2 : picture.pPlane1,
                                      yv12 ? picture.pPlane1 : picture.pPlane2, nullptr};
    const int strides[4] = {int(picture.nStride0), int(picture.nStride12), int(picture.nStride12), 0};

    const CStageTimes::Scope stage(CStageTimes::Convert);
    std::lock_guard<std::mutex> storeLock(m_storeMutex);
    QImage image;
    {
        // Held just long enough to pick an image; the paint need not wait for the conversion.
        std::lock_guard<std::mutex> lock(m_mutex);
        image = FreeImage(size);
    }
    // A new frame is made outside the lock that the paint takes.
    if (image.isNull())
        image = NewImage(width, height);
    if (image.isNull())
        return false;
    const Source source{planes, strides, CPicture::PixelFormatOf(format), CPicture::IsPlanar(format),
                        CPicture::BytesPerPixel(format)};
    // FFmpeg's vector conversion of planar pictures takes whole blocks of columns and line
    // pairs; the columns and the line beyond go through its general code on their own.
    const int blockWidth = source.planar && width >= kBlockColumns ? width & ~(kBlockColumns - 1) : width;
    const int blockHeight = source.planar ? height & ~1 : height;
    // The right strip stops at blockHeight and the bottom line runs the full width, so the parts
    // meet without overlap: 1081 lines split into 1080 and 1. Each part has its own scaler,
    // because a shared one would be rebuilt for every part of every picture.
    if (!ConvertPart(m_scalers[0], source, QRect(0, 0, blockWidth, blockHeight), image)
        || (blockWidth < width
            && !ConvertPart(m_scalers[1], source, QRect(blockWidth, 0, width - blockWidth, blockHeight), image))
        || (blockHeight < height
            && !ConvertPart(m_scalers[2], source, QRect(0, blockHeight, width, height - blockHeight), image)))
        return false;

    std::lock_guard<std::mutex> lock(m_mutex);
    const int64_t storedAt = CStageTimes::Stamp();
    // A gap needs two stamps; zero stands for none.
    if (storedAt && m_storedAt)
        CStageTimes::Sample(CStageTimes::StoreGap, storedAt - m_storedAt);
    m_storedAt = storedAt;
    // A full queue is emptied as a whole, not by its oldest entry, so drawing jumps to the new
    // picture rather than staying a full queue behind.
    if (m_waitingCount == kMaxWaiting) {
        for (Held& waiting : m_waiting)
            SetAside(std::exchange(waiting, Held()).image);
        m_waitingCount = 0;
    }
    // The sequence number runs on through Clear, so a number is not given out twice.
    m_waiting[m_waitingCount++] = Held{image, frameTime, ++m_sequence, storedAt};
    return true;
}

// Call with m_mutex held. Images that do not fit are dropped on the way, so the list clears itself
// of old sizes after a change of picture size.
QImage CViewPicture::FreeImage(const QSize& size)
{
    while (!m_listAside.empty()) {
        QImage image = std::move(m_listAside.back());
        m_listAside.pop_back();
        // A picture still held by a reader is left to it.
        if (image.size() == size && image.isDetached())
            return image;
    }
    return QImage();
}

void CViewPicture::SetAside(QImage image)
{
    // The cap bounds the memory kept for reuse; an image beyond it is released unless a reader
    // still holds it.
    if (!image.isNull() && m_listAside.size() < size_t(kMaxWaiting))
        m_listAside.push_back(std::move(image));
}

void CViewPicture::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_drawn = Held();
    for (Held& waiting : m_waiting)
        waiting = Held();
    m_waitingCount = 0;
    m_listAside.clear();
}

bool CViewPicture::Get(Held& picture) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Leaves the queue as it is; the picture last drawn serves when nothing waits.
    const Held& newest = m_waitingCount ? m_waiting[m_waitingCount - 1] : m_drawn;
    if (newest.image.isNull())
        return false;
    picture = newest;
    return true;
}

bool CViewPicture::Draw(Held& picture, bool& more)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_waitingCount) {
        // Moves one picture on per call. With A and B waiting, A becomes the drawn one, B moves to
        // slot 0, slot 1 is emptied and more is true. The picture drawn before is set aside for
        // reuse.
        SetAside(std::exchange(m_drawn, std::move(m_waiting[0])).image);
        std::move(m_waiting + 1, m_waiting + kMaxWaiting, m_waiting);
        m_waiting[--m_waitingCount] = Held();
    }
    more = m_waitingCount > 0;
    // With nothing waiting, the last drawn picture is handed out again; false means there has been
    // none since the start or the last Clear.
    if (m_drawn.image.isNull())
        return false;
    picture = m_drawn;
    return true;
}

} // namespace Vistrel
