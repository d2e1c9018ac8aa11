/*
 * Tests the transaction objects and transaction guards that the Ledgrin library creates for a
 * connection. Most tests pass in a RecordingConnection, which notes each statement and answers it
 * with success, so the exact sequence of BEGIN, COMMIT and ROLLBACK can be compared. The guards
 * begin on creation and roll back when destroyed open, while the plain transactions send a
 * statement only when told to. The last test uses a real SQLite file, since it needs statements
 * that the database itself refuses.
 */
#include "LedgrinLibrary.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using Database::QCmnDBInterface;

namespace {

const QString kScratch = QStringLiteral("scratch");

// A connection that records the statements it is given and answers each with a
// successful query in place of running it.
class RecordingConnection final : public QCmnDBInterface {
public:
    bool IsOpen() const override { return true; }
    bool IsValid() const override { return true; }
    void Close() override { }
    // Hands out an invalid database: the statements under test have to come through Exec to be
    // recorded.
    operator QSqlDatabase() const override { return {}; }
    QSqlQuery Exec(const QString& sql) override
    {
        statements.append(sql);
        // The query really runs on the in-memory scratch database, so it carries no error and the
        // caller sees success. initTestCase must have opened that connection first.
        return QSqlDatabase::database(kScratch).exec(QStringLiteral("SELECT 1;"));
    }
    QString GetDBIdentity() const override { return {}; }
    void SetDBIdentity(const QString&) override { }
    QString GetDBType() const override { return {}; }
    void SetDBType(const QString&) override { }

    QStringList statements;
};

// Takes ownership of the connection. The deleter destroys it as a RecordingConnection, so the
// interface's destructor need not be public or virtual. Tests keep the raw pointer to read the
// statements, which is valid as long as a shared pointer holds the object.
QSharedPointer<QCmnDBInterface> Share(RecordingConnection* connection)
{
    return QSharedPointer<QCmnDBInterface>(
        connection, [](QCmnDBInterface* c) { delete static_cast<RecordingConnection*>(c); });
}

// Compared as whole strings, so even an added semicolon in the library's statements would fail the
// tests.
const QString kBegin = QStringLiteral("BEGIN TRANSACTION");
const QString kBeginImmediate = QStringLiteral("BEGIN IMMEDIATE");
const QString kCommit = QStringLiteral("COMMIT TRANSACTION");
const QString kRollback = QStringLiteral("ROLLBACK TRANSACTION");

// Both guard kinds behind one interface shape.
struct Guard {
    // The four functions capture the same raw guard pointer; once release has deleted it, none of
    // them may be called again.
    std::function<bool()> begin, commit, rollback;
    std::function<void()> release;
};

} // namespace

class tst_QCmnDBTransactionGuard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void guard_followsItsStates_data();
    void guard_followsItsStates();
    void guard_rollsBackOnceWhenDestroyedOpen_data();
    void guard_rollsBackOnceWhenDestroyedOpen();
    void transaction_runsOnlyWhenAsked_data();
    void transaction_runsOnlyWhenAsked();
    void factories_refuseEmptyConnection();
    void refusedStatements_areReported();

private:
    Guard MakeGuard(bool immediate, QSharedPointer<QCmnDBInterface>& connection);

    LedgrinLibrary m_library;
};

void tst_QCmnDBTransactionGuard::initTestCase()
{
    QVERIFY(m_library.IsLoaded());
    QSqlDatabase scratch = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kScratch);
    scratch.setDatabaseName(QStringLiteral(":memory:"));
    QVERIFY(scratch.open());
}

Guard tst_QCmnDBTransactionGuard::MakeGuard(bool immediate, QSharedPointer<QCmnDBInterface>& connection)
{
    // The two factories return different pointer types, so each branch builds its own lambdas and
    // only the resulting Guard is common.
    if (immediate) {
        auto guard = m_library.createImmediateGuard(connection);
        return {[guard] { return guard->begin(); }, [guard] { return guard->commit(); },
            [guard] { return guard->rollback(); }, [guard] { delete guard; }};
    }
    auto guard = m_library.createBasicGuard(connection);
    return {[guard] { return guard->begin(); }, [guard] { return guard->commit(); },
        [guard] { return guard->rollback(); }, [guard] { delete guard; }};
}

void tst_QCmnDBTransactionGuard::guard_followsItsStates_data()
{
    QTest::addColumn<bool>("immediate");
    QTest::addColumn<QString>("beginStatement");
    QTest::newRow("basic") << false << kBegin;
    QTest::newRow("immediate") << true << kBeginImmediate;
}

void tst_QCmnDBTransactionGuard::guard_followsItsStates()
{
    QFETCH(bool, immediate);
    QFETCH(QString, beginStatement);
    auto* recorder = new RecordingConnection;
    QSharedPointer<QCmnDBInterface> connection = Share(recorder);
    Guard guard = MakeGuard(immediate, connection);
    // Creating the guard has already sent the BEGIN.
    QCOMPARE(recorder->statements, QStringList{beginStatement});

    // A second begin while open is refused without sending anything, as are a commit or rollback
    // after the end; the list below holds just two statements.
    QVERIFY(!guard.begin());
    QVERIFY(guard.commit());
    QVERIFY(!guard.commit());
    QVERIFY(!guard.rollback());
    QCOMPARE(recorder->statements, (QStringList{beginStatement, kCommit}));

    // A finished guard can be used again for a new transaction.
    QVERIFY(guard.begin());
    QVERIFY(guard.rollback());
    QVERIFY(!guard.rollback());
    // The rollback has closed the transaction, so destruction must not add another one.
    guard.release();
    QCOMPARE(recorder->statements, (QStringList{beginStatement, kCommit, beginStatement, kRollback}));
}

