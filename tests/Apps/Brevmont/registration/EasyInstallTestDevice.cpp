#include "EasyInstallTestDevice.h"

#include "ArdovaTestDevice.h"

#include <QThread>

namespace {

const QByteArray kDescriptionPath = "/config.txt";
const QByteArray kLoginPath = "/system/network.php";
const QByteArray kRecorderLoginPath = "/setup.cgi?setup_code=1040100";

} // namespace

const QByteArray EasyInstallTestDevice::kUser = "installer";
const QByteArray EasyInstallTestDevice::kPassword = "s3cret";

EasyInstallTestDevice::EasyInstallTestDevice(Kind kind, const QByteArray& mac, InFlight* inFlight)
    : m_kind(kind), m_mac(mac), m_pInFlight(inFlight),
      m_server(std::make_unique<LoopbackHttpServer>(
          [this](const LoopbackHttpServer::Request& request) { return Respond(request); }))
{
}

EasyInstallTestDevice::~EasyInstallTestDevice() = default;

quint16 EasyInstallTestDevice::Start()
{
    m_port = m_server->Start();
    return m_port;
}

QByteArray EasyInstallTestDevice::SearchReply(const QByteArray& mac) const
{
    return ArdovaTestDevice::reply(mac, "1.0",
                                   {{QStringLiteral("ip"), "127.0.0.1"},
                                    {QStringLiteral("httpPort"), QByteArray::number(m_port)},
                                    {QStringLiteral("model"), m_nChannels ? "EI-NVR" : "EI-CAM"},
                                    {QStringLiteral("name"), "Cam " + m_mac}});
}

void EasyInstallTestDevice::SetLogin(const QByteArray& user, const QByteArray& password)
{
    m_user = user;
    m_password = password;
}

int EasyInstallTestDevice::LoginRequests() const
{
    int count = 0;
    for (const LoopbackHttpServer::Request& request : m_server->Requests())
        count += request.Line().split(' ').value(1) == (m_nChannels ? kRecorderLoginPath : kLoginPath) ? 1 : 0;
    return count;
}

LoopbackHttpServer::Answer EasyInstallTestDevice::Respond(const LoopbackHttpServer::Request& request)
{
    if (m_kind == Kind::Silent)
        return LoopbackHttpServer::Silence();
    const int now = ++m_pInFlight->now;
    int peak = m_pInFlight->peak.load();
    while (now > peak && !m_pInFlight->peak.compare_exchange_weak(peak, now)) {
    }
    if (m_kind == Kind::Slow)
        QThread::msleep(kSlowMs);
    LoopbackHttpServer::Answer answer;
    const QByteArray path = request.Line().split(' ').value(1);
    if (path == kDescriptionPath) {
        const QByteArray mac = m_kind == Kind::OtherMac ? QByteArray("02:00:00:00:00:99") : m_mac;
        const QByteArray kind = m_nChannels ? "model=EI-NVR\nmodel_type=PNVR\ntotal_ch=" + QByteArray::number(m_nChannels)
                                            : QByteArray("model=EI-CAM\nmodel_type=IPCAM\ntotal_ch=1");
        answer = LoopbackHttpServer::Reply(200, kind + "\nmac=" + mac + "\nhttp_port=" + QByteArray::number(m_port)
                                                    + "\n");
    } else if (path == (m_nChannels ? kRecorderLoginPath : kLoginPath)) {
        answer = LoginAnswer(request);
    } else {
        answer = LoopbackHttpServer::Reply(404, "no such page");
    }
    answer.close = true;
    --m_pInFlight->now;
    return answer;
}

LoopbackHttpServer::Answer EasyInstallTestDevice::LoginAnswer(const LoopbackHttpServer::Request& request) const
{
    if (m_kind == Kind::NotFound)
        return LoopbackHttpServer::Reply(404, "no such page");
    const bool right = request.Header("Authorization") == "Basic " + (m_user + ':' + m_password).toBase64();
    if (m_kind == Kind::Refuse || !right) {
        LoopbackHttpServer::Answer answer;
        answer.parts << "HTTP/1.1 401 Unauthorized\r\nWWW-Authenticate: Basic realm=\"device\"\r\n"
                        "Content-Length: 0\r\n\r\n";
        return answer;
    }
    return LoopbackHttpServer::Reply(200, "network settings");
}
