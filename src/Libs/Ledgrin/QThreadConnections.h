#pragma once

#include <QHash>
#include <QMetaObject>
#include <QString>

namespace Database {
namespace nsDetail {

// The Qt connections that the calling thread opened through the manager. A Qt
// connection serves only the thread that made it, so every thread gets its own
// connection per logical name; they are removed when the thread ends, for a QThread
// when it finishes: its QThread::wait() returns before its thread_local objects go,
// and a waiter may then end the process and Qt's connection registry with it.
class QThreadConnections {
public:
    // The registry of the calling thread.
    static QThreadConnections& Local();

    ~QThreadConnections();
    QThreadConnections(const QThreadConnections&) = delete;
    QThreadConnections& operator=(const QThreadConnections&) = delete;

    // This thread's Qt connection name for a manager connection name.
    QString QtName(const QString& connectionName) const;

    bool Owns(const QString& qtName) const;
    // True when this thread registered qtName for another generation of its options.
    bool IsStale(const QString& qtName, quint64 generation) const;
    void Remember(const QString& qtName, quint64 generation);
    // Unregisters qtName from Qt and forgets it.
    void Drop(const QString& qtName);

private:
    QThreadConnections();
    void DropAll();

    const int m_serial;
    QHash<QString, quint64> m_generations;
    // To the calling thread's QThread::finished; cut once it fired or when this goes.
    QMetaObject::Connection m_finished;
};

} // namespace nsDetail
} // namespace Database
