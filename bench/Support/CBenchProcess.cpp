/*
 * Runs a child process to its end and takes wall time and CPU time around it; the ffmpeg and
 * own-executable variants only prepare the command line for Run.
 */
#include "CBenchProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>

#include <cstdio>
#include <sys/resource.h>

namespace {

// CPU seconds of the children that ended and were waited for.
double ChildCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
         + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

} // namespace

CBenchProcess::Timing CBenchProcess::Run(const QString& program, const QStringList& arguments)
{
    QElapsedTimer wall;
    wall.start();
    // The counter sums all children waited for so far, so the run's share is the difference of two
    // readings, as long as no other child ends meanwhile.
    const double cpu = ChildCpuSeconds();
    QProcess process;
    // Standard output passes through, while standard error stays readable for the failure message
    // below.
    process.setProcessChannelMode(QProcess::ForwardedOutputChannel);
    process.start(program, arguments);
    Timing timing;
    // Waits without a time limit; a program that cannot start also counts as not ok.
    timing.ok = process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    timing.wall = double(wall.nsecsElapsed()) / 1e9;
    timing.cpu = ChildCpuSeconds() - cpu;
    if (!timing.ok)
        std::fprintf(stderr, "%s failed: %s\n", qPrintable(program), process.readAllStandardError().constData());
    return timing;
}

CBenchProcess::Timing CBenchProcess::RunFfmpeg(const QStringList& arguments)
{
    return Run(QStringLiteral("ffmpeg"), QStringList{"-hide_banner", "-loglevel", "error", "-nostdin", "-y"} + arguments);
}

CBenchProcess::Timing CBenchProcess::RunSelf(const QStringList& arguments)
{
    return Run(QCoreApplication::applicationFilePath(), arguments);
}
