/*
 * Runs the Onvif client against test devices on the local machine and checks what it returns,
 * reports, logs and sends. init() gives each test a new device and a new client, and cleanup()
 * removes the client first, while its device still answers. Events and discovery matches arrive on
 * library threads in one RecordingCallback, so the tests wait for counts to be reached. Log lines
 * are collected over the whole run: some tests count them, and cleanupTestCase() searches them for
 * passwords.
 */
#include "CHeapPeak.h"
#include "CHostilePeer.h"
#include "CRealWorldXml.h"
#include "Onvif.h"
#include "OnvifTestCertificate.h"
#include "OnvifTestDevice.h"
#include "WsDiscoveryTestResponder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMutex>
#include <QTcpServer>
#include <QtTest>

#include <cstring>
#include <thread>

using namespace OnvifFixture;

// The data-driven tests keep these types in QTest columns, which store values as QVariant and so
// need them known to the meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(OnvifFixture::AuthMode)
Q_DECLARE_METATYPE(OnvifFixture::Behaviour)
Q_DECLARE_METATYPE(OnvifFixture::ReplyForm)
Q_DECLARE_METATYPE(CHostilePeer::Kind)

namespace {
const QString kUser = QStringLiteral("admin");
// cleanupTestCase() fails on a log line that contains this text, so it must not be a word that
// turns up in the log for another reason.
const QString kPassword = QStringLiteral("s3cret!");

// Collects what the library reports on its own threads.
class RecordingCallback : public OnvifCallback {
public:
    // Runs on a library thread while the test thread reads the lists, so both sides take the
    // mutex.
    void onScanMatch(ParamScanMatch match) override
    {
        QMutexLocker lock(&mutex);
        matches.append(match);
    }
    void onMetaData(_MetaDataParam param) override
    {
        QMutexLocker lock(&mutex);
        events.append(param);
    }
    QList<ParamScanMatch> takeMatches()
    {
        QMutexLocker lock(&mutex);
        // Reads and empties the list under one lock, so a match arriving meanwhile is either
        // returned now or kept for the next call, not lost.
        return std::exchange(matches, {});
    }
    QList<_MetaDataParam> takeEvents()
    {
        QMutexLocker lock(&mutex);
        return std::exchange(events, {});
    }
    // Only looks and removes nothing, so it can be polled until enough has arrived.
    int matchCount()
    {
        QMutexLocker lock(&mutex);
        return matches.size();
    }
    int eventCount()
    {
        QMutexLocker lock(&mutex);
        return events.size();
    }

private:
    QMutex mutex;
    QList<ParamScanMatch> matches;
    QList<_MetaDataParam> events;
};

// Fills in only address and account. Tests that need a time-out or a proxy set those fields on the
// result.
_ONVIF_CONNECT_T connectTo(const QString& url, const QString& password = kPassword)
{
    _ONVIF_CONNECT_T connect;
    connect.strUrl = url;
    connect.strUserID = kUser;
    connect.strPassword = password;
    return connect;
}

QStringList g_messages;
QMutex g_messagesMutex;

// Qt calls this on whichever thread logs, hence the lock. The text is stored and not printed.
void keepMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    QMutexLocker lock(&g_messagesMutex);
    g_messages.append(text);
}

// The logged lines that contain the text.
int messagesWith(const QString& text)
{
    QMutexLocker lock(&g_messagesMutex);
    // The list is not cleared between tests, so a test takes the count beforehand and looks at the
    // difference.
    return int(g_messages.filter(text).size());
}

// Port 0 lets the system choose a free port. After the return nothing listens there, so connecting
// is refused at once unless another program takes the port in between.
quint16 deadPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();  // closed again when probe goes
}
}  // namespace

class TestOnvif : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void deviceInfoDescribesTheDevice();
    void deviceStatusReadsFirstProfileAndFirmware();
    void httpsNeedsATrustedCertificate();
    void profilesCarryStreamUris();
    void authentication_data();
    void authentication();
    void deviceClockChangeIsFollowed();
    void statusOutcomes_data();
    void statusOutcomes();
    void statusFailureIsLoggedOncePerChange();
    void callsWorkFromThreadsWithoutEventLoop();
    void proxyCarriesRequests();
    void hostilePeers_data();
    void hostilePeers();
    void realWorldReplies_data();
    void realWorldReplies();
    void replyForms_data();
    void replyForms();
    void keptConnectionLost_data();
    void keptConnectionLost();
    void cancelEndsAHeldRequest();
    void eventsReachCallbackWithFlags_data();
    void eventsReachCallbackWithFlags();
    void closedEventStreamUnsubscribesAndStaysQuiet();
    void eventStreamSubscribesAgainAfterLoss();
    void eventStreamRenewsWithinGrantedTime();
    void eventStreamWithoutRenewKeepsASubscription();
    void pullsKeepAFloorBetweenThem();
    void emptyPullsAtMostTwoASecond();
    void refusedSubscriptionsBackOff();
    void pullsWithinTheDevicesTimeout_data();
    void pullsWithinTheDevicesTimeout();
    void eventStreamWaitsQuietlyBetweenAttempts();
    void eventStreamEndingIsLoggedOncePerChange();
    void discoveryReportsVideoTransmittersOnly();
    void realWorldDiscoveryAnswers_data();
    void realWorldDiscoveryAnswers();
    void maintenance_data();
    void maintenance();
    void assignIpSetsManualAddress();
    void ptzSendsVelocitiesAndStops();
    void openChecksTheAccount();

private:
    // The fewest live subscriptions the device had while sampled for ms.
    int fewestSubscriptions(int ms);

    // Members are destroyed in reverse order: the client goes first, then the callback it reports
    // to, then the device it talks to.
    std::unique_ptr<OnvifTestDevice> m_device;
    RecordingCallback m_callback;
    std::unique_ptr<Onvif> m_onvif;
};

void TestOnvif::initTestCase()
{
    qInstallMessageHandler(keepMessage);
}

void TestOnvif::cleanupTestCase()
{
    // The handler is removed before the lock is taken: a message logged on this thread while the
    // lock is held would otherwise wait for it without end.
    qInstallMessageHandler(nullptr);
    QMutexLocker lock(&g_messagesMutex);
    for (const QString& line : g_messages) {
        // The second text is the wrong password that the refused logins use.
        QVERIFY2(!line.contains(kPassword) && !line.contains(QStringLiteral("guess")), qPrintable(line));
    }
}

void TestOnvif::init()
{
    m_device = std::make_unique<OnvifTestDevice>();
    m_device->setCredentials(kUser, kPassword);
    QVERIFY(m_device->start());
    m_onvif.reset(Onvif::createNew(nullptr, &m_callback, 6));
    // The callback object lives through all tests, so what the last one left is thrown away.
    m_callback.takeEvents();
    m_callback.takeMatches();
}

void TestOnvif::cleanup()
{
    m_onvif.reset();
    m_device.reset();
}

