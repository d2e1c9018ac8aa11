#include "DeviceConnection.h"

_CONNECTION_INFO_T DeviceConnection(const DEVICE_INFO& record, const QString& address)
{
    _CONNECTION_INFO_T connection;
    connection.bSSL = record.GetEnableSSL();
    connection.nPort = quint16(record.GetEnableSSL() ? record.GetHTTPSPort() : record.GetHTTPPort());
    connection.strAddress = address;
    connection.strLoginID = record.GetLoginID();
    connection.strPassword = record.GetLoginPassword();
    return connection;
}
