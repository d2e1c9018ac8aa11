// The registry of device sessions.
#include "CYVOManager.h"
#include "QReconnectManager.h"

#include <QDateTime>
#include <QWeakPointer>
#include <QtTest>

class YVOManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void sessionsTakeTheirPositionAsId();
    void deleteAllDisconnectsAndEmpties();
    void releasedSessionsLeaveTheReconnectQueue();
};

void YVOManagerTest::sessionsTakeTheirPositionAsId()
{
    CYVOManager registry;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(registry.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("{%1}").arg(i), 7, true)->GetID(), i);
    registry.Delete(1);
    registry.Delete(0);
    // The sessions left move up and take their new positions as ids.
    QCOMPARE(registry.Get(0)->GetDeviceGuid(), QStringLiteral("{2}"));
    QCOMPARE(registry.Add(JV_DEVICE_TYPE_NVR, QStringLiteral("{a}"), 7, false)->GetID(), 1);
    QCOMPARE(registry.Add(JV_DEVICE_TYPE_NVR, QStringLiteral("{b}"), 7, false)->GetID(), 2);
    QCOMPARE(registry.Get(1)->GetDeviceGuid(), QStringLiteral("{a}"));
    QVERIFY(!registry.Get(9));
}

void YVOManagerTest::deleteAllDisconnectsAndEmpties()
{
    CYVOManager registry;
    CYVOManage* pSession = registry.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("{a}"), 1, true);
    // Without a hub the session has no device record to connect.
    QVERIFY(!pSession->Connect(QStringLiteral("127.0.0.1"), 554, 80, QStringLiteral("id"), QStringLiteral("pw")));
    const QSharedPointer<CYVOManage> spHeld = registry.GetSharedPtr(0);
    registry.DeleteAll();
    QCOMPARE(registry.GetCount(), 0);
    QVERIFY(!spHeld->IsConnected());
    QVERIFY(!registry.Get(0));
    // Numbering starts again at the first position.
    QCOMPARE(registry.Add(JV_DEVICE_TYPE_NVR, QStringLiteral("{b}"), 1, false)->GetID(), 0);
    QCOMPARE(registry.Get(0)->GetDeviceGuid(), QStringLiteral("{b}"));
}

// A session waiting for its reconnection goes with its registry: the queue would keep it,
// and its plug-in's threads, past the hub its callbacks read.
void YVOManagerTest::releasedSessionsLeaveTheReconnectQueue()
{
    QReconnectManager* queue = QReconnectManager::GetInstance();
    queue->Enable(true);
    CYVOManager registry;
    QWeakPointer<CYVOManage> deleted, released;
    for (const QString& guid : {QStringLiteral("{a}"), QStringLiteral("{b}"), QStringLiteral("{c}")})
        registry.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, guid, 7, true);
    for (int id = 0; id < 3; ++id)
        queue->AddDevice({registry.GetSharedPtr(id), QDateTime::currentDateTime().addSecs(60)});
    QCOMPARE(queue->GetDeviceCount(), 3);
    deleted = registry.GetSharedPtr(1);
    registry.Delete(1);
    QVERIFY(deleted.isNull());
    QCOMPARE(queue->GetDeviceCount(), 2);
    released = registry.GetSharedPtr(0);
    registry.DeleteAll();
    QVERIFY(released.isNull());
    QCOMPARE(queue->GetDeviceCount(), 0);
}

QTEST_GUILESS_MAIN(YVOManagerTest)

#include "tst_YVOManager.moc"
