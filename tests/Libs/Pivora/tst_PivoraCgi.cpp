/*
 * Runs QPivora and QPivoraV2 against a local CgiTestStub and checks the bytes that arrive, the
 * connection they came on, the returned codes and, where it matters, the time taken. The stub is
 * made anew for each test function and data row, so request lists and connection numbers start
 * over. Tests of the common interface get their object from connectedFront; the others use
 * QPivoraV2 directly, mostly to read the HTTP status or call its own functions. Expected requests
 * are put together here from the constants below, independently of the tested classes.
 */
#include "CgiTestStub.h"
#include "QPivora.h"
#include "QPivoraV2.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QMutex>
#include <QRegularExpression>
#include <QTcpServer>
#include <QtTest>

#include <sys/socket.h>
#include <netinet/in.h>
#include <unistd.h>

#include <memory>
#include <thread>

namespace {

const QString kUser = QStringLiteral("operator");
// The umlaut takes two bytes in UTF-8 but one in Latin-1, so a wrong encoding changes both the
// Basic text and the digest. The colon is allowed in a Basic password because the user name ends
// at the first one.
const QString kPassword = QStringLiteral("p\u00e4ss:1");
const QByteArray kRealm = "cgi-stub";
const QByteArray kNonce = "5f1e0a7c";
constexpr int kChannel = 2;
constexpr int kPanSpeed = 3;
constexpr int kTiltSpeed = 4;
constexpr int kValue = 5;

_PTZ_CONNECT_PARAM recordFor(quint16 port, const QString& words = QStringLiteral("PTZ SMART_FOCUS"))
{
    _PTZ_CONNECT_PARAM record;
    record.strAddress = QStringLiteral("127.0.0.1");
    record.nPort = port;
    record.strUserID = kUser;
    record.strPassword = kPassword;
    record.strModelParam = words;
    record.bUsePtz = true;
    record.nChannel = kChannel;
    record.nConnectTimeout = 2000;
    return record;
}

QByteArray basicLine()
{
    return "Authorization: Basic " + (kUser + QLatin1Char(':') + kPassword).toUtf8().toBase64() + "\r\n";
}

// A GET as the device must receive it; the scripts' form has a blank after Keep-Alive and a Content-Type.
QByteArray expectedGet(const QByteArray& target, quint16 port, const QByteArray& authorization, bool scriptForm = false)
{
    // The authorization comes as a whole header line with its line end, as basicLine gives it, and
    // is therefore inserted without a separator.
    return "GET " + target + " HTTP/1.1\r\nAccept: */*\r\nUser-Agent: JOV v2 Agent\r\nHost: 127.0.0.1:"
           + QByteArray::number(port) + "\r\n" + authorization
           + (scriptForm ? "Connection: Keep-Alive \r\nContent-Type: application/x-www-form-urlencoded\r\n\r\n"
                         : "Connection: Keep-Alive\r\n\r\n");
}

QByteArray md5Hex(const QByteArray& text)
{
    // toHex gives lower-case digits, the form the digest calculation requires for the inner
    // hashes.
    return QCryptographicHash::hash(text, QCryptographicHash::Md5).toHex();
}

// The parameters of a Digest Authorization value: name=value or name="value", comma separated.
QHash<QByteArray, QByteArray> digestParameters(const QByteArray& value)
{
    QHash<QByteArray, QByteArray> parameters;
    // Group 2 takes a quoted value, in which a comma may stand, and group 3 a bare one such as
    // nc=00000003.
    const QRegularExpression pair(QStringLiteral("(\\w+)=(?:\"([^\"]*)\"|([^,\\s]*))"));
    // Starts behind the first blank and so skips the scheme word "Digest".
    auto it = pair.globalMatch(QString::fromUtf8(value.mid(value.indexOf(' ') + 1)));
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        parameters.insert(match.captured(1).toUtf8(),
                          (match.capturedLength(2) ? match.captured(2) : match.captured(3)).toUtf8());
    }
    return parameters;
}

