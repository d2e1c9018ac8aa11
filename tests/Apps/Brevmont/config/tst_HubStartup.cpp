// Start-up of the configuration hub on a work directory, each start in a process of its own.
#include "CScratchFiles.h"
#include "QGlobalConfig.h"
#include "SeedEncryption.h"
#include "SqlFile.h"

#include <QDir>
#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>

namespace {

// The test program starts itself again with one of these arguments, and main() then takes that
// role instead of running the tests. Each start of the hub thus begins with fresh process state,
// and a role can die halfway without ending the test run. Parent and child share only the files on
// disk, the arguments, the exit code and standard error.
const char kStartArgument[] = "--start-hub";
const char kDieMidWriteArgument[] = "--die-mid-write";
const char kDieMidCopyArgument[] = "--die-mid-copy";
// main() puts this before the hub's notice on standard error, so the tests can tell the notice
// from ordinary log lines in the text that StartHub() returns.
const char kNoticePrefix[] = "start-up notice: ";

// The work directory that the hub of a started process uses below dataHome.
QString WorkDir(const QString& dataHome)
{
    // Test and child run from the same executable and main() sets no application name, so both
    // derive the same directory name from the program file.
    return dataHome + QLatin1Char('/') + QCoreApplication::applicationName();
}

// Runs one start of the hub with the given data home; its log lines are the result.
QString StartHub(const QString& dataHome)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // On Linux, Qt takes the base of the per-user data folder from this variable. It is set for
    // the child alone, which moves the hub into the temporary directory and leaves the test's own
    // environment unchanged.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataHome);
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(kStartArgument)});
    // waitForFinished() is false when the child could not be launched or ran longer than 60
    // seconds. These cases and a non-zero exit code give a text beginning with "start failed",
    // which callers check with startsWith(), so that wording must stay in step with them.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("start failed: ") + QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromLocal8Bit(process.readAllStandardError());
}

// Runs a process that begins a large write to the database and dies before it ends,
// leaving the database half written and its journal hot.
bool DieMidWrite(const QString& database)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(kDieMidWriteArgument), database});
    // Code 3 comes from the last line of WriteAndDie(), reached only when its statements
    // succeeded; a failed one gives 1. The journal must also have content, because in TRUNCATE
    // mode a finished transaction leaves it at zero length.
    return process.waitForFinished(60000) && process.exitCode() == 3
        && QFileInfo(database + QStringLiteral("-journal")).size() > 0;
}

// The child's side of DieMidWrite(). It returns 1 if a step fails and otherwise does not return at
// all.
int WriteAndDie(const QString& path)
{
    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    database.setDatabaseName(path);
    if (!database.open())
        return 1;
    QSqlQuery query(database);
    // A small page cache spills the write into the database file before the end.
    for (const char* statement : {"PRAGMA journal_mode = TRUNCATE", "PRAGMA cache_size = 10", "BEGIN",
                                  "UPDATE tbl_users SET user_name = 'half written'"}) {
        if (!query.exec(QLatin1String(statement)))
            return 1;
    }
    // 2000 rows of 1000 characters are at least 2,000,000 bytes. Ten pages hold 655,360 bytes even
    // at SQLite's largest page size of 65,536, so changed pages must reach the file while the
    // transaction is still open.
    for (int row = 0; row < 2000; ++row) {
        if (!query.exec(QStringLiteral("INSERT INTO tbl_informations (_key, _value) VALUES ('lost %1', '%2')")
                            .arg(row)
                            .arg(QString(1000, QLatin1Char('x')))))
            return 1;
    }
    // _Exit() runs no destructors or exit handlers. A normal return would close the connection,
    // which rolls the transaction back and leaves no hot journal for the test.
    std::_Exit(3);
}

