#pragma once

#include "YVODefine.h"

#include <cstddef>
#include <cstdint>
#include <memory>

struct AVFrame;

namespace Vistrel {

// One decoded picture or block of PCM, kept in an FFmpeg frame: every line has
// the alignment FFmpeg's vector code writes in, and each plane the tail padding
// it may write past, so scalers and converters can fill it directly.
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
    // Bytes of all planes together, lines at their stride.
    size_t Bytes() const { return m_bytes; }
    _DISP_VIDEO_OUTPUT Format() const { return _DISP_VIDEO_OUTPUT(m_format); }
    uint32_t* FormatAddress() { return &m_format; }
    bool IsEmpty() const { return m_bytes == 0; }

    // The planes one after the other with tightly packed lines.
    size_t PackedBytes() const;
    void CopyPacked(uint8_t* out) const;

    // Counts a new picture and describes it in the shared record.
    void Publish(_DECODED_PICTURE& record);

    static int BytesPerPixel(_DISP_VIDEO_OUTPUT format);
    static bool IsPlanar(_DISP_VIDEO_OUTPUT format);
    // FFmpeg's pixel format (AVPixelFormat) of a format; AV_PIX_FMT_NONE for none.
    // YV12 is I420 with the two chroma planes in the other order.
    static int PixelFormatOf(_DISP_VIDEO_OUTPUT format);

private:
    struct FreeFrame {
        void operator()(AVFrame* frame) const;
    };
    // Gives m_frame a buffer for the fields set by prepare, keeping the present
    // one when unchanged says it fits.
    template <class Unchanged, class Prepare> bool Reserve(Unchanged unchanged, Prepare prepare);

    std::unique_ptr<AVFrame, FreeFrame> m_frame;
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
