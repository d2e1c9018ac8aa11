#pragma once

#include <QDateTime>
#include <QJsonArray>
#include <QString>
#include <QVector>

// The recordings a simulated recorder holds, for the search, playback and export
// requests to serve: per channel, spans of time with the clip recorded in them
// and the event that caused them (0 for continuous recording).
class CRecorderCatalogue
{
public:
    struct Recording {
        int channel = 0;
        QDateTime start;          // UTC
        QDateTime end;            // UTC, exclusive
        int clip = 0;             // index into the scenario's clips (its channel's main clip when -1)
        int eventType = 0;
    };

    void Add(const Recording& recording) { m_recordings.append(recording); }
    const QVector<Recording>& Recordings() const { return m_recordings; }
    // The recordings of the channel that overlap [from, to), in start order.
    QVector<Recording> Overlapping(int channel, const QDateTime& from, const QDateTime& to) const;

    // Entries {"channel", "start", "end" (ISO 8601), "clip", "event"}; false on a malformed entry.
    bool FromJson(const QJsonArray& entries, QString& error);

private:
    QVector<Recording> m_recordings;
};
