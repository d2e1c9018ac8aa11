/*
 * Checks how a device record is turned into XML and back, how its PTZ flags are derived from
 * option words, and what the three static copy helpers carry over. Two texts are involved: an info
 * text that holds the rotation angle, and a stream text that describes the video streams. The
 * tests write from one record and load into another, or feed hand-made texts and compare the
 * fields. Targets are often preset to a value the text does not contain, which separates a field
 * that was left alone from one that was reset.
 */
#include "DeviceInfo.h"

#include <QDomDocument>
#include <QThread>
#include <QtTest>

namespace {
// The channel ID is left out on purpose, because loading takes it from the root element of the
// text and not from the stream.
_DEVICE_STREAM_INFO MakeStream(const QString& strName, unsigned char ucID, int nCodec, const QString& strResolution,
                               unsigned char ucFps, unsigned int nBitRate, unsigned char ucGop)
{
    _DEVICE_STREAM_INFO info;
    info.strName = strName;
    info.ucStreamID = ucID;
    info.nCodecID = nCodec;
    info.strResolution = strResolution;
    info.ucFrameRate = ucFps;
    info.nBitRate = nBitRate;
    info.ucGop = ucGop;
    return info;
}

// The result of the lookup is dropped, so an index without a stream yields a default structure.
// Callers stay below GetStreamInfoCount, which works here because these records have no gaps in
// their keys.
_DEVICE_STREAM_INFO StreamAt(DEVICE_INFO& device, int nIndex)
{
    _DEVICE_STREAM_INFO info;
    device.GetStreamInfo(nIndex, info);
    return info;
}

// Every field that loading the two texts sets, as one line.
QString Loaded(const QString& strInfoXml, const QString& strStreamXml)
{
    DEVICE_INFO device;
    // An angle of 45 at the start of the resulting line means that the info text changed nothing.
    // An angle of 0 means that a Rotation element was found without a usable angle.
    device.SetAngle(45);
    // SetInfoXml has to come first: it hands over the text that LoadInfoXml then applies to the
    // record.
    device.SetInfoXml(strInfoXml);
    device.LoadInfoXml();
    DEVICE_INFO::StreamDataFromXml(device, strStreamXml);
    QString strLine = QString::number(double(device.GetAngle()));
    for (int nIndex = 0; nIndex < device.GetStreamInfoCount(); ++nIndex) {
        const _DEVICE_STREAM_INFO info = StreamAt(device, nIndex);
        // The name and the resolution go in through one call, the numbers follow one by one. The
        // unsigned char fields are promoted to int and so appear as digits, not as characters.
        strLine += QStringLiteral("|%1,%2,%3,%4,%5,%6,%7,%8")
                       .arg(info.strName, info.strResolution)
                       .arg(info.nCodecID)
                       .arg(info.ucFrameRate)
                       .arg(info.nBitRate)
                       .arg(info.ucGop)
                       .arg(info.ucStreamID)
                       .arg(info.ucChannelID);
    }
    return strLine;
}

// The same on a thread that has parsed nothing before.
QString LoadedOnFreshThread(const QString& strInfoXml, const QString& strStreamXml)
{
    QString strLine;
    QScopedPointer<QThread> thread(QThread::create([&] { strLine = Loaded(strInfoXml, strStreamXml); }));
    thread->start();
    // Waiting ends the thread's work before the string is read, and it keeps the captured
    // references valid for as long as the lambda runs.
    thread->wait();
    return strLine;
}
} // namespace

class tst_DeviceRecordXml : public QObject
{
    Q_OBJECT

private slots:
    void infoXmlText();
    void infoXmlRoundTrip_data();
    void infoXmlRoundTrip();
    void loadInfoXml_data();
    void loadInfoXml();
    void streamXmlWithoutStreams();
    void streamXmlRoundTrip();
    void streamXmlDefaultsAndBytes();
    void streamXmlFaults_data();
    void streamXmlFaults();
    void repeatedTextsLoadAsFirstSeen();
    void ptzDerivation_data();
    void ptzDerivation();
    void copyHelpers_data();
    void copyHelpers();
    void copyGivesDisplayName();
};

