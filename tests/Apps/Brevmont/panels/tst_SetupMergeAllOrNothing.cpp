// The merge after setup is one write: a setup copy that changes every kind of record is
// merged into the running configuration over the hub's SQLite file, with the mock plug-in's
// sessions and the live panels of two main panels, while a planted fault refuses the N-th
// row written, for every N until the merge goes through. Each refused merge leaves every
// table, every running record, every session and every view as it was.
#include "CTwoLivePanels.h"
#include "Brevmont.h"
#include "CYVOManage.h"
#include "CYVOManager.h"
#include "DeviceViews.h"
#include "LivePanel.h"
#include "MainPanel.h"
#include "SetupMerge.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QUuid>

#include <algorithm>
#include <memory>

using SELVANTAV2::LivePanel;

namespace {

// The mask is passed both to SetupMerge and to the copy's SetChangeConfig, so no area is left out
// of the write that is interrupted.
constexpr quint16 kEveryArea = QGlobalConfig::ChangeDevices | QGlobalConfig::ChangeUsers
    | QGlobalConfig::ChangeEvents | QGlobalConfig::ChangeMaps;
// SQLite hands this text back as the error of the refused statement. Finding it in the merge's
// failure shows that the planted fault stopped the merge and not some other error.
const QString kFault = QStringLiteral("planted write fault");

// A connection of the test's own to the configuration file: what every table holds, and
// triggers that refuse the N-th row written to any of them.
class CConfigFile
{
public:
    // The connection gets a random name because Qt replaces a connection when another is added
    // under the same name.
    explicit CConfigFile(const QString& path)
        : m_name(QUuid::createUuid().toString())
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        database.setDatabaseName(path);
        database.open();
    }
    ~CConfigFile()
    {
        // The argument false avoids reopening the file just to close it. The temporary handle is
        // gone at the end of the statement, as Qt warns when a connection is removed while a
        // handle to it still exists.
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }

    bool Exec(const QString& statement)
    {
        QSqlQuery query(QSqlDatabase::database(m_name));
        if (query.exec(statement))
            return true;
        qWarning().noquote() << statement << query.lastError().text();
        return false;
    }
    // A query that fails gives an empty list, just like one that finds no row.
    QStringList Column(const QString& sql)
    {
        QStringList values;
        QSqlQuery query(QSqlDatabase::database(m_name));
        query.exec(sql);
        while (query.next())
            values << query.value(0).toString();
        return values;
    }
    QStringList Tables()
    {
        // The counter table is left out for two reasons: its changing numbers must not show up in
        // Rows, and it must not get triggers that count its own updates.
        return Column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                     "'sqlite_%' AND name <> 'planted_fault' ORDER BY name"));
    }
    // Every row of every table, each table's rows sorted.
    QStringList Rows()
    {
        QStringList all;
        for (const QString& table : Tables()) {
            QStringList rows;
            QSqlQuery query(QSqlDatabase::database(m_name));
            query.exec(QStringLiteral("SELECT * FROM %1").arg(table));
            while (query.next()) {
                QStringList values;
                for (int column = 0; column < query.record().count(); ++column)
                    values << query.value(column).toString();
                rows << table + QLatin1Char(':') + values.join(QLatin1Char('|'));
            }
            // SQLite promises no row order without ORDER BY, so the rows are sorted to make two
            // readings comparable.
            rows.sort();
            all << rows;
        }
        return all;
    }
    // Each table gets three triggers that run before a row is inserted, updated or deleted. They
    // add one to the counter and abort when it reaches the refused number. With 3 refused, two
    // rows pass and the third fails. The starting values 0 and 0 refuse nothing, because the
    // counter is at least 1 when it is compared.
    bool PlantFaults()
    {
        if (!Exec(QStringLiteral("CREATE TABLE planted_fault ( written INTEGER, refused INTEGER )"))
            || !Exec(QStringLiteral("INSERT INTO planted_fault VALUES ( 0, 0 )")))
            return false;
        for (const QString& table : Tables()) {
            for (const char* event : {"INSERT", "UPDATE", "DELETE"}) {
                const QString trigger =
                    QStringLiteral("CREATE TRIGGER planted_%1_%2 BEFORE %1 ON %2 BEGIN UPDATE planted_fault SET "
                                   "written = written + 1; SELECT RAISE(ABORT, '%3') FROM planted_fault WHERE "
                                   "written = refused; END")
                        .arg(QLatin1String(event), table, kFault);
                if (!Exec(trigger))
                    return false;
            }
        }
        return true;
    }
    // The counter goes back to 0 along with the new number, so each round counts its own writes
    // from the first row.
    void RefuseWrite(int n) { Exec(QStringLiteral("UPDATE planted_fault SET written = 0, refused = %1").arg(n)); }
    int Written() { return Column(QStringLiteral("SELECT written FROM planted_fault")).value(0).toInt(); }
    void RemoveFaults()
    {
        // The triggers go before the table: one left behind would still refer to it and make later
        // writes fail.
        for (const QString& trigger : Column(QStringLiteral("SELECT name FROM sqlite_master WHERE type = "
                                                            "'trigger' AND name LIKE 'planted_%'")))
            Exec(QStringLiteral("DROP TRIGGER %1").arg(trigger));
        Exec(QStringLiteral("DROP TABLE planted_fault"));
    }

