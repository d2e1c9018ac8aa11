/*
 * Abstract contract for a setup object: connecting and showing the setup, with no stream
 * operations.
 */
#pragma once

#include "CYVOBase.h"

#include <QString>

// The setup area.
class CYVOSetupBase : public CYVOBase
{
public:
    YVO_INTERFACE_TYPE GetInterfaceType() const override { return YVO_INTERFACE_SETUP; }

    virtual int Connect(const QString& connection) = 0;
    virtual void Disconnect() = 0;
    virtual bool IsConnected() = 0;
    virtual bool ShowSetup() = 0;
};
