#include "CHeapPeak.h"
#include "CHostilePeer.h"
#include "CLoginProbe.h"
#include "CRecorderSimulator.h"
#include "CSilentNameServer.h"
#include "CYVOManage.h"
#include "LoopbackDeviceWeb.h"
#include "OnvifTestDevice.h"

#include "Scoutra/Scoutra.h"

#include "QHttpRequest.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

using Kind = LoopbackDeviceWeb::Kind;
using OnvifFixture::Behaviour;
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(Behaviour)
Q_DECLARE_METATYPE(CHostilePeer::Kind)

namespace {

const QByteArray kUser = "admin";
const QByteArray kPassword = "a&b=c+d%";
const QByteArray kCameraPage = "/system/network.php";

CLoginProbe::Options ProbeOptions(quint64 timeoutMs)
{
    CLoginProbe::Options options;
    options.timeoutMs = timeoutMs;
    return options;
}

TySpDeviceInfo Camera(quint16 port, const QByteArray& password)
{
    TySpDeviceInfo record(new DEVICE_INFO);
    record->SetModelType(QStringLiteral("SModel3"));
    record->SetAddress(QStringLiteral("127.0.0.1"));
    record->SetHTTPPort(port);
    record->SetLoginID(QString::fromUtf8(kUser));
    record->SetLoginPassword(QString::fromUtf8(password));
    return record;
}

} // namespace

class LoginProbeTest : public QObject
{
    Q_OBJECT

private slots:
    void httpAnswers_data();
    void httpAnswers();
    void hostilePeers_data();
    void hostilePeers();
    void tlsDeviceAnswersAnUncheckedClient();
    void pagePerModelType_data();
    void pagePerModelType();
    void formLoginOnTheWire();
    void recordsNotProbed();
    void onvifAnswers_data();
    void onvifAnswers();
    void nameNeverResolved_data();
    void nameNeverResolved();
    void nameServiceAddressIsProbed();
};

void LoginProbeTest::httpAnswers_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("listening");
    QTest::addColumn<QByteArray>("password");
    QTest::addColumn<quint64>("timeoutMs");
    QTest::addColumn<bool>("notFoundAsNoAnswer");
    QTest::addColumn<int>("result");
    const quint64 list = CLoginProbe::kListTimeoutMs;
    const quint64 dialog = CLoginProbe::kDialogTimeoutMs;
    QTest::newRow("accepted") << Kind::Login << true << kPassword << list << false << 0;
    QTest::newRow("wrong password") << Kind::Login << true << QByteArray("wrong") << list << false << 103;
    QTest::newRow("not found") << Kind::NotFound << true << kPassword << list << false << 109;
    QTest::newRow("not found, counted as no answer") << Kind::NotFound << true << kPassword << list << true << 102;
    QTest::newRow("server error") << Kind::ServerError << true << kPassword << list << false << 109;
    QTest::newRow("slow, short time-out") << Kind::Slow << true << kPassword << list << false << 102;
    QTest::newRow("slow, long time-out") << Kind::Slow << true << kPassword << dialog << false << 0;
    QTest::newRow("closed port") << Kind::Login << false << kPassword << list << false << 102;
    QTest::newRow("self-signed TLS") << Kind::TlsLogin << true << kPassword << list << false << 102;
}

void LoginProbeTest::httpAnswers()
{
    QFETCH(Kind, kind);
    QFETCH(bool, listening);
    QFETCH(QByteArray, password);
    QFETCH(quint64, timeoutMs);
    QFETCH(bool, notFoundAsNoAnswer);
    QFETCH(int, result);
    LoopbackDeviceWeb device(kind, kCameraPage, kUser, kPassword);
    const quint16 port = listening ? device.Start() : LoopbackHttpServer::UnusedPort();
    QVERIFY(port != 0);
    TySpDeviceInfo record = Camera(port, password);
    if (kind == Kind::TlsLogin) {
        record->SetEnableSSL(true);
        record->SetHTTPPort(1);
        record->SetHTTPSPort(port);
    }
    CLoginProbe::Options options = ProbeOptions(timeoutMs);
    options.notFoundAsNoAnswer = notFoundAsNoAnswer;
    QCOMPARE(CLoginProbe(options, nullptr).checkLogin(record), result);
    // Verification refuses the certificate before any request is sent.
    if (kind == Kind::TlsLogin)
        QVERIFY(device.Requests().isEmpty());
}

