/*
 * Checks how QConfigDatabase stores users and user groups. Records built by MakeUser and MakeGroup
 * are inserted alone or as a list, then read back through the class, while SqlFile looks at raw
 * columns, plants rows or makes inserts fail. The inserts write index and unique key into the
 * caller's records, and a failed list must undo that in the records as well as in the table. The
 * last test runs single inserts and failing lists from two threads on one database object.
 */
#include "ConfigDatabaseFixture.h"
#include "SeedEncryption.h"
#include "SqlFile.h"

#include <QRegularExpression>
#include <QtTest>

#include <thread>

namespace {

// user_roundTripWithEncryptedPassword compares these fixed values as literals, so a change here
// has to be made there too. Index and unique key are left for the insert to set.
TySpUserInfo MakeUser(const QString& id, const QString& password = QStringLiteral("secret"))
{
    TySpUserInfo user = TySpUserInfo::create();
    user->id = id;
    user->password = password;
    user->user_name = QStringLiteral("Name of ") + id;
    user->user_group_index = 3;
    user->permission_level = 2;
    user->authority = 4095;
    user->allow_device = QStringLiteral("1,2");
    user->allow_favorite = QStringLiteral("4");
    user->allow_device_group = QStringLiteral("5,6");
    return user;
}

// Parents are named by key, not by row index: parentGuid refers to the user_group_guid of another
// group in the same list. Left empty, it makes a top-level group.
TySpUserGroupInfo MakeGroup(const QString& name, const QString& guid = {}, const QString& parentGuid = {})
{
    TySpUserGroupInfo group = TySpUserGroupInfo::create();
    group->user_group_name = name;
    group->user_group_guid = guid;
    group->parent_user_group_guid = parentGuid;
    group->authority = 4095;
    group->permission_level = 1;
    return group;
}

bool IsBracedUuid(const QString& text)
{
    // Static, so the pattern object is built once. It accepts lower-case hex digits only, and the
    // anchors refuse text around the braces.
    static const QRegularExpression braced(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    return braced.match(text).hasMatch();
}

} // namespace

class tst_QConfigDatabaseUsers : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void user_roundTripWithEncryptedPassword_data();
    void user_roundTripWithEncryptedPassword();
    void user_uniqueKeyIsNewOnInsertAndKeptOnUpdate();
    void userList_isAllOrNothing();
    void damagedRow_readsWithoutCrash();
    void isExistAdminAccount_data();
    void isExistAdminAccount();
    void adminGroupIndex_data();
    void adminGroupIndex();
    void groupList_takesParentsFromTheList();
    void groupList_isAllOrNothing();
    void missingRows_updateAndDeleteSucceed();
    void twoThreads_writeWithoutCrossCommit();

private:
    std::unique_ptr<ConfigDatabaseFixture> m_fixture;
};

void tst_QConfigDatabaseUsers::init()
{
    m_fixture = std::make_unique<ConfigDatabaseFixture>();
    QVERIFY(m_fixture->IsReady());
}

void tst_QConfigDatabaseUsers::cleanup()
{
    m_fixture.reset();
}

void tst_QConfigDatabaseUsers::user_roundTripWithEncryptedPassword_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("password");
    QTest::newRow("plain") << QStringLiteral("operator") << QStringLiteral("secret");
    QTest::newRow("quotes") << QStringLiteral("o'brien\"; DROP TABLE tbl_users; --") << QStringLiteral("it's \"x\"");
    QTest::newRow("non-ascii, empty password") << QStringLiteral("사용자") << QString();
}