// RFC 2617 with qop=auth, checked against the request it came with.
bool isValidDigest(const CgiTestStub::Request& request, const QString& password)
{
    const QByteArray value = request.field("Authorization");
    if (!value.startsWith("Digest "))
        return false;
    const QHash<QByteArray, QByteArray> p = digestParameters(value);
    // The uri has to equal the target of the request line; otherwise a digest made for another
    // command would pass.
    if (p.value("username") != kUser.toUtf8() || p.value("realm") != kRealm || p.value("nonce") != kNonce
        || p.value("uri") != request.target() || p.value("qop") != "auth")
        return false;
    const QByteArray ha1 = md5Hex(kUser.toUtf8() + ':' + kRealm + ':' + password.toUtf8());
    const QByteArray ha2 = md5Hex(request.method() + ':' + p.value("uri"));
    // nc and cnonce are the client's choice and are taken from its header; realm, nonce and
    // password come from this side, so a client that used others gets a different hash.
    return p.value("response")
           == md5Hex(ha1 + ':' + kNonce + ':' + p.value("nc") + ':' + p.value("cnonce") + ":auth:" + ha2);
}

CgiTestStub::Handler digestDevice(const QString& password)
{
    return [password](const CgiTestStub::Request& request) {
        // A Basic header fails this check even with the right password, so the device insists on
        // Digest.
        if (isValidDigest(request, password))
            return CgiTestStub::reply(200);
        // Basic is offered first, so the client has to look past it to find the Digest challenge.
        // The nonce stays the same in every challenge, which lets the client go on counting nc.
        return CgiTestStub::reply(401, QByteArray(),
                                  "WWW-Authenticate: Basic realm=\"" + kRealm + "\"\r\nWWW-Authenticate: Digest realm=\""
                                      + kRealm + "\", qop=\"auth\", nonce=\"" + kNonce + "\"\r\n");
    };
}

QStringList g_log;
// Qt calls the message handler on whichever thread logs, so the list needs a lock.
QMutex g_logMutex;

void keepLog(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker lock(&g_logMutex);
    g_log << text;
}

// A listening socket whose queue is full: further connects wait for an answer that never comes.
class UnansweringListener
{
public:
    UnansweringListener()
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        // The port stays 0, so bind picks a free one, which getsockname reads back below.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_fd, 0);
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        // Nothing accepts these connections, so they use up the queue. A filler that no longer
        // fits waits 200 ms at most, which limits the set-up to about 0.8 s.
        for (auto& filler : m_fillers) {
            filler = std::make_unique<QTcpSocket>();
            filler->connectToHost(QHostAddress::LocalHost, m_port);
            filler->waitForConnected(200);
        }
    }
    ~UnansweringListener() { ::close(m_fd); }
    quint16 port() const { return m_port; }

private:
    int m_fd;
    quint16 m_port = 0;
    // Kept as members because a closed filler could make room in the queue.
    std::unique_ptr<QTcpSocket> m_fillers[4];
};

} // namespace

class TestPivoraCgi : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void actionsSendExactRequests_data();
    void actionsSendExactRequests();
    void postCarriesTheQueryAsBody();
    void nothingIsSentWhilePtzIsOff();
    void digestIsAFallbackThatStays();
    void wrongPasswordFailsOncePerCommand();
    void keepAliveAndReconnect();
    void stopEndsTheConnectWait();
    void replyEdgeCases_data();
    void replyEdgeCases();
    void unsafeTextsAreRefused_data();
    void unsafeTextsAreRefused();
    void blankInPasswordIsSent();
    void smartFocusFallsBackToLiveControl();
    void autoFocusMode();
    void credentialsNeverReachTheLog();

private:
    std::unique_ptr<QPivora> connectedFront(const _PTZ_CONNECT_PARAM& record);
    int command(QPivora& front, _EnumPtzAction action, int value = 0);

    std::unique_ptr<CgiTestStub> m_stub;
};

void TestPivoraCgi::init()
{
    m_stub = std::make_unique<CgiTestStub>();
}

void TestPivoraCgi::cleanup()
{
    // Stops the stub's thread and closes its sockets before the next row starts.
    m_stub.reset();
}

std::unique_ptr<QPivora> TestPivoraCgi::connectedFront(const _PTZ_CONNECT_PARAM& record)
{
    std::unique_ptr<QPivora> front(QPivora::createNew(nullptr, PIVORA_V2));
    // A failure comes back as null for the caller to check with QVERIFY, which ends only the
    // function it stands in and would not stop the test from here.
    if (!front->InitializePtz(record) || !front->Connect(record, false))
        return nullptr;
    return front;
}

