// The device groups and event policies of a setup copy merged into the running
// configuration over the hub's SQLite file, without widgets: a recorder's channels go with
// it, a channel without its recorder stays a member, a policy's target is the running
// channel; the rows read back as a new start reads them, and every table holds what the
// edit should have written, no more.

#include "CConfigTables.h"
#include "CDialogTestHub.h"
#include "QGlobalConfig.h"
#include "DeviceType.h"
#include "DeviceViews.h"
#include "SetupMerge.h"
#include "SqlFile.h"
#include "StatusTabRows.h"
#include "UserSetupFixture.h"

#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The target of every merge here. It is used only after m_hub.Start() in initTestCase.
QGlobalConfig* Running()
{
    return QGlobalConfig::GetInstance();
}

// Gives the first match or null, so callers verify the result where a missing name is possible.
// Channels are found too, such as "NVR CH2".
TySpDeviceInfo DeviceNamed(QGlobalConfig* config, const QString& name)
{
    for (const TySpDeviceInfo& device : config->GetAllDevice(true)) {
        if (device->GetDeviceName(true) == name)
            return device;
    }
    return {};
}

// Setup copies and the running configuration hold separate group objects, so the name is what
// links them. It has to be unique for the tests to mean the same group on both sides.
TySpDeviceGroupInfo GroupNamed(QGlobalConfig* config, const QString& name)
{
    for (const TySpDeviceGroupInfo& group : config->GetAllDeviceGroup(true)) {
        if (group->device_group_name == name)
            return group;
    }
    return {};
}

// Takes a plain function, so the device type predicates can be passed as they are.
TySpDeviceInfo FirstOfKind(QGlobalConfig* config, bool (*kind)(JV_DEVICE_TYPE))
{
    for (const TySpDeviceInfo& device : config->GetAllDevice(true)) {
        if (kind(device->GetDeviceType()))
            return device;
    }
    return {};
}

// Sorted, so that comparisons ignore member order. Expected lists must therefore be written in
// sorted order, as {"Door", "NVR CH4"} is.
QStringList Names(const QList<TySpDeviceInfo>& devices)
{
    QStringList names;
    for (const TySpDeviceInfo& device : devices)
        names << device->GetDeviceName(true);
    names.sort();
    return names;
}

} // namespace

// The tests follow one pattern: load a setup copy from the rows, edit it, merge it into Running(),
// drop it, then check the running objects, the tables and often a freshly loaded configuration.
// The database is filled once, so edits carry over from one data row and test to the next, and a
// test that changes something others look up by name has to put it back.
class tst_SetupGroupMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void groupMembers_data();
    void groupMembers();
    void policyTargetingAChannelKeepsItsIndex();
    void deviceTakenOutOfAGroupLeavesIt_data();
    void deviceTakenOutOfAGroupLeavesIt();
    void saveWritesOnlyTheEdit_data();
    void saveWritesOnlyTheEdit();

private:
    // The device names of a group's stored device_list.
    QStringList StoredMembers(const QString& group) const;

    CDialogTestHub m_hub;
};

void tst_SetupGroupMerge::initTestCase()
{
    QVERIFY(m_hub.Start());
    QVERIFY(UserSetupFixture::Store());
    // As the windows make a group (top-level devices), and as a configuration made elsewhere
    // may hold one: recorder channels without their recorder.
    const QPair<const char*, QStringList> groups[] = {{"Cameras", {"Door", "NVR"}}, {"Channels", {"NVR CH2", "NVR CH3"}}};
    for (const auto& named : groups) {
        TySpDeviceGroupInfo group(new _DEVICE_GROUP_INFO);
        group->device_group_name = QLatin1String(named.first);
        QStringList indexes;
        for (const QString& member : named.second) {
            const TySpDeviceInfo device = DeviceNamed(Running(), member);
            QVERIFY(device);
            indexes << QString::number(device->GetDeviceIndex());
        }
        // Members are stored as device indexes joined by commas: devices 3 and 8 would give "3,8".
        // StoredMembers takes the same text apart again.
        group->device_list = indexes.join(QLatin1Char(','));
        QVERIFY(Running()->CreateDeviceGroup(group, true));
    }
}

