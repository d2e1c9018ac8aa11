#include "SslClient.h"

#include "SslErrorControl.h"

#include <QSslCipher>
#include <QSslSocket>

namespace {

const QString kNoCipher = QStringLiteral("<none>");
constexpr int kDefaultPort = 443;
constexpr int kMaxResponse = 1024 * 1024;

} // namespace

SslClient::SslClient(QObject* parent)
    : QObject(parent),
      m_pSslErrorControl(new SslErrorControl(this)),
      m_strHostName(QStringLiteral("localhost")),
      m_nPort(kDefaultPort),
      m_strCipher(kNoCipher)
{
    connect(m_pSslErrorControl, &SslErrorControl::ignoreSslErrors, this, &SslClient::ignoreSslErrors);
    connect(m_pSslErrorControl, &SslErrorControl::viewCertificateChainRequested, this,
            &SslClient::viewCertificateChainRequested);
}

SslClient::~SslClient() = default;

void SslClient::setHostName(const QString& name)
{
    if (name == m_strHostName)
        return;
    m_strHostName = name;
    emit hostNameChanged();
    updateEnabledState();
}

void SslClient::setPort(const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    if (!ok || port < 1 || port > 65535 || port == m_nPort)
        return;
    m_nPort = port;
    emit portChanged();
}

void SslClient::appendString(const QString& text)
{
    m_strResponse += text;
    if (m_strResponse.size() > kMaxResponse) {
        qDebug("[SslClient::appendString] INFO - the response passed %d characters; its oldest text is dropped", kMaxResponse);
        m_strResponse.remove(0, m_strResponse.size() - kMaxResponse);
    }
    emit responseChanged();
}

void SslClient::secureConnect()
{
    if (!m_pSocket) {
        m_pSocket = new QSslSocket(this);
        connect(m_pSocket, &QSslSocket::stateChanged, this, &SslClient::socketStateChanged);
        connect(m_pSocket, &QSslSocket::encrypted, this, &SslClient::socketEncrypted);
        connect(m_pSocket, QOverload<const QList<QSslError>&>::of(&QSslSocket::sslErrors), this, &SslClient::sslErrors);
        connect(m_pSocket, &QSslSocket::readyRead, this, &SslClient::socketReadyRead);
        // A peer that ends TLS with close_notify leaves the socket connected; finish the close.
        connect(m_pSocket, &QSslSocket::errorOccurred, this, [socket = m_pSocket](QAbstractSocket::SocketError error) {
            if (error == QAbstractSocket::RemoteHostClosedError && socket->state() == QAbstractSocket::ConnectedState)
                socket->disconnectFromHost();
        });
    }
    m_pSocket->connectToHostEncrypted(m_strHostName, static_cast<quint16>(m_nPort), QIODevice::ReadWrite,
                                      QAbstractSocket::AnyIPProtocol);
    updateEnabledState();
}

void SslClient::sendData(QString data)
{
    if (data.isEmpty())
        return;
    appendString(data + QLatin1Char('\n'));
    if (m_pSocket)
        m_pSocket->write((data + QStringLiteral("\r\n")).toUtf8());
}

void SslClient::updateEnabledState()
{
    const bool active = m_pSocket && m_pSocket->state() == QAbstractSocket::ConnectedState;
    if (active == m_bSessionActive)
        return;
    m_bSessionActive = active;
    emit sessionActiveChanged();
}

void SslClient::socketStateChanged(QAbstractSocket::SocketState state)
{
    if (m_pSslErrorControl->visible())
        return;
    updateEnabledState();
    if (state != QAbstractSocket::UnconnectedState)
        return;
    m_strCipher = kNoCipher;
    emit cipherChanged();
    if (m_pSocket) {
        m_pSocket->deleteLater();
        m_pSocket = nullptr;
    }
}

void SslClient::socketEncrypted()
{
    if (!m_pSocket)
        return;
    m_strResponse.clear();
    emit responseChanged();
    const QSslCipher cipher = m_pSocket->sessionCipher();
    m_strCipher = QStringLiteral("%1, %2 (%3/%4)")
                      .arg(cipher.authenticationMethod(), cipher.name())
                      .arg(cipher.usedBits())
                      .arg(cipher.supportedBits());
    emit cipherChanged();
    emit certificateChainChanged(m_pSocket->peerCertificateChain());
}

void SslClient::socketReadyRead()
{
    if (!m_pSocket)
        return;
    const QByteArray bytes = m_pSocket->readAll();
    appendString(QString::fromUtf8(bytes.constData()));
}

void SslClient::sslErrors(QList<QSslError> errors)
{
    QStringList lines;
    for (const QSslError& error : errors)
        lines << error.errorString();
    m_shownErrors = errors;
    emit certificateChainChanged(m_pSocket ? m_pSocket->peerCertificateChain() : QList<QSslCertificate>());
    m_pSslErrorControl->exec(lines.join(QLatin1Char('\n')));
    m_shownErrors.clear();
    if (m_pSocket && m_pSocket->state() != QAbstractSocket::ConnectedState)
        socketStateChanged(m_pSocket->state());
}

void SslClient::ignoreSslErrors()
{
    if (m_pSocket)
        m_pSocket->ignoreSslErrors(m_shownErrors);
}
