/*
 * Checks what a program sees of the Scoutra library: its exported symbols, the descriptions
 * GetDeviceInfo builds, and the reboot, reset and address requests. Type 0 reads key and value
 * lines from an HTTP server, whose status, body and delay the tests set in members that the
 * server's handler reads; type 1 talks to an emulated ONVIF device. Front, server and shared
 * device are set up once for the whole run, so init puts their answers back to a known state
 * before each test. Many cases are table rows that pair an input with the members or the result
 * code expected.
 */
#include "CHostileDocuments.h"
#include "CHostilePeer.h"
#include "LoopbackHttpServer.h"
#include "OnvifTestDevice.h"

#include "Scoutra/QDeviceInfo.h"
#include "Scoutra/Scoutra.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QProcess>
#include <QtTest>

#include <functional>
#include <memory>

using namespace OnvifFixture;

// Qt Test keeps column values in QVariant, so addColumn<Behaviour> needs the type declared to the
// meta-type system, at global scope and before its first use.
Q_DECLARE_METATYPE(Behaviour)

namespace {
const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("secret");
// Differs from the MAC addresses in the served texts, so a test can tell whether the result came
// from the connection or from the text.
const QString kConnectionMac = QStringLiteral("AA:BB:CC:00:00:01");
enum Search : unsigned short { Broadcast = 0, OnvifSearch = 1 };

// A member of a description by name, for tables of expected values.
QVariant MemberOf(QDeviceInfo& d, const QString& name)
{
    // After the six characters of the prefix comes a raw key. The fallback text tells a missing
    // key from one that is present with an empty value: in the row with bare keys, param:flag
    // gives an empty string and param: alone gives the fallback.
    if (name.startsWith(QLatin1String("param:")))
        return d.getParamValueToString(name.mid(6), QStringLiteral("<none>"));
    // Ports are cast to int, the type the expected tables hold. A name not listed here yields an
    // invalid QVariant.
    const QMap<QString, QVariant> members{
        {QStringLiteral("address"), d.m_strAddress},       {QStringLiteral("name"), d.m_strDeviceName},
        {QStringLiteral("model"), d.m_strModel},           {QStringLiteral("user"), d.m_strUserID},
        {QStringLiteral("password"), d.m_strPassword},     {QStringLiteral("mac"), d.m_strMAC},
        {QStringLiteral("macDecimal"), d.m_strMACDecimal}, {QStringLiteral("macAddress"), d.m_strMACAddress},
        {QStringLiteral("lensModel"), d.m_strFisheyeLensModel},
        {QStringLiteral("lensCode"), d.m_nFisheyeLensModelCode},
        {QStringLiteral("ptzOption"), d.m_strPTZOption},   {QStringLiteral("options"), d.m_strOptions},
        {QStringLiteral("series"), d.m_strSeries},         {QStringLiteral("firmware"), d.m_strFirmware},
        {QStringLiteral("vaType"), d.m_nVAType},           {QStringLiteral("vaOption"), d.m_strVAOption},
        {QStringLiteral("streamPort"), int(d.m_usStreamPort)}, {QStringLiteral("httpPort"), int(d.m_usHttpPort)},
        {QStringLiteral("httpsPort"), int(d.m_usHttpsPort)},
        {QStringLiteral("secondaryPort"), int(d.m_usSecondaryPort)},
        {QStringLiteral("kind"), d.m_nDeviceKind},         {QStringLiteral("ssl"), d.m_bSSL},
        {QStringLiteral("ptz"), d.m_bPTZ},                 {QStringLiteral("fisheye"), d.m_bFisheye},
        {QStringLiteral("version"), d.m_nVersion},         {QStringLiteral("channels"), d.m_nTotalChannel},
        {QStringLiteral("streamsPerChannel"), d.m_nTotalStream},
        {QStringLiteral("modelType"), d.m_strModelType},   {QStringLiteral("modelTypeFlag"), d.m_nModelTypeFlag},
        {QStringLiteral("manufacturer"), d.m_strManufacturer},
    };
    return members.value(name);
}

// One stream as "index channel uri|res|codec fps bitrate gop rate".
QString StreamText(const _STREAMINFO& s)
{
    // Empty texts leave their bars standing, so a stream of which only variable rate control is
    // known reads 1 0 || 0 0 0 2.
    return QStringLiteral("%1 %2 %3|%4|%5 %6 %7 %8 %9")
        .arg(s.ucStreamIndex)
        .arg(s.ucChannel)
        .arg(s.strUri, s.strResolution, s.strCodec)
        .arg(s.ucFrameRate)
        .arg(s.nBitrate)
        .arg(s.ucGop)
        .arg(s.nRateControl);
}

void CompareMembers(QDeviceInfo& description, const QVariantMap& expected)
{
    // Goes through the expected names only, so members a row does not mention stay unchecked. A
    // failed QVERIFY2 leaves this helper, not the calling test, which runs on but is already
    // marked as failed.
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(MemberOf(description, it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1: %2 instead of %3")
                                .arg(it.key(), MemberOf(description, it.key()).toString(), it.value().toString())));
}
}  // namespace