void LoginProbeTest::hostilePeers_data()
{
    using Kind = CHostilePeer::Kind;
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("result");
    // A complete answer of the login page logs in: its body is not looked at.
    for (const CHostilePeer::Case& peer : CHostilePeer::Cases())
        QTest::newRow(peer.name) << peer.kind << peer.depth << (peer.kind == Kind::DeepXml ? 0 : 102);
}

// Only a complete reply proves a login, and none keeps the probe past its time-out.
void LoginProbeTest::hostilePeers()
{
    QFETCH(CHostilePeer::Kind, kind);
    QFETCH(int, depth);
    QFETCH(int, result);
    CHostilePeer peer(kind, depth);
    const quint16 port = peer.Start();
    QVERIFY(port != 0);
    QElapsedTimer clock;
    clock.start();
    CHeapPeak heap;
    QCOMPARE(CLoginProbe(ProbeOptions(CLoginProbe::kListTimeoutMs), nullptr).checkLogin(Camera(port, kPassword)), result);
    const qint64 grown = heap.Stop();
    QVERIFY2(clock.elapsed() < qint64(CLoginProbe::kListTimeoutMs) + CHostilePeer::kLateMs,
             qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(grown < CHostilePeer::HeapBound(QHttpRequest::kMaxResponseBytes), qPrintable(QString::number(grown)));
}

// The TLS device is a working one: a client that skips verification logs in.
void LoginProbeTest::tlsDeviceAnswersAnUncheckedClient()
{
    LoopbackDeviceWeb device(Kind::TlsLogin, kCameraPage, kUser, kPassword);
    const quint16 port = device.Start();
    QVERIFY(port != 0);
    QNetworkAccessManager manager;
    QNetworkRequest request(QUrl(QStringLiteral("https://127.0.0.1:%1%2").arg(port).arg(QString::fromLatin1(kCameraPage))));
    request.setRawHeader("Authorization", "Basic " + (kUser + ':' + kPassword).toBase64());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/x-www-form-urlencoded"));
    std::unique_ptr<QNetworkReply> reply(
        manager.post(request, "app=get&user=admin&pwd=" + QUrl::toPercentEncoding(QString::fromUtf8(kPassword))));
    reply->ignoreSslErrors();
    QSignalSpy finished(reply.get(), &QNetworkReply::finished);
    QVERIFY(finished.wait(5000));
    QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);
}

void LoginProbeTest::pagePerModelType_data()
{
    QTest::addColumn<QString>("modelType");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("substitute");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("logged");
    const QByteArray php = "/setup.php?setup_code=1040100";
    const QByteArray cgi = "/setup.cgi?setup_code=1040100";
    QTest::newRow("HModel") << "HModel" << 2 << false << kCameraPage << false;
    QTest::newRow("SModel") << "SModel" << 2 << false << kCameraPage << false;
    QTest::newRow("SModel2") << "SModel2" << 2 << false << kCameraPage << false;
    QTest::newRow("SModel3") << "SModel3" << 2 << false << kCameraPage << false;
    QTest::newRow("EModel") << "EModel" << 2 << false << QByteArray("/admin/network.html") << false;
    QTest::newRow("SNModel") << "SNModel" << 4 << false << php << false;
    QTest::newRow("SNModel2") << "SNModel2" << 6 << false << cgi << false;
    QTest::newRow("empty, camera, substituted") << QString() << 2 << true << kCameraPage << false;
    QTest::newRow("empty, type 4, substituted") << QString() << 4 << true << php << false;
    QTest::newRow("empty, type 6, not substituted") << QString() << 6 << false << cgi << true;
    QTest::newRow("snmodel in lower case") << "snmodel" << 4 << true << php << true;
    QTest::newRow("unlisted, type 9") << "Other" << 9 << false << kCameraPage << true;
}

