// Devices, device groups, users, login and device sessions of the configuration hub.
#include "CCallTrace.h"
#include "CYVOManager.h"
#include "QDeviceEventManager.h"
#include "QDeviceStatusManager.h"
#include "QGlobalConfig.h"
#include "QReconnectManager.h"
#include "CSeedKey.h"
#include "SeedEncryption.h"
#include "HubTestSupport.h"
#include "SqlFile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <future>

namespace {

QList<qint64> Indexes(const QList<TySpDeviceInfo>& listDevices)
{
    QList<qint64> listIndexes;
    for (const TySpDeviceInfo& spDevice : listDevices)
        listIndexes.append(spDevice->GetDeviceIndex());
    return listIndexes;
}

QList<qint64> Indexes(const QList<TySpDeviceGroupInfo>& listGroups)
{
    QList<qint64> listIndexes;
    for (const TySpDeviceGroupInfo& spGroup : listGroups)
        listIndexes.append(spGroup->device_group_index);
    return listIndexes;
}

// Records every call of the login chain and the hub's login signal, in order.
class ChainRecorder
{
public:
    explicit ChainRecorder(QGlobalConfig& hub)
    {
        CCallTrace::SetHandler([this](const QString& strCall) { calls.append(strCall); });
        QObject::connect(&hub, &QGlobalConfig::ChangeLogginStatus, &context,
                         [this](bool bLogin) { calls.append(QStringLiteral("ChangeLogginStatus(%1)").arg(bLogin)); });
    }
    ~ChainRecorder() { CCallTrace::SetHandler({}); }

    QStringList calls;
    QObject context;
};

} // namespace

class HubRecordsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void processHubIsMadeOnce();

    void lookupsFindExactKeys();
    void rowAndKeyLookupsFollowEveryChange();
    void allDevicesComeInIndexOrderForTheUser();
    void indexTextConversions_data();
    void indexTextConversions();
    void channelsAreLinkedOnceWithoutSessions();
    void channelWithoutRecorderIsSkipped();
    void deviceComparisons();
    void groupsComeTopLevelFirstForTheUser();
    void groupMembersAndParents();
    void parentWalkStopsAtTheTopAndOnACycle();
    void usersListsAndComparison();
    void userChangesAndAccessRules();
    void privateHubSessionsGetNoEvents();

    void channelsAreLinkedWhateverTheRowOrder();
    void deletingARecorderRemovesItsChannelsEverywhere();
    void failedDatabaseWritesLeaveTheHubUnchanged();
    void loginChecksThePassword_data();
    void loginChecksThePassword();
    void loginFailsAgainstAStoredPasswordThatDoesNotDecrypt();
    void loginAndLogoutRunTheChainInOrder();
    void changeConfigWhileLoggedOutReannouncesTheState();
    void readersAreNotBlockedByABusyDatabase();
    void concurrentReadersDuringWrites();

private:
    QString DatabasePath() const { return m_hub->GetWorkDir() + QStringLiteral("/configDatabase.db3"); }

    QTemporaryDir m_home;
    QGlobalConfig* m_hub = nullptr;
};

void HubRecordsTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    m_hub = QGlobalConfig::GetInstance();
    m_hub->SetYVOManager(GetYVOManager());
    GetYVOManager()->SetGlobalConfig(m_hub);
    m_hub->init();
    QVERIFY(m_hub->GetUser(QLatin1String(kAccount)));
}

void HubRecordsTest::processHubIsMadeOnce()
{
    auto instance = [] { return QGlobalConfig::GetInstance(); };
    std::future<QGlobalConfig*> first = std::async(std::launch::async, instance);
    std::future<QGlobalConfig*> second = std::async(std::launch::async, instance);
    QCOMPARE(first.get(), m_hub);
    QCOMPARE(second.get(), m_hub);
}

void HubRecordsTest::cleanupTestCase()
{
    m_hub->Set_LoginUser(QString(), QString(), true);
}

void HubRecordsTest::lookupsFindExactKeys()
{
    MemoryHub memory;
    TySpDeviceInfo spCamera = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 4);
    spCamera->SetMACAddress(QStringLiteral("00:AA:bb"));
    spCamera->SetUniqueKey(QStringLiteral("{Key}"));
    QGlobalConfig& hub = memory.hub;
    QVERIFY(hub.CreateDevice(spCamera, false, false));

    QCOMPARE(hub.GetDevice(4), spCamera);
    QCOMPARE(hub.GetDevice(spCamera->GetGuid()), spCamera);
    QCOMPARE(hub.GetDeviceByMacAddress(QStringLiteral("00:AA:bb")), spCamera);
    QCOMPARE(hub.GetDeviceByUniqueKey(QStringLiteral("{Key}")), spCamera);
    QCOMPARE(hub.GetDeviceByMacAddress(QStringLiteral("00:aa:BB")), spCamera);
    QVERIFY(!hub.GetDeviceByUniqueKey(QStringLiteral("{key}")));
    QVERIFY(!hub.GetDevice(QString()));
    QVERIFY(!hub.GetDeviceByMacAddress(QString()));
    QVERIFY(!hub.GetDeviceByUniqueKey(QString()));
    QCOMPARE(spCamera->GetSequence(), 0u);
    QCOMPARE(spCamera->GetManagerID(), 0);
    QCOMPARE(memory.registry.GetCount(), 1);
}

