#pragma once

#include <QString>

class CSeedKey;

// SEED in CBC mode with PKCS#5 padding to 16-byte blocks.
// Encrypt writes n - n % 16 + 16 bytes to out (which must hold them) and
// returns that count; 0 on bad arguments or a cipher failure.
int SEED_CBC_Encrypt(const unsigned char* key, const unsigned char* iv, const unsigned char* plain,
                     int length, unsigned char* out);
// Decrypt writes the plain bytes to out (which must hold length bytes) and
// returns their count, 0 for a text that held nothing. Returns -1 when the
// input cannot be decrypted: length not a positive multiple of 16, or padding
// that is not k bytes of value k, k from 1 to 16.
int SEED_CBC_Decrypt(const unsigned char* key, const unsigned char* iv, const unsigned char* cipher,
                     int length, unsigned char* out);

// The stored form of a password: SEED-CBC of its UTF-8 bytes, in Base64.
// An empty text when the key pair is invalid or the cipher fails.
QString EncryptStrBySEED(const QString& plain);
QString EncryptStrBySEED(const QString& plain, const CSeedKey& key);

// The password of a stored form, cut at its first NUL character. A text that
// cannot be decrypted, or whose plain bytes are not UTF-8, gives a null text and
// *ok false; a stored empty password gives an empty text that is not null and
// *ok true.
QString DecryptStrBySEED(const QString& stored, bool* ok = nullptr);
QString DecryptStrBySEED(const QString& stored, const CSeedKey& key, bool* ok = nullptr);
