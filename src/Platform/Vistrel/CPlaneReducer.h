#pragma once

#include <cstdint>

namespace Vistrel {

// Shrinks 8-bit picture planes by a whole factor (2, 4 or 8) in both directions, each output
// sample the rounded mean of its factor x factor block: the area filter at a fraction of a
// general scaler's cost, for pictures going into views far smaller than the decoded frame.
class CPlaneReducer
{
public:
    // The widest source row read.
    static constexpr int kMaxSourceWidth = 8192;

    // The largest factor (8, 4, 2, or 1 for none) that leaves a picture of at least the target's
    // size; 1 for sources wider than kMaxSourceWidth.
    static int FactorFor(int width, int height, int targetWidth, int targetHeight);
    // Writes width x height samples, reading factor times as many in each direction.
    static void Reduce(int factor, const uint8_t* from, int fromStride, uint8_t* to, int toStride, int width,
                       int height);
};

} // namespace Vistrel