class TestScoutraLibrary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void exportsOnlyTheInterfaceClasses();
    void description_data();
    void description();
    void descriptionRequestCarriesBasicCredentials();
    void descriptionFailures_data();
    void descriptionFailures();
    void descriptionWithinTheCallersTime_data();
    void descriptionWithinTheCallersTime();
    void onvifDescription();
    void onvifDescriptionFailures_data();
    void onvifDescriptionFailures();
    void onvifDescriptionPortsAndPtz_data();
    void onvifDescriptionPortsAndPtz();
    void onvifRequests_data();
    void onvifRequests();
    void onvifAssignIpWithoutAddressSendsNothing();

private:
    void serve(int status, const QByteArray& body);
    _CONNECTION_INFO_T httpDevice() const;
    _CONNECTION_INFO_T onvifDevice() const;

    std::unique_ptr<Scoutra> m_front;
    // Guards m_status, m_body and m_delayMs, which the server's handler reads while a test waits
    // for its answer.
    QMutex m_answerMutex;
    int m_status = 200;
    QByteArray m_body;
    int m_delayMs = 0;
    std::unique_ptr<LoopbackHttpServer> m_http;
    quint16 m_httpPort = 0;
    OnvifTestDevice m_onvif;
};

void TestScoutraLibrary::initTestCase()
{
    m_front.reset(Scoutra::createNew(nullptr, nullptr));
    // The handler builds each answer from the members at the time of the request, so a test
    // changes the reply with serve and need not restart the server.
    m_http = std::make_unique<LoopbackHttpServer>([this](const LoopbackHttpServer::Request&) {
        QMutexLocker lock(&m_answerMutex);
        LoopbackHttpServer::Answer answer = LoopbackHttpServer::Reply(m_status, m_body);
        if (m_delayMs > 0) {
            // An empty part in front makes the delay fall before the first byte of the answer
            // instead of inside it.
            answer.parts.prepend(QByteArray());
            answer.delayMs = m_delayMs;
        }
        answer.close = true;
        return answer;
    });
    m_httpPort = m_http->Start();
    QVERIFY(m_httpPort != 0);
    QVERIFY(m_onvif.start());
}

void TestScoutraLibrary::init()
{
    serve(200, QByteArray());
    m_delayMs = 0;
    m_onvif.setAnswerDelayMs(0);
    m_onvif.setCredentials(kUser, kPassword);
    m_onvif.setAuthMode(AuthMode::WsSecurity);
    m_onvif.setBehaviour(Behaviour::Normal);
    m_onvif.setUnsupported({});
    m_onvif.setFailing({});
    // A newly made model supplies the standard profiles, which onvifDescription replaces with an
    // empty list.
    m_onvif.setProfiles(OnvifTestModel().settings().profiles);
    m_onvif.clearRequests();
}

void TestScoutraLibrary::serve(int status, const QByteArray& body)
{
    // Status and body change under one lock, so no answer can pair a new status with an old body.
    QMutexLocker lock(&m_answerMutex);
    m_status = status;
    m_body = body;
}

_CONNECTION_INFO_T TestScoutraLibrary::httpDevice() const
{
    _CONNECTION_INFO_T connection;
    connection.strAddress = QStringLiteral("127.0.0.1");
    connection.nPort = m_httpPort;
    connection.strLoginID = kUser;
    connection.strPassword = kPassword;
    connection.strMACAddress = kConnectionMac;
    return connection;
}

// Puts the port into the address and leaves nPort alone, unlike httpDevice, which uses the field;
// both forms must lead to the right peer.
_CONNECTION_INFO_T TestScoutraLibrary::onvifDevice() const
{
    _CONNECTION_INFO_T connection;
    connection.strAddress = QStringLiteral("127.0.0.1:%1").arg(m_onvif.port());
    connection.strLoginID = kUser;
    connection.strPassword = kPassword;
    return connection;
}