void TestOnvif::deviceInfoDescribesTheDevice()
{
    _ONVIF_INFO_T info;
    // Fills the result with non-zero bytes, so a field the call leaves alone shows up: a two-byte
    // port would read 32639 instead of the 0 expected for HTTPS below.
    std::memset(&info, 0x7f, sizeof(info));
    QCOMPARE(m_onvif->GetDeviceInfo(connectTo(m_device->deviceUrl()), &info), 0);
    const TestDeviceInfo expected = m_device->deviceInfo();
    QCOMPARE(QString::fromUtf8(info.szModel), expected.model);
    QCOMPARE(QString::fromUtf8(info.szManufacturer), expected.manufacturer);
    QCOMPARE(QString::fromUtf8(info.szMACAddress), expected.mac);
    QCOMPARE(QString::fromUtf8(info.szIPAddress), expected.ipv4);
    QCOMPARE(QString::fromUtf8(info.szFirmware), expected.firmware);
    QCOMPARE(QString::fromUtf8(info.szUserID), kUser);
    QCOMPARE(QString::fromUtf8(info.szPassword), kPassword);
    QCOMPARE(int(info.usRtspPort), expected.rtspPort);
    QCOMPARE(info.usHttpPort, m_device->port());
    QCOMPARE(int(info.usHttpsPort), 0);  // disabled on the device
    QCOMPARE(int(info.bSSL), 0);
}

// Gives the device one profile and a firmware text of the test's own, so the values compared can't
// be a fixed answer or the profile the device starts with.
void TestOnvif::deviceStatusReadsFirstProfileAndFirmware()
{
    TestProfile profile;
    profile.token = QStringLiteral("only");
    profile.encoding = QStringLiteral("JPEG");
    profile.width = 1280;
    profile.height = 720;
    profile.frameRate = 12;
    profile.bitrate = 2048;
    m_device->setProfiles({profile});
    TestDeviceInfo about = m_device->deviceInfo();
    about.firmware = QStringLiteral("V5.0.1 build 2026");
    m_device->setDeviceInfo(about);

    _ONVIF_DEVICE_STATUS_INFO status{};
    QCOMPARE(m_onvif->GetDeviceStatusInfo(connectTo(m_device->deviceUrl()), &status), 0);
    QCOMPARE(QString::fromUtf8(status.szVideoCodec), QStringLiteral("JPEG"));
    QCOMPARE(QString::fromUtf8(status.szResolution), QStringLiteral("1280x720"));
    QCOMPARE(QString::fromUtf8(status.szFirmware), about.firmware);
    QCOMPARE(status.nFrameRate, 12);
    QCOMPARE(status.nBitRate, 2048);
}

void TestOnvif::httpsNeedsATrustedCertificate()
{
    QSslCertificate certificate;
    QSslKey key;
    QVERIFY(OnvifTestCertificate::generate(&certificate, &key));
    OnvifTestDevice device;
    device.setCredentials(kUser, kPassword);
    device.setTls(certificate, key);
    QVERIFY(device.start());
    QVERIFY(device.deviceUrl().startsWith(QLatin1String("https://")));
    _ONVIF_INFO_T info{};
    // The self-made certificate is unknown to the default TLS settings, so the call must fail as
    // if there were no connection.
    QCOMPARE(m_onvif->GetDeviceInfo(connectTo(device.deviceUrl()), &info), 102);

    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    trusting.addCaCertificate(certificate);
    QSslConfiguration::setDefaultConfiguration(trusting);
    const int result = m_onvif->GetDeviceInfo(connectTo(device.deviceUrl()), &info);
    // The default TLS settings hold for the whole process. They are put back before the result is
    // compared, because a failing QCOMPARE returns at once and would leave the certificate trusted
    // for later tests.
    QSslConfiguration::setDefaultConfiguration(before);
    QCOMPARE(result, 0);
    QCOMPARE(int(info.bSSL), 1);
    QCOMPARE(QString::fromUtf8(info.szModel), device.deviceInfo().model);
    // The refused connection was not kept; the trusted one carried every request.
    QCOMPARE(device.connectionCount(), 2);
}

// The map is keyed from 0 in the order of the device's profiles. Only the first of the two has
// PTZ, which shows that the flag is read for each profile.
void TestOnvif::profilesCarryStreamUris()
{
    QMap<int, _ONVIF_STREAMINFO> profiles;
    QCOMPARE(m_onvif->RequestProfile(connectTo(m_device->deviceUrl()), profiles), 0);
    QCOMPARE(profiles.keys(), QList<int>({0, 1}));
    QCOMPARE(profiles[0].strProfileToken, QStringLiteral("profile_main"));
    QCOMPARE(profiles[0].strStreamUri, QStringLiteral("rtsp://127.0.0.1:554/main"));
    QCOMPARE(profiles[0].strCodec, QStringLiteral("H264"));
    QCOMPARE(profiles[0].nWidth, 1920);
    QCOMPARE(profiles[0].nHeight, 1080);
    QCOMPARE(int(profiles[0].ucFrameRate), 25);
    QCOMPARE(profiles[0].nBitrate, 4096);
    QCOMPARE(int(profiles[0].ucGop), 50);
    QCOMPARE(int(profiles[0].bPtz), 1);
    QCOMPARE(profiles[1].strStreamUri, QStringLiteral("rtsp://127.0.0.1:554/sub"));
    QCOMPARE(profiles[1].nWidth, 640);
    QCOMPARE(int(profiles[1].bPtz), 0);

    // A device that answers with no profiles is a success with an empty map. That differs from one
    // that doesn't support the request, which gives 107 in statusOutcomes().
    m_device->setProfiles({});
    QMap<int, _ONVIF_STREAMINFO> none;
    QCOMPARE(m_onvif->RequestProfile(connectTo(m_device->deviceUrl()), none), 0);
    QVERIFY(none.isEmpty());
}

void TestOnvif::authentication_data()
{
    QTest::addColumn<AuthMode>("mode");
    QTest::addColumn<QString>("algorithm");
    QTest::addColumn<qint64>("clockOffset");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    const QString md5 = QStringLiteral("MD5");
    const QString sha256 = QStringLiteral("SHA-256");
    QTest::newRow("token, same clock") << AuthMode::WsSecurity << md5 << qint64(0) << kPassword << 0;
    // The security token carries the time it was made. These rows move the device's clock in both
    // directions to show that the difference doesn't cost the login.
    QTest::newRow("token, device 7 min ahead") << AuthMode::WsSecurity << md5 << qint64(7 * 60) << kPassword << 0;
    QTest::newRow("token, device 9 min behind") << AuthMode::WsSecurity << md5 << qint64(-9 * 60) << kPassword << 0;
    QTest::newRow("token, wrong password") << AuthMode::WsSecurity << md5 << qint64(0) << QStringLiteral("guess") << 103;
    QTest::newRow("http digest") << AuthMode::HttpDigest << md5 << qint64(0) << kPassword << 0;
    QTest::newRow("http digest, wrong password") << AuthMode::HttpDigest << md5 << qint64(0) << QStringLiteral("guess") << 103;
    QTest::newRow("http digest SHA-256") << AuthMode::HttpDigest << sha256 << qint64(0) << kPassword << 0;
    QTest::newRow("http digest SHA-256, wrong password")
        << AuthMode::HttpDigest << sha256 << qint64(0) << QStringLiteral("guess") << 103;
    // An algorithm the client can't compute gives 107, not the 103 of a refused password, although
    // the password here is right.
    QTest::newRow("http digest, unknown algorithm")
        << AuthMode::HttpDigest << QStringLiteral("SHA3-512") << qint64(0) << kPassword << 107;
}

