/*
 * Scales a plane line by line with 6-bit fixed-point weights. Scale looks up a vertical and a
 * horizontal table for the size pair, building them when absent, then for each target line
 * BlendLines mixes two source lines into m_line and Resample picks the target samples out of it.
 * The vector paths handle whole blocks and scalar loops finish the rest with the same rounding.
 * The tables and m_line are changed without a lock, so one scaler must not run Scale on two
 * threads at once.
 */
#include "CPlaneScaler.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <tmmintrin.h>
#define VISTREL_SSSE3 1
#endif

namespace Vistrel {

namespace {

// Weights are 64ths, so a pair's weights add up to 64. The largest sum, 255 * 64 + 32 = 16352,
// fits a signed 16-bit lane, and 64 itself fits the signed bytes that the paired multiply takes.
constexpr int kOne = 64;
constexpr int kBlock = 8;
constexpr int kBlockBytes = 16;

// For example 100 and 200 with weight 16 give (4800 + 3200 + 32) / 64 = 125.
inline uint8_t Mix(int first, int second, int weight)
{
    return uint8_t((first * (kOne - weight) + second * weight + kOne / 2) / kOne);
}

#ifdef VISTREL_SSSE3
bool HasSsse3()
{
    // The processor is asked once, at the first call.
    static const bool has = __builtin_cpu_supports("ssse3");
    return has;
}

// Sixteen samples of two lines at a time: the pairs (first, second) times (64 - weight, weight).
__attribute__((target("ssse3"))) int BlendLinesSsse3(const uint8_t* first, const uint8_t* second, int weight,
                                                     uint8_t* to, int width)
{
    // The low byte weighs the first line and the high byte the second, matching the order in which
    // the unpack steps below interleave a and b.
    const __m128i weights = _mm_set1_epi16(int16_t((weight << 8) | (kOne - weight)));
    const __m128i half = _mm_set1_epi16(kOne / 2);
    int x = 0;
    // Stops before a partial block and returns the number of samples done, from which the caller
    // goes on.
    for (; x + kBlockBytes <= width; x += kBlockBytes) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(first + x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + x));
        const __m128i low = _mm_srli_epi16(_mm_add_epi16(_mm_maddubs_epi16(_mm_unpacklo_epi8(a, b), weights), half), 6);
        const __m128i high = _mm_srli_epi16(_mm_add_epi16(_mm_maddubs_epi16(_mm_unpackhi_epi8(a, b), weights), half), 6);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), _mm_packus_epi16(low, high));
    }
    return x;
}

// Eight target samples per block, out of the sixteen line bytes from the block's start.
__attribute__((target("ssse3"))) void ResampleSsse3(const uint8_t* line, const int* start, const uint8_t* pairs,
                                                    const int8_t* weights, int blocks, uint8_t* to)
{
    const __m128i half = _mm_set1_epi16(kOne / 2);
    for (int block = 0; block < blocks; ++block) {
        // This reads sixteen bytes whatever is left of the line, so near the right edge it runs
        // past the last sample; the line must have that much room behind it.
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line + start[block]));
        const __m128i pair = _mm_shuffle_epi8(bytes, _mm_loadu_si128(reinterpret_cast<const __m128i*>(pairs)));
        const __m128i sum = _mm_maddubs_epi16(pair, _mm_loadu_si128(reinterpret_cast<const __m128i*>(weights)));
        const __m128i samples = _mm_srli_epi16(_mm_add_epi16(sum, half), 6);
        // The eight results are packed twice and the lower half is stored, so nothing is written
        // past the block's eight samples.
        _mm_storel_epi64(reinterpret_cast<__m128i*>(to + block * kBlock), _mm_packus_epi16(samples, samples));
        pairs += kBlockBytes;
        weights += kBlockBytes;
    }
}
#endif

} // namespace

bool CPlaneScaler::Serves(int width, int height, int targetWidth, int targetHeight)
{
    // Shrinking stops at one half because a block's sources must fit a sixteen-byte read: 1920 to
    // 960 is served, 1920 to 959 is not.
    return width >= 1 && height >= 1 && width <= kMaxSide && height <= kMaxSide && targetWidth >= 1 && targetHeight >= 1
        && targetWidth <= kMaxSide && targetHeight <= kMaxSide && 2 * targetWidth >= width && 2 * targetHeight >= height;
}

// Sample centres meet: target sample i lies at (i + 0.5) * from / to - 0.5 in the source.
CPlaneScaler::Axis CPlaneScaler::AxisFor(int from, int to)
{
    Axis axis;
    axis.from = from;
    axis.to = to;
    axis.index.resize(size_t(to));
    axis.weight.resize(size_t(to));
    const double step = double(from) / double(to);
    for (int i = 0; i < to; ++i) {
        // From 1920 to 1280 the step is 1.5, so sample 0 lies at 0.25 (index 0, weight 16) and
        // sample 1 at 1.75 (index 1, weight 48). When enlarging, the first positions fall below 0
        // and the last ones past the end, hence the clamp.
        const double at = std::clamp((i + 0.5) * step - 0.5, 0.0, double(from - 1));
        const int index = std::min(int(at), from - 1);
        axis.index[size_t(i)] = index;
        // Rounding can give a full 64, which takes the next sample alone.
        axis.weight[size_t(i)] = index == from - 1 ? 0 : uint8_t(std::lround((at - index) * kOne));
    }
    return axis;
}

