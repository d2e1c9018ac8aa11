// The user groups and users of a setup copy merged into the running configuration over the
// hub's SQLite file, without widgets: the records kept point at running records only, the
// rows read back as a new start would read them.

#include "CDialogTestHub.h"
#include "QGlobalConfig.h"
#include "DeviceViews.h"
#include "SetupMerge.h"
#include "SqlFile.h"
#include "StatusTabRows.h"
#include "UserSetupFixture.h"

#include <QtTest>

#include <memory>

namespace {

// The first test stores this text, searches the stored column for it and logs in with it, so one
// constant has to serve all three.
const QString kPassword = QStringLiteral("Op1-Secret-5");

// The destination of each merge here. It is fetched from the singleton on every call, so the
// checks look at the live configuration and not at a setup copy.
QGlobalConfig* Running()
{
    return QGlobalConfig::GetInstance();
}

// Searches by name because the tests never set a group's guid themselves. The first match wins,
// and a null pointer means no such group, which the later tests use to prove a deletion.
TySpUserGroupInfo GroupNamed(QGlobalConfig* config, const QString& name)
{
    for (const TySpUserGroupInfo& group : config->GetAllUserGroup(true)) {
        if (group->user_group_name == name)
            return group;
    }
    return {};
}

// Compares shared pointers, not contents: a record left over from the setup copy fails even if its
// fields equal those of the running one. An empty map passes, so the tests compare the device and
// device group counts separately.
template <class Record>
bool AllIn(const QMap<QString, QSharedPointer<Record>>& records, const QList<QSharedPointer<Record>>& running)
{
    for (const QSharedPointer<Record>& record : records) {
        if (!running.contains(record))
            return false;
    }
    return true;
}

} // namespace

// Qt Test runs the slots in declaration order, and they share one database. The first test creates
// Operators and op1, the second deletes the group but keeps the user, and the third deletes the
// user, so the order must stay.
class tst_SetupUserMerge : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void addedGroupAndUserPointAtRunningRecords();
    void userOfARemovedGroupAndTheBuiltInAccount();
    void removedUserLeavesItsRow();

private:
    // One hub for the whole class: what a test merges is still in its database when the next one
    // starts.
    CDialogTestHub m_hub;
};

void tst_SetupUserMerge::initTestCase()
{
    // A failure here or in the next line makes Qt Test skip all the test functions, so none of
    // them runs without the fixture's data.
    QVERIFY(m_hub.Start());
    QVERIFY(UserSetupFixture::Store());
}

void tst_SetupUserMerge::cleanupTestCase()
{
    StatusTabRows::RemoveAll();
    m_hub.Stop();
}

