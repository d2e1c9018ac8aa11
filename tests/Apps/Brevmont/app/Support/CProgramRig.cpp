/*
 * Gives the program a home of its own below m_dir and reads back the activity log it writes there.
 * The constructor makes the folders; the environment then points to them, either for a child
 * process through Environment or for this process through the Apply methods. The activity methods
 * all go through ActivityQuery, which opens the log database anew for each call.
 */
#include "CProgramRig.h"

#include <QCoreApplication>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>
#include <QVariant>

namespace {

// Environment variable and folder name below m_dir; the constructor and both ways of setting the
// environment share this table.
const char* const kFolders[][2] = {{"HOME", "home"},
                                   {"XDG_DATA_HOME", "data"},
                                   {"XDG_CONFIG_HOME", "config"},
                                   {"XDG_CACHE_HOME", "cache"},
                                   {"XDG_RUNTIME_DIR", "runtime"}};

} // namespace

CProgramRig::CProgramRig()
{
    for (const auto& folder : kFolders) {
        const QString path = m_dir.filePath(QLatin1String(folder[1]));
        QDir().mkpath(path);
        // Owner-only access is what the XDG rules demand of the runtime folder; the others get the
        // same.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QProcessEnvironment CProgramRig::Environment() const
{
    // The inherited environment stays, and only the folder variables are replaced.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto& folder : kFolders)
        environment.insert(QLatin1String(folder[0]), m_dir.filePath(QLatin1String(folder[1])));
    return environment;
}

void CProgramRig::ApplyToThisProcess() const
{
    for (const auto& folder : kFolders)
        qputenv(folder[0], QFile::encodeName(m_dir.filePath(QLatin1String(folder[1]))));
}

bool CProgramRig::ApplyToThisProgram() const
{
    // Apply this before the program looks up its folders, or it would find those of the real user.
    ApplyToThisProcess();
    QCoreApplication::setOrganizationName(QStringLiteral("ArDOVA SYSTEMS INC"));
    QCoreApplication::setApplicationName(QStringLiteral("DIZu2"));
    return QDir().mkpath(WorkFolder());
}

QString CProgramRig::WorkFolder() const
{
    // Follows Qt's layout of data folder, organisation, application, so it has to match the two
    // names set in ApplyToThisProgram.
    return m_dir.filePath(QStringLiteral("data/ArDOVA SYSTEMS INC/DIZu2"));
}

QList<QStringList> CProgramRig::ActivityQuery(const QString& statement) const
{
    QList<QStringList> rows;
    const QString path = WorkFolder() + QStringLiteral("/activeLogDatabase.db3");
    // Before the program has written a log there are no rows; a failed open or statement gives the
    // same empty result.
    if (!QFile::exists(path))
        return rows;
    // A fresh connection name keeps the calls apart. The block below ends the query and the
    // database handle first, because removeDatabase expects a connection that is no longer in use.
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        // Read-only, so a look at the log cannot change it; a locked database is waited for up to
        // two seconds.
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(statement)) {
                while (query.next()) {
                    QStringList row;
                    // Every value is turned into text, and a NULL becomes an empty string.
                    for (int column = 0; column < query.record().count(); ++column)
                        row.append(query.value(column).toString());
                    rows.append(row);
                }
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QList<QPair<int, int>> CProgramRig::ActivityRows() const
{
    QList<QPair<int, int>> rows;
    // Ordered by seq, so tests can compare sequences of entries; each pair is category, then log.
    for (const QStringList& row : ActivityQuery(QStringLiteral("SELECT category, log FROM tlb_log ORDER BY seq")))
        rows.append({row.at(0).toInt(), row.at(1).toInt()});
    return rows;
}

QStringList CProgramRig::ActivityUsers(int category, int kind) const
{
    QStringList users;
    const QString statement =
        QStringLiteral("SELECT user FROM tlb_log WHERE category = %1 AND log = %2 ORDER BY seq").arg(category).arg(kind);
    for (const QStringList& row : ActivityQuery(statement))
        users.append(row.at(0));
    return users;
}

QList<int> CProgramRig::ActivityKinds(int category) const
{
    QList<int> kinds;
    // Keeps the order of the log: rows (3,1), (5,2), (3,4) give 1, 4 for category 3.
    for (const auto& row : ActivityRows()) {
        if (row.first == category)
            kinds.append(row.second);
    }
    return kinds;
}
