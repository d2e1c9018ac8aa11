#pragma once

#include <QString>

// The login that new device records and device registration start from; a setting.
class CDefaultDeviceLogin
{
public:
    static QString GetLoginID();
    static QString GetPassword();
    static void SetLoginID(const QString& strLoginID);
    static void SetPassword(const QString& strPassword);
};