void LoginProbeTest::pagePerModelType()
{
    QFETCH(QString, modelType);
    QFETCH(int, deviceType);
    QFETCH(bool, substitute);
    QFETCH(QByteArray, page);
    QFETCH(bool, logged);
    LoopbackDeviceWeb device(Kind::Login, page, kUser, kPassword);
    const quint16 port = device.Start();
    TySpDeviceInfo record = Camera(port, kPassword);
    record->SetModelType(modelType);
    record->SetDeviceType(JV_DEVICE_TYPE(deviceType));
    if (logged)
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^invalid model type \"127.0.0.1\"")));
    CLoginProbe::Options options = ProbeOptions(CLoginProbe::kListTimeoutMs);
    options.substituteEmptyModel = substitute;
    QCOMPARE(CLoginProbe(options, nullptr).checkLogin(record), 0);
    QCOMPARE(device.Requests().size(), 1);
    QCOMPARE(device.Requests().first().Line(), "POST " + page + " HTTP/1.1");
}

void LoginProbeTest::formLoginOnTheWire()
{
    LoopbackDeviceWeb device(Kind::Login, kCameraPage, kUser, kPassword);
    const quint16 port = device.Start();
    QCOMPARE(CLoginProbe(ProbeOptions(CLoginProbe::kDialogTimeoutMs), nullptr).checkLogin(Camera(port, kPassword)), 0);
    const LoopbackHttpServer::Request request = device.Requests().value(0);
    QCOMPARE(request.body, QByteArray("app=get&user=admin&pwd=a%26b%3Dc%2Bd%25"));
    QCOMPARE(request.Header("Authorization"), "Basic " + QByteArray("admin:a&b=c+d%").toBase64());
    QCOMPARE(request.Header("Content-Type"), QByteArray("application/x-www-form-urlencoded"));
    QVERIFY(!request.Line().contains(kPassword));
}

void LoginProbeTest::recordsNotProbed()
{
    LoopbackDeviceWeb device(Kind::Login, kCameraPage, kUser, kPassword);
    const quint16 port = device.Start();
    CLoginProbe::Options skipping = ProbeOptions(CLoginProbe::kListTimeoutMs);
    skipping.skipVodo = true;
    const CLoginProbe dialogProbe(skipping, nullptr);
    const CLoginProbe pageProbe(ProbeOptions(CLoginProbe::kListTimeoutMs), nullptr);

    QCOMPARE(pageProbe.checkLogin(TySpDeviceInfo()), 102);
    TySpDeviceInfo noAddress = Camera(port, kPassword);
    noAddress->SetAddress(QString());
    QCOMPARE(pageProbe.checkLogin(noAddress), 102);
    TySpDeviceInfo onvif = Camera(port, kPassword);
    onvif->SetDeviceType(JV_DEVICE_TYPE_ONVIF_CAMERA);
    QCOMPARE(pageProbe.checkLogin(onvif), 102);  // no discovery object
    TySpDeviceInfo vodo = Camera(port, QByteArrayLiteral("wrong"));
    vodo->SetDeviceType(JV_DEVICE_TYPE_VODO);
    QCOMPARE(dialogProbe.checkLogin(vodo), 0);
    QVERIFY(device.Requests().isEmpty());
    QCOMPARE(pageProbe.checkLogin(vodo), 103);
    QCOMPARE(device.Requests().size(), 1);
}

void LoginProbeTest::onvifAnswers_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QString>("password");
    QTest::addColumn<int>("result");
    QTest::newRow("accepted") << Behaviour::Normal << "secret" << 0;
    QTest::newRow("wrong password") << Behaviour::Normal << "wrong" << 103;
    QTest::newRow("not ONVIF") << Behaviour::NotOnvif << "secret" << 107;
    QTest::newRow("silent") << Behaviour::Silent << "secret" << 102;
}

