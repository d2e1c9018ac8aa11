/*
 * Plays the login page of a simulated device by deciding the answer to each request that the HTTP
 * server passes in. The constructor gives that server a callback into Respond, which checks the
 * path, then the kind, then the login, and builds one answer from them. Requests hands back what
 * the server has recorded.
 */
#include "LoopbackDeviceWeb.h"

#include "OnvifTestCertificate.h"

#include <QUrlQuery>

// The callback holds this, so the object must stay where it is while the server lives. m_server is
// declared last and so destroyed first, before the members that Respond reads.
LoopbackDeviceWeb::LoopbackDeviceWeb(Kind kind, const QByteArray& page, const QByteArray& user,
                                     const QByteArray& password)
    : m_kind(kind), m_page(page), m_user(user), m_password(password),
      m_server(std::make_unique<LoopbackHttpServer>(
          [this](const LoopbackHttpServer::Request& request) { return Respond(request); }))
{
}

LoopbackDeviceWeb::~LoopbackDeviceWeb() = default;

quint16 LoopbackDeviceWeb::Start()
{
    // The certificate is made afresh at each TLS start and set before the server listens; if
    // making it fails, nothing listens and the port is 0.
    if (m_kind == Kind::TlsLogin) {
        QSslCertificate certificate;
        QSslKey key;
        if (!OnvifFixture::OnvifTestCertificate::generate(&certificate, &key))
            return 0;
        m_server->SetTls(certificate, key);
    }
    return m_server->Start();
}

QList<LoopbackHttpServer::Request> LoopbackDeviceWeb::Requests() const
{
    return m_server->Requests();
}

bool LoopbackDeviceWeb::RightLogin(const LoopbackHttpServer::Request& request) const
{
    // User "a" with password "b" must send "Basic YTpi", the Base64 of "a:b". The header is
    // compared byte for byte, the form fields after percent-decoding.
    const QByteArray basic = "Basic " + (m_user + ':' + m_password).toBase64();
    const QUrlQuery form(QString::fromLatin1(request.body));
    const auto field = [&form](const char* name) {
        return form.queryItemValue(QLatin1String(name), QUrl::FullyDecoded).toUtf8();
    };
    return request.Header("Authorization") == basic && field("app") == "get" && field("user") == m_user
           && field("pwd") == m_password;
}

LoopbackHttpServer::Answer LoopbackDeviceWeb::Respond(const LoopbackHttpServer::Request& request) const
{
    // "GET /login HTTP/1.1" splits into three, and the path is item 1. value() gives an empty
    // array for a line with too few items, which ends as a 404 unless the page is empty too.
    const QList<QByteArray> line = request.Line().split(' ');
    LoopbackHttpServer::Answer answer;
    answer.close = true;
    if (line.value(1) != m_page || m_kind == Kind::NotFound) {
        answer.parts << LoopbackHttpServer::Response(404, "no such page");
        return answer;
    }
    if (m_kind == Kind::ServerError) {
        answer.parts << LoopbackHttpServer::Response(500, "failed");
        return answer;
    }
    // Slow does not return here: it adds its delay and goes on to the login check, whose answer
    // becomes the second part.
    if (m_kind == Kind::Slow) {
        answer.parts << QByteArray();
        answer.delayMs = kSlowMs;
    }
    if (RightLogin(request)) {
        answer.parts << LoopbackHttpServer::Response(200, "network settings");
        return answer;
    }
    answer.parts << "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"device\"\r\n"
                    "Content-Length: 0\r\n\r\n";
    return answer;
}