// Compares the complete text, so any change in whitespace fails. The declaration ends in a
// carriage return alone, the other lines end in a line feed, and the child element is indented by
// one space.
void tst_DeviceRecordXml::infoXmlText()
{
    DEVICE_INFO device;
    device.SetAngle(90);
    QCOMPARE(device.MakeInfoXml(), QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\r"
                                                  "<InfoXml>\n <Rotation angle=\"90\"/>\n</InfoXml>\n"));
}

void tst_DeviceRecordXml::infoXmlRoundTrip_data()
{
    QTest::addColumn<float>("angle");
    QTest::addColumn<QString>("text");
    QTest::newRow("90") << 90.0f << "90";
    QTest::newRow("22.5") << 22.5f << "22.5";
    QTest::newRow("0") << 0.0f << "0";
    QTest::newRow("-45.25") << -45.25f << "-45.25";
    // The angle is written with six significant digits, so 123.456789 becomes 123.457 and the rest
    // is lost.
    QTest::newRow("six digits") << 123.456789f << "123.457";
}

void tst_DeviceRecordXml::infoXmlRoundTrip()
{
    QFETCH(float, angle);
    QFETCH(QString, text);
    DEVICE_INFO source;
    source.SetAngle(angle);
    const QString strXml = source.MakeInfoXml();
    QVERIFY(strXml.contains(QStringLiteral("angle=\"%1\"").arg(text)));

    DEVICE_INFO target;
    // Starting from 7 makes the row with angle 0 meaningful, since the load has to overwrite the
    // old value.
    target.SetAngle(7);
    target.SetInfoXml(strXml);
    target.LoadInfoXml();
    // Compares with the number in the text, not with the original angle, because a loaded angle
    // can be no more precise than what was written.
    QCOMPARE(target.GetAngle(), text.toFloat());
}

// There are two kinds of outcome. If the text parses and the root has a Rotation child, the angle
// is replaced, by 0 if the attribute is missing or unusable. If there is no such child or the text
// does not parse, the old angle of 45 stays.
void tst_DeviceRecordXml::loadInfoXml_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<float>("expected");
    // The record starts at 45.
    QTest::newRow("no angle") << "<InfoXml><Rotation/></InfoXml>" << 0.0f;
    QTest::newRow("angle not a number") << "<InfoXml><Rotation angle=\"left\"/></InfoXml>" << 0.0f;
    // Qt's number parser accepts nan, so a successful conversion is not enough. A value that is
    // not finite has to become 0 too.
    QTest::newRow("not finite") << "<InfoXml><Rotation angle=\"nan\"/></InfoXml>" << 0.0f;
    // 1e40 is beyond the largest float, which is about 3.4e38, and is treated like a missing
    // number.
    QTest::newRow("overflow") << "<InfoXml><Rotation angle=\"1e40\"/></InfoXml>" << 0.0f;
    // The name of the root element is not checked, but the name of the child is, including its
    // case, as the row with the lower-case element shows.
    QTest::newRow("other root") << "<Other><Rotation angle=\"180\"/></Other>" << 180.0f;
    QTest::newRow("empty") << "" << 45.0f;
    QTest::newRow("not XML") << "<InfoXml><Rotation angle=\"90\"" << 45.0f;
    QTest::newRow("no Rotation") << "<InfoXml><rotation angle=\"90\"/></InfoXml>" << 45.0f;
    QTest::newRow("nested Rotation ignored") << "<InfoXml><a><Rotation angle=\"90\"/></a></InfoXml>" << 45.0f;
}

void tst_DeviceRecordXml::loadInfoXml()
{
    QFETCH(QString, xml);
    QFETCH(float, expected);
    DEVICE_INFO device;
    device.SetAngle(45);
    device.SetInfoXml(xml);
    device.LoadInfoXml();
    QCOMPARE(device.GetAngle(), expected);
}