void TestScoutraLibrary::exportsOnlyTheInterfaceClasses()
{
    const QString library = qEnvironmentVariable("BREVMONT_BINARY_DIR") + QStringLiteral("/bin/libScoutra.so");
    QProcess nm;
    // -D lists the dynamic symbols, --defined-only drops those taken from other libraries, and -C
    // turns the mangled names into the readable ones the prefixes below are written in.
    nm.start(QStringLiteral("nm"), {QStringLiteral("-D"), QStringLiteral("--defined-only"), QStringLiteral("-C"), library});
    QVERIFY(nm.waitForFinished(30000));
    QCOMPARE(nm.exitCode(), 0);
    const QStringList classes{QStringLiteral("Scoutra"), QStringLiteral("IDeviceInfo"),
                              QStringLiteral("IDeviceInfoCallback"), QStringLiteral("QDeviceInfo")};
    QStringList allowed;
    // Each class may export its members, its type information and its virtual table. The line feed
    // at the end makes a prefix exact: typeinfo for Scoutra does not let typeinfo for
    // ScoutraLib::X through.
    for (const QString& name : classes)
        allowed << name + QStringLiteral("::") << QStringLiteral("typeinfo for ") + name + QLatin1Char('\n')
                << QStringLiteral("typeinfo name for ") + name + QLatin1Char('\n')
                << QStringLiteral("vtable for ") + name + QLatin1Char('\n');
    // The search settings, so that a program may point its searches elsewhere.
    allowed << QStringLiteral("ScoutraLib::CDiscoverySettings::");
    int seen = 0;
    for (const QString& line : QString::fromUtf8(nm.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line reads address, type letter, name. Taking everything from the third field on keeps
        // names with spaces whole, such as StopSearch(unsigned short), and the added line feed
        // matches the one in the exact prefixes.
        const QString symbol = line.section(QLatin1Char(' '), 2) + QLatin1Char('\n');
        const bool known = std::any_of(allowed.cbegin(), allowed.cend(),
                                       [&](const QString& prefix) { return symbol.startsWith(prefix); });
        QVERIFY2(known, qPrintable(symbol));
        ++seen;
    }
    // Empty output from nm would pass the loop without a single check.
    QVERIFY(seen > 0);
}

void TestScoutraLibrary::description_data()
{
    // A row gives the served text, the members expected, the size of the stream map and the
    // streams to look up, which may be just a sample of the map.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariantMap>("expected");
    QTest::addColumn<int>("streamCount");
    QTest::addColumn<QStringList>("streams");

    QTest::newRow("nothing but an empty model: a camera of defaults")
        << QByteArray("model=\n") << QVariantMap{{"kind", 0}, {"streamPort", 554}, {"httpPort", 80}, {"httpsPort", 443},
                                       {"secondaryPort", 443}, {"ptz", false}, {"fisheye", false}, {"user", kUser},
                                       {"password", kPassword}, {"lensCode", 0}, {"modelTypeFlag", 0}}
        << 0 << QStringList();
    // For PNVR the connection supplies address and macAddress, while mac keeps the text's value.
    // tcp_stream_port wins over rtsp_port, and 64 channels come out as 32. Options and streams in
    // the text are ignored, so the flags stay false and the map empty.
    QTest::newRow("PNVR: recorder with the connection's address and MAC")
        << QByteArray("model_type=PNVR\nipv4=10.0.0.9\nmac=001122334455\ntotal_ch=64\ntcp_stream_port=9000\n"
                      "rtsp_port=1554\noptions=PTZ FISHEYE\ntotal_strm=2\nch1_strm1_uri=rtsp://x\n")
        << QVariantMap{{"kind", 1}, {"channels", 32}, {"streamPort", 9000}, {"secondaryPort", 7000},
                       {"ptz", false}, {"fisheye", false}, {"options", QString()}, {"address", "127.0.0.1"},
                       {"macAddress", kConnectionMac}, {"mac", "001122334455"}}
        << 0 << QStringList();
    // Plain NVR takes address and MAC from the text. The carriage returns must not remain in the
    // values, or the model type would not be recognised as a recorder.
    QTest::newRow("NVR: recorder with its own address")
        << QByteArray("model_type=NVR\r\nipv4=10.0.0.9\r\nmac=001122334455\r\ntotal_ch=16\r\n")
        << QVariantMap{{"kind", 1}, {"channels", 16}, {"streamPort", 554}, {"address", "10.0.0.9"},
                       {"macAddress", "00:11:22:33:44:55"}}
        << 0 << QStringList();
    // The model type is compared with case: nvr stays a camera, kind 0. A camera also takes its
    // stream port from rtsp_port and its secondary port from https_port.
    QTest::newRow("nvr in lower case: camera")
        << QByteArray("model_type=nvr\nrtsp_port=1554\nhttps_port=8443\n")
        << QVariantMap{{"kind", 0}, {"streamPort", 1554}, {"secondaryPort", 8443}, {"param:model_type", "nvr"}}
        << 0 << QStringList();
    // The presence of model_customer decides, not its content: even an empty value replaces M1.
    QTest::newRow("empty customer model wins") << QByteArray("model=M1\nmodel_customer=\n")
                                               << QVariantMap{{"model", QString()}} << 0 << QStringList();
    // The bytes are no valid UTF-8, so decoding them as UTF-8 would lose the letters. The literal
    // is split before en because e is a hex digit and would become part of the escape.
    QTest::newRow("a name in Latin-1 is read as it is")
        << QByteArray("model=M1\ndevice_name=Caf\xe9 \xc4u\xdf" "en\n")
        << QVariantMap{{"name", QString::fromLatin1("Caf\xe9 \xc4u\xdf" "en")}} << 0 << QStringList();
    QTest::newRow("model without customer model") << QByteArray("model=M1\ndevice_name=Gate\nver=12\nfirmware=2.1\n")
        << QVariantMap{{"model", "M1"}, {"name", "Gate"}, {"version", 12}, {"firmware", "2.1"}} << 0 << QStringList();
    QTest::newRow("PTZ then M_PTZ")
        << QByteArray("options=PTZ M_PTZ\nptz_option=a\nm_ptz_option=b\n")
        << QVariantMap{{"ptz", true}, {"ptzOption", "b"}} << 0 << QStringList();
    // Words are taken in order. In the row above, PTZ sets option a and M_PTZ then replaces it
    // with b; here the result is b again, because nothing after M_PTZ is looked at.
    QTest::newRow("M_PTZ ends the examination")
        << QByteArray("options=M_PTZ PTZ\nptz_option=a\nm_ptz_option=b\n")
        << QVariantMap{{"ptz", true}, {"ptzOption", "b"}} << 0 << QStringList();
    // builtin_ptz_option is present but empty, and that counts as missing here, unlike
    // model_customer above.
    QTest::newRow("BUILTIN_PTZ falls back to ptz_option")
        << QByteArray("options=BUILTIN_PTZ\nbuiltin_ptz_option=\nptz_option=a\n")
        << QVariantMap{{"ptz", true}, {"ptzOption", "a"}} << 0 << QStringList();
    QTest::newRow("other PTZ words are passed over")
        << QByteArray("options=DOME  speed_ptz\nptz_option=a\n")
        << QVariantMap{{"ptz", true}, {"ptzOption", QString()}, {"options", "DOME  speed_ptz"}} << 0 << QStringList();
    QTest::newRow("fisheye in lower case") << QByteArray("options=fisheye\n")
        << QVariantMap{{"fisheye", true}, {"lensModel", "default"}, {"lensCode", 1}} << 0 << QStringList();
    QTest::newRow("fisheye lens") << QByteArray("options=X FISHEYE\nfisheye_lens_model=L2\nfisheye_lens_model_code=7\n")
        << QVariantMap{{"fisheye", true}, {"lensModel", "L2"}, {"lensCode", 7}} << 0 << QStringList();
    QTest::newRow("a value keeps every '=' after the first")
        << QByteArray("total_ch=1\ntotal_strm=1\nch1_strm1_uri=rtsp://h/s?a=b&c=d\n")
        << QVariantMap{} << 1 << QStringList{"0 0 rtsp://h/s?a=b&c=d|| 0 0 0 0"};
    // The bar splits the line as a line feed would, so b becomes a key of its own with an empty
    // value.
    QTest::newRow("a bar ends a line") << QByteArray("device_name=a|b\n")
        << QVariantMap{{"param:device_name", "a"}, {"param:b", QString()}} << 0 << QStringList();
    // Leading equals signs are skipped and the next one divides key from value: a==b gives key a
    // with =b, and =c=d gives c with d. A line of equals signs alone stores nothing, so there is
    // no empty key.
    QTest::newRow("lines of '=', bare keys and leading '='")
        << QByteArray("===\nflag\na==b\n=c=d\nmodel=M\n")
        << QVariantMap{{"param:flag", QString()}, {"param:a", "=b"}, {"param:c", "d"}, {"param:", "<none>"}}
        << 0 << QStringList();
    // macDecimal joins the decimal value of each pair without padding: 00, 11, AA, BB, CC, DD give
    // 0, 17, 170, 187, 204, 221.
    QTest::newRow("MAC without separators") << QByteArray("mac=0011AABBCCDD\n")
        << QVariantMap{{"macAddress", "00:11:AA:BB:CC:DD"}, {"macDecimal", "017170187204221"}} << 0 << QStringList();
    QTest::newRow("MAC with colons") << QByteArray("mac=00:11:22\n")
        << QVariantMap{{"mac", "00:11:22"}, {"macAddress", "00:11:22"}, {"macDecimal", "01734"}} << 0 << QStringList();
    QTest::newRow("MAC with dashes") << QByteArray("mac=00-11-22-33-44-55\n")
        << QVariantMap{{"macAddress", "00:11:22:33:44:55"}, {"macDecimal", "01734516885"}} << 0 << QStringList();
    QTest::newRow("one-character MAC") << QByteArray("mac=0\n")
        << QVariantMap{{"mac", "0"}, {"macAddress", QString()}, {"macDecimal", QString()}} << 0 << QStringList();
    // Conversion stops at the first pair that is no hex number: 0G still appears in macAddress, 11
    // and 22 do not, and macDecimal is empty.
    QTest::newRow("MAC with a pair that is no number") << QByteArray("mac=0G1122\n")
        << QVariantMap{{"macAddress", "0G"}, {"macDecimal", QString()}} << 0 << QStringList();
    // The index runs on over the channels while channel numbers start at 0: with two streams per
    // channel, ch2_strm1 has index 2 and channel 1. Rate control is compared with case: cbr gives
    // 1, vbr 2, and CBR or no entry 0. The text fast is no number and gives 0.
    QTest::newRow("streams counted over channels")
        << QByteArray("total_ch=2\ntotal_strm=2\n"
                      "ch1_strm1_uri=u11\nch1_strm1_res=1920x1080\nch1_strm1_codec=H264\nch1_strm1_fps=30\n"
                      "ch1_strm1_bitrate=4096\nch1_strm1_gop=60\nch1_strm1_ratecontrol=cbr\n"
                      "ch1_strm2_ratecontrol=vbr\nch2_strm1_uri=u21\nch2_strm1_ratecontrol=CBR\n"
                      "ch2_strm2_fps=fast\n")
        << QVariantMap{{"channels", 2}, {"streamsPerChannel", 2}} << 4
        << QStringList{"0 0 u11|1920x1080|H264 30 4096 60 1", "1 0 || 0 0 0 2", "2 1 u21|| 0 0 0 0",
                       "3 1 || 0 0 0 0"};
    // Both counts are the largest int, so their product would overflow. The map stops at 256
    // entries, all on the first channel, which is why index 255 has channel 0 and ch2_strm1_uri is
    // not reached.
    QTest::newRow("hostile counts stop at the table's size")
        << QByteArray("total_ch=2147483647\ntotal_strm=2147483647\nch2_strm1_uri=never\n")
        << QVariantMap{{"channels", 2147483647}} << 256 << QStringList{"255 0 || 0 0 0 0"};
    // With no streams per channel nothing ever fills the map, so its limit of 256 cannot end a
    // loop over the channels; the description must still arrive within the 3000 ms allowed.
    QTest::newRow("a billion channels without streams") << QByteArray("total_ch=1000000000\ntotal_strm=0\n")
        << QVariantMap{{"channels", 1000000000}} << 0 << QStringList();
    // 70000 does not fit 16 bits and keeps its low part, 70000 - 65536 = 4464. Text that is no
    // number gives 0, and the negative channel count is kept as it is.
    QTest::newRow("numbers") << QByteArray("http_port=70000\nhttps_port=abc\nver=x\ntotal_ch=-3\n")
        << QVariantMap{{"httpPort", 70000 & 0xFFFF}, {"httpsPort", 0}, {"version", 0}, {"channels", -3}}
        << 0 << QStringList();
    QTest::newRow("video analytics") << QByteArray("vca_option=V1\nva_iv_option=V2\n")
        << QVariantMap{{"vaType", 1}, {"vaOption", "V1"}} << 0 << QStringList();
    QTest::newRow("iv video analytics") << QByteArray("va_iv_option=V2\n")
        << QVariantMap{{"vaType", 2}, {"vaOption", "V2"}} << 0 << QStringList();
    // The explicit length carries the text beyond the zero byte; built from the bare literal it
    // would end there, and the second name would not be sent at all.
    QTest::newRow("text ends at a zero byte") << QByteArray("device_name=Cam\0device_name=Other\n", 35)
        << QVariantMap{{"name", "Cam"}} << 0 << QStringList();
    QTest::newRow("later key replaces, ssl never parsed") << QByteArray("series=A\nseries=B\nssl=1\n")
        << QVariantMap{{"series", "B"}, {"ssl", false}} << 0 << QStringList();
}

void TestScoutraLibrary::description()
{
    QFETCH(QByteArray, text);
    QFETCH(QVariantMap, expected);
    QFETCH(int, streamCount);
    QFETCH(QStringList, streams);
    serve(200, text);
    _CONNECTION_INFO_T connection = httpDevice();
    _RT_DEVICEINFO result;
    result.nResult = -1;
    std::unique_ptr<QDeviceInfo> description(m_front->GetDeviceInfo(&connection, Broadcast, 3000, result));
    QVERIFY(description);
    QCOMPARE(result.nResult, 0);
    // Without a parent no QObject deletes the description; it belongs to the caller, here the
    // unique_ptr.
    QCOMPARE(description->parent(), nullptr);
    CompareMembers(*description, expected);
    QCOMPARE(description->m_mapStreamInfo.size(), streamCount);
    for (const QString& stream : streams) {
        _STREAMINFO info;
        const int index = stream.section(QLatin1Char(' '), 0, 0).toInt();
        QVERIFY(description->getStreamInfo(static_cast<unsigned short>(index), info));
        QCOMPARE(StreamText(info), stream);
    }
}

void TestScoutraLibrary::descriptionRequestCarriesBasicCredentials()
{
    serve(200, "device_name=Gate\n");
    _CONNECTION_INFO_T connection = httpDevice();
    connection.strLoginID = QStringLiteral("operator");
    // The password holds a character outside ASCII and a colon. The header must use UTF-8, and the
    // colon does no harm, as Basic credentials are divided at the first one.
    connection.strPassword = QStringLiteral("p\u00e4:ss");
    // The server keeps requests across tests, so the number so far is the index of the one this
    // test causes.
    const int before = m_http->Requests().size();
    _RT_DEVICEINFO result;
    std::unique_ptr<QDeviceInfo> description(m_front->GetDeviceInfo(&connection, Broadcast, 3000, result));
    QVERIFY(description);
    const LoopbackHttpServer::Request request = m_http->Requests().value(before);
    QCOMPARE(request.Line(), QByteArray("GET /config.txt HTTP/1.1"));
    QCOMPARE(request.Header("Authorization"), "Basic " + QStringLiteral("operator:p\u00e4:ss").toUtf8().toBase64());
    QCOMPARE(request.Header("User-Agent"), QByteArray("Uxa-HTTP Client"));
    QCOMPARE(description->m_strUserID, QStringLiteral("operator"));
    QCOMPARE(description->m_strPassword, QStringLiteral("p\u00e4:ss"));
}

void TestScoutraLibrary::descriptionFailures_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("deadPort");
    QTest::addColumn<bool>("withRecord");
    QTest::addColumn<int>("result");
    // The refused rows serve a body that would be accepted with status 200, so the status or the
    // connection alone explains the failure: 102 when no good answer came, 100 without a
    // connection record. 109 stands for a complete answer that holds no key of a description.
    const QByteArray gate = "device_name=Gate\n";
    QTest::newRow("wrong password (401)") << 401 << gate << false << true << 102;
    QTest::newRow("no description (404)") << 404 << gate << false << true << 102;
    QTest::newRow("redirected (302 without target)") << 302 << gate << false << true << 102;
    QTest::newRow("nobody listens") << 200 << gate << true << true << 102;
    QTest::newRow("no connection record") << 200 << gate << false << false << 100;
    // A complete answer that is no description: none of the keys the reader reads, or no text.
    QTest::newRow("empty answer") << 200 << QByteArray() << false << true << 109;
    QTest::newRow("keys of no description") << 200 << QByteArray("name=Gate\nflag\n") << false << true << 109;
    for (const CHostileDocuments::Document& document : CHostileDocuments::All())
        QTest::newRow(document.name) << 200 << document.body << false << true << 109;
}

