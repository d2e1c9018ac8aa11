#pragma once

#include <cstdint>
#include <vector>

namespace Vistrel {

// Scales 8-bit picture planes by bilinear interpolation, for targets of at least half the
// source's size in each direction (far smaller ones take block means first): each target line
// blends two source lines, then takes eight samples at a time out of the blend, two
// neighbours each, by byte shuffles and paired multiplies where the processor has SSSE3.
// Keeps the sample tables of the sizes it scaled last.
class CPlaneScaler
{
public:
    static constexpr int kMaxSide = 8192;

    // Whether the scaler takes a plane of that size to the target's.
    static bool Serves(int width, int height, int targetWidth, int targetHeight);
    void Scale(const uint8_t* from, int fromStride, int width, int height, uint8_t* to, int toStride, int targetWidth,
               int targetHeight);

private:
    // Where each target sample lies: its first source sample and the weight of the next one,
    // in 64ths; the last source sample has no next one (weight 0).
    struct Axis {
        int from = 0;
        int to = 0;
        std::vector<int> index;
        std::vector<uint8_t> weight;
    };
    // An axis laid out for eight target samples at a time: the block's first source sample,
    // then per block the shuffle of the sixteen source bytes after it into neighbour pairs and
    // the pairs' weights.
    struct Blocks {
        Axis axis;
        std::vector<int> start;
        std::vector<uint8_t> pairs;
        std::vector<int8_t> weights;
    };

    static Axis AxisFor(int from, int to);
    static Blocks BlocksFor(int from, int to);
    const Axis& Vertical(int from, int to);
    const Blocks& Horizontal(int from, int to);
    // Blends two lines with the second one's weight in 64ths.
    static void BlendLines(const uint8_t* first, const uint8_t* second, int weight, uint8_t* to, int width);
    static void Resample(const uint8_t* line, const Blocks& blocks, uint8_t* to);

    std::vector<Axis> m_listVertical;
    std::vector<Blocks> m_listHorizontal;
    // One blended line, with room for the last block's sixteen-byte read.
    std::vector<uint8_t> m_line;
};

} // namespace Vistrel
