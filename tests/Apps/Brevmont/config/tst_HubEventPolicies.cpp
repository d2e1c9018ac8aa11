// Event policies, informations and device events of the configuration hub.
#include "HubTestSupport.h"
#include "SqlFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Event policies are created, looked up for a device event, copied, stored and loaded again, and
// the tests check which policies apply and what survives a reload. Tests of the rules alone each
// use a MemoryHub of their own; those that read the database share m_hub, whose files lie under a
// temporary data home. A user must be logged in before the lookups return anything. Policies hold
// shared pointers to device records, so several tests check what happens when such a record is
// replaced or loaded anew.
TySpEventPolicy MakePolicy(eEventInType eType, const QList<TySpDeviceInfo>& listDevices)
{
    TySpEventPolicy spPolicy(new tagEventPolicyStruct());
    spPolicy->eventin_type = eType;
    spPolicy->eventin_devices = listDevices;
    return spPolicy;
}

} // namespace

class HubEventPoliciesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void policyAppliesByTypeAndTrigger_data();
    void policyAppliesByTypeAndTrigger();
    void applyingPoliciesInGuidOrderForTheLoggedInUser();
    void policyStillAppliesAfterTheDeviceRecordIsReplaced();
    void deepCopiesAndComparisons();
    void storedPoliciesLoadWithTheirDevices();
    void informationsAreUpserted();
    void deviceEventsAreHandedOn();

private:
    // Declared before m_hub so that the hub is destroyed first and the folder with its database is
    // removed afterwards.
    QTemporaryDir m_home;
    QScopedPointer<QGlobalConfig> m_hub;
};

void HubEventPoliciesTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // This has to come before the hub starts: the data folder is derived from the variable, and
    // otherwise the tests would work in the user's own data folder.
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    m_hub.reset(new QGlobalConfig());
    m_hub->init();
    QVERIFY(m_hub->Set_LoginUser(QLatin1String(kAccount), QLatin1String(kAccount), false));
}

void HubEventPoliciesTest::policyAppliesByTypeAndTrigger_data()
{
    QTest::addColumn<int>("policyType");
    QTest::addColumn<QString>("trigger");
    QTest::addColumn<int>("eventType");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("applies");
    // The stored trigger counts from 0 and the event number from 1, so "2" applies to number 3 and
    // not to number 2.
    QTest::newRow("trigger 2 is number 3") << 3 << "2" << 3 << 3 << true;
    QTest::newRow("trigger 2 is not number 2") << 3 << "2" << 3 << 2 << false;
    // A missing trigger counts as 0 and so applies to number 1. Text that is no number, as in the
    // next row, is treated the same way.
    QTest::newRow("no trigger value is number 1") << 3 << QString() << 3 << 1 << true;
    QTest::newRow("trigger that is no number") << 3 << "x" << 3 << 1 << true;
    // Motion policies ignore the number; 17 has no special role.
    QTest::newRow("motion with any number") << 2 << QString() << 2 << 17 << true;
    QTest::newRow("other type") << 2 << QString() << 4 << -1 << false;
}

void HubEventPoliciesTest::policyAppliesByTypeAndTrigger()
{
    QFETCH(int, policyType);
    QFETCH(QString, trigger);
    QFETCH(int, eventType);
    QFETCH(int, number);
    QFETCH(bool, applies);
    MemoryHub memory;
    QVERIFY(memory.LogIn());
    TySpDeviceInfo spCamera = memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 1);
    TySpEventPolicy spPolicy = MakePolicy(static_cast<eEventInType>(policyType), {spCamera});
    // A null trigger leaves the map without the key, so the row tests a missing value and not an
    // empty one.
    if (!trigger.isNull())
        spPolicy->eventin_value_map.insert(QStringLiteral("TRIGGER"), trigger);
    QVERIFY(memory.hub.CreateEventPolicy(spPolicy, false));

    const QList<TySpEventPolicy> listApplying =
        memory.hub.GetApplyEventPolicy(spCamera, static_cast<eEventInType>(eventType), number);
    QCOMPARE(listApplying.size(), applies ? 1 : 0);
    // The lookup must not change the policy. Reading a missing key with operator[] on a non-const
    // QMap would insert it and make the size 1.
    QCOMPARE(spPolicy->eventin_value_map.size(), trigger.isNull() ? 0 : 1);
}

