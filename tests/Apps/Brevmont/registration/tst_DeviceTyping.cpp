/*
 * Turns short "/config.txt" texts into device records and checks the typing, ports, streams and
 * children that come out. Fetch puts a text into m_body, the loopback server answers with it, and
 * the discovery library parses it into a QDeviceInfo that CDeviceTyping converts with the help of
 * a small catalogue. The body is shared by the tests and the server's handler, so both sides take
 * m_mutex. initTestCase has to run first, as it writes the catalogue and starts the server that
 * the fetching tests rely on.
 */
#include "CDeviceTyping.h"
#include "ConvertMacName.h"
#include "LoopbackHttpServer.h"

#include "Scoutra/QDeviceInfo.h"
#include "Scoutra/Scoutra.h"

#include <QFile>
#include <QMutex>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Two listed models: one whose catalogue type outranks its "model_type" value, one of a
// model type outside the typing table.
const char kModelList[] =
    "<ModelList><Customer><Name>Test</Name></Customer><Class><ModelTypeList>"
    "<ModelType id=\"CAM\"><Name>SModel3</Name></ModelType>"
    "<ModelType id=\"ODD\"><Name>XModel</Name></ModelType>"
    "</ModelTypeList></Class><Cameras>"
    "<Camera id=\"1\"><ModelType>CAM</ModelType><Model name=\"LISTED-CAM\"/></Camera>"
    "<Camera id=\"2\"><ModelType>ODD</ModelType><Model name=\"ODD-1\"/></Camera>"
    "</Cameras></ModelList>";

// Handed to the library with each request and expected back in the converted record. The server's
// handler looks at no request, so the login has no influence on what is served.
const QString kUser = QStringLiteral("admin");
const QString kPassword = QStringLiteral("secret");

} // namespace

class DeviceTypingTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void conversion_data();
    void conversion();
    void recorderChildren();
    void childrenOfTypeElevenRecorder();
    void streams();
    void sslPorts();
    void catalogueMissingOrBroken_data();
    void catalogueMissingOrBroken();
    void workingRecordTyping_data();
    void workingRecordTyping();
    void convertMacName_data();
    void convertMacName();

private:
    std::unique_ptr<QDeviceInfo> Fetch(const QByteArray& text);

    // Holds both the good catalogue and the "Broken.xml" of the catalogue tests; QTemporaryDir
    // removes the folder with the test object.
    QTemporaryDir m_dir;
    QString m_catalogue;
    std::unique_ptr<Scoutra> m_front;
    std::unique_ptr<LoopbackHttpServer> m_http;
    // Guards m_body, which Fetch replaces and the server's handler copies into its answer.
    QMutex m_mutex;
    QByteArray m_body;
    // Stays 0 until the server is listening; initTestCase takes a 0 from Start as a failed start.
    quint16 m_port = 0;
};

void DeviceTypingTest::initTestCase()
{
    m_catalogue = m_dir.filePath(QStringLiteral("ModelList.xml"));
    QFile file(m_catalogue);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kModelList);
    file.close();
    m_front.reset(Scoutra::createNew(nullptr, nullptr));
    // Answers whatever path is asked with the current body, so one server serves all data rows and
    // Fetch merely swaps the text.
    m_http = std::make_unique<LoopbackHttpServer>([this](const LoopbackHttpServer::Request&) {
        QMutexLocker lock(&m_mutex);
        LoopbackHttpServer::Answer answer = LoopbackHttpServer::Reply(200, m_body);
        answer.close = true;
        return answer;
    });
    m_port = m_http->Start();
    QVERIFY(m_port != 0);
}

// The description the discovery library makes of a device serving text as "/config.txt".
std::unique_ptr<QDeviceInfo> DeviceTypingTest::Fetch(const QByteArray& text)
{
    {
        // The inner block frees the mutex before the request goes out. The handler needs the same
        // mutex, and GetDeviceInfo below waits for its answer, so a lock held longer would keep
        // that answer back.
        QMutexLocker lock(&m_mutex);
        m_body = text;
    }
    _CONNECTION_INFO_T connection;
    connection.strAddress = QStringLiteral("127.0.0.1");
    connection.nPort = m_port;
    connection.strLoginID = kUser;
    connection.strPassword = kPassword;
    _RT_DEVICEINFO result;
    // The description becomes the caller's: the returned pointer goes straight into a unique_ptr.
    // A null one is handed on as it is, with the result number logged, and callers check for it
    // before use.
    std::unique_ptr<QDeviceInfo> description(m_front->GetDeviceInfo(&connection, 0, 3000, result));
    if (!description)
        qWarning("no description: %d", result.nResult);
    return description;
}

