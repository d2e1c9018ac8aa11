/*
 * Finds recordings by channel and time span, and fills the catalogue from a JSON array. Times are
 * turned into UTC as they are read, and an entry has to end after it starts to be accepted.
 */
#include "CRecorderCatalogue.h"

#include <QJsonObject>

#include <algorithm>

QVector<CRecorderCatalogue::Recording> CRecorderCatalogue::Overlapping(int channel, const QDateTime& from,
                                                                       const QDateTime& to) const
{
    QVector<Recording> found;
    for (const Recording& recording : m_recordings) {
        // Both comparisons are strict, so spans that merely touch do not overlap: a recording from
        // 10:00 to 11:00 is not found for a search that starts at 11:00.
        if (recording.channel == channel && recording.start < to && from < recording.end)
            found.append(recording);
    }
    // Sorted by start, whatever order the entries were added in. The order of recordings with
    // equal starts is not defined.
    std::sort(found.begin(), found.end(), [](const Recording& a, const Recording& b) { return a.start < b.start; });
    return found;
}

bool CRecorderCatalogue::FromJson(const QJsonArray& entries, QString& error)
{
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        Recording recording;
        recording.channel = entry.value("channel").toInt();
        recording.start = QDateTime::fromString(entry.value("start").toString(), Qt::ISODate).toUTC();
        recording.end = QDateTime::fromString(entry.value("end").toString(), Qt::ISODate).toUTC();
        // An entry without a clip gets -1, which keeps it distinct from clip 0.
        recording.clip = entry.value("clip").toInt(-1);
        recording.eventType = entry.value("event").toInt();
        // Text that is missing or unreadable gives an invalid time and is caught here. Loading
        // stops at that entry, with the earlier ones already passed to Add.
        if (!recording.start.isValid() || !recording.end.isValid() || recording.end <= recording.start) {
            error = QStringLiteral("recording with an invalid start or end");
            return false;
        }
        Add(recording);
    }
    return true;
}
