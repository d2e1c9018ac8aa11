#include "HeaderText.h"

#include "Base64.h"

#include <QRegularExpression>

#include <cstdlib>

namespace Pivora {

namespace {

bool HasNoByteBelow(const QByteArray& text, unsigned char lowestAllowed)
{
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < lowestAllowed || byte == 0x7F)
            return false;
    }
    return true;
}

} // namespace

bool IsHeaderSafe(const QByteArray& text)
{
    return HasNoByteBelow(text, 0x21);
}

bool IsHeaderSafe(const QString& text)
{
    return IsHeaderSafe(text.toUtf8());
}

bool IsCredentialSafe(const QByteArray& text)
{
    return HasNoByteBelow(text, 0x20);
}

bool IsCredentialSafe(const QString& text)
{
    return IsCredentialSafe(text.toUtf8());
}

QByteArray BasicToken(const QByteArray& userAndPassword)
{
    char* encoded = base64_encode(reinterpret_cast<const unsigned char*>(userAndPassword.constData()),
                                  userAndPassword.size());
    if (!encoded)
        return QByteArray();
    const QByteArray token(encoded);
    free(encoded);
    return token;
}

QString MaskedForLog(const QString& request)
{
    static const QRegularExpression credentials(
        QStringLiteral("^((?:Proxy-)?Authorization:[ \\t]*[^ \\t\\r\\n]*)[^\\r\\n]*"),
        QRegularExpression::MultilineOption | QRegularExpression::CaseInsensitiveOption);
    QString masked = request;
    masked.replace(credentials, QStringLiteral("\\1 ****"));
    return masked.replace(QStringLiteral("\r\n"), QStringLiteral("\\r\\n"));
}

} // namespace Pivora