void tst_DeviceRecordXml::streamXmlWithoutStreams()
{
    DEVICE_INFO device;
    const QString strXml = DEVICE_INFO::StreamDataToXml(device);
    QVERIFY(strXml.startsWith(QLatin1String("<?xml version = \"1.0\" encoding =\"utf-8\"?>\n")));
    QDomDocument doc;
    QVERIFY(doc.setContent(strXml));
    const QDomElement root = doc.documentElement();
    QCOMPARE(root.tagName(), QStringLiteral("channel"));
    // A record without streams still produces a root element with this fixed id and name, so the
    // text can always be loaded again.
    QCOMPARE(root.attribute(QStringLiteral("id")), QStringLiteral("1"));
    QCOMPARE(root.attribute(QStringLiteral("name")), QStringLiteral("ch1"));
    QVERIFY(root.firstChildElement().isNull());

    DEVICE_INFO target;
    // The target gets a stream first. A count of 0 afterwards shows that loading replaces the list
    // and does not append to it.
    target.AddStreamInfo(_DEVICE_STREAM_INFO(), false);
    DEVICE_INFO::StreamDataFromXml(target, strXml);
    QCOMPARE(target.GetStreamInfoCount(), 0);
}

void tst_DeviceRecordXml::streamXmlRoundTrip()
{
    DEVICE_INFO device;
    device.AddStreamInfo(MakeStream(QStringLiteral("main"), 0, 3, QStringLiteral("1920x1080"), 30, 4096, 60), true);
    device.AddStreamInfo(MakeStream(QStringLiteral("sub"), 1, 1, QStringLiteral("640x480"), 15, 512, 30), true);
    // The third stream has an empty name and resolution. An empty resolution must come back empty,
    // because only a missing attribute is replaced by a dash.
    device.AddStreamInfo(MakeStream(QString(), 2, 2, QString(), 0, 0, 0), true);
    const QString strXml = DEVICE_INFO::StreamDataToXml(device);

    DEVICE_INFO target;
    // Loading adds streams without assigning them, so the high and low stream chosen earlier, 4
    // and 5, must survive.
    target.SetHighStream(4);
    target.SetLowStream(5);
    DEVICE_INFO::StreamDataFromXml(target, strXml);
    QCOMPARE(target.GetStreamInfoCount(), 3);
    QCOMPARE(target.GetHighStream(), 4u);
    QCOMPARE(target.GetLowStream(), 5u);
    for (int nIndex = 0; nIndex < 3; ++nIndex) {
        const _DEVICE_STREAM_INFO expected = StreamAt(device, nIndex);
        const _DEVICE_STREAM_INFO actual = StreamAt(target, nIndex);
        QCOMPARE(actual.strName, expected.strName);
        QCOMPARE(actual.ucStreamID, expected.ucStreamID);
        QCOMPARE(actual.nCodecID, expected.nCodecID);
        QCOMPARE(actual.strResolution, expected.strResolution);
        QCOMPARE(actual.ucFrameRate, expected.ucFrameRate);
        QCOMPARE(actual.nBitRate, expected.nBitRate);
        QCOMPARE(actual.ucGop, expected.ucGop);
        // The sources were never given a channel ID. The 1 comes from the id of the root element
        // and is applied to each loaded stream.
        QCOMPARE(actual.ucChannelID, static_cast<unsigned char>(1));
    }
    // Writing the loaded record again must give the identical text, which would also reveal a
    // difference in a field that the loop does not compare.
    QCOMPARE(DEVICE_INFO::StreamDataToXml(target), strXml);
}