void TestOnvif::authentication()
{
    QFETCH(AuthMode, mode);
    QFETCH(QString, algorithm);
    QFETCH(qint64, clockOffset);
    QFETCH(QString, password);
    QFETCH(int, result);
    m_device->setAuthMode(mode);
    m_device->setDigestAlgorithm(algorithm);
    m_device->setClockOffset(clockOffset);
    _ONVIF_DEVICE_STATUS_INFO status{};
    QCOMPARE(m_onvif->GetDeviceStatusInfo(connectTo(m_device->deviceUrl(), password), &status), result);
    // The status is filled in only on success, so the failing rows stop at the result code.
    if (result == 0)
        QCOMPARE(QString::fromUtf8(status.szVideoCodec), QStringLiteral("H264"));
}

void TestOnvif::deviceClockChangeIsFollowed()
{
    const _ONVIF_CONNECT_T connect = connectTo(m_device->deviceUrl());
    _ONVIF_DEVICE_STATUS_INFO status{};
    QCOMPARE(m_onvif->GetDeviceStatusInfo(connect, &status), 0);
    // The first call met a device on local time; now its clock is 480 s behind. The second call
    // must succeed all the same, after asking the device for its time again.
    m_device->setClockOffset(-8 * 60);
    QCOMPARE(m_onvif->GetDeviceStatusInfo(connect, &status), 0);
    QCOMPARE(m_device->requests(QStringLiteral("GetSystemDateAndTime")).size(), 2);
}

// A null url stands for the test device's own address, while an empty one is passed on as it is.
// 100 means that no request could be made, 102 that no valid HTTP answer came, and 107 that an
// answer came but was of no use.
void TestOnvif::statusOutcomes_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QStringList>("unsupported");
    QTest::addColumn<int>("result");
    const QString dead = QStringLiteral("http://127.0.0.1:%1/onvif/device_service").arg(deadPort());
    QTest::newRow("dead port") << dead << Behaviour::Normal << QStringList() << 102;
    // A failing call is logged, so this row puts the password in the address as well;
    // cleanupTestCase() then checks that it did not reach the log.
    QTest::newRow("dead port, credentials in url")
        << QStringLiteral("http://%1:%2@127.0.0.1:%3/onvif/device_service").arg(kUser, kPassword).arg(deadPort())
        << Behaviour::Normal << QStringList() << 102;
    QTest::newRow("silent device") << QString() << Behaviour::Silent << QStringList() << 102;
    QTest::newRow("refusing device") << QString() << Behaviour::Refuse << QStringList() << 102;
    QTest::newRow("not an onvif peer") << QString() << Behaviour::NotOnvif << QStringList() << 107;
    QTest::newRow("truncated answers") << QString() << Behaviour::Truncated << QStringList() << 107;
    QTest::newRow("garbage status line") << QString() << Behaviour::Garbage << QStringList() << 102;
    QTest::newRow("endless header") << QString() << Behaviour::EndlessHead << QStringList() << 102;
    QTest::newRow("answer over 4 MiB") << QString() << Behaviour::Oversized << QStringList() << 107;
    // Without GetCapabilities the client has to find its services through GetServices. Only when
    // both are missing, as in the next row, does the call fail.
    QTest::newRow("services instead of capabilities")
        << QString() << Behaviour::Normal << QStringList({QStringLiteral("GetCapabilities")}) << 0;
    QTest::newRow("neither capabilities nor services") << QString() << Behaviour::Normal
        << QStringList({QStringLiteral("GetCapabilities"), QStringLiteral("GetServices")}) << 107;
    QTest::newRow("no media service")
        << QString() << Behaviour::Normal << QStringList({QStringLiteral("GetProfiles")}) << 107;
    // Empty but not null, so statusOutcomes() doesn't replace it with the device's address.
    QTest::newRow("no url") << QStringLiteral("") << Behaviour::Normal << QStringList() << 100;
    QTest::newRow("not a url") << QStringLiteral("ftp:/x") << Behaviour::Normal << QStringList() << 100;
}

