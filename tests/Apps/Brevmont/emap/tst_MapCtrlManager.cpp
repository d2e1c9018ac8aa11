// The map hub over a real SQLite configuration and against a stand-in map editor.
#include "CFakeMapEditor.h"
#include "MapCtrlManager.h"
#include "MapGraphicsScene.h"
#include "MapItemDevice.h"
#include "QGlobalConfig.h"
#include "SqlFile.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <thread>

namespace {

// Exercises the map hub in its two ways of working: with no editor attached its writes go to the
// SQLite database of the QGlobalConfig singleton, and with a CFakeMapEditor attached the same
// calls become requests which the fake records by name and answers from its own containers.
// initTestCase has to run first, because it redirects the data folder and logs the singleton in.
// Each case then builds its own manager and, where it needs one, an editor declared after it, so
// the editor is destroyed first. The singleton and its database are shared by all cases.
TySpMap NewMap(const QString& guid)
{
    TySpMap map(new stMap());
    map->map_guid = guid;
    map->reg_name = guid;
    return map;
}

// The guid doubles as the name. Filling in map_guid does not list the group under its map: a case
// that relies on lookups also enters it in the fake editor's mapToDeviceGroup.
TySpMapDeviceGroup NewDeviceGroup(const QString& guid, const QString& map)
{
    TySpMapDeviceGroup group(new stMapDeviceGroup());
    group->group_guid = guid;
    group->map_guid = map;
    group->group_name = guid;
    return group;
}

// The default device key matches the key of the event sent in
// deviceEventsFromAnotherThreadReachTheScene, which is how that event finds its camera. Change
// both together.
TySpMapDevice NewCamera(const QString& guid, const QString& map, const QString& device = QStringLiteral("key-1"))
{
    TySpMapDevice camera(new stMapdevice());
    camera->map_dev_guid = guid;
    camera->map_guid = map;
    camera->dev_guid = device;
    camera->dev_name = guid;
    return camera;
}

using Call = std::function<void(MapCtrlManager&)>;

} // namespace

// QTest keeps a data column in a QVariant, so the type has to be registered before addColumn<Call>
// is instantiated. The macro specialises a Qt template and therefore stands outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Call)

class MapCtrlManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void viewingWritesReachTheTable();
    void editingRequestsRoute_data();
    void editingRequestsRoute();
    void editingWritesReturnTheEditorsResult();
    void unansweredRequestGivesNull();
    void emptyIdsNeverAskTheEditor();
    void deviceGroupLookup();
    void changedPlacementIsStoredUnderItsGroupOnly();
    void cropRelayNeedsAMap();
    void addItemAcceptsTheDrawingKinds_data();
    void addItemAcceptsTheDrawingKinds();
    void deviceEventsFromAnotherThreadReachTheScene();

private:
    // Usable only once initTestCase has set m_hub, since the path hangs off the hub's work folder.
    QString DatabasePath() const { return m_hub->GetWorkDir() + QStringLiteral("/configDatabase.db3"); }

    // Lives as long as the test object, so the folder outlasts every case and is removed at the
    // end of the run.
    QTemporaryDir m_home;
    // The singleton, borrowed and not deleted here.
    QGlobalConfig* m_hub = nullptr;
};

void MapCtrlManagerTest::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Set before the hub is first obtained, so that whatever it resolves through XDG_DATA_HOME
    // lands in the temporary folder and not in the home of the person running the test.
    qputenv("XDG_DATA_HOME", m_home.path().toLocal8Bit());
    m_hub = QGlobalConfig::GetInstance();
    m_hub->init();
    QVERIFY(m_hub->Set_LoginUser(QStringLiteral("qorvy"), QStringLiteral("qorvy"), false));
}

