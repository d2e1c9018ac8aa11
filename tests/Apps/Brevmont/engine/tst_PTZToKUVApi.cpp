/*
 * Compares the XML that GetPtzActionReq() writes for a PTZ command with complete expected strings,
 * and checks which input it refuses. The data functions fill the rows for the tests they are named
 * after. Expected text comes from Request(), which carries the same kRequestId that
 * FixedIdBuilder() injects, so whole requests can be compared exactly. The last test uses a
 * default-constructed builder instead and checks the ids that it generates itself.
 */
#include "CPTZToKUVApi.h"

#include <QRegularExpression>
#include <QtTest>

#include <climits>

namespace {

const QString kGuid = QStringLiteral("{5f0c1a2e-7b3d-4c8e-9a61-0d2f4e6b8c10}");
const QString kRequestId = QStringLiteral("{00000000-0000-4000-8000-000000000001}");
// Fills the output string before a call: a refusal must leave it as it is, and a success must
// replace it, not append to it.
const std::string kUntouched = "previous request";

KUV::CPTZToKUVApi FixedIdBuilder()
{
    return KUV::CPTZToKUVApi([] { return kRequestId; });
}

// The request around its body, with the fixed request id.
QString Request(const QString& body)
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?><PTZActionReq req_id=\"" + kRequestId + "\">" + body
           + "</PTZActionReq>";
}

} // namespace

class tst_PTZToKUVApi : public QObject
{
    Q_OBJECT

private slots:
    void mapsEveryProgramCommand_data();
    void mapsEveryProgramCommand();
    void refusesUnknownCommandOrStream_data();
    void refusesUnknownCommandOrStream();
    void writesExactRequest_data();
    void writesExactRequest();
    void newRequestIdPerCall();
};

void tst_PTZToKUVApi::mapsEveryProgramCommand_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("apiCode");
    // Pairs of program command and API code. The codes follow no formula (1 gives 26, 2 gives 4),
    // so each pair is written out. The accepted range runs from -1 to 32, and the refusal rows -2
    // and 33 lie just outside it.
    const int table[][2] = {
        {-1, 0},  {0, 1},   {1, 26},  {2, 4},   {3, 27},  {4, 2},   {5, 25},  {6, 3},   {7, 24},
        {8, 8},   {9, 7},   {10, 5},  {11, 6},  {12, 10}, {13, 9},  {14, 11}, {15, 12}, {16, 13},
        {17, 14}, {18, 15}, {19, 49}, {20, 30}, {21, 32}, {22, 31}, {23, 16}, {24, 22}, {25, 39},
        {26, 18}, {27, 19}, {28, 20}, {29, 21}, {30, 42}, {31, 43}, {32, 44},
    };
    for (const auto& row : table)
        QTest::addRow("command %d", row[0]) << row[0] << row[1];
}

void tst_PTZToKUVApi::mapsEveryProgramCommand()
{
    QFETCH(int, command);
    QFETCH(int, apiCode);
    std::string request;
    // Param 2, pan 3, tilt 4 and channel 7 all differ, so a mix-up between any two of them shows
    // in the text.
    QVERIFY(FixedIdBuilder().GetPtzActionReq(kGuid, command, 2, request, false, 3, 4, 7));
    QCOMPARE(QString::fromStdString(request),
             Request("<StreamID>" + kGuid + "</StreamID><Command>" + QString::number(apiCode)
                     + "</Command><Param>2</Param><Channel>7</Channel><Speed pan=\"3\" tilt=\"4\" />"));
}

void tst_PTZToKUVApi::refusesUnknownCommandOrStream_data()
{
    QTest::addColumn<QString>("streamId");
    QTest::addColumn<int>("command");

    QTest::newRow("command 33") << kGuid << 33;
    QTest::newRow("command -2") << kGuid << -2;
    // The extreme values would expose a range check that overflows when it offsets the command,
    // for instance by adding 1 to make room for -1.
    QTest::newRow("lowest int") << kGuid << INT_MIN;
    QTest::newRow("highest int") << kGuid << INT_MAX;
    // Command 0 is valid, so only the empty id can cause this refusal.
    QTest::newRow("empty stream id") << QString() << 0;
}

void tst_PTZToKUVApi::refusesUnknownCommandOrStream()
{
    QFETCH(QString, streamId);
    QFETCH(int, command);
    std::string request = kUntouched;
    QVERIFY(!FixedIdBuilder().GetPtzActionReq(streamId, command, 1, request, true, 8, 8, 1));
    QCOMPARE(request, kUntouched);
}

