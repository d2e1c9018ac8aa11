#pragma once

#include "LoopbackHttpServer.h"

#include <QByteArray>

#include <atomic>
#include <memory>

// The web server of one device of the broadcast search on 127.0.0.1: it serves its
// description as "/config.txt" and answers the camera login page as its kind says. Every
// request it is busy with counts in the shared in-flight counter, whose peak it keeps.
class EasyInstallTestDevice
{
public:
    enum class Kind {
        Accept,     // 200 for the right Basic login, else 401
        Refuse,     // 401 whatever the login
        NotFound,   // 404 on the login page
        Silent,     // takes the connection and never answers
        OtherMac,   // its description names another MAC address
        Slow,       // as Accept, each answer after kSlowMs
    };
    struct InFlight {
        std::atomic<int> now{0};
        std::atomic<int> peak{0};
    };
    static constexpr int kSlowMs = 2000;
    static const QByteArray kUser;
    static const QByteArray kPassword;

    EasyInstallTestDevice(Kind kind, const QByteArray& mac, InFlight* inFlight);
    ~EasyInstallTestDevice();

    // The login it accepts instead of kUser and kPassword.
    void SetLogin(const QByteArray& user, const QByteArray& password);
    // Answers over TLS with this certificate.
    void SetTls(const QSslCertificate& certificate, const QSslKey& key) { m_server->SetTls(certificate, key); }
    // Describes itself as a recorder ("PNVR") of that many channels instead of a camera.
    void SetRecorder(int channels) { m_nChannels = channels; }
    // The port it listens on; 0 when it could not start.
    quint16 Start();
    // The device's answer to a search, with its MAC text as given.
    QByteArray SearchReply(const QByteArray& mac) const;
    QByteArray SearchReply() const { return SearchReply(m_mac); }
    int LoginRequests() const;

private:
    LoopbackHttpServer::Answer Respond(const LoopbackHttpServer::Request& request);
    LoopbackHttpServer::Answer LoginAnswer(const LoopbackHttpServer::Request& request) const;

    Kind m_kind;
    QByteArray m_mac;
    InFlight* m_pInFlight;
    QByteArray m_user = kUser;
    QByteArray m_password = kPassword;
    int m_nChannels = 0;
    quint16 m_port = 0;
    std::unique_ptr<LoopbackHttpServer> m_server;
};