// Makes two scratch files beside path, as an export or an import of a backup does, writes
// into them and dies before it removes them.
int CopyAndDie(const QString& workDir, const QString& path)
{
    // The object is on the heap and is not deleted, so its destructor runs on no path out of this
    // function, the early returns included. What it made is left for the next start of the hub to
    // find.
    auto* scratch = new CScratchFiles(workDir);
    for (int file = 0; file < 2; ++file) {
        // Make() supplies the name of the scratch file, which differs from path itself. The shift
        // binds tighter than the comparison, so the write must report 1,048,576 bytes.
        QFile copy(scratch->Make(path));
        if (!copy.open(QIODevice::WriteOnly) || copy.write(QByteArray(1 << 20, 'c')) != 1 << 20)
            return 1;
        // Both QFile objects end with the loop body, which closes them and flushes their buffers.
        // Without that, the seven bytes written here could be lost, as _Exit() flushes nothing.
        QFile journal(copy.fileName() + QStringLiteral("-journal"));
        if (!journal.open(QIODevice::WriteOnly) || journal.write("journal") != 7)
            return 1;
    }
    std::_Exit(3);
}

// What in the folder, and the folder itself, is open to anyone but its owner, as "name mode":
// a folder should be 0700, a file 0600.
QStringList OpenToOthers(const QString& folder)
{
    // The result is empty when all modes are as wanted, so a test compares it with an empty list
    // and a failure shows the first offending entry.
    QStringList open;
    auto look = [&open, &folder](const QString& path) {
        // lstat() looks at a link itself and not at its target. An entry that cannot be examined,
        // for example one that has just gone, is left out of the result.
        struct stat status {};
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            return;
        // The comparison is exact and includes the set-id and sticky bits, so a mode that is too
        // narrow is listed as well. A file with st_mode 0100644 gives 0644 after the mask, differs
        // from 0600 and is listed with "644", as the mode is printed in octal.
        const mode_t wanted = S_ISDIR(status.st_mode) ? 0700 : 0600;
        if ((status.st_mode & 07777) != wanted)
            open << QStringLiteral("%1 %2").arg(QDir(folder).relativeFilePath(path)).arg(status.st_mode & 07777, 0, 8);
    };
    // The iterator below yields only what is inside the folder, so the folder itself needs a look
    // of its own.
    look(folder);
    // Without Hidden and System the iterator would pass over dot files and special entries such as
    // sockets or broken links, and their modes would go unchecked.
    QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext())
        look(entries.next());
    return open;
}

// Sets up the state that workFilesAreTheOwnersAlone() needs before a restore. It uses chmod()
// because the mode it sets does not depend on the umask. It changes the folder and the files
// directly in it, not those in subfolders.
void OpenToEveryone(const QString& folder)
{
    QDirIterator entries(folder, QDir::Files | QDir::Hidden);
    while (entries.hasNext())
        ::chmod(QFile::encodeName(entries.next()).constData(), 0644);
    ::chmod(QFile::encodeName(folder).constData(), 0755);
}

// A missing or malformed file gives a null element. Asking that for a child and its text yields an
// empty string, so a caller's comparison with an expected value fails instead of crashing.
QDomElement PreferenceSection(const QString& workDir, const QString& section)
{
    QFile file(workDir + QStringLiteral("/Preference.xml"));
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    return document.documentElement().firstChildElement(section);
}

} // namespace

// Each test works in temporary directories of its own, removed when it ends, so the tests do not
// depend on their order. A slot ending in _data supplies rows, and Qt Test runs the slot of the
// same name once for each row.
class HubStartupTest : public QObject
{
    Q_OBJECT

private slots:
    void firstStartCreatesAndSeedsTheWorkDirectory();
    void pendingRestoreIsApplied_data();
    void pendingRestoreIsApplied();
    void pendingRestoreTakesNoJournalOfTheOldDatabase();
    void badStagedFileIsSetAside_data();
    void badStagedFileIsSetAside();
    void damagedDatabaseIsSetAsideForANewOne_data();
    void damagedDatabaseIsSetAsideForANewOne();
    void lostAccountIsAddedToTheExistingGroup();
    void scratchFilesOfAKilledCopyGo_data();
    void scratchFilesOfAKilledCopyGo();
    void workFilesAreTheOwnersAlone();
};

