#include "QPivoraV2.h"

#include "CBuffer.h"
#include "CReplyHead.h"
#include "CRtspAuth.h"
#include "CSocketReplyReader.h"
#include "HeaderText.h"
#include "QHttpProxyClient.h"
#include "SocketRoute.h"

#include <QDateTime>
#include <QTcpSocket>

namespace {

constexpr int kReplyWaitMs = 1000;
constexpr int kReplyDeadlineMs = 5000;
constexpr quint16 kDefaultHttpPort = 80;

const QString kUserAgent = QStringLiteral("JOV v2 Agent");
const QString kGetForm = QStringLiteral(
    "GET %1?%2 HTTP/1.1\r\nAccept: */*\r\nUser-Agent: %3\r\nHost: %4\r\n%5Connection: Keep-Alive\r\n\r\n");
const QString kPostForm = QStringLiteral("POST %1 HTTP/1.1\r\nAccept: */*\r\nUser-Agent: %2\r\nHost: %3\r\n%4"
                                         "Content-Length: %5\r\nConnection: Keep-Alive\r\n\r\n%6");
const QString kScriptGetForm = QStringLiteral(
    "GET %1?%2 HTTP/1.1\r\nAccept: */*\r\nUser-Agent: %3\r\nHost: %4\r\n%5Connection: Keep-Alive \r\n"
    "Content-Type: application/x-www-form-urlencoded\r\n\r\n");

bool IsAccepted(int status)
{
    return status >= 200 && status < 300;
}

} // namespace

QPivoraV2::QPivoraV2(QObject* parent)
    : PTZInterface(parent),
      m_pReplyBuffer(std::make_unique<CBuffer>(1024)),
      m_pReplyHead(std::make_unique<CReplyHead>()),
      m_pDigest(std::make_unique<CRtspAuth>())
{
}

QPivoraV2::~QPivoraV2()
{
    Disconnect();
}

bool QPivoraV2::Connect(_PTZ_CONNECT_PARAM record, bool reconnect)
{
    if (IsConnected())
        Disconnect();
    m_bStop = false;
    if (!reconnect)
        SetConnectInfo(record);
    if (!HasSafeTexts()) {
        qDebug("[QPivoraV2::Connect] ERROR - an address or credential holds a blank or control character");
        return false;
    }
    const QPair<QString, quint16> target = Pivora::ChooseRoute(m_param, m_pProxy);
    if (m_param.bSerialLine || !OpenSocket(target.first, target.second))
        return false;
    if (m_pProxy && m_pProxy->Open(m_pSocket) != 0) {
        qDebug("[QPivoraV2::Connect] ERROR - the proxy %s refused the tunnel", qPrintable(target.first));
        Disconnect();
        return false;
    }
    return true;
}

// A new socket to the target, waited for in steps that a stop ends early.
bool QPivoraV2::OpenSocket(const QString& host, quint16 port)
{
    DropSocket();
    m_pSocket = Pivora::OpenSocket(this, host, port, m_param.nConnectTimeout, m_bStop);
    if (m_pSocket)
        return true;
    qDebug("[QPivoraV2::Connect] ERROR - no connection to %s:%u", qPrintable(host), unsigned(port));
    return false;
}

void QPivoraV2::Disconnect()
{
    m_bStop = true;
    // The socket belongs to the owner's thread; a stop from elsewhere only ends a connect wait.
    if (QThread::currentThread() != thread() || m_param.bSerialLine)
        return;
    DropSocket();
}

bool QPivoraV2::IsConnected()
{
    return !m_param.bSerialLine && Pivora::IsLinkUp(m_pSocket);
}

int QPivoraV2::DoKeepAlive()
{
    const QByteArray query = "keepalive=" + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
    const int result = DoPtzControl(query.constData(), HTTP_GET);
    if (result != 0)
        Disconnect();
    return result;
}

int QPivoraV2::DoPtzControl(const char* query, _HTTP_METHOD method)
{
    SetBaseUrl();
    if (!MayCommand("DoPtzControl"))
        return -1;
    SetBase64String(m_param.strUserID, m_param.strPassword);
    if (!IsConnected())
        RemakeConnection();
    return Exchange(m_param.strBaseUrl, QByteArray(query), method, Form::Command);
}

int QPivoraV2::SendData(QString request, int /*length*/)
{
    if (request.isEmpty())
        return 0;
    qDebug("[QPivoraV2::SendData] INFO - ptz cmd: %s", qPrintable(Pivora::MaskedForLog(request)));
    if (!m_pSocket)
        return 0;
    const qint64 written = m_pSocket->write(request.toUtf8());
    m_pSocket->flush();
    return static_cast<int>(written);
}

