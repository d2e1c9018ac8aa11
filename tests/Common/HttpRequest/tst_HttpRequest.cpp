/*
 * Runs QHttpRequest against small HTTP servers living in the same process and, for the most part,
 * the same thread, so the tests rely on startHttpRequest handling events while it waits. The usual
 * path is to start a TestServer, choose its handler, build a connection record from its port, hand
 * that to the request and start it. The result is then checked from both sides: status, body and
 * failure reason on the client, recorded requests on the server. The certificate for the TLS test
 * is made once, before the other tests run.
 */
#include "CSilentNameServer.h"
#include "QHttpRequest.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// What a handler wants sent, filled by position, so the order of the fields matters. Without a
// Content-Length in the bytes, closeAfter is what tells the client that the body has ended; hold
// leaves the connection open and silent.
struct Answer
{
    QByteArray bytes;
    int delayMs = 0;
    bool hold = false;
    bool closeAfter = false;
};

// The length is computed from the body so that the client sees the end of the reply on a
// connection that stays open. Extra headers must each bring their own line end, because the blank
// line follows them directly.
QByteArray Http(int code, const QByteArray& reason, const QByteArray& body, const QByteArray& headers = {})
{
    return "HTTP/1.1 " + QByteArray::number(code) + ' ' + reason + "\r\nContent-Length: "
           + QByteArray::number(body.size()) + "\r\n" + headers + "\r\n" + body;
}

using Code = QPair<int, QString>;

const Code kNoStatus(0, "none");

// The status of the last reply, or kNoStatus when there is none (the arguments must stay as given).
Code Status(QHttpRequest& request)
{
    Code code = kNoStatus;
    // The call may fail only by leaving both arguments alone. The code -1 equals no expected
    // status, so a violation shows up in the caller's comparison with its cause.
    if (!request.GetResponseCode(code.first, code.second) && code != kNoStatus)
        return Code(-1, "arguments changed");
    return code;
}

struct Request
{
    QByteArray line;
    QMap<QByteArray, QByteArray> headers;
    QByteArray body;
};

// A small HTTP/1.1 server on 127.0.0.1, plain or TLS, answering through a handler.
class TestServer : public QTcpServer
{
public:
    // Called when a request is complete, so a test can replace it between two requests on the same
    // server.
    std::function<Answer(const Request&)> handler = [](const Request&) { return Answer{Http(200, "OK", "hi")}; };
    QList<Request> requests;
    QSslCertificate certificate;
    QSslKey key;

    // Port 0 lets the system pick a free port. serverPort() is known only after this, so Record
    // must be called on a started server.
    bool start() { return listen(QHostAddress::LocalHost, 0); }

protected:
    // Creates the sockets itself so that one class can serve both kinds of connection. A
    // certificate turns on TLS and must be set before a client connects. The descriptor,
    // certificate and key have to be in place before the handshake starts; afterwards readyRead
    // delivers decrypted bytes, so Read needs no distinction.
    void incomingConnection(qintptr descriptor) override
    {
        QTcpSocket* socket = nullptr;
        if (!certificate.isNull()) {
            auto* tls = new QSslSocket(this);
            tls->setSocketDescriptor(descriptor);
            tls->setLocalCertificate(certificate);
            tls->setPrivateKey(key);
            tls->startServerEncryption();
            socket = tls;
        } else {
            socket = new QTcpSocket(this);
            socket->setSocketDescriptor(descriptor);
        }
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
    }

private:
    void Read(QTcpSocket* socket)
    {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        for (int end = buffer.indexOf("\r\n\r\n"); end >= 0; end = buffer.indexOf("\r\n\r\n")) {
            Request request;
            const QList<QByteArray> lines = buffer.left(end).split('\n');
            request.line = lines.value(0).trimmed();
            for (int i = 1; i < lines.size(); ++i) {
                const int colon = lines.at(i).indexOf(':');
                request.headers.insert(lines.at(i).left(colon), lines.at(i).mid(colon + 1).trimmed());
            }
            const int length = request.headers.value("Content-Length").toInt();
            // The body is not all here yet: with the header end at 50 and a length of 11, 65 bytes
            // are needed. The buffer stays untouched, and the headers are parsed again when more
            // arrives.
            if (buffer.size() < end + 4 + length)
                return;
            request.body = buffer.mid(end + 4, length);
            buffer.remove(0, end + 4 + length);
            requests.append(request);
            Send(socket, handler(request));
        }
    }

