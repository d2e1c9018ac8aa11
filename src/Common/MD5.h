#pragma once

#include <cstdint>

// MD5 as RFC 1321 gives it, with the caller's context.
extern "C" {

struct MD5Context
{
    uint32_t state[4];
    uint32_t count[2]; // message length in bits, low word first
    unsigned char buffer[64];
};

void MD5Init(MD5Context* context);
void MD5Update(MD5Context* context, const void* input, unsigned int length);
// Writes the digest and clears the context.
void MD5Final(unsigned char digest[16], MD5Context* context);

}

static_assert(sizeof(MD5Context) == 88, "MD5 context keeps the RFC 1321 layout");
