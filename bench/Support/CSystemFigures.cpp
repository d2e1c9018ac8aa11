#include "CSystemFigures.h"

#include <QFile>
#include <QList>

#include <unistd.h>

double CSystemFigures::CpuSeconds(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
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
        if (line.startsWith(name))
            return line.mid(name.size()).simplified().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}