void TestOnvif::statusOutcomes()
{
    QFETCH(QString, url);
    QFETCH(Behaviour, behaviour);
    QFETCH(QStringList, unsupported);
    QFETCH(int, result);
    m_device->setBehaviour(behaviour);
    m_device->setUnsupported(unsupported);
    // Tests for null rather than empty; otherwise the row without an address would ask the real
    // device.
    _ONVIF_CONNECT_T connect = connectTo(url.isNull() ? m_device->deviceUrl() : url);
    _ONVIF_DEVICE_STATUS_INFO status{};
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(m_onvif->GetDeviceStatusInfo(connect, &status), result);
    // The device checker asks every 5 s: one answer must come well within that.
    QVERIFY2(clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
}

// The device checker asks every 5 s: the same failure is logged when it starts, not at every
// check; the device answering again and a new kind of failure are logged once each.
void TestOnvif::statusFailureIsLoggedOncePerChange()
{
    const _ONVIF_CONNECT_T connect = connectTo(m_device->deviceUrl());
    const QString failed = QStringLiteral("[Onvif::GetDeviceStatusInfo] ERROR");
    // Both this line and the failure are counted from a starting value, since earlier tests also
    // log failures.
    const QString back = QStringLiteral("[Onvif::GetDeviceStatusInfo] INFO - %1 answers again").arg(connect.strUrl);
    const int failedBefore = messagesWith(failed);
    const int backBefore = messagesWith(back);
    // The last two numbers are running totals, not the lines of one check. The three refusals
    // leave the failures at 1, the change from 102 to 107 makes them 2, and the first good answer
    // after that adds the one recovery. The good answer at the start logs nothing, since no
    // failure came before it.
    const struct
    {
        Behaviour behaviour;
        int result;
        int failures;
        int recoveries;
    } checks[] = {{Behaviour::Normal, 0, 0, 0},   {Behaviour::Refuse, 102, 1, 0}, {Behaviour::Refuse, 102, 1, 0},
                  {Behaviour::Refuse, 102, 1, 0}, {Behaviour::NotOnvif, 107, 2, 0}, {Behaviour::Normal, 0, 2, 1},
                  {Behaviour::Normal, 0, 2, 1},   {Behaviour::Refuse, 102, 3, 1}};
    for (const auto& check : checks) {
        m_device->setBehaviour(check.behaviour);
        _ONVIF_DEVICE_STATUS_INFO status{};
        QCOMPARE(m_onvif->GetDeviceStatusInfo(connect, &status), check.result);
        QCOMPARE(messagesWith(failed) - failedBefore, check.failures);
        QCOMPARE(messagesWith(back) - backBefore, check.recoveries);
    }
}

void TestOnvif::callsWorkFromThreadsWithoutEventLoop()
{
    int results[2] = {-1, -1};
    _ONVIF_DEVICE_STATUS_INFO status[2] = {};
    const _ONVIF_CONNECT_T connect = connectTo(m_device->deviceUrl());
    // A std::thread runs no Qt event loop, so a call that relied on one would hang or fail here.
    // Both threads use the same client at the same time, each with its own status.
    std::thread first([&] { results[0] = m_onvif->GetDeviceStatusInfo(connect, &status[0]); });
    std::thread second([&] { results[1] = m_onvif->GetDeviceStatusInfo(connect, &status[1]); });
    first.join();
    second.join();
    // The results are read only after both joins, so no lock is needed for them.
    QCOMPARE(results[0], 0);
    QCOMPARE(results[1], 0);
    QCOMPARE(QString::fromUtf8(status[1].szResolution), QStringLiteral("1920x1080"));
}

void TestOnvif::proxyCarriesRequests()
{
    // The device itself plays the proxy; the named host does not exist.
    _ONVIF_CONNECT_T connect = connectTo(QStringLiteral("http://127.0.0.1:%1/onvif/device_service").arg(deadPort()));
    connect.strProxyAddress = QStringLiteral("127.0.0.1");
    connect.usProxyPort = m_device->port();
    _ONVIF_DEVICE_STATUS_INFO status{};
    QCOMPARE(m_onvif->GetDeviceStatusInfo(connect, &status), 0);
    const QList<OnvifTestRequest> sent = m_device->requests(QStringLiteral("GetDeviceInformation"));
    QCOMPARE(sent.size(), 1);
    // Through a proxy the request names the full target address, and the device notes that it was
    // asked in this way.
    QVERIFY(sent[0].viaProxy());
}

void TestOnvif::hostilePeers_data()
{
    using Kind = CHostilePeer::Kind;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("timeoutMs");
    // A reply past the cap, or one that is no usable XML, is not an ONVIF device's. Such a call
    // must end at that bound, so its time-out lies far beyond what reading 4 MiB of one-byte
    // chunks takes on a loaded machine; the others end at a short one.
    for (const CHostilePeer::Case& peer : CHostilePeer::Cases()) {
        const bool unusable = peer.kind == Kind::EndlessChunked || peer.kind == Kind::OversizeBody
                              || peer.kind == Kind::DeepXml;
        QTest::newRow(peer.name) << peer.kind << peer.depth << (unusable ? 107 : 102) << (unusable ? 120000 : 3000);
    }
}

// Whatever the device sends, a call ends within its time-out and one reply's cap of memory.
void TestOnvif::hostilePeers()
{
    QFETCH(CHostilePeer::Kind, kind);
    QFETCH(int, depth);
    QFETCH(int, result);
    QFETCH(int, timeoutMs);
    CHostilePeer peer(kind, depth);
    const quint16 port = peer.Start();
    // Port 0 means that the peer could not start listening.
    QVERIFY(port != 0);
    _ONVIF_CONNECT_T connect = connectTo(QStringLiteral("http://127.0.0.1:%1/onvif/device_service").arg(port));
    connect.nTimeoutMs = timeoutMs;
    _ONVIF_INFO_T info{};
    QElapsedTimer clock;
    clock.start();
    // Started right before the call and stopped right after it, so that the growth measured is
    // that of the call and not of the test's own set-up.
    CHeapPeak heap;
    QCOMPARE(m_onvif->GetDeviceInfo(connect, &info), result);
    const qint64 grown = heap.Stop();
    // The time-out bounds the whole call, not each read; otherwise a peer that sends a byte now
    // and then could hold it open for ever. kLateMs allows for a slow machine.
    QVERIFY2(clock.elapsed() < connect.nTimeoutMs + CHostilePeer::kLateMs, qPrintable(QString::number(clock.elapsed())));
    const qint64 replyCap = 4 * 1024 * 1024;   // the library's bound on one reply
    QVERIFY2(grown < CHostilePeer::HeapBound(replyCap), qPrintable(QString::number(grown)));
}

void TestOnvif::realWorldReplies_data()
{
    // realWorldDiscoveryAnswers() uses the same rows, so one list of XML forms covers both HTTP
    // replies and discovery answers. Both tests fetch the column named form.
    CRealWorldXml::AddRows();
}

// Every answer of the device in the form of the row: the reader takes what the DOM takes and
// refuses what it refuses and what nests too deep.
void TestOnvif::realWorldReplies()
{
    QFETCH(CRealWorldXml::Case, form);
    m_device->setAnswerRewrite(form.make);
    _ONVIF_INFO_T info{};
    // A refused form gives 107, the code for an answer that came but can't be used.
    QCOMPARE(m_onvif->GetDeviceInfo(connectTo(m_device->deviceUrl()), &info), form.accepted ? 0 : 107);
    if (form.accepted)
        QCOMPARE(QString::fromUtf8(info.szModel), m_device->deviceInfo().model);
}

void TestOnvif::replyForms_data()
{
    QTest::addColumn<ReplyForm>("form");
    QTest::addColumn<bool>("kept");
    QTest::newRow("content length, kept") << ReplyForm::KeepAlive << true;
    QTest::newRow("chunked, kept") << ReplyForm::Chunked << true;
    QTest::newRow("connection: close") << ReplyForm::Close << false;
    QTest::newRow("body up to the close") << ReplyForm::ToClose << false;
    QTest::newRow("http/1.0") << ReplyForm::Http10 << false;
}

// Requests of one thread share one connection while the device keeps it open.
void TestOnvif::replyForms()
{
    QFETCH(ReplyForm, form);
    QFETCH(bool, kept);
    m_device->setReplyForm(form);
    const _ONVIF_CONNECT_T connect = connectTo(m_device->deviceUrl());
    // The second call shows whether the connection outlives a single call and not only the
    // requests within one.
    for (int call = 0; call < 2; ++call) {
        _ONVIF_INFO_T info{};
        QCOMPARE(m_onvif->GetDeviceInfo(connect, &info), 0);
        QCOMPARE(QString::fromUtf8(info.szModel), m_device->deviceInfo().model);
    }
    const int requests = m_device->requests().size();
    // With a single request, one connection would be right in both cases and the comparison below
    // would prove nothing.
    QVERIFY(requests >= 2);
    // If the two calls send 6 requests, a device that keeps its connection sees 1 connection and
    // one that closes after each reply sees 6.
    QCOMPARE(m_device->connectionCount(), kept ? 1 : requests);
}

void TestOnvif::keptConnectionLost_data()
{
    QTest::addColumn<bool>("atTheRequest");
    QTest::newRow("closed while idle") << false;
    QTest::newRow("closed as the request came") << true;
}

// A kept connection the device closed is not used, or the request goes once more on a new one.
void TestOnvif::keptConnectionLost()
{
    QFETCH(bool, atTheRequest);
    // Chooses whether the device also closes a kept connection at the moment a request arrives on
    // it, which the client can't know before sending.
    m_device->setClosesKeptConnections(atTheRequest);
    const _ONVIF_CONNECT_T connect = connectTo(m_device->deviceUrl());
    _ONVIF_INFO_T info{};
    QCOMPARE(m_onvif->GetDeviceInfo(connect, &info), 0);
    // Ends the connection left by the first call, so the second call can't simply go on with it.
    m_device->dropConnections();
    QCOMPARE(m_onvif->GetDeviceInfo(connect, &info), 0);
    QCOMPARE(QString::fromUtf8(info.szModel), m_device->deviceInfo().model);
    // Every request was answered once.
    QCOMPARE(m_device->requests(QStringLiteral("GetDeviceInformation")).size(), 2);
    // One connection before the drop and one after it. When the device closes at the request,
    // further connections may be needed, so their number isn't checked.
    if (!atTheRequest)
        QCOMPARE(m_device->connectionCount(), 2);
}

// Closing the event stream ends its request at once, not at the end of its long time-out.
void TestOnvif::cancelEndsAHeldRequest()
{
    m_device->setBehaviour(Behaviour::Silent);
    _ONVIF_CONNECT_T connect = connectTo(m_device->deviceUrl());
    // So long that a close within 5 s can only come from the request being cancelled.
    connect.nTimeoutMs = 60000;
    QVERIFY(m_onvif->OpenEventStream(connect));
    QTRY_VERIFY(m_device->connectionCount() > 0);
    // The connection exists by now; the pause gives the stream time to send its request and wait
    // for the answer, which is the state the test is about.
    QTest::qWait(100);
    QElapsedTimer closing;
    closing.start();
    m_onvif->CloseEventStream();
    QVERIFY2(closing.elapsed() < 5000, qPrintable(QString::number(closing.elapsed())));
}

void TestOnvif::eventsReachCallbackWithFlags_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("delivered");
    QTest::addColumn<bool>("motion");
    QTest::addColumn<bool>("tamper");
    QTest::addColumn<bool>("input");
    QTest::newRow("cell motion") << "tns1:RuleEngine/CellMotionDetector/Motion" << "IsMotion" << "true"
                                 << true << true << false << false;
    QTest::newRow("motion alarm") << "tns1:VideoSource/MotionAlarm" << "State" << "true"
                                  << true << true << false << false;
    // The end of an alarm is delivered too, with all flags false; without it a listener would not
    // learn that the motion is over.
    QTest::newRow("motion ended") << "tns1:VideoSource/MotionAlarm" << "State" << "false"
                                  << true << false << false << false;
    QTest::newRow("tampering") << "tns1:RuleEngine/TamperDetector/Tamper" << "IsTamper" << "true"
                               << true << false << true << false;
    QTest::newRow("digital input") << "tns1:Device/Trigger/DigitalInput" << "LogicalState" << "true"
                                   << true << false << false << true;
    // A topic that is none of the three kinds must not reach the callback at all, even with the
    // value true.
    QTest::newRow("other topic") << "tns1:Monitoring/ProcessorUsage" << "Value" << "true"
                                 << false << false << false << false;
}