void HubRecordsTest::rowAndKeyLookupsFollowEveryChange()
{
    MemoryHub memory;
    QGlobalConfig& hub = memory.hub;
    auto make = [](qint64 nIndex, const QString& strKey, const QString& strGuid) {
        TySpDeviceInfo spDevice = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, nIndex);
        spDevice->SetUniqueKey(strKey);
        spDevice->SetGuid(strGuid);
        return spDevice;
    };
    // Of two records of one row the first in GUID order answers, whatever the order they came in.
    TySpDeviceInfo spSecond = make(7, QStringLiteral("{b}"), QStringLiteral("{2}"));
    TySpDeviceInfo spFirst = make(7, QStringLiteral("{a}"), QStringLiteral("{1}"));
    QVERIFY(hub.CreateDevice(QList<TySpDeviceInfo>{spSecond, spFirst}, false, false));
    QCOMPARE(hub.GetDevice(7), spFirst);

    TySpDeviceInfo spMoved = make(8, QStringLiteral("{a2}"), QStringLiteral("{1}"));
    QVERIFY(hub.UpdateDevice(spMoved, false));
    QCOMPARE(hub.GetDevice(7), spSecond);
    QCOMPARE(hub.GetDevice(8), spMoved);
    QVERIFY(!hub.GetDeviceByUniqueKey(QStringLiteral("{a}")));
    QCOMPARE(hub.GetDeviceByUniqueKey(QStringLiteral("{a2}")), spMoved);

    QVERIFY(hub.UpdateDevice(QList<TySpDeviceInfo>{make(9, QStringLiteral("{b2}"), QStringLiteral("{2}"))}, false));
    QVERIFY(!hub.GetDevice(7));
    QVERIFY(!hub.GetDeviceByUniqueKey(QStringLiteral("{b}")));
    QCOMPARE(hub.GetDevice(9)->GetUniqueKey(), QStringLiteral("{b2}"));

    QVERIFY(hub.DeleteDevice(spMoved, false));
    QVERIFY(!hub.GetDevice(8));
    QVERIFY(!hub.GetDeviceByUniqueKey(QStringLiteral("{a2}")));
    QCOMPARE(hub.GetDeviceByUniqueKey(QStringLiteral("{b2}")), hub.GetDevice(9));

    // Of three records of one row and key, removed one after the other starting with the
    // first that came, the first in GUID order of those left answers each time.
    TySpDeviceInfo spFifth = make(20, QStringLiteral("{k}"), QStringLiteral("{5}"));
    TySpDeviceInfo spSixth = make(20, QStringLiteral("{k}"), QStringLiteral("{6}"));
    TySpDeviceInfo spFourth = make(20, QStringLiteral("{k}"), QStringLiteral("{4}"));
    QVERIFY(hub.CreateDevice(QList<TySpDeviceInfo>{spFifth, spSixth, spFourth}, false, false));
    QCOMPARE(hub.GetDevice(20), spFourth);
    const QList<QPair<TySpDeviceInfo, TySpDeviceInfo>> removals{
        {spFifth, spFourth}, {spFourth, spSixth}, {spSixth, TySpDeviceInfo()}};
    for (const auto& removal : removals) {
        TySpDeviceInfo spGone = removal.first;
        QVERIFY(hub.DeleteDevice(spGone, false));
        QCOMPARE(hub.GetDevice(20), removal.second);
        QCOMPARE(hub.GetDeviceByUniqueKey(QStringLiteral("{k}")), removal.second);
    }
}

void HubRecordsTest::allDevicesComeInIndexOrderForTheUser()
{
    MemoryHub memory;
    QGlobalConfig& hub = memory.hub;
    QList<TySpDeviceInfo> listDevices;
    for (qint64 nIndex : {7, 2, 0, 5, -1})
        listDevices.append(memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, nIndex));
    memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 3)->SetTempDevice(true);
    QVERIFY(hub.GetAllDevice(true).isEmpty());

    QVERIFY(memory.LogIn());
    QCOMPARE(Indexes(hub.GetAllDevice(false)), (QList<qint64>{2, 5, 7, 0, -1}));

    TySpUserInfo spViewer = MakeUser(QStringLiteral("viewer"), QStringLiteral("v"));
    spViewer->allowed_devices.insert(listDevices.at(3)->GetGuid(), listDevices.at(3));
    QVERIFY(hub.CreateUser(spViewer, false));
    QVERIFY(memory.LogIn(QStringLiteral("viewer"), QStringLiteral("v")));
    QCOMPARE(Indexes(hub.GetAllDevice(false)), QList<qint64>{5});
    QCOMPARE(hub.GetAllDevice(true).size(), 5);
}

void HubRecordsTest::indexTextConversions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<qint64>>("devices");
    QTest::addColumn<QString>("withoutChannels");
    QTest::addColumn<QString>("withChannels");
    QTest::newRow("empty") << "" << QList<qint64>{} << "" << "";
    QTest::newRow("empty part") << "5,,7" << QList<qint64>{5, 7} << "5,7" << "5,7";
    QTest::newRow("repeated") << "5,5" << QList<qint64>{5, 5} << "5,5" << "5,5";
    QTest::newRow("unknown and not a number") << "9,x,7" << QList<qint64>{7} << "7" << "7";
    QTest::newRow("channel first") << "6,5,7" << QList<qint64>{6, 5, 7} << "5,7" << "6,5,7";
}

