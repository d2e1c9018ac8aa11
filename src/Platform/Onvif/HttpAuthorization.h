#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

namespace OnvifLib {

// The answer to an HTTP authentication challenge: Digest (RFC 7616: SHA-256, SHA-512-256 and
// MD5, each also as "-sess", qop "auth" or none) preferred over Basic.
class HttpAuthorization {
public:
    struct Challenge {
        QByteArray scheme;                      // lower case
        QMap<QByteArray, QByteArray> params;    // names lower case, values unquoted
    };

    // The challenges of a WWW-Authenticate value; several may be joined by commas.
    static QList<Challenge> parse(const QByteArray& header);
    // The Authorization value for the best challenge that can be answered. ONVIF_OK; ONVIF_ERR_AUTH
    // without any challenge; ONVIF_ERR_INCOMPATIBLE when no challenge names a known scheme,
    // algorithm and quality of protection.
    static int answer(const QByteArray& header, const QString& user, const QString& password,
                      const QByteArray& method, const QByteArray& uri, QByteArray* authorization);

private:
    static QByteArray digest(const Challenge& challenge, int algorithm, const QString& user,
                             const QString& password, const QByteArray& method, const QByteArray& uri);
};

}  // namespace OnvifLib