int TestPivoraCgi::command(QPivora& front, _EnumPtzAction action, int value)
{
    return front.DoPtzControl(action, value);
}

void TestPivoraCgi::actionsSendExactRequests_data()
{
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("action");
    QTest::addColumn<QByteArray>("target"); // empty: nothing is sent

    // Written from the action table with channel 2, pan speed 3, tilt speed 4 and the number 5.
    const char* const queries[] = {
        "ch=2&move=stop", "ch=2&pspd=3&tspd=4&move=up", "ch=2&pspd=3&tspd=4&move=down",
        "ch=2&pspd=3&tspd=4&move=left", "ch=2&pspd=3&tspd=4&move=right", "ch=2&focus=far", "ch=2&focus=near",
        "ch=2&zoom=tele", "ch=2&zoom=wide", "ch=2&iris=open", "ch=2&iris=close", "ch=2&preset=5",
        "ch=2&presetsave=5", "ch=2&ascan=5", "ch=2&tour=5", "ch=2&pattern=5", "ch=2&menu=camera",
        "ch=2&move=home", "ch=2&menu=preset", "ch=2&menu=ascan", "ch=2&menu=tour", "ch=2&menu=pattern",
        "ch=2&menu=esc", "ch=2&ctrl=5", "ch=2&move=upleft&pspd=3&tspd=4", "ch=2&move=downleft&pspd=3&tspd=4",
        "ch=2&move=upright&pspd=3&tspd=4", "ch=2&move=downright&pspd=3&tspd=4", nullptr, "ch=2&menu=alarm",
        "ch=2&focus=stop", "ch=2&zoom=stop", "ch=2&iris=stop", "ch=2&move=enter", "ch=2&menu=left",
        "ch=2&menu=right", "ch=2&menu=up", "ch=2&menu=down", "ch=2&menu=stop", "ch=2&menu=enter",
        "ch=2&shortcut_on=5", "ch=2&shortcut_off=5", "ch=2&smartfocus=start", "app=set&af_mode=0",
        "app=set&af_mode=1", "ch=2&wiper=1", "ch=2&wiper=0", "ch=2&washer=1", "ch=2&washer=0",
        "ch=2&ptz_output_cmd=5"};
    // The place in the array is the action number: index 11 is the query preset=5, and index 28 is
    // null for the action that sends nothing. The check finds a missing or extra entry but not two
    // that are swapped.
    static_assert(sizeof(queries) / sizeof(queries[0]) == 50, "every action");

    // The type word picks the path. SMART_FOCUS stands in both because action 42 sends nothing
    // without it.
    const QList<QPair<QString, QByteArray>> types = {{QStringLiteral("PTZ SMART_FOCUS"), "/ptz/control.php"},
                                                     {QStringLiteral("M_PTZ SMART_FOCUS"), "/mptz/control.php"}};
    for (const auto& type : types) {
        for (int action = 0; action < 50; ++action) {
            QByteArray target;
            // The two focus-mode queries go to a script of their own, whichever type word is set.
            if (action == PTZ_ACTION_AF_MODE_0 || action == PTZ_ACTION_AF_MODE_1)
                target = QByteArray("/video/auto_focus.php?") + queries[action];
            else if (queries[action])
                target = type.second + '?' + queries[action];
            QTest::addRow("%s %d", qPrintable(type.first), action) << type.first << action << target;
        }
        // Numbers just past the table and far beyond it must send nothing and still return 0.
        QTest::addRow("%s 50", qPrintable(type.first)) << type.first << 50 << QByteArray();
        QTest::addRow("%s 1000", qPrintable(type.first)) << type.first << 1000 << QByteArray();
    }
}

void TestPivoraCgi::actionsSendExactRequests()
{
    QFETCH(QString, words);
    QFETCH(int, action);
    QFETCH(QByteArray, target);

    std::unique_ptr<QPivora> front = connectedFront(recordFor(m_stub->port(), words));
    QVERIFY(front);
    // Both speeds differ from each other and from the channel, so a mix-up shows in the query.
    front->SetPanSpeed(kPanSpeed);
    front->SetTiltSpeed(kTiltSpeed);
    // The result is 0 for silent actions too, so only the request list tells them from the others.
    QCOMPARE(command(*front, _EnumPtzAction(action), kValue), 0);

    // The stub stores a request before it answers, so once the command has returned with its reply
    // the list holds it.
    const QList<CgiTestStub::Request> requests = m_stub->requests();
    if (target.isEmpty()) {
        QVERIFY(requests.isEmpty());
        return;
    }
    QCOMPARE(requests.size(), 1);
    // Requests to the video script carry the extra Content-Type and the blank after Keep-Alive.
    const bool autoFocus = target.startsWith("/video/");
    QCOMPARE(requests[0].bytes, expectedGet(target, m_stub->port(), basicLine(), autoFocus));
}

