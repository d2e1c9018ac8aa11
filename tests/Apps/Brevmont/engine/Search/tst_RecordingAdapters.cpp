/*
 * Drives the search, export and setup adapters against one mock plug-in library and checks what
 * reaches it. A test loads an adapter from kMock and calls it, then takes the recorded calls from
 * m_mock and parses their argument text back into parameter objects to compare fields. Replies,
 * results, counts and exceptions are set on the mock before the call they are meant to affect.
 * Because all tests share m_mock, init resets it before each one.
 */
#include "CLogCapture.h"
#include "CMockControl.h"
#include "CXmlSerializer.h"
#include "CYVOExportAdapter.h"
#include "CYVOExportCalcSizeParam.h"
#include "CYVOExportConnParam.h"
#include "CYVOExportInfoParam.h"
#include "CYVOSearchAdapter.h"
#include "CYVOSearchEventParam.h"
#include "CYVOSearchOverlappedInfoParam.h"
#include "CYVOSearchPlaybackParam.h"
#include "CYVOSearchRecStatusParam.h"
#include "CYVOSearchStreamParam.h"
#include "CYVOSetupAdapter.h"
#include "CYVOSetupConnParam.h"

#include <QtTest>

#include <functional>

namespace {

// All three adapter types load this one file, so their calls land in a single record that can be
// taken together.
const QString kMock = QString::fromLatin1(CMockControl::kFileName);

// Loads the mock's area, runs a call on it and answers whether the call failed.
using AreaCall = std::function<bool()>;

// Wraps a call on a typed adapter in the untyped AreaCall, so rows for different adapters fit in
// one table column. The adapter is created and loaded only when the row runs, which is after the
// mock was reset and told to throw. A failed Load answers false, so it fails the row instead of
// passing as an expected failure.
template <typename Adapter>
AreaCall On(std::function<bool(Adapter&)> call)
{
    // The call is captured by value because the parameter no longer exists when the returned
    // function runs.
    return [call] {
        Adapter adapter;
        return adapter.Load(kMock) && call(adapter);
    };
}

// Turns a recorded document back into a parameter object. A document that does not parse only
// causes a warning here; the test goes on and compares whatever param holds. Callers that use
// value(0) on an empty call list pass an empty string in.
template <typename Param>
Param Parsed(const QString& xml)
{
    Param param;
    if (!CXmlSerializer::FromXml(xml, &param))
        qWarning() << "not a parameter document:" << xml;
    return param;
}

// Notes the type of each message in the list that was registered as context. The function is
// registered through a void pointer, so the compiler does not check this signature against the one
// the adapters call.
void MessageCounter(unsigned long long, _YVONOTIFYMSG* message, void* context)
{
    // The cast is unchecked: context must be the address of a QList<int> that is still alive.
    static_cast<QList<int>*>(context)->append(int(message->nType));
}

} // namespace

// Test table columns are stored through Qt's meta-type system, so addColumn and QFETCH need this
// for AreaCall. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(AreaCall)

class tst_RecordingAdapters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void playbackCommandsCarryTheFlags();
    void recordStatusForms();
    void overlappedSections();
    void recordedStreamDocuments();
    void eventSearches();
    void thumbnailAndMissingFunctions();
    void thrownExceptionIsLoggedOnce_data();
    void thrownExceptionIsLoggedOnce();
    void exportDocuments();
    void setupDocuments();
    void messagesReachEachArea();

private:
    // Declared as a member so that one mock control lives for the whole run and serves each test.
    CMockControl m_mock;
};

void tst_RecordingAdapters::initTestCase()
{
    // When this check fails, Qt Test runs none of the test functions.
    QVERIFY(m_mock.IsReady());
}

void tst_RecordingAdapters::init()
{
    // Qt Test calls init before each data row too, so an exception set for one row of
    // thrownExceptionIsLoggedOnce is cleared before the next.
    m_mock.Reset();
}