private:
    QString m_name;
};

template <class Record> QStringList Keys(const QList<QSharedPointer<Record>>& records, QString (*key)(const Record&))
{
    QStringList keys;
    // A missing record shows as "-" instead of being skipped, so a lost pointer changes the text.
    // Sorting makes the order of the records irrelevant.
    for (const QSharedPointer<Record>& record : records)
        keys << (record ? key(*record) : QStringLiteral("-"));
    keys.sort();
    return keys;
}

// This and the two functions below have the signature that Keys and FirstNamed expect, so one
// template serves several record types.
QString DeviceKey(const DEVICE_INFO& device)
{
    return device.GetUniqueKey();
}

QString DeviceGroupName(const _DEVICE_GROUP_INFO& group)
{
    return group.device_group_name;
}

QString UserGroupName(const tagUserGroupStruct& group)
{
    return group.user_group_name;
}

// Everything of the running configuration that a merge may change, as text.
QStringList Described(QGlobalConfig* config)
{
    // The lines stay in the order in which the configuration gives its records, so a refused merge
    // that only reordered them would be noticed as well.
    QStringList lines;
    for (const TySpDeviceInfo& device : config->GetAllDevice(true)) {
        // The links between a recorder and its channels are written from both ends, as parent
        // index and as channel keys. A merge undone on one side only would thus show.
        lines << QStringLiteral("device %1 %2 %3 %4 %5 %6 %7 groups %8 channels %9")
                     .arg(device->GetUniqueKey(), device->GetDeviceName(true), device->GetAddress())
                     .arg(device->GetDeviceIndex())
                     .arg(device->GetParentDeviceIndex())
                     .arg(device->GetManagerID())
                     .arg(device->GetEnableEvent())
                     .arg(Keys(device->GetAllGroup(), DeviceGroupName).join(QLatin1Char(',')),
                          Keys(device->GetChildDevices(), DeviceKey).join(QLatin1Char(',')));
    }
    for (const TySpDeviceGroupInfo& group : config->GetAllDeviceGroup(true)) {
        // The membership appears twice, as the stored text device_list and as the keys of the
        // linked devices, since each can change without the other.
        lines << QStringLiteral("group %1 %2 %3 %4 members %5 children %6")
                     .arg(group->unique_key, group->device_group_name, group->device_list)
                     .arg(group->parent_device_group_index)
                     .arg(Keys(group->devices, DeviceKey).join(QLatin1Char(',')),
                          Keys(group->child_groups, DeviceGroupName).join(QLatin1Char(',')));
    }
    for (const TySpUserGroupInfo& group : config->GetAllUserGroup(true)) {
        lines << QStringLiteral("user group %1 %2 %3 %4 %5 children %6")
                     .arg(group->unique_key, group->user_group_name, group->allow_device)
                     .arg(group->authority)
                     .arg(group->user_group_index)
                     .arg(Keys(group->child_groups, UserGroupName).join(QLatin1Char(',')));
    }
    for (const TySpUserInfo& user : config->GetAllUser(true)) {
        lines << QStringLiteral("user %1 %2 %3 %4 %5")
                     .arg(user->id, user->user_name, user->allow_device, user->user_group_guid)
                     .arg(user->user_group_index);
    }
    for (const TySpEventPolicy& policy : config->GetAllEventPolicy(true)) {
        lines << QStringLiteral("policy %1 %2 in %3 out %4")
                     .arg(policy->unique_key)
                     .arg(policy->event_policy_index)
                     .arg(Keys(policy->eventin_devices, DeviceKey).join(QLatin1Char(',')),
                          Keys(policy->eventout_devices, DeviceKey).join(QLatin1Char(',')));
    }
    for (const TySpMapGroup& group : config->OutputGuidToMapGroup())
        lines << QStringLiteral("map group %1 %2").arg(group->map_group_guid, group->map_group_name);
    for (const TySpMap& map : config->OutputGuidToMap())
        lines << QStringLiteral("map %1 %2 %3").arg(map->map_guid, map->reg_name, map->file_name);
    for (const TySpMapDeviceGroup& group : config->OutputGuidToMapDeviceGroup())
        lines << QStringLiteral("map device group %1 %2").arg(group->group_guid, group->group_name);
    for (const TySpMapDevice& item : config->OutputGuidToMapDevice())
        lines << QStringLiteral("item %1 %2").arg(item->map_dev_guid, item->dev_guid);
    // The relations get lines of their own, because a link can be lost while the records at both
    // its ends stay as they were.
    const auto relation = [&lines](const char* name, const QMultiMap<QString, QString>& pairs) {
        for (auto it = pairs.cbegin(); it != pairs.cend(); ++it)
            lines << QStringLiteral("%1 %2 %3").arg(QLatin1String(name), it.key(), it.value());
    };
    relation("maps of", config->OutputMapGroupToMap());
    relation("device groups of", config->OutputMapGuidToMapDeviceGroup());
    relation("items of", config->OutputMapDeviceGroupToDevice());
    return lines;
}