void HubEventPoliciesTest::applyingPoliciesInGuidOrderForTheLoggedInUser()
{
    MemoryHub memory;
    TySpDeviceInfo spCamera = memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 1);
    TySpDeviceInfo spOther = memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 2);
    QList<TySpEventPolicy> listPolicies;
    for (const char* guid : {"{c}", "{a}", "{b}"}) {
        // The letter is at position 1, behind the brace. Policy {b} watches the other camera, {a}
        // and {c} watch this one.
        TySpEventPolicy spPolicy = MakePolicy(EVENT_IN_MOTION, {guid[1] == 'b' ? spOther : spCamera});
        spPolicy->event_policy_guid = QLatin1String(guid);
        QVERIFY(memory.hub.CreateEventPolicy(spPolicy, false));
        listPolicies.append(spPolicy);
    }
    // Three policies exist by now, but as long as nobody is logged in none of the three getters
    // returns them.
    QVERIFY(memory.hub.GetApplyEventPolicy(spCamera, EVENT_IN_MOTION, -1).isEmpty());
    QVERIFY(memory.hub.GetAllEventPolicy().isEmpty());
    QVERIFY(memory.hub.GetAllEventPolicyDeepCopy().isEmpty());

    QVERIFY(memory.LogIn());
    // Created in the order {c}, {a}, {b}, the two matching policies come back as {a}, {c}.
    // Position 1 of the list is {a} and position 0 is {c}.
    QCOMPARE(memory.hub.GetApplyEventPolicy(spCamera, EVENT_IN_MOTION, -1),
             (QList<TySpEventPolicy>{listPolicies.at(1), listPolicies.at(0)}));
    QCOMPARE(memory.hub.GetAllEventPolicy().size(), 3);
}

void HubEventPoliciesTest::policyStillAppliesAfterTheDeviceRecordIsReplaced()
{
    MemoryHub memory;
    QVERIFY(memory.LogIn());
    TySpDeviceInfo spCamera = memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 5);
    QVERIFY(memory.hub.CreateEventPolicy(MakePolicy(EVENT_IN_MOTION, {spCamera}), false));

    // This is another object with the same GUID. The policy was given the old object, so a lookup
    // that just compared that pointer with the new one would find nothing.
    TySpDeviceInfo spReplacement = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 5);
    spReplacement->SetGuid(spCamera->GetGuid());
    QVERIFY(memory.hub.UpdateDevice(spReplacement, false));
    QCOMPARE(memory.hub.GetApplyEventPolicy(spReplacement, EVENT_IN_MOTION, -1).size(), 1);
    // The counter-check: a camera of the same type that the policy does not name gets no match.
    QVERIFY(memory.hub.GetApplyEventPolicy(memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 6), EVENT_IN_MOTION, -1).isEmpty());
}

void HubEventPoliciesTest::deepCopiesAndComparisons()
{
    MemoryHub memory;
    QVERIFY(memory.LogIn());
    TySpDeviceInfo spCamera = memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 1);
    TySpEventPolicy spPolicy = MakePolicy(EVENT_IN_ALARM_1, {spCamera});
    spPolicy->unique_key = QStringLiteral("{stored}");
    spPolicy->eventout_value_map.insert(QStringLiteral("PRESET"), QStringLiteral("4"));
    QVERIFY(memory.hub.CreateEventPolicy(spPolicy, false));

    const QList<TySpEventPolicy> listCopies = memory.hub.GetAllEventPolicyDeepCopy();
    QCOMPARE(listCopies.size(), 1);
    TySpEventPolicy spCopy = listCopies.constFirst();
    // Compares the pointers: the copy is a separate object. Its unique_key is empty while its
    // run-time GUID is kept.
    QVERIFY(spCopy != spPolicy);
    QVERIFY(spCopy->unique_key.isEmpty());
    QCOMPARE(spCopy->event_policy_guid, spPolicy->event_policy_guid);
    // The copy stops at the devices: both policies point to the same camera record.
    QCOMPARE(spCopy->eventin_devices.constFirst(), spCamera);
    QVERIFY(QGlobalConfig::IsEqualEventPolicyInfo(spPolicy, spCopy));

    // Like the empty unique_key, a different row number does not make two policies unequal; a
    // changed schedule slot does.
    spCopy->event_policy_index = 77;
    QVERIFY(QGlobalConfig::IsEqualEventPolicyInfo(spPolicy, spCopy));
    spCopy->event_schedule.schedule_map[7][23] = false;
    QVERIFY(!QGlobalConfig::IsEqualEventPolicyInfo(spPolicy, spCopy));
    // The change to the copy's nested map must not reach the original. The test did not set this
    // slot itself, so it also shows that the slot starts out true.
    QVERIFY(spPolicy->event_schedule.schedule_map.value(7).value(23));

    QMap<QString, QString> mapOne{{"a", "1"}};
    QMap<QString, QString> mapTwo{{"a", "1"}, {"b", "2"}};
    // Checked both ways round, because a loop over the keys of the first map alone would find "a"
    // equal and miss the extra "b".
    QVERIFY(!QGlobalConfig::IsEqualMapData(mapOne, mapTwo));
    QVERIFY(!QGlobalConfig::IsEqualMapData(mapTwo, mapOne));
}

