#include "ConfigDatabaseFixture.h"
#include "SeedEncryption.h"
#include "SqlFile.h"

#include <QtTest>

namespace {

TySpDeviceInfo MakeDevice(const QString& name, JV_DEVICE_TYPE type = JV_DEVICE_TYPE_ONVIF_CAMERA, int channel = 0)
{
    TySpDeviceInfo device = TySpDeviceInfo::create();
    device->SetDeviceName(name);
    device->SetDeviceType(type);
    device->SetDeviceChannel(channel);
    device->SetLoginID(QStringLiteral("admin"));
    device->SetLoginPassword(QStringLiteral("p'w\"d"));
    return device;
}

// A record with every stored field set to a value of its own.
TySpDeviceInfo MakeFullDevice()
{
    TySpDeviceInfo device = MakeDevice(QStringLiteral("Front door 'A'"), JV_DEVICE_TYPE_ARDOVA_NVR, 2);
    device->SetParentDeviceIndex(0);
    device->SetDeviceMaxChannel(16);
    device->SetModelName(QStringLiteral("Model X"));
    device->SetModelType(QStringLiteral("BOX"));
    device->SetDeviceShapeType(QStringLiteral("DOME"));
    device->SetProtocolType(3);
    device->SetAddress(QStringLiteral("192.0.2.7"));
    device->SetMACAddress(QStringLiteral("00:11:22:33:44:55"));
    device->SetZeroConfAddress(QStringLiteral("169.254.1.2"));
    device->SetStreamUrlXml(QStringLiteral("<streams/>"));
    device->SetEnableEvent(false);
    device->SetEnableAudio(true);
    device->SetEnableSSL(true);
    device->SetStreamPort(554);
    device->SetSetupPort(8000);
    device->SetWebServerPort(8080);
    device->SetOnvifServiceUri(QStringLiteral("http://192.0.2.7/onvif/device_service"));
    device->SetOnvifPtzUri(QStringLiteral("http://192.0.2.7/onvif/ptz"));
    device->SetEnableKelpo(true);
    device->SetKelpoID(QStringLiteral("kelpo-id"));
    device->SetKelpoPassword(QStringLiteral("kelpo-pass"));
    device->SetInfoXml(QStringLiteral("<Info><Rotation angle=\"90\"/></Info>"));
    device->SetHighStream(1);
    device->SetLowStream(2);
    device->SetYVOProtocolID(11);
    device->SetYVOModelID(12);
    device->SetManufactureID(13);
    device->SetConfigOptions(QStringLiteral("PTZ SMART_FOCUS"));
    device->SetPtzOptions(QStringLiteral("PAN TILT ZOOM"));
    device->SetFirmwareVersion(QStringLiteral("1.2.3"));
    device->SetSearchPort(9000);
    device->SetSupportFishEyeLens(true);
    device->SetFishEyeLensModel(QStringLiteral("lens"));
    device->SetFishEyeLensModelCode(42);
    return device;
}

TySpDeviceGroupInfo MakeGroup(const QString& name, const QString& guid = {}, const QString& parentGuid = {})
{
    TySpDeviceGroupInfo group = TySpDeviceGroupInfo::create();
    group->device_group_name = name;
    group->device_group_guid = guid;
    group->parent_device_group_guid = parentGuid;
    group->device_list = QStringLiteral("3,7,12");
    return group;
}

QList<qint64> Indexes(const QList<TySpDeviceInfo>& devices)
{
    QList<qint64> indexes;
    for (const TySpDeviceInfo& device : devices)
        indexes.append(device->GetDeviceIndex());
    return indexes;
}

} // namespace

class tst_QConfigDatabaseDevices : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void device_roundTrip_data();
    void device_roundTrip();
    void eventFlag_data();
    void eventFlag();
    void emptyName_storesReportedNameOrCamera_data();
    void emptyName_storesReportedNameOrCamera();
    void sequence_followsRowCountAndIndex();
    void recorder_insertedWithItsChannels();
    void recorder_listIsAllOrNothing();
    void recorder_deletedWithItsChannels();
    void manyDeletedTogether();
    void selectByIndexes_data();
    void selectByIndexes();
    void oldRow_readsDefaults();
    void emptyLists_writeNothing();
    void group_indexAndSequence();
    void groupList_takesParentsFromTheList();
    void groupList_isAllOrNothing();

