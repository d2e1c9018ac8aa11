#include "Base64.h"

#include <cstdlib>

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The 6-bit value of an alphabet character, or -1.
int SextetOf(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

} // namespace

extern "C" char* base64_encode(const unsigned char* data, int length)
{
    if (length < 0 || (length > 0 && !data))
        return nullptr;
    const size_t count = static_cast<size_t>(length);
    auto* text = static_cast<char*>(std::malloc(count * 2 + 20));
    if (!text)
        return nullptr;
    char* out = text;
    size_t i = 0;
    for (; i + 3 <= count; i += 3) {
        const unsigned b0 = data[i], b1 = data[i + 1], b2 = data[i + 2];
        *out++ = kAlphabet[b0 >> 2];
        *out++ = kAlphabet[((b0 & 3) << 4) | (b1 >> 4)];
        *out++ = kAlphabet[((b1 & 15) << 2) | (b2 >> 6)];
        *out++ = kAlphabet[b2 & 63];
    }
    if (count - i == 1) {
        const unsigned b0 = data[i];
        *out++ = kAlphabet[b0 >> 2];
        *out++ = kAlphabet[(b0 & 3) << 4];
        *out++ = '=';
        *out++ = '=';
    } else if (count - i == 2) {
        const unsigned b0 = data[i], b1 = data[i + 1];
        *out++ = kAlphabet[b0 >> 2];
        *out++ = kAlphabet[((b0 & 3) << 4) | (b1 >> 4)];
        *out++ = kAlphabet[(b1 & 15) << 2];
        *out++ = '=';
    }
    *out = 0;
    return text;
}

extern "C" int base64_decode(unsigned char* text, unsigned int length)
{
    if (!text)
        return length == 0 ? 0 : -1;
    int count = 0;
    for (unsigned int pos = 0; pos < length; pos += 4) {
        if (text[pos] == 0)
            return count;
        if (length - pos < 4)
            return -1;
        const unsigned char* group = text + pos;
        const int c0 = SextetOf(group[0]);
        const int c1 = SextetOf(group[1]);
        const bool pad2 = group[2] == '=';
        const bool pad3 = group[3] == '=';
        const int c2 = pad2 ? 0 : SextetOf(group[2]);
        const int c3 = pad3 ? 0 : SextetOf(group[3]);
        if (c0 < 0 || c1 < 0 || c2 < 0 || c3 < 0)
            return -1;
        text[count] = static_cast<unsigned char>(((c0 << 2) | (c1 >> 4)) & 255);
        if (pad2)
            return count + 1;
        text[count + 1] = static_cast<unsigned char>(((c1 << 4) | (c2 >> 2)) & 255);
        if (pad3)
            return count + 2;
        text[count + 2] = static_cast<unsigned char>(((c2 << 6) | c3) & 255);
        count += 3;
    }
    return count;
}