// A group made in setup with the recorder, and a user of it with the recorder, two device
// groups and the favorite: stored with running references, the recorder's channels in the
// texts, the password not in clear and read back by a new start.
void tst_SetupUserMerge::addedGroupAndUserPointAtRunningRecords()
{
    auto setup = UserSetupFixture::SetupCopy();
    TySpUserGroupInfo group(new tagUserGroupStruct);
    group->user_group_name = QStringLiteral("Operators");
    group->permission_level = 1;
    group->authority = 1055;
    TySpDeviceInfo recorder;
    // The prefix takes the recorder together with its channels, while only the exact name picks
    // the recorder itself, whose index is looked up in the stored text later.
    for (const TySpDeviceInfo& device : setup->GetAllDevice(true)) {
        if (device->GetDeviceName(true).startsWith(QLatin1String("NVR")))
            group->allowed_devices.insert(device->GetGuid(), device);
        if (device->GetDeviceName(true) == QLatin1String("NVR"))
            recorder = device;
    }
    // One recorder and four channels. Checking the count before the merge shows that a different
    // number afterwards comes from the merge and not from the fixture.
    QCOMPARE(group->allowed_devices.size(), 5);
    const TySpFavoriteInfo favorite = setup->GetAllFavorite(true).first();
    group->allowed_favorites.insert(favorite->favorite_guid, favorite);
    // The group must be created before the user is filled in: the test never assigns
    // user_group_guid, yet the user copies it from the group below.
    QVERIFY(setup->CreateUserGroup(group, false));

    TySpUserInfo user(new _JV_USER_INFO);
    user->id = QStringLiteral("op1");
    user->user_name = QStringLiteral("Operator One");
    user->password = kPassword;
    user->permission_level = 1;
    user->authority = 1047;
    user->user_group_guid = group->user_group_guid;
    // The maps are copied, but their pointers still lead to records of the setup copy. The merge
    // has to exchange them for running ones.
    user->allowed_devices = group->allowed_devices;
    user->allowed_favorites = group->allowed_favorites;
    for (const TySpDeviceGroupInfo& deviceGroup : setup->GetAllDeviceGroup(true)) {
        // Leaving out B gives two device groups, the number expected in memory and in the row
        // below.
        if (deviceGroup->device_group_name != QLatin1String("B"))
            user->allowed_device_groups.insert(deviceGroup->device_group_guid, deviceGroup);
    }
    QVERIFY(setup->CreateUser(user, false));

    QVERIFY(SELVANTAV2::SetupMerge(setup.get(), Running(), SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeUsers).Run());
    // The copy is released before the checks, so they cannot read from it. The recorder pointer
    // holds its own reference and stays usable for its unique key.
    setup.reset();

    const TySpUserGroupInfo stored = GroupNamed(Running(), QStringLiteral("Operators"));
    QVERIFY(stored);
    QVERIFY(!stored->unique_key.isEmpty());
    QCOMPARE(stored->allowed_devices.size(), 5);
    QVERIFY(AllIn(stored->allowed_devices, Running()->GetAllDevice(true)));
    QVERIFY(AllIn(stored->allowed_favorites, Running()->GetAllFavorite(true)));
    const TySpUserInfo op1 = Running()->GetUser(QStringLiteral("op1"));
    QVERIFY(op1);
    // The link to the group is held twice, as an index and as a guid, and both must name the
    // merged group. The index is also what the user's row stores.
    QCOMPARE(op1->user_group_index, stored->user_group_index);
    QCOMPARE(op1->user_group_guid, stored->user_group_guid);
    QVERIFY(AllIn(op1->allowed_devices, Running()->GetAllDevice(true)));
    QVERIFY(AllIn(op1->allowed_device_groups, Running()->GetAllDeviceGroup(true)));
    QVERIFY(AllIn(op1->allowed_favorites, Running()->GetAllFavorite(true)));
    QCOMPARE(op1->allowed_device_groups.size(), 2);

    // Reads the database file directly, so the checks below do not depend on what the
    // configuration holds in memory.
    SqlFile sql(m_hub.DatabasePath());
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT authority FROM tbl_user_groups WHERE user_group_name = 'Operators'"))
                 .toInt(),
             1055);
    // The column holds device indexes joined by commas. An empty text would split into one empty
    // entry, so the count of five also rules out an empty column.
    const QStringList groupDevices =
        sql.Scalar(QStringLiteral("SELECT allow_device FROM tbl_user_groups WHERE user_group_name = 'Operators'"))
            .toString()
            .split(QLatin1Char(','));
    QCOMPARE(groupDevices.size(), 5);
    // The index is taken from the running device found by the recorder's unique key, not from the
    // setup record, because the text must name running devices.
    QVERIFY(groupDevices.contains(QString::number(Running()->GetDeviceByUniqueKey(recorder->GetUniqueKey())
                                                       ->GetDeviceIndex())));
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT user_group_index FROM tbl_users WHERE id = 'op1'")).toInt(),
             stored->user_group_index);
    const QString userDevices =
        sql.Scalar(QStringLiteral("SELECT allow_device FROM tbl_users WHERE id = 'op1'")).toString();
    QCOMPARE(userDevices.split(QLatin1Char(',')).size(), 5);
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT allow_device_group FROM tbl_users WHERE id = 'op1'"))
                 .toString()
                 .split(QLatin1Char(','))
                 .size(),
             2);
    QVERIFY(!sql.Scalar(QStringLiteral("SELECT allow_favorite FROM tbl_users WHERE id = 'op1'")).isNull());
    const QString storedPassword =
        sql.Scalar(QStringLiteral("SELECT password FROM tbl_users WHERE id = 'op1'")).toString();
    QVERIFY(!storedPassword.isEmpty());
    // The stored form is not compared with a fixed value. It only has to be non-empty and free of
    // the plain text; the login below shows that it can still be matched.
    QVERIFY2(!storedPassword.contains(kPassword), "the password is stored in clear");

    // A new start reads the user back and lets it log in with its password.
    auto restarted = UserSetupFixture::SetupCopy();
    QVERIFY(restarted->Set_LoginUser(QStringLiteral("op1"), kPassword, false));
    // Five devices again show that the indexes in the row were turned back into device records on
    // reading.
    QCOMPARE(restarted->GetUser(QStringLiteral("op1"))->allowed_devices.size(), 5);
}