// With at most two source samples per target sample, eight target samples and the next
// neighbour of the last lie within sixteen bytes of the block's first source sample.
CPlaneScaler::Blocks CPlaneScaler::BlocksFor(int from, int to)
{
    Blocks blocks;
    blocks.axis = AxisFor(from, to);
    // Whole blocks only: for 100 target samples 12 blocks cover 96, and Resample takes the last 4
    // from the axis table.
    const int count = to / kBlock;
    blocks.start.resize(size_t(count));
    blocks.pairs.resize(size_t(count) * kBlockBytes);
    blocks.weights.resize(size_t(count) * kBlockBytes);
    for (int block = 0; block < count; ++block) {
        const int start = blocks.axis.index[size_t(block * kBlock)];
        blocks.start[size_t(block)] = start;
        for (int k = 0; k < kBlock; ++k) {
            const size_t i = size_t(block * kBlock + k);
            const size_t at = size_t(block) * kBlockBytes + size_t(2 * k);
            const int index = blocks.axis.index[i];
            // Offsets are relative to the block's start. At the steepest step of 2 the eighth
            // sample lies 7 * 2 = 14 bytes on and its neighbour at 15, the last byte the shuffle
            // can reach.
            blocks.pairs[at] = uint8_t(index - start);
            // At the end of the line the neighbour is the last sample itself, so the offset never
            // points past the source.
            blocks.pairs[at + 1] = uint8_t(std::min(index + 1, from - 1) - start);
            blocks.weights[at] = int8_t(kOne - blocks.axis.weight[i]);
            blocks.weights[at + 1] = int8_t(blocks.axis.weight[i]);
        }
    }
    return blocks;
}

const CPlaneScaler::Axis& CPlaneScaler::Vertical(int from, int to)
{
    // The reference returned stays good until a later call adds or erases an entry in this list.
    for (const Axis& axis : m_listVertical) {
        if (axis.from == from && axis.to == to)
            return axis;
    }
    // Luma and chroma: two sizes in use at a time.
    if (m_listVertical.size() >= 2)
        m_listVertical.erase(m_listVertical.begin());
    m_listVertical.push_back(AxisFor(from, to));
    return m_listVertical.back();
}

const CPlaneScaler::Blocks& CPlaneScaler::Horizontal(int from, int to)
{
    for (const Blocks& blocks : m_listHorizontal) {
        if (blocks.axis.from == from && blocks.axis.to == to)
            return blocks;
    }
    // The entry added first goes, however recently it was used; a third size in regular use would
    // make the tables be rebuilt over and over.
    if (m_listHorizontal.size() >= 2)
        m_listHorizontal.erase(m_listHorizontal.begin());
    m_listHorizontal.push_back(BlocksFor(from, to));
    return m_listHorizontal.back();
}

void CPlaneScaler::BlendLines(const uint8_t* first, const uint8_t* second, int weight, uint8_t* to, int width)
{
    // With no weight on the second line, or the same line twice as at the bottom edge, the blend
    // equals the first line, so a copy does.
    if (weight == 0 || first == second) {
        std::memcpy(to, first, size_t(width));
        return;
    }
    int x = 0;
#ifdef VISTREL_SSSE3
    if (HasSsse3())
        x = BlendLinesSsse3(first, second, weight, to, width);
#endif
    // Finishes the samples after the last full sixteen, or the whole line without SSSE3.
    for (; x < width; ++x)
        to[x] = Mix(first[x], second[x], weight);
}

void CPlaneScaler::Resample(const uint8_t* line, const Blocks& blocks, uint8_t* to)
{
    const Axis& axis = blocks.axis;
    int i = 0;
#ifdef VISTREL_SSSE3
    if (HasSsse3()) {
        const int count = int(blocks.start.size());
        ResampleSsse3(line, blocks.start.data(), blocks.pairs.data(), blocks.weights.data(), count, to);
        // The scalar loop goes on at the first sample after the whole blocks.
        i = count * kBlock;
    }
#endif
    for (; i < axis.to; ++i) {
        const int index = axis.index[size_t(i)];
        to[i] = Mix(line[index], line[std::min(index + 1, axis.from - 1)], axis.weight[size_t(i)]);
    }
}

void CPlaneScaler::Scale(const uint8_t* from, int fromStride, int width, int height, uint8_t* to, int toStride,
                         int targetWidth, int targetHeight)
{
    // A size that Serves refuses leaves the target untouched.
    if (!Serves(width, height, targetWidth, targetHeight))
        return;
    // Both references live through the loop because the two lookups use separate lists; the second
    // cannot move the first's entry.
    const Axis& vertical = Vertical(height, targetHeight);
    const Blocks& horizontal = Horizontal(width, targetWidth);
    m_line.resize(size_t(width) + kBlockBytes);
    for (int y = 0; y < targetHeight; ++y) {
        const int index = vertical.index[size_t(y)];
        // Widened before multiplying, so that large offsets do not overflow an int.
        const uint8_t* first = from + ptrdiff_t(index) * fromStride;
        const uint8_t* second = from + ptrdiff_t(std::min(index + 1, height - 1)) * fromStride;
        BlendLines(first, second, vertical.weight[size_t(y)], m_line.data(), width);
        Resample(m_line.data(), horizontal, to + ptrdiff_t(y) * toStride);
    }
}

} // namespace Vistrel