void HubStartupTest::firstStartCreatesAndSeedsTheWorkDirectory()
{
    QTemporaryDir home;
    const QString log = StartHub(home.path());
    // A new home has no configDatabase.db3.backup, and the log must say that there was nothing to
    // restore.
    QVERIFY2(log.contains(QStringLiteral("Backup DB is nothing")), qPrintable(log));

    const QDir work(WorkDir(home.path()));
    for (const char* file : {"configDatabase.db3", "activeLogDatabase.db3", "EventDatabase.db3", "Preference.xml"})
        QVERIFY2(work.exists(QLatin1String(file)), file);

    SqlFile db(work.filePath(QStringLiteral("configDatabase.db3")));
    // Comparing the whole column with a one-element list checks the number of rows as well as the
    // values, so a second group would fail here too.
    QCOMPARE(db.Column(QStringLiteral("SELECT user_group_name || '/' || authority || '/' || permission_level "
                                      "FROM tbl_user_groups")),
             QStringList{QStringLiteral("Administrator/4095/0")});
    // The inner join drops an account whose group index matches no group, so this also proves that
    // the seeded account belongs to the seeded group.
    QCOMPARE(db.Column(QStringLiteral("SELECT u.id || '/' || u.user_name || '/' || u.authority || '/' || "
                                      "u.permission_level FROM tbl_users u JOIN tbl_user_groups g "
                                      "ON u.user_group_index = g.user_group_index")),
             QStringList{QStringLiteral("qorvy/qorvy/4095/0")});
    // The password must not be stored as plain text, yet must decrypt to the default one.
    const QString stored = db.Scalar(QStringLiteral("SELECT password FROM tbl_users")).toString();
    QVERIFY(stored != QLatin1String("qorvy"));
    QCOMPARE(DecryptStrBySEED(stored), QStringLiteral("qorvy"));
    QCOMPARE(db.Column(QStringLiteral("SELECT view_layout FROM tbl_layouts ORDER BY view_layout")),
             (QStringList{"1", "2", "3", "4", "5", "6", "7", "8"}));
    QCOMPARE(db.Column(QStringLiteral("SELECT map_group_guid || '/' || map_group_name FROM tbl_map_group")),
             QStringList{QStringLiteral("root/Root")});

    const QString workDir = work.path();
    QCOMPARE(PreferenceSection(workDir, "DEVICE").firstChildElement("status_check").text(), QStringLiteral("30"));
    QCOMPARE(PreferenceSection(workDir, "SYSTEM").firstChildElement("time_format").text(), QStringLiteral("1"));
    QCOMPARE(PreferenceSection(workDir, "LOG").firstChildElement("log_output_count").text(), QStringLiteral("100"));
    QCOMPARE(PreferenceSection(workDir, "EMERGENCY_RECORD").firstChildElement("record_stream").text(),
             QStringLiteral("2"));
    const QString autoLogin = PreferenceSection(workDir, "USER").firstChildElement("auto_login_value1").text();
    QVERIFY(!autoLogin.isEmpty());
    QCOMPARE(DecryptStrBySEED(autoLogin), QString());
}

void HubStartupTest::pendingRestoreIsApplied_data()
{
    QTest::addColumn<bool>("withCurrentDatabase");
    QTest::newRow("backup beside the database") << true;
    QTest::newRow("backup alone") << false;
}

