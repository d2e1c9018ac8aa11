#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QXmlStreamWriter>

#include <functional>

namespace OnvifLib {

// Namespaces of the messages this library writes.
namespace Ns {
inline const QString soap = QStringLiteral("http://www.w3.org/2003/05/soap-envelope");
inline const QString device = QStringLiteral("http://www.onvif.org/ver10/device/wsdl");
inline const QString media = QStringLiteral("http://www.onvif.org/ver10/media/wsdl");
inline const QString events = QStringLiteral("http://www.onvif.org/ver10/events/wsdl");
inline const QString ptz = QStringLiteral("http://www.onvif.org/ver20/ptz/wsdl");
inline const QString schema = QStringLiteral("http://www.onvif.org/ver10/schema");
inline const QString notification = QStringLiteral("http://docs.oasis-open.org/wsn/b-2");
inline const QString addressing = QStringLiteral("http://www.w3.org/2005/08/addressing");
}  // namespace Ns

// Credentials of a WS-Security UsernameToken and the device's clock.
struct SoapSecurity {
    QString user;
    QString password;
    qint64 clockOffsetMs = 0;  // device clock minus local clock
};

// Writes SOAP 1.2 envelopes with an optional UsernameToken (password digest) header.
class SoapEnvelope {
public:
    using BodyWriter = std::function<void(QXmlStreamWriter&)>;

    // action and to, when given, become WS-Addressing headers.
    static QByteArray build(const BodyWriter& body, const SoapSecurity* security,
                            const QString& action = {}, const QString& to = {});
    // Base64 of SHA-1(nonce + created + password).
    static QByteArray passwordDigest(const QByteArray& nonce, const QByteArray& created,
                                     const QString& password);

private:
    static void writeSecurity(QXmlStreamWriter& xml, const SoapSecurity& security);
};

}  // namespace OnvifLib