void TestPivoraCgi::postCarriesTheQueryAsBody()
{
    QPivoraV2 connection;
    QVERIFY(connection.Connect(recordFor(m_stub->port(), QStringLiteral("M_PTZ")), false));
    QCOMPARE(connection.DoPtzControl("ch=2&move=stop", HTTP_POST), 0);
    QCOMPARE(m_stub->requests().size(), 1);
    // The query moves from the target into the body: "ch=2&move=stop" is 14 bytes long, and the
    // path stands without a question mark.
    QCOMPARE(m_stub->requests()[0].bytes,
             "POST /mptz/control.php HTTP/1.1\r\nAccept: */*\r\nUser-Agent: JOV v2 Agent\r\nHost: 127.0.0.1:"
                 + QByteArray::number(m_stub->port()) + "\r\n" + basicLine()
                 + "Content-Length: 14\r\nConnection: Keep-Alive\r\n\r\nch=2&move=stop");
    // A method value other than the two known ones is refused before anything is sent, so the
    // count stays at 1.
    QCOMPARE(connection.DoPtzControl("ch=2&move=stop", _HTTP_METHOD(2)), -1);
    QCOMPARE(m_stub->requests().size(), 1);
}

void TestPivoraCgi::nothingIsSentWhilePtzIsOff()
{
    _PTZ_CONNECT_PARAM record = recordFor(m_stub->port());
    record.bUsePtz = false;
    std::unique_ptr<QPivora> front = connectedFront(record);
    // Connect reports success even with PTZ off; the refusal shows in the commands.
    QVERIFY(front);
    // PTZ_ACTION_RAP is the exception that returns 0, the rest give -1.
    for (int action = 0; action < 50; ++action)
        QCOMPARE(command(*front, _EnumPtzAction(action), kValue), action == PTZ_ACTION_RAP ? 0 : -1);
    QPivoraV2 connection;
    QVERIFY(connection.Connect(record, false));
    QCOMPARE(connection.DoSmartFocus("smart_focus=1", HTTP_GET), -1);
    QCOMPARE(connection.DoAFMode("app=set&af_mode=0"), -1);
    QCOMPARE(connection.GetAFMode(), -1);
    QCOMPARE(connection.DoKeepAlive(), -1);
    // Connect returned true above, yet no connection counts as open.
    QVERIFY(!connection.IsConnected());
    QVERIFY(m_stub->requests().isEmpty());
}

void TestPivoraCgi::digestIsAFallbackThatStays()
{
    m_stub->setHandler(digestDevice(kPassword));
    std::unique_ptr<QPivora> front = connectedFront(recordFor(m_stub->port()));
    QVERIFY(front);
    QCOMPARE(command(*front, PTZ_ACTION_UP), 0);
    QCOMPARE(command(*front, PTZ_ACTION_STOP), 0);
    QCOMPARE(command(*front, PTZ_ACTION_PRESET_GO, 7), 0);

    const QList<CgiTestStub::Request> requests = m_stub->requests();
    // Up goes out with Basic, is refused and is repeated with Digest; stop and preset then start
    // with Digest at once, which makes 2 + 1 + 1 = 4.
    QCOMPARE(requests.size(), 4); // one challenge, then each command once
    // No speeds were set on this object, so both go out as 0.
    QCOMPARE(requests[0].bytes, expectedGet("/ptz/control.php?ch=2&pspd=0&tspd=0&move=up", m_stub->port(), basicLine()));
    QCOMPARE(requests[1].target(), requests[0].target());
    for (const CgiTestStub::Request& request : requests.mid(1)) {
        QVERIFY2(isValidDigest(request, kPassword), request.bytes.constData());
        // The 401 leaves the connection open, and the repeat has to use it instead of connecting
        // anew.
        QCOMPARE(request.connection, 1);
    }
    QCOMPARE(requests[3].target(), QByteArray("/ptz/control.php?ch=2&preset=7"));
    // The fourth request is the third with a digest, so its counter is 3, written as eight hex
    // digits.
    QCOMPARE(digestParameters(requests[3].field("Authorization")).value("nc"), QByteArray("00000003"));
}