void tst_QConfigDatabaseUsers::user_roundTripWithEncryptedPassword()
{
    QFETCH(QString, id);
    QFETCH(QString, password);
    auto& database = m_fixture->Database();
    const TySpUserInfo user = MakeUser(id, password);
    QVERIFY(database.insertTblUsers(user));
    QVERIFY(user->user_index > 0);
    QVERIFY(IsBracedUuid(user->unique_key));

    SqlFile file(m_fixture->Path());
    // Read past the class to see what is really in the column: not the plain password, and not
    // empty even when the password is empty.
    const QString stored = file.Scalar(QStringLiteral("SELECT password FROM tbl_users;")).toString();
    QVERIFY(!stored.isEmpty());
    QVERIFY(stored != password);
    QCOMPARE(DecryptStrBySEED(stored), password);

    QList<TySpUserInfo> users;
    QVERIFY(database.selectTblUsers(users));
    QCOMPARE(users.size(), 1);
    const TySpUserInfo& read = users.first();
    QCOMPARE(read->user_index, user->user_index);
    QCOMPARE(read->id, id);
    QCOMPARE(read->password, password);
    // QCOMPARE treats null and empty strings as equal, so this needs its own check. A null
    // password is what damagedRow_readsWithoutCrash expects for stored text that can't be
    // decrypted; an empty password must stay distinct from that.
    QVERIFY(!read->password.isNull());
    QCOMPARE(read->user_name, user->user_name);
    QCOMPARE(read->user_group_index, 3);
    QCOMPARE(read->permission_level, 2);
    QCOMPARE(read->authority, quint64(4095));
    QCOMPARE(read->allow_device, QStringLiteral("1,2"));
    QCOMPARE(read->allow_favorite, QStringLiteral("4"));
    QCOMPARE(read->allow_device_group, QStringLiteral("5,6"));
    QCOMPARE(read->unique_key, user->unique_key);
}

// The database gives out the key: {caller} is replaced at insertion by a new UUID, and {ignored}
// doesn't reach the table on update, though the other changed fields do.
void tst_QConfigDatabaseUsers::user_uniqueKeyIsNewOnInsertAndKeptOnUpdate()
{
    auto& database = m_fixture->Database();
    const TySpUserInfo user = MakeUser(QStringLiteral("a"));
    user->unique_key = QStringLiteral("{caller}");
    QVERIFY(database.insertTblUsers(user));
    const QString key = user->unique_key;
    QVERIFY(IsBracedUuid(key));

    user->user_name = QStringLiteral("renamed");
    user->password = QStringLiteral("new password");
    user->unique_key = QStringLiteral("{ignored}");
    QVERIFY(database.updateTblUsers(user));

    QList<TySpUserInfo> users;
    QVERIFY(database.selectTblUsers(users));
    QCOMPARE(users.size(), 1);
    QCOMPARE(users.first()->unique_key, key);
    QCOMPARE(users.first()->user_name, QStringLiteral("renamed"));
    QCOMPARE(users.first()->password, QStringLiteral("new password"));
}

void tst_QConfigDatabaseUsers::userList_isAllOrNothing()
{
    auto& database = m_fixture->Database();
    QVERIFY(!database.insertTblUsers(QList<TySpUserInfo>{}));

    // Both have the same login id, so the first goes in and the second fails. Index 77 and key
    // {before} are markers: the insert overwrites them in the first record, and they must be back
    // once the list is rolled back.
    const TySpUserInfo first = MakeUser(QStringLiteral("same"));
    const TySpUserInfo second = MakeUser(QStringLiteral("same"));
    first->user_index = 77;
    first->unique_key = QStringLiteral("{before}");
    QVERIFY(!database.insertTblUsers(QList<TySpUserInfo>{first, second}));
    QCOMPARE(first->user_index, 77);
    QCOMPARE(first->unique_key, QStringLiteral("{before}"));
    QList<TySpUserInfo> users;
    QVERIFY(database.selectTblUsers(users));
    QVERIFY(users.isEmpty());

    // first can be inserted now, which works only if its login id went with the rollback.
    QVERIFY(database.insertTblUsers(QList<TySpUserInfo>{first, MakeUser(QStringLiteral("other"))}));
    QVERIFY(database.selectTblUsers(users));
    QCOMPARE(users.size(), 2);
    // A second row with a login id that exists already is refused.
    QVERIFY(!database.insertTblUsers(MakeUser(QStringLiteral("other"))));
}

void tst_QConfigDatabaseUsers::damagedRow_readsWithoutCrash()
{
    {
        SqlFile file(m_fixture->Path());
        // One unusable column must not cost the row: text that can't be decrypted gives a null
        // password, a NULL authority reads as 0, and the user is still listed.
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_users ( id, password, authority ) "
                                         "VALUES ( 'x', 'not a stored password', NULL );")));
    }
    QList<TySpUserInfo> users;
    QVERIFY(m_fixture->Database().selectTblUsers(users));
    QCOMPARE(users.size(), 1);
    QVERIFY(users.first()->password.isNull());
    QCOMPARE(users.first()->authority, quint64(0));
}

