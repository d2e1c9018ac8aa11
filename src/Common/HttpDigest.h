#pragma once

// HTTP digest authentication values of RFC 2617 as lower-case hexadecimal texts.
extern "C" {

void CvtHex(const unsigned char bin[16], char hex[33]);

// HA1 = MD5(user:realm:password); for "md5-sess" MD5 of those 16 bytes :nonce:cnonce.
void DigestCalcHA1(const char* algorithm, const char* user, const char* realm, const char* password,
                   const char* nonce, const char* cnonce, char sessionKey[33]);

// The request digest; qop "auth-int" adds the entity hash to HA2, an empty qop
// leaves out the nonce count, cnonce and qop.
void DigestCalcResponse(const char ha1[33], const char* nonce, const char* nonceCount, const char* cnonce,
                        const char* qop, const char* method, const char* digestUri, const char hEntity[33],
                        char response[33]);

}