private:
    ConfigDatabaseFixture& Fixture() { return *m_fixture; }
    std::unique_ptr<ConfigDatabaseFixture> m_fixture;
};

void tst_QConfigDatabaseDevices::init()
{
    m_fixture = std::make_unique<ConfigDatabaseFixture>();
    QVERIFY(m_fixture->IsReady());
}

void tst_QConfigDatabaseDevices::cleanup()
{
    m_fixture.reset();
}

void tst_QConfigDatabaseDevices::device_roundTrip_data()
{
    QTest::addColumn<bool>("byIndexList");
    QTest::newRow("select all") << false;
    QTest::newRow("select by index list") << true;
}

void tst_QConfigDatabaseDevices::device_roundTrip()
{
    QFETCH(bool, byIndexList);
    auto& database = Fixture().Database();
    const TySpDeviceInfo device = MakeFullDevice();
    QVERIFY(database.insertTblDevices(device));
    QCOMPARE(device->GetDeviceIndex(), 1);

    SqlFile file(Fixture().Path());
    QCOMPARE(file.Scalar(QStringLiteral("SELECT kelpo_password FROM tbl_devices;")).toString(),
        QStringLiteral("kelpo-pass"));
    const QString storedPassword = file.Scalar(QStringLiteral("SELECT password FROM tbl_devices;")).toString();
    QVERIFY(storedPassword != device->GetLoginPassword());
    QCOMPARE(DecryptStrBySEED(storedPassword), device->GetLoginPassword());

    QList<TySpDeviceInfo> devices;
    QVERIFY(byIndexList ? database.selectTblDevices(devices, QStringLiteral("1")) : database.selectTblDevices(devices));
    QCOMPARE(devices.size(), 1);
    const TySpDeviceInfo& read = devices.first();
    QCOMPARE(read->GetDeviceIndex(), 1);
    QCOMPARE(read->GetParentDeviceIndex(), 0);
    QCOMPARE(read->GetDeviceChannel(), 2);
    QCOMPARE(read->GetDeviceMaxChannel(), 16u);
    QCOMPARE(read->GetDeviceType(), JV_DEVICE_TYPE_ARDOVA_NVR);
    QCOMPARE(read->GetDeviceName(), device->GetDeviceName());
    QCOMPARE(read->GetModelName(), device->GetModelName());
    QCOMPARE(read->GetModelType(), device->GetModelType());
    QCOMPARE(read->GetDeviceShapeType(), device->GetDeviceShapeType());
    QCOMPARE(read->GetProtocolType(), 3u);
    QCOMPARE(read->GetAddress(), device->GetAddress());
    QCOMPARE(read->GetMACAddress(), device->GetMACAddress());
    QCOMPARE(read->GetZeroConfAddress(), device->GetZeroConfAddress());
    QCOMPARE(read->GetLoginID(), device->GetLoginID());
    QCOMPARE(read->GetLoginPassword(), device->GetLoginPassword());
    QCOMPARE(read->GetStreamUrlXml(), device->GetStreamUrlXml());
    QCOMPARE(read->GetEnableEvent(), true);
    QCOMPARE(read->GetEnableAudio(), true);
    QCOMPARE(read->GetEnableSSL(), true);
    QCOMPARE(read->GetStreamPort(), 554u);
    QCOMPARE(read->GetSetupPort(), 8000u);
    QCOMPARE(read->GetWebServerPort(), 8080u);
    QCOMPARE(read->GetOnvifServiceUri(), device->GetOnvifServiceUri());
    QCOMPARE(read->GetOnvifPtzUri(), device->GetOnvifPtzUri());
    QCOMPARE(read->GetEnableKelpo(), true);
    QCOMPARE(read->GetKelpoID(), device->GetKelpoID());
    QCOMPARE(read->GetKelpoPassword(), device->GetKelpoPassword());
    QCOMPARE(read->GetInfoXml(), device->GetInfoXml());
    QCOMPARE(read->GetAngle(), 90.0f);
    QCOMPARE(read->GetHighStream(), 1u);
    QCOMPARE(read->GetLowStream(), 2u);
    QCOMPARE(read->GetYVOProtocolID(), 11);
    QCOMPARE(read->GetYVOModelID(), 12);
    QCOMPARE(read->GetManufactureID(), 13);
    QCOMPARE(read->GetConfigOptions(), device->GetConfigOptions());
    QCOMPARE(read->GetPtzOptions(), device->GetPtzOptions());
    QCOMPARE(read->GetFirmwareVersion(), device->GetFirmwareVersion());
    QCOMPARE(read->GetUniqueKey(), device->GetUniqueKey());
    QCOMPARE(read->GetSearchPort(), 9000u);
    QCOMPARE(read->GetSequence(), 1u);
    QCOMPARE(read->IsSupportFishEyeLens(), true);
    QCOMPARE(read->GetFishEyeLensModel(), device->GetFishEyeLensModel());
    QCOMPARE(read->GetFishEyeLensModelCode(), 42);
}

