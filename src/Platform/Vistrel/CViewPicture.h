#pragma once

#include "YVODefine.h"

#include <QImage>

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
    static bool IsValid(const _DECODED_PICTURE& picture, _DISP_VIDEO_OUTPUT format);

    mutable std::mutex m_mutex;
    SwsContext* m_scaler = nullptr;
    QImage m_image;
    uint64_t m_frameTime = 0;
    uint64_t m_sequence = 0;
};

} // namespace Vistrel
