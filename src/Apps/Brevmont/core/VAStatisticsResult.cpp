#include "VAStatisticsResult.h"

CVAStatisticsResult::CVAStatisticsResult(const CVAStatisticsResult& other)
{
    *this = other;
}

CVAStatisticsResult& CVAStatisticsResult::operator=(const CVAStatisticsResult& other)
{
    if (&other == this)
        return *this;
    bFlag = other.bFlag;
    nFirstCount = other.nFirstCount;
    nSecondCount = other.nSecondCount;
    nThirdCount = other.nThirdCount;
    nLastCount = other.nLastCount;
    mapFirstSeries = other.mapFirstSeries;
    mapSecondSeries = other.mapSecondSeries;
    return *this;
}

void CVAStatisticsResult::Initialize()
{
    bFlag = false;
    nFirstCount = 0;
    nSecondCount = 0;
    nThirdCount = 0;
    mapFirstSeries.clear();
    mapSecondSeries.clear();
    nLastCount = 0;
}