// Eight calls are made but five documents are expected: SetPlayTime, SetPlaybackStreamType and
// SetOverlapID only change what later commands carry.
void tst_RecordingAdapters::playbackCommandsCarryTheFlags()
{
    CYVOSearchAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    // This is local time. In Central European zones 02:30 on this date lies in the hour skipped at
    // the start of summer time.
    const QDateTime t(QDate(2024, 3, 31), QTime(2, 30, 15));
    adapter.SeekFirst();
    adapter.StopPlay(t, false);
    // Sends nothing by itself; the ForwardPlay that follows carries this time, t plus 60 seconds,
    // in sent[2].
    adapter.SetPlayTime(t.addSecs(60));
    adapter.ForwardPlay(0.5f, true);
    // The plug-in lacks the stream type function; later commands still carry it.
    adapter.SetPlaybackStreamType(0);
    // Applies from the next command on: SeekFirst was sent with -1, the Seek below is sent with 3.
    adapter.SetOverlapID(3);
    adapter.Seek(t, false);
    adapter.BackwardPlay(4);

    const QStringList sent = m_mock.TakeCallsOf("YVOSEARCH_DoPlayback");
    QCOMPARE(sent.size(), 5);
    const auto first = Parsed<CYVOSearchPlaybackParam>(sent[0]);
    QCOMPARE(first.nPlaybackType, 5);
    QVERIFY(first.bUseTime);
    QVERIFY(first.bIsStop);
    QCOMPARE(first.nOverlapID, -1);
    // A quality of 2 is expected before SetPlaybackStreamType(0) and 0 after it, see sent[3].
    QCOMPARE(first.nStreamQuality, 2);

    const auto stop = Parsed<CYVOSearchPlaybackParam>(sent[1]);
    QCOMPARE(stop.nPlaybackType, 0);
    // The stop command still carries its time although bUseTime is false, so the flag cannot be
    // read as "no time present".
    QVERIFY(!stop.bUseTime);
    QCOMPARE(stop.dtPlaybackTime, t);

    const auto forward = Parsed<CYVOSearchPlaybackParam>(sent[2]);
    QCOMPARE(forward.nPlaybackType, 1);
    QVERIFY(!forward.bUseTime);
    // The second argument of ForwardPlay arrives as bIsResume; BackwardPlay has no such argument
    // and is expected to send false.
    QVERIFY(forward.bIsResume);
    QCOMPARE(forward.fSpeed, 0.5f);
    QCOMPARE(forward.dtPlaybackTime, t.addSecs(60));

    const auto seek = Parsed<CYVOSearchPlaybackParam>(sent[3]);
    QCOMPARE(seek.nPlaybackType, 7);
    QVERIFY(!seek.bIsStop);
    QCOMPARE(seek.nOverlapID, 3);
    QCOMPARE(seek.nStreamQuality, 0);

    const auto backward = Parsed<CYVOSearchPlaybackParam>(sent[4]);
    QCOMPARE(backward.nPlaybackType, 2);
    QVERIFY(!backward.bIsStop);
    QVERIFY(!backward.bIsResume);
    // Neither the SetPlayTime value nor the time of the preceding Seek may stick: a command
    // without a time sends an invalid one.
    QVERIFY(!backward.dtPlaybackTime.isValid());
}

