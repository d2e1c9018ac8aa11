#include "HmacMd5.h"

#include "MD5.h"

#include <cstring>

namespace {

constexpr int kBlock = 64;

unsigned int Length(int length)
{
    return length > 0 ? static_cast<unsigned int>(length) : 0;
}

} // namespace

extern "C" void hmac_md5(const unsigned char* text, int textLength, const unsigned char* key, int keyLength,
                         unsigned char digest[16])
{
    unsigned char block[kBlock] = {};
    MD5Context context;
    if (key && Length(keyLength) > kBlock) {
        MD5Init(&context);
        MD5Update(&context, key, Length(keyLength));
        MD5Final(block, &context);
    } else if (key) {
        std::memcpy(block, key, Length(keyLength));
    }
    unsigned char inner[kBlock], outer[kBlock];
    for (int i = 0; i < kBlock; ++i) {
        inner[i] = block[i] ^ 0x36;
        outer[i] = block[i] ^ 0x5c;
    }
    unsigned char innerDigest[16];
    MD5Init(&context);
    MD5Update(&context, inner, kBlock);
    if (text)
        MD5Update(&context, text, Length(textLength));
    MD5Final(innerDigest, &context);
    MD5Init(&context);
    MD5Update(&context, outer, kBlock);
    MD5Update(&context, innerDigest, sizeof(innerDigest));
    MD5Final(digest, &context);
}
