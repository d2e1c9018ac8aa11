#pragma once

#include "CFisheyeRemap.h"
#include "CPicture.h"
#include "CPlaneScaler.h"

struct AVFrame;
struct SwsContext;

namespace Vistrel {

// Turns a decoded frame into the picture asked for: output format and size,
// deinterlace, rotation by 90 degrees, fisheye views. Scaling happens once,
// straight from the decoded frame (or the fisheye map) to the output size.
class CPictureConverter
{
public:
    struct Request {
        int width = 0;               // 0: the frame's own size
        int height = 0;
        _DISP_VIDEO_OUTPUT format = DISP_VIDEO_I420;
        uint32_t filters = 0;        // YVO_DECODER_FILTER_TYPE bits
    };

    CPictureConverter() = default;
    ~CPictureConverter();
    CPictureConverter(const CPictureConverter&) = delete;
    CPictureConverter& operator=(const CPictureConverter&) = delete;

    bool Convert(const AVFrame& frame, const Request& request, CPicture& output);
    CFisheyeRemap& Fisheye() { return m_fisheye; }
    const CFisheyeRemap& Fisheye() const { return m_fisheye; }

private:
    struct Source {
        const uint8_t* data[4];
        int stride[4];
        int width;
        int height;
        int format;      // AVPixelFormat
        bool fullRange;
    };

    struct Scaler {
        struct Key {
            int sourceWidth, sourceHeight, sourceFormat;
            bool fullRange;
            int width, height, format;
            bool operator==(const Key& other) const;
        };
        SwsContext* context = nullptr;
        Key key{};
    };

    static Source SourceOf(const AVFrame& frame, bool deinterlace);
    static Source SourceOf(const CPicture& picture);
    static bool Prepare(Scaler& scaler, const Source& source, int width, int height, int format);
    static bool Scale(Scaler& scaler, const Source& source, CPicture& target);
    // Scale from the decoded frame, through block means where the target is far smaller.
    bool ScaleFrame(const Source& source, CPicture& target);
    // A limited-range 4:2:0 source into a 4:2:0 target of another size through the plane
    // scaler; false when it does not serve them.
    bool ScalePlanes(const Source& source, CPicture& target);
    static void Rotate(const CPicture& source, CPicture& target, bool clockwise);

    CFisheyeRemap m_fisheye;
    CPlaneScaler m_planeScaler;
    Scaler m_scale;
    Scaler m_convert;
    Scaler m_fisheyeInput;
    CPicture m_stage;
    CPicture m_reduced;
    CPicture m_rotated;
    CPicture m_fisheyeSource;
};

} // namespace Vistrel