// The id has to match qorvy in letter case too; Qorvy alone doesn't count as the account.
void tst_QConfigDatabaseUsers::isExistAdminAccount_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("exists");
    QTest::newRow("none") << QStringList{} << false;
    QTest::newRow("built-in") << QStringList{"op", "qorvy"} << true;
    QTest::newRow("other case") << QStringList{"Qorvy"} << false;
}

void tst_QConfigDatabaseUsers::isExistAdminAccount()
{
    QFETCH(QStringList, ids);
    QFETCH(bool, exists);
    for (const QString& id : ids)
        QVERIFY(m_fixture->Database().insertTblUsers(MakeUser(id)));
    QCOMPARE(m_fixture->Database().isExistAdminAccount(), exists);
}

void tst_QConfigDatabaseUsers::adminGroupIndex_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("index");
    QTest::newRow("none") << QStringList{"Operators"} << -1;
    // Operators gets index 1 and the two Administrator groups get 2 and 3; the lower one is
    // wanted. -1 stands for no match, which includes a name in other letter case.
    QTest::newRow("first of two") << QStringList{"Operators", "Administrator", "Administrator"} << 2;
    QTest::newRow("other case") << QStringList{"administrator"} << -1;
}

void tst_QConfigDatabaseUsers::adminGroupIndex()
{
    QFETCH(QStringList, names);
    QFETCH(int, index);
    for (const QString& name : names)
        QVERIFY(m_fixture->Database().insertTblUserGroups(MakeGroup(name)));
    QCOMPARE(m_fixture->Database().GetExistAdminGroupIndex(), index);
}

void tst_QConfigDatabaseUsers::groupList_takesParentsFromTheList()
{
    auto& database = m_fixture->Database();
    QVERIFY(database.insertTblUserGroups(MakeGroup(QStringLiteral("stored"))));

    const TySpUserGroupInfo parent = MakeGroup(QStringLiteral("parent"), QStringLiteral("{p}"));
    const TySpUserGroupInfo child = MakeGroup(QStringLiteral("child"), QStringLiteral("{c}"), QStringLiteral("{p}"));
    const TySpUserGroupInfo orphan
        = MakeGroup(QStringLiteral("orphan"), QStringLiteral("{o}"), QStringLiteral("{gone}"));
    // Has no key itself. If the empty parent key of top were looked up like the others, it would
    // match this group and top would land under it.
    const TySpUserGroupInfo keyless = MakeGroup(QStringLiteral("keyless"));
    const TySpUserGroupInfo topLevel = MakeGroup(QStringLiteral("top"), QStringLiteral("{t}"));
    // Row 1 exists, but the index in the record doesn't count: {gone} names no group in the list,
    // so the orphan must end at 0.
    orphan->parent_user_group_index = 1;
    // The null entry is passed over. stored already has index 1, so parent gets 2, and child,
    // which points to {p}, is stored under 2.
    QVERIFY(database.insertTblUserGroups(QList<TySpUserGroupInfo>{parent, nullptr, child, orphan, keyless, topLevel}));

    QCOMPARE(parent->user_group_index, 2);
    QCOMPARE(child->parent_user_group_index, parent->user_group_index);
    QCOMPARE(orphan->parent_user_group_index, 0);
    // An empty parent key is a top-level group, whatever keys the other groups have.
    QCOMPARE(topLevel->parent_user_group_index, 0);
    SqlFile file(m_fixture->Path());
    QCOMPARE(
        file.Column(QStringLiteral("SELECT user_group_name || '>' || parent_user_group_index FROM tbl_user_groups;")),
        (QStringList{"stored>0", "parent>0", "child>2", "orphan>0", "keyless>0", "top>0"}));
}

