/*
 * Hashes a message of any length in pieces: MD5Init, then MD5Update for each piece, then MD5Final.
 * The running state lives in the caller's context. Full blocks of 64 bytes are hashed at once and
 * the rest waits in the buffer, whose fill level is worked out from the bit count. Because
 * MD5Final wipes the context, another message needs MD5Init again.
 */
#include "MD5.h"

#include <cstring>

namespace {

constexpr uint32_t kSine[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// The row is the round, the column the step modulo 4.
constexpr int kShift[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

uint32_t RotateLeft(uint32_t x, int n)
{
    // n must lie between 1 and 31, since shifting by 32 is undefined; the kShift values run from 4
    // to 23.
    return (x << n) | (x >> (32 - n));
}

void Transform(uint32_t state[4], const unsigned char block[64])
{
    uint32_t x[16];
    // Building the words by shifts reads them low byte first on every machine and needs no
    // alignment of the block.
    for (int i = 0; i < 16; ++i)
        x[i] = uint32_t(block[i * 4]) | uint32_t(block[i * 4 + 1]) << 8 | uint32_t(block[i * 4 + 2]) << 16
               | uint32_t(block[i * 4 + 3]) << 24;
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (int i = 0; i < 64; ++i) {
        const int round = i / 16;
        uint32_t f;
        int g;
        // Each round visits the 16 words in its own order. Step 17 lies in round 1 and takes word
        // (5 * 17 + 1) % 16 = 6.
        switch (round) {
        case 0: f = (b & c) | (~b & d); g = i; break;
        case 1: f = (b & d) | (c & ~d); g = (5 * i + 1) % 16; break;
        case 2: f = b ^ c ^ d; g = (3 * i + 5) % 16; break;
        default: f = c ^ (b | ~d); g = (7 * i) % 16; break;
        }
        // Worked out before the registers move on, because it needs all four old values.
        const uint32_t next = b + RotateLeft(a + f + kSine[i] + x[g], kShift[round][i % 4]);
        a = d;
        d = c;
        c = b;
        b = next;
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

} // namespace

extern "C" void MD5Init(MD5Context* context)
{
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
    context->count[0] = context->count[1] = 0;
}

extern "C" void MD5Update(MD5Context* context, const void* input, unsigned int length)
{
    const auto* bytes = static_cast<const unsigned char*>(input);
    // The count is in bits: after 100 bytes it is 800, and 800 / 8 modulo 64 gives 36 bytes
    // waiting.
    unsigned int used = (context->count[0] >> 3) & 63;
    const uint32_t bits = length << 3;
    context->count[0] += bits;
    // A sum smaller than what was added has wrapped around, so one is carried into the high word.
    if (context->count[0] < bits)
        ++context->count[1];
    // These are the top three bits of the length that the shift by 3 pushed out.
    context->count[1] += length >> 29;
    unsigned int pos = 0;
    if (used && length >= 64 - used) {
        std::memcpy(context->buffer + used, bytes, 64 - used);
        Transform(context->state, context->buffer);
        pos = 64 - used;
        used = 0;
    }
    if (used == 0) {
        for (; pos + 64 <= length; pos += 64)
            Transform(context->state, bytes + pos);
    }
    if (pos < length)
        std::memcpy(context->buffer + used, bytes + pos, length - pos);
}

extern "C" void MD5Final(unsigned char digest[16], MD5Context* context)
{
    // The length is saved before the padding, because MD5Update counts the padding too.
    unsigned char bits[8];
    for (int i = 0; i < 8; ++i)
        bits[i] = static_cast<unsigned char>(context->count[i / 4] >> (8 * (i % 4)));
    const unsigned int used = (context->count[0] >> 3) & 63;
    static const unsigned char kPadding[64] = {0x80};
    // Pads up to 56 bytes modulo 64, leaving room for the 8 length bytes. With 10 bytes waiting 46
    // are added; with 60 waiting 60 are added, which runs into a further block.
    MD5Update(context, kPadding, used < 56 ? 56 - used : 120 - used);
    MD5Update(context, bits, 8);
    for (int i = 0; i < 16; ++i)
        digest[i] = static_cast<unsigned char>(context->state[i / 4] >> (8 * (i % 4)));
    std::memset(context, 0, sizeof(*context));
}