void TestPivoraCgi::wrongPasswordFailsOncePerCommand()
{
    // The device expects a password the record does not have, so the digest is refused like the
    // Basic attempt before it.
    m_stub->setHandler(digestDevice(QStringLiteral("other")));
    QPivoraV2 connection;
    QVERIFY(connection.Connect(recordFor(m_stub->port()), false));
    _EnumPtzAction up = PTZ_ACTION_UP;
    QCOMPARE(connection.DoPtzControl(up, 0), -3);
    QCOMPARE(connection.GetHttpStatus(), 401);
    // Basic and Digest are tried once each and then the command gives up with -3; a client that
    // answered each challenge again would not stop here.
    QCOMPARE(m_stub->requests().size(), 2);
    QCOMPARE(connection.DoPtzControl(up, 0), -3);
    // The second command makes its own two attempts, so a failure does not block later ones.
    QCOMPARE(m_stub->requests().size(), 4);
}

void TestPivoraCgi::keepAliveAndReconnect()
{
    _PTZ_CONNECT_PARAM record = recordFor(m_stub->port());
    // One second between keep-alives; the waits of 2.5 s below leave room for a slow machine.
    record.nKeepAliveTime = 1000;
    std::unique_ptr<QPivora> front = connectedFront(record);
    QVERIFY(front);
    // No command was given, so the first request can only come from the keep-alive.
    QTRY_COMPARE_WITH_TIMEOUT(m_stub->requests().size(), 1, 2500);
    const CgiTestStub::Request keepAlive = m_stub->requests().first();
    // The number is not known beforehand, so only its 13 digits are checked, and the byte
    // comparison below uses the target as received.
    QVERIFY2(QRegularExpression(QStringLiteral("^/ptz/control\\.php\\?keepalive=\\d{13}$"))
                 .match(QString::fromLatin1(keepAlive.target()))
                 .hasMatch(),
             keepAlive.target().constData());
    QCOMPARE(keepAlive.bytes, expectedGet(keepAlive.target(), m_stub->port(), basicLine()));
    QTRY_COMPARE_WITH_TIMEOUT(m_stub->requests().size(), 2, 2500);
    QCOMPARE(m_stub->requests()[1].connection, 1);

    // The device closes on the next keep-alive without answering: the keep-alive fails and disconnects.
    m_stub->setHandler([](const CgiTestStub::Request& request) {
        CgiTestStub::Answer answer = CgiTestStub::reply(200);
        // An answer without parts that closes ends the connection with no byte sent; other targets
        // still get 200, which the last command here needs.
        if (request.target().contains("keepalive="))
            answer = CgiTestStub::Answer{{}, 0, true};
        return answer;
    });
    QTRY_VERIFY_WITH_TIMEOUT(!front->IsConnected(), 3000);
    // The failed keep-alive must not connect again by itself.
    QCOMPARE(m_stub->connectionCount(), 1);

    QCOMPARE(command(*front, PTZ_ACTION_HOME), 0);
    QCOMPARE(m_stub->requests().last().target(), QByteArray("/ptz/control.php?ch=2&move=home"));
    // The command opened the second connection and was sent there without a separate Connect call.
    QCOMPARE(m_stub->requests().last().connection, 2);
}

void TestPivoraCgi::stopEndsTheConnectWait()
{
    UnansweringListener listener;
    _PTZ_CONNECT_PARAM record = recordFor(listener.port());
    // Far longer than the test may take, so the connect timeout cannot be what ends the wait.
    record.nConnectTimeout = 20000;
    QPivoraV2 connection;
    // Disconnect has to come from a second thread, because this one is held inside Connect.
    std::thread stopper([&connection] {
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        connection.Disconnect();
    });
    QElapsedTimer clock;
    clock.start();
    const bool connected = connection.Connect(record, false);
    // Joined before the first check: a failing QVERIFY returns at once, and destroying a thread
    // that can still be joined ends the program.
    stopper.join();
    QVERIFY(!connected);
    // Ended by the stop, not by a refusal and not by the 20 s.
    QVERIFY2(clock.elapsed() >= 500 && clock.elapsed() < 3000, QByteArray::number(clock.elapsed()).constData());
    QVERIFY(!connection.IsConnected());
}