    static void Send(QTcpSocket* socket, const Answer& answer)
    {
        if (answer.hold)
            return;
        // The answer is captured by value because a delayed send runs after this function has
        // returned. With the socket as context, the timer does nothing once the socket is gone.
        // disconnectFromHost() still sends the bytes already written before it closes.
        auto send = [socket, answer] {
            socket->write(answer.bytes);
            if (answer.closeAfter)
                socket->disconnectFromHost();
        };
        if (answer.delayMs > 0)
            QTimer::singleShot(answer.delayMs, socket, send);
        else
            send();
    }

    QHash<QTcpSocket*, QByteArray> m_buffers;
};

} // namespace

class tst_HttpRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void connectionRecordStartsEmpty();
    void getSendsHeadersAndBasicCredentials();
    void formLoginPostsEncodedCredentials();
    void httpErrorKeepsStatus();
    void timeOutAbortsTheReply();
    void zeroTimeOutWaitsForTheReply();
    void closeEndsTheWaitAsFailure();
    void failuresWithoutStatus();
    void nameNeverResolved();
    void redirects_data();
    void redirects();
    void responseSizeIsBounded();
    void recordSslFlagChoosesScheme();
    void certificatesAreVerified();
    void parseUrl_data();
    void parseUrl();

private:
    _CONNECTION_INFO_T Record(const TestServer& server, bool ssl = false) const;

    QTemporaryDir m_dir;
    QSslCertificate m_certificate;
    QSslKey m_key;
};

// Needs the openssl program on the path; if this function fails, Qt Test runs none of the tests.
// The key is left without a passphrase so that QSslKey can read it, and its type must match
// QSsl::Ec below. The subject alternative name has to be the address the servers listen on, or the
// host check would fail even with a trusted certificate.
void tst_HttpRequest::initTestCase()
{
    QVERIFY(m_dir.isValid());
    const QString key = m_dir.filePath("key.pem");
    const QString cert = m_dir.filePath("cert.pem");
    QProcess openssl;
    openssl.start("openssl", {"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                              "-keyout", key, "-out", cert, "-days", "2", "-subj", "/CN=127.0.0.1", "-addext",
                              "subjectAltName=IP:127.0.0.1"});
    QVERIFY2(openssl.waitForFinished(20000) && openssl.exitCode() == 0, openssl.readAllStandardError().constData());
    QFile certFile(cert);
    QFile keyFile(key);
    QVERIFY(certFile.open(QIODevice::ReadOnly) && keyFile.open(QIODevice::ReadOnly));
    m_certificate = QSslCertificate(&certFile, QSsl::Pem);
    m_key = QSslKey(&keyFile, QSsl::Ec, QSsl::Pem);
    QVERIFY(!m_certificate.isNull() && !m_key.isNull());
}

_CONNECTION_INFO_T tst_HttpRequest::Record(const TestServer& server, bool ssl) const
{
    _CONNECTION_INFO_T record;
    record.strAddress = "127.0.0.1";
    record.nPort = server.serverPort();
    record.strLoginID = "admin";
    // Holds characters that are special in forms and URLs, and a letter that takes two bytes in
    // UTF-8, so that a wrong escape or encoding of the credentials shows.
    record.strPassword = "p&w%1 \"\xc3\xa9\"";
    record.bSSL = ssl;
    return record;
}

void tst_HttpRequest::connectionRecordStartsEmpty()
{
    const _CONNECTION_INFO_T record;
    QVERIFY(record.strAddress.isEmpty() && !record.strAddress.isNull());
    QVERIFY(record.strZeroConfAddress.isNull());
    QCOMPARE(record.nPort, quint16(0));
    QVERIFY(!record.bSSL);
    QVERIFY(!record.strLoginID.isNull() && !record.strPassword.isNull() && !record.strMACAddress.isNull());
}

