/*
 * Runs FileDownloader against small local servers that play the part of cameras and checks the
 * picture files it leaves behind. A test scripts a CameraServer, puts a device with the server's
 * port into m_devices and builds a downloader, which reads that list through a callback on its
 * rounds. Tests with a 50 ms period let the timer start the rounds, the others call slotTimeout
 * themselves. The server lives in the test thread's event loop, so checks wait with QTRY macros or
 * qWait, which keep that loop running.
 */
#include "CSnapshotTransfer.h"
#include "CYVOManager.h"
#include "FileDownloader.h"
#include "OnvifTestCertificate.h"
#include "QGlobalConfig.h"

#include <QDir>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <functional>

using namespace std::chrono_literals;

namespace {

// What the server does with one request. With hold set nothing is sent and the connection stays
// open, whatever the other fields say.
struct Reply
{
    QByteArray bytes;
    QByteArray later; // sent a moment after bytes
    bool hold = false;
    // Takes effect only after later has been written, so the client gets the whole answer before
    // the end of the connection.
    bool close = false;
};

// Builds a complete answer whose length header is taken from the body: Ok("jpeg") announces 4
// bytes.
QByteArray Ok(const QByteArray& body)
{
    return "HTTP/1.1 200 OK\r\nContent-Type: image/jpeg\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\n\r\n" + body;
}

// A camera's web server on 127.0.0.1, plain or TLS, answering each connection's request from a script.
class CameraServer : public QTcpServer
{
public:
    // Called once per connection, with numbers counting from 0, so a script can treat the first
    // request differently from repeats.
    std::function<Reply(int connection)> script = [](int) { return Reply{Ok("jpeg"), {}, false, false}; };
    QSslCertificate certificate;
    QSslKey key;
    // A connection that never completes a request head adds nothing here, so positions can differ
    // from those in received and gone, which go by connection number.
    QList<QByteArray> requests; // complete request heads, in arrival order
    QList<QByteArray> received; // everything each connection sent
    QList<bool> gone;           // the connection has ended

    // Port 0 lets the system choose a free port; serverPort() then tells which one to give the
    // camera.
    bool start() { return listen(QHostAddress::LocalHost, 0); }
    int connections() const { return received.size(); }

protected:
    // Takes over each connection directly instead of leaving it in the server's pending queue. The
    // socket is a child of the server, so it is deleted with it and findChildren can reach it.
    void incomingConnection(qintptr descriptor) override
    {
        // Without a certificate the socket stays plain TCP.
        auto* socket = new QSslSocket(this);
        // The socket needs its descriptor before the TLS handshake can start.
        socket->setSocketDescriptor(descriptor);
        if (!certificate.isNull()) {
            socket->setLocalCertificate(certificate);
            socket->setPrivateKey(key);
            socket->startServerEncryption();
        }
        // The size is read before appending, so the first connection gets index 0 and both lists
        // grow in step.
        const int index = received.size();
        received.append(QByteArray());
        gone.append(false);
        // The handlers keep the index, not a reference to the entry, because the lists can move
        // their contents when they grow.
        connect(socket, &QTcpSocket::readyRead, this, [this, socket, index] { Read(socket, index); });
        connect(socket, &QTcpSocket::disconnected, this, [this, index] { gone[index] = true; });
        // A failed handshake or a reset also counts as the end of the connection.
        connect(socket, &QAbstractSocket::errorOccurred, this, [this, index] { gone[index] = true; });
    }

private:
    // Runs for each piece of data that arrives but answers only once, when the request head is
    // complete.
    void Read(QTcpSocket* socket, int index)
    {
        // Must be worked out before the new data is added; afterwards the piece that completes the
        // head would look as if it had been answered already.
        const bool answered = received[index].contains("\r\n\r\n");
        received[index] += socket->readAll();
        // The search covers all data so far, so an empty line split over two reads is still found.
        const int end = received[index].indexOf("\r\n\r\n");
        if (answered || end < 0)
            return;
        // The four bytes added keep the closing empty line in the stored request.
        requests.append(received[index].left(end + 4));
        const Reply reply = script(index);
        if (reply.hold)
            return;
        socket->write(reply.bytes);
        // With the socket as context, the delayed part is dropped if the socket is deleted first.
        // An empty later writes nothing.
        QTimer::singleShot(30, socket, [socket, reply] {
            socket->write(reply.later);
            if (reply.close)
                socket->disconnectFromHost();
        });
    }
};

} // namespace