// The numbers in a row are device type, model id, protocol id and child count. A recorder gets one
// child per channel of "total_ch"; a camera gets none, whatever number it reports.
void DeviceTypingTest::conversion_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("made");
    QTest::addColumn<QString>("modelType");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<int>("modelId");
    QTest::addColumn<int>("protocolId");
    QTest::addColumn<int>("children");

    QTest::newRow("PNVR") << QByteArray("model_type=PNVR\nmodel=R16\ntotal_ch=16\n") << true << "SNModel2" << 6 << 8
                          << 3 << 16;
    // N1 and N2 share one typing and differ here in nothing but the channel count, which becomes
    // the child count: 4 and 8.
    QTest::newRow("N1") << QByteArray("model_type=N1\ntotal_ch=4\n") << true << "SNModel" << 4 << 7 << 2 << 4;
    QTest::newRow("N2") << QByteArray("model_type=N2\ntotal_ch=8\n") << true << "SNModel" << 4 << 7 << 2 << 8;
    // The "model_type" value is compared with its case and in full: neither "pnvr" nor "PNVRX" is
    // taken for a recorder, and both fall back to the plain camera typing, SModel3 with type 2.
    QTest::newRow("pnvr in lower case") << QByteArray("model_type=pnvr\ntotal_ch=1\n") << true << "SModel3" << 2
                                        << 6 << 1 << 0;
    QTest::newRow("merely begins with PNVR") << QByteArray("model_type=PNVRX\ntotal_ch=16\n") << true << "SModel3"
                                             << 2 << 6 << 1 << 0;
    QTest::newRow("no model_type") << QByteArray("model=Other\n") << true << "SModel3" << 2 << 6 << 1 << 0;
    // LISTED-CAM is in the catalogue under CAM, whose name is SModel3. That entry decides before
    // "model_type=PNVR" is considered, so 16 channels still give a camera without children.
    QTest::newRow("catalogue outranks PNVR") << QByteArray("model_type=PNVR\nmodel=LISTED-CAM\ntotal_ch=16\n")
                                             << true << "SModel3" << 2 << 6 << 1 << 0;
    // XModel comes from the catalogue but has no entry in the typing table, so the channel count
    // decides: one channel makes it a camera of type 2, four channels give no record at all.
    QTest::newRow("unlisted type, one channel") << QByteArray("model=ODD-1\ntotal_ch=1\n") << true << "XModel" << 2
                                                << 6 << 1 << 0;
    QTest::newRow("unlisted type, four channels") << QByteArray("model=ODD-1\ntotal_ch=4\n") << false << QString()
                                                  << 0 << 0 << 0 << 0;
}

void DeviceTypingTest::conversion()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, made);
    QFETCH(QString, modelType);
    QFETCH(int, deviceType);
    QFETCH(int, modelId);
    QFETCH(int, protocolId);
    QFETCH(int, children);
    std::unique_ptr<QDeviceInfo> description = Fetch(text + "ipv4=10.1.2.3\ndevice_name=Gate\nfirmware=1.0.7\n"
                                                            "mac=0011AABBCCDD\nhttp_port=8080\nhttps_port=8443\n");
    QVERIFY(description);
    CDeviceTyping typing(CDeviceTyping::Options(), m_catalogue);
    const TySpDeviceInfo record = typing.ConvertDeviceInfo(description.get());
    // A null record is the expected result for rows with made false, so the test has to end there
    // before the record is dereferenced.
    QCOMPARE(bool(record), made);
    if (!made)
        return;
    QCOMPARE(record->GetModelType(), modelType);
    QCOMPARE(int(record->GetDeviceType()), deviceType);
    QCOMPARE(record->GetYVOModelID(), qint64(modelId));
    QCOMPARE(record->GetYVOProtocolID(), qint64(protocolId));
    QCOMPARE(record->GetManufactureID(), qint64(1));
    QCOMPARE(record->GetChildDeviceCount(), children);
    // A recorder of the "PNVR" kind is described at the address it was asked at.
    QCOMPARE(record->GetAddress(), description->m_strAddress);
    QCOMPARE(record->GetDeviceName(), QStringLiteral("Gate"));
    QCOMPARE(record->GetFirmwareVersion(), QStringLiteral("1.0.7"));
    QCOMPARE(record->GetMACAddress(), QStringLiteral("00:11:AA:BB:CC:DD"));
    QCOMPARE(record->GetLoginID(), kUser);
    QCOMPARE(record->GetLoginPassword(), kPassword);
    QCOMPARE(record->GetProtocolType(), 3u);
    // Without SSL the web and setup ports both follow "http_port"; the 8443 in the same text must
    // not reach them. sslPorts covers the opposite case.
    QCOMPARE(record->GetWebServerPort(), 8080u);
    QCOMPARE(record->GetSetupPort(), 8080u);
    // QUuid yields a null id for text it cannot parse, so this proves both that a GUID was given
    // and that it is well formed.
    QVERIFY(!QUuid(record->GetGuid()).isNull());
}

