#pragma once

#include <QString>
#include <QtGlobal>

// What is needed to reach one device over the network.
struct _CONNECTION_INFO_T
{
    QString strAddress = QLatin1String("");
    QString strZeroConfAddress;
    quint16 nPort = 0;
    QString strLoginID = QLatin1String("");
    QString strPassword = QLatin1String("");
    QString strMACAddress = QLatin1String("");
    bool bSSL = false;
    QString strReserved1 = QLatin1String("");
    quint16 nReserved = 0;
    QString strReserved2 = QLatin1String("");
    QString strReserved3 = QLatin1String("");
};