class tst_FileDownloader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fetchesEachPeriod_data();
    void fetchesEachPeriod();
    void fetchesOnlyOwnCameras();
    void readsTheHubOfTheSessionRegistry();
    void rejectedResponseKeepsOldPicture_data();
    void rejectedResponseKeepsOldPicture();
    void contentLength_data();
    void contentLength();
    void unansweredTransferIsAbandoned_data();
    void unansweredTransferIsAbandoned();
    void httpsWhenDeviceHasSsl_data();
    void httpsWhenDeviceHasSsl();
    void deviceListChangesItems();
    void addressCannotLeaveSnapshotFolder();
    void closeEndsTransfers();

private:
    TySpDeviceInfo Camera(quint16 port, JV_DEVICE_TYPE type = JV_DEVICE_TYPE_ARDOVA_CAMERA, int channel = 1) const;
    // The long default period keeps the timer out of the way, so tests using it decide themselves
    // when a round starts.
    std::unique_ptr<FileDownloader> Downloader(std::chrono::milliseconds period = 10s,
                                               std::chrono::milliseconds timeout = 8s);
    static QString PicturePath(const QString& address, int channel);
    static QByteArray Picture(const QString& address = "127.0.0.1", int channel = 1);

    QTemporaryDir m_home;
    QString m_certFile;
    QString m_otherCertFile;
    QSslCertificate m_certificate;
    QSslKey m_key;
    std::optional<QList<TySpDeviceInfo>> m_devices; // nothing: nobody logged in
};

namespace {

// A new certificate for 127.0.0.1 whose PEM form is also written to path.
bool MakeCertificate(const QString& path, QSslCertificate& certificate, QSslKey& key)
{
    // Leaving this function closes the file and so writes out buffered data before the certificate
    // is read by path.
    QFile file(path);
    return OnvifFixture::OnvifTestCertificate::generate(&certificate, &key) && file.open(QIODevice::WriteOnly)
           && file.write(certificate.toPem()) > 0;
}

} // namespace

void tst_FileDownloader::initTestCase()
{
    QVERIFY(m_home.isValid());
    // On Linux QStandardPaths follows this variable, so pictures go into the temporary folder and
    // not into the user's own data.
    qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
    m_certFile = m_home.filePath("cert.pem");
    m_otherCertFile = m_home.filePath("other.pem");
    QVERIFY(MakeCertificate(m_certFile, m_certificate, m_key));
    QSslCertificate other;
    QSslKey otherKey;
    // Nothing is served with this second certificate; it is only the wrong one to trust in
    // httpsWhenDeviceHasSsl.
    QVERIFY(MakeCertificate(m_otherCertFile, other, otherKey));
}

void tst_FileDownloader::init()
{
    // An empty list means logged in without devices, which differs from the empty optional.
    m_devices = QList<TySpDeviceInfo>();
}

void tst_FileDownloader::cleanup()
{
    // Removing the pictures lets the next test, or the next data row, start from "none".
    QDir(m_home.filePath("data")).removeRecursively();
    qunsetenv("SSL_CERT_FILE");
}

TySpDeviceInfo tst_FileDownloader::Camera(quint16 port, JV_DEVICE_TYPE type, int channel) const
{
    TySpDeviceInfo device(new DEVICE_INFO);
    // A new GUID per device keeps the items of several cameras apart.
    device->SetGuid(QUuid::createUuid().toString());
    device->SetDeviceType(type);
    device->SetAddress("127.0.0.1");
    device->SetWebServerPort(port);
    device->SetDeviceChannel(channel);
    return device;
}

std::unique_ptr<FileDownloader> tst_FileDownloader::Downloader(std::chrono::milliseconds period,
                                                               std::chrono::milliseconds timeout)
{
    // The callback returns a copy of the list as it is at that moment, so later changes are seen
    // in the next round. It captures this, so the downloader may not outlive the test object.
    return std::make_unique<FileDownloader>(nullptr, [this] { return m_devices; }, period, timeout);
}

