/*
 * Computes the hash values of HTTP digest authentication and writes them as hex text.
 * DigestCalcHA1 makes the session key, and its text goes into DigestCalcResponse as ha1, where it
 * is hashed with the nonce fields and a hash of the method and URI. Both feed their parts piece by
 * piece into a context on the stack, so the calls share no state.
 */
#include "HttpDigest.h"

#include "MD5.h"

#include <cstring>
#include <initializer_list>

namespace {

// Feeds texts to the context with a colon between them; a null text counts as empty.
void UpdateJoined(MD5Context* context, std::initializer_list<const char*> texts)
{
    bool first = true;
    for (const char* text : texts) {
        if (!first)
            MD5Update(context, ":", 1);
        first = false;
        if (text)
            MD5Update(context, text, static_cast<unsigned int>(std::strlen(text)));
    }
}

bool IsEmpty(const char* text)
{
    return !text || !*text;
}

bool Equals(const char* text, const char* expected)
{
    return text && std::strcmp(text, expected) == 0;
}

} // namespace

extern "C" void CvtHex(const unsigned char bin[16], char hex[33])
{
    static const char kDigits[] = "0123456789abcdef";
    for (int i = 0; i < 16; ++i) {
        // High half first: 0x5e becomes '5' and then 'e'.
        hex[i * 2] = kDigits[bin[i] >> 4];
        hex[i * 2 + 1] = kDigits[bin[i] & 15];
    }
    hex[32] = 0;
}

extern "C" void DigestCalcHA1(const char* algorithm, const char* user, const char* realm, const char* password,
                              const char* nonce, const char* cnonce, char sessionKey[33])
{
    MD5Context context;
    unsigned char ha1[16];
    MD5Init(&context);
    UpdateJoined(&context, {user, realm, password});
    MD5Final(ha1, &context);
    if (Equals(algorithm, "md5-sess")) {
        // MD5Final has zeroed the context, so it must be set up again before the second hash.
        MD5Init(&context);
        MD5Update(&context, ha1, sizeof(ha1));
        MD5Update(&context, ":", 1);
        UpdateJoined(&context, {nonce, cnonce});
        MD5Final(ha1, &context);
    }
    CvtHex(ha1, sessionKey);
}

extern "C" void DigestCalcResponse(const char ha1[33], const char* nonce, const char* nonceCount,
                                   const char* cnonce, const char* qop, const char* method,
                                   const char* digestUri, const char hEntity[33], char response[33])
{
    MD5Context context;
    unsigned char digest[16];
    char ha2[33];
    MD5Init(&context);
    UpdateJoined(&context, {method, digestUri});
    if (Equals(qop, "auth-int")) {
        // UpdateJoined puts colons only between its own texts, so the one before the entity hash
        // is added here, also when hEntity is null.
        MD5Update(&context, ":", 1);
        if (hEntity)
            MD5Update(&context, hEntity, 32);
    }
    MD5Final(digest, &context);
    CvtHex(digest, ha2);

    MD5Init(&context);
    // Takes exactly 32 characters without looking for a terminator, so ha1 must hold a full hex
    // value.
    MD5Update(&context, ha1, 32);
    MD5Update(&context, ":", 1);
    if (IsEmpty(qop))
        UpdateJoined(&context, {nonce, ha2});
    else
        UpdateJoined(&context, {nonce, nonceCount, cnonce, qop, ha2});
    MD5Final(digest, &context);
    CvtHex(digest, response);
}
