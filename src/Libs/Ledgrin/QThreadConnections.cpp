#include "QThreadConnections.h"

#include <QSqlDatabase>
#include <QThread>

#include <atomic>

namespace Database {
namespace nsDetail {

namespace {
std::atomic<int> s_nextSerial{1};
}

QThreadConnections& QThreadConnections::Local()
{
    static thread_local QThreadConnections local;
    return local;
}

QThreadConnections::QThreadConnections()
    : m_serial(s_nextSerial.fetch_add(1))
{
    // Emitted on this thread while its QThread object still lives and its waiters still wait.
    QThread* thread = QThread::currentThread();
    m_finished = QObject::connect(
        thread, &QThread::finished, thread,
        [this] {
            QObject::disconnect(m_finished);
            DropAll();
        },
        Qt::DirectConnection);
}

QThreadConnections::~QThreadConnections()
{
    QObject::disconnect(m_finished);
    DropAll();
}

void QThreadConnections::DropAll()
{
    const QList<QString> names = m_generations.keys();
    for (const QString& name : names)
        Drop(name);
}

QString QThreadConnections::QtName(const QString& connectionName) const
{
    return QStringLiteral("%1@%2").arg(connectionName).arg(m_serial);
}

bool QThreadConnections::Owns(const QString& qtName) const
{
    return m_generations.contains(qtName);
}

bool QThreadConnections::IsStale(const QString& qtName, quint64 generation) const
{
    const auto found = m_generations.constFind(qtName);
    return found != m_generations.constEnd() && found.value() != generation;
}

void QThreadConnections::Remember(const QString& qtName, quint64 generation)
{
    m_generations.insert(qtName, generation);
}

void QThreadConnections::Drop(const QString& qtName)
{
    m_generations.remove(qtName);
    if (QSqlDatabase::contains(qtName))
        QSqlDatabase::removeDatabase(qtName);
}

} // namespace nsDetail
} // namespace Database