void TestScoutraLibrary::descriptionFailures()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(bool, deadPort);
    QFETCH(bool, withRecord);
    QFETCH(int, result);
    serve(status, body);
    _CONNECTION_INFO_T connection = httpDevice();
    if (deadPort)
        connection.nPort = LoopbackHttpServer::UnusedPort();
    _RT_DEVICEINFO answer;
    std::unique_ptr<QDeviceInfo> description(
        m_front->GetDeviceInfo(withRecord ? &connection : nullptr, Broadcast, 3000, answer));
    QVERIFY(!description);
    QCOMPARE(answer.nResult, result);
}

void TestScoutraLibrary::descriptionWithinTheCallersTime_data()
{
    QTest::addColumn<int>("searchType");
    QTest::addColumn<int>("delayMs");
    QTest::newRow("own search, the description 2 s late") << int(Broadcast) << 2000;
    // One answer 400 ms late fits into the 1000 ms, but three in a row take 1200 ms, so the
    // time-out has to cover the sum and not start anew with each request.
    QTest::newRow("ONVIF, every answer 400 ms late") << int(OnvifSearch) << 400;
}

// The time-out bounds the whole description, however many requests it takes.
void TestScoutraLibrary::descriptionWithinTheCallersTime()
{
    QFETCH(int, searchType);
    QFETCH(int, delayMs);
    constexpr int kTimeoutMs = 1000;
    serve(200, "device_name=Gate\n");
    {
        // The inner block frees the mutex before the request starts; held longer, it would keep
        // the handler from answering at all.
        QMutexLocker lock(&m_answerMutex);
        m_delayMs = delayMs;
    }
    m_onvif.setAnswerDelayMs(delayMs);
    _CONNECTION_INFO_T connection = searchType == OnvifSearch ? onvifDevice() : httpDevice();
    _RT_DEVICEINFO result;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QDeviceInfo> description(
        m_front->GetDeviceInfo(&connection, static_cast<unsigned short>(searchType), kTimeoutMs, result));
    const qint64 took = clock.elapsed();
    qInfo("%s: %lld ms for a %d-ms time-out", QTest::currentDataTag(), took, kTimeoutMs);
    QVERIFY(!description);
    QCOMPARE(result.nResult, 102);
    QVERIFY2(took < kTimeoutMs + CHostilePeer::kLateMs, qPrintable(QString::number(took)));
}