int QPivoraV2::RecvData()
{
    if (!m_pSocket)
        return -1;
    const CSocketReplyReader reader(kReplyWaitMs, kReplyDeadlineMs);
    const int verdict = reader.Read(*m_pSocket, *m_pReplyBuffer,
                                    [this](char* reply, unsigned long length) { return ProcessRecv(reply, length); });
    if (verdict != 0) {
        qDebug("[QPivoraV2::RecvData] ERROR - no whole reply within the bounds");
        return -1;
    }
    const auto* bytes = reinterpret_cast<const char*>(m_pReplyBuffer->GetPtr());
    qDebug() << "[QPivoraV2::RecvData] INFO - reply:" << QByteArray(bytes, m_pReplyHead->GetHeadLength());
    m_strLastReply = QString::fromUtf8(bytes);
    return 0;
}

int QPivoraV2::ProcessRecv(char* buffer, unsigned long length)
{
    switch (m_pReplyHead->Read(buffer, length)) {
    case CReplyHead::Incomplete: return 1;
    case CReplyHead::Complete: m_nHttpStatus = m_pReplyHead->GetStatus(); return 0;
    default: return -1;
    }
}

bool QPivoraV2::MayCommand(const char* caller) const
{
    if (!m_param.bUsePtz)
        return false;
    if (!HasSafeTexts()) {
        qDebug("[QPivoraV2::%s] ERROR - an address holds a blank or control character, or a credential a control character", caller);
        return false;
    }
    return true;
}

bool QPivoraV2::HasSafeTexts() const
{
    return Pivora::HasSafeRoute(m_param) && Pivora::IsCredentialSafe(m_param.strUserID)
           && Pivora::IsCredentialSafe(m_param.strPassword);
}

void QPivoraV2::RemakeConnection()
{
    Connect(m_param, true);
}

int QPivoraV2::Exchange(const QString& path, const QByteArray& query, _HTTP_METHOD method, Form form)
{
    if (method != HTTP_GET && method != HTTP_POST)
        return -1;
    const int result = SendOnce(path, query, method, form);
    if (result != -3 || m_nHttpStatus != 401 || !TakeDigestChallenge())
        return result;
    if (!IsConnected())
        RemakeConnection();
    return SendOnce(path, query, method, form);
}

int QPivoraV2::SendOnce(const QString& path, const QByteArray& query, _HTTP_METHOD method, Form form)
{
    m_nHttpStatus = 0;
    if (m_pSocket && m_pSocket->bytesAvailable() > 0)
        m_pSocket->readAll(); // late bytes of an earlier exchange
    m_strLastRequest = Compose(path, query, method, form);
    if (SendData(m_strLastRequest, m_strLastRequest.size()) <= 0)
        return -2;
    if (RecvData() != 0) {
        DropSocket();
        return -3;
    }
    if (m_pReplyHead->GetValue("Connection").compare("close", Qt::CaseInsensitive) == 0)
        DropSocket();
    return IsAccepted(m_nHttpStatus) ? 0 : -3;
}

QString QPivoraV2::Compose(const QString& path, const QByteArray& query, _HTTP_METHOD method, Form form)
{
    const QString authorization = AuthorizationLine(path, query, method);
    const QString text = QString::fromUtf8(query);
    if (method == HTTP_POST)
        return kPostForm.arg(path, kUserAgent, HostField(), authorization, QString::number(query.size()), text);
    return (form == Form::Script ? kScriptGetForm : kGetForm).arg(path, text, kUserAgent, HostField(), authorization);
}

QString QPivoraV2::AuthorizationLine(const QString& path, const QByteArray& query, _HTTP_METHOD method)
{
    if (!m_bDigest)
        return m_param.strAuthorization;
    m_pDigest->SetCredentials(m_param.strUserID.toUtf8(), m_param.strPassword.toUtf8());
    const QByteArray uri = method == HTTP_GET ? path.toUtf8() + '?' + query : path.toUtf8();
    return QString::fromUtf8(m_pDigest->Line(method == HTTP_GET ? "GET" : "POST", uri));
}

QString QPivoraV2::HostField() const
{
    const auto port = static_cast<quint16>(m_param.nPort);
    return port == kDefaultHttpPort ? m_param.strAddress : m_param.strAddress + QLatin1Char(':') + QString::number(port);
}

bool QPivoraV2::TakeDigestChallenge()
{
    for (const QByteArray& challenge : m_pReplyHead->GetValues("WWW-Authenticate")) {
        if (challenge.left(6).compare("Digest", Qt::CaseInsensitive) == 0 && m_pDigest->OnChallenge(challenge)) {
            m_bDigest = true;
            return true;
        }
    }
    return false;
}

void QPivoraV2::DropSocket()
{
    Pivora::DropSocket(m_pSocket);
}
