/*
 * An integration test that sends a recording-range query over loopback HTTP and checks what comes
 * out at the far end of the callback chain. A canned server answers the search client, the plug-in
 * passes the result to the handler registered for the session, and the session reports it to an
 * owner object that the test polls. The session gets its owner and the plug-in gets its handler
 * before the search connects, so the report has somewhere to go.
 */
#include "CCameraHandlerManager.h"
#include "CEngineFixture.h"
#include "CPBManage.h"
#include "CSearchManager.h"
#include "CYVOManage.h"
#include "LoopbackHttpServer.h"
#include "YVOSearchMessageCallback.h"

#include <QtTest>

#include <memory>

namespace {

// The playback owner: keeps the recording ranges the session reports.
class CRangeOwner : public YVOSearchMessageCallback
{
public:
    void OnYVOThumbnailDataCallback(CYVOManage*, unsigned long long, unsigned char*, int, int) override {}
    void OnConnect(CYVOManage*) override {}
    void OnDisconnect(CYVOManage*) override {}
    void OnRecStartEndInfoCallback(CYVOManage*, const QDateTime& first, const QDateTime& last) override
    {
        // Keeps an append from overlapping the copy made in Ranges(), should the report come on
        // another thread than the polling test.
        QMutexLocker lock(&mutex);
        ranges << qMakePair(first, last);
    }
    void OnDeviceRec1MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1MIN_INFO_EX*) override {}
    void OnDeviceRec30MinInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_30MIN_INFO_EX*) override {}
    void OnDeviceRec1DayInfo(CYVOManage*, COMMONDEFINE::REC_RANGE_1DAY_INFO_EX*) override {}
    void OnExportSize(CYVOManage*, unsigned long long) override {}
    bool IsInstPlayMode() override { return false; }
    int GetInstPlayThreadCount() override { return 1; }

    // Returns a copy taken under the lock, so the caller can read it while further reports are
    // appended.
    QList<QPair<QDateTime, QDateTime>> Ranges()
    {
        QMutexLocker lock(&mutex);
        return ranges;
    }

private:
    QMutex mutex;
    QList<QPair<QDateTime, QDateTime>> ranges;
};

// A device whose recordings run from 2018-03-01 00:05 to 2018-10-28 23:59.
LoopbackHttpServer::Answer FirstAndLast(const LoopbackHttpServer::Request& request)
{
    const QByteArray line = request.Line();
    if (line.contains("method=gotofirst"))
        return LoopbackHttpServer::Reply(200, "res=0&year=2018&month=3&day=1&hour=0&minute=5&time_index=1");
    if (line.contains("method=gotolast"))
        return LoopbackHttpServer::Reply(200, "res=0&year=2018&month=10&day=28&hour=23&minute=59&time_index=9");
    // Other requests also succeed, but carry no time fields.
    return LoopbackHttpServer::Reply(200, "res=0");
}

} // namespace

class tst_PlaybackSearch : public QObject
{
    Q_OBJECT

private slots:
    void recordingRangeReachesThePlaybackOwner();
};

// The camera plug-in's search client reports the range to the callbacks that the engine's
// session registered; the session hands the first and last recorded time to its owner.
void tst_PlaybackSearch::recordingRangeReachesThePlaybackOwner()
{
    CEngineFixture fixture;
    QVERIFY(fixture.IsReady());
    const TySpDeviceInfo recorder = fixture.AddRecorder(1);
    recorder->SetAddress(QStringLiteral("127.0.0.1"));
    CYVOManage session(0, JV_DEVICE_TYPE_ARDOVA_NVR, recorder->GetGuid(), CEngineFixture::kRecorderModel,
                       fixture.config.get(), false);
    CPBManage manager;
    // Noon on 1 May lies inside the served range of 1 March to 28 October.
    manager.SetPlaybackTimeCore(QDateTime(QDate(2018, 5, 1), QTime(12, 0), Qt::UTC), false);
    CRangeOwner owner;
    std::list<_PLAYBACKDEVICEINFO> devices{{0, recorder->GetChildDevices().at(0)->GetGuid()}};
    session.PresetPlaybackDevice(&manager, &owner, &devices);
    QVERIFY(session.IsPlaybackInitialized());

    LoopbackHttpServer device(FirstAndLast);
    CCameraHandlerManager plugin;
    plugin.RegisterMessageHandler(&CYVOManage::OnYVOSearchMessage, &session);
    CYVOSearchConnParam param;
    param.strAddress = QStringLiteral("127.0.0.1");
    param.nPort = device.Start();
    param.nAsyncWaitTime = 2000;
    auto search = std::make_unique<CSearchManager>(&plugin, session.GetSearchAdapter().GetHandle());
    QVERIFY(search->Connect(param, false));
    QVERIFY(search->AddQueueFromGetTimeRange());
    // The answer may come after the request call returns, so the list is polled. Once this passes
    // it holds exactly one entry, which makes front() valid below.
    QTRY_COMPARE(owner.Ranges().size(), 1);
    const QPair<QDateTime, QDateTime> range = owner.Ranges().front();
    // month=3, day=1, hour=0, minute=5 must arrive as 00:05:00 UTC; a local-time shift on the way
    // would fail the comparison.
    QCOMPARE(range.first, QDateTime(QDate(2018, 3, 1), QTime(0, 5), Qt::UTC));
    QCOMPARE(range.second, QDateTime(QDate(2018, 10, 28), QTime(23, 59), Qt::UTC));
    // Ends the client while the plug-in, session and server still exist. After a failed check,
    // reverse destruction order does the same, so keep it declared after them.
    search.reset();
}

QTEST_MAIN(tst_PlaybackSearch)
#include "tst_PlaybackSearch.moc"
