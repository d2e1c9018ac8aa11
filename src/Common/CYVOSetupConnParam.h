#pragma once

#include "ISerializable.h"

#include <QString>

// Connection of a setup session, handed to the plug-in as a "ConnectionInfo" document.
class CYVOSetupConnParam : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;

    QString strAddress;
    int nPort = 0;
    QString strUser;
    QString strPassword;
    bool bIsAsync = false;
    QString strModelParam;
    int nAsyncWaitTime = 10000;
    int nOemCode = 0;
};
