// E-map records of the configuration hub and their copy for the setup window.
#include "HubTestSupport.h"
#include "SqlFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The guid doubles as reg_name, so a test can tell later whether a stored record still holds its
// original text. For nSequence the default 0 serves tests that do not look at order.
TySpMap MakeMap(const QString& strGuid, int nSequence = 0)
{
    TySpMap spMap(new stMap());
    spMap->map_guid = strGuid;
    spMap->reg_name = strGuid;
    spMap->sequence = nSequence;
    return spMap;
}

// Fills in only the group's own guid and the guid of the map it lies on. Storing it under a map is
// left to CreateMapDeviceGroup.
TySpMapDeviceGroup MakeItemGroup(const QString& strGuid, const QString& strMap)
{
    TySpMapDeviceGroup spGroup(new stMapDeviceGroup());
    spGroup->group_guid = strGuid;
    spGroup->map_guid = strMap;
    return spGroup;
}

// Without strDevice the item is a drawn line that refers to no device; with one it gets sub type 0
// and carries the device's unique key. The repair tests depend on this difference, since an item
// without a device cannot lose one.
TySpMapDevice MakeItem(const QString& strGuid, const QString& strMap, const QString& strDevice = QString())
{
    TySpMapDevice spItem(new stMapdevice());
    spItem->map_dev_guid = strGuid;
    spItem->map_guid = strMap;
    spItem->dev_guid = strDevice;
    spItem->dev_sub_type = strDevice.isEmpty() ? stMapdevice::SubTypeLine : 0;
    return spItem;
}

// Keeps the order of the input list, so that comparing the result also checks the sorting.
QStringList Guids(const QList<TySpMap>& listMaps)
{
    QStringList listGuids;
    for (const TySpMap& spMap : listMaps)
        listGuids.append(spMap->map_guid);
    return listGuids;
}

} // namespace

// Tests that need only records in memory build their own MemoryHub, while the database tests share
// m_hub and one database file. Qt Test runs the slots in declaration order, and that order matters
// here: removedRecorderTakesItsChannelsOffTheMaps uses the map "kept", the group "g-kept" and the
// item "figure" left behind by repairRemovesLostItemsOnTheProcessHubOnly, which in turn compares
// whole tables and so needs them free of items from earlier tests.
class HubMapsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordsAndRelationsInMemory();
    void mapsComeInSequenceOrderWhileLoggedIn();
    void comparisons();
    void copyForTheSetupWindow();
    void relationsComeBackNewestFirst();
    void failedLinkInsertLeavesNoRow();
    void repairRemovesLostItemsOnTheProcessHubOnly();
    void removedRecorderTakesItsChannelsOffTheMaps();
    void repairWaitsForACompleteLoad_data();
    void repairWaitsForACompleteLoad();

private:
    // Lets a test open the hub's own database file through SqlFile, to change or read rows without
    // going through the hub. It dereferences m_hub, so it can be used only after initTestCase has
    // set the pointer.
    QString DatabasePath() const { return m_hub->GetWorkDir() + QStringLiteral("/configDatabase.db3"); }

    // The directory is removed when this object is destroyed, so it has to stay a member for as
    // long as the tests use the database.
    QTemporaryDir m_home;
    // Points to the process-wide instance from GetInstance; the test does not delete it.
    QGlobalConfig* m_hub = nullptr;
};

void HubMapsTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // The variable has to be set before GetInstance and init, so that a data path resolved from it
    // during start-up lies in the temporary directory and not in the user's own data.
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    m_hub = QGlobalConfig::GetInstance();
    m_hub->init();
    QVERIFY(m_hub->Set_LoginUser(QLatin1String(kAccount), QLatin1String(kAccount), false));
}