// Three kinds of request go through the single plug-in function YVOSEARCH_GetRecordStatus: a range
// from a time, the start and end query, and the status of one channel with an answer. They differ
// in the fields they fill, above all in nOverlapID.
void tst_RecordingAdapters::recordStatusForms()
{
    CYVOSearchAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    // A fixed UTC instant, 2023-11-14 22:13:20, so the comparison after the XML round trip does
    // not depend on the local zone.
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    adapter.SetOverlapID(4);
    QVERIFY(adapter.GetRecordStatus(7, t, 60));
    QVERIFY(adapter.requestRecStartEndInfo());

    CYVOSearchRecStatusParam answer;
    answer.nChannel = 2;
    answer.listStatus = {1, 0, 3};
    // The answer is serialized with the same class that the adapter's result is read into, so only
    // the list has to be compared.
    m_mock.SetReply(CXmlSerializer::ToXml(&answer));
    CYVOSearchRecStatusParam result;
    QVERIFY(adapter.GetRecordStatus(8, 2, t, result));
    QCOMPARE(result.listStatus, answer.listStatus);

    // The plug-in function still reports success here; it is the unreadable answer that must make
    // the call fail.
    m_mock.SetReply("not xml");
    QVERIFY(!adapter.GetRecordStatus(8, 2, t, result));
    // Now the function itself reports failure through 0, on the form that takes no result object.
    m_mock.SetResult("YVOSEARCH_GetRecordStatus", 0);
    QVERIFY(!adapter.GetRecordStatus(9, t, 1));

    const QStringList sent = m_mock.TakeCallsOf("YVOSEARCH_GetRecordStatus");
    // Failed calls are recorded as well: two without an answer, one answered, one with unreadable
    // text and one with result 0 make five.
    QCOMPARE(sent.size(), 5);
    const auto map = Parsed<CYVOSearchRecStatusParam>(sent[0]);
    QCOMPARE(map.nStatusUnit, 7);
    QCOMPARE(map.nChannel, 0);
    // SetOverlapID(4) came before this call, yet this form sends -1. Only the channel form below
    // sends the adapter's own ID, 4, while the start and end query sends 0.
    QCOMPARE(map.nOverlapID, -1);
    QVERIFY(!map.bRead);
    QCOMPARE(map.nRange, 60);
    QCOMPARE(map.dtRequestTime, t);
    const auto range = Parsed<CYVOSearchRecStatusParam>(sent[1]);
    QCOMPARE(range.nStatusUnit, 6);
    QCOMPARE(range.nOverlapID, 0);
    QCOMPARE(range.nRange, 0);
    const auto channel = Parsed<CYVOSearchRecStatusParam>(sent[2]);
    QCOMPARE(channel.nChannel, 2);
    QCOMPARE(channel.nOverlapID, 4);
}

void tst_RecordingAdapters::overlappedSections()
{
    CYVOSearchAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    // Local time again. In Central European zones this 02:30 occurs twice, once in summer time and
    // once after the clocks go back.
    const QDateTime t(QDate(2023, 10, 29), QTime(2, 30));
    CYVOSearchOverlappedInfoParam result;
    // The list is filled beforehand to show that a failed call leaves the caller's result alone.
    result.listOverlappedIDs = {9};
    m_mock.SetResult("YVOSEARCH_GetOverlappedInfo", 0);
    QVERIFY(!adapter.GetOverlappedInfo(t, result, false));
    QCOMPARE(result.listOverlappedIDs, std::list<quint8>{9});

    CYVOSearchOverlappedInfoParam answer;
    answer.listOverlappedIDs = {0, 1};
    m_mock.SetReply(CXmlSerializer::ToXml(&answer));
    m_mock.SetResult("YVOSEARCH_GetOverlappedInfo", 1);
    QVERIFY(adapter.GetOverlappedInfo(t, result, false));
    // A successful answer replaces the list, it does not add to it: the 9 from before is gone.
    QCOMPARE(result.listOverlappedIDs, (std::list<quint8>{0, 1}));
    // The failed request came first, so last() picks the one that was answered. It needs a
    // non-empty list, unlike value(0).
    const auto asked = Parsed<CYVOSearchOverlappedInfoParam>(m_mock.TakeCallsOf("YVOSEARCH_GetOverlappedInfo").last());
    QVERIFY(!asked.bDst);

    QVERIFY(adapter.SelectOverlappedSection(t, 1));
    const auto selected =
        Parsed<CYVOSearchOverlappedInfoParam>(m_mock.TakeCallsOf("YVOSEARCH_SelectOverlappedSection").value(0));
    QCOMPARE(selected.listOverlappedIDs, std::list<quint8>{1});
    QVERIFY(selected.bDst);
    // Selecting section 1 tells the plug-in but does not change the overlap ID the adapter sends
    // with later commands.
    QCOMPARE(adapter.GetOverlapID(), -1);
}