void TestScoutraLibrary::onvifDescription()
{
    _CONNECTION_INFO_T connection = onvifDevice();
    _RT_DEVICEINFO result;
    // A marker: the result code is overwritten with 0, while the description's m_nResult is
    // expected to hold the 55 that was there when the call began.
    result.nResult = 55;
    std::unique_ptr<QDeviceInfo> description(m_front->GetDeviceInfo(&connection, OnvifSearch, 3000, result));
    QVERIFY(description);
    QCOMPARE(result.nResult, 0);
    QCOMPARE(description->parent(), nullptr);
    QCOMPARE(description->m_nResult, 55);
    CompareMembers(*description, {{"address", "127.0.0.1"}, {"model", "LB-100"}, {"manufacturer", "Loopback"},
                                  {"firmware", "1.2.3"}, {"macAddress", "00:11:22:33:44:55"}, {"name", QString()},
                                  {"user", kUser}, {"password", kPassword}, {"streamPort", 554},
                                  {"httpPort", int(m_onvif.port())}, {"secondaryPort", int(m_onvif.port())},
                                  {"httpsPort", 0}, {"ssl", false}, {"channels", 1}, {"modelType", "ONVIF"},
                                  {"modelTypeFlag", 1}});
    QCOMPARE(description->m_mapStreamInfo.size(), 2);
    QCOMPARE(StreamText(description->m_mapStreamInfo.value(0)),
             QStringLiteral("0 0 rtsp://127.0.0.1:554/main|1920 * 1080|H264 25 4096 50 0"));
    QCOMPARE(StreamText(description->m_mapStreamInfo.value(1)),
             QStringLiteral("1 0 rtsp://127.0.0.1:554/sub|640 * 360|H264 15 512 30 0"));
    // The record now holds the address and port the request went to.
    QCOMPARE(connection.strAddress, QStringLiteral("127.0.0.1"));
    QCOMPARE(connection.nPort, m_onvif.port());

    // An empty profile list is a success without streams, whereas a device that does not support
    // GetProfiles gives 101. The record is used again in its rewritten form, address and port
    // apart.
    m_onvif.setProfiles({});
    std::unique_ptr<QDeviceInfo> bare(m_front->GetDeviceInfo(&connection, OnvifSearch, 3000, result));
    QVERIFY(bare);
    QCOMPARE(result.nResult, 0);
    QVERIFY(bare->m_mapStreamInfo.isEmpty());
}

