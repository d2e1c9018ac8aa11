#pragma once

#include <QDateTime>
#include <QString>

#include <list>
#include <vector>

// The parameter documents the device engine hands to the search area, for tests.
// Times are the recorder's wall clock labelled UTC.
class CSearchRequests
{
public:
    enum PlaybackType { Stop = 0, Forward = 1, Backward = 2, PreviousStep = 3, NextStep = 4, Seek = 7 };

    struct Playback {
        int type = Forward;
        QDateTime time;
        float speed = 1;
        bool useTime = true;
        bool isStop = true;
        bool resume = false;
        int overlapId = -1;
        int quality = 0;
    };

    static QString RecordStatus(int unit, const QDateTime& time, int channel = -1, bool read = false,
                                int overlapId = -1, int range = 0);
    static QString PlaybackXml(const Playback& playback);
    static QString Overlapped(const QDateTime& time, bool dst, const std::list<quint8>& ids = {});
    static QString Search(const std::list<int>& channels, const std::vector<int>& types, const QDateTime& start,
                          const QDateTime& end, int first = 0, int last = 0, const QString& filter = QString(),
                          int maxLimits = 30);
    // The status items of a record status answer.
    static std::vector<quint16> StatusItems(const QString& xml);
    static std::list<quint8> OverlappedIds(const QString& xml);
};