void tst_QConfigDatabaseDevices::eventFlag_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("recordEvents");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("readByList");
    // A start reads every device with its events on, whatever a merge stored.
    QTest::newRow("one insert, events off") << "insert" << false << 1 << true;
    QTest::newRow("list insert, events off") << "list" << false << 0 << false;
    QTest::newRow("list insert, events on") << "list" << true << 1 << true;
    QTest::newRow("update, events off") << "update" << false << 0 << false;
    QTest::newRow("update, events on") << "update" << true << 1 << true;
}

void tst_QConfigDatabaseDevices::eventFlag()
{
    QFETCH(QString, write);
    QFETCH(bool, recordEvents);
    QFETCH(int, stored);
    QFETCH(bool, readByList);
    auto& database = Fixture().Database();
    const TySpDeviceInfo device = MakeDevice(QStringLiteral("cam"));
    device->SetEnableEvent(recordEvents);
    if (write == QLatin1String("list")) {
        QVERIFY(database.insertTblDevices(QList<TySpDeviceInfo>{device}));
    } else {
        QVERIFY(database.insertTblDevices(device));
        if (write == QLatin1String("update"))
            QVERIFY(database.updateTblDevices(device));
    }
    SqlFile file(Fixture().Path());
    QCOMPARE(file.Scalar(QStringLiteral("SELECT event_enable FROM tbl_devices;")).toInt(), stored);

    QList<TySpDeviceInfo> all;
    QVERIFY(database.selectTblDevices(all));
    QCOMPARE(all.size(), 1);
    QCOMPARE(all.first()->GetEnableEvent(), true);
    // The motion entry, as the engine reads it.
    QVERIFY(all.first()->GetOnEventInfo(0)->IsEnabled());
    QList<TySpDeviceInfo> listed;
    QVERIFY(database.selectTblDevices(listed, QString::number(device->GetDeviceIndex())));
    QCOMPARE(listed.size(), 1);
    QCOMPARE(listed.first()->GetEnableEvent(), readByList);
}

void tst_QConfigDatabaseDevices::emptyName_storesReportedNameOrCamera_data()
{
    QTest::addColumn<QString>("reportedName");
    QTest::addColumn<QString>("storedName");
    QTest::newRow("reported by the device") << QStringLiteral("Lobby") << QStringLiteral("Lobby");
    QTest::newRow("nothing reported") << QString() << QStringLiteral("Camera");
}

void tst_QConfigDatabaseDevices::emptyName_storesReportedNameOrCamera()
{
    QFETCH(QString, reportedName);
    QFETCH(QString, storedName);
    const TySpDeviceInfo device = MakeDevice(QString());
    device->SetDeviceNameFromServer(reportedName);
    QVERIFY(Fixture().Database().insertTblDevices(device));
    SqlFile file(Fixture().Path());
    QCOMPARE(file.Scalar(QStringLiteral("SELECT device_name FROM tbl_devices;")).toString(), storedName);
}