void HubStartupTest::pendingRestoreIsApplied()
{
    QFETCH(bool, withCurrentDatabase);
    QTemporaryDir source;
    // A real first start produces the backup, so it has the tables that the hub itself creates and
    // no prepared database file has to be kept up to date.
    QVERIFY(!StartHub(source.path()).startsWith(QLatin1String("start failed")));
    const QString sourceDb = WorkDir(source.path()) + QStringLiteral("/configDatabase.db3");
    {
        // The block ends this object before the file is copied below. The mark 'restored' exists
        // only in the source and 'previous' only in the old database, so each file can be
        // recognised afterwards whatever its name.
        SqlFile db(sourceDb);
        QVERIFY(db.Exec(QStringLiteral("INSERT INTO tbl_informations (_key, _value) VALUES ('restored', 'yes')")));
    }

    QTemporaryDir home;
    const QDir work(WorkDir(home.path()));
    if (withCurrentDatabase) {
        QVERIFY(!StartHub(home.path()).startsWith(QLatin1String("start failed")));
        SqlFile current(work.filePath(QStringLiteral("configDatabase.db3")));
        QVERIFY(current.Exec(QStringLiteral("INSERT INTO tbl_informations (_key, _value) VALUES ('previous', 'yes')")));
    }
    // In the "backup alone" row no start has created the work directory yet, and QFile::copy()
    // does not create folders. Where the directory exists, mkpath() simply succeeds.
    QVERIFY(work.mkpath(QStringLiteral(".")));
    // Under this name the file is a pending restore, which the next start takes up.
    QVERIFY(QFile::copy(sourceDb, work.filePath(QStringLiteral("configDatabase.db3.backup"))));

    const QString log = StartHub(home.path());
    QVERIFY2(!log.contains(QStringLiteral("Failure")), qPrintable(log));
    QVERIFY(!work.exists(QStringLiteral("configDatabase.db3.backup")));
    QVERIFY2(log.contains(QStringLiteral("starts with the restored configuration")), qPrintable(log));
    // The previous database is kept under a dated name.
    const QStringList kept = work.entryList({QStringLiteral("configDatabase.db3.before-restore-*[0-9]")}, QDir::Files);
    // The pattern ends in a digit, so it counts the dated database alone and not a companion such
    // as a journal, whose name goes on after the date.
    QCOMPARE(kept.size(), withCurrentDatabase ? 1 : 0);
    if (withCurrentDatabase) {
        SqlFile previous(work.filePath(kept.first()));
        const QString mark = QStringLiteral("SELECT _value FROM tbl_informations WHERE _key = 'previous'");
        QCOMPARE(previous.Scalar(mark).toString(), QStringLiteral("yes"));
    }
    SqlFile db(work.filePath(QStringLiteral("configDatabase.db3")));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT _value FROM tbl_informations WHERE _key = 'restored'")).toString(),
             QStringLiteral("yes"));
    // The restored database already has its account, so seeding after the restore must not add
    // another.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_users")).toInt(), 1);
}

// SQLite finds a journal by the name of its database. If the old hot journal stayed beside the
// restored file, opening it would write old pages into it and cut it back to the old size. The
// restored database is made larger so that such a cut would show.
void HubStartupTest::pendingRestoreTakesNoJournalOfTheOldDatabase()
{
    // The restored database is larger than the old one and holds a mark.
    QTemporaryDir source;
    QVERIFY(!StartHub(source.path()).startsWith(QLatin1String("start failed")));
    const QString sourceDb = WorkDir(source.path()) + QStringLiteral("/configDatabase.db3");
    {
        SqlFile db(sourceDb);
        // The recursive query counts from 1 to 500 and printf() repeats the letter 1000 times,
        // which adds the keys bulk1 to bulk500 and about 500,000 bytes.
        QVERIFY(db.Exec(QStringLiteral("INSERT INTO tbl_informations (_key, _value) VALUES ('restored', 'yes'); "
                                       "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 500) "
                                       "INSERT INTO tbl_informations SELECT 'bulk' || n, printf('%.1000c', 'r') FROM r")));
    }

    QTemporaryDir home;
    QVERIFY(!StartHub(home.path()).startsWith(QLatin1String("start failed")));
    const QDir work(WorkDir(home.path()));
    // From here to the next start nothing may open this database, because SQLite would roll the
    // journal back on first access and the case under test would be gone.
    QVERIFY(DieMidWrite(work.filePath(QStringLiteral("configDatabase.db3"))));
    QVERIFY(QFile::copy(sourceDb, work.filePath(QStringLiteral("configDatabase.db3.backup"))));

    const QString log = StartHub(home.path());
    // A restore that succeeds is not something to warn the operator about, so a notice fails the
    // test just as a logged failure does.
    QVERIFY2(!log.contains(QStringLiteral("Failure")) && !log.contains(QLatin1String(kNoticePrefix)), qPrintable(log));
    SqlFile db(work.filePath(QStringLiteral("configDatabase.db3")));
    QCOMPARE(db.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    QCOMPARE(db.Scalar(QStringLiteral("SELECT _value FROM tbl_informations WHERE _key = 'restored'")).toString(),
             QStringLiteral("yes"));
    // Rows missing here would mean that the file was cut back or partly overwritten by the old
    // journal. The user name below would likewise reveal pages of the interrupted UPDATE.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_informations WHERE _key LIKE 'bulk%'")).toInt(), 500);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT user_name FROM tbl_users")).toString(), QStringLiteral("qorvy"));
}

void HubStartupTest::badStagedFileIsSetAside_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("bytes");
    // The text is 32 bytes long, so 400 repeats overwrite the first 12,800 bytes, including the
    // header by which SQLite recognises a database.
    QTest::newRow("not a database") << qint64(0) << QByteArray("these are notes, not a database\n").repeated(400);
    // With SQLite's default page size of 4096 bytes this offset is the start of the second page.
    // The header on the first page stays intact, so the damage shows only when the pages behind it
    // are read, not from the start of the file.
    QTest::newRow("broken table page") << qint64(4096) << QByteArray(64, char(0xFF));
}

