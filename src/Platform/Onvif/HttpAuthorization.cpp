/*
 * Reads the challenges of a reply header and builds the header value that answers the strongest
 * one usable. parse splits the text into schemes with their parameters, answer ranks the Digest
 * challenges by their place in kAlgorithms and falls back to Basic, and digest computes the
 * hashes. No state is kept between calls, so a Digest answer belongs to one challenge and to one
 * request with the given method and uri.
 */
#include "HttpAuthorization.h"

#include "OnvifRecords.h"

#include <gcrypt.h>

#include <QRandomGenerator>

namespace OnvifLib {

namespace {

struct Algorithm {
    const char* name;   // as the challenge names it
    int hash;           // libgcrypt's hash
};

// In order of preference.
const Algorithm kAlgorithms[] = {
    {"SHA-256", GCRY_MD_SHA256},
    {"SHA-512-256", GCRY_MD_SHA512_256},
    {"MD5", GCRY_MD_MD5},
};

QByteArray hashHex(int algorithm, const QByteArray& data)
{
    // libgcrypt wants its version check before other calls, as that initialises the library. The
    // static runs it once, even when several threads arrive together.
    static const bool ready = gcry_check_version(nullptr) != nullptr;
    Q_UNUSED(ready);
    QByteArray out(int(gcry_md_get_algo_dlen(algorithm)), '\0');
    gcry_md_hash_buffer(algorithm, out.data(), data.constData(), size_t(data.size()));
    return out.toHex();
}

bool isSeparator(char c)
{
    return c == ' ' || c == '\t' || c == ',';
}

QByteArray readToken(const QByteArray& text, int& at)
{
    const int start = at;
    while (at < text.size() && !isSeparator(text[at]) && text[at] != '=')
        ++at;
    return text.mid(start, at - start);
}

// Reads a bare token or a quoted string from at. Inside quotes a backslash is dropped and the
// character after it taken as it is, so an escaped quote doesn't end the value.
QByteArray readValue(const QByteArray& text, int& at)
{
    if (at >= text.size() || text[at] != '"')
        return readToken(text, at);
    QByteArray value;
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        if (text[at] == '\\' && at + 1 < text.size())
            ++at;
        value += text[at];
    }
    // Steps over the closing quote. When that quote is missing, at ends one past the size, so
    // callers must test with "<", not for equality.
    ++at;
    return value;
}

void skipBlanks(const QByteArray& text, int& at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
}

QByteArray quoted(const QByteArray& value)
{
    QByteArray out = value;
    // Backslashes are doubled first; the other way round, the ones added before quotes would be
    // doubled too.
    out.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + out + '"';
}

// The challenge's algorithm in kAlgorithms, with whether it is the session form; -1 when unknown.
int algorithmOf(const HttpAuthorization::Challenge& challenge, bool* session)
{
    // A challenge without an algorithm means MD5. "SHA-256-sess" becomes "SHA-256-SESS", loses its
    // last five characters and gives index 0 with session set.
    QByteArray name = challenge.params.value("algorithm", "MD5").toUpper();
    *session = name.endsWith("-SESS");
    if (*session)
        name.chop(5);
    for (int i = 0; i < int(std::size(kAlgorithms)); ++i) {
        if (name == kAlgorithms[i].name)
            return i;
    }
    return -1;
}

bool offersAuth(const HttpAuthorization::Challenge& challenge)
{
    // No qop at all is the older Digest form, which digest can answer. A list such as "auth-int,
    // auth" passes through its second entry, while "auth-int" alone is refused.
    if (!challenge.params.contains("qop"))
        return true;
    for (const QByteArray& qop : challenge.params.value("qop").split(',')) {
        if (qop.trimmed().toLower() == "auth")
            return true;
    }
    return false;
}

}  // namespace