void tst_PTZToKUVApi::writesExactRequest_data()
{
    QTest::addColumn<QString>("streamId");
    QTest::addColumn<int>("command");
    QTest::addColumn<int>("param");
    QTest::addColumn<bool>("withUrl");
    QTest::addColumn<int>("pan");
    QTest::addColumn<int>("tilt");
    QTest::addColumn<uint>("channel");
    QTest::addColumn<QString>("expected");

    const QString stream = "<StreamID>" + kGuid + "</StreamID>";
    // With the URL flag set, the URL element comes before the stream id. Command 14 becomes code
    // 11, while param 4 passes through unchanged.
    QTest::newRow("preset 3 of channel 1 with URL")
        << kGuid << 14 << 4 << true << 8 << 8 << 1u
        << Request("<URL>/mptz/control.php</URL>" + stream
                   + "<Command>11</Command><Param>4</Param><Channel>1</Channel><Speed pan=\"8\" tilt=\"8\" />");
    QTest::newRow("stop without URL")
        << kGuid << -1 << 0 << false << 5 << 6 << 0u
        << Request(stream + "<Command>0</Command><Param>0</Param><Channel>0</Channel><Speed pan=\"5\" tilt=\"6\" />");
    // Only the zero is raised: pan 0 becomes 1 and tilt stays 5.
    QTest::newRow("speed 0 is sent as 1")
        << kGuid << 2 << 0 << false << 0 << 5 << 2u
        << Request(stream + "<Command>4</Command><Param>0</Param><Channel>2</Channel><Speed pan=\"1\" tilt=\"5\" />");
    // One negative value drops the whole Speed element, although tilt 5 would be valid by itself.
    QTest::newRow("negative pan: no speed")
        << kGuid << 2 << 0 << false << -1 << 5 << 2u
        << Request(stream + "<Command>4</Command><Param>0</Param><Channel>2</Channel>");
    QTest::newRow("negative tilt: no speed")
        << kGuid << 9 << 0 << true << 3 << -1 << 2u
        << Request("<URL>/mptz/control.php</URL>" + stream + "<Command>7</Command><Param>0</Param><Channel>2</Channel>");
    // 4294967295 is the largest 32-bit unsigned value and would come out as -1 if the channel
    // passed through a signed int. The negative param is written as given.
    QTest::newRow("negative param, widest channel")
        << kGuid << 17 << -3 << false << 1 << 1 << 4294967295u
        << Request(stream
                   + "<Command>14</Command><Param>-3</Param><Channel>4294967295</Channel><Speed pan=\"1\" tilt=\"1\" />");
    // Chained QString::arg() calls would take %1 and %5 in an already inserted id for markers and
    // put later values there. The id must come out literally.
    QTest::newRow("stream id holding placeholders")
        << "%1%5" << 0 << 9 << false << 2 << 2 << 3u
        << Request("<StreamID>%1%5</StreamID><Command>1</Command><Param>9</Param><Channel>3</Channel>"
                   "<Speed pan=\"2\" tilt=\"2\" />");
}

void tst_PTZToKUVApi::writesExactRequest()
{
    QFETCH(QString, streamId);
    QFETCH(int, command);
    QFETCH(int, param);
    QFETCH(bool, withUrl);
    QFETCH(int, pan);
    QFETCH(int, tilt);
    QFETCH(uint, channel);
    QFETCH(QString, expected);
    std::string request = kUntouched;
    QVERIFY(FixedIdBuilder().GetPtzActionReq(streamId, command, param, request, withUrl, pan, tilt, channel));
    QCOMPARE(QString::fromStdString(request), expected);
}

void tst_PTZToKUVApi::newRequestIdPerCall()
{
    KUV::CPTZToKUVApi builder;
    std::string first;
    std::string second;
    QVERIFY(builder.GetPtzActionReq(kGuid, 14, 4, first, true, 8, 8, 1));
    QVERIFY(builder.GetPtzActionReq(kGuid, 14, 4, second, true, 8, 8, 1));
    QVERIFY(first != second);

    // The capture takes in the braces but not the quotes, the same form as kRequestId, so one can
    // replace the other below.
    const QRegularExpression idPattern(
        "req_id=\"(\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\})\"");
    const QRegularExpressionMatch firstId = idPattern.match(QString::fromStdString(first));
    const QRegularExpressionMatch secondId = idPattern.match(QString::fromStdString(second));
    QVERIFY(firstId.hasMatch() && secondId.hasMatch());
    // Once both ids are replaced by the same one, the requests must be equal: nothing but the id
    // may change between identical calls.
    QCOMPARE(QString::fromStdString(first).replace(firstId.captured(1), kRequestId),
             QString::fromStdString(second).replace(secondId.captured(1), kRequestId));
}

QTEST_GUILESS_MAIN(tst_PTZToKUVApi)
#include "tst_PTZToKUVApi.moc"