void DeviceTypingTest::recorderChildren()
{
    std::unique_ptr<QDeviceInfo> description =
        Fetch("model_type=PNVR\nipv4=10.0.0.5\ntotal_ch=16\ntcp_stream_port=9000\nfirmware=2.0\nmac=00AA00BB00CC\n");
    QVERIFY(description);
    CDeviceTyping typing(CDeviceTyping::Options(), m_catalogue);
    const TySpDeviceInfo recorder = typing.ConvertDeviceInfo(description.get());
    QVERIFY(recorder);
    QCOMPARE(recorder->GetStreamInfoCount(), 0);
    // Seeded with the recorder's own GUID, so that 16 distinct children bring the set to 17; a
    // GUID used twice would leave it smaller.
    QSet<QString> guids{recorder->GetGuid()};
    const QList<TySpDeviceInfo>& children = recorder->GetChildDevices();
    QCOMPARE(children.size(), 16);
    for (int channel = 0; channel < children.size(); ++channel) {
        const TySpDeviceInfo& child = children.at(channel);
        // Channels count from 0 and names from 1, padded to two digits: channel 0 is "Cam 01" and
        // channel 15 is "Cam 16".
        const QString name = QStringLiteral("Cam %1").arg(channel + 1, 2, 10, QLatin1Char('0'));
        QCOMPARE(child->GetDeviceName(), name);
        QCOMPARE(child->GetModelName(), name);
        QCOMPARE(child->GetDeviceChannel(), channel);
        QCOMPARE(child->GetDeviceType(), JV_DEVICE_TYPE_ARDOVA_NVR_CAM);
        QCOMPARE(child->GetModelType(), QStringLiteral("SNModel2"));
        QCOMPARE(child->GetParentGuid(), recorder->GetGuid());
        QCOMPARE(child->GetAddress(), QStringLiteral("127.0.0.1"));
        QCOMPARE(child->GetStreamPort(), 9000u);
        QCOMPARE(child->GetMACAddress(), QStringLiteral("00:AA:00:BB:00:CC"));
        QCOMPARE(child->GetFirmwareVersion(), QStringLiteral("2.0"));
        guids.insert(child->GetGuid());
    }
    QCOMPARE(guids.size(), 17);
    QCOMPARE(children.first()->GetDeviceName(), QStringLiteral("Cam 01"));
    QCOMPARE(children.last()->GetDeviceName(), QStringLiteral("Cam 16"));
}

// AddChildDevice is called without a catalogue or a description: the device type and the channel
// count set on the record are what it has to go by. A null record is refused with false.
void DeviceTypingTest::childrenOfTypeElevenRecorder()
{
    TySpDeviceInfo recorder(new DEVICE_INFO);
    recorder->SetDeviceType(JV_DEVICE_TYPE_VODO);
    recorder->SetGuid(QStringLiteral("{R}"));
    recorder->SetDeviceMaxChannel(4);
    QVERIFY(CDeviceTyping::AddChildDevice(recorder));
    QVERIFY(CDeviceTyping::AddChildDevice(recorder));  // rebuilt, not appended
    QCOMPARE(recorder->GetChildDeviceCount(), 4);
    for (const TySpDeviceInfo& child : recorder->GetChildDevices())
        QCOMPARE(child->GetDeviceType(), JV_DEVICE_TYPE_VODO_NVR_CAM);
    QVERIFY(!CDeviceTyping::AddChildDevice(TySpDeviceInfo()));
}

