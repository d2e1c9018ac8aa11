/*
 * Calls the three database classes when their library cannot be loaded and checks that they fail
 * quietly: no crash, no stale output, no file on disk and no endless wait. Each slot points a new
 * object at a path in its own temporary folder, lets initLedgrin fail, then goes on calling
 * methods as a program that ignored the failure would. The missing file at the end shows that none
 * of those calls created a database by another route.
 */
#include "QActiveLogDatabase.h"
#include "QConfigDatabase.h"
#include "QEventDatabase.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// Runs from a folder without libLedgrin.so: every operation answers false or empty.
class tst_DatabaseWithoutLibrary : public QObject {
    Q_OBJECT

private slots:
    void configDatabase_answersFalse();
    void eventDatabase_answersFalse();
    void activeLogDatabase_answersFalseAndNeverWaits();
};

void tst_DatabaseWithoutLibrary::configDatabase_answersFalse()
{
    // The test proves something only if the library is really absent beside the program, so this
    // is checked first.
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libLedgrin.so")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("configDatabase.db3"));
    // Must be set before the object is built, so that the warning is caught wherever it is raised.
    // Qt Test also fails the test if the expected message does not arrive.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("DB Lib Load Failed")));
    Database::QConfigDatabase database;
    QVERIFY(!database.initLedgrin(path, QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    // This returns nothing to test. The call has to survive without the library, and its lack of
    // effect shows in the empty table list and the missing file.
    database.createTable();
    QVERIFY(database.selectAllTableName().isEmpty());
    tagSystemInfoStruct info;
    QVERIFY(!database.insertTblSystemInfos(&info));
    QVERIFY(database.selectTblSystemInfos(QStringLiteral("SQLITE")).isNull());
    QVERIFY(!database.deleteTblSystemInfos(QStringLiteral("SQLITE")));

    QVERIFY(!database.insertTblUsers(TySpUserInfo::create()));
    // The list starts with one entry on purpose: finding it empty afterwards shows that the failed
    // select cleared it, which a list empty from the start could not show. The device, bookmark
    // and link lists below work the same way.
    QList<TySpUserInfo> users{TySpUserInfo::create()};
    QVERIFY(!database.selectTblUsers(users));
    QVERIFY(users.isEmpty());
    QVERIFY(!database.isExistAdminAccount());
    // Here the answer for failure is -1, since the method returns an index and not a bool.
    QCOMPARE(database.GetExistAdminGroupIndex(), -1);
    QVERIFY(!database.insertTblUserGroups(TySpUserGroupInfo::create()));
    QVERIFY(!database.insertTblDevices(QList<TySpDeviceInfo>{TySpDeviceInfo::create()}));
    QList<TySpDeviceInfo> devices{TySpDeviceInfo::create()};
    QVERIFY(!database.selectTblDevices(devices, QStringLiteral("1,2")));
    QVERIFY(devices.isEmpty());
    QVERIFY(!database.deleteTblDevices(1));
    QVERIFY(!database.updateTblDeviceGroups(TySpDeviceGroupInfo::create()));
    QVERIFY(!database.insertTblFavorites(TySpFavoriteInfo::create()));
    tagBookmarkStruct bookmark;
    QVERIFY(!database.insertTblBookmarks(&bookmark));
    QList<tagBookmarkStruct> bookmarks{bookmark};
    QVERIFY(!database.selectTblBookmarksWithTimeAndName(bookmarks, 1, 0, 10, QStringLiteral("x")));
    QVERIFY(bookmarks.isEmpty());
    QVERIFY(!database.updateTblEventPolicy(TySpEventPolicy::create()));
    QVERIFY(!database.isExistDefaultLayout());
    database.insertTblDefaultLayouts();
    QVERIFY(!database.selectTblLayout(1));
    QCOMPARE(database.selectTblInformationsByKey(QStringLiteral("RESTORE_FAVORITE")), QString());
    QVERIFY(!database.upsertTblInformations(QStringLiteral("k"), QStringLiteral("v")));
    QVERIFY(!database.isExistRootMapGroup());
    QVERIFY(!database.insertTblMapDevice(TySpMapDevice::create()));
    QList<QPair<QString, QString>> links{{QStringLiteral("a"), QStringLiteral("b")}};
    QVERIFY(!database.selectTblMapGroupToMap(links));
    QVERIFY(links.isEmpty());
    QVERIFY(!QFile::exists(path));
}

void tst_DatabaseWithoutLibrary::eventDatabase_answersFalse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EventDatabase.db3"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("DB Lib Load Failed")));
    Database::QEventDatabase database;
    QVERIFY(!database.initLedgrin(path, QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    database.createTable();
    QVERIFY(database.selectAllTableName().isEmpty());
    QVERIFY(!QFile::exists(path));
}

void tst_DatabaseWithoutLibrary::activeLogDatabase_answersFalseAndNeverWaits()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("activeLogDatabase.db3"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("DB Lib Load Failed")));
    Database::QActiveLogDatabase database;
    QVERIFY(!database.initLedgrin(path, QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    database.createTable();
    QVERIFY(database.selectAllTableName().isEmpty());
    tagActiveLogStruct entry;
    QVERIFY(!database.insertActiveLog(entry));
    // Filled beforehand for the same reason as the lists in the configuration test: a failed
    // select must not leave old entries behind.
    std::list<tagActiveLogStruct> entries{entry};
    QVERIFY(!database.selectLog(QDateTime::fromSecsSinceEpoch(0), QDateTime::currentDateTime(),
        Database::QActiveLogDatabase::System, 10, entries));
    QVERIFY(entries.empty());

    database.start();
    database.addSystemLog(SYSLOG_SYSTEM_START, QString());
    // Started after the entry is added, so only the wait is measured.
    QElapsedTimer timer;
    timer.start();
    database.waitForAllLogWrite(-1);
    // The entry cannot be stored without the library, so a wait for it to be written could last
    // forever. The limit of one second leaves room for a slow machine.
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(!QFile::exists(path));
}

// No GUI is needed, but a QCoreApplication is, because applicationDirPath depends on it.
QTEST_GUILESS_MAIN(tst_DatabaseWithoutLibrary)
#include "tst_DatabaseWithoutLibrary.moc"