void tst_HttpRequest::getSendsHeadersAndBasicCredentials()
{
    TestServer server;
    QVERIFY(server.start());
    server.handler = [](const Request&) { return Answer{Http(200, "OK", "hello")}; };
    _CONNECTION_INFO_T record = Record(server);
    QHttpRequest request(nullptr, 8, 3000);
    QVERIFY(!request.startHttpRequest("/cgi?x=1")); // no record yet
    request.setConnectInfo(&record);
    QVERIFY(request.startHttpRequest("/cgi?x=1"));

    QCOMPARE(Status(request), Code(200, "OK"));
    QCOMPARE(request.responseData(), QByteArray("hello"));
    // One request shows that the call without a record sent nothing and that the credentials went
    // out at once, without waiting for a 401 challenge.
    QCOMPARE(server.requests.size(), 1);
    const Request& seen = server.requests.first();
    QCOMPARE(seen.line, QByteArray("GET /cgi?x=1 HTTP/1.1"));
    QCOMPARE(seen.headers.value("Accept"), QByteArray("*/*"));
    QCOMPARE(seen.headers.value("Application"), QByteArray("text/html"));
    QCOMPARE(seen.headers.value("User-Agent"), QByteArray("Uxa-HTTP Client"));
    QCOMPARE(seen.headers.value("Host"), "127.0.0.1:" + QByteArray::number(server.serverPort()));
    QCOMPARE(seen.headers.value("Connection"), QByteArray("Keep-Alive"));
    QCOMPARE(seen.headers.value("Authorization"),
             "Basic " + QByteArray("admin:p&w%1 \"\xc3\xa9\"").toBase64());
}