void HubMapsTest::recordsAndRelationsInMemory()
{
    MemoryHub memory;
    QGlobalConfig& hub = memory.hub;
    TySpMap spMap = MakeMap(QStringLiteral("m1"));
    QVERIFY(hub.CreateMap(QStringLiteral("A"), spMap, false));
    // Creating the same map in the same group again succeeds, and the group still lists "m1" once.
    QVERIFY(hub.CreateMap(QStringLiteral("A"), spMap, false));
    QCOMPARE(hub.GetMapGroupToMap(QStringLiteral("A")), QStringList{"m1"});
    // CreateMap stored a copy, so a change to the caller's object does not reach the hub.
    spMap->reg_name = QStringLiteral("changed by the caller");
    QCOMPARE(hub.GetMap(QStringLiteral("m1"))->reg_name, QStringLiteral("m1"));

    TySpMap spReplacement = MakeMap(QStringLiteral("m1"));
    // The map is linked to "A", not to "B". The call still succeeds and replaces the record, this
    // time with the caller's own object rather than a copy, but no link is moved and "C" stays
    // empty. The next call names the real old group "A", and the link moves to "B".
    QVERIFY(hub.UpdateMap(QStringLiteral("B"), QStringLiteral("C"), spReplacement, false));
    QCOMPARE(hub.GetMap(QStringLiteral("m1")), spReplacement);
    QVERIFY(hub.GetMapGroupToMap(QStringLiteral("C")).isEmpty());
    QVERIFY(hub.UpdateMap(QStringLiteral("A"), QStringLiteral("B"), spReplacement, false));
    QCOMPARE(hub.GetMapGroupToMap(QStringLiteral("B")), QStringList{"m1"});
    // A guid the hub does not hold is refused; UpdateMap does not create records.
    TySpMap spUnknown = MakeMap(QStringLiteral("unknown"));
    QVERIFY(!hub.UpdateMap(QStringLiteral("B"), QStringLiteral("A"), spUnknown, false));

    TySpMapDevice spItem = MakeItem(QStringLiteral("i1"), QStringLiteral("m1"));
    QVERIFY(hub.CreateMapDevice(QStringLiteral("g1"), spItem, false));
    TySpMapDevice spStored = hub.GetMapDevice(QStringLiteral("i1"));
    // The hub keeps a copy of the item passed in, but GetMapDevice returns the stored object
    // itself. Renaming spStored therefore changes what the next lookup returns.
    QVERIFY(spStored != spItem);
    spStored->dev_name = QStringLiteral("renamed");
    QCOMPARE(hub.GetMapDevice(QStringLiteral("i1"))->dev_name, QStringLiteral("renamed"));

    // The map is linked to "B" by now, so deleting it under "A" returns false, yet the record
    // itself is gone afterwards. The result alone does not tell whether the map still exists.
    QVERIFY(!hub.DeleteMap(QStringLiteral("A"), spReplacement, false));
    QVERIFY(!hub.GetMap(QStringLiteral("m1")));
    TySpMap spNull;
    QVERIFY(!hub.DeleteMap(QStringLiteral("B"), spNull, false));
    // spItem is not the stored object, only one with the same guid, and the deletion still finds
    // the entry.
    QVERIFY(hub.DeleteMapDevice(QStringLiteral("g1"), spItem, false));
    QVERIFY(!hub.GetMapDevice(QStringLiteral("i1")));
}

void HubMapsTest::mapsComeInSequenceOrderWhileLoggedIn()
{
    MemoryHub memory;
    // The sequences 3, 1, 2 are chosen so that the expected order b, c, a matches neither the
    // order of insertion nor that of the guids.
    for (auto [guid, sequence] : {std::pair{"a", 3}, {"b", 1}, {"c", 2}}) {
        TySpMap spMap = MakeMap(QLatin1String(guid), sequence);
        QVERIFY(memory.hub.CreateMap(QString(), spMap, false));
    }
    // Before a login the list is empty although three maps are stored.
    QVERIFY(memory.hub.GetAllMap(true).isEmpty());
    QVERIFY(memory.LogIn());
    QCOMPARE(Guids(memory.hub.GetAllMap(true)), (QStringList{"b", "c", "a"}));
    QCOMPARE(Guids(memory.hub.GetAllMap(false)), Guids(memory.hub.GetAllMap(true)));
}

