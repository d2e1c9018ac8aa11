#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QTcpServer>

class QTcpSocket;

// A scripted RTSP server on 127.0.0.1 for what the real one cannot show: it answers the
// handshake with one H.264 media (or the given description), then sends the given bytes
// as the stream. It keeps every request. Works on the thread that created it.
class FakeRtspCamera : public QObject
{
    Q_OBJECT
public:
    FakeRtspCamera();

    quint16 Port() const { return m_server.serverPort(); }
    // Requests of every connection, in order; a connection starts with an empty entry.
    QList<QByteArray> Requests() const { return m_requests; }
    void DropConnections();

    QByteArray sdp;
    QByteArray stream;   // sent right after the answer to PLAY
    int playStatus = 200;
    QByteArray playHeaders; // header lines added to the answer to PLAY
    bool refuseCredentials = false; // every request answered 401 with a Basic challenge

private:
    void OnConnection();
    void OnReadyRead(QTcpSocket* socket);
    QByteArray Answer(const QByteArray& request);

    QTcpServer m_server;
    QList<QTcpSocket*> m_sockets;
    QList<QByteArray> m_requests;
};