// Streams are collected at any depth and in document order, under a root of any name. The first
// stream here has no attributes and shows the default of each field.
void tst_DeviceRecordXml::streamXmlDefaultsAndBytes()
{
    DEVICE_INFO device;
    DEVICE_INFO::StreamDataFromXml(
        device, QStringLiteral("<list id=\"258\"><stream/><group><stream id=\"300\" codecid=\"259\" fps=\"x\" "
                               "bitrate=\"4000000000\" gop=\"-1\">deep</stream></group></list>"));
    QCOMPARE(device.GetStreamInfoCount(), 2);
    const _DEVICE_STREAM_INFO bare = StreamAt(device, 0);
    QCOMPARE(bare.ucStreamID, static_cast<unsigned char>(0));
    QCOMPARE(bare.nCodecID, 0);
    QCOMPARE(bare.strResolution, QStringLiteral("-"));
    QCOMPARE(bare.ucFrameRate, static_cast<unsigned char>(0));
    QCOMPARE(bare.nBitRate, 0u);
    QCOMPARE(bare.ucGop, static_cast<unsigned char>(0));
    QVERIFY(bare.strName.isEmpty());
    // Byte fields keep the low eight bits. The root id 258 is 256 + 2 and gives 2, the stream id
    // 300 gives 300 - 256 = 44, and a gop of -1 gives 255.
    QCOMPARE(bare.ucChannelID, static_cast<unsigned char>(2));

    const _DEVICE_STREAM_INFO deep = StreamAt(device, 1);
    QCOMPARE(deep.strName, QStringLiteral("deep"));
    QCOMPARE(deep.ucStreamID, static_cast<unsigned char>(44));
    // The codec is a full int, so 259 is kept whole where a byte would have turned it into 3.
    QCOMPARE(deep.nCodecID, 259);
    QCOMPARE(deep.ucFrameRate, static_cast<unsigned char>(0));
    // Four billion is above the signed 32-bit maximum of 2147483647, so the bit rate has to be
    // parsed as an unsigned number.
    QCOMPARE(deep.nBitRate, 4000000000u);
    QCOMPARE(deep.ucGop, static_cast<unsigned char>(255));
}

void tst_DeviceRecordXml::streamXmlFaults_data()
{
    QTest::addColumn<QString>("xml");
    QTest::newRow("empty") << "";
    QTest::newRow("truncated") << "<channel id=\"1\"><stream id=\"0\">main";
    QTest::newRow("not XML") << "main,sub";
    // This text is well formed, but the stream sits under 300 nested elements. Such depth is
    // refused and treated like a text that does not parse.
    QTest::newRow("too deep") << QString(QStringLiteral("<a>")).repeated(300) + QStringLiteral("<stream/>")
                                     + QString(QStringLiteral("</a>")).repeated(300);
}

// The existing stream is gone even though the text is unusable. This differs from LoadInfoXml,
// which keeps the old angle when it cannot read its text.
void tst_DeviceRecordXml::streamXmlFaults()
{
    QFETCH(QString, xml);
    DEVICE_INFO device;
    device.AddStreamInfo(_DEVICE_STREAM_INFO(), false);
    DEVICE_INFO::StreamDataFromXml(device, xml);
    QCOMPARE(device.GetStreamInfoCount(), 0);
}