void TestOnvif::eventsReachCallbackWithFlags()
{
    QFETCH(QString, topic);
    QFETCH(QString, item);
    QFETCH(QString, value);
    QFETCH(bool, delivered);
    QFETCH(bool, motion);
    QFETCH(bool, tamper);
    QFETCH(bool, input);
    // Sets the device 5 minutes back. The check at the end allows 60 s, so an event stamped with
    // the local time would fail it.
    m_device->setClockOffset(-300);
    QVERIFY(m_onvif->OpenEventStream(connectTo(m_device->deviceUrl())));
    // An event pushed before the subscription exists would have nobody to go to.
    QTRY_COMPARE(m_device->subscriptionCount(), 1);
    m_device->pushEvent({topic, item, value});
    // A marker after the event under test shows that the pull carrying it was handled.
    m_device->pushEvent({QStringLiteral("tns1:Device/Trigger/DigitalInput"), QStringLiteral("LogicalState"),
                         QStringLiteral("false")});
    // Two events mean the one under test and the marker. For a topic that is not delivered only
    // the marker comes, and its arrival proves that the other was passed over and is not just
    // late.
    QTRY_COMPARE(m_callback.eventCount(), delivered ? 2 : 1);
    // Events come in the order they were pushed, so the first is the one under test, or the marker
    // when that was not delivered.
    const _MetaDataParam param = m_callback.takeEvents().first();
    if (!delivered)
        return;
    QCOMPARE(param.bMotion, motion);
    QCOMPARE(param.bTamper, tamper);
    QCOMPARE(param.bDigitalInput, input);
    // The time is the device's own.
    QVERIFY(qAbs(param.tTime.secsTo(QDateTime::currentDateTimeUtc().addSecs(-300))) < 60);
}

void TestOnvif::closedEventStreamUnsubscribesAndStaysQuiet()
{
    QVERIFY(m_onvif->OpenEventStream(connectTo(m_device->deviceUrl())));
    QTRY_COMPARE(m_device->subscriptionCount(), 1);
    m_device->pushEvent({QStringLiteral("tns1:VideoSource/MotionAlarm"), QStringLiteral("State"), QStringLiteral("true")});
    QTRY_COMPARE(m_callback.eventCount(), 1);
    m_onvif->CloseEventStream();
    // Compared without waiting: CloseEventStream() must have unsubscribed by the time it returns.
    QCOMPARE(m_device->subscriptionCount(), 0);
    QCOMPARE(m_device->requests(QStringLiteral("Unsubscribe")).size(), 1);
    // Pushed after the close; the count must still be 1 after a pause in which a running stream
    // would have fetched it.
    m_device->pushEvent({QStringLiteral("tns1:VideoSource/MotionAlarm"), QStringLiteral("State"), QStringLiteral("true")});
    QTest::qWait(300);
    QCOMPARE(m_callback.eventCount(), 1);
}

void TestOnvif::eventStreamSubscribesAgainAfterLoss()
{
    QVERIFY(m_onvif->OpenEventStream(connectTo(m_device->deviceUrl())));
    QTRY_COMPARE(m_device->subscriptionCount(), 1);
    // The device forgets its subscriptions without telling the client, as after a restart. The
    // stream has to notice this by itself and subscribe again within 8 s.
    m_device->dropSubscriptions();
    QTRY_COMPARE_WITH_TIMEOUT(m_device->subscriptionCount(), 1, 8000);
    // A new subscription alone isn't enough: the event shows that the stream also pulls from it.
    m_device->pushEvent({QStringLiteral("tns1:RuleEngine/TamperDetector/Tamper"), QStringLiteral("IsTamper"),
                         QStringLiteral("true")});
    QTRY_COMPARE(m_callback.eventCount(), 1);
    QVERIFY(m_callback.takeEvents().first().bTamper);
}

void TestOnvif::eventStreamRenewsWithinGrantedTime()
{
    m_device->setSubscriptionSeconds(3);
    // The end of a subscription is given as a time on the device's clock. With that clock an hour
    // ahead, a stream that compared it with the local time would see an hour left and let the 3 s
    // run out.
    m_device->setClockOffset(3600);
    QVERIFY(m_onvif->OpenEventStream(connectTo(m_device->deviceUrl())));
    QTRY_COMPARE(m_device->subscriptionCount(), 1);
    // Seven seconds cover two ends of a 3 s subscription, at 3 and at 6 s. A fewest count of 1
    // means that no sample found the device without one.
    QCOMPARE(fewestSubscriptions(7000), 1);
    // A single creation shows that the subscription was kept alive by Renew and not replaced.
    QCOMPARE(m_device->requests(QStringLiteral("CreatePullPointSubscription")).size(), 1);
    QVERIFY(!m_device->requests(QStringLiteral("Renew")).isEmpty());
}