void tst_SetupGroupMerge::cleanupTestCase()
{
    StatusTabRows::RemoveAll();
    m_hub.Stop();
}

// Reads the database file directly and not through the running configuration, so it shows what was
// really written. The indexes from device_list are looked up one at a time in tbl_devices.
QStringList tst_SetupGroupMerge::StoredMembers(const QString& group) const
{
    SqlFile sql(m_hub.DatabasePath());
    const QString list =
        sql.Scalar(QStringLiteral("SELECT device_list FROM tbl_device_groups WHERE device_group_name = '%1'").arg(group))
            .toString();
    QStringList names;
    for (int index : QGlobalConfig::IndexesFromText(list))
        names << sql.Scalar(QStringLiteral("SELECT device_name FROM tbl_devices WHERE device_index = %1").arg(index))
                     .toString();
    names.sort();
    return names;
}

// "members" is what the edit puts into the group and "stored" what should remain. A recorder
// stands for its own channels, so NVR with CH1 and CH2 becomes NVR alone, while a channel listed
// without its recorder is kept.
void tst_SetupGroupMerge::groupMembers_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QStringList>("stored");
    const QStringList recorderAndTwo{"NVR", "NVR CH1", "NVR CH2"};
    QTest::newRow("added: recorder and two of its channels") << "New" << recorderAndTwo << QStringList{"NVR"};
    QTest::newRow("added: a lone channel") << "Lone" << QStringList{"NVR CH3"} << QStringList{"NVR CH3"};
    QTest::newRow("kept: recorder and two of its channels") << "B" << recorderAndTwo << QStringList{"NVR"};
    QTest::newRow("kept: a lone channel") << "C" << QStringList{"Door", "NVR CH4"} << QStringList{"Door", "NVR CH4"};
}

void tst_SetupGroupMerge::groupMembers()
{
    QFETCH(QString, group);
    QFETCH(QStringList, members);
    QFETCH(QStringList, stored);
    auto setup = UserSetupFixture::SetupCopy();
    TySpDeviceGroupInfo edited = GroupNamed(setup.get(), group);
    // The lookup decides between adding and editing, not the label of the data row. "New" and
    // "Lone" must not exist yet, while "B" and "C" must come from the fixture.
    const bool added = !edited;
    if (added) {
        edited.reset(new _DEVICE_GROUP_INFO);
        edited->device_group_name = group;
    }
    QList<TySpDeviceInfo> devices;
    for (const QString& name : qAsConst(members)) {
        // The members have to be the setup copy's own records. Turning them into running ones is
        // the merge's task, checked further down.
        devices << DeviceNamed(setup.get(), name);
        QVERIFY(devices.last());
    }
    // As the Devices page saves a group: its members, channels included.
    edited->devices = devices;
    // A group that was found is edited in place and is already part of the copy; only a new one
    // has to be registered.
    if (added)
        QVERIFY(setup->CreateDeviceGroup(edited, false));

    // No panels are passed, so there are no views for the merge to update.
    QVERIFY(SELVANTAV2::SetupMerge(setup.get(), Running(), SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeDevices).Run());
    setup.reset();

    QCOMPARE(StoredMembers(group), stored);
    const TySpDeviceGroupInfo running = GroupNamed(Running(), group);
    QVERIFY(running);
    // The list in memory must be reduced in the same way as the row, or the program would show
    // other members until its next start.
    QCOMPARE(Names(running->devices), stored);
    for (const TySpDeviceInfo& device : qAsConst(running->devices))
        QCOMPARE(Running()->GetDevice(device->GetGuid()), device);
    // A new start reads the same members.
    auto restarted = UserSetupFixture::SetupCopy();
    const TySpDeviceGroupInfo reloaded = GroupNamed(restarted.get(), group);
    QVERIFY(reloaded);
    QCOMPARE(Names(reloaded->devices), stored);
}

