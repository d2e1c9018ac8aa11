#pragma once

#include "YVODefine.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <mutex>

struct SwsContext;

namespace Vistrel {

// The last picture of one view, kept as an RGB32 image over an FFmpeg frame, whose
// lines leave the scaler room for its block writes. Store runs on the decode
// threads while the surface reads from the GUI thread.
class CViewPicture
{
public:
    CViewPicture() = default;
    ~CViewPicture();
    CViewPicture(const CViewPicture&) = delete;
    CViewPicture& operator=(const CViewPicture&) = delete;

    // Converts the decoded picture and keeps it; false, keeping the previous
    // picture, when the record does not describe a picture of that format.
    bool Store(const _DECODED_PICTURE& picture, _DISP_VIDEO_OUTPUT format, uint64_t frameTime);
    void Clear();
    // The picture and its frame time in seconds; false when there is none. The sequence
    // counts the pictures stored so far.
    bool Get(QImage& image, uint64_t* frameTime = nullptr, uint64_t* sequence = nullptr) const;

private:
    static constexpr int kBlockColumns = 16;

    struct Source {
        const uint8_t* const* planes;   // FFmpeg's order: U before V
        const int* strides;
        int format;                      // AVPixelFormat
        bool planar;
        int bytesPerPixel;
    };

    // Converts a part of the source into the same part of the image.
    bool ConvertPart(SwsContext*& scaler, const Source& source, const QRect& part);
    // The size of the picture that the record holds whole; empty when it holds none.
    static QSize UsableSize(const _DECODED_PICTURE& picture, _DISP_VIDEO_OUTPUT format);

    mutable std::mutex m_mutex;
    // For the whole blocks, the columns right of them and the last line.
    SwsContext* m_scalers[3] = {};
    QImage m_image;
    uint64_t m_frameTime = 0;
    uint64_t m_sequence = 0;
};

} // namespace Vistrel