void HubRecordsTest::indexTextConversions()
{
    QFETCH(QString, text);
    QFETCH(QList<qint64>, devices);
    QFETCH(QString, withoutChannels);
    QFETCH(QString, withChannels);
    MemoryHub memory;
    memory.Add(JV_DEVICE_TYPE_ARDOVA_NVR, 5);
    memory.Add(JV_DEVICE_TYPE_ARDOVA_NVR_CAM, 6, 5);
    memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 7);

    const QList<TySpDeviceInfo> listDevices = memory.hub.DeviceListFromString(text);
    QCOMPARE(Indexes(listDevices), devices);
    QCOMPARE(QGlobalConfig::DeviceListToString(listDevices, false), withoutChannels);
    QCOMPARE(QGlobalConfig::DeviceListToString(listDevices, true), withChannels);
}

void HubRecordsTest::channelsAreLinkedOnceWithoutSessions()
{
    MemoryHub memory;
    TySpDeviceInfo spRecorder = memory.Add(JV_DEVICE_TYPE_NVR, 1);
    TySpDeviceInfo spChannel = memory.Add(JV_DEVICE_TYPE_CHILD_CAMERA, 2, 1);
    QCOMPARE(spChannel->GetParentGuid(), spRecorder->GetGuid());
    QCOMPARE(spChannel->GetManagerID(), spRecorder->GetManagerID());
    QCOMPARE(memory.registry.GetCount(), 1);

    spChannel->SetManagerID(-1);
    QVERIFY(memory.hub.CreateDevice(spChannel, false, false));
    QVERIFY(memory.LogIn());
    memory.hub.MappingChildDeviceData();
    memory.hub.MappingChildDeviceData();
    QCOMPARE(spRecorder->GetChildDevices(), QList<TySpDeviceInfo>{spChannel});

    TySpDeviceInfo spPreset = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 3);
    spPreset->SetManagerID(40);
    QVERIFY(memory.hub.CreateDevice(spPreset, false, false));
    QCOMPARE(memory.registry.GetCount(), 1);
    QCOMPARE(spPreset->GetSequence(), 2u);

    QList<TySpDeviceInfo> listPair{MakeDevice(JV_DEVICE_TYPE_UNKNOWN, 8), MakeDevice(JV_DEVICE_TYPE_UNKNOWN, 9)};
    QVERIFY(memory.hub.CreateDevice(listPair, false, false));
    QCOMPARE(listPair.at(0)->GetSequence(), 3u);
    QCOMPARE(listPair.at(1)->GetSequence(), 4u);
    QCOMPARE(listPair.at(1)->GetManagerID(), -1);
}

void HubRecordsTest::channelWithoutRecorderIsSkipped()
{
    MemoryHub memory;
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names no recorder"));
    TySpDeviceInfo spOrphan = memory.Add(JV_DEVICE_TYPE_CHILD_CAMERA, 2, 99);
    QCOMPARE(spOrphan->GetManagerID(), -1);
    QVERIFY(spOrphan->GetParentGuid().isEmpty());
    QCOMPARE(memory.hub.GetDevice(2), spOrphan);
}

void HubRecordsTest::deviceComparisons()
{
    TySpDeviceInfo spCameraA = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 1);
    TySpDeviceInfo spCameraB = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 2);
    spCameraB->SetDeviceName(spCameraA->GetDeviceName());
    spCameraA->SetGuid(QStringLiteral("{a}"));
    spCameraB->SetGuid(QStringLiteral("{b}"));
    QVERIFY(QGlobalConfig::IsEqualDeviceInfoUsingSetup(spCameraA, spCameraB));
    QVERIFY(!QGlobalConfig::IsEqualDeviceInfo(spCameraA, spCameraB));
    spCameraB->SetRTSPPort(spCameraA->GetRTSPPort() + 1);
    QVERIFY(!QGlobalConfig::IsEqualDeviceInfoUsingSetup(spCameraA, spCameraB));
    // The HTTP and HTTPS ports are not stored: the web server port stands for them.
    spCameraB->SetRTSPPort(spCameraA->GetRTSPPort());
    spCameraB->SetHTTPPort(spCameraA->GetHTTPPort() + 1);
    spCameraB->SetHTTPSPort(spCameraA->GetHTTPSPort() + 1);
    QVERIFY(QGlobalConfig::IsEqualDeviceInfoUsingSetup(spCameraA, spCameraB));
    spCameraB->SetWebServerPort(spCameraA->GetWebServerPort() + 1);
    QVERIFY(!QGlobalConfig::IsEqualDeviceInfoUsingSetup(spCameraA, spCameraB));

    TySpDeviceInfo spRecorderA = MakeDevice(JV_DEVICE_TYPE_NVR, 1);
    TySpDeviceInfo spRecorderB = MakeDevice(JV_DEVICE_TYPE_NVR, 1);
    spRecorderB->SetRTSPPort(spRecorderA->GetRTSPPort() + 1);
    QVERIFY(QGlobalConfig::IsEqualDeviceInfoUsingSetup(spRecorderA, spRecorderB));
    QVERIFY(!QGlobalConfig::IsEqualDeviceInfo(spRecorderA, spRecorderB));
    spRecorderB->SetRTSPPort(spRecorderA->GetRTSPPort());
    QVERIFY(QGlobalConfig::IsEqualDeviceInfo(spRecorderA, spRecorderB));
    QVERIFY(!QGlobalConfig::IsEqualDeviceInfo(spRecorderA, TySpDeviceInfo()));

    QList<TySpDeviceInfo> listAB{spCameraA, spCameraB};
    QList<TySpDeviceInfo> listBA{spCameraB, spCameraA};
    QList<TySpDeviceInfo> listA{spCameraA};
    QVERIFY(QGlobalConfig::IsEqualDeviceList(listAB, listBA));
    QVERIFY(!QGlobalConfig::IsEqualDeviceList(listAB, listA));
}