void HubEventPoliciesTest::storedPoliciesLoadWithTheirDevices()
{
    TySpDeviceInfo spCamera = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 0);
    QVERIFY(m_hub->CreateDevice(spCamera, true, false));
    // The camera is listed twice on purpose: the load must keep both entries and their order.
    TySpEventPolicy spPolicy = MakePolicy(EVENT_IN_TRIGGER, {spCamera, spCamera});
    spPolicy->eventin_value_map.insert(QStringLiteral("TRIGGER"), QStringLiteral("0"));
    // No device has this index. The load is expected to skip it with the message announced below
    // and to leave the output devices empty.
    spPolicy->eventout_device_list = QStringLiteral("9999");
    QVERIFY(m_hub->CreateEventPolicy(spPolicy, true));
    QVERIFY(spPolicy->event_policy_index > 0);

    // Must stand before the reload. Qt Test also fails the test if the announced message does not
    // appear.
    QTest::ignoreMessage(QtDebugMsg, "device not exist");
    m_hub->ReloadConfigData();
    // Looked up by the stored key, as run-time GUIDs change from load to load. The camera is
    // fetched again below for the same reason: the reload makes new records.
    const TySpEventPolicy spLoaded = m_hub->GetEventPolicyByUniqueKey(spPolicy->unique_key);
    QVERIFY(spLoaded);
    const TySpDeviceInfo spLoadedCamera = m_hub->GetDevice(static_cast<int>(spCamera->GetDeviceIndex()));
    QCOMPARE(spLoaded->eventin_devices, (QList<TySpDeviceInfo>{spLoadedCamera, spLoadedCamera}));
    QVERIFY(spLoaded->eventout_devices.isEmpty());
    // Trigger "0" read back from the database applies to number 1.
    QCOMPARE(m_hub->GetApplyEventPolicy(spLoadedCamera, EVENT_IN_TRIGGER, 1), QList<TySpEventPolicy>{spLoaded});

    QVERIFY(!m_hub->DeleteEventPolicy(QStringLiteral("{unknown}"), true));
    QVERIFY(m_hub->DeleteEventPolicy(spLoaded->event_policy_guid, true));
    SqlFile db(m_hub->GetWorkDir() + QStringLiteral("/configDatabase.db3"));
    // Zero is right because no other test here stores a policy in this database; a new one that
    // does would have to delete it again.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_eventpolicy")).toInt(), 0);
}

void HubEventPoliciesTest::informationsAreUpserted()
{
    QVERIFY(m_hub->UpsertInformations(QStringLiteral("RESTORE_FAVORITE"), QStringLiteral("first")));
    QVERIFY(m_hub->UpsertInformations(QStringLiteral("RESTORE_FAVORITE"), QStringLiteral("second")));
    QCOMPARE(m_hub->GetInformations(QStringLiteral("RESTORE_FAVORITE")), QStringLiteral("second"));
    // An unknown key gives an empty text and no error.
    QCOMPARE(m_hub->GetInformations(QStringLiteral("never stored")), QString());

    // A second hub on the same data home reads the value from the database, not from the memory of
    // the first. The row count then shows that the second write replaced the first instead of
    // adding a row.
    QGlobalConfig fresh;
    fresh.init();
    QCOMPARE(fresh.GetInformations().value(QStringLiteral("RESTORE_FAVORITE")), QStringLiteral("second"));
    SqlFile db(m_hub->GetWorkDir() + QStringLiteral("/configDatabase.db3"));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_informations WHERE _key = 'RESTORE_FAVORITE'")).toInt(),
             1);
}

void HubEventPoliciesTest::deviceEventsAreHandedOn()
{
    // The spy has to be connected before the event is handed in, or it would miss the signal.
    QSignalSpy spy(m_hub.data(), &QGlobalConfig::SignalDeviceEvent);
    _JVDEVICE_EVENT_INFO_T event;
    event.device_unique_key = QStringLiteral("{device}");
    event.number = 2;
    m_hub->ReceivedDeviceEvent(event);
    QCOMPARE(spy.count(), 1);
    const _JVDEVICE_EVENT_INFO_T received = spy.at(0).at(0).value<_JVDEVICE_EVENT_INFO_T>();
    QCOMPARE(received.device_unique_key, event.device_unique_key);
    QCOMPARE(received.number, 2);
    // The type must also be known under its name without the underscore, since string-based
    // connections look types up by name. An unregistered name would give type 0 here.
    QCOMPARE(QMetaType::type("JVDEVICE_EVENT_INFO_T"), qMetaTypeId<_JVDEVICE_EVENT_INFO_T>());
}

QTEST_GUILESS_MAIN(HubEventPoliciesTest)

#include "tst_HubEventPolicies.moc"