// No editor is created here, so each write has to reach the database itself. The order follows the
// ownership: a map, a group on that map, then a camera in that group.
void MapCtrlManagerTest::viewingWritesReachTheTable()
{
    MapCtrlManager manager;
    TySpMap map = NewMap(QStringLiteral("view-map"));
    QVERIFY(manager.CreateMap(QStringLiteral("root"), map, true));
    TySpMapDeviceGroup group = NewDeviceGroup(QStringLiteral("view-group"), map->map_guid);
    QVERIFY(manager.CreateMapDeviceGroup(map->map_guid, group, true));
    TySpMapDevice camera = NewCamera(QStringLiteral("view-cam"), map->map_guid);
    QVERIFY(manager.CreateMapDevice(group->group_guid, camera, true));
    // Changed after the camera was created, so the 321 read back below can only have been written
    // by UpdateMapDevice.
    camera->gm_point_x = 321;
    QVERIFY(manager.UpdateMapDevice(group->group_guid, group->group_guid, camera, true));

    // A separate reader on the database file: the checks see what was stored, not what the hub
    // holds in memory.
    SqlFile file(DatabasePath());
    QCOMPARE(file.Scalar(QStringLiteral("SELECT gm_point_x FROM tbl_map_device WHERE map_dev_guid='view-cam'"))
                 .toDouble(),
             321.0);
    // The link between group and camera is looked up through the manager, and must list the camera
    // once in spite of the create and the update.
    QCOMPARE(manager.GetMapDeviceGroupToDevice(group->group_guid), QList<QString>{"view-cam"});
    QVERIFY(manager.DeleteMapDevice(group->group_guid, camera, true));
    QCOMPARE(file.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_map_device WHERE map_dev_guid='view-cam'")).toInt(),
             0);
}

// Each row pairs one call on the manager with the name of the one request it must cause. A new
// request needs a row here and a recorded name in the fake editor.
void MapCtrlManagerTest::editingRequestsRoute_data()
{
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("request");
    const QString id = QStringLiteral("x");
    // The row name and the expected request come from the same string, so a failing row names the
    // request that went missing.
    const auto add = [](const char* request, Call call) { QTest::newRow(request) << call << QString(request); };
    add("signalGetMapDevice", [id](MapCtrlManager& m) { m.GetMapDevice(id); });
    add("signalGetMapDeviceGroup", [id](MapCtrlManager& m) { m.GetMapDeviceGroup(id); });
    add("signalGetMap", [id](MapCtrlManager& m) { m.GetMap(id); });
    add("signalGetMapGroup", [id](MapCtrlManager& m) { m.GetMapGroup(id); });
    add("signalGetMapDeviceGroupToDevice", [id](MapCtrlManager& m) { m.GetMapDeviceGroupToDevice(id); });
    add("signalGetMapGroupToMap", [id](MapCtrlManager& m) { m.GetMapGroupToMap(id); });
    add("signalGetMapToMapDeviceGroup", [id](MapCtrlManager& m) { m.GetMapToMapDeviceGroup(id); });
    // The row that emits the request signal itself; the other rows go through a method of the
    // manager.
    add("signalGetMapToMapFigure", [id](MapCtrlManager& m) { emit m.signalGetMapToMapFigure(id); });
    add("signalGetAllMapGroup", [](MapCtrlManager& m) { m.GetAllMapGroup(true); });
    add("signalGetAllMap", [](MapCtrlManager& m) { m.GetAllMap(true); });
    add("signalCreateMapDevice", [id](MapCtrlManager& m) {
        TySpMapDevice r = NewCamera(id, id);
        m.CreateMapDevice(id, r, true);
    });
    add("signalCreateMapDeviceGroup", [id](MapCtrlManager& m) {
        TySpMapDeviceGroup r = NewDeviceGroup(id, id);
        m.CreateMapDeviceGroup(id, r, true);
    });
    add("signalCreateMap", [id](MapCtrlManager& m) {
        TySpMap r = NewMap(id);
        m.CreateMap(id, r, true);
    });
    add("signalCreateMapGroup", [](MapCtrlManager& m) {
        // No field of the group is filled in here, and the request is still expected. The refusal
        // of empty ids tested further down covers lookups by id.
        TySpMapGroup r(new stMapGroup());
        m.CreateMapGroup(r, true);
    });
    add("signalUpdateMapDevice", [id](MapCtrlManager& m) {
        TySpMapDevice r = NewCamera(id, id);
        m.UpdateMapDevice(id, id, r, true);
    });
    add("signalUpdateMapDeviceGroup", [id](MapCtrlManager& m) {
        TySpMapDeviceGroup r = NewDeviceGroup(id, id);
        m.UpdateMapDeviceGroup(id, r, true);
    });
    add("signalUpdateMap", [id](MapCtrlManager& m) {
        TySpMap r = NewMap(id);
        m.UpdateMap(id, id, r, true);
    });
    add("signalUpdateMapGroup", [](MapCtrlManager& m) {
        TySpMapGroup r(new stMapGroup());
        m.UpdateMapGroup(r, true);
    });
    add("signalDeleteMapGroup", [](MapCtrlManager& m) {
        TySpMapGroup r(new stMapGroup());
        m.DeleteMapGroup(r, true);
    });
    add("signalDeleteMap", [id](MapCtrlManager& m) {
        TySpMap r = NewMap(id);
        m.DeleteMap(id, r, true);
    });
    add("signalDeleteMapDeviceGroup", [id](MapCtrlManager& m) {
        TySpMapDeviceGroup r = NewDeviceGroup(id, id);
        m.DeleteMapDeviceGroup(r, true);
    });
    add("signalDeleteMapDevice", [id](MapCtrlManager& m) {
        TySpMapDevice r = NewCamera(id, id);
        m.DeleteMapDevice(id, r, true);
    });
}

