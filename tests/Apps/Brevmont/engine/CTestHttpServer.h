#pragma once

#include <QByteArray>
#include <QStringList>
#include <QTcpServer>

// An HTTP server on 127.0.0.1 that answers every GET with one status and body
// and remembers the request paths.
class CTestHttpServer : public QTcpServer
{
    Q_OBJECT

public:
    bool Start() { return listen(QHostAddress::LocalHost, 0); }
    void SetReply(int status, const QByteArray& body)
    {
        m_status = status;
        m_body = body;
    }
    QStringList paths;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    int m_status = 200;
    QByteArray m_body;
};
