#pragma once

// Base64 with the RFC 4648 alphabet and '=' padding, without line breaks.
extern "C" {

// A new NUL-terminated text the caller releases with free(); null when the
// allocation fails or the length is negative.
char* base64_encode(const unsigned char* data, int length);

// Decodes in place into the start of text and answers the number of bytes, or -1
// for a character outside the alphabet or a group cut off by the end of the text.
// Decoding stops at a NUL that starts a group and after the group holding '='.
int base64_decode(unsigned char* text, unsigned int length);

}