// The lookup goes by the current name, so after Edit has renamed "Lobby" the device is found as
// "Lobby East" only. The result is null when no device has the name.
TySpDeviceInfo Named(QGlobalConfig* config, const QString& name)
{
    for (const TySpDeviceInfo& device : config->GetAllDevice(true)) {
        if (device->GetDeviceName(true) == name)
            return device;
    }
    return {};
}

template <class Record> QSharedPointer<Record> FirstNamed(const QList<QSharedPointer<Record>>& records,
                                                           QString (*name)(const Record&), const QString& wanted)
{
    for (const QSharedPointer<Record>& record : records) {
        // Each record is used without a null check, so unlike Keys this needs a list without gaps.
        if (name(*record) == wanted)
            return record;
    }
    return {};
}


TySpMap NewMap(const QString& name)
{
    TySpMap map(new stMap);
    map->map_guid = QGlobalConfig::CreateGUID();
    map->reg_name = name;
    // The path is only a text for the row to hold; no picture is made for it.
    map->file_name = QStringLiteral("/nowhere/") + name + QStringLiteral(".png");
    return map;
}

} // namespace

class tst_SetupMergeAllOrNothing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void interruptedAtEveryWrite();

private:
    QGlobalConfig& Hub() { return m_panels.rig->hub; }
    // It returns a bool because QVERIFY can only be used in functions that return nothing;
    // initTestCase checks the result.
    bool StoreRunning();
    // What setup changes: devices, groups, a policy, users and maps.
    void Edit(QGlobalConfig* setup);
    QStringList Sessions();
    QStringList Views();

    CTwoLivePanels m_panels;
    // StoreRunning sets this GUID once, and Edit uses it in each round to put the new map into the
    // stored group.
    QString m_mapGroup;
};

void tst_SetupMergeAllOrNothing::initTestCase()
{
    QVERIFY(m_panels.Start());
    QVERIFY(StoreRunning());
}