QList<HttpAuthorization::Challenge> HttpAuthorization::parse(const QByteArray& header)
{
    QList<Challenge> challenges;
    int at = 0;
    // A word followed by "=" is a parameter of the latest challenge, and any other word opens a
    // new one. So in: Digest realm="a, b", nonce=x, Basic realm="c" the comma inside the quotes
    // stays in the value, and Basic starts the second challenge.
    while (at < header.size()) {
        while (at < header.size() && isSeparator(header[at]))
            ++at;
        const QByteArray token = readToken(header, at);
        skipBlanks(header, at);
        if (at < header.size() && header[at] == '=' && !challenges.isEmpty()) {
            ++at;
            skipBlanks(header, at);
            challenges.last().params.insert(token.toLower(), readValue(header, at));
        } else if (at < header.size() && header[at] == '=') {
            // A parameter before any scheme belongs to nothing. Its value is still read to the
            // end, or words within its quotes would pass for schemes.
            ++at;
            readValue(header, at);
        } else if (!token.isEmpty()) {
            challenges.append(Challenge{token.toLower(), {}});
        }
    }
    return challenges;
}

int HttpAuthorization::answer(const QByteArray& header, const QString& user, const QString& password,
                              const QByteArray& method, const QByteArray& uri, QByteArray* authorization)
{
    const QList<Challenge> challenges = parse(header);
    if (challenges.isEmpty())
        return ONVIF_ERR_AUTH;
    const Challenge* best = nullptr;
    // Starts one past the last index, so any known algorithm beats it. With MD5 (2) offered before
    // SHA-256 (0) the latter wins; between equals the first stays.
    int bestAlgorithm = int(std::size(kAlgorithms));
    bool basic = false;
    for (const Challenge& challenge : challenges) {
        bool session = false;
        const int algorithm = challenge.scheme == "digest" ? algorithmOf(challenge, &session) : -1;
        if (algorithm >= 0 && algorithm < bestAlgorithm && offersAuth(challenge)
            && challenge.params.contains("nonce")) {
            best = &challenge;
            bestAlgorithm = algorithm;
        }
        basic |= challenge.scheme == "basic";
    }
    if (best) {
        *authorization = digest(*best, bestAlgorithm, user, password, method, uri);
        return ONVIF_OK;
    }
    if (basic) {
        *authorization = "Basic " + (user + QLatin1Char(':') + password).toUtf8().toBase64();
        return ONVIF_OK;
    }
    return ONVIF_ERR_INCOMPATIBLE;
}

QByteArray HttpAuthorization::digest(const Challenge& challenge, int algorithm, const QString& user,
                                     const QString& password, const QByteArray& method, const QByteArray& uri)
{
    const int hash = kAlgorithms[algorithm].hash;
    bool session = false;
    algorithmOf(challenge, &session);
    const QByteArray realm = challenge.params.value("realm");
    const QByteArray nonce = challenge.params.value("nonce");
    const bool withQop = challenge.params.contains("qop");
    const QByteArray cnonce = QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    // The count of requests made with this nonce. It is fixed at one, so an answer must not be
    // sent again for a second request.
    const QByteArray count = "00000001";
    QByteArray ha1 = hashHex(hash, user.toUtf8() + ':' + realm + ':' + password.toUtf8());
    if (session)
        ha1 = hashHex(hash, ha1 + ':' + nonce + ':' + cnonce);
    const QByteArray ha2 = hashHex(hash, method + ':' + uri);
    // The hashes are joined as hex text, not as raw bytes. Count and cnonce must be the very
    // strings written into the header below, since the server repeats this calculation from them.
    const QByteArray response = hashHex(hash, withQop ? ha1 + ':' + nonce + ':' + count + ':' + cnonce + ":auth:" + ha2
                                                      : ha1 + ':' + nonce + ':' + ha2);
    const bool userHash = challenge.params.value("userhash").toLower() == "true";
    // With userhash the header carries only a hash of the name, while ha1 above keeps using the
    // plain name.
    const QByteArray name = userHash ? hashHex(hash, user.toUtf8() + ':' + realm) : user.toUtf8();
    QByteArray out = "Digest username=" + quoted(name) + ", realm=" + quoted(realm) + ", nonce=" + quoted(nonce)
                     + ", uri=" + quoted(uri) + ", algorithm=" + challenge.params.value("algorithm", "MD5")
                     + ", response=" + quoted(response);
    if (withQop)
        out += ", qop=auth, nc=" + count + ", cnonce=" + quoted(cnonce);
    if (challenge.params.contains("opaque"))
        out += ", opaque=" + quoted(challenge.params.value("opaque"));
    if (userHash)
        out += ", userhash=true";
    return out;
}

}  // namespace OnvifLib
