#include "CSeedKey.h"

#include <QDebug>
#include <QFile>
#include <QStandardPaths>

#include <cctype>

const char CSeedKey::kFileName[] = "seed.key";

namespace {

// The built-in pair, used when the work directory holds no key file.
const char kDefaultKeyHex[] = "7ba954ce1fb810fa3b8eb76143e715f0";
const char kDefaultIvHex[] = "ddb2979f21a01abf6335ea78002a8cc1";

// Far above the 64 digits and some whitespace of a valid file.
constexpr qint64 kMaxFileSize = 4096;

} // namespace

CSeedKey CSeedKey::Default()
{
    return FromHex(QByteArray(kDefaultKeyHex) + kDefaultIvHex);
}

CSeedKey CSeedKey::FromWorkDirectory(const QString& dir)
{
    QFile file(dir + QLatin1Char('/') + QLatin1String(kFileName));
    if (!file.exists())
        return Default();
    CSeedKey pair;
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) {
        qDebug("[CSeedKey::FromWorkDirectory] ERROR - cannot read the key file %s", qUtf8Printable(file.fileName()));
        return pair;
    }
    pair = FromHex(file.readAll());
    if (!pair.IsValid())
        qDebug("[CSeedKey::FromWorkDirectory] ERROR - the key file %s is malformed", qUtf8Printable(file.fileName()));
    return pair;
}

const CSeedKey& CSeedKey::Current()
{
    static const CSeedKey current =
        FromWorkDirectory(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return current;
}

bool CSeedKey::IsValid() const
{
    return m_key.size() == kSize && m_iv.size() == kSize;
}

const unsigned char* CSeedKey::Key() const
{
    return reinterpret_cast<const unsigned char*>(m_key.constData());
}

const unsigned char* CSeedKey::Iv() const
{
    return reinterpret_cast<const unsigned char*>(m_iv.constData());
}

CSeedKey CSeedKey::FromHex(const QByteArray& text)
{
    CSeedKey pair;
    const QByteArray digits = text.simplified().replace(' ', QByteArray());
    if (digits.size() != 4 * kSize)
        return pair;
    for (const char digit : digits) {
        if (!std::isxdigit(static_cast<unsigned char>(digit)))
            return pair;
    }
    const QByteArray bytes = QByteArray::fromHex(digits);
    pair.m_key = bytes.left(kSize);
    pair.m_iv = bytes.mid(kSize);
    return pair;
}