bool tst_SetupMergeAllOrNothing::StoreRunning()
{
    QGlobalConfig& hub = Hub();
    const auto camera = [&hub](const QString& name) {
        TySpDeviceInfo device = CEngineFixture::CameraRecord(CEngineFixture::kCameraModel, name,
                                                             QStringLiteral("rtsp://127.0.0.1/") + name,
                                                             QStringLiteral("rtsp://127.0.0.1/second"));
        // A device that could not be stored comes back as null, which is checked for both cameras
        // together further down.
        return hub.CreateDevice(device, true, true) ? device : TySpDeviceInfo();
    };
    TySpDeviceInfo recorder = CEngineFixture::RecorderRecord(CEngineFixture::kRecorderModel, 2);
    recorder->SetDeviceName(QStringLiteral("Vault"));
    // The channels are fetched before the recorder is stored and then stored one by one. They need
    // the recorder's device index, which is read only after its own creation.
    const QList<TySpDeviceInfo> channels = recorder->GetChildDevices();
    if (!hub.CreateDevice(recorder, true, true))
        return false;
    for (TySpDeviceInfo channel : channels) {
        channel->SetParentDeviceIndex(recorder->GetDeviceIndex());
        if (!hub.CreateDevice(channel, true, true))
            return false;
    }
    const TySpDeviceInfo lobby = camera(QStringLiteral("Lobby"));
    const TySpDeviceInfo gate = camera(QStringLiteral("Gate"));
    if (!lobby || !gate)
        return false;
    for (const auto& member : {qMakePair(QStringLiteral("Front"), lobby), qMakePair(QStringLiteral("Back"), gate)}) {
        TySpDeviceGroupInfo group(new _DEVICE_GROUP_INFO);
        group->device_group_name = member.first;
        // The member list is text made from the device's index, so the cameras must be stored
        // before their groups.
        group->device_list = QString::number(member.second->GetDeviceIndex());
        if (!hub.CreateDeviceGroup(group, true))
            return false;
    }
    TySpUserGroupInfo guards(new tagUserGroupStruct);
    guards->user_group_name = QStringLiteral("Guards");
    guards->authority = 1055;
    if (!hub.CreateUserGroup(guards, true))
        return false;
    TySpUserInfo guard(new _JV_USER_INFO);
    guard->id = QStringLiteral("guard1");
    guard->password = QStringLiteral("Guard-Secret-1");
    // Index and GUID are read from the group after it was created, so the group has to be stored
    // before its user.
    guard->user_group_index = guards->user_group_index;
    guard->user_group_guid = guards->user_group_guid;
    if (!hub.CreateUser(guard, true))
        return false;
    TySpEventPolicy policy(new tagEventPolicyStruct);
    policy->eventin_type = 2;
    policy->eventin_devices = {lobby};
    policy->eventout_devices = {gate};
    if (!hub.CreateEventPolicy(policy, true))
        return false;

    TySpMapGroup group(new stMapGroup);
    group->map_group_guid = m_mapGroup = QGlobalConfig::CreateGUID();
    group->map_group_name = QStringLiteral("Site");
    TySpMap map = NewMap(QStringLiteral("Ground floor"));
    TySpMapDeviceGroup placed(new stMapDeviceGroup);
    placed->group_guid = QGlobalConfig::CreateGUID();
    placed->map_guid = map->map_guid;
    placed->group_name = QStringLiteral("Entrance");
    TySpMapDevice item(new stMapdevice);
    item->map_dev_guid = QGlobalConfig::CreateGUID();
    item->map_guid = map->map_guid;
    item->dev_guid = lobby->GetUniqueKey();
    item->dev_name = lobby->GetDeviceName(true);
    // The chain stops at the first failure and runs from parent to child: group, map, device
    // group, item.
    if (!hub.CreateMapGroup(group, true) || !hub.CreateMap(m_mapGroup, map, true)
        || !hub.CreateMapDeviceGroup(map->map_guid, placed, true) || !hub.CreateMapDevice(placed->group_guid, item, true))
        return false;
    // The fields as a program start reads them back from the rows, so that only what setup
    // changes differs.
    const std::unique_ptr<QGlobalConfig> stored = CTwoLivePanels::Loaded();
    // The values go from the stored row into the running record. A device without a row of its own
    // ends the preparation as failed.
    for (const TySpDeviceInfo& device : hub.GetAllDevice(true)) {
        const TySpDeviceInfo row = stored->GetDeviceByUniqueKey(device->GetUniqueKey());
        if (!row)
            return false;
        DEVICE_INFO::CopyDeviceDataUsingSetup(*row, *device);
    }
    return true;
}

