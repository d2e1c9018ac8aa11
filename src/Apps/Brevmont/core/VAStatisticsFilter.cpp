#include "VAStatisticsFilter.h"

#include <QTime>

CVAStatisticsFilter::CVAStatisticsFilter()
{
    Initialize();
}

CVAStatisticsFilter::CVAStatisticsFilter(const CVAStatisticsFilter* pOther)
{
    if (pOther && pOther != this)
        *this = *pOther;
}

CVAStatisticsFilter::CVAStatisticsFilter(const CVAStatisticsFilter& other)
    : CVAStatisticsFilter(&other)
{
}

CVAStatisticsFilter& CVAStatisticsFilter::operator=(const CVAStatisticsFilter& other)
{
    if (&other == this)
        return *this;
    bFlag = other.bFlag;
    nNumber = other.nNumber;
    mapKindEnabled = other.mapKindEnabled;
    mapKindValue = other.mapKindValue;
    dtStart = other.dtStart;
    dtEnd = other.dtEnd;
    return *this;
}

void CVAStatisticsFilter::Initialize(const QDate& today)
{
    bFlag = false;
    nNumber = 0;
    mapKindEnabled.clear();
    mapKindValue.clear();
    for (int nKind = 0; nKind < KindCount; ++nKind) {
        mapKindEnabled.insert(nKind, true);
        mapKindValue.insert(nKind, 0);
    }
    dtStart = QDateTime(today, QTime(0, 0, 0, 0), Qt::LocalTime);
    dtEnd = QDateTime(today, QTime(23, 59, 59, 0), Qt::LocalTime);
}
