#pragma once

#include "PivoraExport.h"

#include <QAbstractSocket>
#include <QList>
#include <QObject>
#include <QSslCertificate>
#include <QSslError>
#include <QString>

class QSslSocket;
class SslErrorControl;

// A TLS text client for a declarative view: connects to a host and port with standard certificate
// checks, publishes the session cipher and the peer's chain, sends lines and collects what comes
// back. Errors of a handshake are shown through the error control; only the errors the user saw
// and chose to ignore are ignored, and only for that handshake.
class PIVORA_EXPORT SslClient : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString hostName READ hostName WRITE setHostName NOTIFY hostNameChanged)
    Q_PROPERTY(QString port READ port WRITE setPort NOTIFY portChanged)
    Q_PROPERTY(bool sessionActive READ sessionActive NOTIFY sessionActiveChanged)
    Q_PROPERTY(QString cipher READ cipher NOTIFY cipherChanged)
    Q_PROPERTY(QString response READ response NOTIFY responseChanged)
public:
    explicit SslClient(QObject* parent = nullptr);
    ~SslClient() override;

    void setHostName(const QString& name);
    QString hostName() const { return m_strHostName; }
    // Takes decimal text of a port from 1 to 65535; other text changes nothing.
    void setPort(const QString& text);
    QString port() const { return QString::number(m_nPort); }
    bool sessionActive() const { return m_bSessionActive; }
    QString cipher() const { return m_strCipher; }
    QString response() const { return m_strResponse; }
    SslErrorControl* sslErrorControl() const { return m_pSslErrorControl; }
    // Adds to the response; past 1 MiB the oldest text goes.
    void appendString(const QString& text);

signals:
    void hostNameChanged();
    void portChanged();
    void sessionActiveChanged();
    void cipherChanged();
    void responseChanged();
    void certificateChainChanged(QList<QSslCertificate> chain);
    void viewCertificateChainRequested();

public slots:
    void secureConnect();
    // Sends the text and CR LF; the response shows it with a line feed.
    void sendData(QString data);

private slots:
    void updateEnabledState();
    void socketStateChanged(QAbstractSocket::SocketState state);
    void socketEncrypted();
    void socketReadyRead();
    void sslErrors(QList<QSslError> errors);
    void ignoreSslErrors();

private:
    QSslSocket* m_pSocket = nullptr;
    SslErrorControl* m_pSslErrorControl;
    QString m_strHostName;
    int m_nPort;
    bool m_bSessionActive = false;
    QString m_strCipher;
    QString m_strResponse;
    QList<QSslError> m_shownErrors;
};
