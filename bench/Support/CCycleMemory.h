#pragma once

#include <QString>
#include <QVector>

// The process's memory after each close of an open-play-close cycle: resident and proportional
// set, and what the C library's allocator holds (bytes in use by the program, bytes free but
// kept, heaps). Prints a row per cycle and, at the end, how the last close compares with the
// first and the slope over the last half of the cycles.
class CCycleMemory
{
public:
    // Prints the memory before the first cycle and the header of the rows, noteTitle over the notes.
    void PrintStart(const QString& noteTitle);
    // Takes the memory after a close and prints its row; note goes into the row before the load.
    void AfterClose(const QString& note);
    void PrintEnd() const;

    // MiB per cycle of a least-squares line through the values, one a cycle; 0 for fewer than two.
    static double Slope(const QVector<double>& values);
    // The values of the last half of the cycles (cycles n/2 + 1 to n).
    static QVector<double> LastHalf(const QVector<double>& values);

private:
    struct Heap {
        double inUse = 0; // MiB
        double kept = 0;  // MiB
        int heaps = 0;
    };
    static Heap HeapNow();

    QVector<double> m_resident; // MiB after each close
    QVector<double> m_proportional;
};
