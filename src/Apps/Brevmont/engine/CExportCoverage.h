#pragma once

#include "CRecordedExtent.h"

#include <QDateTime>

#include <map>

// What the files of an export hold of its range, channel by channel: the times of the first
// and last video frame that went in, and the frame interval at either end.
class CExportCoverage
{
public:
    // How a channel's file falls short of what its recording owes.
    struct Shortfall
    {
        enum Kind { None, Nothing, LateStart, EarlyEnd };
        Kind kind = None;
        QDateTime at;    // the file's first frame (late start) or last frame (early end)
        QDateTime due;   // the time the file should reach
    };

    void Clear() { m_spans.clear(); }
    // A video frame of the channel went into its file.
    void Add(int channel, qint64 timeMs);
    // Whether the channel's file reaches the bounds of what it owes, each within one frame
    // interval (and the millisecond the frame times are cut to).
    Shortfall Judge(int channel, const CRecordedExtent& owed) const;

private:
    struct Span
    {
        qint64 first = 0;
        qint64 second = 0;       // the next frame after the first, 0 until one came
        qint64 last = 0;
        qint64 beforeLast = 0;   // the frame before the last, 0 until one came
    };
    std::map<int, Span> m_spans;
};
