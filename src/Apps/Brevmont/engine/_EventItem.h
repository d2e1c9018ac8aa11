#pragma once

#include <QDateTime>
#include <QString>

// One result of an event, video-analytics or text-input search.
struct _EventItem
{
    int nNo = 0;
    QString strText1;
    int nEventType = 0;
    QString strText2;
    QString strText3;
    QDateTime dtTime;
    int nValue = 0;
    QString strDeviceName;
    QString strDeviceGuid;
    int nChannel = 0;
    QString strRecordText;
    QString strText4;
};
