/*
 * Answers HTTP requests on loopback connections the way a test asks. Bytes from a socket collect
 * in a buffer of that connection; whole requests are cut from its front, stored, passed to the
 * handler and answered in parts that a timer spaces out. Sockets and handler run on the server's
 * thread while a test calls in from its own, so the mutex covers the handler, the request list and
 * the connection count.
 */
#include "CgiTestStub.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <memory>

namespace {

// Writes the parts with the gap between them; stops when the client went away.
void writeParts(QPointer<QTcpSocket> socket, QList<QByteArray> parts, int gapMs, bool close)
{
    // The guarded pointer turns null once the socket is deleted; a closed but living socket is
    // caught by its state.
    if (!socket || socket->state() != QAbstractSocket::ConnectedState)
        return;
    if (!parts.isEmpty())
        socket->write(parts.takeFirst());
    // With no parts at all, close = true closes without a byte sent and close = false leaves the
    // client waiting.
    if (parts.isEmpty()) {
        if (close)
            socket->disconnectFromHost();
        return;
    }
    QTimer::singleShot(gapMs, socket, [=] { writeParts(socket, parts, gapMs, close); });
}

// One whole request at the front of the buffer, taken out of it.
bool takeRequest(QByteArray& buffer, QByteArray& request)
{
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    CgiTestStub::Request head;
    head.bytes = buffer.left(end + 4);
    // A missing field gives 0, so a GET ends at its empty line.
    const int length = head.field("Content-Length").toInt();
    // A 100-byte head with Content-Length 14 needs 114 bytes; until then the buffer stays
    // untouched for the next read.
    if (buffer.size() < end + 4 + length)
        return false;
    request = buffer.left(end + 4 + length);
    buffer.remove(0, request.size());
    return true;
}

} // namespace

QByteArray CgiTestStub::Request::method() const
{
    return bytes.left(bytes.indexOf(' '));
}

QByteArray CgiTestStub::Request::target() const
{
    const QList<QByteArray> words = bytes.left(bytes.indexOf("\r\n")).split(' ');
    return words.size() > 1 ? words[1] : QByteArray();
}

QByteArray CgiTestStub::Request::field(const QByteArray& name) const
{
    const QByteArray head = bytes.left(bytes.indexOf("\r\n\r\n"));
    // Splitting at the line feed leaves the carriage return on the line; trimmed() drops it from
    // the value.
    for (const QByteArray& line : head.split('\n').mid(1)) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).toLower() == name.toLower())
            return line.mid(colon + 1).trimmed();
    }
    return QByteArray();
}

CgiTestStub::CgiTestStub() : m_server([this](QTcpSocket* socket) { serve(socket); })
{
}

void CgiTestStub::setHandler(Handler handler)
{
    QMutexLocker lock(&m_mutex);
    m_handler = std::move(handler);
}

QList<CgiTestStub::Request> CgiTestStub::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

void CgiTestStub::clearRequests()
{
    QMutexLocker lock(&m_mutex);
    m_requests.clear();
}

int CgiTestStub::connectionCount() const
{
    QMutexLocker lock(&m_mutex);
    return m_connections;
}

QByteArray CgiTestStub::response(int status, const QByteArray& body, const QByteArray& fields)
{
    return "HTTP/1.1 " + QByteArray::number(status) + " Stub\r\n" + fields
           + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
}

CgiTestStub::Answer CgiTestStub::reply(int status, const QByteArray& body, const QByteArray& fields)
{
    Answer answer;
    answer.parts << response(status, body, fields);
    return answer;
}

void CgiTestStub::serve(QTcpSocket* socket)
{
    int connection;
    {
        QMutexLocker lock(&m_mutex);
        connection = ++m_connections;
    }
    auto buffer = std::make_shared<QByteArray>();
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, connection, buffer] {
        buffer->append(socket->readAll());
        Request request;
        request.connection = connection;
        // One read may bring several requests, or only the rest of one.
        while (takeRequest(*buffer, request.bytes)) {
            const Answer reply = answer(request);
            writeParts(socket, reply.parts, reply.gapMs, reply.close);
        }
    });
}

CgiTestStub::Answer CgiTestStub::answer(const Request& request)
{
    Handler handler;
    {
        // The handler is copied and runs outside the lock, so it may call the stub's own methods
        // without a deadlock.
        QMutexLocker lock(&m_mutex);
        m_requests << request;
        handler = m_handler;
    }
    return handler ? handler(request) : reply(200);
}
