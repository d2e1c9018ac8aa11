#pragma once

#include <QList>
#include <QMap>

// Figures returned by a video-analytics statistics query.
class CVAStatisticsResult
{
public:
    CVAStatisticsResult() = default;
    CVAStatisticsResult(const CVAStatisticsResult& other);
    virtual ~CVAStatisticsResult() = default;
    virtual CVAStatisticsResult& operator=(const CVAStatisticsResult& other);

    void Initialize();

    bool bFlag = false;
    int nFirstCount = 0;
    int nSecondCount = 0;
    int nThirdCount = 0;
    QMap<int, QList<int>> mapFirstSeries;
    QMap<int, QList<int>> mapSecondSeries;
    int nLastCount = 0;
};