void tst_QConfigDatabaseDevices::sequence_followsRowCountAndIndex()
{
    auto& database = Fixture().Database();
    for (const char* name : {"a", "b", "c"})
        QVERIFY(database.insertTblDevices(MakeDevice(QLatin1String(name))));
    QVERIFY(database.deleteTblDevices(2));
    const TySpDeviceInfo device = MakeDevice(QStringLiteral("d"));
    QVERIFY(database.insertTblDevices(device));
    QCOMPARE(device->GetDeviceIndex(), 4);
    QCOMPARE(device->GetSequence(), 4u);

    SqlFile file(Fixture().Path());
    const QString sequenceOfD = QStringLiteral("SELECT sequence FROM tbl_devices WHERE device_index = 4;");
    QCOMPARE(file.Scalar(sequenceOfD).toInt(), 3);
    QVERIFY(database.updateTblDevices(device));
    QCOMPARE(file.Scalar(sequenceOfD).toInt(), 4);

    // Indexes are never reused, not even after deleting every row.
    QVERIFY(database.deleteAllTblDevices());
    const TySpDeviceInfo next = MakeDevice(QStringLiteral("e"));
    QVERIFY(database.insertTblDevices(next));
    QCOMPARE(next->GetDeviceIndex(), 5);
}

void tst_QConfigDatabaseDevices::recorder_insertedWithItsChannels()
{
    const TySpDeviceInfo recorder = MakeDevice(QStringLiteral("NVR"), JV_DEVICE_TYPE_ARDOVA_NVR);
    for (int channel = 1; channel <= 2; ++channel) {
        const TySpDeviceInfo camera
            = MakeDevice(QStringLiteral("ch%1").arg(channel), JV_DEVICE_TYPE_ARDOVA_NVR_CAM, channel);
        camera->SetParentDeviceIndex(55);
        camera->SetUniqueKey(QStringLiteral("{stale}"));
        recorder->GetChildDevices().append(camera);
    }
    const TySpDeviceInfo camera = MakeDevice(QStringLiteral("cam"));
    QVERIFY(Fixture().Database().insertTblDevices(QList<TySpDeviceInfo>{recorder, camera}));

    SqlFile file(Fixture().Path());
    QCOMPARE(
        file.Column(QStringLiteral("SELECT device_name || ':' || device_index || ':' || parent_device_index || ':' || "
                                   "device_channel FROM tbl_devices;")),
        (QStringList{"NVR:1:0:0", "ch1:2:1:1", "ch2:3:1:2", "cam:4:0:0"}));
    QCOMPARE(file.Scalar(QStringLiteral("SELECT COUNT( DISTINCT unique_key ) FROM tbl_devices;")).toInt(), 4);
    const TySpDeviceInfo& first = recorder->GetChildDevices().first();
    QCOMPARE(first->GetParentDeviceIndex(), 1);
    QCOMPARE(first->GetDeviceIndex(), 2);
    QVERIFY(first->GetUniqueKey() != QLatin1String("{stale}"));
}

