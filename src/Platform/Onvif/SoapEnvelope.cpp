/*
 * Builds a complete SOAP message in memory: the envelope, a header with optional addressing and
 * credentials, and a body filled in by the caller's function. The password itself is not written;
 * a digest of it goes out together with the nonce and creation time it was made from, so the
 * receiver can repeat the calculation. Nothing is kept between calls, and a new nonce is drawn for
 * each message that carries credentials.
 */
#include "SoapEnvelope.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace OnvifLib {

namespace {
const QString kWsse = QStringLiteral(
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-secext-1.0.xsd");
const QString kWsu = QStringLiteral(
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-wssecurity-utility-1.0.xsd");
const QString kDigestType = QStringLiteral(
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-username-token-profile-1.0#PasswordDigest");
const QString kBase64Type = QStringLiteral(
    "http://docs.oasis-open.org/wss/2004/01/oasis-200401-wss-soap-message-security-1.0#Base64Binary");
}  // namespace

QByteArray SoapEnvelope::build(const BodyWriter& body, const SoapSecurity* security,
                               const QString& action, const QString& to)
{
    QByteArray out;
    QXmlStreamWriter xml(&out);
    xml.writeStartDocument();
    xml.writeNamespace(Ns::soap, QStringLiteral("s"));
    xml.writeStartElement(Ns::soap, QStringLiteral("Envelope"));
    xml.writeStartElement(Ns::soap, QStringLiteral("Header"));
    // The destination is written only along with an action; without one, to is ignored.
    if (!action.isEmpty()) {
        xml.writeNamespace(Ns::addressing, QStringLiteral("wsa"));
        xml.writeTextElement(Ns::addressing, QStringLiteral("Action"), action);
        if (!to.isEmpty())
            xml.writeTextElement(Ns::addressing, QStringLiteral("To"), to);
    }
    // Null security or an empty user name gives a message without credentials.
    if (security && !security->user.isEmpty())
        writeSecurity(xml, *security);
    xml.writeEndElement();
    xml.writeStartElement(Ns::soap, QStringLiteral("Body"));
    // The writer must close every element it opens, because the two end calls that follow are
    // meant for Body and Envelope.
    body(xml);
    xml.writeEndElement();
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

QByteArray SoapEnvelope::passwordDigest(const QByteArray& nonce, const QByteArray& created,
                                        const QString& password)
{
    QCryptographicHash sha1(QCryptographicHash::Sha1);
    // The digest takes the nonce as raw bytes, not in the Base64 form sent in the message, and the
    // order of the three parts is fixed.
    sha1.addData(nonce);
    sha1.addData(created);
    sha1.addData(password.toUtf8());
    return sha1.result().toBase64();
}

void SoapEnvelope::writeSecurity(QXmlStreamWriter& xml, const SoapSecurity& security)
{
    QByteArray nonce(16, '\0');
    // Four 32-bit values fill exactly the 16 bytes of the nonce.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(nonce.data()), 4);
    // The time is given on the device's clock, as a device may refuse a token that looks too old
    // or too new: with an offset of 5000 ms, 12:00:00 here is sent as 12:00:05.
    const QDateTime deviceNow =
        QDateTime::currentDateTimeUtc().addMSecs(security.clockOffsetMs);
    const QByteArray created =
        deviceNow.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")).toLatin1();

    xml.writeNamespace(kWsse, QStringLiteral("wsse"));
    xml.writeNamespace(kWsu, QStringLiteral("wsu"));
    xml.writeStartElement(kWsse, QStringLiteral("Security"));
    xml.writeAttribute(Ns::soap, QStringLiteral("mustUnderstand"), QStringLiteral("1"));
    xml.writeStartElement(kWsse, QStringLiteral("UsernameToken"));
    xml.writeTextElement(kWsse, QStringLiteral("Username"), security.user);
    xml.writeStartElement(kWsse, QStringLiteral("Password"));
    xml.writeAttribute(QStringLiteral("Type"), kDigestType);
    // Uses the same created bytes that are written below; formatting the time a second time could
    // give another millisecond and a digest that does not match.
    xml.writeCharacters(QString::fromLatin1(passwordDigest(nonce, created, security.password)));
    xml.writeEndElement();
    xml.writeStartElement(kWsse, QStringLiteral("Nonce"));
    xml.writeAttribute(QStringLiteral("EncodingType"), kBase64Type);
    xml.writeCharacters(QString::fromLatin1(nonce.toBase64()));
    xml.writeEndElement();
    xml.writeTextElement(kWsu, QStringLiteral("Created"), QString::fromLatin1(created));
    xml.writeEndElement();
    xml.writeEndElement();
}

}  // namespace OnvifLib
