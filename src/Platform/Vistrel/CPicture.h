#pragma once

#include "YVODefine.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vistrel {

// One decoded picture or block of PCM in memory of its own. Video planes follow
// each other in memory with tightly packed lines.
class CPicture
{
public:
    static constexpr int kMaxSide = 8192;

    // Lays out an empty picture; false for a size out of range.
    bool Allocate(_DISP_VIDEO_OUTPUT format, int width, int height);
    bool AllocateAudio(int frames, int channels, int sampleRate);

    uint8_t* Plane(int index) { return m_planes[index]; }
    const uint8_t* Plane(int index) const { return m_planes[index]; }
    int Stride(int index) const { return m_strides[index]; }
    int PlaneCount() const;
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    size_t Bytes() const { return m_bytes; }
    _DISP_VIDEO_OUTPUT Format() const { return _DISP_VIDEO_OUTPUT(m_format); }
    uint32_t* FormatAddress() { return &m_format; }
    bool IsEmpty() const { return m_bytes == 0; }

    // Counts a new picture and describes it in the shared record.
    void Publish(_DECODED_PICTURE& record);

    static int BytesPerPixel(_DISP_VIDEO_OUTPUT format);
    static bool IsPlanar(_DISP_VIDEO_OUTPUT format);

private:
    bool Reserve(size_t bytes);

    struct Free {
        void operator()(uint8_t* data) const;
    };
    std::unique_ptr<uint8_t, Free> m_data;
    size_t m_capacity = 0;
    size_t m_bytes = 0;
    uint8_t* m_planes[3] = {};
    int m_strides[3] = {};
    int m_width = 0;
    int m_height = 0;
    uint32_t m_format = DISP_VIDEO_I420;
    uint32_t m_sequence = 0;
    bool m_audio = false;
};

} // namespace Vistrel