void HubMapsTest::comparisons()
{
    TySpMap spMap = MakeMap(QStringLiteral("m"));
    TySpMap spOther(new stMap(*spMap));
    // Differences in crop and res1 do not count in this comparison. Changing scale as well makes
    // the records unequal, and so does a null pointer on one side.
    spOther->crop = QSizeF(5, 5);
    spOther->res1 = QStringLiteral("spare");
    QVERIFY(QGlobalConfig::IsEqualMapInfoUsingSetup(spMap, spOther));
    spOther->scale = 1e-300;
    QVERIFY(!QGlobalConfig::IsEqualMapInfoUsingSetup(spMap, spOther));
    QVERIFY(!QGlobalConfig::IsEqualMapInfoUsingSetup(spMap, TySpMap()));

    TySpMapDevice spItem = MakeItem(QStringLiteral("i"), QStringLiteral("m"));
    spItem->polygon = {QPointF(1, 1), QPointF(2, 2)};
    TySpMapDevice spNear(new stMapdevice(*spItem));
    // Coordinates are compared with a small tolerance, for polygon points too: a shift of 1e-13
    // still counts as equal, while 1e-11 on the second point's y is a change.
    spNear->line_x += 1e-13;
    spNear->polygon[1].setY(2 + 1e-13);
    QVERIFY(QGlobalConfig::IsEqualMapDeviceInfoUsingSetup(spItem, spNear));
    spNear->polygon[1].setY(2 + 1e-11);
    QVERIFY(!QGlobalConfig::IsEqualMapDeviceInfoUsingSetup(spItem, spNear));
}

void HubMapsTest::copyForTheSetupWindow()
{
    MemoryHub memory;
    QGlobalConfig& hub = memory.hub;
    // Created without a device, the item has the line sub type. The hub's copy keeps line_x 4 but
    // not the values of other shapes: rect_x 9 comes back as 0 and the polygon is empty. The
    // is_changed flag is carried over.
    TySpMapDevice spLine = MakeItem(QStringLiteral("line"), QStringLiteral("m"));
    spLine->line_x = 4;
    spLine->rect_x = 9;
    spLine->polygon = {QPointF(1, 2)};
    spLine->is_changed = true;
    QVERIFY(hub.CreateMapDevice(QStringLiteral("g"), spLine, false));
    TySpMapDevice spStored = hub.GetMapDevice(QStringLiteral("line"));
    QCOMPARE(spStored->line_x, 4.0);
    QCOMPARE(spStored->rect_x, 0.0);
    QVERIFY(spStored->polygon.isEmpty());
    QVERIFY(spStored->is_changed);

    // The returned map is a separate container, but its pointers lead to the hub's stored items,
    // so an edit through it takes effect at once, before InputGuidToMapDevice is called.
    QMap<QString, TySpMapDevice> mapItems = hub.OutputGuidToMapDevice();
    mapItems.value(QStringLiteral("line"))->dev_name = QStringLiteral("through the copy");
    QCOMPARE(hub.GetMapDevice(QStringLiteral("line"))->dev_name, QStringLiteral("through the copy"));
    // The key differs from the item's own guid on purpose: after the input the item is found under
    // the map key, and its map_dev_guid stays unchanged.
    mapItems.insert(QStringLiteral("other key"), MakeItem(QStringLiteral("own guid"), QStringLiteral("m")));
    hub.InputGuidToMapDevice(mapItems);
    // InputGuidToMapDevice stores new copies. A pointer fetched earlier, such as spStored, no
    // longer refers to the hub's item, though the values are the same.
    QVERIFY(hub.GetMapDevice(QStringLiteral("line")) != spStored);
    QCOMPARE(hub.GetMapDevice(QStringLiteral("line"))->dev_name, QStringLiteral("through the copy"));
    QCOMPARE(hub.GetMapDevice(QStringLiteral("other key"))->map_dev_guid, QStringLiteral("own guid"));
    QVERIFY(hub.GetMapDevice(QStringLiteral("other key")) != mapItems.value(QStringLiteral("other key")));

    QMap<QString, TySpMap> mapEmpty;
    TySpMap spMap = MakeMap(QStringLiteral("m"));
    QVERIFY(hub.CreateMap(QString(), spMap, false));
    // The input replaces the whole content instead of merging, so an empty map clears the maps
    // stored before.
    hub.InputGuidToMap(mapEmpty);
    QVERIFY(hub.OutputGuidToMap().isEmpty());
}