QString tst_FileDownloader::PicturePath(const QString& address, int channel)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)
           + QString("/images/snapshot/%1-%2.jpg").arg(address).arg(channel);
}

// The picture file's content, or "none" when there is no file.
QByteArray tst_FileDownloader::Picture(const QString& address, int channel)
{
    QFile file(PicturePath(address, channel));
    // An existing but empty file gives an empty array, which stays distinct from "none".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("none");
}

void tst_FileDownloader::fetchesEachPeriod_data()
{
    QTest::addColumn<QString>("login");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("bodyLater");
    QTest::addColumn<QByteArray>("authorization");

    // A password without a login must not lead to an Authorization header.
    QTest::newRow("no login, one write") << "" << "secret" << false << QByteArray();
    // The password holds a colon, a space and a letter of two UTF-8 bytes; the header is the
    // Base64 form of the login, a colon and those bytes.
    QTest::newRow("login, body later") << "admin" << QString::fromUtf8("p:w \xc3\xa9") << true
                                       << QByteArray("Authorization: Basic YWRtaW46cDp3IMOp\r\n");
}

void tst_FileDownloader::fetchesEachPeriod()
{
    QFETCH(QString, login);
    QFETCH(QString, password);
    QFETCH(bool, bodyLater);
    QFETCH(QByteArray, authorization);

    const QByteArray body(5000, 'J');
    CameraServer server;
    QVERIFY(server.start());
    server.script = [&](int) {
        const QByteArray reply = Ok(body);
        // With bodyLater the head goes out alone and the 5000 bytes follow in a second write.
        // Otherwise the split lies at the end and the second part is empty.
        const int split = bodyLater ? reply.size() - body.size() : reply.size();
        return Reply{reply.left(split), reply.mid(split), false, false};
    };
    TySpDeviceInfo camera = Camera(server.serverPort());
    camera->SetLoginID(login);
    camera->SetLoginPassword(password);
    camera->SetHTTPSPort(1); // not used without SSL
    m_devices->append(camera);

    auto downloader = Downloader(50ms);
    // An item is not requested again while its transfer runs, so a third request means earlier
    // ones have ended and the file is there.
    QTRY_VERIFY_WITH_TIMEOUT(server.requests.size() >= 3, 10000);
    QCOMPARE(Picture(), body);
    // The whole head is compared, including the order of its lines. The address appears without
    // the port, and without a login the authorization part is empty.
    QCOMPARE(server.requests.first(), "GET http://127.0.0.1/snapshot/1/snapshot.jpg HTTP/1.1\r\n"
                                      "Host: 127.0.0.1\r\n"
                                      "Accept: */*\r\n"
                                      "Application: text/html\r\n"
                                      "User-Agent: S2-HTTP Client\r\n"
                                          + authorization + "Connection: Closed\r\n\r\n");
}

void tst_FileDownloader::fetchesOnlyOwnCameras()
{
    CameraServer server;
    QVERIFY(server.start());
    const quint16 port = server.serverPort();
    m_devices->append(Camera(port, JV_DEVICE_TYPE_ARDOVA_NVR, 2));
    m_devices->append(Camera(port, JV_DEVICE_TYPE_ARDOVA_NVR_CAM, 3));
    m_devices->append(Camera(port, JV_DEVICE_TYPE_ONVIF_CAMERA, 4));
    m_devices->append(Camera(port, JV_DEVICE_TYPE_ARDOVA_CAMERA, 5));
    // The type is right, but without a GUID the device must be passed over.
    m_devices->last()->SetGuid(QString());
    // A null entry must be skipped without ending the round, as the camera after it still has to
    // be fetched.
    m_devices->append(nullptr);
    m_devices->append(Camera(port, JV_DEVICE_TYPE_ARDOVA_CAMERA, 6));

    auto downloader = Downloader();
    downloader->slotTimeout();
    QTRY_COMPARE(Picture("127.0.0.1", 6), QByteArray("jpeg"));
    QCOMPARE(server.connections(), 1);
    // The arguments "x" and 1 are only there to get at the folder; its full listing shows that no
    // other entry left a file.
    QCOMPARE(QDir(QFileInfo(PicturePath("x", 1)).path()).entryList(QDir::Files), QStringList{"127.0.0.1-6.jpg"});
}

