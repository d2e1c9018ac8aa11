#pragma once

#include <QByteArray>

// The Authorization header of RTSP and tunnel requests: nothing until the server
// challenges (or Basic from the start when asked), then HTTP Basic or HTTP Digest
// (RFC 2617, with qop=auth when the server offers it). The scheme and the challenge
// outlive reconnections.
class CRtspAuth
{
public:
    enum Scheme { SchemeNone, SchemeBasic, SchemeDigest };

    void SetCredentials(const QByteArray& user, const QByteArray& password);
    // Basic from the first request, before any challenge.
    void UseBasic() { m_scheme = SchemeBasic; }
    Scheme GetScheme() const { return m_scheme; }
    // Reads the value of a WWW-Authenticate header; false for a scheme it does not speak.
    bool OnChallenge(const QByteArray& value);
    // The complete header line with its CR LF, or empty before any challenge or without credentials.
    QByteArray Line(const QByteArray& method, const QByteArray& uri);

    const QByteArray& GetRealm() const { return m_realm; }

private:
    QByteArray BasicLine() const;
    QByteArray DigestLine(const QByteArray& method, const QByteArray& uri);

    QByteArray m_user;
    QByteArray m_password;
    Scheme m_scheme = SchemeNone;
    QByteArray m_realm;
    QByteArray m_nonce;
    QByteArray m_opaque;
    QByteArray m_algorithm;
    bool m_qopAuth = false;
    unsigned m_nonceCount = 0;
};