// The calls pass false where they could store, so the edits stay in the copy and no row is written
// before the merge. The test makes them again on a fresh copy in each round.
void tst_SetupMergeAllOrNothing::Edit(QGlobalConfig* setup)
{
    QVERIFY(Named(setup, QStringLiteral("Lobby"))->SetDeviceName(QStringLiteral("Lobby East")));
    // Besides the row, this affects a live picture: the test shows "Gate" in a view and expects
    // that view to be released after the merge.
    Named(setup, QStringLiteral("Gate"))->SetAddress(QStringLiteral("192.0.2.9"));
    // Index 1 is the second channel. The first is shown in a view and has to keep it through the
    // merge.
    TySpDeviceInfo second = Named(setup, QStringLiteral("Vault"))->GetChildDevices().value(1);
    QVERIFY(second && setup->DeleteDevice(second, false));
    TySpDeviceInfo added = CEngineFixture::RecorderRecord(CEngineFixture::kRecorderModel, 2);
    added->SetDeviceName(QStringLiteral("Annex"));
    const QList<TySpDeviceInfo> channels = added->GetChildDevices();
    QVERIFY(setup->CreateDevice(added, false, false));
    QVERIFY(setup->CreateDevice(channels, false, false));

    const QList<TySpDeviceGroupInfo> groups = setup->GetAllDeviceGroup(true);
    TySpDeviceGroupInfo back = FirstNamed(groups, DeviceGroupName, QStringLiteral("Back"));
    QVERIFY(back && setup->DeleteDeviceGroup(back, false));
    FirstNamed(groups, DeviceGroupName, QStringLiteral("Front"))->devices << added;
    TySpDeviceGroupInfo annex(new _DEVICE_GROUP_INFO);
    annex->device_group_name = QStringLiteral("Annex only");
    // The new group refers to the new recorder by its record, not by an index in device_list, so
    // the merge has to store both and connect them.
    annex->devices = {added};
    QVERIFY(setup->CreateDeviceGroup(annex, false));

    TySpEventPolicy policy(new tagEventPolicyStruct);
    policy->eventin_type = 2;
    policy->eventin_devices = {added};
    // The search uses the new name, so the rename at the top must have been done already.
    policy->eventout_devices = {Named(setup, QStringLiteral("Lobby East"))};
    QVERIFY(setup->CreateEventPolicy(policy, false));
    QVERIFY(setup->DeleteEventPolicy(setup->GetAllEventPolicy(true).first()->event_policy_guid, false));

    QVERIFY(setup->DeleteUser(QStringLiteral("guard1"), false));
    TySpUserGroupInfo night(new tagUserGroupStruct);
    night->user_group_name = QStringLiteral("Night");
    night->authority = 33;
    QVERIFY(setup->CreateUserGroup(night, false));
    TySpUserInfo watch(new _JV_USER_INFO);
    watch->id = QStringLiteral("night1");
    watch->password = QStringLiteral("Night-Secret-2");
    watch->user_group_guid = night->user_group_guid;
    // The new user may use a device that is new as well, so the merge has to carry over a link
    // between two records that were both unknown to the running configuration.
    watch->allowed_devices.insert(added->GetGuid(), added);
    QVERIFY(setup->CreateUser(watch, false));

    // The map editor's marks: the stored map deleted with what is on it, a new one added.
    for (const TySpMap& map : setup->GetAllMap(true)) {
        map->is_deleted = true;
        // The marks follow the links down from the map to its device groups and on to their items.
        // The links themselves stay, and nothing is removed from the copy.
        for (const QString& groupId : setup->GetMapToMapDeviceGroup(map->map_guid)) {
            setup->GetMapDeviceGroup(groupId)->is_deleted = true;
            for (const QString& itemId : setup->GetMapDeviceGroupToDevice(groupId))
                setup->GetMapDevice(itemId)->is_deleted = true;
        }
    }
    // The new map is created after the loop, which would otherwise have marked it as deleted too.
    TySpMap upper = NewMap(QStringLiteral("Upper floor"));
    upper->is_new = true;
    QVERIFY(setup->CreateMap(m_mapGroup, upper, false));
    setup->SetChangeConfig(kEveryArea);
}

QStringList tst_SetupMergeAllOrNothing::Sessions()
{
    QStringList sessions;
    for (const QSharedPointer<CYVOManage>& session : m_panels.rig->engine.registry.GetAll())
        sessions << QStringLiteral("%1 %2").arg(session->GetID()).arg(session->GetDeviceGuid());
    sessions.sort();
    return sessions;
}

QStringList tst_SetupMergeAllOrNothing::Views()
{
    QStringList views;
    for (LivePanel* live : m_panels.lives) {
        // Four views per panel are listed in order, so an entry's index is panel * 4 + view: index
        // 5 is view 1 of the second panel. The list is not sorted, because the position matters
        // here.
        for (int view = 0; view < 4; ++view)
            views << live->GetDeviceID(view);
    }
    return views;
}