// Search and export open streams with the same document class, in which the playback time is a
// count of seconds since 1970 in UTC.
void tst_RecordingAdapters::recordedStreamDocuments()
{
    CYVOSearchAdapter search;
    CYVOExportAdapter exporter;
    QVERIFY(search.Load(kMock));
    QVERIFY(exporter.Load(kMock));
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1500000000, Qt::UTC);
    QVERIFY(search.OpenStream(15, 3, t, "HTTP"));
    // An invalid time has no second count; it is expected as 4294967295, which is -1 seen as an
    // unsigned 32-bit number.
    QVERIFY(search.OpenStream(15, 3, QDateTime(), "TCP"));
    // The same instant in another zone: 02:40 UTC is 04:40 in Berlin in July. The document must
    // still carry 1500000000, so the zone may not shift the count.
    QVERIFY(exporter.OpenStream(13, 1, t.toTimeZone(QTimeZone("Europe/Berlin"))));
    search.CloseStreamAll(15);

    // The record is taken once for both areas and then filtered by function name, since taking
    // calls removes them from the mock.
    const QStringList calls = m_mock.TakeCalls();
    const QStringList opened = CMockControl::ArgumentsOf(calls, "YVOSEARCH_OpenStream");
    const auto timed = Parsed<CYVOSearchStreamParam>(opened.value(0));
    QCOMPARE(timed.nStreamDataType, 15);
    QCOMPARE(timed.nChannel, 3);
    QCOMPARE(timed.nPlaybackTime, qint64(1500000000));
    QCOMPARE(timed.strProtocol, QString("HTTP"));
    QCOMPARE(Parsed<CYVOSearchStreamParam>(opened.value(1)).nPlaybackTime, qint64(4294967295));
    QCOMPARE(Parsed<CYVOSearchStreamParam>(CMockControl::ArgumentsOf(calls, "YVOEXPORT_OpenStream").value(0))
                 .nPlaybackTime,
             qint64(1500000000));
    // Closing all streams reuses the stream document, with -1 in place of a channel number.
    QCOMPARE(Parsed<CYVOSearchStreamParam>(CMockControl::ArgumentsOf(calls, "YVOSEARCH_CloseStreamAll").value(0))
                 .nChannel,
             -1);

    // Neither area of the mock offers the channel-list form.
    std::list<int> channels{0, 1};
    // The capture has to exist before the calls. A function the plug-in does not offer is an
    // ordinary false result and must not be logged as an exception.
    CLogCapture log;
    QVERIFY(!search.OpenStreamEx(15, channels, t));
    QVERIFY(!exporter.OpenStreamEx(15, channels, t));
    QVERIFY(log.Matching("Exception").isEmpty());
}

void tst_RecordingAdapters::eventSearches()
{
    CYVOSearchAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    const QDateTime start(QDate(2016, 5, 4), QTime(0, 0), Qt::UTC);
    const QDateTime end = start.addDays(1);
    // The mock hands this number out through the count argument, apart from the function's own
    // result.
    m_mock.SetCount(12);
    int count = 0;
    QVERIFY(adapter.GetVAEventCount({0, 2}, {16, 17}, 99, start, end, count));
    QCOMPARE(count, 12);
    // Event lists come back as plain text, not XML, and must reach the caller unchanged.
    m_mock.SetReply("1|3|2016-05-04|13:02:09");
    QString text;
    QVERIFY(adapter.GetEvents({1}, {3}, 1, start, end, 10, 19, text));
    QCOMPARE(text, QString("1|3|2016-05-04|13:02:09"));
    // Counted inclusively, 18 to 26 is nine entries, the same as the limit of 9 passed along.
    QVERIFY(adapter.GetPosEvents({0}, start, end, 18, 26, "abc,1,0", 9, text));

    const QStringList calls = m_mock.TakeCalls();
    const auto countAsked =
        Parsed<CYVOSearchEventParam>(CMockControl::ArgumentsOf(calls, "YVOSEARCH_GetVAEventCount").value(0));
    QCOMPARE(countAsked.listChannels, (std::list<int>{0, 2}));
    QCOMPARE(countAsked.listEventTypes, (std::vector<int>{16, 17}));
    QCOMPARE(countAsked.dtStartTime, start);
    QCOMPARE(countAsked.dtEndTime, end);
    QCOMPARE(countAsked.nOverlapID, -1);
    const auto page = Parsed<CYVOSearchEventParam>(CMockControl::ArgumentsOf(calls, "YVOSEARCH_GetEvents").value(0));
    QCOMPARE(page.nStartIndex, 10);
    QCOMPARE(page.nEndIndex, 19);
    const auto pos = Parsed<CYVOSearchEventParam>(CMockControl::ArgumentsOf(calls, "YVOSEARCH_GetPosEvents").value(0));
    QCOMPARE(pos.strFilter, QString("abc,1,0"));
    QCOMPARE(pos.nMaxLimits, 9);
    QCOMPARE(pos.nStartIndex, 18);
    QCOMPARE(pos.nEndIndex, 26);
    // This search takes no event types, so the list in the shared document class stays empty.
    QVERIFY(pos.listEventTypes.empty());
}

