#include "QConfigDatabaseFile.h"

#include "DatabaseStatements.h"
#include "QConfigSchema.h"

#include <Basis/Common/DatabaseNames.h>

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <utility>

namespace Database {

namespace {

// The tables every schema version has had.
const char* const kRequiredTables[] = {"tbl_system_infos", "tbl_devices", "tbl_device_groups", "tbl_users",
    "tbl_user_groups", "tbl_layouts", "tbl_favorites", "tbl_eventpolicy"};
const QString kSequenceTable = QStringLiteral("sqlite_sequence");
const QString kAutoIndexPrefix = QStringLiteral("sqlite_autoindex_");
constexpr int kHeaderBytes = 100;

// A name from the file, short enough for a message.
QString Named(const QString& name)
{
    return QLatin1Char('"') + (name.size() > 64 ? name.left(64) + QStringLiteral("...") : name) + QLatin1Char('"');
}

QString Quoted(const QString& identifier)
{
    return QLatin1Char('"') + QString(identifier).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

quint32 BigEndian(const QByteArray& bytes, int at)
{
    quint32 value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | quint8(bytes[at + i]);
    return value;
}

QString FaultOfHeader(const QString& path, qint64 size)
{
    QFile file(path);
    const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(kHeaderBytes) : QByteArray();
    if (head.size() < kHeaderBytes || !head.startsWith(QByteArray("SQLite format 3\0", 16)))
        return QStringLiteral("not an SQLite database");
    if (quint8(head[18]) == 2 || quint8(head[19]) == 2)
        return QStringLiteral("the database is in WAL mode: part of it would live in a file beside it");
    const quint32 field = (quint32(quint8(head[16])) << 8) | quint8(head[17]);
    const qint64 pageSize = field == 1 ? 65536 : field;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0 || size % pageSize != 0)
        return QStringLiteral("the file is not a whole number of database pages");
    // The count in the header is valid when written by the last change.
    const qint64 pages = BigEndian(head, 28);
    if (pages != 0 && BigEndian(head, 92) == BigEndian(head, 24) && pages * pageSize != size)
        return QStringLiteral("the file holds %1 bytes where its header counts %2").arg(size).arg(pages * pageSize);
    return QString();
}

// Runs the statement with the values bound in order; false, with SQLite's message, when it fails.
bool Run(QSqlQuery& query, const QString& sql, const QVariantList& values, QString* error)
{
    bool ran = query.prepare(sql);
    for (const QVariant& value : values)
        query.addBindValue(value);
    ran = ran && query.exec();
    if (!ran)
        *error = query.lastError().text();
    return ran;
}

// The checks on a file opened read-only; each answers its fault or the empty text.
class Inspection {
public:
    explicit Inspection(QSqlDatabase& database) : m_query(database) {}

    QString Fault()
    {
        const std::function<QString()> steps[] = {[this] { return Integrity(); }, [this] { return Objects(); },
            [this] { return Columns(QStringLiteral("tbl_system_infos"), QSet<QString>()); },
            [this] { return Version(); }, [this] { return AllColumns(); }, [this] { return Sizes(); }};
        for (const auto& step : steps) {
            const QString fault = step();
            if (!fault.isEmpty())
                return fault;
        }
        return QString();
    }

private:
    QString Integrity()
    {
        QString error;
        if (!Run(m_query, QStringLiteral("PRAGMA trusted_schema = OFF"), {}, &error)
            || !Run(m_query, QStringLiteral("PRAGMA integrity_check"), {}, &error))
            return QStringLiteral("not a readable SQLite database: %1").arg(error);
        QStringList problems;
        while (m_query.next())
            problems << m_query.value(0).toString();
        if (problems != QStringList{QStringLiteral("ok")})
            return QStringLiteral("integrity check failed: %1").arg(problems.join(QStringLiteral("; ")).left(200));
        return QString();
    }