void HubStartupTest::badStagedFileIsSetAside()
{
    QFETCH(qint64, offset);
    QFETCH(QByteArray, bytes);
    QTemporaryDir home;
    QVERIFY(!StartHub(home.path()).startsWith(QLatin1String("start failed")));
    const QDir work(WorkDir(home.path()));
    const QString current = work.filePath(QStringLiteral("configDatabase.db3"));
    {
        SqlFile db(current);
        // The mark shows at the end that the hub still uses this database and has not replaced it
        // with a newly seeded one.
        QVERIFY(db.Exec(QStringLiteral("INSERT INTO tbl_informations (_key, _value) VALUES ('current', 'yes')")));
    }
    // A good copy, damaged after it was staged.
    const QString staged = work.filePath(QStringLiteral("configDatabase.db3.backup"));
    QVERIFY(QFile::copy(current, staged));
    QByteArray damaged;
    {
        QFile file(staged);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(offset) && file.write(bytes) == bytes.size());
        QVERIFY(file.seek(0));
        // The whole file is read back after the damage, so the later comparison proves that the
        // hub set it aside byte for byte and repaired or shortened nothing.
        damaged = file.readAll();
    }

    const QString log = StartHub(home.path());
    QVERIFY(!work.exists(QStringLiteral("configDatabase.db3.backup")));
    const QStringList aside = work.entryList({QStringLiteral("configDatabase.db3.backup.rejected-*")}, QDir::Files);
    QCOMPARE(aside.size(), 1);
    // The log must give the full path of the file set aside, so that the operator can find it.
    QVERIFY2(log.contains(work.filePath(aside.first())), qPrintable(log));
    QFile asideFile(work.filePath(aside.first()));
    QVERIFY(asideFile.open(QIODevice::ReadOnly));
    QCOMPARE(asideFile.readAll(), damaged);
    SqlFile db(current);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT _value FROM tbl_informations WHERE _key = 'current'")).toString(),
             QStringLiteral("yes"));
    // A refused restore must leave the current database in place, so no copy from before a restore
    // may appear.
    QCOMPARE(work.entryList({QStringLiteral("configDatabase.db3.before-restore-*")}, QDir::Files), QStringList());
}

void HubStartupTest::damagedDatabaseIsSetAsideForANewOne_data()
{
    QTest::addColumn<qint64>("offset");
    QTest::addColumn<QByteArray>("bytes");
    // These are the same two kinds of damage as for a staged file, here done to the database in
    // use, with no backup to fall back on.
    QTest::newRow("not a database") << qint64(0) << QByteArray("these are notes, not a database\n").repeated(400);
    QTest::newRow("broken table page") << qint64(4096) << QByteArray(64, char(0xFF));
}