void TestPivoraCgi::replyEdgeCases_data()
{
    QTest::addColumn<QList<QByteArray>>("parts");
    QTest::addColumn<int>("gapMs");
    QTest::addColumn<bool>("close");
    // result is what DoPtzControl returns and status what GetHttpStatus gives afterwards, 0 where
    // no complete reply was accepted. minMs and maxMs bound the duration of the command.
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("minMs");
    QTest::addColumn<int>("maxMs");

    // The first cut falls inside the field name and the second inside the body. Two pauses of 150
    // ms make 300 ms the least time for a client that waits for the whole reply.
    QTest::newRow("split over reads") << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Le", "ngth: 4\r\n\r\nab", "cd"}
                                      << 150 << false << 0 << 200 << 300 << 1500;
    // The body follows 400 ms after the head, so a client that misread the length would return too
    // early.
    QTest::newRow("length after colon without blank")
        << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length:4\r\n\r\n", "abcd"} << 400 << false << 0 << 200 << 400
        << 1500;
    // Nothing follows the head and the connection stays open, so the client must not wait for a
    // body.
    QTest::newRow("no length") << QList<QByteArray>{"HTTP/1.1 204 No Content\r\n\r\n"} << 0 << false << 0 << 204 << 0
                               << 1000;
    // A complete reply with an error status fails with -3 but keeps its status, unlike a broken
    // reply.
    QTest::newRow("not found") << QList<QByteArray>{CgiTestStub::response(404, "gone")} << 0 << false << -3 << 404 << 0
                               << 1000;
    // Ten bytes are announced and four come before the close, so the 200 in the head must not
    // count.
    QTest::newRow("body shorter than announced")
        << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabcd"} << 0 << true << -3 << 0 << 0 << 1500;
    // 200 pauses of 50 ms would last 10 s, and the head never ends. A time limit that restarts
    // with each byte would not run out, so the end at 4.5 to 6.5 s shows a limit for the whole
    // reply.
    QList<QByteArray> trickle{"HTTP/1.1 200 OK\r\nX-Slow: "};
    for (int i = 0; i < 200; ++i)
        trickle << "a";
    QTest::newRow("endless trickle") << trickle << 50 << false << -3 << 0 << 4500 << 6500;
    // The line has no end and the connection stays open. Returning within 1.5 s means the client
    // gave up over the size, since the silent and trickle rows show how long it waits otherwise
    // for the missing rest of a head.
    QTest::newRow("over-long header") << QList<QByteArray>{"HTTP/1.1 200 OK\r\nX-Long: " + QByteArray(70000, 'a')}
                                      << 0 << false << -3 << 0 << 0 << 1500;
    // Only the head is sent, so the announced 2000000 bytes, more than 1048576, are enough for the
    // refusal.
    QTest::newRow("body over 1 MiB") << QList<QByteArray>{"HTTP/1.1 200 OK\r\nContent-Length: 2000000\r\n\r\n"} << 0
                                     << false << -3 << 0 << 0 << 1500;
    QTest::newRow("closed without reply") << QList<QByteArray>{} << 0 << true << -3 << 0 << 0 << 1500;
    // Neither a byte nor a close comes, so only the client's own time limit ends the wait, after
    // 0.9 to 2 s.
    QTest::newRow("silent") << QList<QByteArray>{} << 0 << false << -3 << 0 << 900 << 2000;
}

void TestPivoraCgi::replyEdgeCases()
{
    QFETCH(QList<QByteArray>, parts);
    QFETCH(int, gapMs);
    QFETCH(bool, close);
    QFETCH(int, result);
    QFETCH(int, status);
    QFETCH(int, minMs);
    QFETCH(int, maxMs);

    QPivoraV2 connection;
    QVERIFY(connection.Connect(recordFor(m_stub->port()), false));
    _EnumPtzAction home = PTZ_ACTION_HOME;
    // A good exchange first puts the connection in place and leaves status 200 behind, so a row
    // that expects 0 also proves that the old status was cleared.
    QCOMPARE(connection.DoPtzControl(home, 0), 0);
    m_stub->setHandler([=](const CgiTestStub::Request&) { return CgiTestStub::Answer{parts, gapMs, close}; });

    QElapsedTimer clock;
    clock.start();
    QCOMPARE(connection.DoPtzControl(home, 0), result);
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(connection.GetHttpStatus(), status);
    QVERIFY2(elapsed >= minMs && elapsed <= maxMs, QByteArray::number(elapsed).constData());

    // The connection serves the next command.
    m_stub->setHandler({});
    QCOMPARE(connection.DoPtzControl(home, 0), 0);
    QCOMPARE(connection.GetHttpStatus(), 200);
}

