/*
 * Tests the event database on real SQLite files in temporary folders. Two tests open a database
 * object on a path, let it create its table, and then read the same file through a separate
 * SqlFile once that object is gone, so they check what reached the disk. The third test compares
 * the shared instance as seen from two threads. The first two tests each have their own folder, so
 * they can run in either order.
 */
#include "QEventDatabase.h"
#include "SqlFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

class tst_QEventDatabase : public QObject {
    Q_OBJECT

private slots:
    void startUp_createsFileAndTable();
    void existingTable_isLeftAlone();
    void getInstance_isOneObjectAcrossThreads();
};

void tst_QEventDatabase::startUp_createsFileAndTable()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EventDatabase.db3"));
    {
        Database::QEventDatabase database;
        QVERIFY(database.initLedgrin(path, QStringLiteral("QSQLITE"), {}, {}, {}, {}));
        database.createTable();
        QVERIFY(database.selectAllTableName().contains(QStringLiteral("tbl_eventlog")));
    }
    QVERIFY(QFile::exists(path));
    SqlFile file(path);
    QCOMPARE(file.Columns(QStringLiteral("tbl_eventlog")),
        (QStringList{"event_index", "event_time", "device_index", "device_channel", "event_type", "event_text"}));
    // The insert leaves out event_index, so it works only if the table can do without a value for
    // that column.
    QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_eventlog ( event_time, device_index, device_channel, event_type, "
                                     "event_text ) VALUES ( 1700000000000, 3, 1, 2, 'motion' );")));
}

void tst_QEventDatabase::existingTable_isLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("EventDatabase.db3"));
    {
        // A table of the same name with a different column goes in first. If createTable replaced
        // or altered it, the column list or the kept row would differ.
        SqlFile file(path);
        QVERIFY(file.Exec(QStringLiteral("CREATE TABLE tbl_eventlog ( other TEXT );"
                                         "INSERT INTO tbl_eventlog VALUES ( 'kept' );")));
    }
    {
        Database::QEventDatabase database;
        QVERIFY(database.initLedgrin(path, QStringLiteral("QSQLITE"), {}, {}, {}, {}));
        database.createTable();
    }
    SqlFile file(path);
    QCOMPARE(file.Columns(QStringLiteral("tbl_eventlog")), QStringList{"other"});
    QCOMPARE(file.Scalar(QStringLiteral("SELECT other FROM tbl_eventlog;")).toString(), QStringLiteral("kept"));
}

void tst_QEventDatabase::getInstance_isOneObjectAcrossThreads()
{
    Database::QEventDatabase* fromWorker = nullptr;
    // Both threads may make the first call at once, so creation itself can be contended. The join
    // has to come before fromWorker is read, because the worker writes it by reference.
    std::thread worker([&] { fromWorker = Database::QEventDatabase::GetInstance(); });
    Database::QEventDatabase* fromMain = Database::QEventDatabase::GetInstance();
    worker.join();
    QVERIFY(fromMain);
    QCOMPARE(fromWorker, fromMain);
}

QTEST_GUILESS_MAIN(tst_QEventDatabase)
#include "tst_QEventDatabase.moc"
