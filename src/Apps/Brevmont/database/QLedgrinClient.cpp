/*
 * Loads a database library at run time and runs SQL on one named connection through the manager
 * that the library creates. Load must come first and Open second, since the manager and the
 * connection depend on them. Read prepares, binds and executes through Run, then passes each row
 * to a callback that picks its values with Value. During that loop a per-thread stack holds the
 * column positions of the select, and Value finds them by the query's address. Transactions are
 * handed out as guards that roll back unless they are committed.
 */
#include "QLedgrinClient.h"

#include "CLibWrapBase.h"
#include "DatabaseStatements.h"
#include "Basis/Common/LibraryNames.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <QSqlError>
#include <QSqlRecord>

#include <vector>

namespace Database {

namespace {

// The columns of a select being read on this thread. QSqlQuery::record() copies every
// value of the row, so the positions are taken once per read instead of once per value.
class ReadColumns
{
public:
    explicit ReadColumns(const QSqlQuery& query) : m_query(&query), m_record(query.record())
    {
        for (int i = 0; i < m_record.count(); ++i)
            m_positions.insert(m_record.fieldName(i), i);
        // Reads nest when a row callback starts another read on the same thread. The inner one is
        // pushed on top and popped before the outer loop goes on, so the last entry belongs to the
        // loop that is running.
        Stack().push_back(this);
    }
    ~ReadColumns() { Stack().pop_back(); }
    ReadColumns(const ReadColumns&) = delete;
    ReadColumns& operator=(const ReadColumns&) = delete;

    // The innermost read of this thread when it is the read of query; null otherwise.
    static const ReadColumns* Of(const QSqlQuery& query)
    {
        // The query is recognised by its address, so a callback must pass on the reference it was
        // given. A copy, or the outer query asked for during an inner read, gives null, and Value
        // then asks the manager.
        return !Stack().empty() && Stack().back()->m_query == &query ? Stack().back() : nullptr;
    }
    // As QSqlRecord::indexOf: the exact name first, then the name in any case.
    int Position(const QString& column) const
    {
        const auto it = m_positions.constFind(column);
        return it != m_positions.constEnd() ? it.value() : m_record.indexOf(column);
    }

private:
    static std::vector<const ReadColumns*>& Stack()
    {
        // One stack per thread, so reads on different threads do not mix and need no lock.
        thread_local std::vector<const ReadColumns*> reads;
        return reads;
    }