void TestPivoraCgi::unsafeTextsAreRefused_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    // Copied into the Host line as it stands, this address would end the line and add a header of
    // its own.
    QTest::newRow("address with line break") << "address" << "127.0.0.1\r\nX-Injected: 1";
    QTest::newRow("address with blank") << "address" << "127.0.0.1 ";
    QTest::newRow("proxy address with CR") << "proxy" << "127.0.0.1\r";
    QTest::newRow("user with LF") << "user" << "operator\nX: 1";
    QTest::newRow("password with control") << "password" << QStringLiteral("pw\u0001");
    QTest::newRow("proxy user with tab") << "proxyUser" << "a\tb";
    // DEL lies above the blank, so a check for codes below 0x20 alone would let it through.
    QTest::newRow("proxy password with DEL") << "proxyPassword" << QStringLiteral("pw\u007f");
}

void TestPivoraCgi::unsafeTextsAreRefused()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    _PTZ_CONNECT_PARAM record = recordFor(m_stub->port());
    // Puts the text into one field only; the others keep working values, so the refusal can be due
    // to nothing else.
    QString* target = field == "address"       ? &record.strAddress
                      : field == "proxy"       ? &record.strProxyAddress
                      : field == "user"        ? &record.strUserID
                      : field == "password"    ? &record.strPassword
                      : field == "proxyUser"   ? &record.strProxyUser
                                               : &record.strProxyPassword;
    *target = text;
    QPivoraV2 connection;
    QVERIFY(!connection.Connect(record, false));
    _EnumPtzAction up = PTZ_ACTION_UP;
    // A command may connect by itself, as keepAliveAndReconnect shows, so the refusal has to hold
    // for later calls as well.
    QCOMPARE(connection.DoPtzControl(up, 0), -1);
    QCOMPARE(connection.DoSmartFocus("smart_focus=1", HTTP_GET), -1);
    QCOMPARE(connection.GetAFMode(), -1);
    // Counts connections, not requests: the texts are refused before a socket reaches the device.
    QCOMPARE(m_stub->connectionCount(), 0);
}

void TestPivoraCgi::blankInPasswordIsSent()
{
    _PTZ_CONNECT_PARAM record = recordFor(m_stub->port());
    // A blank is the lowest printable character and must pass the check that refuses control
    // characters. In the header it is hidden by Base64.
    record.strPassword = QStringLiteral("open sesame");
    QPivoraV2 connection;
    QVERIFY(connection.Connect(record, false));
    QCOMPARE(connection.DoPtzControl("ch=2&move=stop", HTTP_GET), 0);
    QCOMPARE(m_stub->requests().size(), 1);
    QVERIFY(m_stub->requests()[0].bytes.contains(
        "Authorization: Basic " + (kUser + QStringLiteral(":open sesame")).toUtf8().toBase64() + "\r\n"));
}

void TestPivoraCgi::smartFocusFallsBackToLiveControl()
{
    m_stub->setHandler([](const CgiTestStub::Request& request) {
        // Only the first form is refused; the fallback's target has "smart_focus=1" with an
        // underscore and does not match, so it gets 200.
        return CgiTestStub::reply(request.target().contains("smartfocus=start") ? 404 : 200);
    });
    std::unique_ptr<QPivora> front = connectedFront(recordFor(m_stub->port()));
    QVERIFY(front);
    // The 404 stays hidden from the caller, since the fallback's success decides the result.
    QCOMPARE(command(*front, PTZ_ACTION_SMART_FOCUS), 0);
    QList<CgiTestStub::Request> requests = m_stub->requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests[0].bytes, expectedGet("/ptz/control.php?ch=2&smartfocus=start", m_stub->port(), basicLine()));
    QCOMPARE(requests[1].bytes, expectedGet("/live/live_control.php?smart_focus=1", m_stub->port(), basicLine(), true));
    QCOMPARE(requests[1].connection, 2); // made anew before the live-control request

    // Accepted at once: no fallback. Without the type word: nothing at all.
    m_stub->clearRequests();
    m_stub->setHandler({});
    QCOMPARE(command(*front, PTZ_ACTION_SMART_FOCUS), 0);
    QCOMPARE(m_stub->requests().size(), 1);
    std::unique_ptr<QPivora> plain = connectedFront(recordFor(m_stub->port(), QStringLiteral("PTZ")));
    // Returns 0 although nothing is sent, and the count below stays at the one request from
    // before.
    QCOMPARE(command(*plain, PTZ_ACTION_SMART_FOCUS), 0);
    QCOMPARE(m_stub->requests().size(), 1);
}

