#pragma once

#include <QDateTime>

// The playback code's two time markers: "no time" and the far bound. Both are held
// as UTC wall-clock fields and recognised by their fields whatever kind of time (UTC or local) a copy
// carries.
namespace PlaybackTime {

inline QDateTime NoTime()
{
    return QDateTime(QDate(1970, 1, 1), QTime(23, 59, 59), Qt::UTC);
}

inline QDateTime FarBound()
{
    return QDateTime(QDate(3000, 12, 31), QTime(23, 59, 59), Qt::UTC);
}

inline bool SameFields(const QDateTime& time, const QDateTime& marker)
{
    return time.date() == marker.date() && time.time() == marker.time();
}

inline bool IsNoTime(const QDateTime& time)
{
    return SameFields(time, NoTime());
}

inline bool IsMarker(const QDateTime& time)
{
    return IsNoTime(time) || SameFields(time, FarBound());
}

// A frame's seconds and milliseconds as UTC wall-clock fields.
inline QDateTime FromFrame(qint64 seconds, int milliseconds)
{
    return QDateTime::fromMSecsSinceEpoch(seconds * 1000 + milliseconds, Qt::UTC);
}

} // namespace PlaybackTime
