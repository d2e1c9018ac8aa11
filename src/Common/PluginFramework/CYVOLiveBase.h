/*
 * Abstract contract for a live object: a derived class supplies connecting and streaming, and the
 * interface type is fixed here. Texts arrive by const reference, so an implementation that needs
 * one later must keep a copy.
 */
#pragma once

#include "CYVOBase.h"

#include <QString>

// The live area's connection and stream operations; texts are parameter XML.
class CYVOLiveBase : public CYVOBase
{
public:
    YVO_INTERFACE_TYPE GetInterfaceType() const override { return YVO_INTERFACE_LIVE; }

    virtual int Connect(const QString& connection) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() = 0;
    virtual int OpenStream(const QString& stream) = 0;
    virtual void CloseStream(const QString& stream) = 0;
    virtual void CloseStreamAll(const QString& stream) = 0;
    virtual bool IsStreamOpened(const QString& stream) = 0;
};