void tst_QConfigDatabaseDevices::recorder_listIsAllOrNothing()
{
    {
        SqlFile file(Fixture().Path());
        QVERIFY(
            file.RefuseInserts(QStringLiteral("tbl_devices"), QStringLiteral("device_name"), QStringLiteral("bad")));
    }
    const TySpDeviceInfo recorder = MakeDevice(QStringLiteral("NVR"), JV_DEVICE_TYPE_ARDOVA_NVR);
    const TySpDeviceInfo good = MakeDevice(QStringLiteral("ch1"), JV_DEVICE_TYPE_ARDOVA_NVR_CAM, 1);
    const TySpDeviceInfo bad = MakeDevice(QStringLiteral("bad"), JV_DEVICE_TYPE_ARDOVA_NVR_CAM, 2);
    good->SetParentDeviceIndex(55);
    recorder->GetChildDevices() << good << bad;
    const TySpDeviceInfo after = MakeDevice(QStringLiteral("after"));
    QVERIFY(!Fixture().Database().insertTblDevices(QList<TySpDeviceInfo>{recorder, after}));

    QList<TySpDeviceInfo> devices;
    QVERIFY(Fixture().Database().selectTblDevices(devices));
    QVERIFY(devices.isEmpty());
    // The records are as they were before the call.
    QCOMPARE(recorder->GetDeviceIndex(), 0);
    QVERIFY(recorder->GetUniqueKey().isEmpty());
    QCOMPARE(good->GetDeviceIndex(), 0);
    QCOMPARE(good->GetSequence(), 0u);
    QCOMPARE(good->GetParentDeviceIndex(), 55);
    QVERIFY(good->GetUniqueKey().isEmpty());
}

void tst_QConfigDatabaseDevices::recorder_deletedWithItsChannels()
{
    auto& database = Fixture().Database();
    const TySpDeviceInfo recorder = MakeDevice(QStringLiteral("NVR"), JV_DEVICE_TYPE_ARDOVA_NVR);
    recorder->GetChildDevices() << MakeDevice(QStringLiteral("ch1"), JV_DEVICE_TYPE_ARDOVA_NVR_CAM, 1)
                                << MakeDevice(QStringLiteral("ch2"), JV_DEVICE_TYPE_ARDOVA_NVR_CAM, 2);
    QVERIFY(database.insertTblDevices(QList<TySpDeviceInfo>{recorder, MakeDevice(QStringLiteral("cam"))}));

    SqlFile file(Fixture().Path());
    const QString names = QStringLiteral("SELECT device_name FROM tbl_devices;");
    QVERIFY(database.deleteTblDevices(0));
    QVERIFY(database.deleteTblDevices(999));
    QCOMPARE(file.Column(names).size(), 4);
    // The recorder's row and its channel rows go together or not at all.
    QVERIFY(file.RefuseDeletes(QStringLiteral("tbl_devices"), QStringLiteral("device_name"), QStringLiteral("NVR")));
    QVERIFY(!database.deleteTblDevices(static_cast<int>(recorder->GetDeviceIndex())));
    QCOMPARE(file.Column(names).size(), 4);
    QVERIFY(file.Exec(QStringLiteral("DROP TRIGGER refuse_DELETE_tbl_devices;")));
    QVERIFY(database.deleteTblDevices(static_cast<int>(recorder->GetDeviceIndex())));
    QCOMPARE(file.Column(names), QStringList{"cam"});
}

// Many rows in few statements, beyond one batch of bound indexes: the rows, the channel rows
// of the recorders among them, and nothing else.
void tst_QConfigDatabaseDevices::manyDeletedTogether()
{
    auto& database = Fixture().Database();
    const TySpDeviceInfo recorder = MakeDevice(QStringLiteral("NVR"), JV_DEVICE_TYPE_ARDOVA_NVR);
    recorder->GetChildDevices() << MakeDevice(QStringLiteral("ch1"), JV_DEVICE_TYPE_ARDOVA_NVR_CAM, 1);
    QList<TySpDeviceInfo> devices{recorder};
    for (int i = 0; i < 620; ++i)
        devices << MakeDevice(QStringLiteral("cam%1").arg(i));
    QVERIFY(database.insertTblDevices(devices));
    QList<qint64> doomed{recorder->GetDeviceIndex()};
    for (int i = 1; i <= 600; ++i)
        doomed << devices.at(i)->GetDeviceIndex();
    QVERIFY(database.deleteTblDevices(doomed));
    SqlFile file(Fixture().Path());
    QCOMPARE(file.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_devices")).toInt(), 20);
    QCOMPARE(file.Scalar(QStringLiteral("SELECT MIN(device_name) FROM tbl_devices")).toString(), QStringLiteral("cam600"));
}

void tst_QConfigDatabaseDevices::selectByIndexes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QList<qint64>>("indexes");
    QTest::newRow("order of the text, repeats once") << QStringLiteral("7,3,7,99") << true << QList<qint64>{7, 3};
    QTest::newRow("blanks around items") << QStringLiteral(" 2 , 1") << true << QList<qint64>{2, 1};
    QTest::newRow("empty text") << QString() << true << QList<qint64>{};
    QTest::newRow("not a number") << QStringLiteral("1,x") << false << QList<qint64>{};
    QTest::newRow("empty item") << QStringLiteral("1,,2") << false << QList<qint64>{};
    QTest::newRow("statement text") << QStringLiteral("1) OR (1=1") << false << QList<qint64>{};
    QTest::newRow("quote") << QStringLiteral("1'") << false << QList<qint64>{};
    QStringList many{"3", "2"};
    for (int index = 1000; index < 2500; ++index)
        many.append(QString::number(index));
    many.append(QStringLiteral("1"));
    QTest::newRow("more indexes than one statement binds")
        << many.join(QLatin1Char(',')) << true << QList<qint64>{3, 2, 1};
}