void tst_HttpRequest::formLoginPostsEncodedCredentials()
{
    TestServer server;
    QVERIFY(server.start());
    _CONNECTION_INFO_T record = Record(server);
    record.strLoginID = "ad min";
    record.strPassword = QString::fromUtf8("p&w%1=\xc3\xa9+");
    QHttpRequest request(nullptr, QHttpRequest::kFlagFormPost, 3000);
    request.setConnectInfo(&record);
    QVERIFY(request.startHttpRequest("/login"));

    const Request& seen = server.requests.value(0);
    QCOMPARE(seen.line, QByteArray("POST /login HTTP/1.1"));
    // The escapes keep the fields apart: a raw & or = in the password would start a new field, and
    // a raw + would be read as a blank. The accented letter becomes its two UTF-8 bytes, %C3%A9.
    const QByteArray body = "app=get&user=ad%20min&pwd=p%26w%251%3D%C3%A9%2B";
    QCOMPARE(seen.body, body);
    QCOMPARE(seen.headers.value("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QCOMPARE(seen.headers.value("Content-Length"), QByteArray::number(body.size()));
    QVERIFY(seen.headers.value("Authorization").startsWith("Basic "));
}

void tst_HttpRequest::httpErrorKeepsStatus()
{
    TestServer server;
    QVERIFY(server.start());
    server.handler = [](const Request&) { return Answer{Http(401, "Unauthorized", "denied")}; };
    _CONNECTION_INFO_T record = Record(server);
    QHttpRequest request(nullptr, 8, 3000);
    request.setConnectInfo(&record);
    // An HTTP error makes the call fail, yet the status and body of the reply stay available,
    // unlike a failure in which no reply came.
    QVERIFY(!request.startHttpRequest("/"));
    QCOMPARE(Status(request), Code(401, "Unauthorized"));
    QCOMPARE(request.responseData(), QByteArray("denied"));
}

void tst_HttpRequest::timeOutAbortsTheReply()
{
    TestServer server;
    QVERIFY(server.start());
    _CONNECTION_INFO_T record = Record(server);
    QHttpRequest request(nullptr, 8, 3000);
    request.setConnectInfo(&record);
    QVERIFY(request.startHttpRequest("/first"));

    server.handler = [](const Request&) { return Answer{Http(200, "OK", "late"), 600}; };
    request.setTimeout(150);
    QVERIFY(!request.startHttpRequest("/slow"));
    // Waiting 800 ms after the 150-ms time-out passes the 600 ms at which the server writes. The
    // late reply must change nothing: there is no status, and the body is still the one from the
    // first request.
    QTest::qWait(800); // the late answer arrives after the time-out
    QCOMPARE(Status(request), kNoStatus);
    QCOMPARE(request.NoAnswerReason(), QStringLiteral("no reply within 150 ms"));
    QCOMPARE(request.responseData(), QByteArray("hi"));
}

void tst_HttpRequest::zeroTimeOutWaitsForTheReply()
{
    TestServer server;
    QVERIFY(server.start());
    server.handler = [](const Request&) { return Answer{Http(200, "OK", "slow"), 300}; };
    _CONNECTION_INFO_T record = Record(server);
    QHttpRequest request(nullptr, 8, 0);
    request.setConnectInfo(&record);
    QVERIFY(request.startHttpRequest("/"));
    QCOMPARE(request.responseData(), QByteArray("slow"));
}

void tst_HttpRequest::closeEndsTheWaitAsFailure()
{
    TestServer server;
    QVERIFY(server.start());
    server.handler = [](const Request&) { return Answer{{}, 0, true}; };
    _CONNECTION_INFO_T record = Record(server);
    QHttpRequest request(nullptr, 8, 0);
    request.setConnectInfo(&record);
    // Starts as true so that a false at the end proves the timer ran inside the waiting call and
    // the second start was refused. With a time-out of 0 and a server that holds its answer, only
    // close() can end the wait.
    bool nested = true;
    QTimer::singleShot(100, &request, [&] {
        nested = request.startHttpRequest("/again"); // a request is already running
        request.close();
    });
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("already running"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("closed before the reply finished"));
    QVERIFY(!request.startHttpRequest("/"));
    QVERIFY(!nested);
}

void tst_HttpRequest::failuresWithoutStatus()
{
    // A server is started and destroyed just to learn a port on which nothing listens any more, so
    // that the connection is refused at once instead of timing out.
    quint16 closedPort = 0;
    {
        TestServer closed;
        QVERIFY(closed.start());
        closedPort = closed.serverPort();
    }
    _CONNECTION_INFO_T record;
    record.strAddress = "127.0.0.1";
    record.nPort = closedPort;
    QHttpRequest request(nullptr, 8, 3000);
    request.setConnectInfo(&record);
    QVERIFY(!request.startHttpRequest("/"));
    QCOMPARE(Status(request), kNoStatus);
    QVERIFY2(request.NoAnswerReason().contains("refused"), qPrintable(request.NoAnswerReason()));

    record.strAddress = "bad host name";
    QVERIFY(!request.startHttpRequest("/"));
    QVERIFY(!request.NoAnswerReason().isEmpty());
}

// A name the resolver never answers holds a request no longer than its time-out, and a
// thread asked to stop ends its request at once, the look-up included.
void tst_HttpRequest::nameNeverResolved()
{
    CSilentNameServer names;
    if (!names.Start())
        QSKIP("needs the silent resolver: run through with-silent-resolver");
    _CONNECTION_INFO_T record;
    record.strAddress = CSilentNameServer::FreshName();
    record.nPort = 8080;
    QHttpRequest request(nullptr, 8, 1500);
    request.setConnectInfo(&record);
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!request.startHttpRequest("/"));
    const qint64 took = clock.elapsed();
    QCOMPARE(request.NoAnswerReason(), QStringLiteral("no reply within 1500 ms"));
    QVERIFY(names.Questions() > 0);

    // Starts as true so that only the thread can clear it. It is read after wait() has returned,
    // when the thread no longer writes to it.
    bool answered = true;
    record.strAddress = CSilentNameServer::FreshName();
    std::unique_ptr<QThread> thread(QThread::create([&record, &answered] {
        // Created inside the thread, so the request belongs to the thread that runs it. Its
        // 60-second time-out lies far beyond the 3-second limit checked below, so only the
        // interruption can end it in time.
        QHttpRequest held(nullptr, 8, 60000);
        held.setConnectInfo(&record);
        answered = held.startHttpRequest("/");
    }));
    thread->start();
    QVERIFY(QTest::qWaitFor([&names] { return names.Questions() > 0; }, 5000));
    clock.restart();
    thread->requestInterruption();
    QVERIFY(thread->wait(30000));
    const qint64 stopped = clock.elapsed();
    qInfo("name never resolved: %lld ms for a 1500-ms time-out; a stopped thread ended in %lld ms", took, stopped);
    QVERIFY(!answered);
    QVERIFY2(took < 1500 + 3000, qPrintable(QString::number(took)));
    QVERIFY2(stopped < 3000, qPrintable(QString::number(stopped)));
}

void tst_HttpRequest::redirects_data()
{
    QTest::addColumn<QByteArray>("location");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("refusal");

    // SELF and OTHER stand for origins whose ports are known only once the servers listen; the
    // test puts them in.
    QTest::newRow("same origin followed") << QByteArray("/new") << true << QByteArray("moved") << QString();
    QTest::newRow("absolute same origin") << QByteArray("SELF/new") << true << QByteArray("moved") << QString();
    QTest::newRow("endless loop stops") << QByteArray("/loop") << false << QByteArray() << "redirects";
    QTest::newRow("other origin refused") << QByteArray("OTHER/x") << false << QByteArray() << "another origin";
}

void tst_HttpRequest::redirects()
{
    QFETCH(QByteArray, location);
    QFETCH(bool, result);
    QFETCH(QByteArray, body);
    QFETCH(QString, refusal);

    TestServer other;
    QVERIFY(other.start());
    TestServer server;
    QVERIFY(server.start());
    location.replace("OTHER", "http://127.0.0.1:" + QByteArray::number(other.serverPort()));
    location.replace("SELF", "http://127.0.0.1:" + QByteArray::number(server.serverPort()));
    // Anything but /new is redirected to the location, so /loop leads back to itself without end.
    // The location is captured by value, so the placeholders must be replaced before this point.
    server.handler = [location](const Request& request) {
        if (request.line.startsWith("GET /new "))
            return Answer{Http(200, "OK", "moved")};
        return Answer{Http(302, "Found", "", "Location: " + location + "\r\n")};
    };
    _CONNECTION_INFO_T record = Record(server);
    QHttpRequest request(nullptr, 8, 3000);
    request.setConnectInfo(&record);
    if (!refusal.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(refusal));
    QCOMPARE(request.startHttpRequest("/old"), result);
    if (result)
        QCOMPARE(request.responseData(), body);
    // The network layer may start one redirect more before it reports the limit.
    qDebug() << "COUNT" << server.requests.size();
    // The first request, the allowed redirects and the one extra that may have been started add up
    // to the limit plus 2.
    QVERIFY(server.requests.size() <= QHttpRequest::kMaxRedirects + 2);
    // A refused redirect must not reach the other server at all, so the credentials do not get
    // there either.
    QVERIFY(other.requests.isEmpty());
    for (const Request& seen : server.requests)
        QVERIFY(seen.headers.value("Authorization").startsWith("Basic "));
}

void tst_HttpRequest::responseSizeIsBounded()
{
    TestServer server;
    QVERIFY(server.start());
    const QByteArray huge(QHttpRequest::kMaxResponseBytes + 1, 'x');
    server.handler = [&huge](const Request& request) {
        if (request.line.startsWith("GET /announced "))
            return Answer{Http(200, "OK", huge)};
        // Gives no length and ends by closing, so the client cannot refuse it from the headers and
        // has to count the bytes as they arrive.
        return Answer{"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + huge, 0, false, true};
    };
    _CONNECTION_INFO_T record = Record(server);
    QHttpRequest request(nullptr, 8, 10000);
    request.setConnectInfo(&record);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("response larger than"));
    QVERIFY(!request.startHttpRequest("/announced"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("response larger than"));
    QVERIFY(!request.startHttpRequest("/unannounced"));
    QVERIFY(request.responseData().isEmpty());
    QCOMPARE(request.NoAnswerReason(), QStringLiteral("reply larger than %1 bytes").arg(QHttpRequest::kMaxResponseBytes));
}

void tst_HttpRequest::recordSslFlagChoosesScheme()
{
    TestServer plain;
    QVERIFY(plain.start());
    _CONNECTION_INFO_T record = Record(plain);
    // The record decides the scheme: the HTTPS flag with bSSL off still sends plain HTTP, and the
    // second request uses TLS because of bSSL alone.
    QHttpRequest request(nullptr, QHttpRequest::kFlagHttps, 3000);
    request.setConnectInfo(&record);
    QVERIFY(request.startHttpRequest("/"));
    QCOMPARE(plain.requests.size(), 1);

    record.bSSL = true;
    QHttpRequest secure(nullptr, 8, 300);
    secure.setConnectInfo(&record);
    QVERIFY(!secure.startHttpRequest("/")); // a TLS hello gets no answer from a plain server
    QCOMPARE(plain.requests.size(), 1);
}

void tst_HttpRequest::certificatesAreVerified()
{
    TestServer server;
    server.certificate = m_certificate;
    server.key = m_key;
    QVERIFY(server.start());
    _CONNECTION_INFO_T record = Record(server, true);
    {
        QHttpRequest request(nullptr, 8, 3000);
        request.setConnectInfo(&record);
        QVERIFY(!request.startHttpRequest("/"));
        // The handshake fails on the untrusted certificate, so no request, and with it no
        // password, has been sent.
        QVERIFY(server.requests.isEmpty());
    }

    const QSslConfiguration original = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = original;
    trusting.addCaCertificate(m_certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    QHttpRequest request(nullptr, 8, 3000);
    request.setConnectInfo(&record);
    const bool trusted = request.startHttpRequest("/");
    // Restored before the check, because a failing QVERIFY returns at once and would leave the
    // test certificate trusted for later tests.
    QSslConfiguration::setDefaultConfiguration(original);
    QVERIFY(trusted);
    QCOMPARE(request.responseData(), QByteArray("hi"));
}

void tst_HttpRequest::parseUrl_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("secure");
    QTest::addColumn<bool>("bracketed");

    // The scheme is matched without regard to case, the brackets move from the host into a flag,
    // and the trailing slash of a longer path is dropped, while the root path below keeps its
    // slash.
    QTest::newRow("bracketed https") << "HTTPS://[fe80::1]:8443/a/b/?x=1" << true << "fe80::1" << 8443 << "/a/b"
                                     << "x=1" << true << true;
    QTest::newRow("colon in query") << "http://cam1/p?q=a:b" << true << "cam1" << 80 << "/p" << "q=a:b" << false
                                    << false;
    QTest::newRow("no scheme, port") << "10.0.0.5:554/live" << true << "10.0.0.5" << 554 << "/live" << "" << false
                                     << false;
    QTest::newRow("https default port") << "https://cam" << true << "cam" << 443 << "" << "" << true << false;
    QTest::newRow("root path kept") << "http://cam/" << true << "cam" << 80 << "/" << "" << false << false;
    QTest::newRow("query without path") << "http://cam?a=1" << true << "cam" << 80 << "" << "a=1" << false << false;
    // Without a host the parse fails, but the fields are still expected to hold their defaults,
    // port 80 included.
    QTest::newRow("empty") << "" << false << "" << 80 << "" << "" << false << false;
    QTest::newRow("scheme only") << "http://" << false << "" << 80 << "" << "" << false << false;
}

void tst_HttpRequest::parseUrl()
{
    QFETCH(QString, url);
    QFETCH(bool, found);
    QFETCH(QString, host);
    QFETCH(int, port);
    QFETCH(QString, path);
    QFETCH(QString, query);
    QFETCH(bool, secure);
    QFETCH(bool, bracketed);

    _http_url parts;
    // An old value shows whether ParseUrl resets the parts, also when it fails: the rows without a
    // path expect an empty one.
    parts.path = "stale";
    QCOMPARE(QHttpRequest::ParseUrl(url, parts), found);
    QCOMPARE(parts.host, host);
    QCOMPARE(int(parts.port), port);
    QCOMPARE(parts.path, path);
    QCOMPARE(parts.query, query);
    QCOMPARE(parts.secure, secure);
    QCOMPARE(parts.bracketed, bracketed);
}

QTEST_GUILESS_MAIN(tst_HttpRequest)
#include "tst_HttpRequest.moc"
