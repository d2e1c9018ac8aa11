/*
 * Turns a fisheye picture into dewarped views by looking up, for an output pixel, the source pixel
 * to copy. Remap compares mode, sizes, strides and view version with the key of the last build and
 * calls Build when they differ. Build sends an output position through Direction, which gives a
 * viewing ray, and SourceOf, which projects that ray onto the source, and stores the result as a
 * plane offset. SetView raises the version, so a moved view shows at the next Remap. PositionAt
 * needs an earlier Remap, since it reads mode and size from the stored key.
 */
#include "CFisheyeRemap.h"

#include "CPicture.h"
#include "YVODefine.h"

extern "C" {
#include <libavutil/frame.h>
}

#include <algorithm>
#include <cmath>

namespace Vistrel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;
constexpr double kQuadCeilingFov = 80.0;
constexpr double kQuadWallFov = 45.0;
constexpr double kPeriCeilingSpan = 70.0; // degrees below the horizon shown per strip
constexpr double kPeriWallLatitude = 45.0;

// A positive angle turns the lens axis (0, 0, 1) towards negative y, which is up in the picture.
void RotateX(double d[3], double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double y = d[1] * c - d[2] * s;
    const double z = d[1] * s + d[2] * c;
    d[1] = y;
    d[2] = z;
}

// A positive angle turns the lens axis towards positive x, to the right.
void RotateY(double d[3], double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double x = d[0] * c + d[2] * s;
    const double z = -d[0] * s + d[2] * c;
    d[0] = x;
    d[2] = z;
}

// Leaves z alone, so a ray keeps its angle off the lens axis.
void RotateZ(double d[3], double angle)
{
    const double c = std::cos(angle), s = std::sin(angle);
    const double x = d[0] * c - d[1] * s;
    const double y = d[0] * s + d[1] * c;
    d[0] = x;
    d[1] = y;
}

} // namespace

// Strides take part because the tables hold offsets computed from them; version stands in for the
// view settings.
bool CFisheyeRemap::Key::operator==(const Key& other) const
{
    return mode == other.mode && sourceWidth == other.sourceWidth && sourceHeight == other.sourceHeight
        && lumaStride == other.lumaStride && chromaStride == other.chromaStride && width == other.width
        && height == other.height && evenLines == other.evenLines && version == other.version;
}

CFisheyeRemap::CFisheyeRemap()
{
    for (unsigned i = 0; i < m_views.size(); ++i)
        m_views[i] = View{0.0f, 0.0f, 1.0f};
}

// When several bits are set the earliest test wins, so the quad modes go before the peri modes.
CFisheyeRemap::Mode CFisheyeRemap::ModeOf(uint32_t filterMask)
{
    if (filterMask & YVO_FILTER_QUAD_CEILING)
        return QuadCeiling;
    if (filterMask & YVO_FILTER_QUAD_WALL)
        return QuadWall;
    if (filterMask & YVO_FILTER_PERI_CEILING)
        return PeriCeiling;
    if (filterMask & YVO_FILTER_PERI_WALL)
        return PeriWall;
    return None;
}

bool CFisheyeRemap::SetView(unsigned view, const View& value, bool relative)
{
    if (view >= m_views.size() || !std::isfinite(value.pan) || !std::isfinite(value.tilt) || !std::isfinite(value.zoom))
        return false;
    View& current = m_views[view];
    if (relative) {
        current.pan += value.pan;
        current.tilt += value.tilt;
        current.zoom += value.zoom;
    } else {
        current = value;
    }
    // fmod keeps the sign: 350 plus a relative 20 gives 10, and -350 minus 20 gives -10.
    current.pan = std::fmod(current.pan, 360.0f);
    current.tilt = std::clamp(current.tilt, -90.0f, 90.0f);
    // Direction divides the field of view by zoom, so zoom must stay above zero. At 0.5 the
    // ceiling view opens to 160 degrees, still below the 180 where the tangent has no finite
    // value.
    current.zoom = std::clamp(current.zoom, 0.5f, 8.0f);
    ++m_version;
    return true;
}