void tst_QCmnDBTransactionGuard::guard_rollsBackOnceWhenDestroyedOpen_data()
{
    guard_followsItsStates_data();
}

void tst_QCmnDBTransactionGuard::guard_rollsBackOnceWhenDestroyedOpen()
{
    QFETCH(bool, immediate);
    QFETCH(QString, beginStatement);
    auto* recorder = new RecordingConnection;
    QSharedPointer<QCmnDBInterface> connection = Share(recorder);
    // Created and destroyed with no call between, so the ROLLBACK can only come from the
    // destructor.
    MakeGuard(immediate, connection).release();
    QCOMPARE(recorder->statements, (QStringList{beginStatement, kRollback}));
}

void tst_QCmnDBTransactionGuard::transaction_runsOnlyWhenAsked_data()
{
    guard_followsItsStates_data();
}

void tst_QCmnDBTransactionGuard::transaction_runsOnlyWhenAsked()
{
    QFETCH(bool, immediate);
    QFETCH(QString, beginStatement);
    auto* recorder = new RecordingConnection;
    QSharedPointer<QCmnDBInterface> connection = Share(recorder);
    // Both plain factories share one function type, so the choice needs no wrapper like MakeGuard.
    auto create = immediate ? m_library.createImmediateTransaction : m_library.createBasicTransaction;
    std::unique_ptr<Database::QCmnDBTransactionInterface> transaction(create(connection));
    QVERIFY(recorder->statements.isEmpty());
    // A commit without a begin is passed on and succeeds here, which shows that the plain
    // transaction keeps no state of its own.
    QVERIFY(transaction->commit());
    QVERIFY(transaction->begin());
    QVERIFY(transaction->rollback());
    // Destruction adds no statement, in contrast to a guard.
    transaction.reset();
    QCOMPARE(recorder->statements, (QStringList{kCommit, beginStatement, kRollback}));
}

void tst_QCmnDBTransactionGuard::factories_refuseEmptyConnection()
{
    QSharedPointer<QCmnDBInterface> empty;
    // An empty connection yields a null pointer instead of an object that would fail later.
    QVERIFY(!m_library.createBasicTransaction(empty));
    QVERIFY(!m_library.createImmediateTransaction(empty));
    QVERIFY(!m_library.createBasicGuard(empty));
    QVERIFY(!m_library.createImmediateGuard(empty));
}

void tst_QCmnDBTransactionGuard::refusedStatements_areReported()
{
    QTemporaryDir dir;
    const auto manager = m_library.CreateManager();
    const QString name = QStringLiteral("refused");
    QVERIFY(manager->InitDBMS(
        name, dir.filePath(QStringLiteral("refused.db3")), QStringLiteral("QSQLITE"), {}, {}, {}, {}));
    QVERIFY(manager->executeSQL(name, QStringLiteral("CREATE TABLE parent ( id INTEGER PRIMARY KEY );")));
    // DEFERRABLE INITIALLY DEFERRED moves the foreign key check from the INSERT to the COMMIT, so
    // the COMMIT is what fails below.
    QVERIFY(manager->executeSQL(name,
        QStringLiteral("CREATE TABLE child ( parent_id INTEGER REFERENCES parent ( id ) "
                       "DEFERRABLE INITIALLY DEFERRED );")));
    auto connection = manager->GetConnection(name, false);

    // A COMMIT with no transaction open is refused.
    std::unique_ptr<Database::QCmnDBTransactionInterface> plain(m_library.createBasicTransaction(connection));
    QVERIFY(!plain->commit());

    // A COMMIT refused at the deferred key check: the guard reports it and leaves nothing behind.
    std::unique_ptr<Database::QCmnDBBasicTransactionGuardInterface> guard(m_library.createBasicGuard(connection));
    // Runs on this thread's connection and so inside the guard's transaction. No parent 42 exists,
    // but the INSERT itself still succeeds.
    QVERIFY(manager->executeSQL(name, QStringLiteral("INSERT INTO child VALUES ( 42 );")));
    QVERIFY(!guard->commit());
    // SQLite keeps a transaction open after such a refused COMMIT, so the row disappears only
    // through a rollback, which must have happened once the guard is gone.
    guard.reset();
    QSqlQuery count = connection->Exec(QStringLiteral("SELECT COUNT(*) FROM child;"));
    QVERIFY(count.next());
    QCOMPARE(count.value(0).toInt(), 0);
    // The connection is usable for a new transaction afterwards.
    guard.reset(m_library.createBasicGuard(connection));
    QVERIFY(guard->commit());
    // Whatever uses the connection is let go before CloseDBMS: the guard, the transaction, the
    // query with its result and last the connection pointer. Qt warns when a connection is removed
    // while queries still use it.
    guard.reset();
    plain.reset();
    count = QSqlQuery();
    connection.reset();
    QVERIFY(manager->CloseDBMS(name));
}

QTEST_GUILESS_MAIN(tst_QCmnDBTransactionGuard)
#include "tst_QCmnDBTransactionGuard.moc"