void MapCtrlManagerTest::editingRequestsRoute()
{
    QFETCH(Call, call);
    QFETCH(QString, request);
    MapCtrlManager manager;
    // The editor has to be attached before the call runs; without it the manager would work on the
    // database as in viewingWritesReachTheTable.
    CFakeMapEditor editor(&manager);
    call(manager);
    // Compares the whole list, so an additional or repeated request fails the row just as a
    // missing one does.
    QCOMPARE(editor.calls, QStringList{request});
}

// The manager must hand back the editor's verdict. The first half lets the fake accept, the second
// makes it refuse all three kinds of write.
void MapCtrlManagerTest::editingWritesReturnTheEditorsResult()
{
    MapCtrlManager manager;
    CFakeMapEditor editor(&manager);
    TySpMap map = NewMap(QStringLiteral("edit-map"));
    QVERIFY(manager.CreateMap(QStringLiteral("g"), map, true));
    // Compares the pointers: the manager returns the very record the editor holds. The next line
    // shows that the write stayed with the editor and did not leak into the running configuration.
    QCOMPARE(manager.GetMap(map->map_guid), map);
    QVERIFY(!m_hub->GetMap(map->map_guid));
    editor.writeResult = false;
    TySpMap refused = NewMap(QStringLiteral("refused"));
    QVERIFY(!manager.CreateMap(QStringLiteral("g"), refused, true));
    QVERIFY(!manager.UpdateMap(QStringLiteral("g"), QStringLiteral("g"), map, true));
    QVERIFY(!manager.DeleteMap(QStringLiteral("g"), map, true));
    // The refused map must not turn up in a later lookup either.
    QVERIFY(!manager.GetMap(refused->map_guid));
}

// The same lookups run twice, first answered and then with the editor silent. The first round
// proves that the data is there, so the null and the empty lists afterwards come from the missing
// answer.
void MapCtrlManagerTest::unansweredRequestGivesNull()
{
    MapCtrlManager manager;
    CFakeMapEditor editor(&manager);
    editor.maps.insert(QStringLiteral("m"), NewMap(QStringLiteral("m")));
    editor.groupToMap.insert(QStringLiteral("g"), QStringLiteral("m"));
    QVERIFY(manager.GetMap(QStringLiteral("m")));
    QCOMPARE(manager.GetMapGroupToMap(QStringLiteral("g")), QList<QString>{"m"});
    editor.silent = true;
    QVERIFY(!manager.GetMap(QStringLiteral("m")));
    QVERIFY(manager.GetMapGroupToMap(QStringLiteral("g")).isEmpty());
    QVERIFY(manager.GetAllMap(true).isEmpty());
}

// An empty id must be settled inside the manager. The check is on the editor's call list, because
// a null result alone would look the same if the editor had been asked and had found nothing.
void MapCtrlManagerTest::emptyIdsNeverAskTheEditor()
{
    MapCtrlManager manager;
    CFakeMapEditor editor(&manager);
    QVERIFY(!manager.GetMap(QString()));
    QVERIFY(!manager.GetMapDevice(QString()));
    manager.GetMapToMapDeviceGroup(QString());
    // This id is not empty but unknown, and goes through the one-argument UpdateMap, which must
    // stay just as quiet.
    manager.UpdateMap(QStringLiteral("unknown"));
    QVERIFY(editor.calls.isEmpty());
}