// A user whose group was deleted in setup keeps no group; the built-in account renamed
// in setup keeps its three all-flags.
void tst_SetupUserMerge::userOfARemovedGroupAndTheBuiltInAccount()
{
    auto setup = UserSetupFixture::SetupCopy();
    // Needs the group stored by the previous test, as the search result is used directly.
    QVERIFY(setup->DeleteUserGroup(GroupNamed(setup.get(), QStringLiteral("Operators"))->user_group_guid, false));
    const TySpUserInfo builtIn = setup->GetUser(QStringLiteral("qorvy"));
    builtIn->user_name = QStringLiteral("Chief");
    // The flags are cleared in the copy only. The new name must arrive in the running record while
    // the flags stay true there, so the test shows that the account was merged and not just
    // skipped.
    builtIn->all_devices = builtIn->all_favorites = builtIn->all_device_groups = false;

    QVERIFY(SELVANTAV2::SetupMerge(setup.get(), Running(), SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeUsers).Run());
    setup.reset();

    QVERIFY(!GroupNamed(Running(), QStringLiteral("Operators")));
    const TySpUserInfo op1 = Running()->GetUser(QStringLiteral("op1"));
    // Index 0 together with an empty guid stands for a user without a group. The user itself must
    // survive the deletion of its group, and its row must hold 0 too.
    QCOMPARE(op1->user_group_index, 0);
    QVERIFY(op1->user_group_guid.isEmpty());
    const TySpUserInfo qorvy = Running()->GetUser(QStringLiteral("qorvy"));
    QCOMPARE(qorvy->user_name, QStringLiteral("Chief"));
    QVERIFY(qorvy->all_devices && qorvy->all_favorites && qorvy->all_device_groups);
    SqlFile sql(m_hub.DatabasePath());
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_user_groups WHERE user_group_name = 'Operators'"))
                 .toInt(),
             0);
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT user_group_index FROM tbl_users WHERE id = 'op1'")).toInt(), 0);
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT user_name FROM tbl_users WHERE id = 'qorvy'")).toString(),
             QStringLiteral("Chief"));
}

// The user deleted in the copy must vanish from the running configuration and from its table,
// while the other account stays.
void tst_SetupUserMerge::removedUserLeavesItsRow()
{
    auto setup = UserSetupFixture::SetupCopy();
    QVERIFY(setup->DeleteUser(QStringLiteral("op1"), false));
    QVERIFY(SELVANTAV2::SetupMerge(setup.get(), Running(), SELVANTAV2::DeviceViews({}), QGlobalConfig::ChangeUsers).Run());
    QVERIFY(!Running()->GetUser(QStringLiteral("op1")));
    QVERIFY(Running()->GetUser(QStringLiteral("qorvy")));
    SqlFile sql(m_hub.DatabasePath());
    QCOMPARE(sql.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_users WHERE id = 'op1'")).toInt(), 0);
}

// The class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(tst_SetupUserMerge)
#include "tst_SetupUserMerge.moc"