void tst_QConfigDatabaseDevices::selectByIndexes()
{
    QFETCH(QString, text);
    QFETCH(bool, ok);
    QFETCH(QList<qint64>, indexes);
    auto& database = Fixture().Database();
    for (int i = 1; i <= 7; ++i)
        QVERIFY(database.insertTblDevices(MakeDevice(QString::number(i))));

    QList<TySpDeviceInfo> devices{MakeDevice(QStringLiteral("stale"))};
    QCOMPARE(database.selectTblDevices(devices, text), ok);
    QCOMPARE(Indexes(devices), indexes);
}

void tst_QConfigDatabaseDevices::oldRow_readsDefaults()
{
    {
        SqlFile file(Fixture().Path());
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_devices ( device_name ) VALUES ( 'old' );")));
    }
    QList<TySpDeviceInfo> devices;
    QVERIFY(Fixture().Database().selectTblDevices(devices));
    QCOMPARE(devices.size(), 1);
    const TySpDeviceInfo& device = devices.first();
    QCOMPARE(device->IsSupportFishEyeLens(), false);
    QVERIFY(device->GetFishEyeLensModel().isEmpty());
    QCOMPARE(device->GetFishEyeLensModelCode(), 0);
    QCOMPARE(device->GetSequence(), 0u);
    QCOMPARE(device->GetDeviceType(), JV_DEVICE_TYPE_UNKNOWN);
}

void tst_QConfigDatabaseDevices::emptyLists_writeNothing()
{
    auto& database = Fixture().Database();
    QVERIFY(!database.insertTblDevices(QList<TySpDeviceInfo>{}));
    QVERIFY(!database.updateTblDevices(QList<TySpDeviceInfo>{}));
    QVERIFY(!database.insertTblDeviceGroups(QList<TySpDeviceGroupInfo>{}));
    QVERIFY(!database.insertTblDevices(TySpDeviceInfo()));
    QVERIFY(!database.updateTblDeviceGroups(TySpDeviceGroupInfo()));
}