void tst_RecordingAdapters::thumbnailAndMissingFunctions()
{
    CYVOSearchAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    const QDateTime t(QDate(2020, 1, 2), QTime(3, 4, 5), Qt::UTC);
    // The third argument needs more than 32 bits (0x1122334455 is 73588229205), so a cut to 32
    // bits on the way would show in the comparison.
    QVERIFY(adapter.requestThumbnail(2, t, 0x1122334455ull, 7));
    // The thumbnail request passes plain arguments instead of a document; the time is expected in
    // ISO form with Z for UTC.
    QCOMPARE(m_mock.TakeCallsOf("YVOSEARCH_GetThumbnail"),
             QStringList{QString("2,2020-01-02T03:04:05Z,%1,7").arg(0x1122334455ull)});
    adapter.SetPlaybackStreamType(1);
    QVERIFY(m_mock.TakeCalls().isEmpty());

    // Calls after Unload must fail quietly: no call reaches the mock, count keeps its 5 and the
    // size is 0.
    adapter.Unload();
    int count = 5;
    QVERIFY(!adapter.GetEventCount({0}, {2}, 1, t, t, count));
    QCOMPARE(count, 5);
    QCOMPARE(adapter.CalcExportDataSize({0}, t, t, -1, false, false, false), 0ull);
    QVERIFY(m_mock.TakeCalls().isEmpty());
}

// Each row names the plug-in function that throws, the method name expected in the log and a call
// that answers true when the adapter reported failure.
void tst_RecordingAdapters::thrownExceptionIsLoggedOnce_data()
{
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("log");
    QTest::addColumn<AreaCall>("call");
    const QDateTime t(QDate(2020, 1, 1), QTime(0, 0));
    // ForwardPlay gives no result to test, so the row answers true as long as the exception stays
    // inside the adapter. The export stop row works the same way.
    QTest::newRow("search play") << "YVOSEARCH_DoPlayback" << "CYVOSearchAdapter::DoPlayback"
                                 << On<CYVOSearchAdapter>([](CYVOSearchAdapter& a) {
                                        a.ForwardPlay(1, false);
                                        return true;
                                    });
    // The lambda copies t because it runs after this function has returned.
    QTest::newRow("search count") << "YVOSEARCH_GetEventCount" << "CYVOSearchAdapter::GetEventCount"
                                  << On<CYVOSearchAdapter>([t](CYVOSearchAdapter& a) {
                                         int count = 0;
                                         return !a.GetEventCount({0}, {2}, 1, t, t, count);
                                     });
    QTest::newRow("search size") << "YVOSEARCH_CalcExportDataSize" << "CYVOSearchAdapter::CalcExportDataSize"
                                 << On<CYVOSearchAdapter>([t](CYVOSearchAdapter& a) {
                                        // For a size, 0 is the failure answer.
                                        return a.CalcExportDataSize({0}, t, t, -1, true, false, false) == 0;
                                    });
    QTest::newRow("export start") << "YVOEXPORT_Start" << "CYVOExportAdapter::Start"
                                  << On<CYVOExportAdapter>([t](CYVOExportAdapter& a) { return !a.Start(t, t, 0); });
    QTest::newRow("export stop") << "YVOEXPORT_Stop" << "CYVOExportAdapter::Stop"
                                 << On<CYVOExportAdapter>([](CYVOExportAdapter& a) {
                                        a.Stop();
                                        return true;
                                    });
    // The method called is UpgradeFirmware, but the log is expected to carry the plug-in
    // function's name with its 2.
    QTest::newRow("setup upgrade") << "YVOSETUP_UpgradeFirmware2" << "CYVOSetupAdapter::UpgradeFirmware2"
                                   << On<CYVOSetupAdapter>([](CYVOSetupAdapter& a) {
                                          return !a.UpgradeFirmware(nullptr, 0, "/tmp/fw.bin");
                                      });
    QTest::newRow("setup connected") << "YVOSETUP_IsConnected" << "CYVOSetupAdapter::IsConnected"
                                     << On<CYVOSetupAdapter>([](CYVOSetupAdapter& a) { return !a.IsConnected(); });
}

