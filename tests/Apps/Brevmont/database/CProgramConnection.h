#pragma once

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>

#include <functional>

struct sqlite3;

// The program's own connection to a database file on this thread, and a watch on its commits.
class CProgramConnection
{
public:
    // The program's connection to the file (not one the test opened); invalid without one.
    static QSqlDatabase Find(const QString& path);

    // While it lives, runs check in every commit of that connection that changed a row of
    // the table, before the commit is stored.
    CProgramConnection(const QString& path, const QString& table, std::function<void()> check);
    ~CProgramConnection();
    CProgramConnection(const CProgramConnection&) = delete;
    CProgramConnection& operator=(const CProgramConnection&) = delete;

    bool IsWatching() const { return m_pHandle != nullptr; }

private:
    static void OnUpdate(void* self, int operation, const char* database, const char* table, long long row);
    static int OnCommit(void* self);
    static void OnRollback(void* self);

    sqlite3* m_pHandle = nullptr;
    QByteArray m_table;
    std::function<void()> m_check;
    bool m_bChanged = false;
};