void tst_SetupMergeAllOrNothing::interruptedAtEveryWrite()
{
    QGlobalConfig& hub = Hub();
    // A channel of the recorder in one view, the camera that setup readdresses in another.
    const QList<QPair<int, TySpDeviceInfo>> placed = {
        {0, Named(&hub, QStringLiteral("Vault"))->GetChildDevices().value(0)}, {1, Named(&hub, QStringLiteral("Gate"))}};
    for (const auto& view : placed) {
        int at = view.first;
        TySpDeviceInfo device = view.second;
        m_panels.lives[view.first]->DeviceConnectStream(at, device);
    }
    CConfigFile file(hub.GetWorkDir() + QStringLiteral("/configDatabase.db3"));
    // The state to compare with is taken after the views were connected, so that their sessions
    // belong to it.
    const QStringList rows = file.Rows();
    const QStringList records = Described(&hub);
    const QStringList sessions = Sessions();
    const QStringList views = Views();
    QVERIFY(!views.at(0).isEmpty() && !views.at(5).isEmpty());
    QVERIFY(file.PlantFaults());

    const SELVANTAV2::DeviceViews shown(m_panels.window->GetMainPanel());
    int refused = 1;
    for (;; ++refused) {
        // Round N refuses the N-th row. If a merge writes 40 rows, rounds 1 to 40 fail and round
        // 41 goes through.
        file.RefuseWrite(refused);
        // Each round needs a new copy, as the one before has been through a merge that was broken
        // off. It is loaded from the file, which the checks below have shown to be unchanged.
        std::unique_ptr<QGlobalConfig> setup = CTwoLivePanels::Loaded();
        Edit(setup.get());
        SELVANTAV2::SetupMerge merge(setup.get(), &hub, shown, kEveryArea);
        if (merge.Run())
            break;
        QVERIFY2(merge.Failure().contains(kFault), qPrintable(merge.Failure()));
        // The same four comparisons follow each refusal: tables, running records, sessions and
        // views. The sessions and views are not part of the database, so a rollback there would
        // not bring them back.
        QCOMPARE(file.Rows(), rows);
        QCOMPARE(Described(&hub), records);
        QCOMPARE(Sessions(), sessions);
        QCOMPARE(Views(), views);
        // The limit ends the test if the merge keeps being refused, instead of letting it loop for
        // good.
        QVERIFY2(refused < 1000, "the merge never went through");
    }
    // Every row was written once the planted fault came after the last one.
    QCOMPARE(file.Written(), refused - 1);
    // A merge of this size has to write more than a few rows; a low number would mean that the
    // faults had hardly interrupted anything.
    QVERIFY(refused > 20);
    file.RemoveFaults();

    QVERIFY(Named(&hub, QStringLiteral("Lobby East")));
    QCOMPARE(Named(&hub, QStringLiteral("Gate"))->GetAddress(), QStringLiteral("192.0.2.9"));
    // One of the two channels was deleted in the copy, while "Annex" arrives with both of its own.
    QCOMPARE(Named(&hub, QStringLiteral("Vault"))->GetChildDevices().size(), 1);
    QCOMPARE(Named(&hub, QStringLiteral("Annex"))->GetChildDevices().size(), 2);
    QVERIFY(!hub.GetUser(QStringLiteral("guard1")));
    QVERIFY(hub.GetUser(QStringLiteral("night1")));
    // One map was deleted and one added, so the count is the same as before. The item went with
    // the old map, and the new one has none.
    QCOMPARE(hub.OutputGuidToMap().size(), 1);
    QVERIFY(hub.OutputGuidToMapDevice().isEmpty());
    QVERIFY(file.Rows() != rows);
    // The view of the readdressed camera was released, the channel's kept.
    QVERIFY(!Views().at(0).isEmpty());
    QVERIFY(Views().at(5).isEmpty());
    // A new start reads what the running configuration holds.
    std::unique_ptr<QGlobalConfig> restarted = CTwoLivePanels::Loaded();
    // Only the unique keys are compared, sorted, so the order in which a start loads the devices
    // does not matter.
    QCOMPARE(Keys(restarted->GetAllDevice(true), DeviceKey), Keys(hub.GetAllDevice(true), DeviceKey));
    // The streams that the test opened are closed before the panels are taken down.
    for (LivePanel* live : m_panels.lives)
        live->CloseStreamAll();
}

QTEST_MAIN(tst_SetupMergeAllOrNothing)
#include "tst_SetupMergeAllOrNothing.moc"
