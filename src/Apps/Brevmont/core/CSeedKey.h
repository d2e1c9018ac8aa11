#pragma once

#include <QByteArray>
#include <QString>

// The 16-byte key and 16-byte initialisation vector of stored passwords.
// They come from the key file in the work directory when it is present,
// otherwise from the built-in default. Every writer and reader of one store
// must use the same pair.
class CSeedKey
{
public:
    static constexpr int kSize = 16;
    // Text file holding 64 hexadecimal digits: the key, then the vector.
    // Whitespace between the digits is ignored.
    static const char kFileName[];

    static CSeedKey Default();
    // The pair of <dir>/<kFileName>; the default when the file is absent; an
    // invalid pair when the file is present but cannot be read or is malformed.
    static CSeedKey FromWorkDirectory(const QString& dir);
    // The process-wide pair, read once from the application-data directory.
    static const CSeedKey& Current();

    bool IsValid() const;
    const unsigned char* Key() const;
    const unsigned char* Iv() const;

private:
    CSeedKey() = default;
    static CSeedKey FromHex(const QByteArray& hex);

    QByteArray m_key;
    QByteArray m_iv;
};
