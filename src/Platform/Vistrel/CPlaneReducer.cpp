/*
 * Shrinks a plane by averaging square blocks. FactorFor picks the factor and Reduce turns it into
 * a template argument, so that the loops over a block's rows have constant bounds. Nothing is kept
 * between calls; the working sums live on the stack.
 */
#include "CPlaneReducer.h"

#include <cstddef>
#include <initializer_list>

namespace Vistrel {

namespace {

// Sums the block's rows column by column, then adds neighbouring sums in pairs until a sum
// covers a block; plain loops over 16-bit sums that the compiler turns into vector code.
template <int Factor>
void ReduceBy(const uint8_t* from, int fromStride, uint8_t* to, int toStride, int width, int height)
{
    // width * Factor must not exceed kMaxSourceWidth, or these buffers overrun; FactorFor answers
    // 1 for wider sources. Sixteen bits suffice: the largest block sums to 64 * 255 = 16320.
    uint16_t columns[CPlaneReducer::kMaxSourceWidth];
    uint16_t pairs[CPlaneReducer::kMaxSourceWidth / 2];
    const int sourceWidth = width * Factor;
    for (int y = 0; y < height; ++y) {
        const uint8_t* rows[Factor];
        for (int line = 0; line < Factor; ++line)
            rows[line] = from + (ptrdiff_t(y) * Factor + line) * fromStride;
        for (int x = 0; x < sourceWidth; ++x) {
            unsigned sum = 0;
            for (int line = 0; line < Factor; ++line)
                sum += rows[line][x];
            columns[x] = uint16_t(sum);
        }
        uint16_t* sums = columns;
        // The two buffers swap roles on each pass: for factor 8 and width 100 the sums go 800,
        // 400, 200, 100.
        for (int span = sourceWidth; span > width; span /= 2) {
            uint16_t* halved = sums == columns ? pairs : columns;
            for (int x = 0; x < span / 2; ++x)
                halved[x] = uint16_t(sums[2 * x] + sums[2 * x + 1]);
            sums = halved;
        }
        uint8_t* out = to + ptrdiff_t(y) * toStride;
        // Adding half the block's size rounds to nearest: for factor 2, a sum of 7 gives (7 + 2) /
        // 4 = 2.
        for (int x = 0; x < width; ++x)
            out[x] = uint8_t((sums[x] + Factor * Factor / 2) / (Factor * Factor));
    }
}

} // namespace

int CPlaneReducer::FactorFor(int width, int height, int targetWidth, int targetHeight)
{
    if (width > kMaxSourceWidth)
        return 1;
    for (int factor : {8, 4, 2}) {
        if (targetWidth > 0 && targetHeight > 0 && width / factor >= targetWidth && height / factor >= targetHeight)
            return factor;
    }
    return 1;
}

void CPlaneReducer::Reduce(int factor, const uint8_t* from, int fromStride, uint8_t* to, int toStride, int width,
                           int height)
{
    // Any other factor, 1 included, writes nothing.
    if (factor == 8)
        ReduceBy<8>(from, fromStride, to, toStride, width, height);
    else if (factor == 4)
        ReduceBy<4>(from, fromStride, to, toStride, width, height);
    else if (factor == 2)
        ReduceBy<2>(from, fromStride, to, toStride, width, height);
}

} // namespace Vistrel