// A device without Renew: each subscription is made anew before the last one lapses.
void TestOnvif::eventStreamWithoutRenewKeepsASubscription()
{
    m_device->setSubscriptionSeconds(3);
    m_device->setRenewRefused(true);
    QVERIFY(m_onvif->OpenEventStream(connectTo(m_device->deviceUrl())));
    QTRY_COMPARE(m_device->subscriptionCount(), 1);
    QCOMPARE(fewestSubscriptions(7000), 1);
    // The new subscription may overlap the old one, but they must not pile up on the device.
    QVERIFY(m_device->subscriptionCount() <= 2);
    // With 3 s granted, 7 s need the first one, a second before 3 s and a third before 6 s.
    QVERIFY(m_device->requests(QStringLiteral("CreatePullPointSubscription")).size() >= 3);
    // After one refusal the stream no longer tries to renew.
    QCOMPARE(m_device->requests(QStringLiteral("Renew")).size(), 1);
    // A single event raised while one subscription ends and the next begins may fall in
    // between, as on a real device: one that stays raised is heard on the new one.
    m_device->setSteadyEvent({QStringLiteral("tns1:VideoSource/MotionAlarm"), QStringLiteral("State"),
                              QStringLiteral("true")});
    QTRY_VERIFY(m_callback.eventCount() >= 1);
}

// A device that always has a message is not asked flat out: six pulls take at least five
// floors of 200 ms. A busy device reads a request late, never early; the bound keeps half.
void TestOnvif::pullsKeepAFloorBetweenThem()
{
    m_device->setSteadyEvent({QStringLiteral("tns1:VideoSource/MotionAlarm"), QStringLiteral("State"),
                              QStringLiteral("true")});
    QVERIFY(m_onvif->OpenEventStream(connectTo(m_device->deviceUrl())));
    QTRY_VERIFY_WITH_TIMEOUT(m_device->requests(QStringLiteral("PullMessages")).size() >= 6, 20000);
    QVERIFY(m_callback.eventCount() > 0);
    const QList<OnvifTestRequest> pulls = m_device->requests(QStringLiteral("PullMessages"));
    // Six pulls have five gaps between them, 1000 ms at the full floor; 500 ms is the least that
    // passes.
    const qint64 span = pulls[5].receivedMs() - pulls[0].receivedMs();
    QVERIFY2(span >= 5 * 200 / 2, qPrintable(QStringLiteral("6 pulls in %1 ms").arg(span)));
}

// A device that answers every pull at once without a message is pulled at most twice a second.
void TestOnvif::emptyPullsAtMostTwoASecond()
{
    m_device->setPullsAnsweredAtOnce(true);
    QVERIFY(m_onvif->OpenEventStream(connectTo(m_device->deviceUrl())));
    QTRY_VERIFY(!m_device->requests(QStringLiteral("PullMessages")).isEmpty());
    const int before = m_device->requests(QStringLiteral("PullMessages")).size();
    QTest::qWait(3000);
    const int pulls = m_device->requests(QStringLiteral("PullMessages")).size() - before;
    // Two pulls a second make 6 in 3 s, and one more can fall on the edge of the window. The lower
    // bound shows that the stream goes on pulling and hasn't simply stopped.
    QVERIFY2(pulls >= 4 && pulls <= 7, qPrintable(QString::number(pulls)));
}

// A device that refuses subscriptions is asked again after 1 s, then with the pause
// doubling: at 0, 1, 3 and 7 s within the first 12 s (then 15, 31, 63 and every minute).
void TestOnvif::refusedSubscriptionsBackOff()
{
    m_device->setFailing({QStringLiteral("CreatePullPointSubscription")});
    QVERIFY(m_onvif->OpenEventStream(connectTo(m_device->deviceUrl())));
    // The 12 s are counted from the first refused request, so the time taken to get there doesn't
    // shorten them.
    QTRY_VERIFY(!m_device->requests(QStringLiteral("CreatePullPointSubscription")).isEmpty());
    QTest::qWait(12000);
    const int asked = m_device->requests(QStringLiteral("CreatePullPointSubscription")).size();
    // Requests at 0, 1, 3 and 7 s make 4, and the next would come at 15 s. Three are accepted too,
    // in case a slow machine pushes the last one out of the window.
    QVERIFY2(asked >= 3 && asked <= 4, qPrintable(QString::number(asked)));
}

void TestOnvif::pullsWithinTheDevicesTimeout_data()
{
    QTest::addColumn<int>("maxSeconds");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("pulled");
    QTest::newRow("limit named") << 1 << true << QStringLiteral("PT1S");
    QTest::newRow("limit not named") << 10 << false << QStringLiteral("PT10S");
}

// A pull longer than the device takes is refused, with its limit or without; the stream keeps
// its subscription and pulls within the limit, or with the shorter length when none was named.
void TestOnvif::pullsWithinTheDevicesTimeout()
{
    QFETCH(int, maxSeconds);
    QFETCH(bool, named);
    QFETCH(QString, pulled);
    m_device->setMaxPullSeconds(maxSeconds, named);
    // Answering at once brings the three pulls quickly, instead of each being held for the length
    // it asks for.
    m_device->setPullsAnsweredAtOnce(true);
    QVERIFY(m_onvif->OpenEventStream(connectTo(m_device->deviceUrl())));
    QTRY_VERIFY(m_device->requests(QStringLiteral("PullMessages")).size() >= 3);
    const QList<OnvifTestRequest> pulls = m_device->requests(QStringLiteral("PullMessages"));
    // The first pull asks for more than the device takes and is refused. From the second on, each
    // must carry the length named in the row.
    QVERIFY(pulls.first().value(QStringLiteral("Timeout")) != pulled);
    for (int i = 1; i < pulls.size(); ++i)
        QCOMPARE(pulls[i].value(QStringLiteral("Timeout")), pulled);
    // The refused pull must not be taken for a lost subscription.
    QCOMPARE(m_device->requests(QStringLiteral("CreatePullPointSubscription")).size(), 1);
    // The stream must still deliver events after it has adapted its pulls.
    m_device->pushEvent({QStringLiteral("tns1:VideoSource/MotionAlarm"), QStringLiteral("State"), QStringLiteral("true")});
    QTRY_COMPARE(m_callback.eventCount(), 1);
}

// Looks at the count every 10 ms, so a gap shorter than that can go unseen.
int TestOnvif::fewestSubscriptions(int ms)
{
    int fewest = m_device->subscriptionCount();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        fewest = qMin(fewest, m_device->subscriptionCount());
        QTest::qWait(10);
    }
    return fewest;
}