void TestScoutraLibrary::onvifDescriptionFailures_data()
{
    QTest::addColumn<Behaviour>("behaviour");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QStringList>("unsupported");
    QTest::addColumn<QStringList>("failing");
    QTest::addColumn<int>("result");
    const QStringList none;
    const QStringList information{QStringLiteral("GetDeviceInformation")};
    // The codes keep causes apart: 102 no answer, 103 account refused, 107 no ONVIF peer or no
    // support for GetDeviceInformation, 109 that operation fails, 101 no support for GetProfiles.
    QTest::newRow("silent device") << Behaviour::Silent << kPassword << none << none << 102;
    QTest::newRow("device closing connections") << Behaviour::Refuse << kPassword << none << none << 102;
    QTest::newRow("account refused") << Behaviour::Normal << QStringLiteral("wrong") << none << none << 103;
    QTest::newRow("not an ONVIF peer") << Behaviour::NotOnvif << kPassword << none << none << 107;
    QTest::newRow("device information not supported") << Behaviour::Normal << kPassword << information << none << 107;
    QTest::newRow("device information failing") << Behaviour::Normal << kPassword << none << information << 109;
    QTest::newRow("profiles not supported")
        << Behaviour::Normal << kPassword << QStringList{QStringLiteral("GetProfiles")} << none << 101;
}

