#include "QConfigDatabase.h"
#include "QEventDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Runs from a folder without libLedgrin.so: every operation answers false or empty.
class tst_DatabaseWithoutLibrary : public QObject
{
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
    Database::QConfigDatabase database;
    QVERIFY(!database.initLedgrin(path, QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    database.createTable();
    QVERIFY(database.selectAllTableName().isEmpty());
    tagSystemInfoStruct info;
    QVERIFY(!database.insertTblSystemInfos(&info));
    QVERIFY(database.selectTblSystemInfos(QStringLiteral("SQLITE")).isNull());
    QVERIFY(!database.deleteTblSystemInfos(QStringLiteral("SQLITE")));
    QVERIFY(!QFile::exists(path));
}

void tst_DatabaseWithoutLibrary::eventDatabase_answersFalse()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EventDatabase.db3"));
    Database::QEventDatabase database;
    QVERIFY(!database.initLedgrin(path, QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    database.createTable();
    QVERIFY(database.selectAllTableName().isEmpty());
    QVERIFY(!QFile::exists(path));
}

QTEST_GUILESS_MAIN(tst_DatabaseWithoutLibrary)
#include "tst_DatabaseWithoutLibrary.moc"