void HubMapsTest::relationsComeBackNewestFirst()
{
    MemoryHub memory;
    QMultiMap<QString, QString> relation;
    for (const char* value : {"A", "B", "C"})
        relation.insert(QStringLiteral("key"), QLatin1String(value));
    // The hub is still empty here, so the order read back results from this one input alone.
    memory.hub.InputMapDeviceGroupToDevice(relation);
    // The argument lists C, B, A (newest first); added one by one they come back reversed.
    QCOMPARE(relation.values(QStringLiteral("key")), (QStringList{"C", "B", "A"}));
    QCOMPARE(memory.hub.GetMapDeviceGroupToDevice(QStringLiteral("key")), (QStringList{"A", "B", "C"}));
}

// A map's row and its link to a group stand or fall together: if the link cannot be written,
// CreateMap returns false and the map is neither in memory nor in tbl_map.
void HubMapsTest::failedLinkInsertLeavesNoRow()
{
    {
        SqlFile db(DatabasePath());
        // Only the guid "orphan" is refused, so later tests can still link their maps in this same
        // database.
        QVERIFY(db.RefuseInserts(QStringLiteral("tbl_map_group_to_map"), QStringLiteral("map_guid"),
                                 QStringLiteral("orphan")));
    }
    TySpMap spMap = MakeMap(QStringLiteral("orphan"));
    QVERIFY(!m_hub->CreateMap(QStringLiteral("root"), spMap, true));
    QVERIFY(!m_hub->GetMap(QStringLiteral("orphan")));
    SqlFile db(DatabasePath());
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_map WHERE map_guid = 'orphan'")).toInt(), 0);
}

