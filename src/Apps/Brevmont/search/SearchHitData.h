#pragma once

#include <QDateTime>
#include <QString>

// The fields of an event hit and of a text-input hit; channel, text and time are the key.
struct SearchHitData
{
    int nTblType = 0;
    int nPosition = 0;
    int nChannel = 0;
    QString strDeviceName;
    QString strText; // event type name, or the text-input content
    QDateTime dtTime;
};