// Created as the main window creates it, the downloader fetches the cameras of the hub
// that the process-wide session registry serves, once someone is logged in.
void tst_FileDownloader::readsTheHubOfTheSessionRegistry()
{
    CameraServer server;
    QVERIFY(server.start());
    QGlobalConfig hub;
    TySpUserInfo admin(new _JV_USER_INFO());
    admin->id = QStringLiteral("admin");
    admin->password = QStringLiteral("pw");
    admin->full_access = true;
    hub.CreateUser(admin, false);
    TySpDeviceInfo camera = Camera(server.serverPort());
    hub.CreateDevice(camera, false, false);
    // The manager is given the address of a local object, so it is set back to null below before
    // hub goes out of scope.
    GetYVOManager()->SetGlobalConfig(&hub);
    FileDownloader downloader(nullptr);

    downloader.slotTimeout();
    // Nothing is expected to happen here, so there is no condition to wait for, only a fixed time.
    QTest::qWait(200);
    QCOMPARE(server.connections(), 0);
    QVERIFY(hub.Set_LoginUser(QStringLiteral("admin"), QStringLiteral("pw"), false));
    downloader.slotTimeout();
    QTRY_COMPARE(Picture(), QByteArray("jpeg"));
    // The downloader is closed before the hub is taken away from the manager it reads from.
    downloader.close();
    GetYVOManager()->SetGlobalConfig(nullptr);
}

void tst_FileDownloader::rejectedResponseKeepsOldPicture_data()
{
    QTest::addColumn<QByteArray>("response");
    QTest::addColumn<bool>("close");

    const QByteArray head = "HTTP/1.1 200 OK\r\n";
    QTest::newRow("401") << QByteArray("HTTP/1.1 401 Unauthorized\r\nContent-Length: 5\r\n\r\nnope!") << false;
    QTest::newRow("not HTTP") << QByteArray("ICY 200 OK\r\nContent-Length: 5\r\n\r\nbody!") << false;
    // Without a length the end of the connection could be taken for the end of the body, so the
    // server closes here.
    QTest::newRow("no Content-Length") << head + "\r\nbody!" << true;
    QTest::newRow("Content-Length 0") << head + "Content-Length: 0\r\n\r\n" << false;
    // The number must fill the whole value; the leading 5 may not be accepted on its own.
    QTest::newRow("Content-Length not a number") << head + "Content-Length: 5x\r\n\r\nbody!" << false;
    QTest::newRow("body over the bound") << head + "Content-Length: 1000000000\r\n\r\nbody!" << false;
    // The head never ends, so the client has to give up by size, as the time-out is set to 60 s.
    QTest::newRow("endless headers") << head + "X-Pad: " + QByteArray(100000, 'a') << false;
    // Ten bytes are announced, five arrive and the connection closes: the partial body may not
    // replace the picture.
    QTest::newRow("body cut short") << head + "Content-Length: 10\r\n\r\nbody!" << true;
}

void tst_FileDownloader::rejectedResponseKeepsOldPicture()
{
    QFETCH(QByteArray, response);
    QFETCH(bool, close);

    CameraServer server;
    QVERIFY(server.start());
    server.script = [&](int connection) {
        if (connection == 0)
            return Reply{Ok("first"), {}, false, false};
        // Connection 1 gets the response under test. From connection 2 on requests are held, so no
        // later answer can change the picture before it is compared.
        return Reply{response, {}, connection > 1, close};
    };
    m_devices->append(Camera(server.serverPort()));

    // Only the failure, not the time-out, may end the second transfer.
    auto downloader = Downloader(50ms, 60s);
    // A third request is only made once the second transfer has ended.
    QTRY_VERIFY_WITH_TIMEOUT(server.requests.size() >= 3, 10000);
    QCOMPARE(Picture(), QByteArray("first"));
}

