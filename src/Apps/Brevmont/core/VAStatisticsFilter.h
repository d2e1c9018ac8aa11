#pragma once

#include <QDate>
#include <QDateTime>
#include <QMap>

// Criteria of a video-analytics statistics query: a day-long window and per-kind switches
// and values for the four kinds 0 to 3.
class CVAStatisticsFilter
{
public:
    static constexpr int KindCount = 4;

    CVAStatisticsFilter();
    explicit CVAStatisticsFilter(const CVAStatisticsFilter* pOther);
    CVAStatisticsFilter(const CVAStatisticsFilter& other);
    virtual ~CVAStatisticsFilter() = default;
    virtual CVAStatisticsFilter& operator=(const CVAStatisticsFilter& other);

    // Resets every field; the window is today in local time.
    void Initialize() { Initialize(QDate::currentDate()); }
    void Initialize(const QDate& today);

    bool bFlag = false;
    int nNumber = 0;
    QMap<int, bool> mapKindEnabled;
    QMap<int, int> mapKindValue;
    QDateTime dtStart;
    QDateTime dtEnd;
};
