#include "CProgramRig.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

namespace {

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
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
}

QProcessEnvironment CProgramRig::Environment() const
{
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

QString CProgramRig::WorkFolder() const
{
    return m_dir.filePath(QStringLiteral("data/ArDOVA SYSTEMS INC/DIZu2"));
}

QList<QPair<int, int>> CProgramRig::ActivityRows() const
{
    QList<QPair<int, int>> rows;
    const QString path = WorkFolder() + QStringLiteral("/activeLogDatabase.db3");
    if (!QFile::exists(path))
        return rows;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        database.setDatabaseName(path);
        database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=2000"));
        if (database.open()) {
            QSqlQuery query(database);
            if (query.exec(QStringLiteral("SELECT category, log FROM tlb_log ORDER BY seq"))) {
                while (query.next())
                    rows.append({query.value(0).toInt(), query.value(1).toInt()});
            }
        }
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

QList<int> CProgramRig::ActivityKinds(int category) const
{
    QList<int> kinds;
    for (const auto& row : ActivityRows()) {
        if (row.first == category)
            kinds.append(row.second);
    }
    return kinds;
}
