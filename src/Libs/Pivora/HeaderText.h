#pragma once

#include <QByteArray>
#include <QString>

namespace Pivora {

// True when the text may stand in a request line or header: no blank and no control character.
bool IsHeaderSafe(const QByteArray& text);
bool IsHeaderSafe(const QString& text);

// True when a credential may be sent: no control character. Blanks are allowed, since credentials
// only travel encoded (Basic token, quoted Digest fields).
bool IsCredentialSafe(const QByteArray& text);
bool IsCredentialSafe(const QString& text);

// The Base64 text of "user:password" for a Basic line; empty when it cannot be made.
QByteArray BasicToken(const QByteArray& userAndPassword);

// The request on one line (line ends written as \r\n) with the value of every Authorization and
// Proxy-Authorization field masked.
QString MaskedForLog(const QString& request);

} // namespace Pivora