namespace {

// The voluntary context switches of the event stream's thread; -1 while there is none.
long long EventStreamWakeups()
{
    // Linux keeps one folder here for each thread of the process, with the thread's name in comm
    // and its counters in status.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + QStringLiteral("/comm")));
        // The kernel cuts thread names to 15 characters, so this is as much of the name as can be
        // compared.
        if (!name.open(QIODevice::ReadOnly) || !name.readAll().startsWith("onvif_EventStre"))
            continue;
        QFile status(tasks.filePath(task + QStringLiteral("/status")));
        if (!status.open(QIODevice::ReadOnly))
            return -1;
        for (const QByteArray& line : status.readAll().split('\n')) {
            // The line for involuntary switches begins with nonvoluntary, so matching from the
            // start of the line keeps the two apart.
            if (line.startsWith("voluntary_ctxt_switches:"))
                return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return -1;
}

} // namespace

// Between the attempts on a device that does not answer the stream sleeps: it does not wake
// every few milliseconds (a hundred cameras would keep a core busy), and closing wakes it.
void TestOnvif::eventStreamWaitsQuietlyBetweenAttempts()
{
    QVERIFY(m_onvif->OpenEventStream(
        connectTo(QStringLiteral("http://127.0.0.1:%1/onvif/device_service").arg(deadPort()))));
    // Waits for the thread to show up, so that -1 is not used as a starting value below.
    QTRY_VERIFY(EventStreamWakeups() >= 0);
    // The first attempt fails at once; the next follows 2 s later.
    QTest::qWait(300);
    const long long before = EventStreamWakeups();
    QTest::qWait(1000);
    const long long wakeups = EventStreamWakeups() - before;
    // A thread that woke every 10 ms would reach about 100 in this second. The limit of 20 leaves
    // room for a few wake-ups of other origin.
    QVERIFY2(wakeups < 20, qPrintable(QStringLiteral("%1 wake-ups in 1 s").arg(wakeups)));
    QElapsedTimer closing;
    closing.start();
    m_onvif->CloseEventStream();
    // The closing has to interrupt the pause between two attempts and not wait for its end.
    QVERIFY(closing.elapsed() < 1000);
}

// A device that closes every connection at once: one line for the stream's ending, however
// often it subscribes again, also over a reopening as a reconnection makes it. Each attempt is
// one connection, and an attempt's line would come before the next attempt connects.
void TestOnvif::eventStreamEndingIsLoggedOncePerChange()
{
    m_device->setBehaviour(Behaviour::Refuse);
    const _ONVIF_CONNECT_T connect = connectTo(m_device->deviceUrl());
    const QString ended = QStringLiteral("[EventStreamThread::run] ERROR - event stream of %1 ended").arg(connect.strUrl);
    const int before = messagesWith(ended);
    QVERIFY(m_onvif->OpenEventStream(connect));
    // Attempts at 0, 1 and 3 s: the third shows that the first two have ended.
    QTRY_VERIFY_WITH_TIMEOUT(m_device->connectionCount() >= 3, 10000);
    QCOMPARE(messagesWith(ended) - before, 1);
    // Opened again without a close in between. The new stream meets the same failure, which must
    // not count as a change and so must not log a second line.
    QVERIFY(m_onvif->OpenEventStream(connect));
    const int reopened = m_device->connectionCount();
    // Of these two further connections the later one shows that the attempt before it has ended,
    // so a line about it would be in the log by now.
    QTRY_VERIFY_WITH_TIMEOUT(m_device->connectionCount() >= reopened + 2, 10000);
    QCOMPARE(messagesWith(ended) - before, 1);
    m_onvif->CloseEventStream();
}

void TestOnvif::discoveryReportsVideoTransmittersOnly()
{
    WsDiscoveryTestResponder responder;
    QVERIFY(responder.start());
    // The camera answers last, so the answers before it have been read when it is reported.
    AnnouncedDevice printer;
    printer.endpoint = QStringLiteral("urn:uuid:printer-1");
    // Types without a video transmitter: the answer is well formed but must not be reported.
    printer.types = QStringLiteral("wprt:PrintDeviceType wsdp:Device");
    printer.scopes << QStringLiteral("onvif://www.onvif.org/name/Printer");
    printer.xaddrs << QStringLiteral("http://127.0.0.1:9/print");
    responder.addDevice(printer);
    // A camera by its type, but with one IPv6 address and one text that is no address, so there is
    // nothing it could be reported with.
    AnnouncedDevice ipv6Only = WsDiscoveryTestResponder::camera(
        QStringLiteral("urn:uuid:cam-2"), QStringLiteral("Back Door"), QStringLiteral("http://[::1]/onvif/device_service"));
    ipv6Only.xaddrs << QStringLiteral("not a url");
    responder.addDevice(ipv6Only);
    AnnouncedDevice camera = WsDiscoveryTestResponder::camera(QStringLiteral("urn:uuid:cam-1"),
                                                              QStringLiteral("Front Door"), m_device->deviceUrl());
    // The first IPv4 address is the main one, the IPv6 address is passed over, and the link-local
    // IPv4 address becomes the second one.
    camera.xaddrs << QStringLiteral("http://[fe80::1]/onvif/device_service")
                  << QStringLiteral("http://169.254.10.20/onvif/device_service");
    responder.addDevice(camera);

    // Sends the probes to the responder on this machine, so that real devices in the network can't
    // answer and change the result.
    m_onvif->SetDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), responder.port());
    QVERIFY(m_onvif->DiscoveryStart());
    // Probes go out again while the discovery runs, so devices that come up later are found.
    QTRY_VERIFY_WITH_TIMEOUT(m_callback.matchCount() >= 2, 8000);
    m_onvif->DiscoveryStop();
    QVERIFY(responder.probeCount() >= 2);
    const QList<ParamScanMatch> matches = m_callback.takeMatches();
    // Neither the printer nor the IPv6 camera may appear in any of the matches.
    for (const ParamScanMatch& match : matches)
        QCOMPARE(match.strKey, QStringLiteral("urn:uuid:cam-1"));
    QCOMPARE(matches[0].strName, QStringLiteral("Front Door"));
    QCOMPARE(matches[0].strModel, QStringLiteral("LB-100"));
    QCOMPARE(matches[0].strIPAddress, QStringLiteral("127.0.0.1:%1").arg(m_device->port()));
    QCOMPARE(matches[0].strSecondAddress, QStringLiteral("169.254.10.20"));
    QVERIFY(Onvif::IsCompatibleDevice(matches[0].strName));
    QVERIFY(!Onvif::IsCompatibleDevice(QStringLiteral(" ")));
}

void TestOnvif::realWorldDiscoveryAnswers_data()
{
    CRealWorldXml::AddRows();
}

void TestOnvif::realWorldDiscoveryAnswers()
{
    QFETCH(CRealWorldXml::Case, form);
    WsDiscoveryTestResponder responder;
    QVERIFY(responder.start());
    AnnouncedDevice variant = WsDiscoveryTestResponder::camera(QStringLiteral("urn:uuid:variant"),
                                                               QStringLiteral("Variant"), m_device->deviceUrl());
    // Only this device's answer is changed. The marker keeps the plain form, so it is found even
    // when the variant is refused.
    variant.rewrite = form.make;
    responder.addDevice(variant);
    // The marker answers last: once it is reported, the answer before it has been read.
    responder.addDevice(WsDiscoveryTestResponder::camera(QStringLiteral("urn:uuid:marker"), QStringLiteral("Marker"),
                                                         m_device->deviceUrl()));
    m_onvif->SetDiscoveryTarget(QHostAddress(QHostAddress::LocalHost), responder.port());
    QVERIFY(m_onvif->DiscoveryStart());
    QStringList keys;
    // The condition is evaluated again and again, and takeMatches() empties the list each time, so
    // the keys are gathered outside it. A variant seen in an earlier round is then still known
    // when the marker comes.
    QTRY_VERIFY_WITH_TIMEOUT(([&] {
                                 for (const ParamScanMatch& match : m_callback.takeMatches())
                                     keys << match.strKey;
                                 return keys.contains(QStringLiteral("urn:uuid:marker"));
                             }()),
                             8000);
    m_onvif->DiscoveryStop();
    // Must hold in both directions: an accepted form is reported and a refused one is not.
    QCOMPARE(keys.contains(QStringLiteral("urn:uuid:variant")), form.accepted);
}