void TestScoutraLibrary::onvifDescriptionFailures()
{
    QFETCH(Behaviour, behaviour);
    QFETCH(QString, password);
    QFETCH(QStringList, unsupported);
    QFETCH(QStringList, failing);
    QFETCH(int, result);
    m_onvif.setBehaviour(behaviour);
    m_onvif.setUnsupported(unsupported);
    m_onvif.setFailing(failing);
    _CONNECTION_INFO_T connection = onvifDevice();
    connection.strPassword = password;
    _RT_DEVICEINFO answer;
    std::unique_ptr<QDeviceInfo> description(m_front->GetDeviceInfo(&connection, OnvifSearch, 3000, answer));
    QVERIFY(!description);
    QCOMPARE(answer.nResult, result);
    QVERIFY(!m_front->GetDeviceInfo(nullptr, OnvifSearch, 3000, answer));
    QCOMPARE(answer.nResult, 100);
}

void TestScoutraLibrary::onvifDescriptionPortsAndPtz_data()
{
    QTest::addColumn<bool>("portsReported");
    QTest::addColumn<QString>("streamUri");
    QTest::addColumn<bool>("ptz");
    QTest::addColumn<int>("streamPort");
    // The reported RTSP port 9554 wins over the 8554 in the stream address. The next rows make
    // GetNetworkProtocols unsupported, so 8554 counts, or 554, the RTSP default, where the address
    // has no port.
    QTest::newRow("ports reported, PTZ service") << true << "rtsp://127.0.0.1:8554/main" << true << 9554;
    QTest::newRow("no ports reported") << false << "rtsp://127.0.0.1:8554/main" << false << 8554;
    QTest::newRow("no ports reported, stream address without one") << false << "rtsp://127.0.0.1/main" << true
                                                                   << 554;
}