// Texts that many devices share are parsed once; every later load must give what a first parse gives,
// also after other texts came between and after more texts than are kept.
void tst_DeviceRecordXml::repeatedTextsLoadAsFirstSeen()
{
    // One usable info text and three that leave the angle alone: an empty one, one that is cut
    // off, and one with the element name in the wrong case. Failed parses must repeat as
    // faithfully as good ones.
    const QStringList listInfo{QStringLiteral("<InfoXml><Rotation angle=\"90\"/></InfoXml>"), QString(),
                               QStringLiteral("<InfoXml><Rotation angle=\"90\""),
                               QStringLiteral("<InfoXml><rotation angle=\"90\"/></InfoXml>")};
    QStringList listStreams{QStringLiteral("<channel id=\"3\"><stream id=\"0\" codecid=\"4\" resolution=\"1920x1080\" "
                                           "fps=\"25\" bitrate=\"4096\" gop=\"50\">main</stream><stream id=\"1\"/>"
                                           "</channel>"),
                            QStringLiteral("<channel id=\"3\"><stream id=\"0\">main"), QString()};
    // Each of these 70 texts carries its own number as channel, frame rate and name, so a result
    // mixed up with that of another text is recognised at once.
    for (int n = 0; n < 70; ++n)
        listStreams.append(QStringLiteral("<channel id=\"%1\"><stream fps=\"%1\">s%1</stream></channel>").arg(n));

    // The reference results come from new threads, one for each pairing of the four info texts
    // with the first three stream texts, so no earlier load can influence them.
    QMap<QPair<int, int>, QString> mapFirst;
    for (int nInfo = 0; nInfo < listInfo.size(); ++nInfo) {
        for (int nStream = 0; nStream < 3; ++nStream)
            mapFirst.insert({nInfo, nStream}, LoadedOnFreshThread(listInfo.at(nInfo), listStreams.at(nStream)));
    }
    // Anchors the references to a literal. The second stream has just an id, so it shows an empty
    // name, a dash, four zeros, its id 1 and the channel 3 from the root.
    QCOMPARE(mapFirst.value({0, 0}), QStringLiteral("90|main,1920x1080,4,25,4096,50,0,3|,-,0,0,0,0,1,3"));
    for (int nRound = 0; nRound < 3; ++nRound) {
        for (int nStream = 0; nStream < listStreams.size(); ++nStream) {
            // The shift by the round number pairs a stream text with a different info text each
            // time. Stream text 0 meets info texts 0, 1 and 2 in turn, so the two kinds of text
            // must be remembered independently.
            const int nInfo = (nStream + nRound) % listInfo.size();
            const QString strLine = Loaded(listInfo.at(nInfo), listStreams.at(nStream));
            if (nStream < 3)
                QCOMPARE(strLine, mapFirst.value({nInfo, nStream}));
            else
                QCOMPARE(strLine.section(QLatin1Char('|'), 1), QStringLiteral("s%1,-,0,%1,0,0,0,%1").arg(nStream - 3));
        }
    }
}

// For NVR and VODO the options are ignored and the result is fixed: PTZ and smart focus on, the
// other two off. For other types the option words decide.
void tst_DeviceRecordXml::ptzDerivation_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("options");
    // Columns: IsSupportPtz, BUILTIN_PTZ, PTZ, M_PTZ, smart focus.
    QTest::addColumn<QString>("expected");
    QTest::newRow("NVR ignores options") << int(JV_DEVICE_TYPE_NVR) << "M_PTZ" << "10101";
    QTest::newRow("VODO") << int(JV_DEVICE_TYPE_VODO) << "" << "10101";
    QTest::newRow("M_PTZ and SMART_FOCUS") << int(JV_DEVICE_TYPE_ARDOVA_CAMERA) << "M_PTZ SMART_FOCUS" << "10011";
    QTest::newRow("lower case ptz") << int(JV_DEVICE_TYPE_ARDOVA_CAMERA) << "ptz" << "00000";
    // The double space yields an empty word between the two options, which must do no harm.
    QTest::newRow("two spaces") << int(JV_DEVICE_TYPE_ONVIF_CAMERA) << "PTZ  BUILTIN_PTZ" << "11100";
    // PTZ options match whole words only, so PTZ_EX does not count as PTZ. SMART_FOCUS is found
    // anywhere in the text, even inside NO_SMART_FOCUS, which is why the last digit is 1.
    QTest::newRow("longer word") << int(JV_DEVICE_TYPE_ARDOVA_CAMERA) << "PTZ_EX NO_SMART_FOCUS" << "00001";
    QTest::newRow("DVR is a camera here") << int(JV_DEVICE_TYPE_DVR) << "PTZ" << "10100";
    QTest::newRow("nothing") << int(JV_DEVICE_TYPE_ARDOVA_CAMERA) << "" << "00000";
}