// Two groups share the map and only the second lists the camera, so taking the first group of the
// map would give the wrong answer. The last argument of ShowMapNDevice selects what is shown, and
// the case steps through 1 to 4.
void MapCtrlManagerTest::deviceGroupLookup()
{
    MapCtrlManager manager;
    CFakeMapEditor editor(&manager);
    const TySpMapDeviceGroup first = NewDeviceGroup(QStringLiteral("first"), QStringLiteral("m"));
    const TySpMapDeviceGroup second = NewDeviceGroup(QStringLiteral("second"), QStringLiteral("m"));
    editor.deviceGroups = {{first->group_guid, first}, {second->group_guid, second}};
    // Both entries use the key m, so the container has to keep several values for one key.
    editor.mapToDeviceGroup.insert(QStringLiteral("m"), QStringLiteral("first"));
    editor.mapToDeviceGroup.insert(QStringLiteral("m"), QStringLiteral("second"));
    editor.deviceGroupToDevice.insert(QStringLiteral("second"), QStringLiteral("cam"));
    const TySpMapDevice camera = NewCamera(QStringLiteral("cam"), QStringLiteral("m"));
    editor.devices.insert(camera->map_dev_guid, camera);

    QSignalSpy shown(&manager, &MapCtrlManager::ShowDevice);
    QSignalSpy moved(&manager, &MapCtrlManager::ViewPortMoveToDevice);
    // With 1 and no map given, the camera is shown together with its group and the view moves to
    // it.
    QVERIFY(manager.ShowMapNDevice(TySpMap(), camera, 1));
    QCOMPARE(shown.last().at(1).value<TySpMapDeviceGroup>(), second);
    QCOMPARE(moved.size(), 1);
    // No group lists this camera. It is still shown and moved to, with a null group in the signal,
    // so receivers must cope with a null there.
    const TySpMapDevice stray = NewCamera(QStringLiteral("stray"), QStringLiteral("m"));
    QVERIFY(manager.ShowMapNDevice(TySpMap(), stray, 2));
    QVERIFY(!shown.last().at(1).value<TySpMapDeviceGroup>());
    QCOMPARE(moved.size(), 2);
    // With 3 the call succeeds but ShowDevice is not emitted again: the count stays at the two
    // earlier calls.
    QVERIFY(manager.ShowMapNDevice(TySpMap(), camera, 3));
    QCOMPARE(shown.size(), 2);

    QSignalSpy mapShown(&manager, &MapCtrlManager::ShowMap);
    const TySpMap map = NewMap(QStringLiteral("m"));
    QVERIFY(manager.ShowMapNDevice(map, TySpMapDevice(), 4));
    QCOMPARE(manager.GetCurrentMap(), map);
    // With 4 the map argument replaces the current map even when it is null. The camera's own
    // map_guid is not used to find one, and ShowMap is emitted for the clearing too.
    QVERIFY(manager.ShowMapNDevice(TySpMap(), camera, 4));
    QVERIFY(!manager.GetCurrentMap());
    QCOMPARE(mapShown.size(), 2);
}

// A change reported by the scene is written through the editor and announced only when that write
// succeeds. A camera that no group lists is not written at all.
void MapCtrlManagerTest::changedPlacementIsStoredUnderItsGroupOnly()
{
    MapCtrlManager manager;
    CFakeMapEditor editor(&manager);
    editor.mapToDeviceGroup.insert(QStringLiteral("m"), QStringLiteral("g"));
    editor.deviceGroups.insert(QStringLiteral("g"), NewDeviceGroup(QStringLiteral("g"), QStringLiteral("m")));
    editor.deviceGroupToDevice.insert(QStringLiteral("g"), QStringLiteral("cam"));
    QSignalSpy announced(&manager, &MapCtrlManager::SignalChangeDeviceInfo);

    manager.slotChangeMapDeviceInfo(NewCamera(QStringLiteral("cam"), QStringLiteral("m")));
    QCOMPARE(announced.size(), 1);
    QVERIFY(editor.calls.contains(QStringLiteral("signalUpdateMapDevice")));

    // Emptied so that the request of the first change cannot satisfy or spoil the check below.
    editor.calls.clear();
    // Has to be registered before the call that warns. It absorbs one such message and fails the
    // test if none arrives.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no device group of map m lists stray"));
    manager.slotChangeMapDeviceInfo(NewCamera(QStringLiteral("stray"), QStringLiteral("m")));
    manager.slotChangeMapDeviceInfo(NewCamera(QStringLiteral("stray"), QStringLiteral("m")));
    QVERIFY(!editor.calls.contains(QStringLiteral("signalUpdateMapDevice")));
    // The camera is listed again but the editor refuses, so the count of announcements stays at
    // the 1 from the first change.
    editor.writeResult = false;
    manager.slotChangeMapDeviceInfo(NewCamera(QStringLiteral("cam"), QStringLiteral("m")));
    QCOMPARE(announced.size(), 1);
}