// The web port is the one the device service answered at, whatever the device reports of
// itself; an unreported RTSP port comes from the first stream address; a PTZ service the
// device announces makes a PTZ device.
void TestScoutraLibrary::onvifDescriptionPortsAndPtz()
{
    QFETCH(bool, portsReported);
    QFETCH(QString, streamUri);
    QFETCH(bool, ptz);
    // A device of its own, because init does not reset the device information or the PTZ setting
    // of the shared one.
    OnvifTestDevice device;
    device.setCredentials(kUser, kPassword);
    TestDeviceInfo info;
    info.ipv4 = QStringLiteral("192.0.2.10");
    info.rtspPort = 9554;
    device.setDeviceInfo(info);
    if (!portsReported)
        device.setUnsupported({QStringLiteral("GetNetworkProtocols")});
    TestProfile profile;
    profile.token = QStringLiteral("main");
    profile.streamUri = streamUri;
    device.setProfiles({profile});
    device.setPtz(ptz);
    QVERIFY(device.start());
    _CONNECTION_INFO_T connection;
    connection.strAddress = QStringLiteral("127.0.0.1:%1").arg(device.port());
    connection.strLoginID = kUser;
    connection.strPassword = kPassword;
    _RT_DEVICEINFO result;
    std::unique_ptr<QDeviceInfo> description(m_front->GetDeviceInfo(&connection, OnvifSearch, 3000, result));
    QVERIFY(description);
    QCOMPARE(int(description->m_usHttpPort), int(device.port()));
    QTEST(int(description->m_usStreamPort), "streamPort");
    QCOMPARE(description->m_bPTZ, ptz);
    QCOMPARE(description->m_strOptions, ptz ? QStringLiteral("PTZ") : QString());
    QCOMPARE(description->m_strPtzServiceUri,
             ptz ? QStringLiteral("http://127.0.0.1:%1/onvif/ptz_service").arg(device.port()) : QString());
}

void TestScoutraLibrary::onvifRequests_data()
{
    // kind picks the front's method in onvifRequests. Reset and factory default send the same
    // operation and differ in the FactoryDefault value, Soft or Hard.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("factoryDefault");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("reboot") << 1 << kPassword << "SystemReboot" << QString() << true;
    QTest::newRow("reset") << 2 << kPassword << "SetSystemFactoryDefault" << "Soft" << true;
    QTest::newRow("factory default") << 3 << kPassword << "SetSystemFactoryDefault" << "Hard" << true;
    QTest::newRow("assign ip") << 4 << kPassword << "SetNetworkInterfaces" << QString() << true;
    QTest::newRow("reboot refused") << 1 << QStringLiteral("wrong") << "SystemReboot" << QString() << false;
    QTest::newRow("assign ip refused") << 4 << QStringLiteral("wrong") << "SetNetworkInterfaces" << QString() << false;
}

void TestScoutraLibrary::onvifRequests()
{
    QFETCH(int, kind);
    QFETCH(QString, password);
    QFETCH(QString, operation);
    QFETCH(QString, factoryDefault);
    QFETCH(bool, accepted);
    _CONNECTION_INFO_T connection = onvifDevice();
    connection.strPassword = password;
    bool answer = false;
    switch (kind) {
    case 1:
        answer = m_front->RequestReboot(connection, OnvifSearch);
        break;
    case 2:
        answer = m_front->RequestReset(connection, OnvifSearch);
        break;
    case 3:
        answer = m_front->RequestFactoryDefault(connection, OnvifSearch);
        break;
    default:
        answer = m_front->RequestAssignIp(connection, QStringLiteral("127.0.0.9"), QStringLiteral("255.255.0.0"),
                                          QStringLiteral("127.0.0.254"), OnvifSearch);
        break;
    }
    QCOMPARE(answer, accepted);
    // A refused request may still have reached the device, so the number sent is checked for
    // accepted ones alone.
    if (!accepted)
        return;
    const QList<OnvifTestRequest> sent = m_onvif.requests(operation);
    QCOMPARE(sent.size(), 1);
    if (!factoryDefault.isEmpty())
        QCOMPARE(sent[0].value(QStringLiteral("FactoryDefault")), factoryDefault);
    if (kind == 4) {
        // The new address with the interface's own prefix; mask and gateway stay behind.
        QCOMPARE(sent[0].value(QStringLiteral("NetworkInterface/IPv4/Manual/Address")), QStringLiteral("127.0.0.9"));
        QCOMPARE(sent[0].value(QStringLiteral("NetworkInterface/IPv4/Manual/PrefixLength")), QStringLiteral("8"));
        QVERIFY(m_onvif.requests(QStringLiteral("SetNetworkDefaultGateway")).isEmpty());
        QVERIFY(!sent[0].envelope().contains("127.0.0.254"));
        // The device has applied the new address, and init does not put it back, so the standard
        // information is restored for the tests that follow.
        m_onvif.setDeviceInfo(TestDeviceInfo());
    }
}

void TestScoutraLibrary::onvifAssignIpWithoutAddressSendsNothing()
{
    // A valid mask cannot stand in for the missing address; the refusal comes before any request,
    // so the device sees nothing.
    QVERIFY(!m_front->RequestAssignIp(onvifDevice(), QString(), QStringLiteral("255.0.0.0"), QString(), OnvifSearch));
    QVERIFY(m_onvif.requests().isEmpty());
}

QTEST_GUILESS_MAIN(TestScoutraLibrary)
#include "tst_ScoutraLibrary.moc"