void tst_FileDownloader::contentLength_data()
{
    QTest::addColumn<QByteArray>("headers");
    QTest::addColumn<qint64>("length");

    QTest::newRow("first line") << QByteArray("Content-Length: 5000\r\nServer: cam\r\n\r\n") << qint64(5000);
    // The name is matched in any case, and spaces or tabs around the colon and the value are
    // ignored.
    QTest::newRow("later line, any case, spaces") << QByteArray("Server: cam\r\ncontent-length :\t 42 \r\n\r\n")
                                                  << qint64(42);
    // After the empty line comes the body, so a match there does not count.
    QTest::newRow("after the empty line") << QByteArray("Server: cam\r\n\r\nContent-Length: 9\r\n") << qint64(0);
    QTest::newRow("other header holding the name") << QByteArray("X-Content-Length-Hint: 9\r\n\r\n") << qint64(0);
    QTest::newRow("not a number") << QByteArray("Content-Length: 12 bytes\r\n\r\n") << qint64(0);
    // This value exceeds 9223372036854775807, the largest signed 64-bit number, and must give 0
    // rather than a wrapped result.
    QTest::newRow("beyond 64 bits") << QByteArray("Content-Length: 99999999999999999999\r\n\r\n") << qint64(0);
}

void tst_FileDownloader::contentLength()
{
    QFETCH(QByteArray, headers);
    QFETCH(qint64, length);
    // A result of 0 covers both a missing and an unusable length.
    QCOMPARE(CSnapshotTransfer::ContentLength(headers.toStdString()), length);
}

void tst_FileDownloader::unansweredTransferIsAbandoned_data()
{
    QTest::addColumn<bool>("byDisconnect");
    QTest::newRow("time-out") << false;
    QTest::newRow("disconnect") << true;
}