void HubRecordsTest::groupsComeTopLevelFirstForTheUser()
{
    MemoryHub memory;
    QGlobalConfig& hub = memory.hub;
    QList<TySpDeviceGroupInfo> listGroups{MakeGroup(1, 0), MakeGroup(4, 0), MakeGroup(2, 1), MakeGroup(3, 2)};
    QVERIFY(hub.CreateDeviceGroup(listGroups, false));
    QVERIFY(hub.GetAllDeviceGroup(true).isEmpty());

    QVERIFY(memory.LogIn());
    QCOMPARE(Indexes(hub.GetAllDeviceGroup(false)), (QList<qint64>{1, 4, 2, 3}));
    QCOMPARE(QGlobalConfig::DeviceGroupListToString(hub.DeviceGroupListFromString(QStringLiteral("3,x,4"))),
             QStringLiteral("3,4"));

    TySpUserInfo spNobody = MakeUser(QStringLiteral("nobody"), QString(QLatin1String("")));
    QVERIFY(hub.CreateUser(spNobody, false));
    QVERIFY(memory.LogIn(QStringLiteral("nobody"), QString(QLatin1String(""))));
    QVERIFY(hub.GetAllDeviceGroup(false).isEmpty());
    QCOMPARE(hub.GetAllDeviceGroup(true).size(), 4);
}

void HubRecordsTest::groupMembersAndParents()
{
    MemoryHub memory;
    QGlobalConfig& hub = memory.hub;
    TySpDeviceInfo spCamera = memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 3);
    memory.Add(JV_DEVICE_TYPE_NVR, 5);
    TySpDeviceInfo spChannel = memory.Add(JV_DEVICE_TYPE_CHILD_CAMERA, 6, 5);

    TySpDeviceGroupInfo spParent = MakeGroup(1, 0, QStringLiteral("3,9,3,6,6"));
    QTest::ignoreMessage(QtDebugMsg, "device not exist");
    QVERIFY(hub.CreateDeviceGroup(spParent, false));
    QCOMPARE(spParent->devices, (QList<TySpDeviceInfo>{spCamera, spCamera, spChannel}));
    QCOMPARE(spCamera->GetGroup(spParent->device_group_guid), spParent);

    TySpDeviceGroupInfo spChild = MakeGroup(2, 1);
    QVERIFY(hub.CreateDeviceGroup(spChild, false));
    QCOMPARE(spChild->parent_device_group_guid, spParent->device_group_guid);
    QVERIFY(memory.LogIn());
    hub.MappingChildDeviceGroupData();
    QCOMPARE(spParent->child_groups, QList<TySpDeviceGroupInfo>{spChild});

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names no parent"));
    TySpDeviceGroupInfo spOrphan = MakeGroup(7, 70);
    QVERIFY(hub.CreateDeviceGroup(spOrphan, false));
    QVERIFY(spOrphan->parent_device_group_guid.isEmpty());

    TySpDeviceGroupInfo spFewer = TySpDeviceGroupInfo(new _DEVICE_GROUP_INFO(*spParent));
    spFewer->sequence = 9;
    spFewer->unique_key = QStringLiteral("{other}");
    QVERIFY(QGlobalConfig::IsEqualDeviceGroupInfo(spParent, spFewer));
    spFewer->devices.removeLast();
    QVERIFY(!QGlobalConfig::IsEqualDeviceGroupInfo(spParent, spFewer));

    TySpDeviceGroupInfo spUnkeyed = MakeGroup(8, 0);
    QVERIFY(!hub.DeleteDeviceGroup(spUnkeyed, true));
    QVERIFY(hub.DeleteDeviceGroup(spChild, false));
    QVERIFY(!hub.GetDeviceGroup(2));
}

void HubRecordsTest::parentWalkStopsAtTheTopAndOnACycle()
{
    MemoryHub memory;
    QGlobalConfig& hub = memory.hub;
    QVERIFY(hub.CreateDeviceGroup({MakeGroup(1, 0), MakeGroup(3, 1), MakeGroup(5, 3)}, false));
    QCOMPARE(hub.GetAllParentIndex(5), (QList<int>{3, 1}));
    QCOMPARE(hub.GetAllParentIndex(1), QList<int>{});
    QCOMPARE(hub.GetAllParentIndex(42), QList<int>{});

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("names no parent"));
    QVERIFY(hub.CreateDeviceGroup({MakeGroup(10, 11), MakeGroup(11, 10)}, false));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("form a cycle"));
    QCOMPARE(hub.GetAllParentIndex(10), QList<int>{11});
}

