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
};

void tst_DatabaseWithoutLibrary::configDatabase_answersFalse()
{
    QVERIFY(!QFile::exists(QCoreApplication::applicationDirPath() + QStringLiteral("/libLedgrin.so")));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("configDatabase.db3"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("DB Lib Load Failed")));
    Database::QConfigDatabase database;
    QVERIFY(!database.initLedgrin(path, QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    database.createTable();
    QVERIFY(database.selectAllTableName().isEmpty());
    tagSystemInfoStruct info;
    QVERIFY(!database.insertTblSystemInfos(&info));
    QVERIFY(database.selectTblSystemInfos(QStringLiteral("SQLITE")).isNull());
    QVERIFY(!database.deleteTblSystemInfos(QStringLiteral("SQLITE")));

    QVERIFY(!database.insertTblUsers(TySpUserInfo::create()));
    QList<TySpUserInfo> users{TySpUserInfo::create()};
    QVERIFY(!database.selectTblUsers(users));
    QVERIFY(users.isEmpty());
    QVERIFY(!database.isExistAdminAccount());
    QCOMPARE(database.GetExistAdminGroupIndex(), -1);
    QVERIFY(!database.insertTblUserGroups(TySpUserGroupInfo::create()));
    QVERIFY(!database.insertTblDevices(QList<TySpDeviceInfo>{TySpDeviceInfo::create()}));
    QList<TySpDeviceInfo> devices{TySpDeviceInfo::create()};
    QVERIFY(!database.selectTblDevices(devices, QStringLiteral("1,2")));
    QVERIFY(devices.isEmpty());
    QVERIFY(!database.deleteTblDevices(1));
    QVERIFY(!database.updateTblDeviceGroups(TySpDeviceGroupInfo::create()));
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

QTEST_GUILESS_MAIN(tst_DatabaseWithoutLibrary)
#include "tst_DatabaseWithoutLibrary.moc"
