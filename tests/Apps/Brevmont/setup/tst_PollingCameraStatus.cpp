// The firmware-version poll against devices that misbehave: whatever a device sends, its
// request ends within the poll's time-out, costs no more memory than one reply may and sets
// no version.
#include "CHeapPeak.h"
#include "CHostilePeer.h"
#include "QHttpRequest.h"
#include "QPollingCameraStatus.h"

#include <QElapsedTimer>
#include <QtTest>

Q_DECLARE_METATYPE(CHostilePeer::Kind)

class tst_PollingCameraStatus : public QObject
{
    Q_OBJECT

private slots:
    void hostilePeers_data();
    void hostilePeers();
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
    QPollingCameraStatus::Target camera;
    camera.guid = QStringLiteral("{camera}");
    camera.type = JV_DEVICE_TYPE_ARDOVA_CAMERA;
    camera.connection.strAddress = QStringLiteral("127.0.0.1");
    camera.connection.nPort = peer.Start();
    QVERIFY(camera.connection.nPort != 0);

    QPollingCameraStatus poll(nullptr);
    poll.SetDevices({camera}, true);
    QStringList versions;
    QElapsedTimer clock;
    qint64 took = -1;  // until the first cycle ends
    connect(&poll, &QPollingCameraStatus::signalFirmwareVersion, this,
            [&versions](QString, QString version) { versions << version; });
    connect(&poll, &QPollingCameraStatus::signalListWanted, this, [&] {
        if (took < 0)
            took = clock.elapsed();
    });
    CHeapPeak heap;
    clock.start();
    poll.start();
    QTRY_VERIFY_WITH_TIMEOUT(took >= 0, 60000);
    poll.SetStop(true);
    poll.wait();
    const qint64 grown = heap.Stop();
    QCOMPARE(versions, QStringList());
    QVERIFY2(took < qint64(QPollingCameraStatus::kRequestTimeoutMs) + CHostilePeer::kLateMs,
             qPrintable(QString::number(took)));
    QVERIFY2(grown < CHostilePeer::HeapBound(QHttpRequest::kMaxResponseBytes), qPrintable(QString::number(grown)));
}

QTEST_GUILESS_MAIN(tst_PollingCameraStatus)
#include "tst_PollingCameraStatus.moc"