void tst_DeviceRecordXml::ptzDerivation()
{
    QFETCH(int, type);
    QFETCH(QString, options);
    QFETCH(QString, expected);
    DEVICE_INFO device;
    device.SetDeviceType(static_cast<JV_DEVICE_TYPE>(type));
    device.SetConfigOptions(options);
    device.SetPtzOptions(QStringLiteral("PTZ M_PTZ BUILTIN_PTZ SMART_FOCUS"));  // plays no part
    // These flags start out as true so that the derivation has to clear them. In the row without
    // options all five digits must end as 0.
    device.SetSupportPtz(true);
    device.SetOptBuiltinPTZ(true);
    device.SetOptSmartFocus(true);
    DEVICE_INFO::setDevicePtzInfo(device);

    QString actual;
    for (bool bFlag : {device.IsSupportPtz(), device.GetOptBuiltinPTZ(), device.GetOptPTZ(), device.GetOptMPTZ(),
                       device.GetOptSmartFocus()})
        actual += bFlag ? QLatin1Char('1') : QLatin1Char('0');
    QCOMPARE(actual, expected);
}

enum CopyHelper { Essential, Device, Setup };
// Needed so that the enum can be a column type in the data table and be fetched again.
Q_DECLARE_METATYPE(CopyHelper)

void tst_DeviceRecordXml::copyHelpers_data()
{
    QTest::addColumn<CopyHelper>("helper");
    QTest::addColumn<bool>("identity");  // GUIDs, indexes, channel, unique key, children
    QTest::addColumn<bool>("catalogue");  // maximum channel, model, protocol and manufacture IDs
    QTest::addColumn<bool>("streams");
    // The helpers differ in three groups of fields. CopyEssentialData takes identity and catalogue
    // but no streams, CopyDeviceData takes identity and streams, and CopyDeviceDataUsingSetup
    // takes only the streams, so the target keeps its own identity.
    QTest::newRow("CopyEssentialData") << Essential << true << true << false;
    QTest::newRow("CopyDeviceData") << Device << true << false << true;
    QTest::newRow("CopyDeviceDataUsingSetup") << Setup << false << false << true;
}

