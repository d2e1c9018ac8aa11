/*
 * Checks how createTable builds a new configuration database and lifts older files to schema
 * version 5. A migration test first writes a file in an old state with SqlFile and raw SQL, lets
 * CreateTables open it through QConfigDatabase, then reads it with SqlFile again and compares
 * version rows, columns and values. The constants hold those old states; the version row in
 * tbl_system_infos decides which step comes first. Three further tests cover the shared instance,
 * the streamed form of the system information and the recognition of damaged files.
 */
#include "QConfigDatabase.h"
#include "SqlFile.h"
#include "Version0Schema.h"

#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

namespace {

// The order counts: newFile_getsEveryTableAndVersionRow compares it as it stands with the list
// read from the file.
const QStringList kAllTables = {"tbl_system_infos", "tbl_devices", "tbl_device_groups", "tbl_users", "tbl_user_groups",
    "tbl_layouts", "tbl_favorites", "tbl_bookmarks", "tbl_eventpolicy", "tbl_informations", "tbl_map", "tbl_map_device",
    "tbl_map_group", "tbl_map_device_group", "tbl_map_group_to_map", "tbl_map_device_group_to_device"};

// The eight tables that received unique_key in the first schema step.
const QStringList kKeyedTables = {"tbl_devices", "tbl_device_groups", "tbl_user_groups", "tbl_users", "tbl_layouts",
    "tbl_favorites", "tbl_bookmarks", "tbl_eventpolicy"};

// Devices 1 and 3 remain with a gap between them, and the two users and the two user groups differ
// in letter case only, so a change meant for one of a pair shows if it hits both. No version row
// is added, which makes the file count as version 0.
const QString kVersion0Rows
    = QStringLiteral("INSERT INTO tbl_devices ( device_name ) VALUES ( 'a' ), ( 'b' ), ( 'c' );"
                     "DELETE FROM tbl_devices WHERE device_index = 2;"
                     "INSERT INTO tbl_device_groups ( device_group_name ) VALUES ( 'g1' ), ( 'g2' );"
                     "INSERT INTO tbl_users ( id, authority ) VALUES ( 'qorvy', 4095 ), ( 'Qorvy', 4095 );"
                     "INSERT INTO tbl_user_groups ( user_group_name, authority ) VALUES ( 'Administrator', 4095 ), "
                     "( 'administrator', 4095 );"
                     "INSERT INTO tbl_layouts ( view_layout ) VALUES ( 1 );"
                     "INSERT INTO tbl_favorites ( favorite_name ) VALUES ( 'f1' ), ( 'f2' );"
                     "INSERT INTO tbl_eventpolicy ( eventin_type ) VALUES ( 3 );");

// Version 2: unique keys and the search port exist, sequence and fisheye columns not yet.
const QString kVersion2Schema = QStringLiteral(
    "CREATE TABLE tbl_system_infos ( db_type VARCHAR, schema_ver VARCHAR, etc_xml VARCHAR );"
    "INSERT INTO tbl_system_infos VALUES ( 'SQLITE', '2', '<etc/>' );"
    "CREATE TABLE tbl_devices ( device_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, unique_key VARCHAR, "
    "search_port INTEGER DEFAULT '0' );"
    "CREATE TABLE tbl_device_groups ( device_group_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "unique_key VARCHAR );"
    "CREATE TABLE tbl_favorites ( favorite_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, unique_key VARCHAR );"
    "INSERT INTO tbl_devices ( unique_key ) VALUES ( 'k1' ), ( 'k2' ), ( 'k3' );"
    "DELETE FROM tbl_devices WHERE device_index = 1;"
    "INSERT INTO tbl_device_groups ( unique_key ) VALUES ( 'g1' );"
    "INSERT INTO tbl_favorites ( unique_key ) VALUES ( 'f1' ), ( 'f2' );");