    QString Objects()
    {
        QString error;
        if (!Run(m_query, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_master"), {}, &error))
            return QStringLiteral("its schema cannot be read: %1").arg(error);
        const auto& known = QConfigSchema::Tables();
        while (m_query.next()) {
            const QString type = m_query.value(0).toString();
            const QString name = m_query.value(1).toString();
            const QVariant sql = m_query.value(3);
            if (type == QLatin1String("table") && name == kSequenceTable)
                continue;
            if (type == QLatin1String("table") && !known.contains(name))
                return QStringLiteral("table %1 is not one of the configuration's").arg(Named(name));
            if (type == QLatin1String("table")
                && !sql.toString().trimmed().startsWith(QLatin1String("CREATE TABLE"), Qt::CaseInsensitive))
                return QStringLiteral("table %1 is not a plain table").arg(Named(name));
            if (type == QLatin1String("table")) {
                m_tables << name;
                continue;
            }
            // Unique columns and primary keys bring indexes of SQLite's own, without a statement.
            const bool ownIndex = type == QLatin1String("index") && name.startsWith(kAutoIndexPrefix)
                                  && sql.isNull() && known.contains(m_query.value(2).toString());
            if (!ownIndex)
                return QStringLiteral("%1 %2 is not one the program makes").arg(type, Named(name));
        }
        for (const char* table : kRequiredTables) {
            if (!m_tables.contains(QLatin1String(table)))
                return QStringLiteral("not a configuration database: table %1 is missing").arg(QLatin1String(table));
        }
        return QString();
    }

    QString Version()
    {
        QString error;
        const bool ran = Run(m_query, QStringLiteral("SELECT schema_ver FROM tbl_system_infos WHERE db_type = ?"),
                             {QString::fromLatin1(DatabaseName::ConfigDatabaseType)}, &error);
        if (!ran || !m_query.next())
            return QStringLiteral("tbl_system_infos holds no schema version");
        const QString stored = m_query.value(0).toString();
        bool numeric = false;
        m_version = stored.toInt(&numeric, 10);
        const int current = QString::fromLatin1(DatabaseName::ConfigSchemaVersion).toInt();
        if (!numeric || m_version < 0 || m_version > current)
            return QStringLiteral("schema version %1 is not one this program reads (up to %2)")
                .arg(Named(stored))
                .arg(current);
        return QString();
    }

    QString AllColumns()
    {
        const QSet<QString> missing = QConfigSchema::AddedSince(m_version);
        for (const QString& table : qAsConst(m_tables)) {
            const QString fault = Columns(table, missing);
            if (!fault.isEmpty())
                return fault;
        }
        return QString();
    }

    // The table's columns against the program's: none other, hidden or otherwise declared;
    // only the given ones may be missing.
    QString Columns(const QString& table, const QSet<QString>& mayMiss)
    {
        QString error;
        if (!Run(m_query, QStringLiteral("SELECT name, type, hidden FROM pragma_table_xinfo( ? )"), {table}, &error))
            return QStringLiteral("the columns of %1 cannot be read: %2").arg(table, error);
        QMap<QString, QString> found;
        while (m_query.next()) {
            const QString name = m_query.value(0).toString();
            if (m_query.value(2).toInt() != 0)
                return QStringLiteral("table %1 has a hidden or generated column %2").arg(table, Named(name));
            found.insert(name, m_query.value(1).toString());
        }
        QList<QConfigSchema::Column>& present = m_columns[table];
        present.clear();
        for (const QConfigSchema::Column& column : QConfigSchema::Tables().value(table)) {
            const auto it = found.constFind(column.name);
            if (it == found.cend()) {
                if (!mayMiss.contains(table + QLatin1Char('.') + column.name))
                    return QStringLiteral("table %1 lacks the column %2").arg(table, column.name);
                continue;
            }
            if (it->compare(column.type, Qt::CaseInsensitive) != 0)
                return QStringLiteral("column %1.%2 is declared %3, not %4").arg(table, column.name, Named(*it), column.type);
            found.remove(column.name);
            present.append(column);
        }
        if (!found.isEmpty())
            return QStringLiteral("table %1 has a column %2 the program does not make").arg(table, Named(found.firstKey()));
        return QString();
    }

    QString Sizes()
    {
        QString error;
        for (auto table = m_columns.cbegin(); table != m_columns.cend(); ++table) {
            for (const QConfigSchema::Column& column : table.value()) {
                const bool name = column.name == QLatin1String("id") || column.name.endsWith(QLatin1String("_name"));
                const int bound = name ? QConfigDatabaseFile::kMaxNameLength : QConfigDatabaseFile::kMaxValueLength;
                const QString sql = QStringLiteral("SELECT 1 FROM %1 WHERE length( %2 ) > ? LIMIT 1")
                                        .arg(Quoted(table.key()), Quoted(column.name));
                if (!Run(m_query, sql, {bound}, &error))
                    return QStringLiteral("%1 cannot be read: %2").arg(table.key(), error);
                if (m_query.next())
                    return QStringLiteral("a value of %1.%2 is longer than %3").arg(table.key(), column.name).arg(bound);
            }
        }
        return QString();
    }

    QSqlQuery m_query;
    QStringList m_tables;
    int m_version = 0;
    QMap<QString, QList<QConfigSchema::Column>> m_columns;
};

// Runs with a connection of its own to path, opened with the options, and removes it again.
template <typename Work>
auto WithConnection(const QString& path, const QString& options, Work work)
{
    const QString name = QStringLiteral("QConfigDatabaseFile-") + QUuid::createUuid().toString();
    decltype(work(std::declval<QSqlDatabase&>())) result;
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        database.setConnectOptions(options);
        result = work(database);
        database.close();
    }
    QSqlDatabase::removeDatabase(name);
    return result;
}

} // namespace

QString QConfigDatabaseFile::Fault(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable())
        return QStringLiteral("no readable regular file");
    if (info.size() > kMaxFileBytes)
        return QStringLiteral("larger than %1 bytes").arg(kMaxFileBytes);
    const QString header = FaultOfHeader(path, info.size());
    if (!header.isEmpty())
        return header;
    return WithConnection(path, QStringLiteral("QSQLITE_OPEN_READONLY"), [](QSqlDatabase& database) {
        if (!database.open())
            return QStringLiteral("cannot be opened: %1").arg(database.lastError().text());
        return Inspection(database).Fault();
    });
}

bool QConfigDatabaseFile::Rebuild(const QString& source, const QString& target, QString* reason)
{
    *reason = WithConnection(target, QString(), [&source](QSqlDatabase& database) {
        if (!database.open())
            return QStringLiteral("cannot be made: %1").arg(database.lastError().text());
        QSqlQuery query(database);
        QString error;
        for (const Sql::TableDefinition& table : Sql::kConfigTables) {
            if (!Run(query, QString::fromLatin1(table.create), {}, &error))
                return QStringLiteral("its tables cannot be made: %1").arg(error);
        }
        if (!Run(query, QStringLiteral("ATTACH DATABASE ? AS backup"), {source}, &error))
            return QStringLiteral("the backup cannot be read: %1").arg(error);
        QStringList copies;
        const auto& tables = QConfigSchema::Tables();
        for (auto table = tables.cbegin(); table != tables.cend(); ++table) {
            QStringList present;
            Run(query, QStringLiteral("SELECT name FROM pragma_table_info( ?, 'backup' )"), {table.key()}, &error);
            while (query.next())
                present << Quoted(query.value(0).toString());
            if (!present.isEmpty())
                copies << QStringLiteral("INSERT INTO main.%1 ( %2 ) SELECT %2 FROM backup.%1")
                              .arg(Quoted(table.key()), present.join(QStringLiteral(", ")));
        }
        const QString known = QStringLiteral("'%1'").arg(QStringList(tables.keys()).join(QStringLiteral("', '")));
        copies << QStringLiteral("DELETE FROM main.sqlite_sequence")
               << QStringLiteral("INSERT INTO main.sqlite_sequence ( name, seq ) SELECT name, seq FROM "
                                 "backup.sqlite_sequence WHERE name IN ( %1 )")
                      .arg(known);
        if (!database.transaction())
            return QStringLiteral("no transaction: %1").arg(database.lastError().text());
        for (const QString& copy : qAsConst(copies)) {
            if (!Run(query, copy, {}, &error)) {
                database.rollback();
                return QStringLiteral("its rows cannot be copied: %1").arg(error);
            }
        }
        if (!database.commit())
            return QStringLiteral("the copy cannot be written: %1").arg(database.lastError().text());
        Run(query, QStringLiteral("DETACH DATABASE backup"), {}, &error);
        if (!Run(query, QStringLiteral("PRAGMA integrity_check"), {}, &error) || !query.next()
            || query.value(0).toString() != QLatin1String("ok"))
            return QStringLiteral("the copy fails its integrity check");
        return QString();
    });
    return reason->isEmpty();
}

} // namespace Database