// Here the merge is told that events changed, not devices. The policy must end up aimed at the
// channel itself and not at its recorder.
void tst_SetupGroupMerge::policyTargetingAChannelKeepsItsIndex()
{
    auto setup = UserSetupFixture::SetupCopy();
    TySpEventPolicy policy = TySpEventPolicy::create();
    policy->eventin_type = 2;
    policy->eventin_devices = {DeviceNamed(setup.get(), QStringLiteral("Door"))};
    policy->eventout_type = 0;
    policy->eventout_devices = {DeviceNamed(setup.get(), QStringLiteral("NVR CH2"))};
    // DeviceNamed returns null for an unknown name, which would otherwise go into the policy
    // unnoticed.
    QVERIFY(policy->eventin_devices.first() && policy->eventout_devices.first());
    QVERIFY(setup->CreateEventPolicy(policy, false));

    QVERIFY(SELVANTAV2::SetupMerge(setup.get(), Running(), SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeEvents).Run());
    setup.reset();

    const TySpDeviceInfo channel = DeviceNamed(Running(), QStringLiteral("NVR CH2"));
    QVERIFY(channel);
    SqlFile sql(m_hub.DatabasePath());
    // The query has no WHERE clause and so relies on this being the only policy in the table. A
    // test that stored another one earlier would break it, as well as the size check below.
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT eventout_device_list FROM tbl_eventpolicy")).toString(),
             QString::number(channel->GetDeviceIndex()));
    const QList<TySpEventPolicy> stored = Running()->GetAllEventPolicy(true);
    QCOMPARE(stored.size(), 1);
    QCOMPARE(stored.first()->eventout_devices, QList<TySpDeviceInfo>{channel});
}

// The second row changes the device's own record in the same merge, so the link must go both when
// only the group differs and when the device does too.
void tst_SetupGroupMerge::deviceTakenOutOfAGroupLeavesIt_data()
{
    QTest::addColumn<bool>("renamed");
    QTest::newRow("device otherwise unchanged") << false;
    QTest::newRow("device renamed too") << true;
}

// A device that setup takes out of a group is no longer linked to it, so that dropping the
// group on a view no longer stands for the device.
void tst_SetupGroupMerge::deviceTakenOutOfAGroupLeavesIt()
{
    QFETCH(bool, renamed);
    // Each call loads a fresh copy, so the second merge starts from the rows that the first one
    // wrote.
    const auto merge = [](const std::function<void(QGlobalConfig*)>& edit) {
        auto setup = UserSetupFixture::SetupCopy();
        edit(setup.get());
        return SELVANTAV2::SetupMerge(setup.get(), Running(), SELVANTAV2::DeviceViews({}),
                                      QGlobalConfig::ChangeDevices)
            .Run();
    };
    // Puts Door into group A first. Without this link, verified below, its absence at the end
    // would prove nothing.
    QVERIFY(merge([](QGlobalConfig* setup) {
        GroupNamed(setup, QStringLiteral("A"))->devices = {DeviceNamed(setup, QStringLiteral("Door"))};
    }));
    // Follows the link from the device to its groups, the opposite direction to the group's device
    // list. Both have to be cleared.
    const auto groupsOfDoor = [] {
        QStringList names;
        for (const TySpDeviceGroupInfo& group : DeviceNamed(Running(), QStringLiteral("Door"))->GetAllGroup())
            names << group->device_group_name;
        return names;
    };
    QVERIFY(groupsOfDoor().contains(QStringLiteral("A")));

    QVERIFY(merge([renamed](QGlobalConfig* setup) {
        GroupNamed(setup, QStringLiteral("A"))->devices.clear();
        if (renamed)
            DeviceNamed(setup, QStringLiteral("Door"))->SetDeviceName(QStringLiteral("Door West"));
    }));
    if (renamed) {
        // groupsOfDoor looks the camera up as "Door" and uses the result unchecked, so the name
        // has to be restored before the next call. Finding "Door West" also shows that the rename
        // reached the running record.
        TySpDeviceInfo door = DeviceNamed(Running(), QStringLiteral("Door West"));
        QVERIFY(door && door->SetDeviceName(QStringLiteral("Door")));
    }
    QVERIFY(!groupsOfDoor().contains(QStringLiteral("A")));
    QVERIFY(GroupNamed(Running(), QStringLiteral("A"))->devices.isEmpty());
    QVERIFY(SqlFile(m_hub.DatabasePath())
                .Scalar(QStringLiteral("SELECT device_list FROM tbl_device_groups WHERE device_group_name = 'A'"))
                .toString()
                .isEmpty());
}