// Users and groups in the state before authority is lowered. The trailing space in the second
// group name and the capital in Qorvy must keep those rows from matching. The unique keys stay
// NULL, and the version row is left to the tests, since each needs different ones.
const QString kVersion3Users = QStringLiteral(
    "CREATE TABLE tbl_users ( user_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, id VARCHAR UNIQUE, "
    "authority INTEGER, unique_key VARCHAR );"
    "CREATE TABLE tbl_user_groups ( user_group_index INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, "
    "user_group_name VARCHAR, authority INTEGER, unique_key VARCHAR );"
    "INSERT INTO tbl_users ( id, authority ) VALUES ( 'qorvy', 4095 ), ( 'Qorvy', 4095 ), ( 'other', 7 );"
    "INSERT INTO tbl_user_groups ( user_group_name, authority ) VALUES ( 'Administrator', 4095 ), "
    "( 'Administrator ', 4095 ), ( 'Operators', 10 );"
    "CREATE TABLE tbl_system_infos ( db_type VARCHAR, schema_ver VARCHAR, etc_xml VARCHAR );");

// COALESCE is needed because || with a NULL operand gives NULL, which would lose the whole line.
// There is no ORDER BY, so a row that was deleted and inserted anew can show up behind the others.
const QString kVersionRows = QStringLiteral("SELECT db_type || '|' || schema_ver || '|' || COALESCE( etc_xml, '' ) "
                                            "FROM tbl_system_infos;");

} // namespace

class tst_QConfigDatabaseSchema : public QObject {
    Q_OBJECT

private slots:
    void init();

    void newFile_getsEveryTableAndVersionRow();
    void version0_migrates_data();
    void version0_migrates();
    void version2_migrates();
    void version3_migrates();
    void currentVersion_isNotRewritten();
    void unknownVersion_isLeftAlone();
    void failedStep_keepsLastVersionAndRetries();
    void getInstance_isOneObjectAcrossThreads();
    void systemInfo_isRegisteredWithItsStreamForm();
    void damage_namesOnlyAFileThatCannotBeRead_data();
    void damage_namesOnlyAFileThatCannotBeRead();

private:
    // Opens the file through the configuration database and creates its tables.
    void CreateTables();
    QString Path() const;

    std::unique_ptr<QTemporaryDir> m_dir;
};

void tst_QConfigDatabaseSchema::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString tst_QConfigDatabaseSchema::Path() const
{
    return m_dir->filePath(QStringLiteral("configDatabase.db3"));
}