void tst_RecordingAdapters::thrownExceptionIsLoggedOnce()
{
    QFETCH(QString, function);
    QFETCH(QString, log);
    QFETCH(AreaCall, call);
    // The temporary byte array lives until the end of this statement, which keeps the pointer
    // valid for the call.
    m_mock.SetThrow(function.toLatin1().constData(), true);
    CLogCapture capture;
    QVERIFY(call());
    // Comparing with a list of one entry checks the exact text and also that it was logged once.
    // For the export stop row it is "[CYVOExportAdapter::Stop] ERROR - Unexpected Exception" and a
    // line break.
    QCOMPARE(capture.Matching("Unexpected"), QStringList{QString("[%1] ERROR - Unexpected Exception\n").arg(log)});
}

void tst_RecordingAdapters::exportDocuments()
{
    CYVOExportAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    const QDateTime start(QDate(2021, 6, 1), QTime(8, 0), Qt::UTC);
    const QDateTime end = start.addSecs(600);
    // The last argument is the wait time; 0 selects the default, so 10000 is expected here and
    // 3000 for the second Connect.
    QVERIFY(adapter.Connect("10.0.0.9", 9000, 9001, "admin", "pw", "mp", 0x01000002u, false, 0));
    adapter.SetStream1(true);
    QVERIFY(adapter.Connect("10.0.0.9", 9000, 9001, "admin", "pw", "mp", 0, true, 3000));
    const QStringList connects = m_mock.TakeCallsOf("YVOEXPORT_Connect");
    const auto first = Parsed<CYVOExportConnParam>(connects.value(0));
    QCOMPARE(first.nPort, 9000);
    QCOMPARE(first.nStreamPort, 9001);
    // Connect takes no search port of its own; the document repeats the first port.
    QCOMPARE(first.nSearchPort, 9000);
    QCOMPARE(first.nOemCode, 0x01000002);
    QCOMPARE(first.nAsyncWaitTime, 10000);
    QVERIFY(!first.bStream1);
    const auto second = Parsed<CYVOExportConnParam>(connects.value(1));
    QVERIFY(second.bStream1);
    QCOMPARE(second.nAsyncWaitTime, 3000);

    QVERIFY(adapter.Start(start, end, 2));
    adapter.SetOverlapID(5);
    QVERIFY(adapter.Start("/tmp/clip.avi", start, end, 2, "secret", true));
    const QStringList starts = m_mock.TakeCallsOf("YVOEXPORT_Start");
    const auto plain = Parsed<CYVOExportInfoParam>(starts.value(0));
    // Method 1 stands for the Start form without a file and 2 for the one with a path.
    QCOMPARE(plain.nMethod, 1);
    QVERIFY(plain.strFilePath.isEmpty());
    QVERIFY(plain.strPassword.isEmpty());
    QVERIFY(!plain.bIncludeViewer);
    // Two similar fields with different sources: nOverlapID comes from SetOverlapID, here still
    // unset, and nOverlappedID from the call's argument 2.
    QCOMPARE(plain.nOverlapID, -1);
    QCOMPARE(plain.nOverlappedID, 2);
    QCOMPARE(plain.dtStartTime, start);
    QCOMPARE(plain.dtEndTime, end);
    const auto toFile = Parsed<CYVOExportInfoParam>(starts.value(1));
    QCOMPARE(toFile.nMethod, 2);
    QCOMPARE(toFile.strFilePath, QString("/tmp/clip.avi"));
    QCOMPARE(toFile.strPassword, QString("secret"));
    QVERIFY(toFile.bIncludeViewer);
    QCOMPARE(toFile.nOverlapID, 5);
    // SetStream1(true) shows in the Connect document only; Start and CalcDataSize keep sending
    // false.
    QVERIFY(!toFile.bStream1);

    m_mock.SetResult("YVOEXPORT_CalcDataSize", 123456);
    QCOMPARE(adapter.CalcDataSize({1, 3}, start, end, -1, false, true), 123456ull);
    const auto size = Parsed<CYVOExportCalcSizeParam>(m_mock.TakeCallsOf("YVOEXPORT_CalcDataSize").value(0));
    QCOMPARE(size.listChannels, (std::list<int>{1, 3}));
    // The 5 set through SetOverlapID is sent, not the -1 given in the call.
    QCOMPARE(size.nOverlapID, 5);
    QVERIFY(!size.bStream1);
}

