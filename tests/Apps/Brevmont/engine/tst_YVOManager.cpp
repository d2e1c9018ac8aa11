// The registry of device sessions.
#include "CYVOManager.h"

#include <QtTest>

class YVOManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void sessionsTakeTheLowestFreeId();
    void deleteAllDisconnectsAndEmpties();
};

void YVOManagerTest::sessionsTakeTheLowestFreeId()
{
    CYVOManager registry;
    for (int i = 0; i < 3; ++i)
        QCOMPARE(registry.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("{%1}").arg(i), 7, true)->GetID(), i);
    registry.Delete(1);
    registry.Delete(0);
    QCOMPARE(registry.Add(JV_DEVICE_TYPE_NVR, QStringLiteral("{a}"), 7, false)->GetID(), 0);
    QCOMPARE(registry.Add(JV_DEVICE_TYPE_NVR, QStringLiteral("{b}"), 7, false)->GetID(), 1);
    QCOMPARE(registry.Add(JV_DEVICE_TYPE_NVR, QStringLiteral("{c}"), 7, false)->GetID(), 3);
    QCOMPARE(registry.Get(1)->GetDeviceGuid(), QStringLiteral("{b}"));
    QVERIFY(!registry.Get(9));
}

void YVOManagerTest::deleteAllDisconnectsAndEmpties()
{
    CYVOManager registry;
    CYVOManage* pSession = registry.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, QStringLiteral("{a}"), 1, true);
    QVERIFY(pSession->Connect(QStringLiteral("127.0.0.1"), 554, 80, QStringLiteral("id"), QStringLiteral("pw"), false));
    const QSharedPointer<CYVOManage> spHeld = registry.Get(0);
    registry.DeleteAll();
    QCOMPARE(registry.GetCount(), 0);
    QVERIFY(!spHeld->IsConnected());
}

QTEST_GUILESS_MAIN(YVOManagerTest)

#include "tst_YVOManager.moc"