// Two channels with three streams each are flattened into one list of six. The record starts with
// model type SModel, which SetDeviceInfo has to replace.
void DeviceTypingTest::streams()
{
    std::unique_ptr<QDeviceInfo> description = Fetch(
        "model_type=X\ntotal_ch=2\ntotal_strm=3\n"
        "ch1_strm1_uri=/a\nch1_strm1_codec=H.264\nch1_strm1_res=1920x1080\nch1_strm1_fps=30\n"
        "ch1_strm1_bitrate=4096\nch1_strm1_gop=60\n"
        "ch1_strm2_codec=H264\nch1_strm3_codec=MJPEG\n"
        "ch2_strm1_codec=MPEG4\nch2_strm2_codec=JPEG\nch2_strm3_codec=MJPEG H264\n");
    QVERIFY(description);
    CDeviceTyping typing(CDeviceTyping::Options(), m_catalogue);
    TySpDeviceInfo record(new DEVICE_INFO);
    record->SetModelType(QStringLiteral("SModel"));
    QVERIFY(typing.SetDeviceInfo(record, description.get()));
    QCOMPARE(record->GetModelType(), QStringLiteral("SModel3"));
    QCOMPARE(record->GetStreamInfoCount(), 6);
    // In the order of the text: "H.264" with its dot gives 0, "H264" 3, "MJPEG" 1, "MPEG4" 2,
    // "JPEG" 0, and "MJPEG H264" 3, because H264 counts more than MJPEG when both are named.
    const QList<int> codecIds{0, 3, 1, 2, 0, 3};
    for (int index = 0; index < 6; ++index) {
        _DEVICE_STREAM_INFO stream;
        QVERIFY(record->GetStreamInfo(index, stream));
        QCOMPARE(stream.nCodecID, codecIds.at(index));
        // Stream ids run on across channels, while index / 3 gives the channel: entries 0 to 2
        // belong to channel 0, entries 3 to 5 to channel 1.
        QCOMPARE(int(stream.ucStreamID), index);
        QCOMPARE(int(stream.ucChannelID), index / 3);
    }
    _DEVICE_STREAM_INFO first;
    QVERIFY(record->GetStreamInfo(0, first));
    QCOMPARE(first.strName, QStringLiteral("/a"));
    QCOMPARE(first.strCodec, QStringLiteral("H.264"));
    QCOMPARE(first.strResolution, QStringLiteral("1920x1080"));
    QCOMPARE(int(first.ucFrameRate), 30);
    QCOMPARE(first.nBitRate, 4096u);
    QCOMPARE(int(first.ucGop), 60);
    QVERIFY(record->GetStreamUrlXml().contains(QLatin1String(">/a</stream>")));
    // The conversion marks no high and low stream unless asked to.
    QCOMPARE(record->GetLowStream(), 2u);
    // With the second option on, the same description moves the low stream from 2 to 5, the last
    // of the six entries.
    CDeviceTyping marking(CDeviceTyping::Options{false, true}, m_catalogue);
    QVERIFY(marking.SetDeviceInfo(record, description.get()));
    QCOMPARE(record->GetLowStream(), 5u);
}

void DeviceTypingTest::sslPorts()
{
    std::unique_ptr<QDeviceInfo> description = Fetch("ipv4=10.0.0.8\nhttp_port=8080\nhttps_port=8443\ntotal_ch=1\n");
    QVERIFY(description);
    // Set by hand because the served text says nothing of SSL. It moves the web and setup ports to
    // 8443 and leaves the HTTP port at 8080.
    description->m_bSSL = true;
    CDeviceTyping typing(CDeviceTyping::Options(), m_catalogue);
    const TySpDeviceInfo record = typing.ConvertDeviceInfo(description.get());
    QVERIFY(record);
    QVERIFY(record->GetEnableSSL());
    QCOMPARE(record->GetHTTPPort(), 8080u);
    QCOMPARE(record->GetWebServerPort(), 8443u);
    QCOMPARE(record->GetSetupPort(), 8443u);
    // The device service keeps the web port the device named.
    QCOMPARE(record->GetOnvifServiceUri(), QStringLiteral("https://10.0.0.8:8443/onvif/device_service"));
}