void HubStartupTest::damagedDatabaseIsSetAsideForANewOne()
{
    QFETCH(qint64, offset);
    QFETCH(QByteArray, bytes);
    QTemporaryDir home;
    QVERIFY(!StartHub(home.path()).startsWith(QLatin1String("start failed")));
    const QDir work(WorkDir(home.path()));
    const QString path = work.filePath(QStringLiteral("configDatabase.db3"));
    QByteArray damaged;
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.seek(offset) && file.write(bytes) == bytes.size());
        QVERIFY(file.seek(0));
        damaged = file.readAll();
    }

    const QString log = StartHub(home.path());
    // Sorting by name puts a name before any longer one that begins with it. first() is therefore
    // the database itself, even if a companion file with a suffix was kept beside it.
    const QStringList kept = work.entryList({QStringLiteral("configDatabase.db3.damaged-*")}, QDir::Files, QDir::Name);
    QVERIFY2(!kept.isEmpty(), qPrintable(log));
    QFile keptFile(work.filePath(kept.first()));
    QVERIFY(keptFile.open(QIODevice::ReadOnly));
    QCOMPARE(keptFile.readAll(), damaged);

    // One line names the file and what was kept, and the hub holds it for the operator.
    const QStringList lines = log.split(QLatin1Char('\n')).filter(QStringLiteral("ERROR"));
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().contains(path) && lines.first().contains(keptFile.fileName()), qPrintable(lines.first()));
    // section() with start 1 drops what precedes the first " - " and keeps the rest, so "ERROR - a
    // - b" gives "a - b". The notice must repeat exactly this message after its prefix.
    QVERIFY2(log.contains(QLatin1String(kNoticePrefix) + lines.first().section(QStringLiteral(" - "), 1)),
             qPrintable(log));

    SqlFile db(path);
    QCOMPARE(db.Scalar(QStringLiteral("PRAGMA integrity_check")).toString(), QStringLiteral("ok"));
    // The replacement is a seeded database and not an empty one, so the default account is there
    // again.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT id FROM tbl_users")).toString(), QStringLiteral("qorvy"));
    // The notice belongs to the start that set the file aside. The next start finds a good
    // database and must stay quiet.
    QVERIFY(!StartHub(home.path()).contains(QLatin1String(kNoticePrefix)));
}

void HubStartupTest::scratchFilesOfAKilledCopyGo_data()
{
    QTest::addColumn<bool>("inWorkDir");
    QTest::newRow("import staged in the work folder") << true;
    QTest::newRow("export to a folder of the operator's") << false;
}

// A program killed while it copied a backup leaves its scratch files; the next start removes
// them, with their journals, and nothing else.
void HubStartupTest::scratchFilesOfAKilledCopyGo()
{
    QFETCH(bool, inWorkDir);
    QTemporaryDir home;
    QVERIFY(!StartHub(home.path()).startsWith(QLatin1String("start failed")));
    const QDir work(WorkDir(home.path()));
    const QDir folder(inWorkDir ? work.path() : home.path());
    // The test does not create this file itself, only names that extend it. In the first row the
    // next start therefore has no pending restore that could change the folder as well.
    const QString beside =
        folder.filePath(inWorkDir ? QStringLiteral("configDatabase.db3.backup") : QStringLiteral("exported.db3"));
    // What is not the copy's stays: an import set aside, a file of the operator's named alike.
    const QStringList others{work.filePath(QStringLiteral("configDatabase.db3.backup.rejected-20240101-000000")),
                             beside + QStringLiteral(".Ab12Cd")};
    for (const QString& other : others) {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("kept") == 4);
    }
    // The list is taken after the two foreign files are written, so they are part of what must
    // remain. entryList() sorts by name, which lets the lists be compared directly.
    const QStringList before = folder.entryList(QDir::Files);
    QProcess copier;
    // The work folder is passed in both rows because the note of the scratch files is kept there,
    // even when the copies themselves lie in another folder.
    copier.start(QCoreApplication::applicationFilePath(), {QLatin1String(kDieMidCopyArgument), work.path(), beside});
    QVERIFY(copier.waitForFinished(60000));
    QCOMPARE(copier.exitCode(), 3);
    // Two copies and their journals, and in the work folder the note of them.
    QCOMPARE(folder.entryList(QDir::Files).size(), before.size() + (inWorkDir ? 5 : 4));

    QVERIFY(!StartHub(home.path()).startsWith(QLatin1String("start failed")));
    // Equality with the earlier list means that the copies and journals are gone and nothing else
    // was removed or added. In the first row this covers the note too, as it lies in the same
    // folder.
    QCOMPARE(folder.entryList(QDir::Files), before);
    for (const QString& other : others)
        QVERIFY(QFile::exists(other));
}