bool CFisheyeRemap::GetView(unsigned view, View& value) const
{
    if (view >= m_views.size())
        return false;
    value = m_views[view];
    return true;
}

// The viewing direction (x right, y down, z along the lens axis) at an output
// position given in pixels.
bool CFisheyeRemap::Direction(Mode mode, double x, double y, int width, int height, double d[3]) const
{
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x >= width || y >= height)
        return false;
    switch (mode) {
    case QuadCeiling:
    case QuadWall: {
        const double halfW = width / 2.0, halfH = height / 2.0;
        // Quadrants 0 and 1 are the upper row, 2 and 3 the lower; the number also picks the view.
        const unsigned quadrant = (y >= halfH ? 2u : 0u) + (x >= halfW ? 1u : 0u);
        const View& view = m_views[quadrant];
        // fmod restarts the position in each quadrant, and u runs from -1 at its left edge towards
        // 1 at its right. At width 640, x = 400 leaves 80 of 320, so u = -0.5.
        const double u = (std::fmod(x, halfW) / halfW) * 2.0 - 1.0;
        const double v = (std::fmod(y, halfH) / halfH) * 2.0 - 1.0;
        const bool ceiling = mode == QuadCeiling;
        const double fov = (ceiling ? kQuadCeilingFov : kQuadWallFov) / view.zoom;
        const double t = std::tan(fov * kDeg / 2.0);
        d[0] = u * t;
        // The field of view spans the quadrant's width; the height ratio gives both directions the
        // same scale, so shapes are not stretched.
        d[1] = v * t * (halfH / halfW);
        d[2] = 1.0;
        // Tilt has to come before the turn about the lens axis. The turn then keeps the slant, and
        // views with equal tilt look equally far off the axis.
        if (ceiling) {
            // Default views look 60 degrees off the axis, a quarter turn apart.
            RotateX(d, (60.0 + view.tilt) * kDeg);
            RotateZ(d, (quadrant * 90.0 + view.pan) * kDeg);
        } else {
            // Default views look level, side by side across the half sphere.
            RotateX(d, view.tilt * kDeg);
            RotateY(d, (-67.5 + quadrant * 45.0 + view.pan) * kDeg);
        }
        return true;
    }
    case PeriCeiling: {
        // Two strips of 180 degrees each, the horizon at the top of each.
        const double halfH = height / 2.0;
        // Row runs from 0 towards 1 within a strip, so theta falls from 90 degrees at its top
        // towards 20 at its bottom.
        const double row = std::fmod(y, halfH) / halfH;
        const double theta = (90.0 - row * kPeriCeilingSpan) * kDeg;
        const double phi = ((x / width) * 180.0 + (y >= halfH ? 180.0 : 0.0)) * kDeg;
        d[0] = std::sin(theta) * std::cos(phi);
        d[1] = std::sin(theta) * std::sin(phi);
        d[2] = std::cos(theta);
        return true;
    }
    case PeriWall: {
        const double longitude = (x / width - 0.5) * 180.0 * kDeg;
        const double latitude = (0.5 - y / height) * 2.0 * kPeriWallLatitude * kDeg;
        d[0] = std::cos(latitude) * std::sin(longitude);
        // y points down, so the upper half with its positive latitude needs a negative y.
        d[1] = -std::sin(latitude);
        d[2] = std::cos(latitude) * std::cos(longitude);
        return true;
    }
    // No pixel gets a direction without a mode, so Build keeps its -1 entries and the picture
    // comes out blank.
    case None:
        break;
    }
    return false;
}

