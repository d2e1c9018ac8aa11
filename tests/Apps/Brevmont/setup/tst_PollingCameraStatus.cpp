// The firmware-version poll against devices that misbehave: whatever a device sends, its
// request ends within the poll's time-out, costs no more memory than one reply may and sets
// no version; so does a device whose name never resolves.
#include "CHeapPeak.h"
#include "CHostilePeer.h"
#include "CSilentNameServer.h"
#include "QHttpRequest.h"
#include "QPollingCameraStatus.h"

#include <QElapsedTimer>
#include <QtTest>

// Lets QTest's data table store the enum; addColumn and QFETCH need its type registered.
Q_DECLARE_METATYPE(CHostilePeer::Kind)

class tst_PollingCameraStatus : public QObject
{
    Q_OBJECT

private slots:
    void hostilePeers_data();
    void hostilePeers();
    void nameNeverResolved();

private:
    // The time the first cycle over the camera takes, and the versions it reported.
    static qint64 FirstCycle(const _CONNECTION_INFO_T& connection, QStringList* versions);
};

void tst_PollingCameraStatus::hostilePeers_data()
{
    QTest::addColumn<CHostilePeer::Kind>("kind");
    QTest::addColumn<int>("depth");
    for (const CHostilePeer::Case& peer : CHostilePeer::Cases())
        QTest::newRow(peer.name) << peer.kind << peer.depth;
}

void tst_PollingCameraStatus::hostilePeers()
{
    QFETCH(CHostilePeer::Kind, kind);
    QFETCH(int, depth);
    CHostilePeer peer(kind, depth);
    _CONNECTION_INFO_T connection;
    connection.strAddress = QStringLiteral("127.0.0.1");
    // A port of 0 means the peer could not listen, so the row fails here instead of timing a
    // refused connection.
    connection.nPort = peer.Start();
    QVERIFY(connection.nPort != 0);
    QStringList versions;
    CHeapPeak heap;
    const qint64 took = FirstCycle(connection, &versions);
    const qint64 grown = heap.Stop();
    QCOMPARE(versions, QStringList());
    // FirstCycle returns -1 when no cycle ended, so the lower bound turns a hang into a failure.
    // The cast keeps the sum signed, like the time it is compared with.
    QVERIFY2(took >= 0 && took < qint64(QPollingCameraStatus::kRequestTimeoutMs) + CHostilePeer::kLateMs,
             qPrintable(QString::number(took)));
    QVERIFY2(grown < CHostilePeer::HeapBound(QHttpRequest::kMaxResponseBytes), qPrintable(QString::number(grown)));
}

void tst_PollingCameraStatus::nameNeverResolved()
{
    CSilentNameServer names;
    if (!names.Start())
        QSKIP("needs the silent resolver: run through with-silent-resolver");
    _CONNECTION_INFO_T connection;
    connection.strAddress = CSilentNameServer::FreshName();
    connection.nPort = 8080;
    QStringList versions;
    const qint64 took = FirstCycle(connection, &versions);
    qInfo("firmware poll, name never resolved: %lld ms for a %llu-ms time-out", took,
          QPollingCameraStatus::kRequestTimeoutMs);
    QCOMPARE(versions, QStringList());
    QVERIFY2(took >= 0 && took < qint64(QPollingCameraStatus::kRequestTimeoutMs) + CHostilePeer::kLateMs,
             qPrintable(QString::number(took)));
    // Shows that the lookup really reached the silent server. Without it, a name refused at once
    // by some other resolver would pass the time check too.
    QVERIFY(names.Questions() > 0);
}

qint64 tst_PollingCameraStatus::FirstCycle(const _CONNECTION_INFO_T& connection, QStringList* versions)
{
    QPollingCameraStatus::Target camera;
    camera.guid = QStringLiteral("{camera}");
    camera.type = JV_DEVICE_TYPE_ARDOVA_CAMERA;
    camera.connection = connection;
    QPollingCameraStatus poll(nullptr);
    poll.SetDevices({camera}, true);
    QElapsedTimer clock;
    // Doubles as the flag that the wait below tests.
    qint64 took = -1;  // until the first cycle ends
    // Lives in the test's thread, so signals emitted from the poll's thread are queued and both
    // lambdas run inside qWaitFor. That is why took and versions need no lock, and why a version
    // emitted before the end of the cycle is already in the list when the wait ends.
    QObject receiver;
    connect(&poll, &QPollingCameraStatus::signalFirmwareVersion, &receiver,
            [versions](QString, QString version) { *versions << version; });
    connect(&poll, &QPollingCameraStatus::signalListWanted, &receiver, [&] {
        // Later cycles must not overwrite the first one's time.
        if (took < 0)
            took = clock.elapsed();
    });
    clock.start();
    poll.start();
    const bool cycled = QTest::qWaitFor([&] { return took >= 0; }, 60000);
    // The stop request has to come before wait(), which blocks until the thread has ended; poll
    // must not be destroyed while it runs.
    poll.SetStop(true);
    poll.wait();
    return cycled ? took : -1;
}

QTEST_GUILESS_MAIN(tst_PollingCameraStatus)
#include "tst_PollingCameraStatus.moc"