void tst_QConfigDatabaseUsers::groupList_isAllOrNothing()
{
    {
        SqlFile file(m_fixture->Path());
        QVERIFY(file.RefuseInserts(
            QStringLiteral("tbl_user_groups"), QStringLiteral("user_group_name"), QStringLiteral("bad")));
    }
    const TySpUserGroupInfo parent = MakeGroup(QStringLiteral("parent"), QStringLiteral("{p}"));
    const TySpUserGroupInfo child = MakeGroup(QStringLiteral("bad"), QStringLiteral("{c}"), QStringLiteral("{p}"));
    // A marker: resolving {p} replaces the 9 with the parent's new index, and after the failure
    // the 9 has to be back.
    child->parent_user_group_index = 9;
    QVERIFY(!m_fixture->Database().insertTblUserGroups(QList<TySpUserGroupInfo>{parent, child}));
    QCOMPARE(parent->user_group_index, 0);
    QVERIFY(parent->unique_key.isEmpty());
    QCOMPARE(child->parent_user_group_index, 9);
    QList<TySpUserGroupInfo> groups;
    QVERIFY(m_fixture->Database().selectTblUserGroups(groups));
    QVERIFY(groups.isEmpty());
    // A list with nothing but null entries has no group to store and is refused.
    QVERIFY(!m_fixture->Database().insertTblUserGroups(QList<TySpUserGroupInfo>{nullptr}));
}

// Success means that the statement ran, not that a row was hit: index 999 exists in neither table,
// and updating or deleting it returns true without touching the user named kept.
void tst_QConfigDatabaseUsers::missingRows_updateAndDeleteSucceed()
{
    auto& database = m_fixture->Database();
    const TySpUserInfo user = MakeUser(QStringLiteral("kept"));
    QVERIFY(database.insertTblUsers(user));
    const TySpUserInfo ghost = MakeUser(QStringLiteral("ghost"));
    ghost->user_index = 999;
    QVERIFY(database.updateTblUsers(ghost));
    QVERIFY(database.deleteTblUsers(999));
    const TySpUserGroupInfo ghostGroup = MakeGroup(QStringLiteral("ghost"));
    ghostGroup->user_group_index = 999;
    QVERIFY(database.updateTblUserGroups(ghostGroup));
    QVERIFY(database.deleteTblUserGroups(999));

    QList<TySpUserInfo> users;
    QVERIFY(database.selectTblUsers(users));
    QCOMPARE(users.size(), 1);
    QVERIFY(database.deleteTblUsers(user->user_index));
    QVERIFY(database.selectTblUsers(users));
    QVERIFY(users.isEmpty());
    QVERIFY(database.insertTblUserGroups(MakeGroup(QStringLiteral("g"))));
    QVERIFY(database.deleteAllTblUserGroups());
    QVERIFY(database.deleteAllTblUsers());
}

// Both threads share one database object. If their writes could mix, the rollback of a failing
// list could take a w row with it, or the writer's commit could store an r row; the counts at the
// end, 60 and 0, rule out both.
void tst_QConfigDatabaseUsers::twoThreads_writeWithoutCrossCommit()
{
    auto& database = m_fixture->Database();
    QVERIFY(database.insertTblUsers(MakeUser(QStringLiteral("taken"))));
    constexpr int kRounds = 60;
    // Each counter is written by one thread and read after both joins, so no lock is needed.
    int writerFailures = 0;
    int refusedCommitted = 0;

    std::thread writer([&] {
        for (int i = 0; i < kRounds; ++i) {
            if (!database.insertTblUsers(MakeUser(QStringLiteral("w%1").arg(i))))
                ++writerFailures;
        }
    });
    std::thread refused([&] {
        // Each list writes one good row, then fails on a login id that exists.
        for (int i = 0; i < kRounds; ++i) {
            if (database.insertTblUsers(QList<TySpUserInfo>{MakeUser(QStringLiteral("r%1").arg(i)), MakeUser("taken")}))
                ++refusedCommitted;
        }
    });
    writer.join();
    refused.join();

    QCOMPARE(writerFailures, 0);
    QCOMPARE(refusedCommitted, 0);
    SqlFile file(m_fixture->Path());
    // taken begins with t, so neither count includes it.
    QCOMPARE(file.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_users WHERE id LIKE 'w%';")).toInt(), kRounds);
    QCOMPARE(file.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_users WHERE id LIKE 'r%';")).toInt(), 0);
    QCOMPARE(file.Scalar(QStringLiteral("PRAGMA integrity_check;")).toString(), QStringLiteral("ok"));
}

QTEST_GUILESS_MAIN(tst_QConfigDatabaseUsers)
#include "tst_QConfigDatabaseUsers.moc"