void tst_QConfigDatabaseDevices::group_indexAndSequence()
{
    auto& database = Fixture().Database();
    QList<TySpDeviceGroupInfo> created;
    for (const char* name : {"a", "b", "c"}) {
        created.append(MakeGroup(QLatin1String(name)));
        QVERIFY(database.insertTblDeviceGroups(created.last()));
    }
    QCOMPARE(created.first()->device_group_index, 1);
    QCOMPARE(created.first()->sequence, 1);
    QVERIFY(database.deleteTblDeviceGroups(2));
    const TySpDeviceGroupInfo group = MakeGroup(QStringLiteral("d"));
    QVERIFY(database.insertTblDeviceGroups(group));
    QCOMPARE(group->device_group_index, 4);
    QCOMPARE(group->sequence, 4);

    SqlFile file(Fixture().Path());
    QCOMPARE(
        file.Scalar(QStringLiteral("SELECT sequence FROM tbl_device_groups WHERE device_group_index = 4;")).toInt(), 3);
    group->device_list = QStringLiteral("1");
    QVERIFY(database.updateTblDeviceGroups(group));
    QVERIFY(file.Exec(QStringLiteral("UPDATE tbl_device_groups SET device_list = NULL, sequence = NULL "
                                     "WHERE device_group_index = 1;")));

    QList<TySpDeviceGroupInfo> groups;
    QVERIFY(database.selectTblDeviceGroups(groups));
    QCOMPARE(groups.size(), 3);
    QVERIFY(groups.at(0)->device_list.isEmpty());
    QCOMPARE(groups.at(0)->sequence, 0);
    QCOMPARE(groups.at(2)->device_list, QStringLiteral("1"));
    QCOMPARE(groups.at(2)->sequence, 4);
    QCOMPARE(groups.at(2)->unique_key, group->unique_key);

    const TySpDeviceGroupInfo ghost = MakeGroup(QStringLiteral("ghost"));
    ghost->device_group_index = 999;
    QVERIFY(database.updateTblDeviceGroups(ghost));
    QVERIFY(database.deleteAllTblDeviceGroups());
}

void tst_QConfigDatabaseDevices::groupList_takesParentsFromTheList()
{
    auto& database = Fixture().Database();
    const TySpDeviceGroupInfo parent = MakeGroup(QStringLiteral("P"), QStringLiteral("{p}"));
    const TySpDeviceGroupInfo child = MakeGroup(QStringLiteral("C"), QStringLiteral("{c}"), QStringLiteral("{p}"));
    QVERIFY(database.insertTblDeviceGroups(QList<TySpDeviceGroupInfo>{parent, child}));
    QCOMPARE(child->parent_device_group_index, parent->device_group_index);

    // A parent listed after its child passes the index it held before the call.
    const TySpDeviceGroupInfo laterParent = MakeGroup(QStringLiteral("P2"), QStringLiteral("{p2}"));
    const TySpDeviceGroupInfo earlyChild
        = MakeGroup(QStringLiteral("C2"), QStringLiteral("{c2}"), QStringLiteral("{p2}"));
    // A parent that is stored but not in the list is not found.
    const TySpDeviceGroupInfo outside = MakeGroup(QStringLiteral("C3"), QStringLiteral("{c3}"), QStringLiteral("{p}"));
    outside->parent_device_group_index = parent->device_group_index;
    QVERIFY(database.insertTblDeviceGroups(QList<TySpDeviceGroupInfo>{earlyChild, laterParent, outside}));
    QCOMPARE(earlyChild->parent_device_group_index, 0);
    QCOMPARE(outside->parent_device_group_index, 0);

    SqlFile file(Fixture().Path());
    QCOMPARE(file.Column(QStringLiteral("SELECT device_group_name || '>' || parent_device_group_index "
                                        "FROM tbl_device_groups;")),
        (QStringList{"P>0", "C>1", "C2>0", "P2>0", "C3>0"}));
}

void tst_QConfigDatabaseDevices::groupList_isAllOrNothing()
{
    {
        SqlFile file(Fixture().Path());
        QVERIFY(file.RefuseInserts(
            QStringLiteral("tbl_device_groups"), QStringLiteral("device_group_name"), QStringLiteral("bad")));
    }
    const TySpDeviceGroupInfo first = MakeGroup(QStringLiteral("first"));
    const TySpDeviceGroupInfo bad = MakeGroup(QStringLiteral("bad"));
    QVERIFY(!Fixture().Database().insertTblDeviceGroups(QList<TySpDeviceGroupInfo>{first, bad}));
    QCOMPARE(first->device_group_index, 0);
    QCOMPARE(first->sequence, 0);
    QVERIFY(first->unique_key.isEmpty());
    QList<TySpDeviceGroupInfo> groups;
    QVERIFY(Fixture().Database().selectTblDeviceGroups(groups));
    QVERIFY(groups.isEmpty());
}

QTEST_GUILESS_MAIN(tst_QConfigDatabaseDevices)
#include "tst_QConfigDatabaseDevices.moc"
