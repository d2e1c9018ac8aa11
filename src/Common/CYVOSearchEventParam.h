#pragma once

#include "ISerializable.h"

#include <QDateTime>
#include <QString>

#include <list>
#include <vector>

// An event, video-analytics or text-input event search ("EventInfo").
class CYVOSearchEventParam : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;

    QDateTime dtStartTime;
    QDateTime dtEndTime;
    int nOverlappedID = 0;
    int nStartIndex = 0;
    int nEndIndex = 0;
    int nOverlapID = -1;
    QString strFilter;
    int nMaxLimits = 30;
    std::list<int> listChannels;
    std::vector<int> listEventTypes;
};
