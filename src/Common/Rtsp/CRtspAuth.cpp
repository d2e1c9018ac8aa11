/*
 * Answers server challenges with Authorization lines. OnChallenge stores the scheme and its
 * parameters, and Line later combines them with the credentials for one method and address. The
 * nonce count carries over between calls and rises with each Digest line that uses qop, so Line
 * should be called once for each request sent, with exactly the method and address that request
 * carries.
 */
#include "CRtspAuth.h"

#include "Base64.h"
#include "HttpDigest.h"

#include <QList>
#include <QRandomGenerator>

#include <cstdlib>

namespace {

// The parameters of a challenge: name=value or name="quoted value", separated by commas.
// Line breaks and quotes never make it into a value, so a value cannot end a header line.
QList<QPair<QByteArray, QByteArray>> ChallengeParameters(const QByteArray& text)
{
    QList<QPair<QByteArray, QByteArray>> parameters;
    int at = 0;
    while (at < text.size()) {
        // Skips separators, so empty items and stray commas produce no parameters.
        while (at < text.size() && (text[at] == ' ' || text[at] == ',' || text[at] == '\t'))
            ++at;
        const int equals = text.indexOf('=', at);
        // Text without a further '=' cannot form a parameter and ends the reading.
        if (equals < 0)
            break;
        const QByteArray name = text.mid(at, equals - at).trimmed().toLower();
        at = equals + 1;
        QByteArray value;
        if (at < text.size() && text[at] == '"') {
            // A quoted value runs to its closing quote, so commas inside it do not split it:
            // realm="a,b", qop=auth gives a,b and auth. Without a closing quote the rest of the
            // text is the value.
            const int close = text.indexOf('"', at + 1);
            const int end = close < 0 ? text.size() : close;
            value = text.mid(at + 1, end - at - 1);
            at = end + 1;
        } else {
            const int comma = text.indexOf(',', at);
            const int end = comma < 0 ? text.size() : comma;
            value = text.mid(at, end - at).trimmed();
            at = end;
        }
        value.replace('\r', "").replace('\n', "").replace('"', "");
        parameters.append({name, value});
    }
    return parameters;
}

QByteArray RandomHex()
{
    // Padding keeps the length at 16 digits even for small numbers: 0xff becomes fourteen zeros
    // and ff.
    return QByteArray::number(QRandomGenerator::global()->generate64(), 16).rightJustified(16, '0');
}

} // namespace

void CRtspAuth::SetCredentials(const QByteArray& user, const QByteArray& password)
{
    m_user = user;
    m_password = password;
}

bool CRtspAuth::OnChallenge(const QByteArray& value)
{
    const QByteArray text = value.trimmed();
    if (text.left(5).toLower() == "basic") {
        m_scheme = SchemeBasic;
        return true;
    }
    // An unknown scheme changes nothing, so an earlier usable challenge stays in force.
    if (text.left(6).toLower() != "digest")
        return false;
    m_scheme = SchemeDigest;
    // A new challenge may omit these optional parameters, and values left from the previous one
    // would then be sent wrongly.
    m_opaque.clear();
    m_algorithm.clear();
    m_qopAuth = false;
    for (const auto& parameter : ChallengeParameters(text.mid(6))) {
        if (parameter.first == "realm")
            m_realm = parameter.second;
        else if (parameter.first == "nonce") {
            // The count belongs to one nonce: a repeated nonce goes on counting, while a new one
            // makes the next line start at 1 again.
            if (parameter.second != m_nonce)
                m_nonceCount = 0;
            m_nonce = parameter.second;
        } else if (parameter.first == "opaque")
            m_opaque = parameter.second;
        else if (parameter.first == "algorithm")
            m_algorithm = parameter.second;
        else if (parameter.first == "qop")
            m_qopAuth = parameter.second.split(',').contains("auth");
    }
    return true;
}

QByteArray CRtspAuth::Line(const QByteArray& method, const QByteArray& uri)
{
    // One of the two is enough: a user with an empty password still gets a line.
    if (m_user.isEmpty() && m_password.isEmpty())
        return QByteArray();
    switch (m_scheme) {
    case SchemeBasic: return BasicLine();
    case SchemeDigest: return DigestLine(method, uri);
    default: return QByteArray();
    }
}

QByteArray CRtspAuth::BasicLine() const
{
    const QByteArray pair = m_user + ':' + m_password;
    // The encoder returns a buffer that this method must free, or null, in which case no header is
    // sent.
    char* encoded = base64_encode(reinterpret_cast<const unsigned char*>(pair.constData()), pair.size());
    if (!encoded)
        return QByteArray();
    const QByteArray line = "Authorization: Basic " + QByteArray(encoded) + "\r\n";
    free(encoded);
    return line;
}

QByteArray CRtspAuth::DigestLine(const QByteArray& method, const QByteArray& uri)
{
    const bool session = m_algorithm.toLower() == "md5-sess";
    // The client nonce is needed with qop and with md5-sess; plain Digest goes without one.
    const QByteArray cnonce = (m_qopAuth || session) ? RandomHex() : QByteArray();
    // Raised before use and written as eight hex digits: the first line for a nonce carries
    // 00000001, the tenth 0000000a.
    const QByteArray nonceCount = m_qopAuth ? QByteArray::number(++m_nonceCount, 16).rightJustified(8, '0')
                                            : QByteArray();
    const QByteArray qop = m_qopAuth ? QByteArray("auth") : QByteArray();
    // Room for the 32 hex digits of an MD5 and the closing NUL.
    char ha1[33];
    // With md5-sess this hash also covers both nonces, so the cnonce passed here must be the very
    // one written into the line below, or the server computes another response.
    DigestCalcHA1(session ? "md5-sess" : "MD5", m_user.constData(), m_realm.constData(), m_password.constData(),
                  m_nonce.constData(), cnonce.constData(), ha1);
    char response[33];
    DigestCalcResponse(ha1, m_nonce.constData(), nonceCount.constData(), cnonce.constData(), qop.constData(),
                       method.constData(), uri.constData(), "", response);

    QByteArray line = "Authorization: Digest username=\"" + m_user + "\", realm=\"" + m_realm
        + "\", algorithm=\"" + (session ? QByteArray("MD5-sess") : QByteArray("MD5")) + "\", nonce=\"" + m_nonce
        + "\", uri=\"" + uri + "\", response=\"" + QByteArray(response) + '"';
    if (m_qopAuth)
        line += ", qop=auth, nc=" + nonceCount + ", cnonce=\"" + cnonce + '"';
    else if (session)
        line += ", cnonce=\"" + cnonce + '"';
    // The server expects its opaque value back unchanged, and only if it sent one.
    if (!m_opaque.isEmpty())
        line += ", opaque=\"" + m_opaque + '"';
    return line + "\r\n";
}
