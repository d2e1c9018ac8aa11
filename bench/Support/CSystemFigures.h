#pragma once

#include <QMap>
#include <QPair>
#include <QString>

#include <initializer_list>

// Figures of processes and of the machine, read from /proc.
class CSystemFigures
{
public:
    // User and system time of the process so far, in seconds.
    static double CpuSeconds(qint64 pid);
    // Name and user and system seconds of each of the process's threads, by thread id.
    static QMap<qint64, QPair<QString, double>> ThreadCpuSeconds(qint64 pid);
    // The process's resident memory in bytes.
    static qint64 ResidentBytes(qint64 pid);
    // The process's resident memory with shared pages split among their users, in bytes.
    static qint64 ProportionalBytes(qint64 pid);
    // CPU seconds the whole machine has spent on work so far (every core, idle and I/O wait left out;
    // time the host gave to other guests counts as busy).
    static double MachineBusySeconds();
    // CPU seconds of this machine's cores that the host gave to other guests so far (steal).
    static double MachineStolenSeconds();
    // The memory the machine could give to new work without swapping, in bytes.
    static qint64 AvailableBytes();
    // The load averages over 1 and 5 minutes, "27.3/29.1".
    static QString LoadAverage();

private:
    // Seconds of the given fields of /proc/stat's "cpu" line (1 user, 2 nice, 3 system, 4 idle, ...).
    static double MachineSeconds(std::initializer_list<int> fields);
    // User and system seconds of a stat file of /proc.
    static double StatCpuSeconds(const QString& path);
    // A "Name:  value kB" line of a /proc file, in bytes.
    static qint64 KilobyteField(const QString& path, const QByteArray& name);
};
