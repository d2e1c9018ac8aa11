/*
 * Abstract contract for a search object, covering connection, streams, playback and event queries.
 * A derived class supplies every operation; only the interface type is fixed here. Calls with a
 * text answer take a QString pointer for it and keep the int return value for the result.
 */
#pragma once

#include "CYVOBase.h"

#include <QString>

// The search and playback area; texts are parameter XML, taken by value.
class CYVOSearchBase : public CYVOBase
{
public:
    YVO_INTERFACE_TYPE GetInterfaceType() const override { return YVO_INTERFACE_SEARCH; }

    virtual int Connect(QString connection) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() = 0;
    virtual int OpenStream(QString stream) = 0;
    virtual void CloseStream(QString stream) = 0;
    virtual void CloseStreamAll(QString stream) = 0;
    virtual bool IsStreamOpened(QString stream) = 0;
    virtual int GetRecordStatus(QString request, QString* reply) = 0;
    virtual int DoPlayback(QString playback) = 0;
    virtual int GetOverlappedInfo(QString request, QString* reply) = 0;
    virtual int SelectOverlappedSection(QString section) = 0;
    virtual int QueryEventCount(QString request) = 0;
    virtual int QueryEvents(QString request, QString* reply) = 0;
    // 64 bits wide, because a size above 2,147,483,647 would not fit an int.
    virtual long long CalcExportDataSize(QString request) = 0;
};