void TestOnvif::maintenance_data()
{
    QTest::addColumn<int>("request");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("factoryDefault");
    QTest::newRow("reboot") << 1 << "SystemReboot" << "";
    // Reset and factory default send the same operation and differ only in this value, so mixing
    // them up would wipe more of the device than asked. A reboot carries no such value.
    QTest::newRow("reset") << 2 << "SetSystemFactoryDefault" << "Soft";
    QTest::newRow("factory default") << 3 << "SetSystemFactoryDefault" << "Hard";
}

void TestOnvif::maintenance()
{
    QFETCH(int, request);
    QFETCH(QString, operation);
    QFETCH(QString, factoryDefault);
    const _ONVIF_CONNECT_T connect = connectTo(m_device->deviceUrl());
    const int result = request == 1   ? m_onvif->RequestRebootDevice(connect)
                       : request == 2 ? m_onvif->RequestUserReset(connect)
                                      : m_onvif->RequestFactoryDevice(connect);
    QCOMPARE(result, 0);
    const QList<OnvifTestRequest> sent = m_device->requests(operation);
    // Exactly one request: a maintenance command must not be repeated on its own.
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].value(QStringLiteral("FactoryDefault")), factoryDefault);
}

void TestOnvif::assignIpSetsManualAddress()
{
    const _ONVIF_CONNECT_T connect = connectTo(m_device->deviceUrl());
    // An empty address and one with a part above 255 are refused before anything is sent, as the
    // empty list of requests below shows. A device given a bad address might no longer be
    // reachable.
    QVERIFY(!m_onvif->RequestAssignIp(connect, QStringLiteral("127.0.0.1"), QString()));
    QVERIFY(!m_onvif->RequestAssignIp(connect, QStringLiteral("127.0.0.1"), QStringLiteral("10.1.2.300")));
    QVERIFY(m_device->requests(QStringLiteral("SetNetworkInterfaces")).isEmpty());

    QVERIFY(m_onvif->RequestAssignIp(connect, QStringLiteral("127.0.0.1"), QStringLiteral("10.1.2.3")));
    const QList<OnvifTestRequest> sent = m_device->requests(QStringLiteral("SetNetworkInterfaces"));
    QCOMPARE(sent.size(), 1);
    QCOMPARE(sent[0].value(QStringLiteral("InterfaceToken")), QStringLiteral("eth0"));
    QCOMPARE(sent[0].value(QStringLiteral("NetworkInterface/IPv4/Manual/Address")), QStringLiteral("10.1.2.3"));
    QCOMPARE(sent[0].value(QStringLiteral("NetworkInterface/IPv4/Manual/PrefixLength")), QStringLiteral("8"));
    // DHCP has to be switched off in the same request, or the device could go on using an address
    // it was given by the network.
    QCOMPARE(sent[0].value(QStringLiteral("NetworkInterface/IPv4/DHCP")), QStringLiteral("false"));
    QCOMPARE(m_device->deviceInfo().ipv4, QStringLiteral("10.1.2.3"));
}

void TestOnvif::ptzSendsVelocitiesAndStops()
{
    // Moves need a successful Open() first; before it they end with 100 and send nothing to the
    // device.
    QCOMPARE(m_onvif->PTZMove(QStringLiteral("profile_main"), 0.5f, 0, 0), 100);  // not opened
    QVERIFY(m_onvif->Open(connectTo(m_device->deviceUrl())));
    QCOMPARE(m_onvif->PTZMove(QStringLiteral("profile_main"), -0.6f, 0.2f, 0), 0);
    QCOMPARE(m_onvif->PTZMove(QStringLiteral("profile_main"), 0, 0, -0.2f), 0);
    QCOMPARE(m_onvif->PTZStop(QStringLiteral("profile_main")), 0);
    const QList<OnvifTestRequest> moves = m_device->requests(QStringLiteral("ContinuousMove"));
    QCOMPARE(moves.size(), 2);
    QCOMPARE(moves[0].value(QStringLiteral("ProfileToken")), QStringLiteral("profile_main"));
    // Compared as numbers, because the same value can be written in more than one way in the XML.
    QCOMPARE(moves[0].value(QStringLiteral("Velocity/PanTilt@x")).toFloat(), -0.6f);
    QCOMPARE(moves[0].value(QStringLiteral("Velocity/PanTilt@y")).toFloat(), 0.2f);
    QCOMPARE(moves[0].value(QStringLiteral("Velocity/Zoom@x")).toFloat(), 0.0f);
    QCOMPARE(moves[1].value(QStringLiteral("Velocity/Zoom@x")).toFloat(), -0.2f);
    const QList<OnvifTestRequest> stops = m_device->requests(QStringLiteral("Stop"));
    QCOMPARE(stops.size(), 1);
    // One stop request ends both movements, panning or tilting and zooming.
    QCOMPARE(stops[0].value(QStringLiteral("PanTilt")), QStringLiteral("true"));
    QCOMPARE(stops[0].value(QStringLiteral("Zoom")), QStringLiteral("true"));

    m_onvif->Close();
    // Close() brings the client back to the state before Open(), with the same result code.
    QCOMPARE(m_onvif->PTZStop(QStringLiteral("profile_main")), 100);
    m_device->setPtz(false);
    // A new client, so that nothing known from the earlier Open() can hide that the device has no
    // PTZ now. It gets no callback, since PTZ reports nothing through it.
    std::unique_ptr<Onvif> fresh(Onvif::createNew(nullptr, nullptr, 3));
    QVERIFY(!fresh->Open(connectTo(m_device->deviceUrl())));
}

// Devices answer their services to anyone: Open still refuses an account the device refuses.
void TestOnvif::openChecksTheAccount()
{
    // These two operations are answered without a login, so finding the services proves nothing
    // about the account.
    m_device->setOpenOperations({QStringLiteral("GetCapabilities"), QStringLiteral("GetServices")});
    QVERIFY(!m_onvif->Open(connectTo(m_device->deviceUrl(), QStringLiteral("guess"))));
    QVERIFY(m_onvif->Open(connectTo(m_device->deviceUrl())));
    // Also with the service addresses known from before.
    QVERIFY(!m_onvif->Open(connectTo(m_device->deviceUrl(), QStringLiteral("guess"))));
    // A refused Open() must not leave the client working with the account that was accepted before
    // it.
    QCOMPARE(m_onvif->PTZStop(QStringLiteral("profile_main")), 100);
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestOnvif)
#include "tst_onvif.moc"
