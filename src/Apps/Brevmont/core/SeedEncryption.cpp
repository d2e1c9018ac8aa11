/*
 * Turns passwords into their stored form and back with SEED-CBC from libgcrypt. The text functions
 * convert between QString, UTF-8 and Base64 and call the buffer functions, which add or check the
 * padding. Those run SeedCbcInPlace on the output buffer with a cipher handle cached per thread.
 * The overloads without a key use CSeedKey::Current().
 */
#include "SeedEncryption.h"

#include "CSeedKey.h"

#include <QByteArray>
#include <QTextCodec>

#include <gcrypt.h>

#include <climits>
#include <cstring>
#include <mutex>

namespace {

constexpr int kBlock = 16;
constexpr int kUtf8Mib = 106;

// Stored passwords are UTF-8 text; the garbage of a wrong key or damaged text almost never is.
bool IsUtf8(const QByteArray& bytes)
{
    QTextCodec::ConverterState state;
    QTextCodec::codecForMib(kUtf8Mib)->toUnicode(bytes.constData(), bytes.size(), &state);
    // A character cut off at the end of the data counts in remainingChars, not invalidChars, so
    // both are needed.
    return state.invalidChars == 0 && state.remainingChars == 0;
}

void CutAtNul(QByteArray& bytes)
{
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
}

void InitializeGcrypt()
{
    // libgcrypt wants the version check first and the finished mark last; call_once makes other
    // threads wait until both are done.
    static std::once_flag once;
    std::call_once(once, [] {
        gcry_check_version(nullptr);
        gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
        gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
    });
}

// A cipher handle per thread, keyed once per key: the key schedule is not rebuilt for every text.
class CThreadCipher
{
public:
    ~CThreadCipher()
    {
        if (m_handle)
            gcry_cipher_close(m_handle);
    }

    // Null when the cipher cannot be opened or keyed.
    gcry_cipher_hd_t Keyed(const unsigned char* key)
    {
        if (!m_handle && gcry_cipher_open(&m_handle, GCRY_CIPHER_SEED, GCRY_CIPHER_MODE_CBC, 0) != 0) {
            m_handle = nullptr;
            return nullptr;
        }
        // After a failed setkey m_keyed is false, so the next call tries again even with the same
        // key.
        if (!m_keyed || std::memcmp(m_key, key, kBlock) != 0) {
            m_keyed = gcry_cipher_setkey(m_handle, key, kBlock) == 0;
            std::memcpy(m_key, key, kBlock);
        }
        return m_keyed ? m_handle : nullptr;
    }

private:
    gcry_cipher_hd_t m_handle = nullptr;
    unsigned char m_key[kBlock] = {};
    bool m_keyed = false;
};

// Runs SEED-CBC over length bytes of data in place (length a multiple of 16).
bool SeedCbcInPlace(bool encrypt, const unsigned char* key, const unsigned char* iv, unsigned char* data,
                    int length)
{
    InitializeGcrypt();
    thread_local CThreadCipher cipher;
    gcry_cipher_hd_t handle = cipher.Keyed(key);
    // Set for every text, because the reused handle still holds the chaining state of the previous
    // one.
    if (!handle || gcry_cipher_setiv(handle, iv, kBlock) != 0)
        return false;
    // A null input of length 0 tells libgcrypt to work in place on data.
    const gcry_error_t error = encrypt ? gcry_cipher_encrypt(handle, data, length, nullptr, 0)
                                       : gcry_cipher_decrypt(handle, data, length, nullptr, 0);
    return error == 0;
}

} // namespace

int SEED_CBC_Encrypt(const unsigned char* key, const unsigned char* iv, const unsigned char* plain, int length,
                     unsigned char* out)
{
    // The upper limit leaves room for 16 padding bytes, so length + pad cannot overflow.
    if (!key || !iv || !out || length < 0 || (length > 0 && !plain) || length > INT_MAX - kBlock)
        return 0;
    // From 1 to 16: 5 bytes get 11 for a total of 16, while 16 bytes get a whole extra block for a
    // total of 32.
    const int pad = kBlock - length % kBlock;
    const int total = length + pad;
    if (length > 0)
        std::memmove(out, plain, length);
    std::memset(out + length, pad, pad);
    if (!SeedCbcInPlace(true, key, iv, out, total)) {
        // By now out holds the plain text, so a failure clears it.
        std::memset(out, 0, total);
        return 0;
    }
    return total;
}

int SEED_CBC_Decrypt(const unsigned char* key, const unsigned char* iv, const unsigned char* cipher, int length,
                     unsigned char* out)
{
    if (!key || !iv || !cipher || !out || length <= 0 || length % kBlock != 0)
        return -1;
    std::memmove(out, cipher, length);
    if (!SeedCbcInPlace(false, key, iv, out, length))
        return -1;
    // Every padding byte holds the pad count; a wrong key or damaged text rarely gives that.
    const int pad = out[length - 1];
    // With length at least 16, this range keeps length - pad from going negative in the loop
    // below.
    if (pad < 1 || pad > kBlock)
        return -1;
    for (int i = length - pad; i < length - 1; ++i) {
        if (out[i] != pad)
            return -1;
    }
    return length - pad;
}

QString EncryptStrBySEED(const QString& plain)
{
    return EncryptStrBySEED(plain, CSeedKey::Current());
}

QString EncryptStrBySEED(const QString& plain, const CSeedKey& key)
{
    if (!key.IsValid())
        return QString();
    const QByteArray bytes = plain.toUtf8();
    // Same size as SEED_CBC_Encrypt writes: 5 - 5 + 16 = 16, and 16 - 0 + 16 = 32.
    QByteArray cipher(bytes.size() - bytes.size() % kBlock + kBlock, '\0');
    const int length = SEED_CBC_Encrypt(key.Key(), key.Iv(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                        bytes.size(), reinterpret_cast<unsigned char*>(cipher.data()));
    if (length == 0)
        return QString();
    return QString::fromLatin1(cipher.left(length).toBase64());
}

QString DecryptStrBySEED(const QString& stored, bool* ok)
{
    return DecryptStrBySEED(stored, CSeedKey::Current(), ok);
}

QString DecryptStrBySEED(const QString& stored, const CSeedKey& key, bool* ok)
{
    if (ok)
        *ok = false;
    QByteArray text = stored.toUtf8();
    // Cut before decoding, because fromBase64 skips characters outside its alphabet and would read
    // on past the NUL.
    CutAtNul(text);
    const QByteArray cipher = QByteArray::fromBase64(text);
    if (cipher.isEmpty() || !key.IsValid())
        return QString();
    QByteArray plain(cipher.size(), '\0');
    const int length = SEED_CBC_Decrypt(key.Key(), key.Iv(), reinterpret_cast<const unsigned char*>(cipher.constData()),
                                        cipher.size(), reinterpret_cast<unsigned char*>(plain.data()));
    // A length of 0 is not a failure but a stored empty password.
    if (length < 0)
        return QString();
    plain.truncate(length);
    if (!IsUtf8(plain))
        return QString();
    CutAtNul(plain);
    if (ok)
        *ok = true;
    // The literal keeps an empty password from being null, which is how failures are returned.
    return plain.isEmpty() ? QStringLiteral("") : QString::fromUtf8(plain);
}