    const QSqlQuery* m_query;
    const QSqlRecord m_record;
    QHash<QString, int> m_positions;
};

} // namespace

QLedgrinClient::QLedgrinClient(const QString& connectionName)
    : m_connectionName(connectionName)
{
}

QLedgrinClient::~QLedgrinClient()
{
    // The body runs before the members are destroyed, so the manager still exists to close the
    // connection.
    if (m_manager)
        m_manager->CloseDBMS(m_connectionName);
}

template <class Fn> Fn QLedgrinClient::Resolve(const char* symbol)
{
    // A symbol that the library lacks resolves to null, so an entry point has to be tested before
    // it is called.
    return reinterpret_cast<Fn>(m_library.resolve(symbol));
}

void QLedgrinClient::Load()
{
    // A repeated call skips the loading and only resolves the entry points again; after a failed
    // load the next call starts over.
    if (!m_library.isLoaded()) {
        // Only the program's own folder is searched, never a search path or the current directory.
        if (!QCoreApplication::instance()) {
            qWarning("[QLedgrinClient::Load] ERROR - DB Lib Load Failed: no application object");
            return;
        }
        m_library.setFileName(CLibWrapBase::LibraryFilePath(QLatin1String(LibraryNames::DatabaseManager)));
        qDebug().noquote() << "[QLedgrinClient::Load] INFO -" << m_library.fileName();
        if (!m_library.load()) {
            qWarning().noquote() << "[QLedgrinClient::Load] ERROR - DB Lib Load Failed:" << m_library.errorString();
            return;
        }
    }
    m_createLedgrin = Resolve<FnCreateLedgrin>("CreateLedgrin");
    // An existing manager is kept, because reset would destroy the one that Open was called on.
    if (!m_manager && m_createLedgrin)
        m_manager.reset(m_createLedgrin());
    m_createBasicTransaction = Resolve<FnCreateDBTransaction>("CreateDBBasicTransaction");
    m_createImmediateTransaction = Resolve<FnCreateDBTransaction>("CreateDBImmediateTransaction");
    m_createBasicGuard = Resolve<FnCreateDBBasicTransactionGuard>("CreateDBBasicTransactionGuard");
    m_createImmediateGuard = Resolve<FnCreateDBImmediateTransactionGuard>("CreateDBImmediateTransactionGuard");
}

bool QLedgrinClient::HasManager() const
{
    return m_manager != nullptr;
}

bool QLedgrinClient::Open(const QString& dbName, const QString& driverName, const QString& hostName,
    const QString& hostPort, const QString& accountName, const QString& accountPass) const
{
    return m_manager
        && m_manager->InitDBMS(m_connectionName, dbName, driverName, hostName, hostPort, accountName, accountPass);
}

void QLedgrinClient::Close() const
{
    if (m_manager)
        m_manager->CloseDBMS(m_connectionName);
}

QString QLedgrinClient::Damage() const
{
    constexpr int kSqliteCorrupt = 11;
    constexpr int kSqliteNotADatabase = 26;
    const QSharedPointer<QCmnDBInterface> connection = Connection();
    if (!connection)
        return QString();
    QSqlQuery query(static_cast<QSqlDatabase>(*connection));
    if (!query.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
        const QSqlError error = query.lastError();
        // SQLite keeps the primary code in the low byte of an extended code: 267 & 0xFF is 11, a
        // corrupt file. Busy (5), or a code that is no number (0), matches neither constant and
        // gives an empty result.
        const int code = error.nativeErrorCode().toInt() & 0xFF;
        return code == kSqliteCorrupt || code == kSqliteNotADatabase ? error.databaseText() : QString();
    }
    const QString finding = query.next() ? query.value(0).toString() : QStringLiteral("ok");
    return finding == QLatin1String("ok") ? QString() : finding;
}

QSharedPointer<QCmnDBInterface> QLedgrinClient::Connection() const
{
    return m_manager ? m_manager->GetConnection(m_connectionName, false) : QSharedPointer<QCmnDBInterface>();
}

namespace {

// A transaction that is open for as long as this object says so: made only once its
// BEGIN ran, rolled back when it goes uncommitted, and rolled back when its COMMIT is
// refused, which leaves SQLite's transaction open.
class BegunTransaction final : public QLedgrinClient::Guard
{
public:
    explicit BegunTransaction(std::unique_ptr<QCmnDBTransactionInterface> transaction)
        : m_transaction(std::move(transaction))
    {
    }
    ~BegunTransaction() override
    {
        if (m_open)
            m_transaction->rollback();
    }
    // The transaction was begun before this object was made, so another begin is refused.
    bool begin() override { return false; }
    bool commit() override
    {
        if (!m_open)
            return false;
        // Cleared before the attempt, so the destructor does not roll back again, however the
        // commit ends.
        m_open = false;
        if (m_transaction->commit())
            return true;
        m_transaction->rollback();
        return false;
    }
    bool rollback() override
    {
        if (!m_open)
            return false;
        m_open = false;
        return m_transaction->rollback();
    }

private:
    std::unique_ptr<QCmnDBTransactionInterface> m_transaction;
    bool m_open = true;
};

} // namespace

std::unique_ptr<QLedgrinClient::Guard> QLedgrinClient::BeginTransaction(
    QSharedPointer<QCmnDBInterface>& connection) const
{
    if (!connection || !m_createBasicTransaction)
        return nullptr;
    std::unique_ptr<QCmnDBTransactionInterface> transaction(m_createBasicTransaction(connection));
    // Statements of a transaction whose BEGIN was refused would each be stored on their own.
    if (!transaction || !transaction->begin())
        return nullptr;
    // Wrapped only now because the wrapper counts as open from its construction; wrapped earlier,
    // a refused BEGIN would be followed by a rollback.
    return std::make_unique<BegunTransaction>(std::move(transaction));
}

bool QLedgrinClient::Execute(const QString& sql) const
{
    return m_manager && m_manager->executeSQL(m_connectionName, sql);
}

bool QLedgrinClient::Run(QSqlQuery& query, const QString& sql, const Binder& bind) const
{
    // Values are bound to a prepared statement, so a failed prepare returns before bind is called.
    if (!m_manager || !m_manager->prepareSQL(query, sql))
        return false;
    // An empty binder means there is nothing to bind; calling an empty std::function would throw.
    if (bind)
        bind(query);
    return m_manager->executeSQL(query);
}

bool QLedgrinClient::Read(const QString& sql, const Binder& bind, const RowReader& readRow) const
{
    const QSharedPointer<QCmnDBInterface> connection = Connection();
    if (!connection)
        return false;
    // Declared after the connection and so destroyed before it: the shared pointer holds the
    // connection while the query uses it.
    QSqlQuery query(static_cast<QSqlDatabase>(*connection));
    // Rows are read once, in order: none is kept after the next.
    query.setForwardOnly(true);
    if (!Run(query, sql, bind))
        return false;
    // Made after Run, when the columns of the result are known, and alive for the whole loop so
    // that Value can find it. A select without rows skips the loop and still returns true.
    const ReadColumns columns(query);
    while (query.next())
        readRow(query);
    query.finish();
    query.clear();
    return true;
}

QVariant QLedgrinClient::Value(const QSqlQuery& query, const QString& column) const
{
    if (const ReadColumns* columns = ReadColumns::Of(query)) {
        const int position = columns->Position(column);
        // The invalid value for an unknown column turns into 0 with toInt and into an empty text
        // with toString.
        return position < 0 ? QVariant() : query.value(position);
    }
    return m_manager ? m_manager->GetValue(query, column, QVariant()) : QVariant();
}

QList<QString> QLedgrinClient::SelectAllTableName() const
{
    QList<QString> names;
    Read(QLatin1String(Sql::kSelectAllTableName), {},
        [&](const QSqlQuery& query) { names.append(Value(query, QStringLiteral("name")).toString()); });
    return names;
}

QList<QString> QLedgrinClient::ColumnNames(const QString& table) const
{
    QList<QString> names;
    // The table name is bound as a value and not pasted into the SQL, so quotes in it need no
    // escaping.
    Read(
        QLatin1String(Sql::kSelectColumnNames),
        [&](QSqlQuery& query) { query.bindValue(QStringLiteral(":table"), table); },
        [&](const QSqlQuery& query) { names.append(Value(query, QStringLiteral("name")).toString()); });
    return names;
}

} // namespace Database