void HubMapsTest::repairRemovesLostItemsOnTheProcessHubOnly()
{
    TySpDeviceInfo spCamera = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 0);
    QVERIFY(m_hub->CreateDevice(spCamera, true, false));
    TySpMap spKept = MakeMap(QStringLiteral("kept"));
    TySpMap spGone = MakeMap(QStringLiteral("gone"));
    QVERIFY(m_hub->CreateMap(QStringLiteral("root"), spKept, true));
    QVERIFY(m_hub->CreateMap(QStringLiteral("root"), spGone, true));
    TySpMapDeviceGroup spKeptGroup = MakeItemGroup(QStringLiteral("g-kept"), QStringLiteral("kept"));
    TySpMapDeviceGroup spGoneGroup = MakeItemGroup(QStringLiteral("g-gone"), QStringLiteral("gone"));
    QVERIFY(m_hub->CreateMapDeviceGroup(QStringLiteral("kept"), spKeptGroup, true));
    QVERIFY(m_hub->CreateMapDeviceGroup(QStringLiteral("gone"), spGoneGroup, true));
    // Three cases: "figure" has neither a lost device nor a lost map, "camera" will lose its
    // device, and "on gone" will lose its map.
    for (TySpMapDevice spItem : {MakeItem(QStringLiteral("figure"), QStringLiteral("kept")),
                                 MakeItem(QStringLiteral("camera"), QStringLiteral("kept"), spCamera->GetUniqueKey()),
                                 MakeItem(QStringLiteral("on gone"), QStringLiteral("gone"))})
        QVERIFY(m_hub->CreateMapDevice(spItem->map_guid == QLatin1String("kept") ? QStringLiteral("g-kept")
                                                                                 : QStringLiteral("g-gone"),
                                       spItem, true));
    {
        SqlFile db(DatabasePath());
        // The rows are deleted behind the hub's back, so the items, groups and links that refer to
        // them stay in the database as leftovers.
        QVERIFY(db.Exec(QStringLiteral("DELETE FROM tbl_devices WHERE device_index = %1; "
                                       "DELETE FROM tbl_map WHERE map_guid = 'gone'")
                            .arg(spCamera->GetDeviceIndex())));
    }

    // A separately constructed hub loads the same leftovers and keeps them. This has to be checked
    // before m_hub reloads, because that reload deletes the rows.
    QGlobalConfig privateHub;
    privateHub.init();
    QVERIFY(privateHub.OutputGuidToMapDevice().contains(QStringLiteral("camera")));

    // The reload of the process-wide hub carries out the repair. The group "g-gone" goes with its
    // map, while "g-kept" stays and merely loses its camera item.
    m_hub->ReloadConfigData();
    QVERIFY(m_hub->GetMapDevice(QStringLiteral("figure")));
    QVERIFY(!m_hub->GetMapDevice(QStringLiteral("camera")));
    QVERIFY(!m_hub->GetMapDevice(QStringLiteral("on gone")));
    QVERIFY(!m_hub->GetMapDeviceGroup(QStringLiteral("g-gone")));
    QVERIFY(m_hub->GetMapDeviceGroup(QStringLiteral("g-kept")));
    QCOMPARE(m_hub->GetMapDeviceGroupToDevice(QStringLiteral("g-kept")), QStringList{"figure"});
    SqlFile db(DatabasePath());
    // The repair reaches the database as well: items, links and groups are compared as whole
    // tables, so a single leftover row would fail the test.
    QCOMPARE(db.Column(QStringLiteral("SELECT map_dev_guid FROM tbl_map_device")), QStringList{"figure"});
    QCOMPARE(db.Column(QStringLiteral("SELECT map_dev_guid FROM tbl_map_device_group_to_device")),
             QStringList{"figure"});
    QCOMPARE(db.Column(QStringLiteral("SELECT group_guid FROM tbl_map_device_group")), QStringList{"g-kept"});
}

void HubMapsTest::removedRecorderTakesItsChannelsOffTheMaps()
{
    TySpDeviceInfo spRecorder = MakeDevice(JV_DEVICE_TYPE_NVR, 0);
    spRecorder->GetChildDevices().append(MakeDevice(JV_DEVICE_TYPE_CHILD_CAMERA, 0));
    TySpDeviceInfo spCamera = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 0);
    QVERIFY(m_hub->CreateDevice(QList<TySpDeviceInfo>{spRecorder, spCamera}, true, false));
    // After the reload the recorder and its channel are taken from the hub, so the item below is
    // placed with the key of the channel as loaded.
    m_hub->ReloadConfigData();
    const TySpDeviceInfo spLoadedRecorder = m_hub->GetDevice(static_cast<int>(spRecorder->GetDeviceIndex()));
    const TySpDeviceInfo spChannel = spLoadedRecorder->GetChildDevices().constFirst();

    for (TySpMapDevice spItem : {MakeItem(QStringLiteral("channel"), QStringLiteral("kept"), spChannel->GetUniqueKey()),
                                 MakeItem(QStringLiteral("camera"), QStringLiteral("kept"), spCamera->GetUniqueKey())})
        QVERIFY(m_hub->CreateMapDevice(QStringLiteral("g-kept"), spItem, true));

    QSignalSpy spy(m_hub, &QGlobalConfig::signalDeviceUpdate);
    // Only the recorder is passed, yet the item of its channel disappears. The separate camera and
    // the figure without a device are left alone.
    QVERIFY(m_hub->removeDevicetoMap(spLoadedRecorder));
    QCOMPARE(spy.count(), 1);
    QVERIFY(!m_hub->GetMapDevice(QStringLiteral("channel")));
    QVERIFY(m_hub->GetMapDevice(QStringLiteral("camera")));
    QVERIFY(m_hub->GetMapDevice(QStringLiteral("figure")));
    // A null device is accepted too: the call returns true and emits signalDeviceUpdate once more,
    // bringing the count from 1 to 2.
    QVERIFY(m_hub->removeDevicetoMap(TySpDeviceInfo()));
    QCOMPARE(spy.count(), 2);
}

