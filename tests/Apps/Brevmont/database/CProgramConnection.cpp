/*
 * Finds an open Qt connection by its file path and hooks into the SQLite handle beneath it. The
 * update hook notes that the watched table was touched, the commit hook then runs the check, and
 * both commit and rollback clear the note for the next transaction.
 */
#include "CProgramConnection.h"

#include <QSqlDriver>
#include <QVariant>

#include <sqlite3.h>

QSqlDatabase CProgramConnection::Find(const QString& path)
{
    // Looking a name up warns for connections of other threads.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QSqlDatabase found;
    for (const QString& name : QSqlDatabase::connectionNames()) {
        // False keeps the lookup from opening a closed connection.
        const QSqlDatabase candidate = QSqlDatabase::database(name, false);
        if (candidate.isValid() && candidate.databaseName() == path)
            found = candidate;
    }
    qInstallMessageHandler(previous);
    return found;
}

CProgramConnection::CProgramConnection(const QString& path, const QString& table, std::function<void()> check)
    : m_table(table.toUtf8()),
      m_check(std::move(check))
{
    const QSqlDatabase connection = Find(path);
    const QVariant handle = connection.isValid() ? connection.driver()->handle() : QVariant();
    // The cast below is valid only for this exact type. Otherwise the handle stays null and
    // IsWatching reports false.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return;
    m_pHandle = *static_cast<sqlite3* const*>(handle.constData());
    sqlite3_update_hook(m_pHandle, &CProgramConnection::OnUpdate, this);
    sqlite3_commit_hook(m_pHandle, &CProgramConnection::OnCommit, this);
    sqlite3_rollback_hook(m_pHandle, &CProgramConnection::OnRollback, this);
}

CProgramConnection::~CProgramConnection()
{
    if (!m_pHandle)
        return;
    // The hooks carry a pointer to this object, so they must be cleared before it goes.
    sqlite3_update_hook(m_pHandle, nullptr, nullptr);
    sqlite3_commit_hook(m_pHandle, nullptr, nullptr);
    sqlite3_rollback_hook(m_pHandle, nullptr, nullptr);
}

void CProgramConnection::OnUpdate(void* self, int, const char*, const char* table, long long)
{
    auto* watch = static_cast<CProgramConnection*>(self);
    if (watch->m_table == table)
        watch->m_bChanged = true;
}

int CProgramConnection::OnCommit(void* self)
{
    auto* watch = static_cast<CProgramConnection*>(self);
    if (watch->m_bChanged)
        watch->m_check();
    watch->m_bChanged = false;
    // Zero lets the commit proceed; any other value would turn it into a rollback.
    return 0;
}

void CProgramConnection::OnRollback(void* self)
{
    static_cast<CProgramConnection*>(self)->m_bChanged = false;
}