void LoginProbeTest::onvifAnswers()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(QString, password);
    QFETCH(int, result);
    OnvifFixture::OnvifTestDevice onvif;
    onvif.setCredentials(QStringLiteral("admin"), QStringLiteral("secret"));
    onvif.setBehaviour(behaviour);
    QVERIFY(onvif.start());
    std::unique_ptr<Scoutra> discovery(Scoutra::createNew(nullptr, nullptr));
    TySpDeviceInfo record = Camera(onvif.port(), password.toUtf8());
    record->SetModelType(QStringLiteral("ONVIF"));
    record->SetDeviceType(JV_DEVICE_TYPE_ONVIF_CAMERA);
    QCOMPARE(CLoginProbe(ProbeOptions(CLoginProbe::kListTimeoutMs), discovery.get()).checkLogin(record), result);
    if (behaviour == Behaviour::Normal)
        QVERIFY(!onvif.requests(QStringLiteral("GetDeviceInformation")).isEmpty());
}

void LoginProbeTest::nameNeverResolved_data()
{
    QTest::addColumn<bool>("onvif");
    QTest::newRow("HTTP probe") << false;
    QTest::newRow("ONVIF probe") << true;
}

// The name's look-up is part of the probe's time-out.
void LoginProbeTest::nameNeverResolved()
{
    QFETCH(bool, onvif);
    CSilentNameServer names;
    if (!names.Start())
        QSKIP("needs the silent resolver: run through with-silent-resolver");
    std::unique_ptr<Scoutra> discovery(Scoutra::createNew(nullptr, nullptr));
    TySpDeviceInfo record = Camera(8080, kPassword);
    record->SetAddress(CSilentNameServer::FreshName());
    if (onvif) {
        record->SetModelType(QStringLiteral("ONVIF"));
        record->SetDeviceType(JV_DEVICE_TYPE_ONVIF_CAMERA);
    }
    QElapsedTimer clock;
    clock.start();
    QCOMPARE(CLoginProbe(ProbeOptions(CLoginProbe::kListTimeoutMs), discovery.get()).checkLogin(record), 102);
    const qint64 took = clock.elapsed();
    qInfo("%s: %lld ms for a %llu-ms time-out", QTest::currentDataTag(), took, CLoginProbe::kListTimeoutMs);
    QVERIFY2(took < qint64(CLoginProbe::kListTimeoutMs) + CHostilePeer::kLateMs, qPrintable(QString::number(took)));
    QVERIFY(names.Questions() > 0);
}

// A recorder registered by its name-service id is probed at the address the service gives.
void LoginProbeTest::nameServiceAddressIsProbed()
{
    LoopbackDeviceWeb device(Kind::Login, "/setup.cgi?setup_code=1040100", kUser, kPassword);
    const quint16 port = device.Start();
    CRecorderScenario scenario;
    scenario.relay.append({QByteArray("rec1"), QByteArray(), 0, QByteArray("\x7f\x00\x00\x01", 4)});
    CRecorderSimulator simulator(scenario);
    QVERIFY(simulator.Start());
    CYVOManage::SetDdnsServer(QStringLiteral("127.0.0.1:%1").arg(simulator.GetPorts().relay));

    TySpDeviceInfo recorder = Camera(port, kPassword);
    recorder->SetModelType(QStringLiteral("SNModel2"));
    recorder->SetDeviceType(JV_DEVICE_TYPE_NVR);
    recorder->SetAddress(QStringLiteral("unresolvable.invalid"));
    recorder->SetEnableKelpo(true);
    recorder->SetKelpoID(QStringLiteral("rec1"));
    CLoginProbe::Options options = ProbeOptions(CLoginProbe::kListTimeoutMs);
    options.nameService = true;
    QCOMPARE(CLoginProbe(options, nullptr).checkLogin(recorder), 0);
    QCOMPARE(recorder->GetAddress(), QStringLiteral("unresolvable.invalid"));

    // A failed lookup is the answer; nothing goes to the device.
    recorder->SetKelpoID(QStringLiteral("unknown"));
    QCOMPARE(CLoginProbe(options, nullptr).checkLogin(recorder), 108);
    QCOMPARE(device.Requests().size(), 1);
}

QTEST_MAIN(LoginProbeTest)
#include "tst_LoginProbe.moc"
