/*
 * Reads the kernel's per-thread files under /proc/self/task to find a thread by name and to
 * measure how often it gave up the processor to wait. During takes the difference of two counts.
 */
#include "CThreadWakeups.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/syscall.h>
#include <unistd.h>

namespace {

const QString kTasks = QStringLiteral("/proc/self/task");

QByteArray ReadTaskFile(qint64 threadId, const char* name)
{
    QFile file(QStringLiteral("%1/%2/%3").arg(kTasks).arg(threadId).arg(QLatin1String(name)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

qint64 CThreadWakeups::CurrentThreadId()
{
    return static_cast<qint64>(::syscall(SYS_gettid));
}

qint64 CThreadWakeups::FindThread(const QByteArray& prefix)
{
    for (const QString& task : QDir(kTasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // The kernel keeps only 15 characters of a thread's name, so a longer prefix finds
        // nothing.
        if (ReadTaskFile(task.toLongLong(), "comm").startsWith(prefix))
            return task.toLongLong();
    }
    return -1;
}

qint64 CThreadWakeups::Count(qint64 threadId)
{
    for (const QByteArray& line : ReadTaskFile(threadId, "status").split('\n')) {
        // Matching from the start of the line leaves out nonvoluntary_ctxt_switches.
        if (line.startsWith("voluntary_ctxt_switches:"))
            return line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
    }
    return -1;
}

qint64 CThreadWakeups::During(qint64 threadId, int ms)
{
    const qint64 before = Count(threadId);
    QTest::qWait(ms);
    const qint64 after = Count(threadId);
    return before < 0 || after < 0 ? -1 : after - before;
}