void tst_FileDownloader::unansweredTransferIsAbandoned()
{
    QFETCH(bool, byDisconnect);

    CameraServer server;
    QVERIFY(server.start());
    // Only the first connection is held; the next one is answered, which shows that the item can
    // be used again.
    server.script = [](int connection) { return Reply{Ok("later"), {}, connection == 0, false}; };
    m_devices->append(Camera(server.serverPort()));

    // With 60 s the time-out cannot be what ends the transfer in the disconnect row.
    auto downloader = Downloader(50ms, byDisconnect ? 60s : 300ms);
    QTRY_COMPARE(server.requests.size(), 1);
    if (byDisconnect) {
        QTest::qWait(200); // several periods: a busy item is not requested again
        QCOMPARE(server.connections(), 1);
        // Transfers are addressed by the device's GUID.
        downloader->disconnect(m_devices->first()->GetGuid().toStdString());
    }
    // The server sees its side of the connection end, so the client really closed it and did not
    // merely forget it.
    QTRY_VERIFY_WITH_TIMEOUT(server.gone.first(), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(Picture(), QByteArray("later"), 10000);
}

void tst_FileDownloader::httpsWhenDeviceHasSsl_data()
{
    QTest::addColumn<bool>("tlsServer");
    QTest::addColumn<bool>("trusted");

    QTest::newRow("trusted certificate") << true << true;
    QTest::newRow("untrusted certificate") << true << false;
    // The server never starts TLS, so the client's handshake gets no answer and the 300 ms
    // time-out ends the attempt.
    QTest::newRow("plain server") << false << true;
}

void tst_FileDownloader::httpsWhenDeviceHasSsl()
{
    QFETCH(bool, tlsServer);
    QFETCH(bool, trusted);

    CameraServer server;
    if (tlsServer) {
        server.certificate = m_certificate;
        server.key = m_key;
    }
    QVERIFY(server.start());
    // OpenSSL takes its default trusted certificates from this file. It is set before the
    // downloader is created, and cleanup removes it.
    qputenv("SSL_CERT_FILE", (trusted ? m_certFile : m_otherCertFile).toUtf8());
    TySpDeviceInfo camera = Camera(1); // the web server port is not used with SSL
    camera->SetEnableSSL(true);
    camera->SetHTTPSPort(server.serverPort());
    camera->SetLoginID("admin");
    camera->SetLoginPassword("secret");
    m_devices->append(camera);

    auto downloader = Downloader(50ms, 300ms);
    if (tlsServer && trusted) {
        QTRY_COMPARE_WITH_TIMEOUT(Picture(), QByteArray("jpeg"), 10000);
        QVERIFY(server.requests.first().startsWith("GET https://127.0.0.1/snapshot/1/snapshot.jpg HTTP/1.1\r\n"));
        QVERIFY(server.requests.first().contains("\r\nAuthorization: Basic YWRtaW46c2VjcmV0\r\n"));
        return;
    }
    // The client has given up on the first connection once it opens a second.
    QTRY_VERIFY_WITH_TIMEOUT(server.connections() >= 2, 10000);
    // A failed handshake must stop the client before it sends anything of the request, the login
    // included.
    QVERIFY(server.requests.isEmpty());
    // Checks the raw bytes too, since the plain server would see unencrypted text that never
    // formed a complete request.
    QVERIFY(!server.received.first().contains("Authorization"));
    QCOMPARE(Picture(), QByteArray("none"));
}

void tst_FileDownloader::deviceListChangesItems()
{
    CameraServer server;
    QVERIFY(server.start());
    // Only the first request is answered, so "first" can come from no later transfer.
    server.script = [](int connection) { return Reply{Ok("first"), {}, connection > 0, false}; };
    const TySpDeviceInfo camera = Camera(server.serverPort());
    m_devices->append(camera);
    auto downloader = Downloader();
    downloader->slotTimeout();
    QTRY_COMPARE(Picture(), QByteArray("first"));

    // Nobody logged in: no requests, and the item stays as it was.
    const std::optional<QList<TySpDeviceInfo>> devices = m_devices;
    // An empty optional is not the same as an empty list: here the item is kept, while the empty
    // list further down removes it.
    m_devices.reset();
    downloader->slotTimeout();
    QTest::qWait(50);
    QCOMPARE(server.connections(), 1);
    m_devices = devices;
    downloader->slotTimeout();
    QTRY_COMPARE(server.connections(), 2);
    QCOMPARE(server.requests.size(), 2);
    QCOMPARE(Picture(), QByteArray("first")); // an existing item keeps the picture

    // The camera leaves the list: its transfer ends and its picture stays.
    m_devices->clear();
    downloader->slotTimeout();
    QTRY_VERIFY(server.gone.at(1));
    QCOMPARE(Picture(), QByteArray("first"));

    // Back again: a new item, which removes the old picture before fetching.
    m_devices->append(camera);
    downloader->slotTimeout();
    // Compared without waiting, so the old file must be gone by the time slotTimeout returns. The
    // request that follows is held and cannot bring it back.
    QCOMPARE(Picture(), QByteArray("none"));
    QTRY_COMPARE(server.requests.size(), 3);
}

void tst_FileDownloader::addressCannotLeaveSnapshotFolder()
{
    // From images/snapshot the address "../../victim" leads two folders up, and with "-1.jpg" for
    // channel 1 it names exactly this file.
    const QString victim = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/victim-1.jpg";
    QVERIFY(QDir().mkpath(QFileInfo(victim).path()));
    QFile file(victim);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write("keep") == 4);
    file.close();
    TySpDeviceInfo camera = Camera(80);
    camera->SetAddress("../../victim");
    m_devices->append(camera);

    auto downloader = Downloader();
    // A new item removes its old picture before fetching, so the file would vanish in this round
    // if the address were used in the path as it is.
    downloader->slotTimeout();
    QVERIFY(QFile::exists(victim));
}

void tst_FileDownloader::closeEndsTransfers()
{
    CameraServer server;
    QVERIFY(server.start());
    // Holding each request keeps a transfer open at the moment close is called.
    server.script = [](int) { return Reply{{}, {}, true, false}; };
    m_devices->append(Camera(server.serverPort()));
    auto downloader = Downloader();
    downloader->slotTimeout();
    QTRY_COMPARE(server.requests.size(), 1);

    downloader->close();
    QVERIFY(!downloader->IsRunning());
    // After close the downloader takes no more work: adding an item and deleting one both answer
    // false.
    QVERIFY(!downloader->addItem("key", "127.0.0.1", server.serverPort(), false, 1, "", ""));
    QVERIFY(!downloader->deleteItem(std::string("key")));
    // The service thread has ended, so an answer now can no longer be written.
    const auto sockets = server.findChildren<QTcpSocket*>();
    // Answers the held connections by hand, with a response that would have been stored before
    // close.
    for (QTcpSocket* socket : sockets)
        socket->write(Ok("late"));
    QTest::qWait(50);
    QCOMPARE(Picture(), QByteArray("none"));
}

QTEST_GUILESS_MAIN(tst_FileDownloader)
#include "tst_FileDownloader.moc"
