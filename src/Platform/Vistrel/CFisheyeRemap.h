#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct AVFrame;

namespace Vistrel {

class CPicture;

// Dewarped views of a 180-degree fisheye picture with an equidistant lens
// (r = R * theta / 90 degrees, the image circle centred with R = half the
// shorter side). The map from output pixel to source pixel is cached and built
// again only when the mode, the sizes or a view change.
class CFisheyeRemap
{
public:
    enum Mode { None, QuadCeiling, QuadWall, PeriCeiling, PeriWall };

    struct View {
        float pan;   // degrees
        float tilt;  // degrees
        float zoom;  // 1: the view's own field of view
    };

    CFisheyeRemap();

    static Mode ModeOf(uint32_t filterMask);

    // Fills an I420 picture of its own size from a 4:2:0 planar source.
    void Remap(const AVFrame& source, Mode mode, bool evenLinesOnly, CPicture& target);

    // Quad views 0..3; relative adds to the current values.
    bool SetView(unsigned view, const View& value, bool relative);
    bool GetView(unsigned view, View& value) const;
    // Lens direction seen at an output pixel of the last remapped picture:
    // pan (azimuth around the lens axis) and tilt (angle off the axis), degrees.
    bool PositionAt(int x, int y, float& pan, float& tilt) const;

private:
    struct Key {
        Mode mode;
        int sourceWidth, sourceHeight, lumaStride, chromaStride, width, height;
        bool evenLines;
        unsigned version;
        bool operator==(const Key& other) const;
    };

    bool Direction(Mode mode, double x, double y, int width, int height, double d[3]) const;
    bool SourceOf(const double d[3], int sourceWidth, int sourceHeight, double& sx, double& sy) const;
    void Build(const Key& key);

    std::array<View, 4> m_views;
    unsigned m_version = 0;
    Key m_key{};
    bool m_built = false;
    std::vector<int32_t> m_luma;
    std::vector<int32_t> m_chroma;
};

} // namespace Vistrel