void HubStartupTest::lostAccountIsAddedToTheExistingGroup()
{
    QTemporaryDir home;
    QVERIFY(!StartHub(home.path()).startsWith(QLatin1String("start failed")));
    const QString path = WorkDir(home.path()) + QStringLiteral("/configDatabase.db3");
    {
        SqlFile db(path);
        // The group stays while its only account and one of the eight layouts go. The next start
        // must fill these gaps one by one and not take the existing group as a sign that all is
        // seeded.
        QVERIFY(db.Exec(QStringLiteral("DELETE FROM tbl_users; DELETE FROM tbl_layouts WHERE view_layout = 3")));
    }
    QVERIFY(!StartHub(home.path()).startsWith(QLatin1String("start failed")));

    SqlFile db(path);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_user_groups")).toInt(), 1);
    // The join finds the account only if it was given the index of the group that survived, not
    // that of a new one.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT u.id FROM tbl_users u JOIN tbl_user_groups g "
                                      "ON u.user_group_index = g.user_group_index")).toString(),
             QStringLiteral("qorvy"));
    // Seven layouts were left after the delete, so eight means that just one row was added.
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_layouts WHERE view_layout BETWEEN 1 AND 8")).toInt(),
             8);
    QCOMPARE(db.Scalar(QStringLiteral("SELECT COUNT(*) FROM tbl_map_group")).toInt(), 1);
}

// The work folder and every file the hub writes there are its owner's alone: after a first
// start, for the journal of a write, and after a restore that found files open to everyone.
void HubStartupTest::workFilesAreTheOwnersAlone()
{
    QTemporaryDir home;
    QVERIFY(!StartHub(home.path()).startsWith(QLatin1String("start failed")));
    const QDir work(WorkDir(home.path()));
    QVERIFY(work.exists(QStringLiteral("configDatabase.db3")));
    QCOMPARE(OpenToOthers(work.path()), QStringList());
    const QString database = work.filePath(QStringLiteral("configDatabase.db3"));
    const QString backup = home.filePath(QStringLiteral("backup.db3"));
    // The copy is taken now, while the database is intact, and kept outside the work folder so
    // that the checks there do not see it.
    QVERIFY(QFile::copy(database, backup));
    QVERIFY(DieMidWrite(database));
    // The journal of the broken write is now in the folder. SQLite gives a journal the mode of its
    // database, so this holds only if the database was already restricted.
    QCOMPARE(OpenToOthers(work.path()), QStringList());

    // The backup is staged before the modes are widened, so the staged file is open to everyone
    // too when the hub takes it up.
    QVERIFY(QFile::copy(backup, work.filePath(QStringLiteral("configDatabase.db3.backup"))));
    OpenToEveryone(work.path());
    // Confirms that the modes really were widened; otherwise the last check could pass without the
    // hub doing anything.
    QVERIFY(!OpenToOthers(work.path()).isEmpty());
    const QString log = StartHub(home.path());
    QVERIFY2(log.contains(QStringLiteral("starts with the restored configuration")), qPrintable(log));
    // This pattern does not end in a digit, so companions count as well. Two files are expected
    // because the half-written database had a journal beside it.
    QCOMPARE(work.entryList({QStringLiteral("configDatabase.db3.before-restore-*")}, QDir::Files).size(), 2);
    QCOMPARE(OpenToOthers(work.path()), QStringList());
}

int main(int argc, char* argv[])
{
    // The application object must exist before the roles and tests ask for the program's path and
    // name.
    QCoreApplication app(argc, argv);
    // The roles are checked before Qt Test sees the arguments, as it would reject these options as
    // unknown. argc counts the program name, so each check asks for more than the number of
    // arguments its role reads.
    if (argc > 1 && qstrcmp(argv[1], kStartArgument) == 0) {
        QGlobalConfig hub;
        hub.init();
        // The notice is read after init(), which does the start-up work. It goes to standard error
        // because that is the only stream StartHub() collects.
        if (!hub.GetStartupNotice().isEmpty())
            std::fprintf(stderr, "%s%s\n", kNoticePrefix, qUtf8Printable(hub.GetStartupNotice()));
        return 0;
    }
    if (argc > 2 && qstrcmp(argv[1], kDieMidWriteArgument) == 0)
        return WriteAndDie(QString::fromLocal8Bit(argv[2]));
    if (argc > 3 && qstrcmp(argv[1], kDieMidCopyArgument) == 0)
        return CopyAndDie(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    HubStartupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_HubStartup.moc"
