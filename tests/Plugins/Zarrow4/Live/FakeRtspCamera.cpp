#include "FakeRtspCamera.h"

#include <QRegularExpression>
#include <QTcpSocket>

FakeRtspCamera::FakeRtspCamera()
{
    m_server.listen(QHostAddress::LocalHost, 0);
    connect(&m_server, &QTcpServer::newConnection, this, &FakeRtspCamera::OnConnection);
}

void FakeRtspCamera::DropConnections()
{
    for (QTcpSocket* socket : m_sockets)
        socket->abort();
    m_sockets.clear();
}

void FakeRtspCamera::OnConnection()
{
    while (QTcpSocket* socket = m_server.nextPendingConnection()) {
        socket->setParent(this);
        m_sockets.append(socket);
        m_requests.append(QByteArray());
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { OnReadyRead(socket); });
    }
}

void FakeRtspCamera::OnReadyRead(QTcpSocket* socket)
{
    QByteArray pending = socket->property("pending").toByteArray() + socket->readAll();
    int end;
    while ((end = pending.indexOf("\r\n\r\n")) >= 0) {
        const QByteArray request = pending.left(end + 4);
        pending.remove(0, end + 4);
        m_requests.append(request);
        socket->write(Answer(request));
        if (request.startsWith("PLAY") && playStatus == 200)
            socket->write(stream);
    }
    socket->setProperty("pending", pending);
}

QByteArray FakeRtspCamera::Answer(const QByteArray& request)
{
    const QRegularExpressionMatch cseq = QRegularExpression("CSeq: *(\\d+)").match(QString::fromLatin1(request));
    QByteArray head = "CSeq: " + cseq.captured(1).toLatin1() + "\r\n";
    const QByteArray base = "rtsp://127.0.0.1:" + QByteArray::number(Port()) + "/stream1/";
    if (refuseCredentials)
        return "RTSP/1.0 401 Unauthorized\r\n" + head + "WWW-Authenticate: Basic realm=\"fake\"\r\n\r\n";
    if (request.startsWith("DESCRIBE")) {
        return "RTSP/1.0 200 OK\r\n" + head + "Content-Base: " + base + "\r\nContent-Type: application/sdp\r\n"
            + "Content-Length: " + QByteArray::number(sdp.size()) + "\r\n\r\n" + sdp;
    }
    if (request.startsWith("SETUP")) {
        return "RTSP/1.0 200 OK\r\n" + head
            + "Transport: RTP/AVP/TCP;unicast;interleaved=0-1;ssrc=1234ABCD\r\nSession: 12345678;timeout=60\r\n\r\n";
    }
    if (request.startsWith("PLAY") && playStatus != 200)
        return "RTSP/1.0 " + QByteArray::number(playStatus) + " Refused\r\n" + head + "\r\n";
    if (request.startsWith("PLAY"))
        head += QByteArray(playHeaders).replace("$BASE", base);
    return "RTSP/1.0 200 OK\r\n" + head + "\r\n";
}