void tst_DeviceRecordXml::copyHelpers()
{
    QFETCH(CopyHelper, helper);
    QFETCH(bool, identity);
    QFETCH(bool, catalogue);
    QFETCH(bool, streams);

    // Nearly every field gets a value of its own that differs from the default. A field copied
    // into the wrong place, such as the parent index 22 into the index 11, then fails the
    // comparison.
    DEVICE_INFO source;
    source.SetGuid(QStringLiteral("{guid}"));
    source.SetParentGuid(QStringLiteral("{parent}"));
    source.SetDeviceIndex(11);
    source.SetParentDeviceIndex(22);
    source.SetDeviceChannel(3);
    source.SetUniqueKey(QStringLiteral("{unique}"));
    source.GetChildDevices().append(TySpDeviceInfo(new DEVICE_INFO));
    source.SetDeviceMaxChannel(16);
    source.SetYVOModelID(5);
    source.SetYVOProtocolID(6);
    source.SetManufactureID(7);
    source.AddStreamInfo(_DEVICE_STREAM_INFO(), false);
    source.SetDeviceType(JV_DEVICE_TYPE_ONVIF_CAMERA);
    source.SetDeviceName(QStringLiteral("Gate"));
    source.SetAddress(QStringLiteral("192.0.2.7"));
    source.SetLoginID(QStringLiteral("viewer"));
    source.SetLoginPassword(QStringLiteral("pw"));
    source.SetHTTPPort(8080);
    source.SetSearchPort(7000);
    source.SetAngle(180);
    source.SetFirmwareVersion(QStringLiteral("2.1"));
    source.SetFishEyeLensModel(QStringLiteral("lens"));
    source.SetConfigOptions(QStringLiteral("PTZ"));
    source.SetEnableEvent(true);
    source.SetSequence(9);
    source.SetManagerID(4);
    source.SetTempDevice(true);
    source.SetOnvifPtzToken(QStringLiteral("token"));

    DEVICE_INFO target;
    switch (helper) {
    case Essential: DEVICE_INFO::CopyEssentialData(source, target); break;
    case Device: DEVICE_INFO::CopyDeviceData(source, target); break;
    case Setup: DEVICE_INFO::CopyDeviceDataUsingSetup(source, target); break;
    }

    // Always copied.
    QCOMPARE(target.GetDeviceType(), JV_DEVICE_TYPE_ONVIF_CAMERA);
    QCOMPARE(target.GetDeviceName(), QStringLiteral("Gate"));
    QCOMPARE(target.GetAddress(), QStringLiteral("192.0.2.7"));
    QCOMPARE(target.GetLoginID(), QStringLiteral("viewer"));
    QCOMPARE(target.GetLoginPassword(), QStringLiteral("pw"));
    QCOMPARE(target.GetHTTPPort(), 8080u);
    QCOMPARE(target.GetSearchPort(), 7000u);
    QCOMPARE(target.GetAngle(), 180.0f);
    QCOMPARE(target.GetFirmwareVersion(), QStringLiteral("2.1"));
    QCOMPARE(target.GetFishEyeLensModel(), QStringLiteral("lens"));
    // One entry near the end stands for the event settings as a whole. It is enabled here only if
    // the copy reaches beyond the first few entries.
    QVERIFY(target.GetOnEventInfo(11)->IsEnabled());
    QVERIFY(target.GetOptPTZ());  // derived from the copied options

    // Each field goes to the field of the same name.
    QCOMPARE(target.GetGuid(), identity ? QStringLiteral("{guid}") : QString());
    QCOMPARE(target.GetParentGuid(), identity ? QStringLiteral("{parent}") : QString());
    QCOMPARE(target.GetDeviceIndex(), identity ? 11 : 0);
    QCOMPARE(target.GetParentDeviceIndex(), identity ? 22 : 0);
    QCOMPARE(target.GetDeviceChannel(), identity ? 3 : 0);
    QCOMPARE(target.GetUniqueKey(), identity ? QStringLiteral("{unique}") : QString());
    QCOMPARE(target.GetChildDeviceCount(), identity ? 1 : 0);
    // Equal pointers mean that the child is shared between source and target and not duplicated.
    // The condition is needed because first() must not be called on an empty list.
    if (identity)
        QCOMPARE(target.GetChildDevices().first(), source.GetChildDevices().first());

    QCOMPARE(target.GetDeviceMaxChannel(), catalogue ? 16u : 0u);
    QCOMPARE(target.GetYVOModelID(), catalogue ? 5 : 0);
    QCOMPARE(target.GetYVOProtocolID(), catalogue ? 6 : 0);
    QCOMPARE(target.GetManufactureID(), catalogue ? 7 : 0);
    QCOMPARE(target.GetStreamInfoCount(), streams ? 1 : 0);

    // Never copied.
    QCOMPARE(target.GetSequence(), 0u);
    // The target still has its initial -1 and not the source's 4.
    QCOMPARE(target.GetManagerID(), -1);
    QVERIFY(!target.IsTempDevice());
    QVERIFY(target.GetOnvifPtzToken().isEmpty());
}

// The copy helpers store the display name. A source without a name therefore gives the target the
// real name Camera, which is no longer a mere fallback there.
void tst_DeviceRecordXml::copyGivesDisplayName()
{
    DEVICE_INFO nameless;
    DEVICE_INFO target;
    DEVICE_INFO::CopyEssentialData(nameless, target);
    QCOMPARE(target.GetDeviceName(), QStringLiteral("Camera"));

    // The source's own name is still empty, so the server name is now the one displayed. It
    // replaces the Camera stored by the first copy.
    nameless.SetDeviceNameFromServer(QStringLiteral("Lobby"));
    DEVICE_INFO::CopyDeviceDataUsingSetup(nameless, target);
    QCOMPARE(target.GetDeviceName(), QStringLiteral("Lobby"));
}

// This macro defines main, so these tests need an executable of their own and cannot be linked
// together with another test source that does the same.
QTEST_GUILESS_MAIN(tst_DeviceRecordXml)
#include "tst_DeviceRecordXml.moc"
