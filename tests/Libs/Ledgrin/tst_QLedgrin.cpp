/*
 * Tests the Ledgrin database manager against real SQLite files in a temporary folder. One manager,
 * created in initTestCase, serves the whole run; init makes a fresh folder for each test, Open
 * registers a database under a name, and cleanup closes the names that were noted. Connections are
 * kept per name and per thread, so several tests start a worker and use semaphores to fix the
 * order of its steps and those of the main thread. Other tests cover errors, a locked database,
 * result helpers, statement files and stored options.
 */
#include "LedgrinLibrary.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <thread>

using Database::QCmnDBInterface;
using Database::QLedgrinInterface;

namespace {

QVariant QueryScalar(const QSharedPointer<QCmnDBInterface>& connection, const QString& sql)
{
    QSqlQuery query = connection->Exec(sql);
    // No row, or a failed statement, gives an invalid QVariant, which toInt turns into 0. The
    // query ends with this function, so it holds no read lock afterwards.
    return query.next() ? query.value(0) : QVariant();
}

// Holds a thread in the destruction of its thread_local objects, which comes after its
// QThread::wait() has returned, until the test lets it go.
QSemaphore g_teardownRelease;
struct TeardownHold {
    ~TeardownHold() { g_teardownRelease.acquire(); }
};

} // namespace

class tst_QLedgrin : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void initDBMS_opensNewFileWithPragmas();
    void initDBMS_failsInMissingDirectory();
    void getConnection_givesEachThreadItsOwnConnection();
    void getConnection_qthreadConnectionIsGoneWhenWaitReturns();
    void closeDBMS();
    void closeDBMS_retiresOtherThreadsConnections();
    void executeSQL_failsAtOnceOnSyntaxError();
    void executeSQL_givesUpWhenBusyTooLong();
    void openTransaction_isNotSeenByOtherThread_data();
    void openTransaction_isNotSeenByOtherThread();
    void resultHelpers();
    void loadQueryFromFile();
    void dbOptions_roundTrip();

private:
    bool Open(const QString& name);
    int CountRows(const QString& name);

    LedgrinLibrary m_library;
    // Shared by all tests, so a database name left open in one would still be known in the next.
    std::unique_ptr<QLedgrinInterface> m_manager;
    std::unique_ptr<QTemporaryDir> m_dir;
    // Names for cleanup to close; a test that calls InitDBMS directly has to add its name itself.
    QStringList m_names;
};

void tst_QLedgrin::initTestCase()
{
    QVERIFY(m_library.IsLoaded());
    m_manager = m_library.CreateManager();
    QVERIFY(m_manager);
}