// Qt Test runs repairWaitsForACompleteLoad once per row, each time with a different table made
// unreadable: once the device, once the map seems to be missing.
void HubMapsTest::repairWaitsForACompleteLoad_data()
{
    QTest::addColumn<QString>("table");
    QTest::newRow("devices unreadable") << QStringLiteral("tbl_devices");
    QTest::newRow("maps unreadable") << QStringLiteral("tbl_map");
}

// A table that cannot be read makes placed items look lost; none of them may go.
void HubMapsTest::repairWaitsForACompleteLoad()
{
    QFETCH(QString, table);
    // Both rows work on the same database, so the table name is part of each guid, as in "map
    // beside tbl_maps" style names that differ per row, and the records of the two runs do not
    // collide.
    const QString strMap = QStringLiteral("map beside ") + table;
    const QString strGroup = QStringLiteral("group beside ") + table;
    const QString strItem = QStringLiteral("item beside ") + table;
    TySpDeviceInfo spCamera = MakeDevice(JV_DEVICE_TYPE_ONVIF_CAMERA, 0);
    QVERIFY(m_hub->CreateDevice(spCamera, true, false));
    TySpMap spMap = MakeMap(strMap);
    QVERIFY(m_hub->CreateMap(QStringLiteral("root"), spMap, true));
    TySpMapDeviceGroup spGroup = MakeItemGroup(strGroup, strMap);
    QVERIFY(m_hub->CreateMapDeviceGroup(strMap, spGroup, true));
    TySpMapDevice spItem = MakeItem(strItem, strMap, spCamera->GetUniqueKey());
    QVERIFY(m_hub->CreateMapDevice(strGroup, spItem, true));
    {
        SqlFile db(DatabasePath());
        // Renaming makes reads of the table fail while its rows are preserved, so the same data
        // can be put back afterwards.
        QVERIFY(db.Exec(QStringLiteral("ALTER TABLE %1 RENAME TO away").arg(table)));
    }

    // With one table missing, the reload must not treat the item as lost: item and group stay in
    // memory, and the checks below find the link and the item row still in the database.
    m_hub->ReloadConfigData();
    QVERIFY(m_hub->GetMapDevice(strItem));
    QVERIFY(m_hub->GetMapDeviceGroup(strGroup));
    {
        SqlFile db(DatabasePath());
        QCOMPARE(db.Column(QStringLiteral("SELECT map_dev_guid FROM tbl_map_device_group_to_device "
                                          "WHERE map_device_group_guid = '%1'").arg(strGroup)),
                 QStringList{strItem});
        QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_map_device WHERE map_dev_guid = '%1'").arg(strItem))
                     .toInt(),
                 1);
        // The old name has to be back before the next reload, and the name "away" has to be free
        // again for the next data row.
        QVERIFY(db.Exec(QStringLiteral("ALTER TABLE away RENAME TO %1").arg(table)));
    }
    // Now the load is complete and the repair may run. The item stays because its device and its
    // map are both found again.
    m_hub->ReloadConfigData();
    QVERIFY(m_hub->GetMapDevice(strItem));
    QVERIFY(m_hub->GetMapDeviceGroup(strGroup));
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(HubMapsTest)

#include "tst_HubMaps.moc"