void HubRecordsTest::usersListsAndComparison()
{
    MemoryHub memory;
    QGlobalConfig& hub = memory.hub;
    TySpUserInfo spFirst = MakeUser(QStringLiteral("b"), QStringLiteral("1"));
    spFirst->user_index = 9;
    QVERIFY(hub.CreateUser(spFirst, false));
    QVERIFY(!hub.CreateUser(spFirst, false));
    TySpUserInfo spTaken = MakeUser(QStringLiteral("b"), QStringLiteral("2"));
    QVERIFY(!hub.CreateUser(spTaken, false));
    QVERIFY(spTaken->user_guid.isEmpty());
    QCOMPARE(hub.GetUser(9), spFirst);

    TySpUserInfo spCopy(new _JV_USER_INFO(*spFirst));
    QVERIFY(QGlobalConfig::IsEqualUserInfo(spFirst, spCopy));
    spCopy->user_name = QStringLiteral("renamed");
    QVERIFY(!QGlobalConfig::IsEqualUserInfo(spFirst, spCopy));
    spCopy->user_name = spFirst->user_name;
    spCopy->user_group_index = 4;
    QVERIFY(!QGlobalConfig::IsEqualUserInfo(spFirst, spCopy));

    QList<TySpUserGroupInfo> listGroups;
    for (auto [nIndex, nParent] : {std::pair{5, 0}, {2, 5}, {3, 0}}) {
        TySpUserGroupInfo spGroup(new tagUserGroupStruct());
        spGroup->user_group_index = nIndex;
        spGroup->parent_user_group_index = nParent;
        QVERIFY(hub.CreateUserGroup(spGroup, false));
        QVERIFY(!hub.CreateUserGroup(spGroup, false));
        listGroups.append(spGroup);
    }
    QList<int> listOrder;
    for (const TySpUserGroupInfo& spGroup : hub.GetAllUserGroup())
        listOrder.append(spGroup->user_group_index);
    QCOMPARE(listOrder, (QList<int>{3, 5, 2}));
    listGroups.at(1)->parent_user_group_guid = listGroups.at(0)->user_group_guid;
    QVERIFY(hub.MappingChildUserGroupData());
    QVERIFY(hub.MappingChildUserGroupData());
    QCOMPARE(listGroups.at(0)->child_groups.size(), 1);
    QVERIFY(!hub.GetUserGroupByUniqueKey(QString()));
}

void HubRecordsTest::userChangesAndAccessRules()
{
    MemoryHub memory;
    QGlobalConfig& hub = memory.hub;
    TySpDeviceInfo spAllowed = memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 1);
    TySpDeviceInfo spOther = memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 2);

    QTest::ignoreMessage(QtDebugMsg, "already exist user info");
    QVERIFY(hub.CreateUser({MakeUser(QStringLiteral("u1"), "1"), MakeUser(QStringLiteral("admin"), "2"),
                            MakeUser(QStringLiteral("u2"), "3")},
                           false));
    QCOMPARE(hub.GetAllUser().size(), 3);
    QCOMPARE(hub.GetUser(QStringLiteral("admin"))->password, QStringLiteral("pw"));

    TySpUserInfo spUser = hub.GetUser(QStringLiteral("u1"));
    spUser->allowed_devices.insert(spAllowed->GetGuid(), spAllowed);
    TySpDeviceInfo spOut;
    QVERIFY(hub.GetUserDevice(spOut, QStringLiteral("u1"), spAllowed->GetGuid()));
    QCOMPARE(spOut, spAllowed);
    QVERIFY(!hub.GetUserDevice(spOut, QStringLiteral("u1"), spOther->GetGuid()));
    QVERIFY(hub.GetUserDevice(spOut, QStringLiteral("admin"), spOther->GetGuid()));
    QCOMPARE(spOut, spOther);
    QVERIFY(hub.IsUserDevice(QStringLiteral("u1"), spAllowed->GetGuid()));
    QVERIFY(!hub.IsUserDevice(QStringLiteral("u1"), spOther->GetGuid()));
    QVERIFY(!hub.IsUserDevice(QStringLiteral("ghost"), spAllowed->GetGuid()));

    TySpUserInfo spRenamed(new _JV_USER_INFO(*spUser));
    spRenamed->id = QStringLiteral("u9");
    QVERIFY(!hub.UpdateUser(spRenamed, false));
    QVERIFY(!hub.DeleteUser(QStringLiteral("ghost"), false));
    QVERIFY(hub.DeleteUser(QStringLiteral("u2"), false));
    QVERIFY(hub.DeleteUserAll(false));
    QVERIFY(hub.GetAllUser().isEmpty());
}

void HubRecordsTest::privateHubSessionsGetNoEvents()
{
    MemoryHub memory;
    memory.hub.SetYVOManager(nullptr);
    memory.Add(JV_DEVICE_TYPE_NVR, 1);
    TySpDeviceInfo spChannel = memory.Add(JV_DEVICE_TYPE_CHILD_CAMERA, 2, 1);
    memory.Add(JV_DEVICE_TYPE_ONVIF_CAMERA, 3);
    memory.Add(JV_DEVICE_TYPE_UNKNOWN, 4);
    memory.hub.SetYVOManager(&memory.registry);

    memory.hub.AddAllDeviceToYVOManager();
    QCOMPARE(memory.registry.GetCount(), 0);
    QVERIFY(memory.LogIn());
    memory.hub.AddAllDeviceToYVOManager();
    const QList<QSharedPointer<CYVOManage>> listSessions = memory.registry.GetAll();
    QCOMPARE(listSessions.size(), 2);
    QVERIFY(!listSessions.at(0)->IsSubscribeEvents() && !listSessions.at(1)->IsSubscribeEvents());
    QCOMPARE(spChannel->GetManagerID(), memory.hub.GetDevice(1)->GetManagerID());
    QCOMPARE(memory.hub.GetDevice(4)->GetManagerID(), -1);
}

