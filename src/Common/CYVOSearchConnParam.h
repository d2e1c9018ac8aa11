#pragma once

#include "ISerializable.h"

#include <QString>

// Connection of a search (playback) session, handed to the plug-in as a "ConnectionInfo" document.
class CYVOSearchConnParam : public ISerializable
{
public:
    void GetObjectData(CSerializationInfo& info) override;
    void SetObjectData(CSerializationInfo& info) override;

    QString strAddress;
    int nPort = 0;
    int nStreamPort = 0;
    int nSearchPort = 0;
    QString strUser;
    QString strPassword;
    bool bIsAsync = false;
    QString strModelParam;
    int nAsyncWaitTime = 10000;
    QString strStreamUri;
    int nOemCode = 0;
    bool bStream1 = false;
};