// Without a current map the rectangle has nowhere to go and no signal is sent. With one, the
// values are written into the shared map record and then relayed, so the test's own pointer shows
// them.
void MapCtrlManagerTest::cropRelayNeedsAMap()
{
    MapCtrlManager manager;
    QSignalSpy crop(&manager, &MapCtrlManager::signalCropChange);
    manager.setCropRect(QPointF(1, 2), QSizeF(30, 40), false, 0);
    QCOMPARE(crop.size(), 0);
    const TySpMap map = NewMap(QStringLiteral("crop"));
    manager.ShowMapNDevice(map, TySpMapDevice(), 4);
    manager.slotSetCropRect(QPointF(1, 2), QSizeF(30, 40), true, 3);
    QCOMPARE(map->crop, QSizeF(30, 40));
    QCOMPARE(map->crop_origin, QPointF(1, 2));
    QCOMPARE(crop.size(), 1);
    QCOMPARE(crop.last().at(2).toBool(), true);
    QCOMPARE(crop.last().at(3).toInt(), 3);
}

// The accepted kinds run from 0 to 6. The rows test both ends and the first value beyond each, -1
// and 7.
void MapCtrlManagerTest::addItemAcceptsTheDrawingKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("select") << 0 << true;
    QTest::newRow("region") << 6 << true;
    QTest::newRow("below") << -1 << false;
    QTest::newRow("above") << 7 << false;
}

void MapCtrlManagerTest::addItemAcceptsTheDrawingKinds()
{
    QFETCH(int, kind);
    QFETCH(bool, accepted);
    MapCtrlManager manager;
    QSignalSpy mode(&manager, &MapCtrlManager::SignalSetMapMode);
    // AddItem returns true for refused kinds as well, so the refusal shows only in the status and
    // in the absence of a mode signal.
    QVERIFY(manager.AddItem(kind));
    QCOMPARE(manager.GetAddItemStatus(), accepted);
    QCOMPARE(mode.size(), accepted ? 1 : 0);
}

void MapCtrlManagerTest::deviceEventsFromAnotherThreadReachTheScene()
{
    // The same event is sent with and without an editor attached. While editing, it must be
    // neither relayed nor shown as an alarm.
    for (bool editing : {false, true}) {
        MapCtrlManager manager;
        manager.initialize();
        // Declared after the manager, so it is destroyed first and does not outlive the object it
        // is attached to.
        std::unique_ptr<CFakeMapEditor> editor(editing ? new CFakeMapEditor(&manager) : nullptr);
        manager.ShowMapNDevice(NewMap(QStringLiteral("m")), TySpMapDevice(), 4);
        MapGraphicsScene scene(&manager, nullptr, nullptr);
        scene.setSceneRect(0, 0, 400, 300);
        auto* item = new MapItemDevice(&manager, nullptr, NewCamera(QStringLiteral("cam"), QStringLiteral("m")),
                                       QSize(400, 300));
        scene.SendDevice(item);
        QSignalSpy relayed(&manager, &MapCtrlManager::SignalMapDeviceEvent);
        // The thread is joined before anything is checked, so the signal has certainly been
        // emitted by then. The item must still be unalarmed, because the change has to wait for
        // this thread's event loop instead of touching the scene from the other one.
        std::thread([this] {
            _JVDEVICE_EVENT_INFO_T event;
            event.device_unique_key = QStringLiteral("key-1");
            emit m_hub->SignalDeviceEvent(event);
        }).join();
        QVERIFY(!item->isAlarmed());
        // Delivers the queued event on the main thread, which is where the scene may be changed.
        QCoreApplication::processEvents();
        QCOMPARE(relayed.size(), editing ? 0 : 1);
        QCOMPARE(item->isAlarmed(), !editing);
    }
}

QTEST_MAIN(MapCtrlManagerTest)
#include "tst_MapCtrlManager.moc"