void DeviceTypingTest::catalogueMissingOrBroken_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not XML") << QByteArray("<ModelList><Cameras>");
}

// Without a usable catalogue nothing is typed, not even PNVR, which needs no catalogue entry in
// the conversion rows. The record's model type must then stay empty and the device type unknown.
void DeviceTypingTest::catalogueMissingOrBroken()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QStringLiteral("Broken.xml"));
    // Clears what an earlier row left behind; the "missing" row has empty content and depends on
    // the file not being there.
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    std::unique_ptr<QDeviceInfo> description = Fetch("model_type=PNVR\ntotal_ch=4\n");
    QVERIFY(description);
    CDeviceTyping typing(CDeviceTyping::Options(), path);
    QVERIFY(!typing.ConvertDeviceInfo(description.get()));
    TySpDeviceInfo record(new DEVICE_INFO);
    QVERIFY(!typing.SetDeviceInfo(record, description.get()));
    QCOMPARE(record->GetModelType(), QString());
    QCOMPARE(typing.DeviceTypeFromDeviceInfo(record, description.get(), false), JV_DEVICE_TYPE_UNKNOWN);
}

// The answer is the device type as a number, with 0 for a record that could not be typed. The
// ONVIF row shows that the flag outranks "model_type=PNVR".
void DeviceTypingTest::workingRecordTyping_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("onvif");
    QTest::addColumn<int>("channels");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("modelType");
    QTest::newRow("ONVIF") << QByteArray("model_type=PNVR\n") << true << 4 << 3 << "ONVIF";
    QTest::newRow("N2") << QByteArray("model_type=N2\n") << false << 8 << 4 << "SNModel";
    // The same model twice: one channel gives type 2, two channels give 0. The model type XModel
    // is written to the record in both cases.
    QTest::newRow("unlisted type, one channel") << QByteArray("model=ODD-1\n") << false << 1 << 2 << "XModel";
    QTest::newRow("unlisted type, two channels") << QByteArray("model=ODD-1\n") << false << 2 << 0 << "XModel";
}

void DeviceTypingTest::workingRecordTyping()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, onvif);
    QFETCH(int, channels);
    QFETCH(int, answer);
    QFETCH(QString, modelType);
    std::unique_ptr<QDeviceInfo> description = Fetch(text);
    QVERIFY(description);
    CDeviceTyping typing(CDeviceTyping::Options(), m_catalogue);
    TySpDeviceInfo working(new DEVICE_INFO);
    // Starts from a recorder type that no row expects, so an answer merely read back from the
    // record would fail.
    working->SetDeviceType(JV_DEVICE_TYPE_NVR);
    working->SetDeviceMaxChannel(unsigned(channels));
    QCOMPARE(int(typing.DeviceTypeFromDeviceInfo(working, description.get(), onvif)), answer);
    QCOMPARE(working->GetModelType(), modelType);
    // The manufacturer id is set along with a found type; an untyped record keeps its 0.
    QCOMPARE(working->GetManufactureID(), answer ? qint64(1) : qint64(0));
}

void DeviceTypingTest::convertMacName_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("colon");
    QTest::newRow("six pairs, case kept") << "001122aabbCC" << "00:11:22:aa:bb:CC";
    // Characters are taken in pairs, so a last one without a partner is dropped: 13 characters
    // still give six pairs.
    QTest::newRow("odd last character dropped") << "001122aabbccd" << "00:11:22:aa:bb:cc";
    QTest::newRow("seven characters") << "0011223" << "00:11:22";
    // The pair that is no number is itself kept and ends the result: "0011zz2233" gives 00, 11 and
    // zz, and the rest is left out.
    QTest::newRow("stops after a pair that is no number") << "0011zz2233" << "00:11:zz";
    QTest::newRow("G in the second pair") << "00G122" << "00:G1";
    QTest::newRow("one character") << "0" << "";
    QTest::newRow("empty") << "" << "";
}

void DeviceTypingTest::convertMacName()
{
    QFETCH(QString, raw);
    QFETCH(QString, colon);
    // The leading colons are needed: inside this class the plain name would find the test method,
    // which hides the free function.
    QCOMPARE(::convertMacName(raw), colon);
}

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
QTEST_MAIN(DeviceTypingTest)
#include "tst_DeviceTyping.moc"
