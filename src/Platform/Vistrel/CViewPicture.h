#pragma once

#include "YVODefine.h"

#include <QImage>
#include <QRect>

#include <cstdint>
#include <mutex>
#include <vector>

struct SwsContext;

namespace Vistrel {

// The pictures of one view, each an RGB32 image over an FFmpeg frame, whose lines leave
// the scaler room for its block writes: the one drawn last and up to two newer ones that
// wait for the window, so that two arriving within one display frame are drawn on two
// frames in order. A third arriving before the window drew either leaves only itself
// waiting: the view never falls behind its stream by more than one frame. Store runs on
// the decode threads while the surface reads from the GUI thread.
class CViewPicture
{
public:
    struct Held {
        QImage image;
        uint64_t frameTime = 0; // seconds
        uint64_t sequence = 0;  // counts the pictures stored before and with it
        int64_t storedAt = 0;   // while measuring
    };
    static constexpr int kMaxWaiting = 2;

    CViewPicture() = default;
    ~CViewPicture();
    CViewPicture(const CViewPicture&) = delete;
    CViewPicture& operator=(const CViewPicture&) = delete;

    // Converts the decoded picture and keeps it; false, keeping the previous
    // pictures, when the record does not describe a picture of that format.
    bool Store(const _DECODED_PICTURE& picture, _DISP_VIDEO_OUTPUT format, uint64_t frameTime);
    void Clear();
    // The newest picture; false when there is none.
    bool Get(Held& picture) const;
    // The picture the window draws now: the oldest waiting one, which then counts as drawn,
    // or else the one drawn last; false when there is none. more: another one waits.
    bool Draw(Held& picture, bool& more);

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
    bool ConvertPart(SwsContext*& scaler, const Source& source, const QRect& part, QImage& image);
    // The size of the picture that the record holds whole; empty when it holds none.
    static QSize UsableSize(const _DECODED_PICTURE& picture, _DISP_VIDEO_OUTPUT format);
    // An image of that size set aside that nobody else holds; null when there is none. Under m_mutex.
    QImage FreeImage(const QSize& size);
    // Sets the image aside for a later store. Under m_mutex.
    void SetAside(QImage image);

    // Guards the conversion and its scalers: for the whole blocks, the columns right of
    // them and the last line.
    std::mutex m_storeMutex;
    SwsContext* m_scalers[3] = {};

    mutable std::mutex m_mutex; // guards what follows
    Held m_drawn;
    Held m_waiting[kMaxWaiting];
    int m_waitingCount = 0;
    std::vector<QImage> m_listAside;
    uint64_t m_sequence = 0;
    int64_t m_storedAt = 0;
};

} // namespace Vistrel
