#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

// The command line of the live benchmarks: the number of cameras, their clip, the size of
// the views that show them, the measured time and, where a benchmark ramps, --ramp and
// --cycles.
class CBenchOptions
{
public:
    int streams = 16;
    QSize size{1920, 1080};
    // Grain on every frame, encoded at a camera's bit rate (CBenchClip).
    bool noise = false;
    QSize view{480, 270};
    int seconds = 15;
    bool ramp = false;
    // Open the cameras' views, let them play for seconds and close them, this many times, printing
    // the memory after each close.
    int cycles = 0;

    // Reads the arguments (argv, the program first); prints the usage or the fault and
    // answers false when the benchmark shall not run.
    bool Parse(const QStringList& arguments, const QString& description, bool withSteps);
    // "1920x1080 H.264 at 25 fps" with ", grain at camera bit rate" when noisy.
    QString ClipText() const;

private:
    static bool ReadSize(const QString& text, QSize* size);
};