// The wording matters: an ending of "recorder" selects the recorder instead of a camera, and a
// start of "delete" selects the deletion. The deletions come last because their devices are
// missing for the rows after them.
void tst_SetupGroupMerge::saveWritesOnlyTheEdit_data()
{
    QTest::addColumn<QString>("edit");
    QTest::newRow("nothing changed") << "none";
    QTest::newRow("a camera renamed") << "rename camera";
    QTest::newRow("the group of channels renamed") << "rename group";
    QTest::newRow("a camera deleted") << "delete camera";
    QTest::newRow("the recorder deleted with its channels") << "delete recorder";
}

// The merge of an edit made as the Devices page makes it writes that edit into the tables and
// nothing else: every group keeps its members, channels without their recorder included, and
// a new start reads the groups the running configuration holds.
void tst_SetupGroupMerge::saveWritesOnlyTheEdit()
{
    QFETCH(QString, edit);
    // Taken before the edit and then adjusted by hand for each case, so a stray write to any
    // compared value shows up as a difference.
    CConfigTables expected;
    QVERIFY(expected.Read(m_hub.DatabasePath()));
    auto setup = UserSetupFixture::SetupCopy();
    // The group and no-change rows pick a camera as well, though they do not edit it.
    const TySpDeviceInfo device = FirstOfKind(setup.get(), edit.endsWith(QLatin1String("recorder")) ? IsNVRDevice : IsCameraDevice);
    QVERIFY(device);
    const QString row = QString::number(device->GetDeviceIndex());
    if (edit == QLatin1String("rename camera")) {
        // What the modify dialog hands back: a copy of the record.
        TySpDeviceInfo copy(new DEVICE_INFO);
        DEVICE_INFO::CopyEssentialData(*device, *copy);
        // A camera named "Door" would become "Door East". Only the device_name value of its row is
        // expected to differ.
        copy->SetDeviceName(device->GetDeviceName() + QStringLiteral(" East"));
        QVERIFY(setup->UpdateDevice(copy, false));
        expected.ExpectValue(QStringLiteral("tbl_devices"), row, QStringLiteral("device_name"), copy->GetDeviceName());
    } else if (edit == QLatin1String("rename group")) {
        const TySpDeviceGroupInfo group = GroupNamed(setup.get(), QStringLiteral("Channels"));
        QVERIFY(group);
        // The group is changed in place with no update call, so the merge has to notice the new
        // name by itself.
        group->device_group_name = QStringLiteral("Ring");
        expected.ExpectValue(QStringLiteral("tbl_device_groups"), QString::number(group->device_group_index),
                             QStringLiteral("device_group_name"), group->device_group_name);
    } else if (edit.startsWith(QLatin1String("delete"))) {
        QVERIFY(setup->DeleteDevice(QList<TySpDeviceInfo>{device}, false));
        QVERIFY(setup->removeDevicetoMap(device, false));
        // Only the index of the deleted device is passed, for the recorder too, although its
        // channels go with it. The shared pointer keeps the record readable after its deletion.
        expected.ExpectDevicesDeleted({device->GetDeviceIndex()});
    }

    QVERIFY(SELVANTAV2::SetupMerge(setup.get(), Running(), SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeDevices).Run());
    setup.reset();

    CConfigTables written;
    QVERIFY(written.Read(m_hub.DatabasePath()));
    const CConfigTables::Comparison comparison = CConfigTables::Compare(expected, written);
    QVERIFY2(comparison.rowsDiffering == 0, qPrintable(comparison.differences.join(QLatin1Char('\n'))));
    // Guards against a comparison that passes because it looked at too few rows.
    QVERIFY(comparison.rowsCompared >= expected.RowCount());
    auto restarted = UserSetupFixture::SetupCopy();
    for (const TySpDeviceGroupInfo& group : Running()->GetAllDeviceGroup(true)) {
        // Lookup is by the running name, so after the group's rename the reloaded configuration
        // must know it as "Ring".
        const TySpDeviceGroupInfo reloaded = GroupNamed(restarted.get(), group->device_group_name);
        QVERIFY2(reloaded, qPrintable(group->device_group_name));
        QCOMPARE(Names(reloaded->devices), Names(group->devices));
    }
}

QTEST_MAIN(tst_SetupGroupMerge)
#include "tst_SetupGroupMerge.moc"