// The local object is destroyed on return, before the test opens the file with SqlFile. A failed
// QVERIFY leaves this helper only; the calling test goes on.
void tst_QConfigDatabaseSchema::CreateTables()
{
    Database::QConfigDatabase database;
    QVERIFY(database.initLedgrin(Path(), QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    database.createTable();
}

void tst_QConfigDatabaseSchema::newFile_getsEveryTableAndVersionRow()
{
    {
        Database::QConfigDatabase database;
        QVERIFY(database.initLedgrin(Path(), QStringLiteral("QSQLITE"), {}, {}, {}, {}));
        QVERIFY(database.selectTblSystemInfos(QStringLiteral("SQLITE")).isNull());
        database.createTable();
        const auto info = database.selectTblSystemInfos(QStringLiteral("SQLITE"));
        QVERIFY(info);
        QCOMPARE(info->strSchemaVer, QStringLiteral("5"));
    }
    SqlFile file(Path());
    QCOMPARE(file.Tables(), kAllTables);
    QCOMPARE(file.Column(kVersionRows), QStringList{"SQLITE|5|"});
    QVERIFY(file.Columns(QStringLiteral("tbl_devices")).contains(QStringLiteral("fisheye_lens_model_code")));
}

void tst_QConfigDatabaseSchema::version0_migrates_data()
{
    QTest::addColumn<QString>("missingTable");
    // A file that lacks a table must still reach version 5: the steps pass over the missing table,
    // and it is there at the end.
    QTest::newRow("all tables") << QString();
    QTest::newRow("without bookmarks") << QStringLiteral("tbl_bookmarks");
    QTest::newRow("without user groups") << QStringLiteral("tbl_user_groups");
}

void tst_QConfigDatabaseSchema::version0_migrates()
{
    QFETCH(QString, missingTable);
    {
        SqlFile file(Path());
        QVERIFY(file.Exec(kVersion0Schema));
        QVERIFY(file.Exec(kVersion0Rows));
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_bookmarks ( bookmark_name ) VALUES ( 'b' );")));
        if (!missingTable.isEmpty())
            QVERIFY(file.Exec(QStringLiteral("DROP TABLE %1;").arg(missingTable)));
    }
    CreateTables();

    SqlFile file(Path());
    QCOMPARE(file.Column(kVersionRows), QStringList{"SQLITE|5|"});
    for (const QString& table : kAllTables)
        QVERIFY2(file.Tables().contains(table), qPrintable(table));

    const QRegularExpression braced(
        QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"));
    QSet<QString> keys;
    int rows = 0;
    for (const QString& table : kKeyedTables) {
        const QStringList tableKeys
            = file.Column(QStringLiteral("SELECT COALESCE( unique_key, '' ) FROM %1;").arg(table));
        for (const QString& key : tableKeys)
            QVERIFY2(braced.match(key).hasMatch(), qPrintable(table + QLatin1Char(' ') + key));
        rows += tableKeys.size();
        keys.unite(QSet<QString>(tableKeys.begin(), tableKeys.end()));
    }
    // A set drops duplicates, so equality means that no key occurs twice, not even in two
    // different tables. With all tables present the rows inserted above come to 13.
    QCOMPARE(keys.size(), rows);

    QCOMPARE(file.Column(QStringLiteral("SELECT device_index FROM tbl_devices;")), (QStringList{"1", "3"}));
    QCOMPARE(file.Column(QStringLiteral("SELECT search_port FROM tbl_devices;")), (QStringList{"0", "0"}));
    // The sequence is taken from the index, not counted: 1 and 3, where counting would give 1 and
    // 2.
    QCOMPARE(file.Column(QStringLiteral("SELECT sequence FROM tbl_devices;")), (QStringList{"1", "3"}));
    QCOMPARE(
        file.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_favorites WHERE sequence = favorite_index;")).toInt(), 2);
    QCOMPARE(file.Column(QStringLiteral("SELECT authority FROM tbl_users ORDER BY user_index;")),
        (QStringList{"2047", "4095"}));
    if (missingTable != QLatin1String("tbl_user_groups"))
        QCOMPARE(file.Column(QStringLiteral("SELECT authority FROM tbl_user_groups ORDER BY user_group_index;")),
            (QStringList{"2047", "4095"}));
    QVERIFY(file.Columns(QStringLiteral("tbl_devices")).contains(QStringLiteral("support_fisheye")));
}

void tst_QConfigDatabaseSchema::version2_migrates()
{
    {
        SqlFile file(Path());
        QVERIFY(file.Exec(kVersion2Schema));
    }
    CreateTables();

    SqlFile file(Path());
    QCOMPARE(file.Column(kVersionRows), QStringList{"SQLITE|5|<etc/>"});
    // Device 1 was deleted beforehand, so k2 and k3 carry sequence 2 and 3. The search port exists
    // in this version already and must not be added again, hence the count of 1 below.
    QCOMPARE(file.Column(QStringLiteral("SELECT unique_key || '=' || sequence FROM tbl_devices;")),
        (QStringList{"k2=2", "k3=3"}));
    QCOMPARE(file.Column(QStringLiteral("SELECT unique_key || '=' || sequence FROM tbl_device_groups;")),
        QStringList{"g1=1"});
    QCOMPARE(file.Column(QStringLiteral("SELECT unique_key || '=' || sequence FROM tbl_favorites;")),
        (QStringList{"f1=1", "f2=2"}));
    const QStringList columns = file.Columns(QStringLiteral("tbl_devices"));
    QVERIFY(columns.contains(QStringLiteral("fisheye_lens_model")));
    QCOMPARE(columns.count(QStringLiteral("search_port")), 1);
}

void tst_QConfigDatabaseSchema::version3_migrates()
{
    {
        SqlFile file(Path());
        QVERIFY(file.Exec(kVersion3Users));
        // The last version row read decides; all of them are replaced by one.
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_system_infos VALUES ( 'SQLITE', '1', 'old' ), "
                                         "( 'SQLITE', '3', 'x' ), ( 'OTHER', '9', '' );")));
    }
    CreateTables();

    SqlFile file(Path());
    // The row with version 3 is the last SQLITE row, so its text x survives and old is dropped.
    // The OTHER row is left alone and now comes first, because the SQLITE rows were removed and
    // one was inserted behind it.
    QCOMPARE(file.Column(kVersionRows), (QStringList{"OTHER|9|", "SQLITE|5|x"}));
    QCOMPARE(file.Column(QStringLiteral("SELECT id || '=' || authority FROM tbl_users;")),
        (QStringList{"qorvy=2047", "Qorvy=4095", "other=7"}));
    QCOMPARE(file.Column(QStringLiteral("SELECT user_group_name || '=' || authority FROM tbl_user_groups;")),
        (QStringList{"Administrator=2047", "Administrator =4095", "Operators=10"}));
    // Step 0 to 1 did not run: the keys stay as they were.
    QCOMPARE(file.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_users WHERE unique_key IS NULL;")).toInt(), 3);
}

void tst_QConfigDatabaseSchema::currentVersion_isNotRewritten()
{
    {
        SqlFile file(Path());
        QVERIFY(file.Exec(QStringLiteral("CREATE TABLE tbl_system_infos ( db_type VARCHAR, schema_ver VARCHAR, "
                                         "etc_xml VARCHAR );"
                                         "INSERT INTO tbl_system_infos VALUES ( 'SQLITE', '5', 'mine' );"
                                         "CREATE TABLE tbl_users ( user_index INTEGER PRIMARY KEY, id VARCHAR, "
                                         "authority INTEGER );"
                                         "INSERT INTO tbl_users VALUES ( 1, 'qorvy', 4095 );")));
    }
    CreateTables();

    SqlFile file(Path());
    QCOMPARE(
        file.Column(QStringLiteral("SELECT rowid || '|' || etc_xml FROM tbl_system_infos;")), QStringList{"1|mine"});
    // The authority of qorvy is still 4095: a file already at 5 does not go through the step that
    // lowers it. Missing tables are added all the same, from 2 up to 16.
    QCOMPARE(file.Scalar(QStringLiteral("SELECT authority FROM tbl_users;")).toInt(), 4095);
    QCOMPARE(file.Tables().size(), kAllTables.size());
}

void tst_QConfigDatabaseSchema::unknownVersion_isLeftAlone()
{
    {
        SqlFile file(Path());
        QVERIFY(file.Exec(kVersion0Schema));
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_system_infos VALUES ( 'SQLITE', '7', '' );")));
    }
    CreateTables();

    SqlFile file(Path());
    // 7 is neither an older version nor the current 5, so no step may run: tbl_devices stays
    // without unique_key and the version row is not touched.
    QCOMPARE(file.Column(kVersionRows), QStringList{"SQLITE|7|"});
    QVERIFY(!file.Columns(QStringLiteral("tbl_devices")).contains(QStringLiteral("unique_key")));
}

void tst_QConfigDatabaseSchema::failedStep_keepsLastVersionAndRetries()
{
    {
        SqlFile file(Path());
        QVERIFY(file.Exec(kVersion3Users));
        QVERIFY(file.Exec(QStringLiteral("INSERT INTO tbl_system_infos VALUES ( 'SQLITE', '3', 'x' );"
                                         "CREATE VIEW tbl_devices AS SELECT 1 AS device_index;")));
    }
    // Step 4 to 5 cannot add columns to a view.
    CreateTables();
    {
        SqlFile file(Path());
        // Steps are stored one at a time. 3 to 4 succeeded, so authority 2047 and version 4 are
        // both in the file, and the failure of 4 to 5 doesn't take them back. Once the view is
        // gone, the next run resumes at 4.
        QCOMPARE(file.Column(kVersionRows), QStringList{"SQLITE|4|x"});
        QCOMPARE(file.Scalar(QStringLiteral("SELECT authority FROM tbl_users WHERE id = 'qorvy';")).toInt(), 2047);
        QVERIFY(file.Exec(QStringLiteral("DROP VIEW tbl_devices;")));
    }
    CreateTables();

    SqlFile file(Path());
    QCOMPARE(file.Column(kVersionRows), QStringList{"SQLITE|5|x"});
    QVERIFY(file.Columns(QStringLiteral("tbl_devices")).contains(QStringLiteral("support_fisheye")));
}

void tst_QConfigDatabaseSchema::getInstance_isOneObjectAcrossThreads()
{
    Database::QConfigDatabase* fromWorker = nullptr;
    std::thread worker([&] { fromWorker = Database::QConfigDatabase::GetInstance(); });
    Database::QConfigDatabase* fromMain = Database::QConfigDatabase::GetInstance();
    // The join has to come before fromWorker is read: it makes the other thread's write visible
    // here, and a std::thread still joinable at destruction would end the program.
    worker.join();
    QVERIFY(fromMain);
    QCOMPARE(fromWorker, fromMain);
}

void tst_QConfigDatabaseSchema::systemInfo_isRegisteredWithItsStreamForm()
{
    // No call is made on this object; it only ensures that a database has been constructed before
    // the lookup. QMetaType::type gives 0 for a name that is not registered.
    Database::QConfigDatabase database;
    const int type = QMetaType::type("SYSTEMINFO_STRUCT");
    QCOMPARE(type, qMetaTypeId<tagSystemInfoStruct>());

    tagSystemInfoStruct info;
    info.strDbType = QStringLiteral("SQLITE");
    info.strSchemaVer = QStringLiteral("5");
    info.strEtcXml = QStringLiteral("<etc/>");
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        QVERIFY(QMetaType::save(out, type, &info));
    }
    QDataStream in(bytes);
    // The form begins with one more string ahead of the three fields, so a reader has to take four
    // strings in this order.
    QString reserved, dbType, version, etcXml;
    in >> reserved >> dbType >> version >> etcXml;
    QCOMPARE(QStringList({reserved, dbType, version, etcXml}), QStringList({QString(), "SQLITE", "5", "<etc/>"}));
}

void tst_QConfigDatabaseSchema::damage_namesOnlyAFileThatCannotBeRead_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("damaged");
    QTest::newRow("sound") << qint64(0) << QByteArray() << false << false;
    // 24 bytes repeated 300 times overwrite the first 7200 bytes, including the header that marks
    // the file as an SQLite database.
    QTest::newRow("not a database") << qint64(0) << QByteArray("plain text, no database\n").repeated(300) << false << true;
    // With pages of 4096 bytes, SQLite's default, this hits the start of the second page. The
    // header on the first page stays whole, so the damage shows only when content beyond it is
    // read.
    QTest::newRow("broken table page") << qint64(4096) << QByteArray(64, char(0xFF)) << false << true;
    // A file that another program is writing is busy, not damaged.
    QTest::newRow("locked by a writer") << qint64(0) << QByteArray() << true << false;
}

void tst_QConfigDatabaseSchema::damage_namesOnlyAFileThatCannotBeRead()
{
    QFETCH(qint64, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, locked);
    QFETCH(bool, damaged);
    CreateTables();
    QFile file(Path());
    // ReadWrite keeps the existing content, so just the given bytes are replaced; WriteOnly alone
    // would truncate the file. With empty bytes the write returns 0, which equals their size.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.seek(offset) && file.write(bytes) == bytes.size());
    file.close();
    // Declared at function level so that the exclusive transaction lasts until damage() has
    // answered.
    SqlFile writer(Path());
    if (locked)
        QVERIFY(writer.Exec(QStringLiteral("BEGIN EXCLUSIVE")));

    Database::QConfigDatabase database;
    // The result goes unchecked, since opening may fail on a damaged or locked file; damage() is
    // what counts here.
    database.initLedgrin(Path(), QStringLiteral("QSQLITE"), {}, {}, {}, {});
    const QString damage = database.damage();
    QVERIFY2(damage.isEmpty() != damaged, qPrintable(damage));
}

QTEST_GUILESS_MAIN(tst_QConfigDatabaseSchema)
#include "tst_QConfigDatabaseSchema.moc"
