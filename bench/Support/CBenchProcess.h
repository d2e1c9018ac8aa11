#pragma once

#include <QString>
#include <QStringList>

// One whole process timed from its start to its end, start-up included: the road a side of a
// benchmark takes when it reads its input from disk, as a command-line tool does.
class CBenchProcess
{
public:
    struct Timing {
        double wall = 0;
        double cpu = 0;
        bool ok = false;
    };

    // Runs the program and waits for it; names it on the error output when it fails.
    static Timing Run(const QString& program, const QStringList& arguments);
    // ffmpeg, quiet and overwriting its output.
    static Timing RunFfmpeg(const QStringList& arguments);
    // This benchmark's own executable, as its driver for the program's side.
    static Timing RunSelf(const QStringList& arguments);
};
