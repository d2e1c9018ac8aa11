/*
 * Abstract contract for an export object: the interface type is fixed here and a derived class
 * supplies every operation.
 */
#pragma once

#include "CYVOBase.h"

#include <QString>

// The export area; texts are parameter XML, taken by value.
class CYVOExportBase : public CYVOBase
{
public:
    YVO_INTERFACE_TYPE GetInterfaceType() const override { return YVO_INTERFACE_EXPORT; }

    virtual int Connect(QString connection) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() = 0;
    virtual int OpenStream(QString stream) = 0;
    virtual void CloseStream(QString stream) = 0;
    virtual void CloseStreamAll(QString stream) = 0;
    virtual bool IsStreamOpened(QString stream) = 0;
    virtual int Start(QString request) = 0;
    virtual void Stop() = 0;
    virtual bool IsStarted() = 0;
    // 64 bits wide, because a size above 2,147,483,647 would not fit the int that Start and
    // Connect return.
    virtual long long CalcDataSize(QString request) = 0;
};