void tst_QLedgrin::init()
{
    // Replacing the pointer deletes the previous test's folder, whose databases cleanup has closed
    // by then.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void tst_QLedgrin::cleanup()
{
    // The result is ignored because some tests have already closed their names, and closing one
    // again returns false.
    for (const QString& name : qAsConst(m_names))
        m_manager->CloseDBMS(name);
    m_names.clear();
}

bool tst_QLedgrin::Open(const QString& name)
{
    // Noted before the attempt, so that a failed InitDBMS is cleaned up too.
    m_names.append(name);
    // The file is the same for each name: two names opened in one test are two connections to one
    // database.
    return m_manager->InitDBMS(
        name, m_dir->filePath(QStringLiteral("test.db3")), QStringLiteral("QSQLITE"), {}, {}, {}, {});
}

int tst_QLedgrin::CountRows(const QString& name)
{
    return QueryScalar(m_manager->GetConnection(name, false), QStringLiteral("SELECT COUNT(*) FROM t;")).toInt();
}

void tst_QLedgrin::initDBMS_opensNewFileWithPragmas()
{
    QVERIFY(Open(QStringLiteral("activeLogDatabase")));
    QVERIFY(QFile::exists(m_dir->filePath(QStringLiteral("test.db3"))));
    QCOMPARE(
        m_manager->GetConnectionName(QStringLiteral("activeLogDatabase")), QStringLiteral("conn-activeLogDatabase"));

    const auto first = m_manager->GetConnection(QStringLiteral("activeLogDatabase"), false);
    const auto second = m_manager->GetConnection(QStringLiteral("activeLogDatabase"), false);
    QVERIFY(first && second);
    // Each call returns a new wrapper object, but on one thread both wrappers stand for the same
    // Qt connection.
    QVERIFY(first != second);
    QCOMPARE(QSqlDatabase(*first).connectionName(), QSqlDatabase(*second).connectionName());
    // Only the start is compared: the real Qt name goes on after the name that GetConnectionName
    // returns, since each thread needs its own.
    QVERIFY(QSqlDatabase(*first).connectionName().startsWith(QStringLiteral("conn-activeLogDatabase")));
    QCOMPARE(first->GetDBIdentity(), QStringLiteral("activeLogDatabase"));
    QCOMPARE(first->GetDBType(), QStringLiteral("QSQLITE"));
    QVERIFY(first->IsOpen() && first->IsValid());

    // SQLite normally starts with foreign keys off and the journal mode "delete", so these two
    // values show that InitDBMS has set its own.
    QCOMPARE(QueryScalar(first, QStringLiteral("PRAGMA foreign_keys;")).toInt(), 1);
    QCOMPARE(QueryScalar(first, QStringLiteral("PRAGMA journal_mode;")).toString(), QStringLiteral("truncate"));
}

void tst_QLedgrin::initDBMS_failsInMissingDirectory()
{
    const QString name = QStringLiteral("missingDir");
    m_names.append(name);
    QVERIFY(!m_manager->InitDBMS(
        name, m_dir->filePath(QStringLiteral("no/such/dir/x.db3")), QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    // After the failure the name acts like one that was never initialised: no connection, and both
    // ways of running SQL report false.
    QVERIFY(!m_manager->GetConnection(name, false));
    QVERIFY(!m_manager->executeSQL(name, QStringLiteral("SELECT 1;")));
    QVERIFY(!m_manager->exec(name, QStringLiteral("SELECT 1;")));
    QVERIFY(!m_manager->GetConnection(QStringLiteral("neverInitialised"), false));
}

void tst_QLedgrin::getConnection_givesEachThreadItsOwnConnection()
{
    const QString name = QStringLiteral("perThread");
    QVERIFY(Open(name));
    const QString mainName = QSqlDatabase(*m_manager->GetConnection(name, false)).connectionName();

    // The worker only fills these locals and the checks follow the join. A failed QVERIFY returns
    // from its function, and leaving this one with the std::thread still joinable would end the
    // process.
    QString workerName;
    bool workerOpen = false;
    std::thread worker([&] {
        const auto connection = m_manager->GetConnection(name, false);
        workerOpen = connection && connection->IsOpen();
        if (connection)
            workerName = QSqlDatabase(*connection).connectionName();
    });
    worker.join();

    QVERIFY(workerOpen);
    QVERIFY(workerName.startsWith(QStringLiteral("conn-perThread")));
    QVERIFY(workerName != mainName);
    // The worker's connection went away with its thread; the main thread's stays.
    QVERIFY(!QSqlDatabase::connectionNames().contains(workerName));
    QVERIFY(QSqlDatabase::connectionNames().contains(mainName));
}

void tst_QLedgrin::getConnection_qthreadConnectionIsGoneWhenWaitReturns()
{
    const QString name = QStringLiteral("perQThread");
    QVERIFY(Open(name));
    QString workerName;
    std::unique_ptr<QThread> worker(QThread::create([&] {
        if (const auto connection = m_manager->GetConnection(name, false))
            workerName = QSqlDatabase(*connection).connectionName();
        // Made after the thread's connection registry, so destroyed before it.
        static thread_local TeardownHold hold;
        (void)hold;
    }));
    worker->start();
    worker->wait();
    // Whoever waited for the thread may end the process, and Qt's connection registry with it.
    const bool gone = !QSqlDatabase::connectionNames().contains(workerName);
    // Comes before the checks: a failed one would return with the worker still blocked in its
    // destructor. The state was read into gone beforehand, while the thread was held.
    g_teardownRelease.release();
    QVERIFY(workerName.startsWith(QStringLiteral("conn-perQThread")));
    QVERIFY(gone);
}

void tst_QLedgrin::closeDBMS()
{
    QVERIFY(!m_manager->CloseDBMS(QStringLiteral("neverInitialised")));

    const QString name = QStringLiteral("closing");
    QVERIFY(Open(name));
    // Taken before closing, because afterwards there is no connection left to ask.
    const QString qtName = QSqlDatabase(*m_manager->GetConnection(name, false)).connectionName();
    QVERIFY(m_manager->CloseDBMS(name));
    QVERIFY(!QSqlDatabase::connectionNames().contains(qtName));
    QVERIFY(!m_manager->GetConnection(name, false));
    // Closing also drops the stored options, not only the connection.
    QVERIFY(m_manager->GetDBOptions(name).isEmpty());
    QVERIFY(!m_manager->CloseDBMS(name));

    QVERIFY(Open(QStringLiteral("first")));
    QVERIFY(Open(QStringLiteral("second")));
    m_manager->CloseAllDBMS();
    QVERIFY(!m_manager->GetConnection(QStringLiteral("first"), false));
    QVERIFY(!m_manager->GetConnection(QStringLiteral("second"), false));
    QVERIFY(m_manager->GetDBOptions(QStringLiteral("first")).isEmpty());
}

void tst_QLedgrin::closeDBMS_retiresOtherThreadsConnections()
{
    const QString name = QStringLiteral("closedElsewhere");
    QVERIFY(Open(name));
    QSemaphore opened, closed;
    // Both start as the opposite of what is expected, so a worker that did nothing would fail the
    // test.
    bool openBefore = false, openAfter = true;
    std::thread worker([&] {
        // The worker opens its connection, waits while the main thread closes the database, then
        // asks again on the same thread. The second answer must be null, not the connection it had
        // before.
        openBefore = !m_manager->GetConnection(name, false).isNull();
        opened.release();
        closed.acquire();
        openAfter = !m_manager->GetConnection(name, false).isNull();
    });
    opened.acquire();
    QVERIFY(m_manager->CloseDBMS(name));
    closed.release();
    worker.join();
    QVERIFY(openBefore);
    QVERIFY(!openAfter);
}

void tst_QLedgrin::executeSQL_failsAtOnceOnSyntaxError()
{
    const QString name = QStringLiteral("syntax");
    QVERIFY(Open(name));
    QElapsedTimer timer;
    timer.start();
    QVERIFY(!m_manager->executeSQL(name, QStringLiteral("SELEC nothing;")));
    QVERIFY(!m_manager->exec(name, QStringLiteral("SELEC nothing;")));
    // A syntax error does not go away by waiting, so neither call may spend time on the retries
    // meant for a busy database.
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(m_manager->executeSQL(name, QStringLiteral("CREATE TABLE t ( v INTEGER );")));
    QVERIFY(m_manager->exec(name, QStringLiteral("INSERT INTO t VALUES ( 1 );")));
    // Both ways of running SQL had a part in this: executeSQL made the table and exec inserted the
    // one row.
    QCOMPARE(CountRows(name), 1);
}

void tst_QLedgrin::executeSQL_givesUpWhenBusyTooLong()
{
    const QString writer = QStringLiteral("busyWriter");
    const QString locker = QStringLiteral("busyLocker");
    QVERIFY(Open(writer));
    QVERIFY(Open(locker));
    QVERIFY(m_manager->executeSQL(writer, QStringLiteral("CREATE TABLE t ( v INTEGER );")));

    // The lock needs a second connection to the same file, which the second name provides even on
    // this one thread.
    const auto lock = m_manager->GetConnection(locker, false);
    QVERIFY(!lock->Exec(QStringLiteral("BEGIN EXCLUSIVE;")).lastError().isValid());
    QElapsedTimer timer;
    timer.start();
    // Fails because of the exclusive lock, and only after the manager has stopped retrying; the
    // limit below is generous, as only an endless retry matters.
    QVERIFY(!m_manager->executeSQL(writer, QStringLiteral("INSERT INTO t VALUES ( 1 );")));
    QVERIFY2(timer.elapsed() < 15000, "the busy retry must be bounded");
    lock->Exec(QStringLiteral("ROLLBACK;"));
    // The same statement now succeeds, so the earlier failure came from the lock and not from the
    // SQL.
    QVERIFY(m_manager->executeSQL(writer, QStringLiteral("INSERT INTO t VALUES ( 1 );")));
}

void tst_QLedgrin::openTransaction_isNotSeenByOtherThread_data()
{
    QTest::addColumn<bool>("commit");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("rollback") << false << 0;
    QTest::newRow("commit") << true << 1;
}

void tst_QLedgrin::openTransaction_isNotSeenByOtherThread()
{
    QFETCH(bool, commit);
    QFETCH(int, rowsAfter);
    const QString name = QStringLiteral("isolation");
    QVERIFY(Open(name));
    QVERIFY(m_manager->executeSQL(name, QStringLiteral("CREATE TABLE t ( v INTEGER );")));

    QSemaphore written, checked;
    bool inserted = false;
    std::thread worker([&] {
        auto connection = m_manager->GetConnection(name, false);
        // The guard begins its transaction here. In the rollback row nobody calls commit, and its
        // destruction at the end of the lambda undoes the insert.
        std::unique_ptr<Database::QCmnDBBasicTransactionGuardInterface> guard(m_library.createBasicGuard(connection));
        // Declared last and so destroyed first: the query is finished before the guard rolls back
        // and before the connection pointer goes.
        QSqlQuery query(static_cast<QSqlDatabase>(*connection));
        inserted = m_manager->prepareSQL(query, QStringLiteral("INSERT INTO t VALUES ( :v );"));
        query.bindValue(QStringLiteral(":v"), 7);
        inserted = inserted && m_manager->executeSQL(query);
        // Released even if the insert failed, or the main thread would wait for ever; the failure
        // is reported through inserted.
        written.release();
        checked.acquire();
        if (commit)
            guard->commit();
    });
    written.acquire();
    // Counted on the main thread's own connection while the worker's transaction is open. The
    // counting query is gone when CountRows returns, so it does not hold up the worker's COMMIT.
    const int rowsWhileOpen = CountRows(name);
    checked.release();
    worker.join();

    QVERIFY(inserted);
    QCOMPARE(rowsWhileOpen, 0);
    // The join has made sure that the commit or rollback is done: 1 row after a commit, 0 after a
    // rollback.
    QCOMPARE(CountRows(name), rowsAfter);
}

void tst_QLedgrin::resultHelpers()
{
    const QString name = QStringLiteral("helpers");
    QVERIFY(Open(name));
    QSqlQuery query
        = m_manager->GetConnection(name, false)->Exec(QStringLiteral("SELECT 5 AS a, NULL AS b, 'x' AS c;"));
    QVERIFY(query.next());

    QCOMPARE(m_manager->GetValue(query, QStringLiteral("a"), QVariant(-1)).toInt(), 5);
    // A column that the result lacks gives the caller's default instead of an invalid value.
    QCOMPARE(m_manager->GetValue(query, QStringLiteral("missing"), QVariant(-1)).toInt(), -1);

    QSqlRecord record = query.record();
    QCOMPARE(m_manager->GetColumns(record), (QVector<QString>{"a", "b", "c"}));
    const QHash<QString, QVariant> data = m_manager->GetRecordData(record, {"a", "b", "missing", "c"});
    // Four names are asked for but two come back: "b" is NULL and "missing" is no column, and both
    // are left out.
    QCOMPARE(data.size(), 2);
    QCOMPARE(data.value(QStringLiteral("a")).toInt(), 5);
    QCOMPARE(data.value(QStringLiteral("c")).toString(), QStringLiteral("x"));
}

void tst_QLedgrin::loadQueryFromFile()
{
    const QString path = m_dir->filePath(QStringLiteral("statements.sql"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("CREATE TABLE a ( x );\nCREATE TABLE b ( y );");
    file.close();

    const QStringList statements = m_manager->LoadQueryFromFile(path);
    // The text is cut at each semicolon: two of them give three parts. The semicolons go, the line
    // break stays at the head of the second part, and the last part is empty.
    QCOMPARE(statements.size(), 3);
    QCOMPARE(statements.at(0), QStringLiteral("CREATE TABLE a ( x )"));
    QCOMPARE(statements.at(1), QStringLiteral("\nCREATE TABLE b ( y )"));
    QVERIFY(statements.at(2).isEmpty());
    // A file that cannot be opened gives an empty list, unlike the text above, which ends in an
    // empty statement.
    QVERIFY(m_manager->LoadQueryFromFile(m_dir->filePath(QStringLiteral("missing.sql"))).isEmpty());
}

void tst_QLedgrin::dbOptions_roundTrip()
{
    const QString name = QStringLiteral("options");
    QVERIFY(Open(name));
    const QMap<QString, QString> stored = m_manager->GetDBOptions(name);
    QCOMPARE(stored.value(QStringLiteral("driverName")), QStringLiteral("QSQLITE"));
    QCOMPARE(stored.value(QStringLiteral("dbName")), m_dir->filePath(QStringLiteral("test.db3")));
    // As many entries as Open passes arguments after the name, so the four empty ones are expected
    // to be stored as well.
    QCOMPARE(stored.size(), 6);

    const QMap<QString, QString> replaced{{QStringLiteral("dbName"), QStringLiteral("other.db3")}};
    m_manager->SetDBOptions(name, replaced);
    // The new map takes the place of the old one and is not merged into it: a single entry is left
    // of the six.
    QCOMPARE(m_manager->GetDBOptions(name), replaced);
    // An open connection keeps its file until it is closed.
    QCOMPARE(QSqlDatabase(*m_manager->GetConnection(name, false)).databaseName(),
        m_dir->filePath(QStringLiteral("test.db3")));
}

QTEST_GUILESS_MAIN(tst_QLedgrin)
#include "tst_QLedgrin.moc"