void HubRecordsTest::channelsAreLinkedWhateverTheRowOrder()
{
    TySpDeviceInfo spRecorder = MakeDevice(JV_DEVICE_TYPE_ARDOVA_NVR, 0);
    QVERIFY(m_hub->CreateDevice(spRecorder, true, false));
    TySpDeviceInfo spChannel = MakeDevice(JV_DEVICE_TYPE_ARDOVA_NVR_CAM, 0, spRecorder->GetDeviceIndex());
    QVERIFY(m_hub->CreateDevice(spChannel, true, false));
    {
        // The recorder's row moves behind its channel's row.
        SqlFile db(DatabasePath());
        QVERIFY(db.Exec(QStringLiteral("UPDATE tbl_devices SET device_index = 900 WHERE device_index = %1; "
                                       "UPDATE tbl_devices SET parent_device_index = 900 WHERE device_index = %2")
                            .arg(spRecorder->GetDeviceIndex())
                            .arg(spChannel->GetDeviceIndex())));
    }
    m_hub->ReloadConfigData();

    const TySpDeviceInfo spLoadedRecorder = m_hub->GetDevice(900);
    const TySpDeviceInfo spLoadedChannel = m_hub->GetDevice(static_cast<int>(spChannel->GetDeviceIndex()));
    QVERIFY(spLoadedRecorder && spLoadedChannel);
    QVERIFY(!m_hub->GetDevice(static_cast<int>(spRecorder->GetDeviceIndex())));
    QVERIFY(spLoadedRecorder->GetGuid() != spRecorder->GetGuid());
    QCOMPARE(spLoadedChannel->GetParentGuid(), spLoadedRecorder->GetGuid());
    QCOMPARE(spLoadedRecorder->GetChildDevices(), QList<TySpDeviceInfo>{spLoadedChannel});
    QCOMPARE(spLoadedRecorder->GetManagerID(), -1);
    QVERIFY(m_hub->GetUser(QLatin1String(kAccount))->all_devices);
    QVERIFY(!m_hub->GetUser(QLatin1String(kAccount))->full_access);

    TySpDeviceInfo spRemoved = spLoadedRecorder;
    QVERIFY(m_hub->DeleteDevice(spRemoved, true));
}

void HubRecordsTest::deletingARecorderRemovesItsChannelsEverywhere()
{
    TySpDeviceInfo spRecorder = MakeDevice(JV_DEVICE_TYPE_NVR, 0);
    spRecorder->GetChildDevices().append(MakeDevice(JV_DEVICE_TYPE_CHILD_CAMERA, 0));
    TySpDeviceInfo spCamera = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 0);
    QVERIFY(m_hub->CreateDevice(QList<TySpDeviceInfo>{spRecorder, spCamera}, true, false));
    TySpDeviceInfo spChannel = spRecorder->GetChildDevices().constFirst();
    QVERIFY(m_hub->CreateDevice(spChannel, false, false));
    const int nSessions = GetYVOManager()->GetCount();

    const QString strMembers = QStringLiteral("%1,%2,%3")
                                   .arg(spChannel->GetDeviceIndex())
                                   .arg(spCamera->GetDeviceIndex())
                                   .arg(spRecorder->GetDeviceIndex());
    TySpDeviceGroupInfo spGroup = MakeGroup(0, 0, strMembers);
    QVERIFY(m_hub->CreateDeviceGroup(spGroup, true));
    QCOMPARE(spGroup->devices.size(), 3);

    QVERIFY(m_hub->DeleteDevice(spRecorder, true));
    QVERIFY(!m_hub->GetDevice(spChannel->GetGuid()));
    QVERIFY(!m_hub->GetDevice(spRecorder->GetGuid()));
    QVERIFY(!m_hub->GetDevice(static_cast<int>(spChannel->GetDeviceIndex())));
    QVERIFY(!m_hub->GetDeviceByUniqueKey(spChannel->GetUniqueKey()));
    QCOMPARE(GetYVOManager()->GetCount(), nSessions - 1);
    QCOMPARE(spGroup->devices, QList<TySpDeviceInfo>{spCamera});
    QCOMPARE(spGroup->device_list, QString::number(spCamera->GetDeviceIndex()));

    SqlFile db(DatabasePath());
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_devices WHERE device_index IN (%1, %2)")
                           .arg(spRecorder->GetDeviceIndex())
                           .arg(spChannel->GetDeviceIndex()))
                 .toInt(),
             0);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT device_list FROM tbl_device_groups WHERE device_group_index = %1")
                           .arg(spGroup->device_group_index))
                 .toString(),
             spGroup->device_list);
    QVERIFY(m_hub->DeleteDevice(spCamera, true));
    QVERIFY(m_hub->DeleteDeviceGroup(spGroup, true));
}

void HubRecordsTest::failedDatabaseWritesLeaveTheHubUnchanged()
{
    TySpUserGroupInfo spGroup(new tagUserGroupStruct());
    spGroup->user_group_name = QStringLiteral("kept");
    QVERIFY(m_hub->CreateUserGroup(spGroup, true));
    TySpUserInfo spUser = MakeUser(QStringLiteral("refused"), QStringLiteral("x"));
    {
        SqlFile db(DatabasePath());
        QVERIFY(db.RefuseDeletes(QStringLiteral("tbl_user_groups"), QStringLiteral("user_group_name"),
                                 QStringLiteral("kept")));
        QVERIFY(db.RefuseInserts(QStringLiteral("tbl_users"), QStringLiteral("id"), QStringLiteral("refused")));
    }
    QVERIFY(!m_hub->DeleteUserGroup(spGroup->user_group_guid, true));
    QCOMPARE(m_hub->GetUserGroup(spGroup->user_group_guid), spGroup);
    QVERIFY(!m_hub->CreateUser(spUser, true));
    QVERIFY(!m_hub->GetUser(QStringLiteral("refused")));
    QVERIFY(m_hub->DeleteUserGroup(spGroup->user_group_guid, false));
}

