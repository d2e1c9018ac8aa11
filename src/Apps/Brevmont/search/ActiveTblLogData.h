#pragma once

#include <QDateTime>
#include <QString>

// One entry of the activity log; its row keeps only the sequence number.
struct ActiveTblLogData
{
    QDateTime dtTime;
    QString strName;
    QString strUser;
    QString strLog;
    QString strAbout;
    QString strSpare;
    int nDeviceIndex = 0;
    int nSeq = 0; // the row's key
};