void tst_RecordingAdapters::setupDocuments()
{
    CYVOSetupAdapter adapter;
    QVERIFY(adapter.Load(kMock));
    // As with export, a wait time of 0 becomes 10000 and any given value, such as 3000, is kept.
    QVERIFY(adapter.Connect("10.0.0.5", 80, "admin", "pw", "mp", 7, true, 0));
    QVERIFY(adapter.Connect("10.0.0.5", 80, "admin", "pw", "mp", 7, true, 3000));
    QVERIFY(adapter.OpenSetup("10.0.0.6", 8080, "op", "pw2"));
    QVERIFY(adapter.UpgradeFirmware(nullptr, 0, "/tmp/fw.bin"));
    const QStringList calls = m_mock.TakeCalls();
    const QStringList connects = CMockControl::ArgumentsOf(calls, "YVOSETUP_Connect");
    QCOMPARE(Parsed<CYVOSetupConnParam>(connects.value(0)).nAsyncWaitTime, 10000);
    QCOMPARE(Parsed<CYVOSetupConnParam>(connects.value(1)).nAsyncWaitTime, 3000);
    QCOMPARE(Parsed<CYVOSetupConnParam>(connects.value(1)).nOemCode, 7);
    const auto opened = Parsed<CYVOSetupConnParam>(CMockControl::ArgumentsOf(calls, "YVOSETUP_OpenSetup").value(0));
    // OpenSetup has no arguments for these fields, so they are compared with a freshly built
    // object rather than with fixed numbers.
    const CYVOSetupConnParam defaults;
    QCOMPARE(opened.strAddress, QString("10.0.0.6"));
    QCOMPARE(opened.nPort, 8080);
    QCOMPARE(opened.strUser, QString("op"));
    QCOMPARE(opened.bIsAsync, defaults.bIsAsync);
    QCOMPARE(opened.nOemCode, defaults.nOemCode);
    QCOMPARE(opened.nAsyncWaitTime, defaults.nAsyncWaitTime);
    QCOMPARE(CMockControl::ArgumentsOf(calls, "YVOSETUP_UpgradeFirmware2"), QStringList{"0,/tmp/fw.bin"});
}

void tst_RecordingAdapters::messagesReachEachArea()
{
    CYVOSearchAdapter search;
    CYVOExportAdapter exporter;
    CYVOSetupAdapter setup;
    QVERIFY(search.Load(kMock));
    QVERIFY(exporter.Load(kMock));
    QVERIFY(setup.Load(kMock));
    // One list serves all three adapters, so the order of its entries also shows the order of
    // delivery. The handlers are removed before it goes out of scope.
    QList<int> received;
    // A function pointer has to be cast explicitly to fit the void pointer that RegisterHandler
    // takes.
    void* callback = reinterpret_cast<void*>(&MessageCounter);
    search.RegisterHandler(YVO_HANDLER_MESSAGE, callback, &received);
    exporter.RegisterHandler(YVO_HANDLER_MESSAGE, callback, &received);
    setup.RegisterHandler(YVO_HANDLER_MESSAGE, callback, &received);
    m_mock.NotifyMessage(search.GetHandle(), 56, 0, 0);
    m_mock.NotifyMessage(exporter.GetHandle(), 72, 40, 0);
    m_mock.NotifyMessage(setup.GetHandle(), 80, 55, 0);
    QCOMPARE(received, (QList<int>{56, 72, 80}));

    // Both ways of removal are covered: one handler named by its callback and context, and all
    // handlers of a kind.
    search.UnregisterHandler(YVO_HANDLER_MESSAGE, callback, &received);
    exporter.UnregisterAllHandlers(YVO_HANDLER_MESSAGE);
    setup.UnregisterAllHandlers(YVO_HANDLER_MESSAGE);
    // If a handler were still registered, its 1 would be appended and the list would grow past
    // three.
    m_mock.NotifyMessage(search.GetHandle(), 1, 0, 0);
    m_mock.NotifyMessage(exporter.GetHandle(), 1, 0, 0);
    m_mock.NotifyMessage(setup.GetHandle(), 1, 0, 0);
    QCOMPARE(received.size(), 3);
}

// Runs on a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(tst_RecordingAdapters)
#include "tst_RecordingAdapters.moc"