void HubRecordsTest::loginChecksThePassword_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("built-in account") << "qorvy" << "qorvy" << true;
    QTest::newRow("wrong password") << "qorvy" << "QORVY" << false;
    QTest::newRow("empty password") << "qorvy" << "" << false;
    QTest::newRow("unknown id") << "ghost" << "qorvy" << false;
    QTest::newRow("id in another case") << "QORVY" << "qorvy" << false;
}

void HubRecordsTest::loginChecksThePassword()
{
    QFETCH(QString, id);
    QFETCH(QString, password);
    QFETCH(bool, accepted);
    QVERIFY(m_hub->Set_LoginUser(QString(), QString(), false));
    if (!accepted)
        QTest::ignoreMessage(QtWarningMsg, "[QGlobalConfig::Set_LoginUser] ERROR - the login was refused");
    QCOMPARE(m_hub->Set_LoginUser(id, password, false), accepted);
    QCOMPARE(m_hub->IsLogined(), accepted);
    QVERIFY(m_hub->Set_LoginUser(QString(), QString(), false));
}

void HubRecordsTest::loginFailsAgainstAStoredPasswordThatDoesNotDecrypt()
{
    // A single block decrypts to the chosen bytes: a NUL first, then a last byte that
    // reads as a pad count of 2 over bytes that are no padding.
    const CSeedKey& key = CSeedKey::Current();
    const QByteArray block = QByteArray(1, '\0') + QByteArray(13, 'g') + "\x07\x02";
    QByteArray cipher(32, '\0');
    QCOMPARE(SEED_CBC_Encrypt(key.Key(), key.Iv(), reinterpret_cast<const unsigned char*>(block.constData()),
                              block.size(), reinterpret_cast<unsigned char*>(cipher.data())),
             32);
    {
        SqlFile db(DatabasePath());
        QVERIFY(db.Exec(QStringLiteral("INSERT INTO tbl_users (id, password, user_name, user_group_index, "
                                       "permission_level, authority) VALUES ('undecryptable', '%1', 'u', 0, 1, 1)")
                            .arg(QLatin1String(cipher.left(16).toBase64()))));
    }
    m_hub->ReloadConfigData();
    QVERIFY(m_hub->GetUser(QStringLiteral("undecryptable")));
    for (const QString& password : {QString(), QStringLiteral("")}) {
        QTest::ignoreMessage(QtWarningMsg, "[QGlobalConfig::Set_LoginUser] ERROR - the login was refused");
        QVERIFY(!m_hub->Set_LoginUser(QStringLiteral("undecryptable"), password, false));
    }
    QVERIFY(m_hub->DeleteUser(QStringLiteral("undecryptable"), true));
}

void HubRecordsTest::loginAndLogoutRunTheChainInOrder()
{
    TySpDeviceInfo spRecorder = MakeDevice(JV_DEVICE_TYPE_NVR, 0);
    spRecorder->GetChildDevices().append(MakeDevice(JV_DEVICE_TYPE_CHILD_CAMERA, 0));
    TySpDeviceInfo spCamera = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 0);
    QVERIFY(m_hub->CreateDevice(QList<TySpDeviceInfo>{spRecorder, spCamera}, true, false));
    m_hub->ReloadConfigData();
    GetYVOManager()->DeleteAll();

    QStringList listLogin;
    {
        ChainRecorder recorder(*m_hub);
        QVERIFY(m_hub->Set_LoginUser(QLatin1String(kAccount), QLatin1String(kAccount), true));
        listLogin = recorder.calls;
    }
    QCOMPARE(listLogin, (QStringList{"QDeviceStatusManager::slotChangeLogginStatus",
                                     "QDeviceEventManager::slotChangeLogginStatus", "ChangeLogginStatus(1)",
                                     "CExportExecuter::Start", "QDeviceEventManager::AddDeviceStatus",
                                     "QDeviceEventManager::AddDeviceStatus", "QDeviceEventManager::AddDeviceStatus",
                                     "Brevmont::ConnectDeviceAll", "CYVOManage::Connect", "CYVOManage::Connect"}));
    QVERIFY(!QDeviceStatusManager::GetInstance()->IsPause());
    QCOMPARE(GetYVOManager()->GetCount(), 2);
    const TySpDeviceInfo spLoadedRecorder = m_hub->GetDevice(static_cast<int>(spRecorder->GetDeviceIndex()));
    const TySpDeviceInfo spLoadedChannel = spLoadedRecorder->GetChildDevices().constFirst();
    const TySpDeviceInfo spLoadedCamera = m_hub->GetDevice(static_cast<int>(spCamera->GetDeviceIndex()));
    const QList<TySpDeviceInfo> listLoaded{spLoadedRecorder, spLoadedChannel, spLoadedCamera};
    QSharedPointer<_DEVSTATUS> spStatus;
    for (const TySpDeviceInfo& spDevice : listLoaded)
        QVERIFY(QDeviceEventManager::GetInstance()->GetDeviceStatus(spDevice->GetGuid(), spStatus));
    QCOMPARE(spLoadedChannel->GetManagerID(), spLoadedRecorder->GetManagerID());

    // A second login keeps every device on its session.
    QVERIFY(m_hub->Set_LoginUser(QLatin1String(kAccount), QLatin1String(kAccount), true));
    QCOMPARE(GetYVOManager()->GetCount(), 2);

    QStringList listLogout;
    {
        ChainRecorder recorder(*m_hub);
        QVERIFY(m_hub->Set_LoginUser(QString(), QString(), true));
        listLogout = recorder.calls;
    }
    QCOMPARE(listLogout, (QStringList{"QDeviceStatusManager::slotChangeLogginStatus",
                                      "QDeviceEventManager::slotChangeLogginStatus", "ChangeLogginStatus(0)",
                                      "CExportExecuter::Stop", "QDeviceEventManager::RemoveDeviceStatusAll",
                                      "QReconnectManager::Enable(false)", "QReconnectManager::ClearDevices",
                                      "CYVOManage::Disconnect", "CYVOManage::Disconnect",
                                      "CYVOManage::Disconnect", "CYVOManage::Disconnect",
                                      "QReconnectManager::Enable(true)"}));
    QVERIFY(QDeviceStatusManager::GetInstance()->IsPause());
    for (const TySpDeviceInfo& spDevice : listLoaded)
        QVERIFY(!QDeviceEventManager::GetInstance()->GetDeviceStatus(spDevice->GetGuid(), spStatus));
    QCOMPARE(GetYVOManager()->GetCount(), 0);
    QCOMPARE(spLoadedRecorder->GetManagerID(), -1);
    QCOMPARE(spLoadedChannel->GetManagerID(), -1);
    QVERIFY(QReconnectManager::GetInstance()->IsEnabled());

    QSignalSpy spyTree(m_hub, &QGlobalConfig::SignalMapTreeUpdate);
    QSignalSpy spyUsers(m_hub, &QGlobalConfig::signalChangeUserConfig);
    m_hub->ChangeConfig(2);
    QCOMPARE(spyUsers.count(), 1);
    QCOMPARE(spyTree.count(), 1);

    TySpDeviceInfo spRemoved = spLoadedRecorder;
    QVERIFY(m_hub->DeleteDevice(spRemoved, true));
    TySpDeviceInfo spRemovedCamera = m_hub->GetDevice(static_cast<int>(spCamera->GetDeviceIndex()));
    QVERIFY(m_hub->DeleteDevice(spRemovedCamera, true));
}

