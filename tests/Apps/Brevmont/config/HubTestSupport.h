#pragma once

#include "CYVOManager.h"
#include "QGlobalConfig.h"

// Records and a database-free hub for the tests of the configuration hub.

inline constexpr char kAccount[] = "qorvy";

TySpDeviceInfo MakeDevice(JV_DEVICE_TYPE eType, qint64 nIndex, qint64 nParent = 0);
TySpDeviceGroupInfo MakeGroup(qint64 nIndex, qint64 nParent, const QString& strDevices = QString());
TySpUserInfo MakeUser(const QString& strId, const QString& strPassword);

// A hub that reads no database, with a registry of its own and a full-access user "admin".
class MemoryHub
{
public:
    MemoryHub();
    // Logs the user in without running the login chain.
    bool LogIn(const QString& strId = QStringLiteral("admin"), const QString& strPassword = QStringLiteral("pw"));
    // A device added in memory.
    TySpDeviceInfo Add(JV_DEVICE_TYPE eType, qint64 nIndex, qint64 nParent = 0);

    CYVOManager registry;
    QGlobalConfig hub;
};