// The ray need not have unit length. With a 1920 x 1080 source the radius is 540; a ray 45 degrees
// off the axis towards positive x gives r = 270 and lands at (1230, 540).
bool CFisheyeRemap::SourceOf(const double d[3], int sourceWidth, int sourceHeight, double& sx, double& sy) const
{
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (length <= 0)
        return false;
    // Rounding can push the quotient slightly past 1, where acos would return NaN.
    const double theta = std::acos(std::clamp(d[2] / length, -1.0, 1.0));
    if (theta > kPi / 2)
        return false;
    const double radius = std::min(sourceWidth, sourceHeight) / 2.0;
    const double r = radius * theta / (kPi / 2);
    const double phi = std::atan2(d[1], d[0]);
    sx = sourceWidth / 2.0 + r * std::cos(phi);
    sy = sourceHeight / 2.0 + r * std::sin(phi);
    return sx >= 0 && sy >= 0 && sx < sourceWidth && sy < sourceHeight;
}

void CFisheyeRemap::Build(const Key& key)
{
    // Pixel centres are scaled up to full picture coordinates, so luma and chroma share one
    // geometry: with scale 2, chroma pixel 0 looks from 1.0, the middle of luma pixels 0 and 1.
    auto fill = [&](std::vector<int32_t>& table, int width, int height, int scale, int stride) {
        table.assign(size_t(width) * size_t(height), -1);
        const int sourceWidth = key.sourceWidth / scale, sourceHeight = key.sourceHeight / scale;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                double d[3], sx, sy;
                if (!Direction(key.mode, (x + 0.5) * scale, (y + 0.5) * scale, key.width, key.height, d)
                    || !SourceOf(d, key.sourceWidth, key.sourceHeight, sx, sy))
                    continue;
                // The cap matters for odd sizes: at source width 1921, sx = 1920.5 gives chroma
                // column 960, but 1921 / 2 counts columns 0 to 959.
                int ix = std::min(int(sx) / scale, sourceWidth - 1);
                int iy = std::min(int(sy) / scale, sourceHeight - 1);
                if (key.evenLines)
                    iy &= ~1;
                table[size_t(y) * size_t(width) + size_t(x)] = iy * stride + ix;
            }
        }
    };
    fill(m_luma, key.width, key.height, 1, key.lumaStride);
    fill(m_chroma, key.width / 2, key.height / 2, 2, key.chromaStride);
    m_key = key;
    m_built = true;
}

void CFisheyeRemap::Remap(const AVFrame& source, Mode mode, bool evenLinesOnly, CPicture& target)
{
    const Key key{mode, source.width, source.height, source.linesize[0], source.linesize[1],
                  target.Width(), target.Height(), evenLinesOnly, m_version};
    if (!m_built || !(key == m_key))
        Build(key);
    auto apply = [](const std::vector<int32_t>& table, const uint8_t* from, uint8_t* to, int width, int height,
                     int stride, uint8_t blank) {
        for (int y = 0; y < height; ++y) {
            const int32_t* row = table.data() + size_t(y) * size_t(width);
            uint8_t* out = to + size_t(y) * size_t(stride);
            for (int x = 0; x < width; ++x)
                out[x] = row[x] >= 0 ? from[row[x]] : blank;
        }
    };
    // Luma 16 with chroma 128 is black in limited-range video; pixels without a source get it.
    apply(m_luma, source.data[0], target.Plane(0), key.width, key.height, target.Stride(0), 16);
    apply(m_chroma, source.data[1], target.Plane(1), key.width / 2, key.height / 2, target.Stride(1), 128);
    apply(m_chroma, source.data[2], target.Plane(2), key.width / 2, key.height / 2, target.Stride(2), 128);
}

bool CFisheyeRemap::PositionAt(int x, int y, float& pan, float& tilt) const
{
    double d[3];
    if (!m_built || !Direction(m_key.mode, x + 0.5, y + 0.5, m_key.width, m_key.height, d))
        return false;
    const double length = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Pan lies between -180 and 180, and tilt is 0 on the lens axis and 90 at the edge of the half
    // sphere. They describe the ray itself, unlike the view offsets that SetView takes.
    pan = float(std::atan2(d[1], d[0]) / kDeg);
    tilt = float(std::acos(std::clamp(d[2] / length, -1.0, 1.0)) / kDeg);
    return true;
}

} // namespace Vistrel