void HubRecordsTest::changeConfigWhileLoggedOutReannouncesTheState()
{
    QVERIFY(!m_hub->IsLogined());
    QSignalSpy spyTree(m_hub, &QGlobalConfig::SignalMapTreeUpdate);
    QStringList listCalls;
    {
        ChainRecorder recorder(*m_hub);
        m_hub->ChangeConfig(0);
        listCalls = recorder.calls;
    }
    QCOMPARE(listCalls, (QStringList{"QDeviceStatusManager::slotChangeLogginStatus",
                                     "QDeviceEventManager::slotChangeLogginStatus", "ChangeLogginStatus(0)",
                                     "Brevmont::ConnectDeviceAll"}));
    QCOMPARE(spyTree.count(), 1);
}

void HubRecordsTest::readersAreNotBlockedByABusyDatabase()
{
    TySpDeviceInfo spCamera = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 0);
    QVERIFY(m_hub->CreateDevice(spCamera, true, false));

    SqlFile holder(DatabasePath());
    QVERIFY(holder.Exec(QStringLiteral("BEGIN IMMEDIATE")));
    std::future<bool> update =
        std::async(std::launch::async, [this, spCamera]() mutable { return m_hub->UpdateDevice(spCamera, true); });
    QVERIFY(update.wait_for(std::chrono::milliseconds(200)) == std::future_status::timeout);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(m_hub->GetDevice(spCamera->GetGuid()), spCamera);
    QVERIFY(m_hub->GetUser(QLatin1String(kAccount)));
    QVERIFY(timer.elapsed() < 100);
    QVERIFY(holder.Exec(QStringLiteral("COMMIT")));
    QVERIFY(update.get());
    QVERIFY(m_hub->DeleteDevice(spCamera, true));
}

void HubRecordsTest::concurrentReadersDuringWrites()
{
    QVERIFY(m_hub->Set_LoginUser(QLatin1String(kAccount), QLatin1String(kAccount), false));
    std::atomic<bool> bStop{false};
    std::atomic<int> nReads{0};
    auto reader = [&] {
        while (!bStop) {
            for (const TySpDeviceInfo& spDevice : m_hub->GetAllDevice(false))
                m_hub->GetDevice(spDevice->GetGuid());
            m_hub->GetAllDeviceGroup(false);
            m_hub->GetUser(QLatin1String(kAccount));
            ++nReads;
        }
    };
    std::vector<std::future<void>> listReaders;
    for (int i = 0; i < 4; ++i)
        listReaders.push_back(std::async(std::launch::async, reader));
    for (int i = 0; i < 20; ++i) {
        TySpDeviceInfo spCamera = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 0);
        QVERIFY(m_hub->CreateDevice(spCamera, true, false));
        QVERIFY(m_hub->UpdateDevice(spCamera, true));
        QVERIFY(m_hub->DeleteDevice(spCamera, true));
    }
    bStop = true;
    for (std::future<void>& future : listReaders)
        future.get();
    QVERIFY(nReads > 0);
    QVERIFY(m_hub->Set_LoginUser(QString(), QString(), false));
}

QTEST_GUILESS_MAIN(HubRecordsTest)

#include "tst_HubRecords.moc"