void TestPivoraCgi::autoFocusMode()
{
    QByteArray body;
    int status = 200;
    // Both variables are captured by reference and read on the stub's thread while this one waits
    // inside a call, so they may be changed only between calls.
    m_stub->setHandler([&](const CgiTestStub::Request&) { return CgiTestStub::reply(status, body); });
    QPivoraV2 connection;
    QVERIFY(connection.Connect(recordFor(m_stub->port()), false));

    body = "ch=1&AF_MODE=0";
    // The result is the reverse of the device's number: mode 0 gives 1 and mode 1 gives 0. The
    // name is found in upper and lower case.
    QCOMPARE(connection.GetAFMode(), 1);
    QCOMPARE(m_stub->requests().last().bytes,
             expectedGet("/video/auto_focus.php?app=get", m_stub->port(), basicLine(), true));
    body = "ch=1&af_mode=1";
    QCOMPARE(connection.GetAFMode(), 0);
    // An accepted DoAFMode gives 1, where DoPtzControl gives 0.
    QCOMPARE(connection.DoAFMode("app=set&af_mode=1"), 1);
    status = 401;
    // The body still holds a valid af_mode, so -1 shows that the status is looked at first.
    QCOMPARE(connection.GetAFMode(), -1);
    QCOMPARE(connection.DoAFMode("app=set&af_mode=1"), -1);
    _EnumPtzAction mode0 = PTZ_ACTION_AF_MODE_0;
    // The same refusal through DoPtzControl comes back as -3, its code for a failed exchange.
    QCOMPARE(connection.DoPtzControl(mode0, 0), -3);

    // Without a reply the status of an earlier exchange does not count.
    status = 200;
    // Leaves a 200 behind that the calls after it must not take for their own.
    QCOMPARE(connection.GetAFMode(), 0);
    m_stub->setHandler([](const CgiTestStub::Request&) { return CgiTestStub::Answer{{}, 0, true}; });
    QCOMPARE(connection.GetAFMode(), -1);
    QCOMPARE(connection.DoAFMode("app=set&af_mode=0"), -1);
    QCOMPARE(connection.DoPtzControl(mode0, 0), -3);
}

void TestPivoraCgi::credentialsNeverReachTheLog()
{
    g_log.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepLog);
    // With this device the run sends both a Basic and a Digest header, so either could show up in
    // a message.
    m_stub->setHandler(digestDevice(kPassword));
    {
        // The block destroys the object while keepLog is still installed, so messages from its
        // closing are checked too.
        std::unique_ptr<QPivora> front = connectedFront(recordFor(m_stub->port()));
        QVERIFY(front);
        QCOMPARE(command(*front, PTZ_ACTION_UP), 0);
        QCOMPARE(command(*front, PTZ_ACTION_STOP), 0);
    }
    qInstallMessageHandler(previous);

    // The Basic header holds the password only in this encoded form, which a search for the plain
    // text would miss.
    const QString token = QString::fromLatin1((kUser + QLatin1Char(':') + kPassword).toUtf8().toBase64());
    // Proves that commands were logged at all; on an empty list the loop below would pass without
    // checking anything.
    QVERIFY(!g_log.filter(QStringLiteral("ptz cmd")).isEmpty());
    for (const QString& line : qAsConst(g_log)) {
        QVERIFY2(!line.contains(token) && !line.contains(kPassword) && !line.contains(QStringLiteral("response=")),
                 qPrintable(line));
    }
}

QTEST_GUILESS_MAIN(TestPivoraCgi)
#include "tst_PivoraCgi.moc"
