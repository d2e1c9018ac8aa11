/*
 * Reads text files under /proc on each call and keeps nothing between calls, so a caller measures
 * a span by subtracting two readings. The public methods pick a file and a field, and three
 * private helpers parse the common formats. A file that cannot be opened, for example because the
 * process has ended, gives 0, no threads or "?" and no error.
 */
#include "CSystemFigures.h"

#include <QDir>
#include <QFile>
#include <QList>

#include <unistd.h>

double CSystemFigures::CpuSeconds(qint64 pid)
{
    return StatCpuSeconds(QStringLiteral("/proc/%1/stat").arg(pid));
}

QMap<qint64, QPair<QString, double>> CSystemFigures::ThreadCpuSeconds(qint64 pid)
{
    QMap<qint64, QPair<QString, double>> threads;
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& task : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks + QLatin1Char('/') + task + QStringLiteral("/comm"));
        // A thread may end between the listing and this open; it is then left out.
        if (!name.open(QIODevice::ReadOnly))
            continue;
        threads.insert(task.toLongLong(), {QString::fromLocal8Bit(name.readAll().trimmed()),
                                           StatCpuSeconds(tasks + QLatin1Char('/') + task + QStringLiteral("/stat"))});
    }
    return threads;
}

double CSystemFigures::StatCpuSeconds(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    // The name may itself hold spaces and parentheses, so the split starts behind the last closing
    // one. That makes fields[0] field 3 of the file, and fields 14 and 15 become indexes 11 and
    // 12.
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    // Fields 14 and 15 of the file, counted after the name (field 2).
    return fields.size() > 12 ? (fields[11].toDouble() + fields[12].toDouble()) / double(sysconf(_SC_CLK_TCK)) : 0;
}

qint64 CSystemFigures::ResidentBytes(qint64 pid)
{
    return KilobyteField(QStringLiteral("/proc/%1/status").arg(pid), "VmRSS:");
}

qint64 CSystemFigures::ProportionalBytes(qint64 pid)
{
    return KilobyteField(QStringLiteral("/proc/%1/smaps_rollup").arg(pid), "Pss:");
}

double CSystemFigures::MachineBusySeconds()
{
    // Fields 9 and 10, guest time, are left out because the kernel already counts them in user and
    // nice.
    return MachineSeconds({1, 2, 3, 6, 7, 8});
}

double CSystemFigures::MachineStolenSeconds()
{
    return MachineSeconds({8});
}

double CSystemFigures::MachineSeconds(std::initializer_list<int> fields)
{
    QFile file(QStringLiteral("/proc/stat"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    // "cpu user nice system idle iowait irq softirq steal ...".
    const QList<QByteArray> values = file.readLine().simplified().split(' ');
    double ticks = 0;
    // Index 0 is the label "cpu", so the field numbers serve as indexes; a field the line lacks
    // adds 0.
    for (int field : fields)
        ticks += values.value(field).toDouble();
    return ticks / double(sysconf(_SC_CLK_TCK));
}

qint64 CSystemFigures::AvailableBytes()
{
    return KilobyteField(QStringLiteral("/proc/meminfo"), "MemAvailable:");
}

QString CSystemFigures::LoadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("?");
    const QList<QByteArray> fields = file.readAll().split(' ');
    return fields.size() > 1 ? QString::fromLatin1(fields[0] + '/' + fields[1]) : QStringLiteral("?");
}

qint64 CSystemFigures::KilobyteField(const QString& path, const QByteArray& name)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : file.readAll().split('\n')) {
        // The colon in the name keeps "Pss:" from matching longer names such as "Pss_Anon:". A
        // value of "2048 kB" becomes 2097152.
        if (line.startsWith(name))
            return line.mid(name.size()).simplified().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}
