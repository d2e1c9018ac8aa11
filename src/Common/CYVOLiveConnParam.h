#pragma once

#include "ISerializable.h"

#include <QString>

// Connection of a live session, handed to the plug-in as a "ConnectionInfo" document.
class CYVOLiveConnParam : public ISerializable
{
public:
    CYVOLiveConnParam();

    // Sets the seven given members, Protocol to "TCP", PtzType to empty and OemCode to 0.
    void Initialize(const QString& address, int port, const QString& user, const QString& password,
                    bool isAsync, const QString& modelParam, int asyncWaitTime);

    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;

    QString strAddress;
    int nPort = 0;
    int nWebPort = 0;
    QString strUser;
    QString strPassword;
    bool bIsAsync = false;
    QString strModelParam;
    int nAsyncWaitTime = 10000;
    QString strProtocol;
    // The PTZ option words "PTZ", "M_PTZ", "BUILTIN_PTZ", "SMART_FOCUS" the device has, blank-separated.
    QString strPtzType;
    int nOemCode = 0;
    // The main stream's path and port (0: none named), for plug-ins that learn a camera's
    // state from its stream.
    QString strStreamPath;
    int nStreamPort = 0;
};
