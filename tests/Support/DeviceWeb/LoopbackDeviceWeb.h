#pragma once

#include "LoopbackHttpServer.h"

#include <QByteArray>

#include <memory>

// The web server of one simulated device on 127.0.0.1. It serves its login page only (any
// other path: 404) and answers that page as its kind says; a login is right when the
// Basic authorisation and the form body both carry the device's account.
class LoopbackDeviceWeb
{
public:
    enum class Kind {
        Login,        // 200 for the right login, else 401 with a challenge
        NotFound,     // 404
        ServerError,  // 500
        Slow,         // as Login, after kSlowMs
        TlsLogin,     // as Login, over TLS with a self-signed certificate
    };
    static constexpr int kSlowMs = 5000;

    LoopbackDeviceWeb(Kind kind, const QByteArray& page, const QByteArray& user, const QByteArray& password);
    ~LoopbackDeviceWeb();

    // The port it listens on; 0 when it could not start.
    quint16 Start();
    QList<LoopbackHttpServer::Request> Requests() const;

private:
    LoopbackHttpServer::Answer Respond(const LoopbackHttpServer::Request& request) const;
    bool RightLogin(const LoopbackHttpServer::Request& request) const;

    Kind m_kind;
    QByteArray m_page;
    QByteArray m_user;
    QByteArray m_password;
    std::unique_ptr<LoopbackHttpServer> m_server;
};
