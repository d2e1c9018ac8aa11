#pragma once

// HMAC (RFC 2104) with MD5 and a 64-byte block.
extern "C" void hmac_md5(const unsigned char* text, int textLength, const unsigned char* key, int keyLength,
                         unsigned char digest[16]);
